// The facing object: an actor that keeps turning to face the main actor, starts an effect while it is triggered,
// and plays phases that others choose for it; its progress phases record its slot.
#pragma once

#include "game/compare_tree.h"
#include "game/stage-e/routines.h"
#include "game/stage_objects.h"

namespace stage_e::facing_object {

struct FacingObject;

/// The effect record that resident_8003116C returns and that the object links in its +0x10.
struct EffectRecord : EffectActor {
    FIELD(u8, effect_variant, 0x07)        // 1 with id 514, 0 with id 513
    FIELD(Ptr<FacingObject>, owner, 0x10)  // the link back to the owning object
};

/// The object's sub-record, at `sub_record`.
struct SubRecord : Record {
    FIELD(s16, half_0A, 0x0A)
    TABLE(u16, cycle_entry, 0x38)  // three halves from the cycle table
};

struct FacingObject : Actor {
    FIELD(u8, trigger_byte_01, 0x01)  // set and cleared by others
    FIELD(u8, slot_index, 0x03)       // its bit in slot_mask_byte
    FIELD(u8, variant_05, 0x05)       // at set-up: the variant, 2 for the re-spawned one
    FIELD(u8, sub_state_05, 0x05)     // in state 1; in state 2 the index into the phase table
    FIELD(u8, step_byte_06, 0x06)     // of the sub-state or phase
    FIELD(u8, phase_step, 0x06)       // the phase routines'
    FIELD(u8, turn_step_byte, 0x07)   // Turn
    FIELD(s16, cycle_index, 0x0E)
    FIELD(Ptr<EffectRecord>, effect, 0x10)
    FIELD(Ptr<SlotMarker>, marker, 0x14)
    FIELD(Ptr<Actor>, second_companion, 0x3C)
    FIELD(u16, countdown, 0x40)    // of the wait of state 1
    FIELD(u16, cycle_count, 0x40)  // of the cycle phases
    FIELD(u8, side, 0x46)          // the side of its last finished turn
    FIELD(s16, angle_half, 0x58)   // turned by 256 a call in the arc phase
    FIELD(u8, variant_flag, 0x5E)
    FIELD(s16, reference_angle, 0x60)
    FIELD(s16, turn_step, 0x92)
    FIELD(s16, target_heading, 0x96)
    FIELD(u8, watched_side, 0xBE)  // the side last seen while watching
    FIELD(Ptr<SubRecord>, sub_record, 0xC0)
};

/// Values of Actor::main_state.
enum Main : u8 { setting_up, active, in_phase, finished };
/// Values of FacingObject::sub_state_05 in the active state.
enum Active : u8 { trigger_sub_state, timed_wait_1, timed_wait_2 };
/// Values of FacingObject::turn_step_byte.
enum Turn : u8 { watching, turning };

constexpr u8 large_slot = 1, companion_slot = 6;
constexpr u8 respawned = 2;  // FacingObject::variant_05 at set-up: made by a slot marker's hand-over
constexpr s32 wait_frames = 120;
constexpr s32 a1_80051B70 = 12, a1_80051B04 = 12;  // a1 of resident_80051B70 and of resident_80051B04

constexpr u8 slot_6_handed_over = 0x20;  // of progress_800BF9FC: set by the hand-over phase for slot index 6

/// The extent rule's values: by the slot while the variant flag is 0, the re-spawned variant's while it is 1.
constexpr s16 extent_160 = 160, large_extent = 800, respawned_extent = 120;

/// (object): the facing turn, which also runs the height band; and the height band alone.
inline constexpr Routine facing_turn_routine{0x8011AFF0}, height_band{0x8011AE9C};

}  // namespace stage_e::facing_object
