// The props that are launched to bounce: their set-up by sub-type, and the two run routines that fly them.
#include "game/compare_tree.h"
#include "overlays/stage-z/props/props.h"

namespace stage_z_props {
namespace {

// Shared at file scope because fly() and land_on_floor() take no argument and work on this
// register. A routine that calls them must save s0 in its frame and load self from a0 first.
constexpr Ref<Prop> self{s0};

// ---- set-up ----

constexpr s32 set_up_id_47 = 47, set_up_id_48 = 48;
// Velocities carry 8 fraction bits, and negative y is upward: -6144 lifts the prop 24 units in the
// first step. With 896 added per step the velocity turns positive on the seventh, at 128.
constexpr s32 launch_direction = 641, launch_vy = -6144, launch_acceleration = 896;
// the speed +0x44, which the run routine of sub-types 1 and 2 halves at every landing and, for sub-type 1, negates
constexpr s16 base_44 = 8192;

/// Answers 0 for sub-type 0, the launch's vertical acceleration for the others, or what resident_80051B70 answered when
/// it refused.
Answer set_up_launch_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_type{v0}, set_up_id{a2}, refused{v0}, sub_type_again{v1};

    ROUTINE(0x8012F0F4, 8) {
        frame.open();
        self = a0;
        sub_type = self->sub_type();
        set_up_id = set_up_id_47;
        if (sub_type != 0) {
            BLOCK(0x8012F114, 2);
            CALL(resident_rand(), 0x8012F11C, 3);
            set_up_id = set_up_id_47;
            // Sub-types other than 0 get one of two ids by chance: an odd number keeps 47, an even
            // one gives 48.
            if (!(v0 & 1)) {
                BLOCK(0x8012F128, 1);
                set_up_id = set_up_id_48;
            }
        }
        JOIN(0x8012F12C, 3);
        CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x8012F138, 2);
        // A nonzero answer leaves at once, before any position or velocity is written, and is
        // still in v0 as this routine's answer.
        if (refused) goto finish;
        BLOCK(0x8012F140, 4);
        sub_type_again = self->sub_type();
        if (sub_type_again == 0) goto near_ref_position;
        BLOCK(0x8012F150, 2);
        if (sub_type_again == 1) goto at_a_fixed_point;
        BLOCK(0x8012F158, 2);
        goto at_one_of_two_points;

    near_ref_position:
        BLOCK(0x8012F160, 11);
        self->y() = -13135;
        {
            // The prop starts beside ref_position: with x 12700 and z 16600 there, it is placed at
            // x 12638 and z 16682.
            const u16 x = u16(ref_position->x()) - 62;
            const u16 z = u16(ref_position->z()) + 82;
            self->x() = x;
            self->z() = z;
        }
        goto velocity_test;

    at_a_fixed_point:
        BLOCK(0x8012F18C, 2);
        self->x() = 12607;
        CALL(resident_rand(), 0x8012F194, 6);
        // The low byte of the random number spreads the start over y -12500 to -12245.
        self->y() = (v0 & 0xFF) - 12500;
        self->z() = 16622;
        CALL(resident_rand(), 0x8012F1AC, 7);
        // Gives one of four speeds: 8192, 7904, 7616 or 7328.
        v0 = base_44 - (v0 & 3) * 288;
        goto set_speed;

