// Routines of stage E that objects in several of its folders use, each under one name.
#pragma once

#include "game/game.h"

/// (record): walks the primary chain for a record that meets it; nonzero after a plain meeting.
inline constexpr Routine scan_chain_for_meeting{0x8010FB64};

// The facing object and its slot marker create each other.
inline constexpr Routine facing_object_behaviour{0x8011B91C};
inline constexpr Routine slot_marker_behaviour{0x8011BED0};

// ---- the windowed actor's workers ----

/// (actor): moves the windowed actor one frame along its heading, climb angle and speed.
inline constexpr Routine travel_step{0x80116620};
/// (actor): the roaming actor's zone check; a nonzero low half is the main state that ends the current one.
inline constexpr Routine zone_check{0x80117188};

/// (0, parent, position triple, direction triple): one child actor of the 3D polygon renderer, or 0.
inline constexpr Routine spawn_emitted_child{0x80133CAC};

// ---- the windowed actor's target heights, by variant ----

/// Five rules, chosen through a table by the variant: a ramp on x, then four fixed heights. y grows downward, so a
/// smaller height is higher.
inline constexpr u32 height_rule_count = 5;
inline constexpr s16 ramp_low_x = 14868, ramp_high_x = 15465;  // the ramp spans 597 units of x
inline constexpr s16 ramp_start_height = -7116, ramp_end_height = -6348, ramp_rise = 768;
inline constexpr s16 second_rule_height = -5487, third_rule_height = -7123, fourth_rule_height = -5121,
                     fifth_rule_height = -5272;

/// The ramp's height at an x within it, rounded toward the start, by the multiply that the game divides with.
inline s32 ramp_height(s32 x) { return divide_by<597>(s32(u32(x - ramp_low_x) * ramp_rise)) + ramp_start_height; }
