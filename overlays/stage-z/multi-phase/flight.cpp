// The multi-phase object's ballistic flight phase: it travels along or against its heading, its vertical speed growing
// to a limit and its spin angle turning, until resident_800495DC reports a contact; then it ends.
#include "overlays/stage-z/multi-phase/multi_phase.h"

namespace stage_z::multi_phase {
namespace {

// The first step turns the incoming angle and the heading into a direction and starting speeds
// without moving the object; later steps move it, test for contact and then adjust the vertical
// speed. The sub-state separates the two and must be 0 on entry, or the object would fly with
// stale directions. Contact changes main_state, so the dispatcher's end branch takes over on the
// next call.
enum Flight : u8 { flight_set_up, in_flight };

constexpr int linked_call_a1 = 25, linked_call_a2 = 8, table_call_a2 = 29, phase_8 = 8;
// The vertical speed starts at -512 and gains 48 per step, so the twelfth move is the first with a
// positive value (-512 + 11 * 48 = 16). It reaches the limit of 4096 after 96 gains.
constexpr s16 starting_vertical_speed = -0x200, flight_speed = 0x1000, vertical_growth = 0x30, vertical_limit = 0x1000;
constexpr u16 spin_step = 0x180;
constexpr int value_90 = 90, effect_call_a0 = 27;

/// (actor): one step of the flight.
Answer fly_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<MultiPhase> self{s0};
    constexpr Int step{v1}, new_vertical_speed{v0};

    ROUTINE(0x8011C790, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step == flight_set_up) {
            BLOCK(0x8011C7C0, 7);
            self->flag_bits() = self->flag_bits() & 0xBF;
            CALL(resident_80051B04(self->linked_records()[0], linked_call_a1, linked_call_a2), 0x8011C7DC, 5);
            CALL(resident_80077C40(self, family_table_80141E14, table_call_a2), 0x8011C7F0, 5);
            // The countdown serves as a coarse angle here, scaled by 16: 0x80 becomes 0x800.
            // Whoever starts the flight must have set it beforehand.
            CALL(resident_turn_direction(self->effect_countdown() << 4, self->heading(), 0), 0x8011C804, 2);
            // The two branches give opposite directions: a cosine of 4096 yields -256 here and 256
            // in the other one, with the sine's sign reversed likewise.
            if (v0 != 0) {
                BLOCK(0x8011C80C, 3);
                CALL(resident_cos(self->heading()), 0x8011C818, 5);
                self->direction_x() = (0 - v0) >> 4;
                CALL(resident_sin(self->heading()), 0x8011C82C, 2);
                v0 = v0 >> 4;
            } else {
                BLOCK(0x8011C834, 3);
                CALL(resident_cos(self->heading()), 0x8011C840, 4);
                self->direction_x() = v0 >> 4;
                CALL(resident_sin(self->heading()), 0x8011C850, 2);
                v0 = (0 - v0) >> 4;
            }
            JOIN(0x8011C858, 9);
            self->direction_z() = v0;
            self->vertical_speed() = starting_vertical_speed;
            self->horizontal_speed() = flight_speed;
            // A flight entered after the dispatcher rewrote the phase to 2 does not make this
            // call.
            if (self->phase() == phase_8) {
                BLOCK(0x8011C87C, 4);
                CALL(resident_80077E20(self, 240, 80, 80), 0x8011C88C);
            }
            BLOCK(0x8011C88C, 5);
            ++self->sub_state();
            goto out;
        }
        JOIN(0x8011C7B0, 2);
        if (step != in_flight) {
            BLOCK(0x8011C7B8, 2);
            goto out;
        }
        // All three axes are multiplied by the horizontal speed, so changing flight_speed also
        // changes how fast the object rises and falls. The first y step is 4096 * -512.
        BLOCK(0x8011C8A0, 26);
        {
            const s16 v = self->horizontal_speed();
            const s32 x_step = mul(v, self->direction_x());
            const s32 z_step = mul(v, self->direction_z());
            const s32 y_step = mul(v, self->vertical_speed());
            self->spin_angle() = self->spin_angle() + spin_step;
            self->fine_x() = self->fine_x() + x_step;
            self->fine_z() = self->fine_z() + z_step;
            self->fine_y() = self->fine_y() + y_step;
        }
        CALL(resident_8004766C(self), 0x8011C908, 4);
        CALL(resident_800495DC(self, value_90, value_90), 0x8011C918, 2);
        // Contact is tested after the move, and a hit leaves before the vertical speed grows.
        if (v0 != 0) {
            BLOCK(0x8011C920, 4);
            if (self->post_step_flag() != 0) {
                BLOCK(0x8011C930, 3);
                CALL(resident_80074590(effect_call_a0, 0, 0), 0x8011C93C, 2);
                CALL(resident_800315D4(word(self) + 0x2C), 0x8011C944);
            }
            BLOCK(0x8011C944, 3);
            self->main_state() = MainState::end;
            goto out;
        }
        BLOCK(0x8011C950, 9);
        new_vertical_speed = self->vertical_speed() + vertical_growth;
        self->vertical_speed() = new_vertical_speed;
        // The sum is compared as a signed halfword, so the negative starting speeds do not count
        // as above the limit.
        if (s16(new_vertical_speed) > vertical_limit) {
            BLOCK(0x8011C974, 1);
            self->vertical_speed() = vertical_limit;
        }
    out:
        JOIN(0x8011C978, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::multi_phase

BODY(stage_z, func_8011C790, stage_z::multi_phase::fly_body());
