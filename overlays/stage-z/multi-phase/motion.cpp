// The multi-phase object's movement step: one frame of its speed with the resident contact routines; and the fall
// start, which adds 8 to y, runs the contact query and starts a fall when the query does not report 1.
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// Moves the object by its speeds, then lets the contact queries correct its state, and separately
// tests whether the ground has gone from under it. `move_step` applies no gravity: its callers
// change `vertical_speed`, and it reads that speed according to `motion_mode`. Both routines do
// nothing while `listed_flag` is 0, and both answer through v0. The contact results arrive partly
// in shared scratch values, which must be read before another query can replace them.
constexpr int half_circle = 0x800, y_step = 8, fall_gravity = 0x180, vertical_speed_on_contact = 0x100,
              state_3_attribute = 7;
constexpr u8 extra_contact = 1, contact_bit_7 = 0x80;  // of the contact flags

/// (actor, mode): the contact count; mode 1 keeps the spin angle.
Answer move_step_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int contact_count{s2}, mode{s3}, heading{v1};

    ROUTINE(0x8011BFA4, 12) {
        frame.open();
        self = a0;
        mode = a1;
        contact_count = 0;
        if (self->listed_flag() == 0) goto answer;
        BLOCK(0x8011BFD4, 17);
        {
            const s16 speed = self->horizontal_speed();
            self->fine_x() += mul(speed, self->direction_x());
            self->fine_z() += mul(speed, self->direction_z());
        }
        JOIN(0x8011C018, 7);
        if (self->motion_mode() != MotionMode::on_the_ground) {
            // The speed is in 1/256 of a y unit and the shift rounds down: 0x1FF moves by 1,
            // -0x1FF by -2.
            self->y() += self->vertical_speed() >> 8;
        } else {
            BLOCK(0x8011C034, 4);
            // A grounded object is pushed 8 down before the query, so that ground just below it is
            // still reached.
            self->y() += y_step;
        }
        JOIN(0x8011C044, 2);
        CALL(resident_8004766C(self), 0x8011C04C, 4);
        CALL(resident_8004954C(self, self->half_80(), 0), 0x8011C05C, 4);
        if (self->motion_mode() == MotionMode::rising) {
            BLOCK(0x8011C06C, 5);
            // While rising, either contact bit 7 or a nonzero answer from the query at the negated
            // contact height ends the rise.
            if ((self->contact_flags() & contact_bit_7) == 0) {
                BLOCK(0x8011C080, 6);
                CALL(resident_800493E8(self, 0, s16(-u16(self->contact_height()))), 0x8011C098, 2);
                if (v0 == 0) goto by_contact_count;
            }
            BLOCK(0x8011C0A0, 5);
            self->vertical_speed() = 0;
            // The increment turns rising into falling and relies on the two values being
            // neighbours. `contact_count` is still 0 here, so the caller sees no landing.
            ++self->motion_mode();
            goto by_contact_count;
        }
        BLOCK(0x8011C0B4, 3);
        CALL(resident_80049250(self, 0, self->contact_height()), 0x8011C0C0, 4);
        contact_count = v0;
        // The flags must equal 1 exactly; with other bits set as well, nothing is added. This path
        // also skips the attribute test below.
        if (self->contact_flags() == extra_contact) {
            BLOCK(0x8011C0D0, 3);
            ++contact_count;
            goto by_contact_count;
        }
        BLOCK(0x8011C0DC, 6);
        // Bits 8 to 11 are compared: 0x0730 gives 7. Together with a count of 2 this ends the
        // object, and the answer is 0 so that the caller does not treat the step as a landing.
        if (contact_count == 2 && ((scratch_1F8001A6 >> 8) & 0xF) == state_3_attribute) {
            BLOCK(0x8011C0F4, 3);
            self->main_state() = MainState::end;
            v0 = 0;
            goto out;
        }
        BLOCK(0x8011C100, 1);
    by_contact_count:
        JOIN(0x8011C104, 2);
        if (contact_count != 0) {
            BLOCK(0x8011C10C, 2);
            CALL(resident_80049674(self), 0x8011C114, 4);
            // A contact stops the sideways motion and replaces the vertical speed, so a caller
            // that wants a bounce must write its speed after this routine.
            self->horizontal_speed() = 0;
            self->vertical_speed() = vertical_speed_on_contact;
        } else {
            BLOCK(0x8011C124, 2);
            CALL(resident_80049760(self), 0x8011C12C);
        }
        BLOCK(0x8011C12C, 4);
        // While a turn-around is pending or running, the heading belongs to it and is left alone.
        if (self->turn_state() != turn_idle) goto answer;
        BLOCK(0x8011C13C, 2);
        if (mode == 0) {
            BLOCK(0x8011C144, 5);
            self->spin_angle() = scratch_1F8001A2 >> 2;
        }
        JOIN(0x8011C158, 4);
        if (self->turn_sense() != 0) {
            BLOCK(0x8011C168, 6);
            heading = (u16(scratch_contact_angle) + half_circle) & 0xFFF;
            self->heading() = heading;
            if (mode == 0) {
                BLOCK(0x8011C180, 5);
                // The spin angle is mirrored along with the reversed heading: 0x200 becomes 0xE00.
                self->spin_angle() = 0x1000 - self->spin_angle();
            }
            JOIN(0x8011C194, 3);
        } else {
            BLOCK(0x8011C1A0, 5);
            heading = scratch_contact_angle;
            self->heading() = heading;
        }
        // `contact_angle` keeps the unreversed value, while the target takes the heading as it was
        // just set.
        self->contact_angle() = scratch_contact_angle;
        self->target_heading() = heading;
    answer:
        JOIN(0x8011C1B4, 1);
        v0 = contact_count;
    out:
        JOIN(0x8011C1B8, 7);
        return frame.ret();
    }
}

