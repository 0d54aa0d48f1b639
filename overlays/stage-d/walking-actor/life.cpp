// The actor's behaviour routine and its set-up by variant.
#include "game/compare_tree.h"
#include "game/stage-d/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-d/walking-actor/walking_actor.h"

namespace stage_d::walking_actor {
namespace {

// The address at which set_up is bound at the end of the file.
constexpr Routine run_set_up{0x80126468};
// The workers of its states 0 to 3 while it runs.
constexpr Routine wait_for_parent{0x80127420}, drop{0x801266C8}, walk_and_hop{0x8012681C}, state_3_worker{0x80126F9C};

// Added to the actor's outcome bits before they go into a nibble of progress_800BF9F2, so a
// recorded nibble is never zero.
constexpr u8 outcome_bit_8 = 8;
// The first two go to the two alternative calls in main state 2. The last two tell
// resident_8004D4C4 whether the actor's outcome bits are nonzero.
constexpr s32 c00_argument = 60, b48_argument = 61, outcome_bits_set_argument = 56, outcome_bits_clear_argument = 57;

// Dispatches on the main state. Set-up runs once and advances it, running hands each step to the
// worker of the current state, state 2 records the outcome, and the last state makes a single
// resident call. The running branch is the only one that calls the workers.
Answer behave() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<WalkingActor> self{s1};
    constexpr Int main_state{s0}, state{v1}, variant{v1}, outcome{v0};

    ROUTINE(0x80126264, 9) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto main_state_1;
        RUN(0x80126288, 0x801262B4, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801262BC, 2);
            CALL(run_set_up(self), 0x801262C4, 2);
            goto out;
        }
        WHEN(Life::state_2) {
            BLOCK(0x8012635C, 5);
            state = self->state();
            // States 0, 1 and those from 4 up skip the recording. They keep the main state as it
            // is, so the same test is met again on the next run.
            if (u32(state) < 2) goto call_8007778C;
            BLOCK(0x80126370, 2);
            if (u32(state) >= 4) goto call_8007778C;
            BLOCK(0x80126378, 4);
            // A nonzero byte picks resident_80040C00 and zero picks resident_80040B48. Both leave
            // their answer in v0, which the shared test below reads.
            if (progress_800BF8F1 != 0) goto call_80040C00;
            BLOCK(0x80126388, 2);
            CALL(resident_80040B48(b48_argument), 0x80126390, 2);
            goto after_the_call;
        call_80040C00:
            BLOCK(0x80126398, 2);
            CALL(resident_80040C00(c00_argument), 0x801263A0);
        after_the_call:
            BLOCK(0x801263A0, 2);
            if (s32(v0) < 0) {  // a negative answer skips the outcome record
                v0 = Life::per_actor_step;
                goto store_main_state;
            }
            BLOCK(0x801263A8, 4);
            a0 = outcome_bits_clear_argument;
            // Read before bit 8 is added below; after that the bits could not be zero and the
            // argument would be 56 for every actor.
            if (self->outcome_bits() != 0) {
                BLOCK(0x801263B8, 1);
                a0 = outcome_bits_set_argument;
            }
            JOIN(0x801263BC, 2);
            CALL(resident_8004D4C4(a0, 1), 0x801263C4, 2);
            CALL(resident_8004B0D8(self), 0x801263CC, 6);
            outcome = self->outcome_bits() | outcome_bit_8;
            variant = self->variant();  // read with the outcome, before it is stored
            self->outcome_bits() = outcome;
            // Variant 1 records in the high nibble of progress_800BF9F2, every other variant in
            // the low one. The nibble is cleared first so that the new bits replace the old ones
            // and leave the other nibble alone.
            if (variant != 1) goto low_nibble;
            BLOCK(0x801263E4, 7);
            // With outcome bits 4 the outcome is 0x0C, moved here to 0xC0. A progress byte of 0x35
            // is cut to 0x05 and ends as 0xC5. For another variant the same byte is cut to 0x30
            // and ends as 0x3C.
            self->outcome_bits() = u8(outcome << 4);
            progress_800BF9F2 = progress_800BF9F2 & 0x0F;
            goto merge;
        low_nibble:
            BLOCK(0x80126400, 5);
            progress_800BF9F2 = progress_800BF9F2 & 0xF0;
        merge:
            JOIN(0x80126414, 9);
            v1 = progress_800BF9F2;
            // Takes the bits from the actor's field and not from the outcome register, because
            // variant 1 has stored them shifted.
            progress_800BF9F2 = v1 | self->outcome_bits();
            v0 = Life::per_actor_step;
        store_main_state:
            JOIN(0x80126438, 1);
            // Reached with the same value from the recording and from the negative answer, so
            // either way the outcome is handled once and the next run takes the per-actor step.
            self->main_state() = v0;
        call_8007778C:
            JOIN(0x8012643C, 2);
            CALL(resident_8007778C(self), 0x80126444, 2);
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x8012644C, 2);
            CALL(resident_8007A624(self), 0x80126454);
            goto out;
        }
        else goto out;

    main_state_1:
        BLOCK(0x801262CC, 2);
        // Comes before the state is read, so a state changed by this call would already choose the
        // worker of this run.
        CALL(resident_8007778C(self), 0x801262D4, 4);
        state = self->state();
        if (state == 1) goto state_1;
        RUN(0x801262E4, 0x8012630C, section::choose_tree<section::short_tree_of_four>(state));
        SELECT(verdict())
        WHEN(0) {
            BLOCK(0x80126314, 2);
            CALL(wait_for_parent(self), 0x8012631C, 2);
            goto after_worker;
        }
        WHEN(2) {
            BLOCK(0x80126334, 2);
            CALL(walk_and_hop(self), 0x8012633C, 2);
            goto after_worker;
        }
        WHEN(3) {
            BLOCK(0x80126344, 2);
            CALL(state_3_worker(self), 0x8012634C);
            goto after_worker;
        }
        else goto after_worker;
    state_1:
        BLOCK(0x80126324, 2);
        CALL(drop(self), 0x8012632C, 2);
    after_worker:
        // States without a worker arrive here too, so this call is made on every running step.
        BLOCK(0x8012634C, 2);
        CALL(resident_80077B5C(self), 0x80126354, 2);
    out:
        BLOCK(0x80126454, 5);
        return frame.ret();
    }
}

