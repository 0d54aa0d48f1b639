// The progress word accessors, and the main-actor hold steps with their placement tail.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

// Values of the step byte. hold_until_progress_3 uses the first two, hold_at_fixed_point all
// three.
enum Step { step_0, step_1, step_2 };

constexpr u8 state_31 = 31;      // a state of the main actor
constexpr int finish_value = 3;  // of progress_800BFA35
constexpr FixedPoint fixed_point{17850, -6975, 4160};
constexpr int byte_2A_value = 6;

// The end of hold_at_fixed_point lies in place_at_fixed_point ("the placement tail").
constexpr Address place_at_fixed_point_routine = 0x80139A74, answer_unfinished = 0x80139A90, answer_as_set = 0x80139A94;
// The tail is entered by a jump, not a call, and takes its input in registers: the record in a1
// and x in v0. Both must be loaded before the jump, while y and z come from fixed_point in the
// tail itself.
constexpr Ref<Actor> placed_record{a1};  // the record that the placement tail places
constexpr Int fixed_x{v0};

Answer store_progress_word() {
    STORES(0x801398C4);
    ROUTINE(0x801398C0, 4) {
        progress_800BF860 = a0;
        return ret(true);
    }
}

// Answers true when the whole word is zero; a single set bit makes it false.
Answer progress_word_clear() {
    ROUTINE(0x801398D0, 4) {
        return ret(!progress_800BF860);
    }
}

void clear_and_set_main_actor_state() {
    scratch_1F800190 = 0;
    scratch_1F800192 = 0;
    main_actor->state() = state_31;
    main_actor->sub_state() = 0;
}

void copy_1F80016C() { scratch_1F800190 = scratch_1F80016C; }

// Step 0 puts the main actor into state 31, and step 1 repeats the copy on each run until the
// progress byte is 3. The step stays at 1 afterwards, so further calls go on copying and
// comparing.
Answer hold_until_progress_3() {
    constexpr Ref<Actor> step_record{a0};  // R

    STORES(0x80139950, 0x80139958, 0x80139968, 0x8013996C, 0x80139980, 0x80139990);
    ROUTINE(0x8013992C, 6) {
        SELECT(step_record->step_byte())
        WHEN(step_0) {
            BLOCK(0x8013994C, 14);
            clear_and_set_main_actor_state();
            ++step_record->step_byte();
        }
        WHEN(step_1) {
            BLOCK(0x80139984, 10);
            copy_1F80016C();
            // Tests for equality, so 2 and 4 both answer false. The copy above is made on the
            // finishing run too.
            return ret(progress_800BFA35 == finish_value);
        }
        BLOCK(0x801399AC, 2);
        return ret(false);
    }
}

/// Copies 0x1F80016C into 0x1F800190 until the progress byte 0x800BF80F is set, then holds the main actor at a fixed
/// point for as long as it stays set.
Answer hold_at_fixed_point() {
    constexpr Ref<Actor> step_record{a0};  // R
    constexpr Int step{v1};

    STORES(0x801399F8, 0x80139A00, 0x80139A08, 0x80139A0C, 0x80139A14, 0x80139A3C, 0x80139A40, 0x80139A54);
    ROUTINE(0x801399B4, 6) {
        // Loaded before the step is known, because the placement tail reached from step 2 expects
        // the main actor in a1.
        placed_record = main_actor;
        a2 = 1;
        step = step_record->step_byte();
        RUN(0x801399CC, 0x801399EC, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            BLOCK(0x801399F4, 9);
            clear_and_set_main_actor_state();
            step_record->step_byte() = step_1;
            return jump_to(answer_unfinished);
        }
        WHEN(step_1) {
            BLOCK(0x80139A18, 5);
            if (!progress_800BF80F) {
                BLOCK(0x80139A2C, 5);
                copy_1F80016C();
            } else {
                // The byte has just become set: the copied value is cleared and the step advances,
                // but the placing starts with the next run.
                BLOCK(0x80139A40, 6);
                scratch_1F800190 = 0;
                ++step_record->step_byte();
            }
            return jump_to(answer_unfinished);
        }
        WHEN(step_2) {
            BLOCK(0x80139A58, 5);
            // Tested on each run in step 2. While the byte is set, the tail places the actor again
            // and answers false; once it is zero, the answer is true and nothing is placed.
            if (progress_800BF80F) {
                fixed_x = fixed_point.x;
                return jump_to(place_at_fixed_point_routine);
            }
            BLOCK(0x80139A6C, 2);
            return ret(true);
        }
        finished = false;
        // finished is already false here, so the jump enters the tail one instruction later than
        // answer_unfinished, behind the write of false.
        return jump_to(answer_as_set);
    }
}

Answer place_at_fixed_point() {
    STORES(0x80139A74, 0x80139A7C, 0x80139A84, 0x80139A8C);
    ROUTINE(0x80139A74, 10) {
        place(placed_record, {s16(fixed_x), fixed_point.y, fixed_point.z});
        placed_record->byte_2A() = byte_2A_value;
        // The placement falls through to this point, and the hold jumps to it when there is
        // nothing to place. The counts are what is left of the routine: 10 instructions from
        // 0x80139A74, 3 from 0x80139A90 and 2 from 0x80139A94 all end at 0x80139A9C.
        ENTRY(0x80139A90, 3);
        finished = false;
        ENTRY(0x80139A94, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_801398C0, store_progress_word());
BODY(stage_a, func_801398D0, progress_word_clear());
BODY(stage_a, func_8013992C, hold_until_progress_3());
BODY(stage_a, func_801399B4, hold_at_fixed_point());
BODY(stage_a, func_80139A74, place_at_fixed_point());
