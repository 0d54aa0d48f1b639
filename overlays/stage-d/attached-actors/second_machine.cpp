// The second attachment state machine: like the first, but an anchor byte +0x5E of 1 sends sub-state 3 to sub-state 5
// with the object state 45 or 50, sub-state 5 waits for resident_80076D68 to answer 1, and sub-state 6 ends while
// neither bit of 0xA0 is set.
#include "overlays/stage-d/attached-actors/attached.h"

namespace stage_d::attached {
namespace {

// Runs one pass of an attachment: a jump on attachment_sub_state handles waits, input and object
// state changes, and the placement by the parent record closes the pass. The check and the machine
// share the actor's counter: button_choice_step advances it and opens the exit by it, while the
// machine sets or lifts it to resumed_count on a return to waiting. The check also writes
// attachment_sub_state, which the machine next reads on a later pass. Stages D and O use the same
// two bodies with their own tables and addresses.
constexpr int attached_state = 49, state_46 = 46, state_48 = 48, state_45 = 45, state_50 = 50, exit_state = 56,
              other_side_state = 170, state_171 = 171;
constexpr u16 sub_state_6_bits = 0xA0;
constexpr u8 byte_5E_to_5 = 1;

/// The button choice step, which the second machine runs as its input check: counts the frames of the attachment and
/// reads the flag bits; the same-side condition takes the sub-state-0 exit (from the sixth counted frame), the
/// other-side condition sets sub-state 6.
Answer button_choice_step() {
    constexpr Frame frame{24, 16, ra};
    // self stays in a0, which a call may overwrite, so nothing may use it after one; both calls
    // here go straight to finish.
    constexpr Ref<AttachedActor> self{a0};
    constexpr Var<s16> count{v0};  // the new count, tested as it is stored

    ROUTINE(0x8010C114, 11) {
        frame.open();
        count = self->counter() + 1;
        self->counter() = count;
        // Below exit_from_count only the other-side test runs, so sub-state 6 can be chosen from
        // the first frame but the exit cannot.
        if (count < exit_from_count) goto other_side_test;
        BLOCK(0x8010C140, 7);
        // The same side means a first-mask bit with side 0 or a second-mask bit with side 1. If
        // both masks have a bit set, the exit wins once the count allows it; before that the other
        // side is taken.
        if (any_bit_set(flag_halfword, first_mask_halfword)) {
            BLOCK(0x8010C15C, 4);
            if (self->side() == 0) goto same_side_exit;
        }
        BLOCK(0x8010C16C, 7);
        if (!any_bit_set(flag_halfword, second_mask_halfword)) goto other_side_test;
        BLOCK(0x8010C188, 4);
        if (self->side() != 1) goto other_side_test;
    same_side_exit:
        BLOCK(0x8010C198, 9);
        CALL(exit_through_sub_state_0(self, exit_state), 0x8010C1BC, 2);
        JOIN(0x8010C1C4, 1);
        goto finish;
    other_side_test:
        JOIN(0x8010C1C8, 7);
        // The pairs are crossed here: first mask with side 1, second mask with side 0. With side 0
        // and only a first-mask bit, neither test passes and the actor stays as it is.
        if (any_bit_set(flag_halfword, first_mask_halfword)) {
            BLOCK(0x8010C1E4, 4);
            if (self->side() == 1) goto other_side;
        }
        BLOCK(0x8010C1F4, 8);
        if (!any_bit_set(flag_halfword, second_mask_halfword)) goto neither_side;
        BLOCK(0x8010C214, 4);
        if (self->side() != 0) goto neither_side;
    other_side:
        BLOCK(0x8010C224, 4);
        self->attachment_sub_state() = sub_state_6;
        CALL(resident_object_change_state(self, other_side_state, 0), 0x8010C234, 2);
        goto finish;
    neither_side:
        BLOCK(0x8010C23C, 5);
        // Reached only when no side was chosen, and written again on each such pass once the count
        // is high enough.
        if (self->counter() >= progress_flag_count) {
            BLOCK(0x8010C250, 2);
            progress_800BF840 = progress_flag_value;
        }
    finish:
        JOIN(0x8010C258, 4);
        return frame.ret();
    }
}

// Expects the actor in a0, the anchor in a1 and a switch in a2: when a2 is nonzero, the pass only
// places the actor. steps is the overlay's jump table, check its input check.
Answer run_second_machine(Table<u32> steps, Routine check) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Ref<ParentRecord> parent{s1};  // once the anchor is no longer needed
    constexpr Var<s16> angle{s2};
    constexpr Var<u8> s{v1};  // read once for the bound and the table