// ---- the set-up ----

constexpr Table<u32> set_up_cases{0x80109BA4};  // by the variant byte
// Variants 0 to 5 have a table entry. A larger one skips the placing and gets the common fields
// and the two closing calls.
constexpr u32 case_count = 6;

// Fills the common fields, then places the actor by its variant: at the record its parent links,
// or at one of two fixed positions. The linked case leaves the state and sub-state untouched,
// while both fixed positions send the actor straight to state 3, past the wait, the drop and the
// walk.
Answer set_up() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<WalkingActor> self{s0};
    constexpr Ref<ActorParent> parent{v1};
    constexpr Int variant{v1}, vertical_speed{v1};

    ROUTINE(0x80126468, 18) {
        frame.open();
        self = a0;
        v0 = self->main_state();
        variant = self->variant();
        // This increment is what takes the actor out of set-up. It happens before the variant is
        // checked, so an unknown variant leaves set-up as well.
        self->main_state() = v0 + 1;
        self->set_up_byte() = 16;
        self->byte_0D() = 0;
        self->half_5A() = 0;
        self->link_word_count() = 0;
        self->resource() = resource_800ECF80;
        if (u32(variant) >= case_count) goto finish;
        BLOCK(0x801264B0, 8);
        JUMP_OUT(set_up_cases[variant])
        CASE(0x801264D0, 5) {
            // At the position of the record that its parent links under its index.
            CALL(resident_80077B38(self, overlay_data_8014C808, 22), 0x801264E4, 29);
            self->walking_direction() = 0;
            // The index, then the parent, are read anew for each copy.
            v0 = self->link_index();
            parent = self->parent_record();
            self->x() = parent->link_word(v0)->x();
            v0 = self->link_index();
            parent = self->parent_record();
            self->y() = parent->link_word(v0)->y();
            v0 = self->link_index();
            parent = self->parent_record();
            self->z() = parent->link_word(v0)->z();
            // An even link index gives byte_2A the value 1, an odd one 10.
            if ((self->link_index() & 1) == 0) {
                BLOCK(0x80126558, 3);
                self->byte_2A() = 1;
                goto finish;
            }
            BLOCK(0x80126564, 3);
            self->byte_2A() = 10;
            goto finish;
        }
        CASE(0x80126570, 5) {
            // At fixed position A, handing resident_80077B38 one of three a2 values by bits 0 and 1 of the variant.
            variant = self->variant();
            a2 = 27;
            // Bit 0 is tested first and wins over bit 1. By this rule 5 gives an a2 of 27, 2 gives
            // 23 and 4, with both bits clear, gives 13.
            if ((u32(variant) & 1) != 0) goto call_80077B38;
            BLOCK(0x80126584, 4);
            if ((u32(variant) & 2) != 0) goto variant_bit_1;
            BLOCK(0x80126594, 3);
            a2 = 13;
        call_80077B38:
            JOIN(0x801265A0, 3);
            CALL(resident_80077B38(self, overlay_data_8014C808, a2), 0x801265AC, 2);
            // Loaded after the call, which may overwrite v0. The a2 values 27 and 13 share this
            // countdown of 1, and 23 gets 4.
            v0 = 1;
            goto place;
        variant_bit_1:
            BLOCK(0x801265B4, 3);
            JOIN(0x801265C0, 2);
            CALL(resident_80077B38(self, overlay_data_8014C808, 23), 0x801265C8, 1);
            v0 = 4;
        place:
            JOIN(0x801265CC, 12);
            self->countdown() = v0;
            self->walking_direction() = 1;
            self->x() = 4160;
            self->y() = -2700;
            variant = self->variant();
            self->z() = 6721;
            // An odd variant has one fixed take-off speed. An even one takes its speed from the
            // side selector: -6656 for zero, -4608 for anything else.
            if ((u32(variant) & 1) == 0) goto by_side_selector;
            BLOCK(0x801265FC, 2);
            vertical_speed = -5632;
            goto speed_chosen;
        by_side_selector:
            BLOCK(0x80126604, 4);
            vertical_speed = -6656;
            if (self->side_selector() == 0) goto speed_chosen;
            BLOCK(0x80126614, 1);
            vertical_speed = -4608;
        speed_chosen:
            JOIN(0x80126618, 11);
            // In the units of motion_step, where 256 is one whole y unit, the three speeds are
            // -22, -26 and -18 a step.
            self->vertical_speed() = vertical_speed;
            self->vertical_acceleration() = 256;
            self->walking_speed() = 2048;
            self->air_state() = 1;
            self->byte_2A() = 3;
            self->state() = 3;
            goto finish;
        }
        CASE(0x80126644, 5) {
            // At fixed position B, its z chosen by bit 0 of the side selector.
            CALL(resident_80077B38(self, overlay_data_8014C808, 23), 0x80126658, 7);
            self->x() = 4160;
            self->y() = -2748;
            v0 = 7121;
            // An odd selector gives z 6977 and an even one 7121. Position A instead tests the
            // whole selector against zero.
            if (u16(self->side_selector()) & 1) {
                BLOCK(0x80126674, 2);
                v0 = 6977;
                goto set_z;
            }
            BLOCK(0x8012667C, 1);
        set_z:
            JOIN(0x80126680, 10);
            self->z() = v0;
            self->walking_speed() = 0;
            self->countdown() = 1;
            self->air_state() = 0;
            self->byte_2A() = 3;
            self->walking_direction() = 1;
            self->state() = 3;
            // Position B enters state 3 one sub-state on, already at rest with no walking speed.
            // Position A does not write the sub-state.
            self->sub_state() = 1;
        }
        END_JUMP
    finish:
        JOIN(0x801266A8, 2);
        // Both calls come after every placing, so they work on the final coordinates. motion_step
        // likewise calls resident_8004766C after it has moved the actor.
        CALL(resident_8004766C(self), 0x801266B0, 2);
        CALL(resident_80049760(self), 0x801266B8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::walking_actor

// The spawners install this routine by the address in its name, so their constant must agree with
// it.
BODY(stage_d, func_80126264, stage_d::walking_actor::behave());
BODY(stage_d, func_80126468, stage_d::walking_actor::set_up());
