// The record of stage A's springy object, which pulses at rest, squashes while it is pressed, sways and hops. Stage B's
// linked-scale actor, stage D's indexed actor and stage Z's second object run routines over the same cells (the swing
// below among them); their names stand beside stage A's, which carry no stage mark.
#pragma once

#include "game/game.h"
#include "runtime/blocks.h"

namespace springy {

/// The first part record of the object (the one at +0xC0), as stage A calls it; stages B and D and stage Z's driver
/// and variant steps call it its linked record.
struct FirstPart : Part {
    FIELD(s16, swing, 0x0C)  // the swing value, 0 at rest; the sway and the hop both move it
    FIELD(s16, hop_velocity, 0x14)
    FIELD(s16, recoil_step, 0x14)  // stage B
    // stage D's indexed actor: the step of +0x0C, which starts at 0x20 with every new push direction
    FIELD(s16, push_step, 0x14)
};

struct Springy : Actor {
    FIELD(s16, amplitude, 0x40)              // at rest, this is the timer
    FIELD(s16, start_delay, 0x40)            // stage D's indexed actor: the start delay of its idle state
    FIELD(s16, hop_direction_source, 0x44)   // stage A: its sign gives the direction of a hop
    FIELD(s16, recoil_direction_sign, 0x44)  // stage B: its sign picks the recoil direction
    FIELD(u8, sway_direction, 0x46)          // 256 to the turn
    FIELD(u8, swing_direction_byte, 0x46)    // stage Z: the direction byte, times 16 the target angle of the swing
    FIELD(u8, sway_direction_byte, 0x46)     // stage D's indexed actor: the direction byte, times 16 the sway's target
    FIELD(s16, half_48, 0x48)                // the shared swing's name for it
    FIELD(s16, sway_limit, 0x48)             // stage A
    FIELD(s16, swing_limit, 0x48)            // stage Z
    FIELD(s16, sway_amplitude, 0x48)         // stage D's indexed actor: the bound of the linked +0x0C in a sway
    FIELD(s16, amplitude_step, 0x4A)
    FIELD(s16, amplitude_shrink, 0x4A)  // stage D's indexed actor: the amount by which the amplitude shrinks
    FIELD(s16, half_4C, 0x4C)           // the shared swing's name for it
    FIELD(s16, sway_speed, 0x4C)        // stage A, and stage D's indexed actor
    FIELD(s16, swing_speed, 0x4C)       // stage Z
    FIELD(s16, x_scale_step, 0x4E)
    FIELD(s16, first_step, 0x4E)  // stage D's indexed actor: the step per frame of the linked record's first value
    FIELD(s16, y_scale_step, 0x50)
    FIELD(s16, second_step, 0x50)         // stage D's indexed actor: and of its second value
    FIELD(s16, half_52, 0x52)             // the shared swing's name for it
    FIELD(s16, sway_acceleration, 0x52)   // stage A, and stage D's indexed actor
    FIELD(u16, second_angle, 0x58)        // stage A: 12 bits
    FIELD(s16, swing_acceleration, 0x52)  // stage Z
    // stage A: the rebound request, nonzero during a press cycle restarts the oscillation with that strength
    FIELD(u8, rebound_request, 0x5E)
    FIELD(u8, next_mode, 0x5E)  // stage D's indexed actor: the mode of an oscillation to start; 0 none
    // stage A: the strong-sway flag, 1 from the start of a sway until its limit falls to 160 or less
    FIELD(u8, strong_sway, 0x5F)
    FIELD(u8, byte_5F, 0x5F)       // where its role is not known
    FIELD(s16, size_factor, 0x62)  // of the oscillation: its step is the factor times 32, plus 48
    // stage D's indexed actor: the form flag, 1 with the targets 0x1000 and 0x1000, 0 with 0xC00 and 0x999
    FIELD(s16, form, 0x62)
    FIELD(s16, variant_flag, 0x62)  // stage Z's second object: 1 in variant 82, 0 in variant 81
    // stage D's indexed actor: the form flag, as its set-up, end and sway call it: their variant; stage Z's variant
    // switch steps: the variant, 0 with id 81 applied, 1 with id 82
    FIELD(s16, variant_62, 0x62)
    FIELD(s16, half_62, 0x62)  // where its role is not known
    FIELD(s16, rest_scale_x, 0x64)
    FIELD(s16, half_64, 0x64)       // where its role is not known
    FIELD(s16, first_target, 0x64)  // stage D's indexed actor: the target of the linked record's first value
    FIELD(s16, rest_scale_y, 0x66)
    FIELD(s16, half_66, 0x66)        // where its role is not known
    FIELD(s16, second_target, 0x66)  // stage D's indexed actor: and of its second value
    FIELD(s16, half_6C, 0x6C)        // where its role is not known
    // stage D's indexed actor: 1 while an oscillation started from the mode in +0x5E, or by its run state 4's
    // routine, runs; cleared when a trigger restarts it
    FIELD(s16, started_oscillation, 0x6C)
    FIELD(s16, cycle_kind, 0x6C)      // stage A: CycleKind
    FIELD(s16, centre, 0x74)          // of the oscillating y scale
    FIELD(s16, half_76, 0x76)         // the shared swing's name for it
    FIELD(s16, sway_stage, 0x76)      // stage A
    FIELD(s16, swing_phase, 0x76)     // stage Z
    FIELD(s16, sway_sub_state, 0x76)  // stage D's indexed actor
    FIELD(s16, swing_counter, 0x76)   // stage B
    FIELD(s16, hop_mode, 0x78)
    FIELD(s16, recoil_direction, 0x78)  // stage B: 0 none, 1 or 2
    FIELD(s16, half_78, 0x78)           // where its role is not known
    FIELD(s16, push_direction, 0x78)    // stage D's indexed actor: PushDirection
    FIELD(s16, pulse_index, 0x7A)
    FIELD(s16, idle_table_index, 0x7A)          // stage D's indexed actor: 0 to 7
    FIELD(s16, half_7A, 0x7A)                   // where its role is not known
    FIELD(Ptr<FirstPart>, first_part, 0xC0)     // the address of the first part record
    FIELD(Ptr<FirstPart>, linked_record, 0xC0)  // stage D's indexed actor and stage Z's second object
};

enum SwayStage { sway_idle, sway_starting, sway_swinging };
/// The strength that the oscillation start is called with: 0 for a press cycle, 1 for a release cycle, or the
/// rebound request's value.
enum Strength { press, release, strength_2 };
/// The cycle kind of the oscillation.
enum CycleKind { press_cycle, release_cycle };
/// Whether a hop adds its velocity to the swing value or subtracts it.
enum HopMode { hop_none, hop_adding, hop_subtracting };

/// The limit closes in by `closing_step` at every turn; +0x5F is cleared once it is `limit_160` or less, and the
/// speed is kept at a magnitude of `slowest` or more.
inline constexpr int limit_160 = 160, closing_step = 24, slowest = 96;

/// Both are read before either is stored.
inline void reverse(Ptr<Springy> self) {
    const s16 speed = self->half_4C(), acceleration = self->half_52();
    self->half_4C() = -speed;
    self->half_52() = -acceleration;
}

/// Swings between two limits that close in at every turn, until none is left. Stages A, B, D and Z hold it alike:
/// RUN(first, first + 0xF8, ...). The limit in +0x48 is the limit of stages A and Z and the amplitude of stages B and
/// D; the speed is in +0x4C, the acceleration in +0x52, and the 0 that ends the swing goes to +0x76.
inline Answer swing_on(Ref<Springy> self) {
    constexpr Ref<FirstPart> first_part{a0};
    constexpr Var<s16> swing{a1}, limit{a2}, new_limit{v0}, speed{v1};
    constexpr Var<u16> limit_again{v1};  // read once more, for the clamp
    constexpr Var<u16> old_speed{v1}, acceleration{v0};
    constexpr Int speed_sum{v1};  // the whole sum stays in v1; only its low half is stored and tested

    SECTION(0x8011C394) {
        BLOCK(0x8011C394, 14);
        {
            const Ptr<FirstPart> moved = self->first_part();
            const s16 step = self->half_4C();
            moved->swing() = moved->swing() + step;
        }
        first_part = self->first_part();
        limit = self->half_48();
        limit_again = self->half_48();
        swing = first_part->swing();
        IF (swing < -limit, OR(0x8011C3CC, 2, swing > limit)) {
            BLOCK(0x8011C3D4, 4);
            if (self->half_4C() > 0) {
                BLOCK(0x8011C3E4, 2);
                first_part->swing() = limit;
            } else {
                BLOCK(0x8011C3EC, 1);
                first_part->swing() = -limit;
            }
            JOIN(0x8011C3F0, 8);
            new_limit = self->half_48() -= closing_step;
            if (new_limit <= 0) {
                BLOCK(0x8011C410, 5);
                self->first_part()->swing() = 0;
                self->half_76() = 0;
                return done();
            }
            BLOCK(0x8011C424, 2);
            if (new_limit <= limit_160) {
                BLOCK(0x8011C42C, 1);
                self->byte_5F() = 0;
            }
            JOIN(0x8011C430, 6);
            reverse(self);
        }
        JOIN(0x8011C448, 9);
        old_speed = self->half_4C();
        acceleration = self->half_52();
        speed_sum = old_speed + acceleration;
        self->half_4C() = speed_sum;
        PASS(0x8011C46C, 2, speed > 0 && speed < slowest);
        IF (speed > 0 && speed < slowest, OR(0x8011C474, 4, speed < 0), AND(0x8011C484, 2, speed > -slowest)) {
            BLOCK(0x8011C48C, 1);
            self->half_4C() = speed > 0 ? slowest : -slowest;
        }
        return done();
    }
}

}  // namespace springy
