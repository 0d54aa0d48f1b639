// The actor's motion step, and its range test on the record that its parent links to.
#include "overlays/stage-d/walking-actor/walking_actor.h"

namespace stage_d::walking_actor {
namespace {

// The ranges are compared with a signed difference in x. The y step is added on each step on the
// ground, ahead of the ground test.
constexpr int near_range = 250, far_range = 600, y_step = 10;

// Moves the actor, then answers the ground test as a halfword, or 0 while it is rising. Callers
// read nonzero as contact.
Answer motion_step() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<WalkingActor> self{s0};
    constexpr Int speed{s1}, ground{s1}, s{a0}, air{v1};

    ROUTINE(0x80126AA8, 9) {
        frame.open();
        self = a0;
        if (self->walking_direction() == 0) {
            BLOCK(0x80126ACC, 3);
            // Direction 0 walks backwards along the direction vector. A speed of 2048 becomes
            // 0xFFFFF800 here, and the cast to s16 below reads it as -2048.
            speed = 0 - u32(u16(self->walking_speed()));
            goto move;
        }
        BLOCK(0x80126AD8, 1);
        speed = u16(self->walking_speed());
    move:
        JOIN(0x80126ADC, 20);
        s = s16(speed);
        {
            const s32 x = self->fine_x(), dx = mul(self->direction_x(), s);
            const s32 z = self->fine_z(), dz = mul(self->direction_z(), s);
            self->fine_x() = x + dx;
            self->fine_z() = z + dz;
        }
        air = self->air_state();
        if (air == on_ground) {
            BLOCK(0x80126B2C, 12);
            self->y() = self->y() + y_step;
            v0 = self->fine_y();
            // On the ground the vertical speed acts as a third direction component, scaled by the
            // signed walking speed.
            self->fine_y() = v0 + mul(self->vertical_speed(), s);
            goto moved;
        }
        BLOCK(0x80126B5C, 2);
        // In the air it is used alone, so -4096 moves y by -16. An air state with both low bits
        // clear gets no vertical move.
        if (air & 3) {
            BLOCK(0x80126B64, 6);
            v0 = self->y();
            self->y() = v0 + (self->vertical_speed() >> 8);
        }
    moved:
        JOIN(0x80126B7C, 2);
        CALL(resident_8004766C(self), 0x80126B84, 4);
        // Skipping the ground test here keeps a take-off from being taken for a landing.
        if (self->air_state() == rising) {
            BLOCK(0x80126BE8, 1);
            v0 = 0;
            goto out;
        }
        BLOCK(0x80126B94, 3);
        CALL(resident_80049250(self, 0, ground_test_a2), 0x80126BA0, 4);
        ground = v0;
        if (ground & 1) {
            BLOCK(0x80126BB0, 2);
            CALL(resident_80049674(self), 0x80126BB8, 2);
            self->air_state() = on_ground;
        } else {
            BLOCK(0x80126BC0, 3);
            // An answer with neither low bit set leaves the air state alone but is still returned.
            if (ground & 2) {
                BLOCK(0x80126BCC, 2);
                CALL(resident_80049760(self), 0x80126BD4, 2);
                self->air_state() = air_state_4;
            }
        }
        JOIN(0x80126BDC, 3);
        v0 = s16(ground);
    out:
        JOIN(0x80126BEC, 5);
        return frame.ret();
    }
}

// Compares x alone. With the actor at x 300, a linked record at 1000 answers 1, one at 700 answers
// -1 and one at 400 answers 0.
Answer range_test() {
    constexpr Ref<WalkingActor> self{a0};
    constexpr Ref<LinkedRecord> link{v1};
    constexpr Int d{v0};

    ROUTINE(0x801274BC, 14) {
        v0 = self->link_index();
        link = self->parent_record()->link_word(v0);
        v0 = u16(link->x());
        d = s16(u32(v0) - u16(self->x()));
        if (s16(d) > far_range) {
            v0 = 0;
            goto far;
        }
        BLOCK(0x801274F4, 2);
        // A record at a lower x gives a negative difference, which also ends in 0 however far away
        // it is.
        if (s16(d) > near_range) {
            v0 = -1;
            goto answer;
        }
        BLOCK(0x801274FC, 2);
        return ret(0);
    far:
        // Where the module holds the answer of 1 as a routine of its own, these two blocks are the host's.
        BLOCK(0x80127504, 1);
        v0 = 1;
    answer:
        JOIN(0x80127508, 2);
        return ret();
    }
}

Answer answer_one() {
    ROUTINE(0x80127504, 3) {
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_d::walking_actor

BODY(stage_d, func_80126AA8, walking_actor::motion_step());
BODY(stage_d, func_801274BC, walking_actor::range_test());
BODY(stage_d, func_80127504, walking_actor::answer_one());
