// The multi-phase object's launch, bounce and recovery phase: it is thrown with an upward speed, bounces twice, turns
// its spin angle back to 0 (the righting), rests, and goes back to its phases.
#include "game/compare_tree.h"
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Throws the object and carries it through flight, two bounces, righting and rest, one step per
// call, with `sub_state` counting up through the stages. Each stage prepares the fields that the
// next one reads, and `phase_timer` changes its meaning on the way: landings left in flight, angle
// left in the righting, steps left in the rest. In flight and in the rest the contact count from
// `move_step` drives the changes. When the rest runs out, `end_of_the_phase` resets the working
// fields and hands the object back to main state 1.
enum Launch : u8 { launching, flying, righting, resting };
/// The rest's steps, in `inner_step`.
enum Rest : u8 { standing, falling };

constexpr int linked_call_a1 = 25, linked_call_a2 = 8, table_call_a2 = 27;
constexpr s16 launch_rise = -0x2000, launch_gravity = 0x300, launch_speed = 0x900, spin_rate_value = 0x100;
constexpr s16 bounce_rise = -0x1800, flight_speed_cap = 10240, rest_fall_speed = 0x800, rest_speed_step = 0x100,
              rest_speed_cap = 0x2000;
constexpr u16 landings = 3, rest_steps = 100, unsupported_steps = 10;
constexpr u16 value_0x1000 = 0x1000;

/// Back to main state 1, facing if nothing is in range and idling if something is. It starts in its caller's block.
Answer end_of_the_phase(Ptr<MultiPhase> self) {
    SECTION(0) {
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->main_state() = MainState::phases;
        CALL(range_test(self), 0x00, 3);
        // Range class 0 alone leads to facing; classes 1, 2, 3 and 0x80 all lead to idling.
        if (u16(v0) == 0) {
            BLOCK(0x0C, 2);
            self->return_mode() = not_returning;
            self->phase() = facing;
        } else {
            BLOCK(0x14, 2);
            self->phase() = idling;
        }
        JOIN(0x1C, 18);
        self->sub_state() = 0;
        self->pose_index() = no_pose;
        self->turn_state() = turn_idle;
        self->inner_step() = 0;
        self->byte_0D() = 0;
        self->busy_flag() = 0;
        // The rest can run out in the middle of a fall, so the motion mode has to be put back
        // here.
        self->motion_mode() = MotionMode::on_the_ground;
        self->phase_timer() = 1;
        // Clears bit 0x40, which the launching step tests, so that the next launch makes its
        // guarded call again.
        self->flag_bits() = self->flag_bits() & 0xBF;
        CALL(resident_80051B04(self->linked_records()[0], linked_call_a1, 0), 0x64, 5);
        CALL(resident_80077C40(self, family_table_80141E14, 0), 0x78, 9);
        self->linked_records()[1]->half_38() = value_0x1000;
        self->linked_records()[1]->half_3A() = value_0x1000;
        self->linked_records()[1]->half_3C() = value_0x1000;
        return done();
    }
}

