// The bounce of the swinging object's arm: toward its rest length plus 30 or toward the rest length, then a damped
// oscillation about that target until the next speed is 0 and the length is set to the target.
#include "game/game.h"

namespace stage_z_swinging_object {
namespace {

struct BounceRecord : Actor {
    FIELD(s16, bounce_speed, 0x4A)
    FIELD(s16, next_speed, 0x4E)
    FIELD(s16, bounce_acceleration, 0x50)
    FIELD(s16, rest_length, 0x66)
    FIELD(s16, arm_length, 0x68)
    FIELD(s16, target_length, 0x6A)
    FIELD(s16, bounce_state, 0x76)
};

/// Values of BounceRecord::bounce_state.
struct Bounce {
    enum : s16 {
        idle = -1,
        start_to_rest_and_30 = 0,
        approach = 1,
        above_target = 2,
        below_target = 3,
        start_to_rest = 4
    };
};

constexpr Table<u32> bounce_steps{0x80109E6C};
constexpr u32 step_count = 5;
constexpr s16 beyond_rest = 30, start_speed = 8, start_next_speed = -8, start_acceleration = -2;

/// The length is read before the speed.
s16 moved_length(Ref<BounceRecord> self) {
    const s16 length = self->arm_length();
    return s16(length + self->bounce_speed());
}

/// One step of the oscillation. The new length and the target are read back before the speed's store, which lies
/// in the delay slot of the test; answers whether the length is still on its side of the target.
bool oscillate(Ref<BounceRecord> self, bool above) {
    const s16 length = self->arm_length();
    const s16 speed = self->bounce_speed();
    self->arm_length() = length + speed;
    const s16 next = speed + self->bounce_acceleration();
    const s16 H = self->arm_length();
    const s16 T = self->target_length();
    self->bounce_speed() = next;
    return above ? T < H : H < T;
}

/// The product test: next speed × acceleration above 0. The next speed is read before the acceleration.
bool product_test_passes(Ref<BounceRecord> self) {
    const s16 next = self->next_speed();
    const s16 acceleration = self->bounce_acceleration();
    return mul(next, acceleration) > 0;
}

Answer bounce() {
    constexpr Ref<BounceRecord> self{a2};
    constexpr Int state{v1}, new_state{v1}, length{v0};

    ROUTINE(0x8012DBA0, 6) {
        self = a0;
        state = self->bounce_state();
        if (word(state) >= step_count) goto closing;
        BLOCK(0x8012DBB8, 7);
        JUMP(bounce_steps[state], v0)
        CASE(0x8012DBD4, 8) {
            state = self->bounce_state();
            self->bounce_speed() = start_speed;
            self->next_speed() = start_next_speed;
            self->bounce_acceleration() = start_acceleration;
            if (state == Bounce::start_to_rest_and_30) {
                BLOCK(0x8012DBF4, 6);
                self->bounce_state() = Bounce::approach;
                self->target_length() = u16(self->rest_length()) + beyond_rest;
            } else {
                BLOCK(0x8012DC0C, 5);
                self->bounce_state() = Bounce::above_target;
                self->target_length() = u16(self->rest_length());
            }
            goto closing;
        }
        CASE(0x8012DC20, 11) {
            length = moved_length(self);
            self->arm_length() = length;
            if (length < self->target_length()) goto closing;
            BLOCK(0x8012DC4C, 5);
            ++self->bounce_state();
            goto closing;
        }
        CASE(0x8012DC60, 11) {
            if (oscillate(self, true)) goto closing;
            BLOCK(0x8012DC8C, 3);
            new_state = Bounce::below_target;
            goto reverse;
        }
        CASE(0x8012DC98, 12) {
            if (oscillate(self, false)) goto closing;
            BLOCK(0x8012DCC8, 2);
            new_state = Bounce::above_target;
        }
        END_JUMP

    reverse:
        JOIN(0x8012DCD0, 10);
        {
            const s16 X = self->next_speed(), Y = self->bounce_acceleration();
            self->bounce_state() = new_state;
            self->next_speed() = -X;
            self->bounce_speed() = X;
            self->bounce_acceleration() = -Y;
            self->next_speed() = Y - X;
        }
    closing:
        JOIN(0x8012DCF8, 4);
        v0 = self->bounce_state();
        if (v0 <= 0) goto finish;
        BLOCK(0x8012DD08, 7);
        v0 = -1;
        if (product_test_passes(self)) goto finish;
        BLOCK(0x8012DD24, 6);
        {
            const s16 target = self->target_length();
            self->bounce_speed() = 0;
            self->next_speed() = 0;
            self->bounce_acceleration() = 0;
            self->bounce_state() = Bounce::idle;
            self->arm_length() = target;
        }
    finish:
        JOIN(0x8012DD3C, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012DBA0, stage_z_swinging_object::bounce());
