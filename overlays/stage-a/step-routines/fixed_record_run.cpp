// The step routine that runs the fixed record at 0x800E8008 through resident routines, in one call or as a stepped
// run. It answers whether the run is done.
#include "game/stage_objects.h"

using namespace stage_objects;

namespace {

struct RunActor : Actor {
    NESTED(ShortTriple, own_copy, 0x4E)
    FIELD(s16, keeps_copy, 0x64)     // nonzero: its copy goes into the record before every step and back out after it
    FIELD(s16, stepped_run, 0x66)    // 0: a one-call run; else passed to resident_8006CC1C
    FIELD(s16, done_at_start, 0x68)  // nonzero: report done right after starting a stepped run
    FIELD(u16, half_72, 0x72)
    FIELD(Address, word_74, 0x74)
};

enum Step { starting, stepping };

/// In RunActor::half_72: write 7 into the fixed record in place of the call of resident_8006E1C0.
constexpr int write_instead_bit = 1;
constexpr int value_7 = 7;  // into the fixed record's byte +0x64

constexpr Ref<RunActor> self{s0};
constexpr Ref<Record800E8008> fixed_record{s1};
constexpr Int finished{v0};

Call run_in_one_call() { return resident_8006CBD0(fixed_record, self->word_74()); }

template <class To, class From>
void copy_point(To to, From from) {
    to->x() = from->x();
    to->y() = from->y();
    to->z() = from->z();
}

/// RUN(first, first, ...)
Answer copy_back() {
    SECTION(0) {
        if (self->keeps_copy()) {
            BLOCK(0x00, 8);
            copy_point(self->own_copy(), fixed_record->point_38());
        }
        return done();
    }
}

/// Passes when there is nothing to wait for.
Answer start() {
    SECTION(0x80140C88) {
        BLOCK(0x80140C88, 5);
        if (!(self->half_72() & write_instead_bit)) {
            BLOCK(0x80140C9C, 3);
            CALL(resident_8006E1C0(a0_7), 0x80140CA8, 2);
        } else {
            BLOCK(0x80140CB0, 1);
            fixed_record->byte_64() = value_7;
        }
        JOIN(0x80140CB4, 4);
        if (self->stepped_run() == 0) {
            BLOCK(0x80140CC4, 3);
            CALL(run_in_one_call(), 0x80140CD0, 4);
            RUN(0x80140CE0, 0x80140CE0, copy_back());
            return done(true);
        }
        BLOCK(0x80140D00, 3);
        CALL(resident_8006CBA8(scratch_1F8000DC), 0x80140D0C, 4);
        CALL(resident_8006CC1C(fixed_record, self->word_74(), self->stepped_run()), 0x80140D1C, 4);
        RUN(0x80140D2C, 0x80140D2C, copy_back());
        JOIN(0x80140D4C, 4);
        if (self->done_at_start()) return done(true);
        BLOCK(0x80140D5C, 5);
        ++self->step_byte();
        return done(false);
    }
}

Answer run_fixed_record() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int step{s2}, run_answer{a0};

    ROUTINE(0x80140C4C, 11) {
        frame.open();
        self = a0, fixed_record = record_800E8008;
        step = self->step_byte();
        finished = false;
        PASS(0x80140C78, 2, step != starting);
        SELECT(step)
        WHEN(starting) {
            RUN(0x80140C88, 0x80140D5C, start());
            finished = passed();
        }
        WHEN(stepping) {
            IF (AT(0x80140D7C, 4, self->keeps_copy())) {
                BLOCK(0x80140D8C, 9);
                copy_point(fixed_record->point_38(), self->own_copy());
            }
            JOIN(0x80140DB0, 2);
            CALL(resident_8006CDCC(fixed_record), 0x80140DB8, 4);
            run_answer = v0;
            RUN(0x80140DC8, 0x80140DC8, copy_back());
            JOIN(0x80140DE8, 4);
            finished = run_answer == 1;
        }
        JOIN(0x80140DF8, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80140C4C, run_fixed_record());
BODY(stage_f, func_801309E0, run_fixed_record());
BODY(stage_h, func_8011A45C, run_fixed_record());
BODY(stage_z, func_8013A88C, run_fixed_record());
