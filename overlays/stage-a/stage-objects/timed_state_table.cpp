// The timed state-table worker of the eight-variant stage object, and the byte copy and countdown steps.
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

/// The fields of the record in a0 that the byte copy and countdown steps touch; the timed state-table worker reads
/// +0x47 and clears +0xBA too.
struct SteppedRecord : Actor {
    FIELD(u8, byte_47, 0x47)      // the worker's: 0 ends the running call early; 90 clears it
    FIELD(u8, byte_72, 0x72)      // copied to byte_47 by the byte copy step
    FIELD(s16, counter_BA, 0xBA)  // the countdown step's counter, lowered by 96 a call
};

struct StateTableObject : SteppedRecord {
    FIELD(s16, countdown, 0x40)
    NESTED(ShortVector, copied_values, 0x4E)
};

enum State { checking, waiting_for_bit, holding, table_running, ended = 10 };

constexpr int start_bit = 2;  // in progress_800BFA44
constexpr int clearing_value = 90;
constexpr Address state_table = 0x801455C0;

constexpr Ref<StateTableObject> self{s0};

/// Copies the three values into the record at 0x800E8008, each with a random offset from -8 to 7.
Answer copy_with_random_offsets() {
    constexpr int periodic_call = 51, call_interval = 45;

    SECTION(0x80123184) {
        BLOCK(0x80123184, 16);
        if (modulo_by<call_interval>(tick_counter) == 0) {
            BLOCK(0x801231C4, 4);
            CALL(resident_80074590(periodic_call, -40, 0), 0x801231D4);
        }
        BLOCK(0x801231D4, 5);
        CALL(resident_800521F4(0, 0, 193, 2), 0x801231E8, 13);
        record_800E8008->point_38()->x() = self->copied_values()->x();
        record_800E8008->point_38()->y() = self->copied_values()->y();
        record_800E8008->point_38()->z() = self->copied_values()->z();
        if (self->byte_47() == clearing_value) {
            self->byte_47() = 0;
            return done();
        }
        BLOCK(0x8012321C, 2);
        RUN(0x80123224, 0x80123254, offset_by_rand(record_800E8008->point_38()));
        return done();
    }
}

Answer state_table_worker() {
    constexpr int countdown_start = 200, awaited_main_state = 4;
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int s{s1};  // the sub-state read at the start

    ROUTINE(0x80123028, 9) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8012304C, 10);
        s2 = record_800E8008;
        SELECT(s = self->state())
        WHEN(checking) {
            BLOCK(0x80123094, 9);
            if (progress_800BF8E4 == 0) {
                self->state() = waiting_for_bit;
            } else {
                self->kind_active_byte() = 2;
                self->counter_BA() = 0;
                self->state() = ended;
            }
        }
        WHEN(waiting_for_bit) {
            BLOCK(0x801230C0, 6);
            if (!(progress_800BFA44 & start_bit)) goto finish;
            BLOCK(0x801230D8, 5);
            self->kind_active_byte() = 2;
            self->countdown() = countdown_start;
            self->state() = holding;
        }
        WHEN(holding) {
            BLOCK(0x801230EC, 9);
            main_actor->x() = 16129;
            main_actor->z() = 7743;
            IF (main_actor->main_state() != awaited_main_state, AND(0x80123110, 7, --self->countdown() >= 0))
                goto finish;
            BLOCK(0x8012312C, 4);
            CALL(resident_object_set_state_table(self, 0, state_table), 0x8012313C, 6);
            self->sequence_status() = sequence_status_2;
            self->byte_47() = 0;
            self->state() = table_running;
        }
        WHEN(table_running) {
            BLOCK(0x80123154, 2);
            CALL(resident_80041098(self), 0x8012315C, 10);
            if (self->sequence_status() == SequenceStatus::finished) self->state() = ended;
            if (self->byte_47()) RUN(0x80123184, 0x80123254, copy_with_random_offsets());
        }
    finish:
        BLOCK(0x80123270, 6);
        return frame.ret();
    }
}

// ---- the byte copy and countdown steps: each answers in v0 ----

constexpr Ref<SteppedRecord> stepped{a0};

Answer copy_byte_72() {
    ROUTINE(0x8012388C, 5) {
        stepped->byte_47() = stepped->byte_72();
        return ret(true);
    }
}

Answer count_down() {
    constexpr int count_step = 96;
    constexpr Int answer{v0};

    ROUTINE(0x801238A0, 7) {
        answer = false;
        if ((stepped->counter_BA() -= count_step) <= 0) {
            BLOCK(0x801238BC, 3);
            stepped->counter_BA() = 0;
            return ret(true);
        }
        BLOCK(0x801238C8, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80123028, state_table_worker());
BODY(stage_a, func_8012388C, copy_byte_72());
BODY(stage_a, func_801238A0, count_down());
