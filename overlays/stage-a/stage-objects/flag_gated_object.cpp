// A fixed object that a flag bit gates: once bit 0x20 of progress_800BFA3F is set it calls resident_80027144 with the
// address of its position and goes to main state 3.
#include "game/compare_tree.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

constexpr int set_up_id = 36, fixed_heading = 286;
// The bit is tested by level on each frame step, so if it is already set on the first one the
// object goes to the hand-over straight away.
constexpr int gate_bit = 0x20;  // in progress_800BFA3F

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<Actor> self{s0};

// Shared by the state machine and by flag_gated_step below. It opens no frame and reads self, so
// the caller must have done both first.
Answer frame_step() {
    SECTION(0x801228DC) {
        CALL(set_and_call_80077EBC(self->byte_01(), self), 0x801228DC, 6);
        if (progress_800BFA3F & gate_bit) {
            BLOCK(0x801228F4, 5);
            CALL(resident_80027144(self->linked_record_C0(0)->word_40(), self->position(), 2048, 8), 0x80122908, 2);
            self->main_state() = Life::hand_over;
        }
        return done();
    }
}

Answer flag_gated_object() {
    constexpr Int main_state{v1};

    ROUTINE(0x8012282C, 8) {
        frame.open();
        self = a0;
        // The state is read once and the case is chosen from that copy, so a state written during
        // a step takes effect at the next call.
        main_state = self->main_state();
        RUN(0x8012284C, 0x80122878, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80122880, 12);
            self->half_80() = 160;
            self->half_82() = 320;
            self->half_84() = 32;
            self->kind_active_byte() = 1;
            self->half_86() = 64;
            // The answer is not tested here: the main state advances whatever the call returns.
            // The rotations and the heading are written after it, so they stand whatever the call
            // leaves in them.
            CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x801228B0, 8);
            self->rotation_z() = 0;
            self->rotation_x() = 0;
            self->heading() = fixed_heading;
            ++self->main_state();
        }
        WHEN(Life::step) {
            BLOCK(0x801228D0, 3);
            RUN(0x801228DC, 0x80122908, frame_step());
            JOIN(0x80122910, 2);
            CALL(resident_800517F8(self), 0x80122918, 2);
        }
        WHEN(Life::hand_over) {
            BLOCK(0x80122920, 2);
            CALL(resident_8007A624(self), 0x80122928);
        }
        BLOCK(0x80122928, 4);
        return frame.ret();
    }
}

// The frame step as a routine of its own. It doesn't look at main_state and leaves out the
// resident_800517F8 call that follows the step in the state machine.
Answer flag_gated_step() {
    ROUTINE(0x80122938, 7) {
        frame.open();
        self = a0;
        RUN(0x80122954, 0x80122980, frame_step());
        JOIN(0x80122988, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012282C, flag_gated_object());
BODY(stage_a, func_80122938, flag_gated_step());
