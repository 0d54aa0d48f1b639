// The prop that falls to its impact; for the next seven steps it jitters its third angle and releases one effect per
// step, with main_actor's byte +0x1FE set, on the eighth it clears the jitter and the byte, and it ends once
// progress_800BF816 is clear.
#include "game/compare_tree.h"
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

// Steps the prop through falling, shaking and waiting, one sub-state's work a call, with the
// sub-state raised by 1 at each change. Whatever the sub-state, the call ends in the closing
// block, which makes a resident call and sets the shown flag. While an effect's position is worked
// out, values that must outlast a call are kept in s0 and s1, since v0 is overwritten by the next
// answer.
enum Drop : u8 { falling, shaking, waiting };

constexpr s16 fall_end_y = -12180, fall_speed_step = 4;
constexpr int step_counter_limit = 8, jitter_mask = 63, jitter_middle = 32;
constexpr int impact_id = 50, impact_value = -8;

// The effects spread around a point, along one direction.
constexpr s32 spread_x = 12970, spread_y = -12200, spread_z = 18000, spread_direction = 2689;
constexpr s32 effect_a0 = 0, effect_a2 = -100;

/// Answers 1.
Answer run_drop_body() {
    constexpr Frame frame{48, 32, s2, ra, s1, s0};
    constexpr LocalRecord<Position> spot{16};
    constexpr Ref<Prop> self{s2};
    constexpr Int sub_state{v1}, value_1{a3}, draw{s0}, spread{s1}, cosine{v0}, new_y{v0};
    constexpr Ref<Actor> effect{v0};

    ROUTINE(0x8012EF0C, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        value_1 = 1;
        if (sub_state != shaking) {
            RUN(0x8012EF34, 0x8012EF54, section::pass_short_tree_of_three(sub_state));
            if (sub_state == waiting) goto wait;
            if (sub_state != falling) goto closing;
            BLOCK(0x8012EF5C, 10);
            {
                // The speed is raised before it is applied: from 0, the first step moves y by 4
                // and the second by 8. Falling means y growing, up to -12180.
                const s16 speed = self->fall_speed() + fall_speed_step;
                new_y = s16(self->y() + speed);
                self->y() = new_y;
                self->fall_speed() = speed;
            }
            if (new_y < fall_end_y) goto closing;
            BLOCK(0x8012EF84, 9);
            // Snaps an overshoot back: a y of -12170 becomes -12180.
            self->y() = fall_end_y;
            self->step_counter() = 0;
            record_800E8008->byte_76() = value_1;  // the main actor's byte +0x1FE
            CALL(resident_80074590(impact_id, impact_value, 0), 0x8012EFA8, 5);
            CALL(resident_800521F4(0, 0, 240, 8), 0x8012EFBC, 3);
            ++self->sub_state_05();
            goto closing;
        }
        BLOCK(0x8012EFC8, 2);
        CALL(resident_rand(), 0x8012EFD0, 12);
        // A draw of 0 to 63 taken from 32 gives a jitter of -31 to 32.
        self->third_angle() = jitter_middle - (v0 & jitter_mask);
        // The counter going from 7 to 8 ends the shaking before an effect is made on that step.
        if (++self->step_counter() >= step_counter_limit) {
            BLOCK(0x8012F000, 4);
            record_800E8008->byte_76() = 0;
            {
                const u8 was = self->sub_state_05();
                self->third_angle() = 0;
                self->sub_state_05() = was + 1;
            }
            JOIN(0x8012F010, 2);
            goto closing;
        }
        BLOCK(0x8012F018, 2);
        spread = 64;
        CALL(resident_rand(), 0x8012F020, 3);
        draw = v0;
        CALL(resident_cos(spread_direction), 0x8012F02C, 8);
        draw = spread - (draw & 0x7F);
        // The draw lies between -63 and 64 and is scaled by a cosine in 4096ths: 64 with 4096
        // gives 64, with 2048 it gives 32.
        spot->x() = (mul(draw, cosine) >> 12) + spread_x;
        CALL(resident_rand(), 0x8012F04C, 4);
        spot->y() = (v0 & 0x3F) + spread_y;
        CALL(resident_rand(), 0x8012F05C, 3);
        draw = v0;
        CALL(resident_sin(spread_direction), 0x8012F068, 12);
        spread = spread - (draw & 0x7F);
        // z takes its own draw, so its offset varies independently of the one in x.
        spot->z() = (mul(spread, 0 - v0) >> 12) + spread_z;
        CALL(resident_8003116C(effect_a0, word(spot), effect_a2), 0x8012F098, 3);
        // Without an effect there is no record to mark, and the step still counts.
        if (effect) {
            BLOCK(0x8012F0A4, 5);
            raise_byte_28_top_bit(effect);
        }
        goto closing;

    wait:
        BLOCK(0x8012F0B8, 4);
        // Checked once a call; on the call that ends the prop, the closing still runs.
        if (!progress_800BF816) {
            BLOCK(0x8012F0C8, 1);
            self->lifecycle_byte() = PropLife::ending;
        }
    closing:
        JOIN(0x8012F0CC, 2);
        CALL(resident_800518FC(self), 0x8012F0D4, 8);
        return frame.ret(set_shown_flag(self));
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012EF0C, stage_z_props::run_drop_body());
