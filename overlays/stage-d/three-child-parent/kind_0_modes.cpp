// The kind-0 parent's modes: each run calls resident_80041098 and resident_8004190C, then the mode's handler takes
// the run.
#include "game/stage_objects.h"
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

// A table of code addresses, one word for each mode: mode 2 jumps through the word at 0x80109818 +
// 8 = 0x80109820.
constexpr Table<u32> handlers{0x80109818};
// Has to agree with the entries of `handlers` and with the values of Mode, choosing (0) to
// sequence (7). A larger bound would let the jump read a word past the table.
constexpr u32 mode_count = 8;

constexpr Ref<Parent> self{s0};
// mode and sub_state share v1, so the mode is gone once a handler has loaded its sub-state.
// sequence_over is v0, where a call leaves its answer, and must be tested before v0 is written
// again.
constexpr Int mode{v1}, sub_state{v1}, sequence_over{v0}, one{s1};

Answer kind_0_modes() {
    constexpr Frame frame{32, 16, s0, ra, s1};

    ROUTINE(0x8011A600, 6) {
        frame.open();
        self = a0;
        CALL(resident_80041098(), 0x8011A618, 2);
        CALL(resident_8004190C(self), 0x8011A620, 5);
        // Read once, after the two resident calls. A handler that stores a new mode does not enter
        // it in this run; the next run dispatches on it.
        mode = self->mode();
        if (u32(mode) >= mode_count) goto done;
        BLOCK(0x8011A634, 7);
        JUMP(handlers[mode], v0)
        CASE(0x8011A650, 2) {
            CALL(run_choose_pending_children(self), 0x8011A658, 2);
        }
        CASE(0x8011A660, 4) {  // two runs: arm the countdown, then mode 6
            sub_state = self->sub_state();
            // Both targets lie in other cases: sub-state 0 borrows mode 2's arming code, and
            // sub-state 1 borrows mode 4's change to the reset.
            if (sub_state == 0) goto arm_and_advance;
            BLOCK(0x8011A670, 2);
            if (sub_state == 1) goto to_reset;
            BLOCK(0x8011A678, 2);
        }
        CASE(0x8011A680, 4) {  // arm the countdown, wait for it, then for the spawn and turn sequence
            sub_state = self->sub_state();
            one = 1;
            if (sub_state == 1) goto wait_for_countdown;
            BLOCK(0x8011A690, 2);
            if (sub_state >= 2) goto spawn;
            BLOCK(0x8011A698, 2);
            if (sub_state == 0) goto arm_and_advance;
            BLOCK(0x8011A6A0, 2);
            goto done;

        arm_and_advance:
            BLOCK(0x8011A6A8, 3);
            // The wait below needs a positive value here, or it would end on its first look.
            self->signed_countdown() = 1;
            JOIN(0x8011A6B4, 2);
            ++self->sub_state();
            goto done;

        wait_for_countdown:
            BLOCK(0x8011A6BC, 3);
            // The signed read matters: 0 passes, and so does 255, which reads as -1.
            if (self->signed_countdown() > 0) goto done;
            BLOCK(0x8011A6C8, 4);
            self->sub_state() = 2;
            // Cleared before the first call of run_spawn_and_turn, which comes on the next run,
            // when sub-state 2 is found.
            self->step() = 0;
            goto done;

        spawn:
            BLOCK(0x8011A6D8, 3);
            if (sub_state != 2) goto done;
            BLOCK(0x8011A6E4, 2);
            CALL(run_spawn_and_turn(self), 0x8011A6EC, 2);
            // Sub-state 2 stays in place while the answer is 0, so the routine is called again on
            // each run of this mode until it reports the end.
            if (!sequence_over) goto done;
            BLOCK(0x8011A6F4, 2);
            self->signed_countdown() = 1;
            goto to_reset;
        }
        CASE(0x8011A6FC, 2) {
            CALL(run_spawn_mode_three(self), 0x8011A704, 2);
        }
        CASE(0x8011A70C, 4) {  // the same two runs as mode 1's
            sub_state = self->sub_state();
            if (sub_state == 0) goto arm_then_advance;
            BLOCK(0x8011A71C, 2);
            if (sub_state == 1) goto to_reset;
            BLOCK(0x8011A724, 2);
            goto done;

        to_reset:
            BLOCK(0x8011A72C, 3);
            // Modes 1, 2 and 4 all leave through here. The sub-state goes to 0 along with the
            // mode, because the reset picks its own step by the same field.
            self->mode() = Mode::resetting;
            v0 = 0;
            goto store_sub_state;

        arm_then_advance:
            BLOCK(0x8011A738, 3);
            self->signed_countdown() = 1;
            v0 = self->sub_state();
            JOIN(0x8011A744, 1);
            // The sum is left in v0 because the store below is shared with to_reset, which arrives
            // with v0 = 0.
            v0 = v0 + 1;
        store_sub_state:
            JOIN(0x8011A748, 2);
            self->sub_state() = v0;
        }
        CASE(0x8011A750, 2) {
            CALL(run_spawn_mode_five(self), 0x8011A758, 2);
        }
        CASE(0x8011A760, 4) {  // the reset: once +0x71 reads 255, back to the start position in mode 0
            sub_state = self->sub_state();
            if (sub_state == 0) goto wait_for_71;
            BLOCK(0x8011A770, 2);
            if (sub_state == 1) goto reset;
            BLOCK(0x8011A778, 2);
            goto done;

        wait_for_71:
            BLOCK(0x8011A780, 4);
            // Polled once a run. The run that sees 255 only moves the sub-state to 1; the reset
            // itself follows a run later.
            if (self->byte_71() != value_255) goto done;
            BLOCK(0x8011A790, 2);
            self->sub_state() = 1;
            goto done;

        reset:
            BLOCK(0x8011A798, 2);
            CALL(resident_80042310(), 0x8011A7A0, 2);
            CALL(resident_8006E1E4(), 0x8011A7A8, 4);
            CALL(resident_80041718(self, 1, 0), 0x8011A7B8, 12);
            place_at(self, start_entry);
            // Mode and sub-state return to 0 together, so the next run starts choosing children
            // from its first sub-state.
            self->mode() = Mode::choosing;
            self->sub_state() = 0;
        }
        CASE(0x8011A7E8, 2) {
            CALL(run_scripted_sequence(self), 0x8011A7F0);
        }
        END_JUMP_WITH_WORD
    done:
        BLOCK(0x8011A7F0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_8011A600, stage_d::three_child_parent::kind_0_modes());
