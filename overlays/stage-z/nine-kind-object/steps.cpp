// The step-table routine of the kinds that run through the steps of a table, and its wrappers: the steps themselves are
// the host's to run.
#include "overlays/stage-z/nine-kind-object/nine_kind_object.h"

using namespace stage_z_nine_kind;

namespace {

constexpr Table<u32> steps{0x80109C80};
constexpr u32 step_count = 7, clearing_step = 4;
constexpr Address steps_tail_routine = 0x80128674;
constexpr Routine run_steps{0x801284F0};

/// Leaves for the step block of the object's step byte, with the main actor in a1 for it.
Answer run_steps_body() {
    constexpr Ref<NineKindObject> self{a0};
    constexpr Int step{v1}, slot{v1}, table_word{v0};

    ROUTINE(0x801284F0, 6) {
        step = self->step_byte_06();
        a1 = main_actor;
        if (word(step) >= step_count) {
            table_word = 0x80110000;  // v0 on the jump to the tail
            return leave(steps_tail_routine);
        }
        BLOCK(0x80128508, 7);
        const u32 index = step;
        slot = steps.address + 4 * index;
        return leave(jump_word(steps[index], table_word));
    }
}

/// The tail behind the steps: from step 4 on it clears the record's +0x29.
Answer steps_tail() {
    constexpr Ref<NineKindObject> self{a0};

    ROUTINE(0x80128674, 5) {
        if (self->step_byte_06() >= clearing_step) {
            BLOCK(0x80128688, 1);
            self->flag_29() = 0;
        }
        JOIN(0x8012868C, 2);
        return ret(0);
    }
}

Answer steps_only() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8012950C, 4) {
        frame.open();
        CALL(run_steps(), 0x8012951C, 4);
        return frame.ret();
    }
}

Answer steps_then_number_90() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<NineKindObject> self{s0};

    ROUTINE(0x801295C4, 5) {
        frame.open();
        self = a0;
        CALL(run_steps(self), 0x801295D8, 3);
        CALL(resident_800735F4(self, 90), 0x801295E4, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_801284F0, run_steps_body());
BODY(stage_z, func_80128674, steps_tail());
BODY(stage_z, func_8012950C, steps_only());
BODY(stage_z, func_801295C4, steps_then_number_90());
