// Routines of stage H that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"

// What the returning object and the spinning returning object share.
/// (record): once, in lifecycle 0: clears the flight fields and gives the record its size and variant values.
inline constexpr Routine common_object_set_up{0x8010D394};
/// (record): the returning object's launch: pitch, speed, counters, and its place at an offset from the current
/// actor's coordinate record.
inline constexpr Routine launch_returning_object{0x8010C198};
/// (record): the spinning returning object's launch.
inline constexpr Routine launch_spinning_object{0x8010CA3C};
/// (record): the arrival test, 1 when the object lies within 230 units, on each axis, of the point that the offset
/// (0, -100, 0) gives through the current actor's coordinate record, else 0.
inline constexpr Routine has_arrived{0x8010C0A8};

/// The a0 of the returning object's calls of resident_80074590 and resident_80031470 at a hit.
inline constexpr s32 hit_80074590_a0 = 14, hit_80031470_a0 = 2;

/// (parent, flag byte, variant): makes one object record of kind 211 next to the parent.
inline constexpr Routine spawn_stage_object{0x8010DD30};

// The flow control's passes and the contact steps that they hand list records to.
/// (actor, listed record, its reference record): stage B's contact of the two, measured from the reference record.
inline constexpr Routine range_and_angle_contact_at_placement{0x80109808};
/// (actor, kind-7 record, its reference record): the contact at the record's swing point.
inline constexpr Routine swing_point_contact{0x80109ED8};
/// (record, object record of kind 106): the reaction of one record to an object record; stages J, L, M and O hold
/// the same routine.
inline constexpr Routine react_to_object_record{0x80109458};
/// The pair passes that the phase dispatcher runs on every run, in this order; none takes an argument.
inline constexpr Routine pair_chain_with_list_zero{0x8010A47C}, pair_chain_with_list_one{0x8010A5F8},
    pair_list_zero_with_list_one{0x8010A2D4};

// The stage's set-up actor and what it starts.
/// (set-up record, table index): spawns one spawn table's actors, listing them for a nonzero index.
inline constexpr Routine spawn_table{0x8010DDE4};
/// (0 to reset, nonzero to step): the channels of palette_anim_table, each stepping through its list of frames.
inline constexpr Routine animate_palettes{0x8010DF5C};
/// (): fills the point shell tables of the dot cloud drawer.
inline constexpr Routine fill_point_shell{0x80113330};

// The state actor's proximity test and next-state chooser.
/// (actor): the proximity test, nonzero when the main actor touches it.
inline constexpr Routine proximity_test{0x8010E550};
/// (actor): chooses the next running state from the pattern table.
inline constexpr Routine choose_state{0x8010E63C};
/// (actor, pattern): the index of the warp's destination in warp_point_table.
inline constexpr Routine choose_warp_point{0x8010E74C};
/// (state actor): the running states that lie in routines of their own.
inline constexpr Routine warp{0x8010EDF8}, aim_and_run{0x8010F48C}, pause_state_routine{0x8010FCF0},
    aim_and_spawn{0x801113B0}, pitched_dash{0x80111B34};
/// (companion record): the behaviour routines of the state actor's ground marker and of the first run's rising record.
inline constexpr Routine ground_marker{0x80110B38}, rising_record{0x8010E380};

// The morph actor.
/// (morph actor): one frame of the morph sequence that its morph state chooses; 1 once the sequence has ended.
inline constexpr Routine morph_step{0x8011866C};
