// The progress-stage sequence actor's behaviour: its set-up chooses the program, and each active frame runs it and
// ends with resident_8007778C, whose nonzero answer brings one or two further resident calls.
#include "game/resources.h"
#include "overlays/stage-f/progress-stage-actor/progress_stage_actor.h"

namespace stage_f::progress_stage_actor {
namespace {

// Drives the actor through its main states, with the sub-state byte as the switch between the mask
// wait and the four programs. The set-up stores the first sub-state, and each active call jumps
// through a table on it. The programs advance their own step byte and report through their answer,
// while the dispatcher alone changes the sub-state and, where one program takes over from another
// in mid-course, sets the step at which the next begins. A set-up that finds the mask incomplete
// leads to the wait instead, and the end of that wait starts no program.
constexpr u8 resident_800519E0_a1 = 15, kind_active_set_up = 9, kind_active_mask_incomplete = 2;
constexpr u8 flags_0B_kept = 0xC0, flags_0B_set = 0x40;
constexpr u8 full_mask = 0x1F;
constexpr s16 extent_80 = 140, extent_82 = 280, extent_84 = 136, extent_86 = 544;
constexpr int resident_80051B04_a1 = 20, set_up_a2 = 15, mask_done_a2 = 0, resident_80077C40_a2 = 56;

constexpr Address resident_800519E0_a3 = 0x801315A0;
/// The jump table of the active state, one word for each sub-state from 0 to 4.
constexpr Table<u32> active_state_table{0x801097DC};
constexpr u32 sub_state_count = 5;

// True only with all five low bits set; the upper three do not count. 0x3F passes, 0x1E does not.
bool mask_complete() { return (progress_800BFA13 & full_mask) == full_mask; }

Answer dispatch() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ProgressStageActor> self{s0};
    // main_state, sub_state, loaded and chosen all share v1. That is why the set-up reads the main
    // state into a plain local further down: loaded must survive until it is stored.
    constexpr Int resources{s1}, one{s2}, main_state{v1}, sub_state{v1}, answer{v0}, loaded{v1}, chosen{v1};

    ROUTINE(0x8011EB04, 10) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == MainState::active) goto active;
        BLOCK(0x8011EB2C, 3);
        if (main_state >= MainState::idle) goto later_states;
        BLOCK(0x8011EB38, 2);
        if (main_state == MainState::set_up) goto set_up;
        BLOCK(0x8011EB40, 2);
        goto done;

    later_states:
        BLOCK(0x8011EB48, 3);
        if (main_state == MainState::resident_8007A624_only) goto call_8007A624;
        BLOCK(0x8011EB54, 2);
        goto done;

