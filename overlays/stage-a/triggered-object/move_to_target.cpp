// Timed move-to-target actions: each carries the record to a target in a set number of calls. Each answers whether it
// has arrived.
#include "game/stage-a/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-a/triggered-object/triggered_object.h"

using namespace stage_a::triggered_object;
using namespace stage_objects;

namespace {

// Both actions keep their progress in these fields between calls. In the 8.8 increments 256 stands
// for one unit per call, so 384 is one and a half.
struct MovingRecord : Actor {
    FIELD(Ptr<Actor>, companion_link, 0x10)
    FIELD(s16, calls_left, 0x40)
    FIELD(s16, fourth_increment, 0x4C)  // these four are 8.8 per call
    FIELD(s16, increment_x, 0x4E)
    FIELD(s16, increment_y, 0x50)
    FIELD(s16, increment_z, 0x52)
    FIELD(s16, target_index, 0x72)
};

// Values of the step byte. Anything above moving makes both actions do nothing and answer false.
enum Step { setting_up, moving };

constexpr Ref<MovingRecord> self{s0};
constexpr Int step{v1};

// Shifting an 8.8 increment left by 8 gives the fine coordinates 16 fraction bits, so x, y and z
// keep their fractions from call to call. The fourth quantity is whole units and loses the
// fraction on each call, rounding down: an increment of 384 adds 1, and -384 adds -2.
void advance(Cell<s16> fourth) {
    self->fine_x() += self->increment_x() << 8;
    self->fine_y() += self->increment_y() << 8;
    self->fine_z() += self->increment_z() << 8;
    fourth += self->fourth_increment() >> 8;
}

// ---- the move to an entry of the target table ----

struct TargetEntry : Record {
    static constexpr u32 size = 10;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
    FIELD(s16, fourth, 6)
    FIELD(s16, calls, 8)
};

// The index picks the table row and also the extras: target_0 spawns an extra record on the way,
// target_1 has a companion and the resident_8006CBA8 calls.
enum TargetIndex { target_0, target_1 };

constexpr Array<TargetEntry> targets{0x80147E98};
constexpr int extra_record_call = 7, extra_entry = 7, extra_value = 16, origin_y = -8712;
constexpr int least_followed_y = -11000, call_80031220_a0_2323 = 2323, call_80074590_a0_2 = 2;

constexpr Ref<TargetEntry> entry{s1};

// Spreads the whole distance evenly over the entry's calls, which must not be zero since they are
// the divisor. From 1000 to 1300 in 40 calls gives 76800 / 40 = 1920, or 7.5 units per call. The
// fields are s16, so a step has to stay from -128 to just under 128 units per call.
void set_increments() {
    const s32 calls = entry->calls();
    const auto increment = [&](Cell<s16> to, Cell<s16> from) {
        const s32 target = to;
        return divide((target - from) << 8, calls);
    };
    self->increment_x() = increment(entry->x(), self->x());
    self->increment_y() = increment(entry->y(), self->y());
    self->increment_z() = increment(entry->z(), self->z());
    self->fourth_increment() = increment(entry->fourth(), self->fourth_quantity());
}

Answer start_move(Int index) {
    SECTION(0x8013CC48) {
        BLOCK(0x8013CC48, 3);
        if (index == target_1) {
            BLOCK(0x8013CC54, 5);
            record_800E8008->byte_64() = Byte64::value_8;
            CALL(resident_8006CBA8(self->position()), 0x8013CC68, 4);
            CALL(spawn_companion(call_80031220_a0_2323), 0x8013CC78, 5);
            link_companion(self);
            // v0 still holds the spawned record, or 0. snap_to_target uses this link on arrival
            // and passes over a null one.
            self->companion_link() = new_companion;
        } else {
            BLOCK(0x8013CC8C, 3);
            CALL(resident_80074590(call_80074590_a0_2, -7, 0), 0x8013CC98, 1);
            // Clears any earlier link, which snap_to_target would otherwise follow and write a
            // state into.
            self->companion_link() = nullptr;
        }
        JOIN(0x8013CC9C, 4);
        CALL(call_80041718(self, code_2), 0x8013CCAC, 60);
        set_increments();
        ++self->step_byte();
        // The call that sets up also makes the first move. With 40 calls in the entry, calls 1 to
        // 40 move and call 41 finds zero, snaps and answers true.
        self->calls_left() = entry->calls();
        return done();
    }
}

Call spawn_extra_record() {
    constexpr LocalRecord<ShortVector> origin{16};

    const Ptr<Part> linked = self->words_C0(word_D8);
    origin->x() = linked->x();
    origin->y() = origin_y;
    origin->z() = linked->z();
    return spawn_effect_record(extra_entry, origin, extra_value);
}

/// Reads the calls left before the entry's n.
bool at_extra_record_call() {
    const s16 calls_left = self->calls_left();
    // Matches on the eighth moving call: with 40 calls in the entry the count reads 40 on the
    // first and 33 on the eighth. An entry of fewer than 7 calls gives no match.
    return calls_left == entry->calls() - extra_record_call;
}

// Writes the exact target, which removes what the divisions and the dropped fractions of the
// fourth quantity have left over.
void snap_to_target() {
    self->x() = entry->x();
    self->y() = entry->y();
    self->z() = entry->z();
    self->fourth_quantity() = entry->fourth();
    if (const Ptr<Actor> companion = self->companion_link()) companion->main_state() = Life::state_2;
}

Answer move_to_table_target() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int index{a0};

