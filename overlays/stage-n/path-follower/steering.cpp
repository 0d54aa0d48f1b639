// The path follower's steering from the controller: the stick or the left and right buttons set a value of -7 to 7,
// which returns toward 0 a short while after the buttons are let go, and an action button raises a flag for the run.
#include "game/input.h"
#include "game/stage-n/path_actor.h"

namespace stage_n::path_follower {
namespace {

/// Values of PathFollower::last_direction.
enum DirectionCode : u8 { no_direction = 1, to_left = 2, to_right = 3 };

constexpr s32 steering_limit = 7;
// With sy at 0, sx = 100 gives 10000 and a step of 1, while sx = 101 gives 10201 and a step of 2.
constexpr s32 one_step_magnitude =
    10001;  // below it, as m = sx·sx + h·h with h = sy / 2, the stick steps by 1, else by 2
constexpr s16 release_wait = 3;
constexpr u8 stick_states_from = 5;  // the follower's states 5 and 6 listen to the stick

constexpr Ref<PathFollower> self{a3};
// Several names share a register: stick_x, direction and flags are v0, while stick_y, value,
// previous and delay are v1. Writing one destroys the others, so the order of reads below matters.
constexpr Int stick_x{v0}, stick_y{v1}, magnitude{a2}, value{v1}, direction{v0}, flags{v0};
constexpr Int buttons_now{a0}, previous{v1}, delay{v1};

/// Called in main state 1 by the update driver.
Answer steer_follower() {
    ROUTINE(0x8010CF6C, 5) {
        self = a0;
        a1 = a0 + 0x60;
        if (self->main_state() != main_state_1) goto leave;

        BLOCK(0x8010CF80, 6);
        // The unsigned compare covers both ends of the range: state 4 gives -1, which wraps to a
        // huge number and goes to the buttons just as state 7 does.
        if (u32(self->state() - stick_states_from) >= 2) goto buttons;
        BLOCK(0x8010CF98, 7);
        stick_x = pad_state->stick_x();
        stick_y = pad_state->stick_y();
        if ((stick_x | stick_y) == 0) goto buttons;
        BLOCK(0x8010CFB4, 4);
        if (pad_state->kind() != Pad::with_axes) goto buttons;

        BLOCK(0x8010CFC4, 15);
        {
            // The magnitude has to be complete before the steering is loaded, because that load
            // overwrites stick_y. Halving the vertical axis gives it a quarter of the weight once
            // squared.
            const s32 h = stick_y / 2;
            const s32 along = mul(stick_x, stick_x);
            magnitude = s16(along + mul(h, h));
        }
        value = self->steering();
        if (stick_x >= 0) goto not_left;
        BLOCK(0x8010D010, 5);
        if (magnitude < one_step_magnitude) {
            BLOCK(0x8010D024, 2);
            value -= 1;
        } else {
            BLOCK(0x8010D02C, 1);
            value -= 2;
        }
        JOIN(0x8010D030, 5);
        // A step of 2 can overshoot, so the clamp follows it: -6 becomes -8 and is stored as -7.
        if (s16(value) >= -steering_limit) goto stick_store;
        BLOCK(0x8010D044, 2);
        value = -steering_limit;
        goto stick_store;

    not_left:
        BLOCK(0x8010D000, 2);
        if (stick_x > 0) goto right;
        BLOCK(0x8010D008, 2);
        // A purely vertical stick centres the steering at once, without the gradual return that
        // released buttons get.
        self->steering() = 0;
        goto stick_done;

    right:
        BLOCK(0x8010D04C, 5);
        if (magnitude < one_step_magnitude) {
            BLOCK(0x8010D060, 2);
            value += 1;
        } else {
            BLOCK(0x8010D068, 1);
            value += 2;
        }
        JOIN(0x8010D06C, 5);
        if (s16(value) <= steering_limit) goto stick_store;
        BLOCK(0x8010D080, 1);
        value = steering_limit;
    stick_store:
        JOIN(0x8010D084, 1);
        self->steering() = value;
    stick_done:
        JOIN(0x8010D088, 3);
        // Recording no direction keeps a later centred stick from looking like a button release,
        // so the button path does not start a new wait.
        self->last_direction() = no_direction;
        goto action_test;

    buttons:
        BLOCK(0x8010D094, 6);
        // The first match wins: left then right in pad_buttons, then left then right in
        // button_bits. With both held in one source, left is taken.
        buttons_now = pad_buttons;
        direction = to_left;
        if (buttons_now & Pad::left) goto steer_by_direction;
        BLOCK(0x8010D0AC, 3);
        if (buttons_now & Pad::right) goto right_held;
        BLOCK(0x8010D0B8, 6);
        direction = to_left;
        if (button_bits & Pad::left) goto steer_by_direction;
        BLOCK(0x8010D0D0, 3);
        direction = no_direction;
        if (!(button_bits & Pad::right)) goto steer_by_direction;
    right_held:
        BLOCK(0x8010D0DC, 1);
        direction = to_right;

    steer_by_direction:
        JOIN(0x8010D0E0, 4);
        if (direction == to_left) {
            BLOCK(0x8010D148, 4);
            value = self->steering();
            // Only -7 fails this test; -6 still steps to -7, so no clamp is needed after a step of
            // 1.
            if (value < 1 - steering_limit) goto no_step;
            BLOCK(0x8010D158, 2);
            value -= 1;
            goto store_value;
        }
        BLOCK(0x8010D0F0, 2);
        if (direction == to_right) {
            BLOCK(0x8010D160, 4);
            value = self->steering();
            if (value >= steering_limit) goto no_step;
            BLOCK(0x8010D170, 2);
            value += 1;
            goto store_value;
        }
        BLOCK(0x8010D0F8, 2);
        previous = self->last_direction();
        JOIN(0x8010D100, 2);
        // The first call after a release still sees the old direction and only sets the wait to 3.
        // The next three calls count it down to 0, and the fifth takes the first step toward 0.
        if (previous == no_direction) {
            BLOCK(0x8010D110, 5);
            delay = self->release_delay();
            if (s16(delay) > 0) {
                BLOCK(0x8010D124, 2);
                self->release_delay() = delay - 1;
                goto store_direction;
            }
            BLOCK(0x8010D12C, 5);
            self->release_delay() = 0;
            value = self->steering();
            if (value > 0) {
                BLOCK(0x8010D140, 2);
                self->steering() = value - 1;
                goto store_direction;
            }
            BLOCK(0x8010D178, 5);
            // A centred value is left alone; otherwise the increment meant for negative values
            // would push it to 1 and it would never rest.
            if (value == 0) goto store_direction;
            BLOCK(0x8010D18C, 2);
            value += 1;
            goto store_value;
        }
        BLOCK(0x8010D108, 2);
        self->release_delay() = release_wait;
        goto store_direction;

    no_step:
        BLOCK(0x8010D194, 2);
        goto store_direction;
    store_value:
        BLOCK(0x8010D19C, 1);
        self->steering() = value;
    store_direction:
        JOIN(0x8010D1A0, 1);
        // This becomes the next call's previous direction, so it is written only after the release
        // test has read the old one.
        self->last_direction() = direction;

    action_test:
        BLOCK(0x8010D1A4, 5);
        flags = self->path_flags();
        // Both the stick and button paths arrive here. Off lane A the buttons are ignored; on it,
        // one match among the three masks is enough. This routine only sets the flag and never
        // clears it.
        if (!(flags & PathFlag::on_lane_a)) goto leave;
        BLOCK(0x8010D1B8, 12);
        {
            const u16 held = button_bits;
            const u16 mask_0 = button_masks[0], mask_1 = button_masks[1], mask_2 = button_masks[2];
            if (!(held & (mask_0 | mask_1 | mask_2))) goto leave;
        }
        BLOCK(0x8010D1E8, 1);
        self->path_flags() = flags | PathFlag::action;

    leave:
        BLOCK(0x8010D1EC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_n::path_follower

BODY(stage_n, func_8010CF6C, path_follower::steer_follower());