/// (actor, mode): 1 once a fall has started; the mode picks the phase and sub-state that the fall goes on in.
Answer fall_start_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int one{s1}, mode{s2}, sub_state{v0}, next_sub_state{v1};

    ROUTINE(0x8011C1D4, 10) {
        frame.open();
        self = a0;
        mode = a1;
        one = 1;
        // Presets the answer for the early exits: not listed, already in the air, or held by a
        // contact flag value of 1.
        v0 = 0;
        if (self->listed_flag() == 0) goto out;
        BLOCK(0x8011C1FC, 4);
        if (self->motion_mode() != MotionMode::on_the_ground) goto out;
        BLOCK(0x8011C20C, 2);
        if (self->contact_flags() == one) goto out;
        BLOCK(0x8011C214, 4);
        // The probe moves the object itself, and this routine does not move it back when it finds
        // ground.
        self->y() += y_step;
        JOIN(0x8011C224, 5);
        CALL(resident_8004766C(self), 0x8011C238, 4);
        CALL(resident_80049250(self, 0, self->contact_height()), 0x8011C248, 2);
        // Only 1 counts as support; a count of 0 and a count of 2 both start the fall.
        if (v0 == one) {
            v0 = 0;
            goto out;
        }
        JOIN(0x8011C250, 4);
        self->motion_mode() = MotionMode::falling;
        self->gravity() = fall_gravity;
        if (mode == 0) {
            BLOCK(0x8011C260, 8);
            // Mode 0 sends the fall through the facing phase and raises `busy_flag`. Mode 1 uses
            // the aimed-shots phase and leaves the flag as it is.
            self->phase() = facing;
            self->sub_state() = 4;
            self->inner_step() = 2;
            self->return_mode() = not_returning;
            self->busy_flag() = one;
            goto fall_started;
        }
        BLOCK(0x8011C280, 2);
        if (mode == one) {
            BLOCK(0x8011C288, 5);
            self->phase() = aimed_shots;
            self->sub_state() = 4;
            self->inner_step() = 1;
            goto fall_started;
        }
        BLOCK(0x8011C29C, 4);
        // Other modes keep the phase and only move its sub-state: 1 goes to 3 and 2 goes to 4. Any
        // other sub-state answers 0, although the motion mode and gravity are already set.
        sub_state = self->sub_state();
        if (sub_state == 1) {
            BLOCK(0x8011C2BC, 1);
            next_sub_state = 3;
        } else {
            BLOCK(0x8011C2AC, 2);
            if (sub_state != 2) {
                v0 = 0;
                goto out;
            }
            JOIN(0x8011C2B4, 2);
            next_sub_state = 4;
        }
        BLOCK(0x8011C2C0, 2);
        self->sub_state() = next_sub_state;
        self->inner_step() = 0;
    fall_started:
        BLOCK(0x8011C2C8, 1);
        v0 = one;
    out:
        BLOCK(0x8011C2CC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011BFA4, stage_z::multi_phase::move_step_body());
BODY(stage_z, func_8011C1D4, stage_z::multi_phase::fall_start_body());
