// One frame of the roaming actor's change of height: level the climb angle, tilt it toward the target until the
// actor has passed the midpoint of the change, level it again; and on every frame turn toward the target heading.
#include "game/maths.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

// The values are indexes into step_table and climb_steps is the bound, so the order here and the
// table must change together.
enum ClimbStep : u8 { starting, step_1, tilting_to_minus_768, tilting_to_768, final_levelling, climb_steps };
constexpr Table<u32> step_table{0x801098CC};
constexpr s32 climb_tilt = 768;

/// 1 in the frame in which the final levelling finishes.
Answer climb_step_body() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};
    constexpr Ref<WindowedActor> self{s0};
    // The answer is kept in s2 because v0 is overwritten by each call; it is copied to v0 just
    // before the return.
    constexpr Int result{s2}, e{v0}, angle{a0};
    constexpr Var<u8> step{v1};

    STORES(0x80117ABC, 0x80117AC8);
    ROUTINE(0x80117A00, 12) {
        frame.open();
        self = a0;
        result = 0;
        step = self->step();
        s1 = self + 0x60;
        // A step outside the table skips the climb, but the actor still turns toward its heading
        // and the answer is 0.
        if (step >= climb_steps) goto steer;
        BLOCK(0x80117A30, 8);
        JUMP_OUT(step_table[u32(step)])
        CASE(0x80117A50, 17) {
            {
                const s32 d = s16(a1) - self->y();
                // Half the difference, rounded toward zero. With y at -1000 and a target of -1501,
                // d is -501, the added 1 makes it -500, and the midpoint is -1250. The target in
                // a1 is read in this step alone, so a later change of it has no effect on a climb
                // under way.
                self->midpoint() = u16(self->y()) + ((d + (d < 0 ? 1 : 0)) >> 1);
            }
            ++self->step();
            CALL(resident_sin(-self->climb_angle()), 0x80117A94, 3);
            // The shift rounds down, so a sine from 0 to 31 counts as level, while any negative
            // sine still gives at least -1. A positive angle therefore goes all the way to zero,
            // and a negative one can stop slightly short.
            e = s32(v0) >> 5;
            if (e) goto add_e;
            BLOCK(0x80117AA0, 6);
            // A midpoint below the present y means that y has to fall, which takes the tilt to
            // -768; otherwise the tilt goes to 768.
            if (!(self->midpoint() < self->y())) goto toward_plus_768;
            BLOCK(0x80117AB8, 2);
            self->step() = tilting_to_minus_768;
            goto steer;
        toward_plus_768:
            BLOCK(0x80117AC0, 3);
            self->step() = tilting_to_768;
            goto steer;
        }
        CASE(0x80117ACC, 6) {
            // Nothing in this routine moves y, so the tilt lasts until other code has brought y to
            // the midpoint. Being exactly on it counts as passed.
            if (!(self->midpoint() < self->y())) goto level_again;
            BLOCK(0x80117AE4, 3);
            angle = -climb_tilt - self->climb_angle();
            goto tilt_toward;
        }
        CASE(0x80117AF0, 6) {
            if (!(self->y() < self->midpoint())) goto level_again;
            BLOCK(0x80117B08, 1);
            angle = climb_tilt - self->climb_angle();
        tilt_toward:
            JOIN(0x80117B0C, 2);
            CALL(resident_sin(angle), 0x80117B14, 5);
            // The change follows the sine of the remaining angle, so it shrinks as the tilt nears
            // its goal and takes the sign of the difference.
            self->climb_angle() = u16(self->climb_angle()) + (s32(v0) >> 5);
            goto steer;
        level_again:
            BLOCK(0x80117B28, 3);
            self->step() = final_levelling;
            goto steer;
        }
        CASE(0x80117B34, 3) {
            CALL(resident_sin(-self->climb_angle()), 0x80117B40, 3);
            e = s32(v0) >> 5;
            if (!e) goto level;
        add_e:
            BLOCK(0x80117B4C, 5);
            self->climb_angle() = u16(self->climb_angle()) + e;
            goto steer;
        level:
            BLOCK(0x80117B60, 1);
            // The step stays at final_levelling, so further calls answer 1 again for a level angle
            // until the step is cleared elsewhere.
            result = 1;
        }
        END_JUMP
    steer:
        JOIN(0x80117B64, 6);
        if (!(self->flag_half() & direction_bit)) goto bit_clear;
        BLOCK(0x80117B7C, 4);
        angle = self->target_heading_signed();
        // With the direction bit set the actor turns until its heading is half a turn away from
        // the target heading, so it moves facing backward to it.
        angle = angle - (self->heading() - half_turn);
        goto turn;
    bit_clear:
        BLOCK(0x80117B8C, 3);
        angle = self->target_heading_signed();
        angle = angle - self->heading();
    turn:
        JOIN(0x80117B98, 2);
        CALL(resident_sin(angle), 0x80117BA0, 11);
        self->heading() = u16(self->heading()) + (s32(v0) >> 5);
        v0 = result;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80117A00, stage_e::windowed::climb_step_body());