    set_up:
        BLOCK(0x8011EB5C, 8);
        resources = resource_ptr_table.address;
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[20], resident_800519E0_a3), 0x8011EB7C,
             2);
        // A nonzero answer leaves the main state as it was here, so the set-up is tried again on
        // the next call.
        if (answer != 0) goto done;
        BLOCK(0x8011EB84, 26);
        loaded = resource_ptr_table[14];
        self->kind_active_byte() = kind_active_set_up;
        set_extents(self, extent_80, extent_82, extent_84, extent_86);
        {
            const u8 previous = self->main_state();
            self->mark() = 0;
            // The state advances before the mask is looked at, so the wait and the chosen program
            // both carry on from the active state.
            self->main_state() = previous + 1;
        }
        self->resource() = loaded;
        // Keeps the top two bits, clears the lower six and then sets bit 6: 0xBF becomes 0xC0 and
        // 0x3F becomes 0x40.
        self->flags_0B() = (self->flags_0B() & flags_0B_kept) | flags_0B_set;
        if (mask_complete()) goto choose;
        BLOCK(0x8011EBEC, 4);
        self->sub_state_byte() = mask_wait;
        CALL(resident_80051B04(self->link()[0], resident_80051B04_a1, set_up_a2), 0x8011EBFC, 4);
        self->byte_08() = one;
        self->kind_active_byte() = kind_active_mask_incomplete;
        goto done;

    choose:
        BLOCK(0x8011EC0C, 4);
        // Each candidate is loaded before its test, and the first test that holds keeps it. With
        // 0x800BF934 at 0xFF, 0x800BFAEA at 0 and a count of 3, the choice passes programs 1 and 3
        // and stops at program 4; a count of 0 leaves program 2.
        chosen = program_1;
        if (progress_800BF934 != progress_255) goto store_choice;
        BLOCK(0x8011EC1C, 4);
        chosen = program_3;
        if (progress_800BFAEA != 0) goto store_choice;
        BLOCK(0x8011EC2C, 4);
        chosen = program_4;
        if (count_byte != 0) goto store_choice;
        BLOCK(0x8011EC3C, 1);
        chosen = program_2;
    store_choice:
        JOIN(0x8011EC40, 8);
        self->sub_state_byte() = chosen;
        CALL(resident_80077C40(self, stage_f_state_table, resident_80077C40_a2), 0x8011EC60, 2);
        goto done;

    active:
        BLOCK(0x8011EC68, 5);
        sub_state = self->sub_state_byte();
        // Keeps the jump inside its five entries. The value 9 stored after the mask wait ends up
        // here too, so such an actor only runs the tail.
        if (u32(sub_state) >= sub_state_count) goto tail;
        BLOCK(0x8011EC7C, 7);
        JUMP(active_state_table[sub_state])
        CASE(0x8011EC98, 6) {
            if (!mask_complete()) goto tail;
            BLOCK(0x8011ECB0, 6);
            ++self->sub_state_byte();
            CALL(resident_80051B04(self->link()[0], resident_80051B04_a1, mask_done_a2), 0x8011ECC8, 5);
            CALL(resident_80077C40(self, stage_f_state_table, resident_80077C40_a2), 0x8011ECDC, 3);
            // Overwrites the 1 that the increment above stored, which therefore lasts only for the
            // two resident calls.
            self->sub_state_byte() = mask_done;
            goto tail;
        }
        CASE(0x8011ECE8, 2) {
            CALL(program_1_steps(self), 0x8011ECF0, 3);
            if (answer == ended) goto to_program_2;
            BLOCK(0x8011ECFC, 2);
            if (answer != progress_800BFAEA_nonzero) goto tail;
            BLOCK(0x8011ED04, 4);
            self->sub_state_byte() = program_3;
            // Program 3 is entered at step 1, past its event wait and first sequence, because
            // program 1 has already been through both.
            self->program_step() = one;
            goto tail;
        to_program_2:
            BLOCK(0x8011ED14, 4);
            self->sub_state_byte() = program_2;
            // Program 1 ends with its step at 3, which program 2 would take for its own last step.
            self->program_step() = 0;
            goto tail;
        }
        CASE(0x8011ED24, 2) {
            CALL(program_2_steps(self), 0x8011ED2C, 2);
            goto tail;
        }
        CASE(0x8011ED34, 2) {
            CALL(program_3_steps(self), 0x8011ED3C, 2);
            if (answer == 0) goto tail;
            BLOCK(0x8011ED44, 5);
            // Goes from 3 to 4, program 4. Its step byte is already 0, as program 3 clears it
            // before answering 1.
            ++self->sub_state_byte();
            goto tail;
        }
        CASE(0x8011ED58, 2) {
            CALL(program_4_steps(self), 0x8011ED60);
        }
        END_JUMP

    tail:
        BLOCK(0x8011ED60, 2);
        CALL(resident_8007778C(self), 0x8011ED68, 2);
        if (answer == 0) goto done;
        BLOCK(0x8011ED70, 4);
        // During the mask wait the sub-state is 0, and only resident_800518FC is called.
        if (self->sub_state_byte() == 0) goto at_0x8011ED88;
        BLOCK(0x8011ED80, 2);
        CALL(resident_8004190C(self), 0x8011ED88, 2);
        CALL(resident_800518FC(self), 0x8011ED90, 2);
        goto done;

    call_8007A624:
        BLOCK(0x8011ED98, 2);
        CALL(resident_8007A624(self), 0x8011EDA0);
    done:
        BLOCK(0x8011EDA0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::progress_stage_actor

BODY(stage_f, func_8011EB04, stage_f::progress_stage_actor::dispatch());
