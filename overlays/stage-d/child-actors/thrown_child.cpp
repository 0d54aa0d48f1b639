// The thrown child: it starts 160 units above its parent, leaves along or against the parent's heading, falls,
// bounces twice and rests.
#include "game/game.h"

namespace stage_d::child_actors {
namespace {

struct ThrownChild : Actor {
    // Multiplies all three speeds before they are added to the fine position. At launch, -512
    // times 4096 adds -2097152 to fine_y, which is -32 times 65536.
    FIELD(s16, speed_scale, 0x44)
    FIELD(s16, x_speed, 0x48)
    FIELD(s16, y_speed, 0x4A)
    FIELD(s16, z_speed, 0x4C)
    FIELD(s16, launch_direction, 0x78)  // above 0: along the parent's heading, else against it
};

/// Values of Actor::state.
enum Flight : u8 { set_up, rising, falling, bounced_once, resting };

// Negative y is up. From -512, gravity of 48 a frame gives -32 after ten moves and 16 after
// eleven, and that sign change ends the rise.
constexpr s16 throw_height = 160, launch_y_speed = -512, bounce_y_speed = -256;
constexpr s16 set_up_speed_scale = 4096, gravity = 48, max_y_speed = 4096;
constexpr s32 contact_a2 = 50;
/// What resident_80049250 answers on a bounce; any other answer is flight.
constexpr s32 bounce = 1;

Answer fly() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<ThrownChild> self{s0};
    constexpr Ref<Actor> parent{s1};
    constexpr Int state{v1}, scale{v0}, direction{v1};

    ROUTINE(0x80118F50, 10) {
        frame.open();
        self = a0;
        state = self->state();
        parent = self->parent();
        if (state == rising) goto rise;
        BLOCK(0x80118F78, 2);
        // `rising` has already left, so below `falling` just `set_up` remains. States 2 and 3
        // share the move, and from `resting` on the child goes straight to the tail.
        if (state < falling) {
            BLOCK(0x80118F80, 2);
            if (state == set_up) goto set_up_frame;
        }
        BLOCK(0x80118F88, 2);
        if (state < resting) {
            BLOCK(0x80118F90, 2);
            goto move;
        }
        BLOCK(0x80118F98, 2);
        goto tail;

    set_up_frame:
        BLOCK(0x80118FA0, 10);
        self->x() = u16(parent->x());
        direction = self->launch_direction();  // read between the stores of x and y
        self->y() = u16(parent->y()) - throw_height;
        self->z() = u16(parent->z());
        if (direction > 0) {
            BLOCK(0x80118FC8, 3);
            CALL(resident_cos(parent->heading()), 0x80118FD4, 5);
            self->x_speed() = v0 >> 4;
            CALL(resident_sin(parent->heading()), 0x80118FE8, 2);
            v0 = -v0;
        } else {
            BLOCK(0x80118FF0, 3);
            CALL(resident_cos(parent->heading()), 0x80118FFC, 6);
            // The sign is changed before the shift, which rounds down: -100 >> 4 is -7, while
            // -(100 >> 4) would be -6. The other branch treats its sine the same way.
            self->x_speed() = -v0 >> 4;
            CALL(resident_sin(parent->heading()), 0x80119014);
        }
        BLOCK(0x80119014, 9);
        self->z_speed() = v0 >> 4;
        self->y_speed() = launch_y_speed;
        self->speed_scale() = set_up_speed_scale;
        self->flag_29() = 0;
        CALL(resident_8004766C(self), 0x80119038, 5);
        ++self->state();
        goto tail;

    rise:
        BLOCK(0x8011904C, 4);
        // Tests the speed left by the previous frame, and then goes on to move in this one as
        // well.
        if (self->y_speed() >= 0) {
            BLOCK(0x8011905C, 4);
            self->kind_active_byte() = 1;
            ++self->state();
        }
    move:
        JOIN(0x8011906C, 24);
        scale = self->speed_scale();
        {
            // The position takes the old speed; gravity is added after the contact test and so
            // counts from the next frame.
            const s32 step_x = mul(self->x_speed(), scale);  // the speed before the position, as in y and z
            self->fine_x() = self->fine_x() + step_x;
        }
        a2 = mul(self->y_speed(), scale);
        self->fine_y() = self->fine_y() + a2;
        a1 = mul(self->z_speed(), scale);
        self->fine_z() = self->fine_z() + a1;
        CALL(resident_8004766C(self), 0x801190CC, 4);
        CALL(resident_80049250(self, 0, contact_a2), 0x801190DC, 3);
        // A bounce replaces the speed instead of adding gravity. The first takes `falling` to
        // `bounced_once` and the second to `resting`, while speed_scale goes from 4096 to 2048 and
        // 1024, which slows x and z too.
        if (v0 == bounce) {
            BLOCK(0x801190E8, 9);
            self->y_speed() = bounce_y_speed;
            ++self->state();
            self->speed_scale() = self->speed_scale() >> 1;
        } else {
            BLOCK(0x8011910C, 9);
            // The new speed is stored first and cut afterwards: 4096 itself stays, 4144 is brought
            // back to 4096.
            if (s16(self->y_speed() = u16(self->y_speed()) + gravity) > max_y_speed) {
                BLOCK(0x80119130, 1);
                self->y_speed() = max_y_speed;
            }
        }
    tail:
        JOIN(0x80119134, 2);
        // Runs in each state, including the set-up frame and at rest, where the move is skipped.
        CALL(resident_8007778C(self), 0x8011913C, 2);
        if (v0 != 0) {
            BLOCK(0x80119144, 2);
            CALL(resident_80077B5C(self), 0x8011914C);
        }
        BLOCK(0x8011914C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::child_actors

BODY(stage_d, func_80118F50, child_actors::fly());
