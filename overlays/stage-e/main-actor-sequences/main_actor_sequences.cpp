// Two three-step sequences of behaviour set E that call resident_800440E4 for the main actor with three codes, spawn
// an object at step 0 and, at step 2, write 23 or 24 into the progress byte 0x800BF9FA. Each makes one step a
// call, waits between steps until the progress byte 0x800BF80E is not 0, and answers 1 on the call that finishes.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::main_actor_sequences {
namespace {

constexpr s32 step_0_code = 114, step_1_code = 115, step_2_code = 2, resident_800440E4_a2 = 4;
constexpr s32 resident_8004D604_a0 = 43;            // what func_8011FB80 hands to resident_8004D604, with 1
constexpr s32 resident_80074810_a0 = 150;           // with 0, when a sequence finishes
constexpr u8 end_8011FB80 = 23, end_8011FC88 = 24;  // of progress_800BF9FA

constexpr Ref<Actor> self{s0};

/// Values of Actor::step_byte.
enum Step : u8 { step_0, step_1, step_2 };

/// Spawns through func_80115D84, which makes the sequence's object the new object's parent.
Answer sequence_8011FB80() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x8011FB80, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == step_1) goto run_step_1;
        BLOCK(0x8011FBA0, 2);
        if (u32(step) < step_2) goto run_step_0;
        BLOCK(0x8011FBA8, 3);
        if (step == step_2) goto run_step_2;
        BLOCK(0x8011FBB4, 2);
        goto leave_with_zero;

    run_step_0:
        BLOCK(0x8011FBBC, 6);
        CALL(resident_8004D604(resident_8004D604_a0, 1), 0x8011FBD4, 5);
        CALL(resident_800440E4(main_actor, step_0_code, resident_800440E4_a2), 0x8011FBE8, 2);
        CALL(spawn_type_5(self), 0x8011FBF0, 2);  // the child spawner
        goto at_0x8011FC1C;

    run_step_1:
        BLOCK(0x8011FBF8, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FC08, 5);
        CALL(resident_800440E4(main_actor, step_1_code, resident_800440E4_a2), 0x8011FC1C, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

    run_step_2:
        BLOCK(0x8011FC30, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FC40, 5);
        CALL(resident_800440E4(main_actor, step_2_code, resident_800440E4_a2), 0x8011FC54, 6);
        progress_800BF9FA = end_8011FB80;
        CALL(resident_80074810(resident_80074810_a0, 0), 0x8011FC6C, 3);
        v0 = 1;
        goto leave;
    leave_with_zero:
        v0 = 0;
    leave:
        JOIN(0x8011FC78, 4);
        return frame.ret();
    }
}

/// The same, spawning through func_8012C2B4 and without the call of resident_8004D604.
Answer sequence_8011FC88() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x8011FC88, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == step_1) goto run_step_1;
        BLOCK(0x8011FCA8, 2);
        if (u32(step) < step_2) goto run_step_0;
        BLOCK(0x8011FCB0, 3);
        if (step == step_2) goto run_step_2;
        BLOCK(0x8011FCBC, 2);
        goto leave_with_zero;

    run_step_0:
        BLOCK(0x8011FCC4, 8);
        CALL(resident_800440E4(main_actor, step_0_code, resident_800440E4_a2), 0x8011FCE4, 2);
        CALL(spawn_variant_2_prop(self), 0x8011FCEC, 2);
        goto at_0x8011FD18;

    run_step_1:
        BLOCK(0x8011FCF4, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FD04, 5);
        CALL(resident_800440E4(main_actor, step_1_code, resident_800440E4_a2), 0x8011FD18, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

    run_step_2:
        BLOCK(0x8011FD2C, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FD3C, 5);
        CALL(resident_800440E4(main_actor, step_2_code, resident_800440E4_a2), 0x8011FD50, 6);
        progress_800BF9FA = end_8011FC88;
        CALL(resident_80074810(resident_80074810_a0, 0), 0x8011FD68, 3);
        v0 = 1;
        goto leave;
    leave_with_zero:
        v0 = 0;
    leave:
        JOIN(0x8011FD74, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::main_actor_sequences

BODY(stage_e, func_8011FB80, stage_e::main_actor_sequences::sequence_8011FB80());
BODY(stage_e, func_8011FC88, stage_e::main_actor_sequences::sequence_8011FC88());
