// The spin actor's motion and ground steps.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

// Moves the actor along its direction vector, applies gravity while it is in the air, and settles
// it on the ground. motion_step_body does this in a fixed order, horizontal, vertical, z limit,
// ground probe, landing, while the sections gather contact bits in s1. ground_step_body only
// nudges the actor and probes. Unless the probe has ended the actor, both finish in
// follow_up_and_heading_update, which takes the probe's result in v0 and derives heading and spin
// from the ground values.
constexpr int y_step = 8;
// Caps a fall at 40 units a call, since move_vertically adds dir_y >> 8 to y.
constexpr int dir_y_limit = 0x2800;

// Lives in v0 like the answers of calls, so it must be set after the last call before the
// follow-up section.
constexpr Int probe_answered{v0};

/// The follow-up probe: resident_80049674 if `probe_answered`, else resident_80049760; a half turn requested or under
/// way keeps its own heading.
Answer follow_up_and_heading_update(Ptr<SpinActor> self, Int keeps_spin, u32 last_count) {
    SECTION(0x801350F4) {
        if (probe_answered) {
            BLOCK(0x801350F4, 2);
            CALL(resident_80049674(self), 0x801350FC, 2);
        } else {
            BLOCK(0x80135104, 2);
            CALL(resident_80049760(self), 0x8013510C);
        }
        BLOCK(0x8013510C, 4);
        // The probe above has been made by now; only the heading, spin and their copies are left
        // alone during a turn.
        if (self->turn_phase() >= start_requested) return done();
        BLOCK(0x8013511C, 2);
        if (!keeps_spin) {
            BLOCK(0x80135124, 5);
            self->spin_angle() = scratch_1F8001A2 >> 2;
        }
        JOIN(0x80135138, 4);
        if (self->facing_flag()) {
            BLOCK(0x80135148, 6);
            self->heading() = (ground_heading + half_turn) & angle_mask;
            if (!keeps_spin) {
                BLOCK(0x80135160, 5);
                // Mirrors the spin for the reversed heading: 100 becomes 3996. The result is not
                // masked, so 0 becomes full_turn itself.
                self->spin_angle() = full_turn - self->spin_angle();
            }
        } else {
            BLOCK(0x80135174, 3);
            self->heading() = ground_heading;
        }
        JOIN(0x80135180, last_count);
        self->ground_heading_copy() = ground_heading;
        self->turn_target() = self->heading();
        return done();
    }
}

/// (actor, keep_spin), without motion, for the states that place the actor themselves.
Answer ground_step_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SpinActor> self{s1};
    constexpr Int contact_byte{s0}, keeps_spin{s2};

    ROUTINE(0x80135570, 12) {
        frame.open();
        self = a0;
        keeps_spin = a1;
        // Nudges the actor down, the way gravity pulls, before the probes look for ground.
        self->y() += y_step;
        CALL(resident_8004766C(self), 0x801355A0, 4);
        CALL(resident_8004954C(self, self->shape_80(), 0), 0x801355B0, 9);
        contact_byte = self->contact();
        CALL(resident_80049250(self, 0, shape_86_less_84(self)), 0x801355D4, 3);
        // A nonzero contact byte counts as an answer even if the probe returned 0. It was read
        // into s0 beforehand, so the probe call cannot change what is combined here.
        probe_answered |= contact_byte;
        RUN(0x801355E0, 0x8013566C, follow_up_and_heading_update(self, keeps_spin, 5));
        JOIN(0x80135680, 6);
        return frame.ret();
    }
}

constexpr Ref<SpinActor> self{s0};
// s1 gathers the contact bits from here on, whereas ground_step_body keeps the actor itself in s1;
// the two register layouts must not be mixed.
constexpr Int contact{s1};

void move_horizontally() {
    const s32 speed = self->move_speed();
    const s32 dx = mul(speed, self->dir_x());
    const s32 dz = mul(speed, self->dir_z());
    self->fine_x() += dx;
    self->fine_z() += dz;
}

Answer move_vertically() {
    constexpr Int air_state{v1};

    SECTION(0x80134F28) {
        air_state = self->air_state();
        PASS(0x80134F28, 3, air_state != rising);
        // On the ground y follows the direction scaled by speed, plus the nudge of 8. In the air
        // the speed plays no part and dir_y alone moves the actor.
        if (air_state != rising && air_state != falling) {
            BLOCK(0x80134F34, 2);
            BLOCK(0x80134F98, 12);
            {
                const s32 speed = self->move_speed();  // before the factor, as for x and z
                self->fine_y() += mul(speed, self->dir_y());
            }
            self->y() += y_step;
            return done();
        }
        // Tested before gravity is added: with gravity 0x400, a dir_y of -0x200 becomes 0x200
        // while the state stays rising, and the next call turns it to falling.
        IF (air_state == rising, AND(0x80134F3C, 4, self->dir_y() >= 0)) {
            BLOCK(0x80134F4C, 1);
            self->air_state() = falling;
        }
        JOIN(0x80134F50, 10);
        if ((self->dir_y() += self->gravity()) > dir_y_limit) {
            BLOCK(0x80134F78, 1);
            self->dir_y() = dir_y_limit;
        }
        JOIN(0x80134F7C, 7);
        self->y() += self->dir_y() >> 8;
        return done();
    }
}

