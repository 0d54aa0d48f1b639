// Stage objects built from a number of parts that their variant gives, each variant with a set-up and a run block,
// most of which run one step of a six-step sequence on every call.
#pragma once

#include "overlays/stage-a/kind-table-objects/kind_table_object.h"
#include "overlays/stage-a/stage-objects/steps.h"

namespace part_built_objects {

struct PartBuiltObject : Actor {
    FIELD(u8, byte_46, 0x46)  // set to 1 or 0 by some variant set-ups
    FIELD(u8, byte_BF, 0xBF)  // 1 once the parts are made; some variant set-ups clear it
    FIELD(Ptr<Part>, part_1, 0xC4)
    FIELD(Ptr<Part>, part_2, 0xC8)
    FIELD(Ptr<Part>, part_3, 0xCC)
    FIELD(Ptr<Part>, part_4, 0xD0)
};

/// Values of sub_state in the run block that lowers a half of part 4.
enum LoweringState { awaiting_flag, lowering, sub_state_10 = 10 };

inline constexpr int lowering_bit = 0x10;  // in progress_800BFA3F
inline constexpr int lowering_limit = -732;
inline constexpr int wait_value_7 = 7;  // of progress_800BFA43, in the flag-wait chain
inline constexpr int chain_over = 10;   // the flag-wait chain's last state
inline constexpr int step_count = 6;

// ---- the six steps: each moves `state` on once it is done ----

inline constexpr Int step_index{v1};
inline constexpr Ref<Part> part_1_a1{a1};

/// Loads step_index and part 1 into a1. False if there is no such step.
inline bool pick_step(Ptr<PartBuiltObject> self) {
    step_index = self->state();
    part_1_a1 = self->part_1();
    return step_index < step_count;
}

inline Call init_step(Ptr<PartBuiltObject> self) {
    ++self->state();
    part_1_a1->half_0E() = part_1_a1->half_0A();
    return resident_80072FE0(self, part_1_a1);
}

inline void wait_for_2(Ptr<PartBuiltObject> self) {
    if (progress_800BF818 != 2) return;
    self->step_timer() = 0;
    ++self->state();
}

/// RUN(first, first + 8, ...)
inline Answer timer_step(Ptr<PartBuiltObject> self) {
    constexpr int calling_timer = 25;  // from which the step calls
    constexpr Int done_answer{v0};

    SECTION(0) {
        if (++self->step_timer() < calling_timer) return done();
        BLOCK(0x00, 2);
        CALL(resident_80073194(self, part_1_a1), 0x08, 2);
        if (done_answer) ++self->state();
        return done();
    }
}

inline void wait_for_3(Ptr<PartBuiltObject> self) {
    if (progress_800BF818 == 3) ++self->state();
}

/// RUN(first, first, ...)
inline Answer call_step(Ptr<PartBuiltObject> self) {
    constexpr Int done_answer{v0};

    SECTION(0) {
        CALL(resident_8007302C(self, part_1_a1), 0x00, 2);
        if (done_answer) ++self->state();
        return done();
    }
}

/// One step through a step table whose six blocks are its own. RUN(first, first + 0xD4, ...); the caller goes on in
/// the last block, of 5 instructions.
inline Answer dispatch_step(Ptr<PartBuiltObject> self, Table<u32> steps) {
    SECTION(0x80125E68) {
        if (!pick_step(self)) goto idle;
        BLOCK(0x80125E68, 7);
        JUMP(steps[step_index])
        CASE(0x80125E84, 8) CALL(init_step(self), 0x80125EA4, 2);
        CASE(0x80125EAC, 8) wait_for_2(self);
        CASE(0x80125ECC, 9) RUN(0x80125EF0, 0x80125EF8, timer_step(self));
        CASE(0x80125F00, 7) wait_for_3(self);
        CASE(0x80125F1C, 2) RUN(0x80125F24, 0x80125F24, call_step(self));
        ALSO(0x80125F3C);
        END_JUMP
    idle:
        BLOCK(0x80125F3C, 5);
        return done();
    }
}

/// In state_table_steps.cpp; `state` holds the object's. RUN(first, first + 0x90, ...).
Answer run_state_table_steps(Ptr<PartBuiltObject> self, Int state);

}  // namespace part_built_objects
