// The three-child parent: an actor that brings out up to three children, turns the main actor toward itself and then
// plays a scripted sequence with the partner record about the pivot record. This is its record and what its routines
// share.
#pragma once

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/stage-d/routines.h"

namespace stage_d::three_child_parent {

struct Parent : Actor {
    FIELD(u8, kind_selector, 0x03)
    FIELD(u8, mode, 0x05)                   // the kind routines' mode; kind 0's picks its handler
    FIELD(u8, sub_step, 0x06)               // the mode routines' sub-step
    FIELD(u8, step_index, 0x06)             // the scripted sequence and its target-point sub-sequence
    FIELD(u8, loop_counter, 0x07)           // the scripted sequence: the counter of its loop step
    FIELD(u8, last_progress, 0x07)          // the progress-change actions: the last progress value acted on
    FIELD(u8, target_point_sub_step, 0x07)  // the target-point sub-sequence: its sub-step
    FIELD(u16, run_counter, 0x40)           // the scripted sequence
    FIELD(u16, pause_counter, 0x40)         // the spawn and turn sequence: between two spawns
    FIELD(s8, signed_countdown, 0x70)    // the countdown byte, where a routine reads it signed; counted down elsewhere
    FIELD(u16, target_heading, 0x42)     // the spawn and turn sequence: for the main actor
    FIELD(u16, angle_42, 0x42)           // the target-point sequence: the angle that resident_800782B0 gives
    FIELD(u8, pending_child_mask, 0x5F)  // bit i: child i is to come out
    FIELD(u8, byte_BE, 0xBE)
    FIELD(u32, word_7C, 0x7C)
};

/// The record that the sequence places and turns together with the parent.
struct Partner : Actor {
    FIELD(s16, half_52, 0x52)
};

/// Values of the kind selector.
enum Kind : u8 { kind_0, kind_1 };

/// Modes of a kind-0 parent, in the order of its handler table.
struct Mode {
    enum : u8 {
        choosing,            // picks the children that are still to come out
        none_pending,        // no child is pending on the first pass
        spawning,            // children pending, child 2 not among them
        child_2_pending,     // child 2 is pending
        none_pending_later,  // no child is pending on a later pass
        spawning_later,
        resetting,  // back to the start position
        sequence,   // the scripted sequence
    };
};

/// u16 triples x, y, z: the start, the sequence's placement, the progress actions' placement and the target point.
struct PositionTable {
    static constexpr Address base = 0x8014886C;
    static constexpr Cell<u16> x(int entry) { return Cell<u16>{base + 6 * entry}; }
    static constexpr Cell<u16> y(int entry) { return Cell<u16>{base + 6 * entry + 2}; }
    static constexpr Cell<u16> z(int entry) { return Cell<u16>{base + 6 * entry + 4}; }
};
enum PositionEntry { start_entry, placement_entry, actions_placement_entry, target_entry };

/// Copies a triple of the position table into the integer halves of a position.
inline void place_at(Ptr<Actor> actor, PositionEntry entry) {
    actor->x() = PositionTable::x(entry);
    actor->y() = PositionTable::y(entry);
    actor->z() = PositionTable::z(entry);
}

/// game/'s partner record, read as a Partner.
inline constexpr Cell<Ptr<Partner>> partner_record{::partner_record.address};

/// The value of +0x71 that the reset and the pending-child selection wait for, and the countdown value that ends
/// kind 1's mode 1 and the sequence's loop step.
inline constexpr u8 value_255 = 255;

/// The overlay data that the set-up hands to resident_object_set_state_table as a2, and that mode 0 hands to
/// resident_80040D68 once the flag byte +0x2B reads 3.
inline constexpr Address table_80148680 = 0x80148680;

// Routines of this overlay that the parent calls.
inline constexpr Routine run_spawn_and_turn{0x8011965C};           // (parent): 1 once the sequence is over
inline constexpr Routine run_choose_pending_children{0x80119828};  // mode routine
inline constexpr Routine run_spawn_mode_three{0x80119A9C};         // mode routine
inline constexpr Routine run_spawn_mode_five{0x80119BD4};          // mode routine
inline constexpr Routine run_scripted_sequence{0x8011A14C};        // mode routine
inline constexpr Routine run_kind_0_modes{0x8011A600};
inline constexpr Routine run_target_point_sequence{0x80119D14};
inline constexpr Routine run_progress_actions{0x80119E98};  // (parent): 1 when the action ends the step
inline constexpr Routine run_small_set_up{0x8011D8AC};

}  // namespace stage_d::three_child_parent
