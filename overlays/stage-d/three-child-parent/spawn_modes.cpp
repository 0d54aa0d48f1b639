// The kind-0 parent's two spawning modes: an opening pair of resident calls, waits on the step gate and on two
// resident answers, the children coming out through the spawn and turn sequence, and a closing resident call. They
// differ in the order of the steps and in the overlay data that they open with.
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

constexpr Table<u32> mode_three_steps{0x80109738}, mode_five_steps{0x80109750};
constexpr u32 mode_three_step_count = 6, mode_five_step_count = 5;
constexpr Address mode_three_open_data = 0x80148698, mode_five_open_data = 0x801486A0;
// Child indices 0 to 2 have variants 4 to 6, and mark_spawned sets bit 1 << variant, so the full
// set is 0x10 + 0x20 + 0x40 = 0x70. The mask has to follow any change to the child count or the
// first variant.
constexpr u8 all_spawned_bits = 0x70;  // in child_spawn_flags

constexpr Ref<Parent> self{s0};
// answer is the return register v0, so a test of it has to come before anything else is loaded
// there.
constexpr Int sub_step{v1}, answer{v0};

bool gate_open() { return step_gate == 1; }
bool all_spawned() { return (child_spawn_flags & all_spawned_bits) == all_spawned_bits; }

// Works through one sub-step at a time. Both resident answers are awaited before the first child
// comes out, and the closing call is made only if a child is still missing after the turn.
Answer spawn_mode_three() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x80119AA0, 0x80119AA8, 0x80119B40, 0x80119B44, 0x80119B50, 0x80119B88, 0x80119BAC, 0x80119BBC, 0x80119BC0);
    ROUTINE(0x80119A9C, 9) {
        frame.open();
        self = a0;
        sub_step = self->sub_step();
        if (u32(sub_step) >= mode_three_step_count) goto done;
        BLOCK(0x80119AC0, 7);
        JUMP(mode_three_steps[sub_step])
        CASE(0x80119ADC, 4) {
            CALL(resident_80070724(1, 0, 99), 0x80119AEC, 3);
            CALL(resident_80070888(mode_three_open_data), 0x80119AF8, 2);
            goto advance;
        }
        CASE(0x80119B00, 5) {
            if (!gate_open()) goto done;
            BLOCK(0x80119B14, 2);
            CALL(resident_800707E0(), 0x80119B1C, 2);
            if (!answer) goto done;
            BLOCK(0x80119B24, 2);
            goto advance;
        }
        CASE(0x80119B2C, 2) {
            CALL(resident_80070830(), 0x80119B34, 2);
            if (!answer) goto done_with_one;
            v0 = 1;
            BLOCK(0x80119B3C, 6);
            // This 1 and the step of 0 below prepare spawn_and_turn: its step 0 holds while the
            // countdown is above 0. A step left over from elsewhere would enter that sequence
            // partway through.
            self->signed_countdown() = v0;
            self->step() = 0;
            ++self->sub_step();
        }
        CASE(0x80119B54, 2) {
            CALL(run_spawn_and_turn(self), 0x80119B5C, 2);
            // Zero means that the sequence is still running. With three children pending and a
            // record found for each, one call passes the wait, 3 * (1 + 72) = 219 spawn and pause,
            // and one finds nothing left, all before the heading is computed.
            if (!answer) goto done;
            BLOCK(0x80119B64, 5);
            // The nonzero answer tells only that the turn has ended. A spawning step that gets no
            // record goes on to the turn as well, so the flags decide: 0x30, for example, means
            // that child 2 is missing.
            if (all_spawned()) {
                BLOCK(0x80119B78, 2);
                v0 = Mode::sequence;
                goto set_mode;
            }
            BLOCK(0x80119B80, 3);
            self->signed_countdown() = 1;
            goto advance;
        }
        CASE(0x80119B8C, 4) {
            if (self->signed_countdown() > 0) goto done;
            BLOCK(0x80119B9C, 1);
        advance:
            JOIN(0x80119BA0, 4);
            ++self->sub_step();
        }
        CASE(0x80119BB0, 2) {
            CALL(resident_80070798(), 0x80119BB8, 1);
            v0 = Mode::resetting;
        set_mode:
            // Both ways out arrive with the new mode in v0. The sub-step is cleared with it, so
            // that the next user of that field does not start from this mode's last position.
            JOIN(0x80119BBC, 2);
            self->mode() = v0;
            self->sub_step() = 0;
        }
        END_JUMP
        if (false) {
        done_with_one:  // the branch that waits loads v0 = 1 in its delay slot all the same
            v0 = 1;
        }
    done:
        JOIN(0x80119BC4, 4);
        return frame.ret();
    }
}

// Here the two resident answers are awaited after the children, and only when one is missing; a
// full set goes straight to Mode::sequence.
Answer spawn_mode_five() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x80119BD8, 0x80119BE0, 0x80119C28, 0x80119C34, 0x80119C78, 0x80119CA4, 0x80119CDC, 0x80119CFC, 0x80119D00);
    ROUTINE(0x80119BD4, 9) {
        frame.open();
        self = a0;
        sub_step = self->sub_step();
        if (u32(sub_step) >= mode_five_step_count) goto done;
        BLOCK(0x80119BF8, 7);
        JUMP(mode_five_steps[sub_step])
        CASE(0x80119C14, 9) {
            // Loaded before the opening calls, this countdown is tested in the next case together
            // with the gate: both conditions must hold on the same call.
            self->signed_countdown() = 1;
            ++self->sub_step();
            CALL(resident_80070724(1, 0, 99), 0x80119C38, 3);
            CALL(resident_80070888(mode_five_open_data), 0x80119C44, 2);
        }
        CASE(0x80119C4C, 5) {
            if (!gate_open()) goto done;
            BLOCK(0x80119C60, 4);
            if (self->signed_countdown() > 0) goto done;
            BLOCK(0x80119C70, 3);
            // The countdown has already run out here, so spawn_and_turn can leave its waiting step
            // on its first call unless the countdown is loaded again.
            self->step() = 0;
            goto advance;
        }
        CASE(0x80119C7C, 2) {
            CALL(run_spawn_and_turn(self), 0x80119C84, 2);
            if (!answer) goto done;
            BLOCK(0x80119C8C, 5);
            if (!all_spawned()) goto advance;
            BLOCK(0x80119CA0, 2);
            self->mode() = Mode::sequence;
            goto clear_sub_step;
        }
        CASE(0x80119CA8, 5) {
            if (!gate_open()) goto done;
            BLOCK(0x80119CBC, 2);
            CALL(resident_800707E0(), 0x80119CC4, 2);
            if (!answer) goto done;
            BLOCK(0x80119CCC, 1);
        advance:
            JOIN(0x80119CD0, 4);
            ++self->sub_step();
        }
        CASE(0x80119CE0, 2) {
            CALL(resident_80070830(), 0x80119CE8, 2);
            if (!answer) goto done;
            BLOCK(0x80119CF0, 2);
            CALL(resident_80070798(), 0x80119CF8, 2);
            self->mode() = Mode::resetting;
        // Shared with the full-set exit, which has stored its own mode and skips the closing call.
        clear_sub_step:
            JOIN(0x80119D00, 1);
            self->sub_step() = 0;
        }
        END_JUMP
    done:
        JOIN(0x80119D04, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_80119A9C, stage_d::three_child_parent::spawn_mode_three());
BODY(stage_d, func_80119BD4, stage_d::three_child_parent::spawn_mode_five());
