// The swing of the swinging object: a push starts it, and the angle swings about 0, the next speed shrinking by the
// size of the acceleration at each reversal until it is 0 and the swing stops.
#include "game/game.h"

namespace stage_z_swinging_object {
namespace {

struct SwingRecord : Actor {
    FIELD(u8, push_direction, 0x2B)  // in 256ths of a turn, 0 = no push
    FIELD(s16, next_speed, 0x48)
    FIELD(s16, swing_speed, 0x4C)
    FIELD(s16, swing_acceleration, 0x52)
    FIELD(s16, swing_angle, 0x58)
    FIELD(s16, swing_state, 0x74)
};

/// Values of SwingRecord::swing_state.
struct Swing {
    // The two approach states cover a push against the side the arm leans to: the angle first has
    // to come back to 0, and only then does the matching swing state begin.
    enum : s16 {
        idle = -1,
        start = 0,
        positive_swing = 1,
        negative_swing = 2,
        approach_from_below = 3,
        approach_from_above = 4
    };
};

constexpr Table<u32> swing_steps{0x80109E54};
constexpr u32 step_count = 5;
constexpr s16 value_156 = 156, first_next_speed = 24, acceleration_size = 2;

/// The push direction is read before the heading.
Call ask_turn_direction(Ref<SwingRecord> self) {
    // Scales 256ths of a turn to the 4096 units of the angles: a push of 64 becomes 1024, a
    // quarter turn.
    const s32 push = self->push_direction();
    return resident_turn_direction(push * 16, self->heading(), 0);
}

/// Moves the angle by the speed and the speed by the acceleration. Answers the new angle, read back before the
/// speed's store, which lies in the delay slot of the caller's test.
s16 sway(Ref<SwingRecord> self) {
    // The angle moves by the speed as it was before this step: from angle 0 with speed 19 and
    // acceleration -2, the angle becomes 19 and the speed 17.
    const s16 angle_now = self->swing_angle();
    const s16 speed = self->swing_speed();
    self->swing_angle() = angle_now + speed;
    const s16 next = speed + self->swing_acceleration();
    const s16 angle = self->swing_angle();
    self->swing_speed() = next;
    return angle;
}

/// The product test: next speed × acceleration above 0. The next speed is read before the acceleration.
bool product_test_passes(Ref<SwingRecord> self) {
    // While the swing lasts, the next speed and the acceleration share a sign, such as -24 and -2.
    // A next speed of 0 makes the product 0 and so ends the swing.
    const s16 next = self->next_speed();
    const s16 acceleration = self->swing_acceleration();
    return mul(next, acceleration) > 0;
}

Answer swing() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<SwingRecord> self{s0};
    constexpr Int push_side{s1}, lean_side{s2}, S{s3}, state{v1}, new_state{v1}, angle{v0};

