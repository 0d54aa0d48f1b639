// The first attachment state machine: the actor counts down its step timer in sub-states 3 and 4 with the object states
// 41 and 39 or 40, takes state 52 or 61 in sub-state 5 while bit 0x10 or 0x40 of flag_halfword is set, and takes the
// sub-state-0 exit or sub-state 6 by the masks of its sides.
#include "overlays/stage-d/attached-actors/attached.h"

namespace stage_d::attached {
namespace {

constexpr int state_39 = 39, state_40 = 40, state_52 = 52, state_61 = 61;
constexpr int exit_state = 55, other_side_state = 168, state_169 = 169;
// Arguments of resident_80074590 in sub-state 5. Bits 0x10 and 0x40 differ in a1 alone.
constexpr int paced_a0 = 39, bit_10_a1 = -5, bit_40_a1 = -3, paced_a2 = -70;

/// Counts the frames of the attachment and reads the flag bits: the same-side condition takes the sub-state-0 exit
/// (from the sixth counted frame), the other-side condition sets sub-state 6, and bit 0x10 or 0x40 sets sub-state 5.
Answer check_input() {
    // The tests stand in order of precedence, and the first that holds ends the call. At most one
    // state change is made per call, and the count test at the end is reached only when none held.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Var<s16> n{v0};   // the new count, tested as it is stored
    constexpr Var<u16> in{v1};  // read once for both moves

    ROUTINE(0x8010B754, 14) {
        frame.open();
        self = a0;
        anchor = a1;
        n = self->counter() + 1;
        self->counter() = n;
        // The count is raised before the test, so from 0 the first five checks cannot exit and the
        // sixth can. After a resume at 8 the next check counts 9, and the exit is open at once.
        if (n >= exit_from_count) {
            RUN(0x8010B78C, 0x8010B7C8, same_side_condition(self));
            if (passed()) {
                BLOCK(0x8010B7D4, 15);
                CALL(exit_through_sub_state_0(self, exit_state), 0x8010B810, 2);
                goto finish;
            }
        }
        // The count does not hold this condition back, so it can set sub-state 6 from the first
        // check on.
        RUN(0x8010B818, 0x8010B854, other_side_condition(self));
        if (passed()) {
            BLOCK(0x8010B860, 12);
            self->attachment_sub_state() = sub_state_6;
            CALL(resident_object_change_state(self, other_side_state, 0), 0x8010B890, 2);
            goto finish;
        }
        BLOCK(0x8010B898, 4);
        in = flag_halfword;
        // Bit 0x10 wins when both bits are set. The last argument of resident_80062A30 tells the
        // moves apart: 0 here, 1 for bit 0x40.
        if (in & flag_bit_10) {
            BLOCK(0x8010B8A8, 6);
            self->attachment_sub_state() = sub_state_5;
            CALL(resident_object_change_state(self, state_52, 0), 0x8010B8C0, 4);
            CALL(resident_80062A30(self, anchor, 0), 0x8010B8D0, 2);
            goto finish;
        }
        BLOCK(0x8010B8D8, 2);
        if (in & flag_bit_40) {
            BLOCK(0x8010B8E0, 6);
            self->attachment_sub_state() = sub_state_5;
            CALL(resident_object_change_state(self, state_61, 0), 0x8010B8F8, 4);
            CALL(resident_80062A30(self, anchor, 1), 0x8010B908, 2);
            goto finish;
        }
        BLOCK(0x8010B910, 4);
        // Counting from 0, the 151st check is the first to write the value; from 8, it is the
        // 143rd. Later checks that get this far write it again.
        if (self->counter() >= progress_flag_count) {
            BLOCK(0x8010B920, 1);
            progress_800BF840 = progress_flag_value;
        }
    finish:
        JOIN(0x8010B924, 5);
        return frame.ret();
    }
}

// Runs the step of the current sub-state, then places the actor. The table holds a code address
// for each of the seven sub-states, and the check is the input test made during the timed ones. A
// nonzero a2 skips the step and only places the actor, though last_machine is cleared either way.
Answer run_first_machine(Table<u32> steps, Routine check) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Ref<ParentRecord> parent{s1};  // once the anchor is no longer needed
    constexpr Var<s16> angle{s2};
    constexpr Var<u8> s{v1};    // read once for the bound and the table
    constexpr Var<u16> in{v1};  // read once for both moves