/// (actor): one step of the launch, bounce and recovery phase.
Answer launch_and_bounce_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int one{s1}, two{s2}, step{v1}, mode{v1}, value{v1}, speed{v0};

    ROUTINE(0x8011C2E4, 10) {
        frame.open();
        self = a0;
        one = 1, two = 2;
        step = self->sub_state();
        // Flight is picked out before the selection, which has no case for it. A `sub_state` above
        // `resting` matches nothing and goes to the exit.
        if (step == flying) goto flight;
        RUN(0x8011C30C, 0x8011C334, section::pass_short_tree_of_four(step));
        SELECT(step)
        WHEN(launching) {
            BLOCK(0x8011C33C, 5);
            if ((self->flag_bits() & 0x40) == 0) {
                BLOCK(0x8011C350, 5);
                CALL(resident_800331D8(self, self->linked_records()[0], -100, 0), 0x8011C364, 5);
                self->flag_bits() = self->flag_bits() | 0x40;
            }
            JOIN(0x8011C378, 3);
            CALL(resident_80051B04(self->linked_records()[0], linked_call_a1, linked_call_a2), 0x8011C384, 5);
            CALL(resident_80077C40(self, family_table_80141E14, table_call_a2), 0x8011C398, 2);
            CALL(resident_8004766C(self), 0x8011C3A0, 2);
            CALL(resident_80049760(self), 0x8011C3A8, 4);
            // A turn-around that is still pending is dropped, and the heading is rebuilt from the
            // contact angle. The idle value also lets `move_step` update the heading during the
            // flight.
            if (self->turn_state() != turn_idle) {
                BLOCK(0x8011C3B8, 4);
                self->turn_state() = turn_idle;
                if (self->turn_sense() != 0) {
                    BLOCK(0x8011C3C8, 6);
                    // Half a circle is added and wrapped to 12 bits: a contact angle of 0x900
                    // gives 0x1100, which becomes 0x100.
                    self->heading() = (u16(scratch_contact_angle) + 0x800) & 0xFFF;
                    JOIN(0x8011C3E0, 2);
                } else {
                    BLOCK(0x8011C3E8, 3);
                    self->heading() = scratch_contact_angle;
                }
            }
            JOIN(0x8011C3F4, 11);
            self->motion_mode() = MotionMode::rising;
            // y grows downward, so a negative speed rises. `move_step` shifts it right by 8, which
            // makes -0x2000 a rise of 32 per step.
            self->vertical_speed() = launch_rise;
            self->gravity() = launch_gravity;
            // The byte holds a direction in sixteenths of the 12-bit angle: 0x80 becomes 0x800,
            // half a circle. The answer picks only the sign of the horizontal speed.
            CALL(resident_turn_direction(self->effect_countdown() << 4, scratch_contact_angle, 1), 0x8011C420, 2);
            value = launch_speed;
            if (v0 == 0) {
                BLOCK(0x8011C428, 1);
                value = -launch_speed;
            }
            JOIN(0x8011C42C, 6);
            self->horizontal_speed() = value;
            // The same direction is now compared with the heading, which may have been rewritten
            // above. An answer of 0 gives a positive spin here, while it gave a negative speed
            // before.
            CALL(resident_turn_direction(self->effect_countdown() << 4, self->heading(), 1), 0x8011C444, 2);
            value = -spin_rate_value;
            if (v0 == 0) {
                BLOCK(0x8011C44C, 1);
                value = spin_rate_value;
            }
            JOIN(0x8011C450, 10);
            self->spin_rate() = value;
            // Flight takes one off per contact: 3 to 2 and 2 to 1 each give a bounce, and 1 to 0
            // starts the righting.
            self->phase_timer() = landings;
            // The direction byte may be cleared only now, after both comparisons have read it.
            self->effect_countdown() = 0;
            self->aim_source() = 0;
            CALL(resident_80077E20(self, 240, 80, 80), 0x8011C478, 2);
            ++self->sub_state();
            goto out;
        }
        WHEN(righting) {
            BLOCK(0x8011C594, 3);
            CALL(move_step(self, 1), 0x8011C5A0, 10);
            {
                const u16 left = self->phase_timer() - self->second_counter();
                // The angle left shrinks by the positive rate while the spin angle turns by the
                // signed one. With 0x350 left and a rate of 0x100 it runs 0x250, 0x150, 0x50, then
                // below zero, so it ends on the fourth step. The signed test is needed because the
                // unsigned field wraps.
                self->phase_timer() = left;
                self->spin_angle() = self->spin_angle() - self->spin_rate();
                if (s16(left) > 0) goto out;
            }
            JOIN(0x8011C5C8, 11);
            self->phase_timer() = rest_steps;
            self->horizontal_speed() = 0;
            // The last step can overshoot, so the angle is set to exactly 0.
            self->spin_angle() = 0;
            self->second_counter() = unsupported_steps;
            self->inner_step() = standing;
            ++self->sub_state();
            goto out;
        }
        WHEN(resting) {
            BLOCK(0x8011C5F4, 7);
            // The rest counts down even during a fall, so the phase ends on the 100th step
            // whichever inner step is running.
            if (--self->phase_timer() == 0) {
                BLOCK(0x8011C610, 3);
                RUN(0x8011C61C, 0x8011C694, end_of_the_phase(self));
                goto out;
            }
            BLOCK(0x8011C6B8, 2);
            CALL(resident_8004766C(self), 0x8011C6C0, 4);
            step = self->inner_step();
            PASS(0x8011C6D0, 2, step != falling);
            PASS(0x8011C6D8, 2, step != falling && step != standing);
            if (step == standing) {
                BLOCK(0x8011C6E0, 3);
                CALL(move_step(self, 1), 0x8011C6EC, 2);
                if (v0 != 0) {
                    BLOCK(0x8011C728, 2);
                    // A single contact refills the count, so a fall needs ten steps in a row
                    // without one.
                    self->second_counter() = unsupported_steps;
                    goto out;
                }
                JOIN(0x8011C6F4, 7);
                if (s16(--self->second_counter()) > 0) goto out;
                BLOCK(0x8011C710, 6);
                self->motion_mode() = MotionMode::falling;
                self->vertical_speed() = rest_fall_speed;
                ++self->inner_step();
            } else if (step == falling) {
                BLOCK(0x8011C730, 9);
                // The speed grows before the move: the fall starts at 0x800, moves first at 0x900
                // and reaches the cap of 0x2000 on its 24th step.
                speed = self->vertical_speed() + rest_speed_step;
                self->vertical_speed() = speed;
                if (s16(speed) >= rest_speed_cap) {
                    BLOCK(0x8011C754, 2);
                    self->vertical_speed() = rest_speed_cap;
                }
                JOIN(0x8011C75C, 2);
                CALL(move_step(self, 1), 0x8011C764, 2);
                if (v0 != 0) {
                    BLOCK(0x8011C76C, 3);
                    self->motion_mode() = MotionMode::on_the_ground;
                    self->second_counter() = unsupported_steps;
                    self->inner_step() = standing;
                }
            }
        }
        goto out;

    flight:
        BLOCK(0x8011C480, 6);
        // Subtracting a negative rate turns the angle upward; the righting setup below depends on
        // this direction.
        self->spin_angle() = self->spin_angle() - self->spin_rate();
        mode = self->motion_mode();
        if (mode == MotionMode::rising) {
            BLOCK(0x8011C4B4, 4);
            // The speed is tested before gravity is added, so the change to falling comes one step
            // after it reaches 0. A bounce at -0x1800 reaches 0 after eight steps of 0x300 and
            // changes on the ninth.
            if (self->vertical_speed() >= 0) {
                BLOCK(0x8011C4C4, 1);
                self->motion_mode() = MotionMode::falling;
            }
            goto gravity;
        }
        JOIN(0x8011C498, 3);
        if (mode == MotionMode::on_the_ground) goto move;
        BLOCK(0x8011C4A4, 2);
        JOIN(0x8011C4AC, 2);
        if (mode != MotionMode::falling) goto move;
    gravity:
        BLOCK(0x8011C4C8, 10);
        speed = self->vertical_speed() + self->gravity();
        self->vertical_speed() = speed;
        if (s16(speed) > flight_speed_cap) {
            BLOCK(0x8011C4F0, 2);
            self->vertical_speed() = flight_speed_cap;
        }
    move:
        JOIN(0x8011C4F8, 1);
        JOIN(0x8011C4FC, 2);
        CALL(move_step(self, 1), 0x8011C504, 2);
        // `move_step` answers 0 while the object rises, even when it hits something overhead, so
        // such a hit is not counted as a landing.
        if (v0 == 0) goto out;
        BLOCK(0x8011C50C, 7);
        if (--self->phase_timer() != 0) {
            BLOCK(0x8011C528, 4);
            self->motion_mode() = MotionMode::rising;
            // This must follow `move_step`, which has just stored its own vertical speed for the
            // contact. It has also zeroed the horizontal speed, so the bounces go straight up.
            self->vertical_speed() = bounce_rise;
            goto out;
        }
        BLOCK(0x8011C538, 6);
        self->motion_mode() = MotionMode::on_the_ground;
        if (self->spin_rate() > 0) {
            BLOCK(0x8011C550, 8);
            // With a positive rate the angle falls towards 0, so the angle itself is what is left.
            // An angle of 0 ends the righting on its first step.
            self->phase_timer() = self->spin_angle() & 0xFFF;
            self->second_counter() = self->spin_rate();
        } else {
            BLOCK(0x8011C570, 5);
            // With a negative rate the angle climbs to a full circle: 0xD00 leaves 0x300, which
            // takes three steps of 0x100. An angle of 0 leaves 0x1000, one whole turn.
            self->phase_timer() = 0x1000 - (self->spin_angle() & 0xFFF);
            self->second_counter() = 0 - self->spin_rate();
        }
        JOIN(0x8011C584, 4);
        ++self->sub_state();
    out:
        BLOCK(0x8011C778, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011C2E4, stage_z::multi_phase::launch_and_bounce_body());
