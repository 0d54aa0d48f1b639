// The flyer's facing test against the reference position, its half turn by the facing flag, and the aim of its dash at
// the reference position.
#include "game/maths.h"
#include "game/stage-o/flyer.h"

namespace stage_o::flyer {
namespace {

constexpr int half_turn_step = 0x80;
constexpr int resident_80077CFC_a2 = 1, resident_80077CFC_a3 = 4;

/// 1 when the flyer's heading must turn toward the reference position in the x-z plane.
Answer test_facing_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Flyer> self{s0};
    constexpr Int dz{a0}, dx{a1}, angle{v0}, turn{v0};

    ROUTINE(0x80117B84, 17) {
        frame.open();
        self = a0;
        {
            const u16 to_z = ref_position->z();
            dz = s16(to_z - u16(self->z()));
        }
        {
            const u16 to_x = ref_position->x();
            dx = s16(to_x - u16(self->x()));
        }
        CALL(resident_atan2(dz, dx), 0x80117BC8, 6);
        CALL(resident_turn_direction(s16(0 - s32(angle)), self->heading(), 0), 0x80117BE0, 5);
        return frame.ret(turn != 0 ? 1 : 0);
    }
}

/// One step of a half turn, at half_turn_step a call, the way the facing flag says; 1 in the call that completes it.
Answer step_half_turn_body() {
    constexpr Ref<Flyer> self{a1};
    constexpr Int state{v1}, stepped{v1}, target{v0};

    ROUTINE(0x8011787C, 5) {
        self = a0;
        state = self->turn_state();
        if (state == start_turn) goto start;
        BLOCK(0x80117890, 2);
        if (state == turning) goto step;
        BLOCK(0x80117898, 2);
        goto not_yet;
    start:
        // The target is not wrapped to the circle, and the heading runs past 4096 or below 0 to meet it.
        BLOCK(0x801178A0, 4);
        if (self->facing_flag() != 0) {
            BLOCK(0x801178B0, 4);
            self->turn_step() = -half_turn_step;
            target = u16(self->heading()) - half_turn;
        } else {
            BLOCK(0x801178C0, 4);
            self->turn_step() = half_turn_step;
            target = u16(self->heading()) + half_turn;
        }
        JOIN(0x801178D0, 5);
        self->turn_target() = target;
        self->turn_state() = u16(self->turn_state()) + 1;
    step:
        JOIN(0x801178E4, 6);
        {
            const u16 heading = self->heading();
            stepped = s16(heading + u16(self->turn_step()));
        }
        {
            // The branch on the direction takes the heading's store in its delay slot.
            const bool up = self->facing_flag() == 0;
            self->heading() = stepped;
            if (up) goto turning_up;
        }
        BLOCK(0x801178FC, 7);
        if (self->turn_target() < s16(stepped)) goto not_yet;
        BLOCK(0x80117918, 3);
        self->heading() = self->turn_target();
    turned:
        JOIN(0x80117924, 5);
        self->turn_state() = no_turn;
        self->facing_flag() = self->facing_flag() ^ 1;
        return ret(1);
    turning_up:
        BLOCK(0x80117938, 7);
        if (s16(stepped) < self->turn_target()) goto not_yet;
        BLOCK(0x80117954, 4);
        self->heading() = self->turn_target();
        goto turned;
    not_yet:
        BLOCK(0x80117964, 2);
        return ret(0);
    }
}

/// Sets the dash factors from the elevation of the reference position as the flyer sees it.
Answer aim_dash_body() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<Flyer> self{s1};
    constexpr Int to_x{v1}, working{s0}, squares{a0}, distance{v0}, angle{v0}, cosine{v0}, sine{v0};

    ROUTINE(0x80117788, 30) {
        to_x = u16(ref_position->x());
        frame.open();
        self = a0;
        {
            const s16 dx = s16(to_x - u16(self->x()));
            const u16 to_z = ref_position->z();
            const s16 dz = s16(to_z - u16(self->z()));
            const u16 to_y = ref_position->y();
            working = to_y - u16(self->y());
            squares = sum_of_squares(dx, dz);
        }
        CALL(resident_isqrt(squares), 0x80117800, 5);
        // Only the low half of the distance counts: one above 32767 arrives negative.
        CALL(resident_atan2(s16(working), s16(distance)), 0x80117814, 5);
        working = s16(angle + quarter_turn);
        CALL(resident_cos(working), 0x80117828, 4);
        self->dash_vertical_factor() = 0 - s32(cosine);
        CALL(resident_sin(working), 0x80117838, 4);
        if (self->facing_flag() != 0) {
            BLOCK(0x80117848, 1);
            sine = 0 - s32(sine);
        }
        JOIN(0x8011784C, 7);
        self->dash_speed_factor() = sine;
        CALL(resident_80077CFC(self, flyer_table, resident_80077CFC_a2, resident_80077CFC_a3), 0x80117868, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::flyer

BODY(stage_o, func_80117788, stage_o::flyer::aim_dash_body());
BODY(stage_o, func_8011787C, stage_o::flyer::step_half_turn_body());
BODY(stage_o, func_80117B84, stage_o::flyer::test_facing_body());
