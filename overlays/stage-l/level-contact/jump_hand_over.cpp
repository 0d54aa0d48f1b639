// A state of the main actor that gets ready, waits for its animation to end, and hands it over to the jump.
#include "game/game.h"

namespace stage_l::level_contact {
namespace {

/// Values of the actor's `sub_state` in its main state.
enum HandOverStep : u8 { getting_ready = 14, waiting = 15 };

constexpr int jumping = 23, first_jump_step = 1;
constexpr int ready_pose = 22, ready_blend = 3, jump_pose = 18, jump_blend = 4;
constexpr int hand_over_sound = 15, second_hand_over_sound = 37;  // both played at every hand-over
constexpr int lift = 1024, dashing_lift = 2048;
constexpr int animation_ended = 1;

// Held in s0, which the frame saves and restores, so the actor stays reachable across the resident
// calls.
constexpr Ref<MainActor> self{s0};

/// Takes the actor.
Answer hand_over_to_jump() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x8010AF4C, 8) {
        frame.open();
        self = a0;
        // Any sub-state other than 14 or 15 goes straight to finish, skipping even the closing
        // call that both handled steps share.
        if ((sub_state = self->sub_state()) == getting_ready) goto get_ready;
        BLOCK(0x8010AF6C, 2);
        if (sub_state == waiting) goto wait;
        BLOCK(0x8010AF74, 2);
        goto finish;

    get_ready:
        BLOCK(0x8010AF7C, 3);
        CALL(resident_80055E28(self, 1), 0x8010AF88, 2);
        CALL(resident_80055D5C(self), 0x8010AF90, 3);
        CALL(resident_80055F48(self, 0), 0x8010AF9C, 6);
        self->byte_146() = 0;
        // Moves 14 to 15, so the preparation runs once and the next call with this sub-state goes
        // to the wait.
        ++self->sub_state();
        CALL(resident_80053D90(self), 0x8010AFB4, 5);
        self->rotation_z() = 0;
        CALL(resident_object_change_state(self, ready_pose, ready_blend), 0x8010AFC8, 2);
        goto end_of_frame;

    wait:
        BLOCK(0x8010AFD0, 2);
        CALL(resident_80055E28(self, 1), 0x8010AFD8, 2);
        CALL(resident_80055D5C(self), 0x8010AFE0, 2);
        CALL(run_motion_step(self), 0x8010AFE8, 3);
        // The result of run_motion_step is still in v0 here, so no call may come between the two.
        // Any value but 1 leaves the sub-state at 15, and the wait repeats on the next call.
        if (v0 != animation_ended) goto end_of_frame;

        BLOCK(0x8010AFF4, 7);
        self->state() = jumping;
        // Replaces 15 with 1, a value this routine ignores, so the hand-over cannot repeat unless
        // the sub-state is set back.
        self->sub_state() = first_jump_step;
        self->step() = 0;
        self->vertical_motion() = VerticalMotion::rising;  // the bobbing routine leaves it alone from now on
        self->fall_speed() = 0;
        CALL(resident_80055844(), 0x8010B010, 2);
        // Tests what resident_80055844 left in v0; on zero the vertical speed stays as it was.
        if (v0 != 0) {
            BLOCK(0x8010B018, 4);
            if (self->fast_mode() != 0) {
                BLOCK(0x8010B028, 4);
                // The lift is taken off the present speed and does not replace it: from 300, fast
                // mode gives -1748 and otherwise the result is -724.
                v0 = self->vertical_speed() - dashing_lift;
            } else {
                BLOCK(0x8010B038, 2);
                v0 = self->vertical_speed() - lift;
            }
            JOIN(0x8010B040, 1);
            // Both branches leave their result in v0 for this one store.
            self->vertical_speed() = v0;
        }
        BLOCK(0x8010B044, 4);
        CALL(play_sound(hand_over_sound, 0, 0), 0x8010B054, 4);
        CALL(play_sound(second_hand_over_sound, 0, 0), 0x8010B064, 4);
        CALL(resident_object_change_state(self, jump_pose, jump_blend), 0x8010B074, 4);
        CALL(resident_800538E0(self, self->position(), 0), 0x8010B084);

    // The hand-over falls through to here, so its frame gets the closing call too.
    end_of_frame:
        BLOCK(0x8010B084, 2);
        CALL(resident_800551C4(self), 0x8010B08C);
    finish:
        BLOCK(0x8010B08C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::level_contact

BODY(stage_l, func_8010AF4C, stage_l::level_contact::hand_over_to_jump());