    ROUTINE(0x8013CBFC, 15) {
        frame.open();
        self = a0;
        // index shares a0 with the incoming record, so self has to be taken first.
        index = self->target_index();
        step = self->step_byte();
        // Needed on every call, not just at set-up: the later steps read the entry's calls and
        // target through s1.
        entry = targets[index];
        PASS(0x8013CC38, 4, step != moving);
        if (step > moving) goto idle;
        if (step == setting_up) RUN(0x8013CC48, 0x8013CCAC, start_move(index));
        BLOCK(0x8013CDDC, 4);
        // Reads the index from the record again, because a0 need not survive the calls made in
        // start_move.
        IF (self->target_index() == target_0, AND(0x8013CDEC, 5, at_extra_record_call())) {
            BLOCK(0x8013CE00, 12);
            CALL(spawn_extra_record(), 0x8013CE30);
        }
        BLOCK(0x8013CE30, 4);
        if (self->calls_left() == 0) {
            BLOCK(0x8013CE40, 4);
            CALL(call_80041718(self, code_0), 0x8013CE50, 17);
            snap_to_target();
            finished = true;
            goto finish;
        }
        // Looks at the position before this call's move. Once y is below -11000 the resident call
        // is left out, while the move itself goes on.
        IF (AT(0x8013CE94, 4, self->target_index() == target_1), AND(0x8013CEA4, 4, self->y() >= least_followed_y)) {
            BLOCK(0x8013CEB4, 2);
            CALL(resident_8006CBA8(self->position()), 0x8013CEBC);
        }
        BLOCK(0x8013CEBC, 25);
        --self->calls_left();
        advance(self->fourth_quantity());
    idle:
        finished = false;
    finish:
        JOIN(0x8013CF20, 5);
        return frame.ret();
    }
}

// ---- the arc to one fixed point ----

constexpr int point_x = 13109, point_y = -8636, point_z = 7445, point_heading = 3360;
// The speeds are 8.8: a start of -44 units per call, rising by 3.5 each call. Over 32 calls they
// add up to -1408 + 1736 = 328 units on top of the straight line, so the y limit in follow_arc is
// what holds the end of the arc at point_y.
constexpr int arc_calls = 32, arc_speed = -11264, arc_speed_step = 896, call_80031220_a0_2328 = 2328;
/// While the arc falls +0x58 grows by the first, up to the second.
constexpr int half_58_growth = 24, half_58_limit = 4096;

Answer start_arc() {
    // Stands for the shift by 8 and the division by 32 in one factor, 8, which is exact because 32
    // divides 256. A distance of 100 gives 800, or 3.125 units per call. Distances from -4096 to
    // 4095 fit the s16 fields.
    constexpr int per_call = 256 / arc_calls;

    SECTION(0x8013CF64) {
        BLOCK(0x8013CF64, 4);
        CALL(spawn_companion(call_80031220_a0_2328), 0x8013CF74, 6);  // the made record: only its link points back
        link_companion(self);
        CALL(resident_80074590(call_80074590_a0_7, 15, 0), 0x8013CF8C, 4);
        CALL(call_80041718(self, code_2), 0x8013CF9C, 41);
        self->increment_x() = (point_x - self->x()) * per_call;
        self->increment_y() = (point_y - self->y()) * per_call;
        self->increment_z() = (point_z - self->z()) * per_call;
        self->fourth_increment() = (point_heading - self->heading()) * per_call;
        self->vertical_speed() = arc_speed;
        self->calls_left() = arc_calls;
        ++self->step_byte();
        return done();
    }
}

Answer follow_arc() {
    SECTION(0x8013D13C) {
        advance(self->heading());
        self->fine_y() += self->vertical_speed() << 8;
        // Raised after use, so the first call moves by the full -44. The speed stops being
        // negative on call 13, at 1.5, and from then to call 32 the growth below runs 20 times,
        // adding at most 480.
        self->vertical_speed() += arc_speed_step;
        if (self->y() > point_y) self->y() = point_y;
        if (self->vertical_speed() < 0) return done();
        BLOCK(0x8013D13C, 11);
        self->half_58() += half_58_growth;
        if (self->half_58() > half_58_limit) self->half_58() = half_58_limit;
        return done();
    }
}

Answer arc_to_fixed_point() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int calls_left{v1};

    ROUTINE(0x8013CF34, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        PASS(0x8013CF54, 4, step != moving);
        if (step > moving) goto idle;
        if (step == setting_up) RUN(0x8013CF64, 0x8013CF9C, start_arc());
        JOIN(0x8013D040, 4);
        // calls_left and step are both v1, so the step tests have to be finished before this read.
        if ((calls_left = self->calls_left()) == 0) {
            BLOCK(0x8013D050, 4);
            CALL(call_80041718(self, code_0), 0x8013D060, 12);
            self->x() = point_x;
            self->y() = point_y;
            self->z() = point_z;
            self->half_58() = point_heading;  // not the heading, which stays where the turn has left it
            CALL(resident_80074590(call_80074590_a0_7, 2, 0), 0x8013D090, 2);
            finished = true;
            goto finish;
        }
        BLOCK(0x8013D098, 41);
        self->calls_left() = calls_left - 1;
        RUN(0x8013D13C, 0x8013D13C, follow_arc());
    idle:
        finished = false;
    finish:
        JOIN(0x8013D168, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013CBFC, move_to_table_target());
BODY(stage_a, func_8013CF34, arc_to_fixed_point());