    at_one_of_two_points:
        BLOCK(0x8012F1C8, 2);
        CALL(resident_rand(), 0x8012F1D0, 3);
        if (v0 & 1) {
            BLOCK(0x8012F1DC, 5);
            self->x() = 13240;
            self->y() = -12700;
            v1 = 16733;
        } else {
            BLOCK(0x8012F1F0, 5);
            self->x() = 12840;
            self->y() = -12400;
            v1 = 16800;
        }
        JOIN(0x8012F204, 2);
        self->z() = v1;
        CALL(resident_rand(), 0x8012F20C, 5);
        // Adds 0 to 127 to the chosen point's y, so the first point covers -12700 to -12573 and
        // the second -12400 to -12273.
        self->y() = u16(self->y()) + (v0 & 0x7F);
        CALL(resident_rand(), 0x8012F220, 2);
        v0 = (v0 & 0x3FF) + base_44;
    set_speed:
        JOIN(0x8012F228, 1);
        self->speed() = v0;
    velocity_test:
        JOIN(0x8012F22C, 4);
        // Sub-type 0 gets no velocity here, since it slides first and bounce_sub_type_0_body
        // launches it later. The zero just read is the answer.
        if ((v0 = self->sub_type()) == 0) goto finish;
        BLOCK(0x8012F23C, 2);
        CALL(resident_cos(launch_direction), 0x8012F244, 4);
        self->velocity_x() = s32(v0) >> 4;
        CALL(resident_sin(launch_direction), 0x8012F254, 7);
        // Negated before the shift, which matters for rounding: a sine of 17 gives -2, while
        // shifting first would give -1.
        self->velocity_z() = s32(0 - v0) >> 4;
        self->velocity_y() = launch_vy;
        self->vertical_acceleration() = v0 = launch_acceleration;
    finish:
        BLOCK(0x8012F270, 4);
        return frame.ret();
    }
}

// ---- flight ----

enum Bounce : u8 { slide, state_1, state_2, state_3 };

// y grows downward, so the floor is reached from smaller values. The cap equals 40 units per step.
constexpr s16 floor_y = -12090, velocity_y_cap = 10240;
constexpr int heading_step = 32, flight_angle_step = -168;

/// One step of the tumbling fall: answers true when the prop has reached the floor.
Answer fly() {
    constexpr Int old_vy{v1}, vy{v0};

    SECTION(0) {
        BLOCK(0x00, 8);
        self->third_angle() += flight_angle_step;
        self->heading() += heading_step;
        CALL(resident_80041A1C(self, 1), 0x20, 13);
        // The old velocity moves y and the acceleration counts from the next step. With -6144, y
        // -12245 becomes -12269 and the velocity becomes -5248.
        old_vy = self->velocity_y();
        {
            // the velocity is read again, as a u16, for the sum
            const s32 y = self->fine_y() + (old_vy << 8);
            const u16 vy_again = self->velocity_y();
            vy = s16(vy_again + self->vertical_acceleration());
            self->velocity_y() = vy;
            self->fine_y() = y;
        }
        // Limits falling alone; upward velocities are negative and pass unchanged.
        if (vy >= velocity_y_cap) {
            BLOCK(0x54, 2);
            self->velocity_y() = velocity_y_cap;
        }
        JOIN(0x5C, 5);
        // The prop may already be below the floor when this is true, so both callers set y to
        // floor_y themselves.
        return done(self->y() >= floor_y);
    }
}

// Sub-type 0 slides down at a constant speed and launches itself at y -12357.
constexpr s16 slide_target_y = -12357, slide_speed = 40, slide_angle_step = 56;
constexpr s32 slide_direction = 2100;
constexpr s16 slide_launch_vy = -8192, slide_rebound = -7168, launch_44 = 40;

// Raises sub_state_05 from 1 to 2 and then from 2 to 3, so the prop flies twice. The rebound
// velocity is the same at both landings, unlike that of sub-types 1 and 2.
void land_on_floor() {
    self->y() = floor_y;
    const u8 was = self->sub_state_05();
    self->heading() = 0;
    self->third_angle() = 0;
    self->velocity_y() = slide_rebound;
    self->sub_state_05() = was + 1;
}

