// The windowed actor: placed at one of five spots by its variant, it acts only while the main actor's zone lies in
// its variant's window. Variants 3 and 4 circle an anchor; the others roam with a heading, a climb angle and a speed.
#pragma once

#include "game/game.h"
#include "game/resources.h"
#include "game/stage_e_routines.h"

namespace stage_e::windowed {

/// Values of Actor::variant that change what the actor does.
enum Variant : u8 { clamped_variant = 1, first_anchored = 3, second_anchored = 4, variant_count = 5 };

/// Bits of WindowedActor::hold_flags.
constexpr u8 hold_bit = 0x40;

struct WindowedActor : Actor {
    FIELD(Ptr<Actor>, companion_link, 0x10)  // the actor that the set-up creates beside it, or 0
    FIELD(u8, hold_flags, 0x1B)              // the hold bit delays the ending by a frame
    FIELD(u8, countdown, 0x2B)               // frames in which the actor only sways its heading
    FIELD(s16, height_target, 0x40)          // of the roaming actor's climbs; while it spawns, a countdown
    FIELD(u16, step_countdown, 0x42)         // of the worker steps
    FIELD(u8, sequence_id, 0x46)             // the last sequence started on the linked record
    FIELD(u16, spot_x, 0x4E)                 // the set-up copies the anchored spots here; others reuse the halves
    FIELD(s16, travel_speed, 0x4E)
    FIELD(u16, spot_y, 0x50)
    FIELD(s16, base_heading, 0x50)  // while it settles; while it glides or falls, its vertical speed
    FIELD(s16, vertical_rate, 0x50)
    FIELD(u16, spot_z, 0x52)
    FIELD(s16, turn_offset, 0x52)  // added to the base heading while it settles, dying away
    FIELD(u32, pitch_and_heading, 0x54)
    FIELD(s16, climb_angle, 0x58)
    FIELD(u16, sub_word, 0x60)  // the sub-record from 0x60 starts with two cleared halves
    FIELD(u16, sub_half, 0x62)
    FIELD(u16, target_heading, 0x64)
    FIELD(s16, target_heading_s, 0x64)  // read signed where the steering takes a difference
    FIELD(u16, direction_bits, 0x66)    // bit 0: steer toward the target heading plus half a turn
    FIELD(u8, sub_byte, 0x68)
    FIELD(u8, variant_copy, 0x6A)
    FIELD(u8, sub_mark, 0x6B)  // byte 11 of the sub-record, cleared with the contact byte
    FIELD(u16, bob_phase, 0x70)
    FIELD(u16, sub_counter, 0x72)  // the anchored actor's trigger counter
    FIELD(u16, anchor_x, 0x74)
    FIELD(u16, anchor_z, 0x76)
    FIELD(s16, midpoint, 0x78)  // halfway between the height at the start of a climb and its target
    FIELD(Ptr<WindowedLinkedRecord>, linked, 0xC4)
};

// The offsets of the sequence block by their place in its table, which follows its first word: most sequences take
// the first.
enum SequenceEntry : s32 { common_entry = 1, long_entry = 18, fifth_entry = 19 };
constexpr Cell<u32> windowed_model{resource_ptr_table.address + 28 * 4};

// The windowed actor's routines, which the host enters by address.
constexpr Routine set_up_windowed_actor{0x8011638C};
constexpr Routine outside_window{0x80116294};
constexpr Routine anchored_step{0x80119320};
constexpr Routine roaming_step{0x80118070};
constexpr Routine handed_over_step{0x80116994};
constexpr Routine anchored_hover{0x80118F90}, anchored_emit{0x80119104};

/// The place and the vector that a child emitted from the linked record gets: the record's position, and its three
/// axis halves scaled by 95/16. The record's address is read afresh for every half.
inline void fill_emit_triples(Ptr<WindowedActor> self, Ptr<ShortVector> position, Ptr<ShortVector> vector) {
    const auto scaled = [](s32 half) { return (((half + half + half) << 5) - half) >> 4; };
    vector->x() = scaled(self->linked()->axis_x());
    vector->y() = scaled(self->linked()->axis_y());
    vector->z() = scaled(self->linked()->axis_z());
    position->x() = self->linked()->x();
    position->y() = self->linked()->y();
    position->z() = self->linked()->z();
}

// The roaming actor's workers.
constexpr Routine roaming_hover{0x80116740}, cruise_step{0x80117290}, manoeuvre_step{0x801175D0},
    climb_step_routine{0x80117A00}, spawn_turn_step{0x80117BCC};

}  // namespace stage_e::windowed