/// The z limit holds it (flag 0x10), or resident_8004954C's answer does.
Answer hold_at_z_limit() {
    SECTION(0x80134FD0) {
        CALL(resident_8004766C(self), 0x80134FD0, 5);
        if (self->z() < lowest_z) {
            BLOCK(0x80134FE4, 4);
            // Only facing 1 is stopped here, and it skips the probe below. With the other facing,
            // z stays below the limit until the caller's own check after the state routine raises
            // it.
            if (self->facing_flag() == 1) {
                BLOCK(0x80134FF4, 4);
                contact = contact_bit_4;
                self->z() = lowest_z;
                return done();
            }
            BLOCK(0x80135004, 1);
        }
        JOIN(0x80135008, 3);
        CALL(resident_8004954C(self, self->shape_80(), 0), 0x80135014, 2);
        if (v0) {
            BLOCK(0x8013501C, 1);
            // A plain store is enough, as no other bit has been gathered yet at this point.
            contact = contact_bit_4;
        }
        return done();
    }
}

/// Fails on the surface class 7, which ends the actor.
Answer ground_probe() {
    enum ProbeAnswer { answer_1 = 1, answer_2 = 2 };
    constexpr int ending_surface_class = 7;
    constexpr Int answer{v0};

    SECTION(0x80135030) {
        BLOCK(0x80135030, 7);
        CALL(resident_80049250(self, 0, shape_86_less_84(self)), 0x8013504C, 3);
        if (answer == answer_1) {
            BLOCK(0x80135058, 2);
            contact |= contact_bit_0;
        } else IF (AT(0x80135060, 2, answer == answer_2)) {
            BLOCK(0x80135068, 6);
            // Takes bits 8 to 11, so an attribute of 0x0712 gives class 7. Other classes add no
            // contact bit, and fall_or_land then treats the actor as having no ground.
            if ((scratch_ground_attribute >> 8 & 15) == ending_surface_class) {
                BLOCK(0x80135080, 3);
                self->main_state() = Life::ended;
                return done(false);
            }
        } else IF (AT(0x8013508C, 4, self->contact() == 1)) {
            BLOCK(0x8013509C, 1);
            contact |= contact_bit_1;
        }
        return done(true);
    }
}

Answer fall_or_land() {
    SECTION(0x801350A0) {
        JOIN(0x801350A0, 4);
        if (self->air_state() == on_ground) {
            BLOCK(0x801350B0, 2);
            if (contact & contact_bits_0_1) return done();
            BLOCK(0x801350B8, 6);
            self->air_state() = falling;
            // The fall starts from rest: with gravity 0x400 the next calls move y by 4, 8, 12 and
            // so on, up to the limit.
            self->dir_y() = 0;
            self->gravity() = gravity_0x400;
        } else IF (AT(0x801350D0, 2, contact & contact_bits_0_1)) {
            BLOCK(0x801350D8, 2);
            // Landing with bit 0 alone keeps dir_y, which move_vertically then goes on using,
            // scaled by the speed.
            if (contact & contact_bit_1) {
                BLOCK(0x801350E0, 1);
                self->dir_y() = 0;
            }
            JOIN(0x801350E4, 1);
            self->air_state() = on_ground;
        }
        JOIN(0x801350E8, 1);
        return done();
    }
}

/// (actor, keep_spin): Contact bits, or -1 if surface class 7 has ended the actor.
Answer motion_step_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int keeps_spin{s3};

    ROUTINE(0x80134EBC, 27) {
        frame.open();
        self = a0;
        keeps_spin = a1;
        contact = 0;
        s2 = 1;
        move_horizontally();
        RUN(0x80134F28, 0x80134F98, move_vertically());
        JOIN(0x80134FC8, 2);
        RUN(0x80134FD0, 0x8013501C, hold_at_z_limit());
        JOIN(0x80135020, 4);
        // A rising actor skips the ground sections, so a jump is not cancelled by the ground it is
        // leaving.
        if (self->air_state() != rising) {
            RUN(0x80135030, 0x8013509C, ground_probe());
            if (!passed()) {
                // The heading update is skipped too. Since -1 has all its bits set, a caller that
                // merely tests contact bits sees contact.
                v0 = -1;
                goto finish;
            }
            RUN(0x801350A0, 0x801350E8, fall_or_land());
        }
        JOIN(0x801350EC, 2);
        probe_answered = contact & contact_bit_0;
        RUN(0x801350F4, 0x80135180, follow_up_and_heading_update(self, keeps_spin, 6));
        JOIN(0x80135198, 1);
        v0 = s16(contact);
    finish:
        JOIN(0x8013519C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80134EBC, spin_actor::motion_step_body());
BODY(stage_b, func_80135570, spin_actor::ground_step_body());