    ROUTINE(0x8010B940, 9) {
        frame.open();
        self = a0;
        anchor = a1;
        self->last_machine() = 0;
        if (a2) goto placement;
        BLOCK(0x8010B964, 3);
        s = self->attachment_sub_state();
        // Bounds the jump: a sub-state from 7 on runs no step and goes straight to the placement.
        if (s >= attachment_sub_states) goto placement;
        BLOCK(0x8010B970, 9);
        JUMP(steps[u32(s)])
        CASE(0x8010B994, 2) {
            CALL(resident_80063098(self), 0x8010B99C, 2);
            goto common_step;
        }
        CASE(0x8010B9A4, 2) {
            CALL(resident_80063158(self), 0x8010B9AC, 2);
            goto common_step;
        }
        CASE(0x8010B9B4, 6) {
            self->byte_5E() = 0;
            self->counter() = 0;
            CALL(resident_object_change_state(self, attachment_state, state_variant), 0x8010B9CC, 5);
            // Raises the sub-state from 2 to 3 and sets 90 frames. Control runs on into the
            // countdown, so this same call already takes the timer to 89.
            wait_and_go_on(self);
            JOIN(0x8010B9E0, 7);
            // The test is for exactly 0, so the timer has to be at least 1 on entry. The waits set
            // in this machine run from 90 to 180.
            if (--self->step_timer() != 0) goto input_check;
            BLOCK(0x8010B9FC, 6);
            wait_and_go_on(self);
            CALL(resident_rand(), 0x8010BA14, 7);
            a1 = (v0 & 1) ? state_39 : state_40;
            a2 = 0;
        change_state:
            JOIN(0x8010BA30, 2);
            CALL(resident_object_change_state(self, a1, a2), 0x8010BA38);
        input_check:
            BLOCK(0x8010BA38, 3);
            // Comes after the timer step and its state change, so a move that check_input makes
            // replaces what was just set.
            CALL(check(self, anchor), 0x8010BA44, 2);
            goto common_step;
        }
        // Sub-state 3 enters the step above at its countdown, past the set-up of the starting
        // sub-state.
        ALSO(0x8010B9E0);
        CASE(0x8010BA4C, 7) {
            if (--self->step_timer() != 0) goto input_check;
            BLOCK(0x8010BA68, 5);
            --self->attachment_sub_state();
            CALL(resident_rand(), 0x8010BA7C, 10);
            // A random value of 6 has low bits 2, which gives 30 * (2 + 3) = 150 frames.
            self->step_timer() = random_wait(v0);
            // Lifts a low count to 8 but leaves a higher one alone, so the count towards 151
            // carries on across sub-states 3 and 4.
            if (self->counter() < resumed_count) {
                BLOCK(0x8010BAA4, 2);
                self->counter() = resumed_count;
            }
            JOIN(0x8010BAAC, 3);
            a1 = attachment_state;
            a2 = state_variant;
            goto change_state;
        }
        CASE(0x8010BAB8, 2) {
            // This step makes the call itself, so its paths go straight to the placement;
            // common_step would make it a second time.
            CALL(resident_80076D68(self), 0x8010BAC0, 6);
            in = flag_halfword;
            if (in & flag_bit_10) {
                BLOCK(0x8010BAD8, 9);
                // Holds for one value in four of pacing_counter. The state change that follows is
                // not paced.
                if (!(pacing_counter & 3)) {
                    CALL(resident_80074590(paced_a0, bit_10_a1, paced_a2), 0x8010BAFC, 2);
                }
                // Joins the sub-state 6 branch after its store, since the sub-state is already 5
                // here.
                goto bit_10_states;
            }
            BLOCK(0x8010BB04, 12);
            if (in & flag_bit_40) {
                if (!(pacing_counter & 3)) {
                    CALL(resident_80074590(paced_a0, bit_40_a1, paced_a2), 0x8010BB34, 2);
                }
                goto bit_40_states;
            }
            BLOCK(0x8010BB3C, 8);
            // With neither bit set the actor returns to sub-state 3. The count is set to 8
            // outright, so the way to 151 starts over while the exit stays open.
            self->attachment_sub_state() = sub_state_3;
            self->counter() = resumed_count;
            CALL(resident_object_change_state(self, attachment_state, state_variant), 0x8010BB5C, 3);
            self->step_timer() = wait_frames;
            goto placement;
        }
        CASE(0x8010BB68, 5) {
            // With none of these bits set, sub-state 6 also returns to sub-state 3, but through
            // object state 169 instead of 41.
            if (!(flag_halfword & flag_bits_F0)) {
                BLOCK(0x8010BCB0, 7);
                self->step_timer() = wait_frames;
                self->counter() = resumed_count;
                self->attachment_sub_state() = sub_state_3;
                a1 = state_169;
                goto last_state_change;
            }
            // Unlike the exit in check_input, this one does not depend on the count.
            RUN(0x8010BB7C, 0x8010BBB8, same_side_condition(self));
            if (passed()) {
                BLOCK(0x8010BBFC, 19);
                // Makes the writes of exit_through_sub_state_0 but leaves the state change to the
                // shared tail, which takes the state from a1.
                sub_state_0_exit_writes(self);
                a1 = exit_state;
            last_state_change:
                BLOCK(0x8010BCCC, 4);
                CALL(resident_object_change_state(self, a1, 0), 0x8010BCDC);
                goto placement;
            }
            BLOCK(0x8010BBC4, 6);
            in = flag_halfword;
            if (in & flag_bit_10) {
                self->attachment_sub_state() = sub_state_5;
            bit_10_states:
                BLOCK(0x8010BC48, 2);
                CALL(resident_object_change_state(self, state_52, 0), 0x8010BC50, 4);
                CALL(resident_80062A30(self, anchor, 0), 0x8010BC60, 2);
                goto placement;
            }
            BLOCK(0x8010BBDC, 8);
            // When neither this bit nor 0x10 is set, control leaves the case with the sub-state
            // still 6 and goes on to common_step.
            if (in & flag_bit_40) {
                self->attachment_sub_state() = sub_state_5;
            bit_40_states:
                BLOCK(0x8010BC68, 8);
                CALL(resident_object_change_state(self, state_61, 0), 0x8010BC88, 4);
                CALL(resident_80062A30(self, anchor, 1), 0x8010BC98, 2);
                goto placement;
            }
        }
        END_JUMP
    common_step:
        BLOCK(0x8010BCA0, 2);
        CALL(resident_80076D68(self), 0x8010BCA8, 2);
    placement:
        BLOCK(0x8010BCDC, 11);
        // Overwrites s1, which held the anchor, so anything that needs the anchor must come before
        // this line.
        parent = self->parent_record();
        if (self->anchor_link()) {
            RUN(0x8010BD08, 0x8010BD30, place_about(self, parent, angle, 8));
        } else {
            // Without an anchor link only y follows the parent record; x and z keep their values.
            BLOCK(0x8010BD50, 5);
            self->y() = u16(parent->y()) + u16(self->placement_height());
        }
        JOIN(0x8010BD64, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::attached

BODY(stage_d, func_8010B754, stage_d::attached::check_input());
// Both stages run this one body, each with its own step table and check routine, so a change to
// the machine affects both.
BODY(stage_d, func_8010B940, stage_d::attached::run_first_machine({0x80108FC0}, Routine{0x8010B754}));
BODY(stage_o, func_8010C7EC, stage_d::attached::run_first_machine({0x80108FE0}, Routine{0x8010C628}));