    ROUTINE(0x8010BED0, 10) {
        frame.open();
        self = a0;
        anchor = a1;
        self->last_machine() = 1;
        if (a2) goto placement;
        BLOCK(0x8010BEF8, 3);
        s = self->attachment_sub_state();
        // Keeps a sub-state beyond the table out of the jump; the actor is still placed.
        if (s >= attachment_sub_states) goto placement;
        BLOCK(0x8010BF04, 9);
        JUMP(steps[u32(s)])
        CASE(0x8010BF28, 2) {
            CALL(resident_80063098(self), 0x8010BF30, 2);
            goto common_step;
        }
        CASE(0x8010BF38, 2) {
            CALL(resident_80063158(self), 0x8010BF40, 2);
            goto common_step;
        }
        CASE(0x8010BF48, 6) {
            self->byte_5E() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, attached_state, state_variant), 0x8010BF60, 5);
            wait_and_go_on(self);
            JOIN(0x8010BF74, 4);
            // The case above falls in here, so step_timer loses a frame in the very pass that
            // starts the attachment. The table also enters at this point directly.
            if (--self->step_timer() == 0) {
                BLOCK(0x8010BF84, 8);
                wait_and_go_on(self);
                CALL(resident_rand(), 0x8010BFA4, 6);
                a1 = (v0 & 1) ? state_46 : state_48;
                JOIN(0x8010BFBC, 2);
                CALL(resident_object_change_state(self, a1, 0), 0x8010BFC4);
            }
            BLOCK(0x8010BFC4, 7);
            // Tested whether or not the wait has just ended, so sub-state 5 and state 45 or 50
            // override what the block above chose. This path skips the input check and
            // resident_80076D68.
            if (anchor->byte_5E() == byte_5E_to_5) {
                self->attachment_sub_state() = sub_state_5;
                CALL(resident_rand(), 0x8010BFE0, 10);
                a1 = (v0 & 1) ? state_45 : state_50;
                goto last_state_change;
            }
        input_check:
            BLOCK(0x8010C008, 2);
            CALL(check(self, anchor), 0x8010C010, 2);
            goto common_step;
        }
        ALSO(0x8010BF74);
        CASE(0x8010C018, 7) {
            if (--self->step_timer() != 0) goto input_check;
            BLOCK(0x8010C034, 12);
            --self->attachment_sub_state();
            // Lifts a low count but leaves a higher one alone, so going back to waiting does not
            // start the exit count afresh.
            if (self->counter() < resumed_count) self->counter() = resumed_count;
            CALL(resident_object_change_state(self, attached_state, state_variant), 0x8010C064, 2);
            // Drawn after the object state change, because random_wait takes the number from v0,
            // which another call could overwrite.
            CALL(resident_rand(), 0x8010C06C, 7);
            self->step_timer() = random_wait(v0);
            goto input_check;
        }
        CASE(0x8010C088, 2) {
            CALL(resident_80076D68(self), 0x8010C090, 11);
            // Only an answer of exactly 1 ends the wait; with any other the sub-state stays and
            // just the check runs.
            if (v0 == 1) {
                self->attachment_sub_state() = sub_state_3;
                if (self->counter() < resumed_count) self->counter() = resumed_count;
                JOIN(0x8010C0BC, 3);
                CALL(resident_object_change_state(self, attached_state, state_variant), 0x8010C0C8, 2);
                CALL(resident_rand(), 0x8010C0D0, 7);
                self->step_timer() = random_wait(v0);
            }
            JOIN(0x8010C0EC, 2);
            CALL(check(self, anchor), 0x8010C0F4, 2);
            // Goes past common_step, which would call resident_80076D68 a second time in this
            // pass.
            goto placement;
        }
        CASE(0x8010C0FC, 6) {
            if (!(flag_halfword & sub_state_6_bits)) {
                BLOCK(0x8010C15C, 8);
                self->step_timer() = wait_frames;
                // Set outright here, so a higher count is lowered too, unlike in the two cases
                // above.
                self->counter() = resumed_count;
                self->attachment_sub_state() = sub_state_3;
                a1 = state_171;
                goto last_state_change;
            }
            RUN(0x8010C114, 0x8010C150, same_side_condition(self));
            // This case tests the same side itself and does not run check. If the test fails, the
            // pass goes on to common_step.
            if (passed()) {
                BLOCK(0x8010C1C4, 9);
                sub_state_0_exit_writes(self);
                a1 = exit_state;
            last_state_change:
                JOIN(0x8010C1E8, 2);
                CALL(resident_object_change_state(self, a1, 0), 0x8010C1F0);
                goto placement;
            }
        }
        END_JUMP
    common_step:
        BLOCK(0x8010C1B4, 2);
        CALL(resident_80076D68(self), 0x8010C1BC, 2);
    placement:
        BLOCK(0x8010C1F0, 11);
        parent = self->parent_record();
        // The link is read from the actor, since the anchor's register now holds parent. With no
        // link only y is set, from the parent's y and the placement height.
        if (self->anchor_link()) {
            RUN(0x8010C21C, 0x8010C244, place_about(self, parent, angle, 4));
        } else {
            BLOCK(0x8010C254, 5);
            self->y() = u16(parent->y()) + u16(self->placement_height());
        }
        JOIN(0x8010C268, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::attached

BODY(stage_o, func_8010C114, stage_d::attached::button_choice_step());
// stage D: "the input check of the second attachment state machine"
BODY(stage_d, func_8010BD7C, stage_d::attached::button_choice_step());
// 0x8010BD7C is the stage D address of button_choice_step, bound above; stage O passes its own,
// 0x8010C114.
BODY(stage_d, func_8010BED0, stage_d::attached::run_second_machine({0x80108FE0}, Routine{0x8010BD7C}));
BODY(stage_o, func_8010C268, stage_d::attached::run_second_machine({0x80108FC0}, Routine{0x8010C114}));