// Sub-state 0 slides, 1 and 2 share the flight, and 3 waits for progress_800BF816 to clear. Higher
// values do nothing.
Answer bounce_sub_type_0_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1}, new_y{v0};

    ROUTINE(0x8012F280, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state_05();
        a1 = 1;
        if (sub_state >= state_3) {
            BLOCK(0x8012F2BC, 3);
            if (sub_state == state_3) goto wait_for_progress_800BF816;
            BLOCK(0x8012F2C8, 2);
            goto finish;
        }
        BLOCK(0x8012F2A4, 2);
        if (sub_state != slide) {
            BLOCK(0x8012F2B4, 2);
            goto flight;
        }
        BLOCK(0x8012F2AC, 2);
        BLOCK(0x8012F2D0, 10);
        {
            const s16 angle = self->third_angle() + slide_angle_step;
            new_y = s16(self->y() + slide_speed);
            self->y() = new_y;
            self->third_angle() = angle;
        }
        // From the set-up's y of -13135 the slide takes 20 steps and launches at -12335, the first
        // value not below the target.
        if (new_y < slide_target_y) goto step_ends;
        BLOCK(0x8012F2F8, 6);
        self->velocity_y() = slide_launch_vy;
        self->vertical_acceleration() = launch_acceleration;
        CALL(resident_cos(slide_direction), 0x8012F310, 3);
        // The cosine and sine are used at full size here, without the set-up's shift by 4.
        self->velocity_x() = v0;
        CALL(resident_sin(slide_direction), 0x8012F31C, 9);
        self->velocity_z() = 0 - v0;
        self->speed() = launch_44;
        CALL(resident_800521F4(0, 0, 192, 4), 0x8012F340, 3);
        ++self->sub_state_05();
        goto finish;

    flight:
        RUN(0x8012F34C, 0x8012F3A8, fly());
        if (!passed()) goto step_ends;
        BLOCK(0x8012F3BC, 7);
        land_on_floor();
    step_ends:
        JOIN(0x8012F3D8, 2);
        goto finish;

    wait_for_progress_800BF816:
        BLOCK(0x8012F3E0, 4);
        if (!progress_800BF816) {
            BLOCK(0x8012F3F0, 1);
            // sub_state is 3 on this path and doubles as the ending value of the lifecycle byte,
            // so state_3 cannot be renumbered on its own.
            self->lifecycle_byte() = sub_state;
        }
    finish:
        JOIN(0x8012F3F4, 4);
        return frame.ret();
    }
}

// Sub-types 1 and 2 start in flight; every rebound is weakened, and every landing halves +0x44.
constexpr s16 negate_below_z = 16181, rebound_base = -7168, rebound_weakening = 200;

// Sub-states 0, 1 and 2 are all flights, so the prop lands three times; on the step after the
// third landing it is marked as ending.
Answer bounce_sub_types_1_and_2_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x8012F404, 8) {
        frame.open();
        self = a0;
        if (self->sub_type() == 1) {
            BLOCK(0x8012F424, 4);
            // Turns sub-type 1 around once z is below 16181. The sign keeps this from repeating: a
            // negative speed fails the test, and halving it by an arithmetic shift leaves it
            // negative.
            if (self->speed() >= 0) {
                BLOCK(0x8012F434, 5);
                v0 = self->z() < negate_below_z;
                v1 = 0 - u16(self->speed());
                if (v0) {
                    BLOCK(0x8012F448, 1);
                    self->speed() = v1;
                }
            }
        }
        JOIN(0x8012F44C, 4);
        sub_state = self->sub_state_05();
        if (sub_state >= state_3) {
            BLOCK(0x8012F45C, 2);
            if (sub_state == state_3) {
                BLOCK(0x8012F464, 3);
                self->lifecycle_byte() = PropLife::ending;
            }
            goto finish;
        }
        BLOCK(0x8012F470, 2);
        RUN(0x8012F478, 0x8012F4D4, fly());
        if (!passed()) goto step_ends;
        BLOCK(0x8012F4E8, 19);
        self->y() = floor_y;
        {
            // n is the new sub-state and also the number of landings so far, so the rebound
            // velocities are -6968, -6768 and -6568. The last one is stored but not flown.
            const u8 n = self->sub_state_05() + 1;
            self->heading() = 0;
            self->third_angle() = 0;
            self->sub_state_05() = n;
            self->speed() = self->speed() >> 1;
            self->velocity_y() = rebound_weakening * n + rebound_base;
        }
    step_ends:
        JOIN(0x8012F534, 1);
    finish:
        BLOCK(0x8012F538, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z_props

BODY(stage_z, func_8012F0F4, stage_z_props::set_up_launch_body());
BODY(stage_z, func_8012F280, stage_z_props::bounce_sub_type_0_body());
BODY(stage_z, func_8012F404, stage_z_props::bounce_sub_types_1_and_2_body());