    ROUTINE(0x8012D908, 12) {
        frame.open();
        self = a0;
        state = self->swing_state();
        if (word(state) >= step_count) goto closing;
        BLOCK(0x8012D938, 7);
        JUMP(swing_steps[state], v0)
        CASE(0x8012D954, 5) {
            CALL(ask_turn_direction(self), 0x8012D968, 7);
            push_side = v0 != 0;
            angle = self->swing_angle();
            // Angle 0 counts as the positive side, so a push to the negative side starts in
            // approach_from_above; its first step, at speed -19, already takes the angle below 0
            // and the state on to negative_swing.
            lean_side = angle >= 0;
            if (!lean_side) {
                BLOCK(0x8012D984, 1);
                angle = s16(0 - angle);
            }
            JOIN(0x8012D988, 2);
            // A push toward the side the arm already leans to gets less speed, one back across 0
            // gets more: at a lean of 40 the first gives (156 - 40) >> 3 = 14, the second (156 +
            // 40) >> 3 = 24.
            if (lean_side != push_side) {
                BLOCK(0x8012D990, 2);
                v1 = angle + value_156;
                goto have_k;
            }
            BLOCK(0x8012D998, 5);
            v1 = value_156 - angle;
            // With a lean beyond 156 on the push's own side the difference is negative; it is held
            // at 0, or the arm would start off against the push.
            if (s16(v1) < 0) {
                BLOCK(0x8012D9AC, 1);
                v1 = 0;
            }
        have_k:
            JOIN(0x8012D9B0, 1);
            JOIN(0x8012D9B4, 6);
            S = s16(v1) >> 3;
            CALL(ask_turn_direction(self), 0x8012D9CC, 2);
            if (v0 != 0) {
                BLOCK(0x8012D9D4, 5);
                self->next_speed() = -first_next_speed;
                self->swing_speed() = S;
                self->swing_acceleration() = -acceleration_size;
                new_state = Swing::positive_swing;
                if (lean_side != push_side) {
                    BLOCK(0x8012D9E8, 2);
                    new_state = Swing::approach_from_below;
                }
                JOIN(0x8012D9F0, 2);
            } else {
                BLOCK(0x8012D9F8, 7);
                self->swing_speed() = 0 - S;
                self->next_speed() = first_next_speed;
                self->swing_acceleration() = acceleration_size;
                new_state = Swing::negative_swing;
                if (lean_side != push_side) {
                    BLOCK(0x8012DA14, 1);
                    new_state = Swing::approach_from_above;
                }
            }
            JOIN(0x8012DA18, 5);
            self->swing_state() = new_state;
            // Contact doubles the acceleration's size to 4. The next speed loses that size at a
            // reversal, so from 24 it reaches 0 after 6 reversals in place of 12.
            if (self->contact_flag_29() == 0) goto closing;
            BLOCK(0x8012DA2C, 5);
            self->swing_acceleration() = u16(self->swing_acceleration()) << 1;
            goto closing;
        }
        CASE(0x8012DA40, 11) {
            // Reaching 0 here changes the state alone; speed and acceleration carry on, and the
            // first reversal comes when the angle returns to 0.
            if (sway(self) < 0) goto closing;
            BLOCK(0x8012DA6C, 3);
            self->swing_state() = Swing::positive_swing;
            goto closing;
        }
        CASE(0x8012DA78, 11) {
            if (sway(self) > 0) goto closing;
            BLOCK(0x8012DAA4, 3);
            new_state = Swing::negative_swing;
            goto reverse;
        }
        CASE(0x8012DAB0, 11) {
            if (sway(self) > 0) goto closing;
            BLOCK(0x8012DADC, 3);
            self->swing_state() = Swing::negative_swing;
            goto closing;
        }
        CASE(0x8012DAE8, 11) {
            if (sway(self) < 0) goto closing;
            BLOCK(0x8012DB14, 2);
            new_state = Swing::positive_swing;
        }
        END_JUMP

    reverse:
        JOIN(0x8012DB1C, 10);
        {
            // With next speed -24 and acceleration -2, the speed becomes -24, the acceleration 2
            // and the next speed -2 + 24 = 22; the following reversal gives 22, -2 and -20. The
            // angle stays where it crossed.
            const s16 X = self->next_speed(), Y = self->swing_acceleration();
            self->swing_state() = new_state;
            self->next_speed() = -X;
            self->swing_speed() = X;
            self->swing_acceleration() = -Y;
            self->next_speed() = Y - X;
        }
    closing:
        JOIN(0x8012DB44, 4);
        v0 = self->swing_state();
        if (v0 <= 0) goto finish;
        BLOCK(0x8012DB54, 7);
        v0 = -1;
        if (product_test_passes(self)) goto finish;
        BLOCK(0x8012DB70, 5);
        // The reversal that brings the next speed to 0 gets here in the same call, so placement
        // already sees angle 0 and no overshoot. The idle state then lasts until the contact step
        // stores start again.
        self->swing_angle() = 0;
        self->swing_speed() = 0;
        self->next_speed() = 0;
        self->swing_acceleration() = 0;
        self->swing_state() = Swing::idle;
    finish:
        BLOCK(0x8012DB84, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_swinging_object

BODY(stage_z, func_8012D908, stage_z_swinging_object::swing());
