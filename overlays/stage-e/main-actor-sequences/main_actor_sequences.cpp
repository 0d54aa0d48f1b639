// Two three-step sequences of behaviour set E that call resident_800440E4 for the main actor with three codes, spawn
// an object at the first and, at the last, write 23 or 24 into the progress byte 0x800BF9FA. Each makes one step a
// call, waits between steps until the progress byte 0x800BF80E is not 0, and answers 1 on the call that finishes.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::main_actor_sequences {
namespace {

constexpr s32 first_code = 114, second_code = 115, last_code = 2, code_a2 = 4;
constexpr s32 code_8004D604 = 43;  // what the first sequence hands to resident_8004D604, with 1
constexpr s32 finish_code = 150;   // for resident_80074810, with 0, when a sequence finishes
constexpr u8 first_sequence_end = 23, second_sequence_end = 24;  // of progress_800BF9FA

constexpr Ref<Actor> self{s0};

/// Values of Actor::step_byte.
enum Step : u8 { first_step, second_step, last_step };

/// Spawns through func_80115D84, which makes the sequence's object the new object's parent.
Answer first_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x8011FB80, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == second_step) goto second;
        BLOCK(0x8011FBA0, 2);
        if (u32(step) < last_step) goto first;
        BLOCK(0x8011FBA8, 3);
        if (step == last_step) goto last;
        BLOCK(0x8011FBB4, 2);
        goto leave_with_zero;

    first:
        BLOCK(0x8011FBBC, 6);
        CALL(resident_8004D604(code_8004D604, 1), 0x8011FBD4, 5);
        CALL(resident_800440E4(main_actor, first_code, code_a2), 0x8011FBE8, 2);
        CALL(spawn_strip_object(self), 0x8011FBF0, 2);
        goto at_0x8011FC1C;

    second:
        BLOCK(0x8011FBF8, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FC08, 5);
        CALL(resident_800440E4(main_actor, second_code, code_a2), 0x8011FC1C, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

    last:
        BLOCK(0x8011FC30, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FC40, 5);
        CALL(resident_800440E4(main_actor, last_code, code_a2), 0x8011FC54, 6);
        progress_800BF9FA = first_sequence_end;
        CALL(resident_80074810(finish_code, 0), 0x8011FC6C, 3);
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
Answer second_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1};

    ROUTINE(0x8011FC88, 8) {
        frame.open();
        self = a0;
        step = self->step_byte();
        if (step == second_step) goto second;
        BLOCK(0x8011FCA8, 2);
        if (u32(step) < last_step) goto first;
        BLOCK(0x8011FCB0, 3);
        if (step == last_step) goto last;
        BLOCK(0x8011FCBC, 2);
        goto leave_with_zero;

    first:
        BLOCK(0x8011FCC4, 8);
        CALL(resident_800440E4(main_actor, first_code, code_a2), 0x8011FCE4, 2);
        CALL(spawn_variant_2_prop(self), 0x8011FCEC, 2);
        goto at_0x8011FD18;

    second:
        BLOCK(0x8011FCF4, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FD04, 5);
        CALL(resident_800440E4(main_actor, second_code, code_a2), 0x8011FD18, 5);
        self->step_byte() = self->step_byte() + 1;
        goto leave_with_zero;

    last:
        BLOCK(0x8011FD2C, 4);
        if (progress_800BF80E == 0) goto leave_with_zero;
        BLOCK(0x8011FD3C, 5);
        CALL(resident_800440E4(main_actor, last_code, code_a2), 0x8011FD50, 6);
        progress_800BF9FA = second_sequence_end;
        CALL(resident_80074810(finish_code, 0), 0x8011FD68, 3);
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

BODY(stage_e, func_8011FB80, stage_e::main_actor_sequences::first_sequence());
BODY(stage_e, func_8011FC88, stage_e::main_actor_sequences::second_sequence());
