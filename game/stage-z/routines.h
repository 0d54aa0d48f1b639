// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/effects.h"
#include "game/game.h"

// ---- resident data ----

/// The grab travel's step table: six signed bytes, by mode, and three further while the actor's +0x165 is nonzero.
inline constexpr Table<s8> grab_step_table{0x800A4700};

// ---- overlay tables ----

/// The sprites that stage Z's small objects hand to attach_sprite; the swinging object and the props take their
/// models from it too.
inline constexpr Address stage_z_sprite_table = 0x80140E40;
/// The motions and state tables that stage Z's scripted actors hand to the resident animation and script players.
inline constexpr Address state_table_80140F7C = 0x80140F7C;
/// The motions of stage Z's walkers: the jointed objects, followers, post objects, patrollers, hoppers and the
/// multi-phase object that runs at the main actor.
inline constexpr Address walker_motions = 0x80142108;
/// The motions that the multi-phase object that fires shots blends between, and the attached object's turned form.
inline constexpr Address turned_motions = 0x80141E14;
/// The models that the floating object and the oscillating object's sequenced part take, by their step index; the
/// oscillating object's second sequence takes the row after.
inline constexpr Table<s16> step_models{0x8013F208}, second_step_models{0x8013F210};
/// Factors by level, four bytes a level up to level 5: the floating object times its travel by the first half of its
/// level's, and the oscillating object its two waits by both halves.
inline constexpr Address level_factors = 0x8013F218;
/// The part table of the jointed objects' model, which the multi-phase object takes while it is idle.
inline constexpr Address idle_model_parts = 0x8013B9EC;
/// The tint packet that the column effect copies; the jittered model copies it into its frame too, and never reads it.
inline constexpr Address tint_template = 0x8010A1AC;
/// The bar drawing's word and the block after it, which the column effect draws its bars with and the arc flight its
/// point.
inline constexpr effects::ImageSheet bar_drawing_sheet{0x8013FFE0};

// ---- steps of objects ----

/// (actor): the opening phase of the contest's objects and of the phased sequences: it plays their opening
/// sequences and moves them on to phase 1 once those have ended.
inline constexpr Routine run_opening_phase{0x801169D0};

// ---- the contest's value pickers: (actor, column), the value in v0 ----

/// A value from a table of the stage's data, drawn from the group that the column and the low bits of
/// contest_choice name; the winning column of the bout draws from a table of its own.
inline constexpr Routine pick_value_by_choice{0x801165F8};
/// A code from 50 to 54 for a place of contest_counter, from the places that hold the column's value and how many
/// hold each of the two others; 54 for none.
inline constexpr Routine pick_code_by_counts{0x801166F4};

// ---- spawners: each answers the new record, or 0 when none is free ----

/// (owner, selector bit 1, 2, 4 or 8, two small values): a child whose variant the bit picks.
inline constexpr Routine spawn_selected_child{0x80133DA4};
/// (parent, code): a child that keeps the code as its variant.
inline constexpr Routine spawn_coded_child{0x8011FB18};
/// (parent): a child of the kind that the fixed-place object's steps spawn.
inline constexpr Routine spawn_step_child{0x801310F8};

// ---- tests ----

/// (actor): when the actor's zone takes part in the current zone (zones 1 to 3 together, any other alone), pushes it
/// onto the record stack and answers 1, whether or not the stack had room; else answers 0.
inline constexpr Routine push_if_in_current_zone{0x8012B118};
/// (parent, pitch, speed): a child that flies off along the parent's heading at that pitch.
inline constexpr Routine spawn_aimed_shot{0x8011632C};

// ---- contacts ----

/// (object, first walk): the contact walk of an object over the scratchpad lists: if asked, first list B of the
/// second descriptor, then list B of the first. Answers its event byte, whose bit 0 says that the second walk met a
/// record.
inline constexpr Routine walk_contact_lists{0x8010BE54};

// ---- set-up ----

/// (object, 0): gives a walking object its jointed model, size and flags on its first frame. Zero: try again.
inline constexpr Routine set_up_jointed_object{0x8011EB84};

// ---- the follower list ----
//
// Followers and post objects join one list behind the main actor. Its head is the member that joined last; each
// member keeps in its parent word the head that it replaced, and in byte +0xBF how many were marked before it.

/// Its bits 0-2 mark the variants that have joined; area_signal is the same word.
inline constexpr u32 joined_variants = 0x7;

/// (member): moves it after its leader and answers on how many axes it has arrived.
inline constexpr Routine track_leader{0x8011E000};
/// (member): one frame of a leap that bounces and turns about until the record is released.
inline constexpr Routine leap_and_bounce{0x8011E4C4};

// ---- the multi-phase object's routines that the post object also calls ----

/// (object): the next active state, which the caller stores in its state byte.
inline constexpr Routine choose_next_action{0x80123108};
/// (object): one frame of an arc of fixed speeds, which hands the object back to its active state on contact.
inline constexpr Routine fixed_arc{0x80124828};
/// (object): its movement actions, one frame each; the first four go toward the main actor or away from it by the
/// object's u16 +0x64.
inline constexpr Routine run_bounce_and_drop{0x80123318};
inline constexpr Routine rise_and_dive{0x80123880};
inline constexpr Routine repeated_hop{0x80123CE8};
inline constexpr Routine computed_arc{0x801240E4};
inline constexpr Routine high_computed_arc{0x801244DC};

// ---- behaviours that others install ----

/// The hopper's life, which a follower takes on when it is handed over.
inline constexpr Routine hopper_behaviour{0x8011DDC0};

// ---- spawners ----

/// (parent, code): an object that takes the parent's place where it has come down, or 0.
inline constexpr Routine spawn_follow_up{0x801335A0};
/// (record handed to the allocator, mode): a sprite of the four-variant object in that mode, or 0.
inline constexpr Routine spawn_four_variant_sprite{0x80112CD8};

// ---- stage set-up and the contact stack ----

/// (record, variant): unless a saved flag forbids it, a record that runs one of the stage's behaviours, or 0.
inline constexpr Routine spawn_flagged_actor{0x80127168};
/// Unless the area has changed, sets up two passes of sixteen rows each.
inline constexpr Routine set_up_row_passes{0x801350B4};
/// In the greyed-out area, sets up the seven entries of a table in the stage's data.
inline constexpr Routine set_up_grey_entries{0x80136434};
/// (actor): puts it on the stack of actors to be kept apart this frame; the new count, or 0 when the stack is full.
inline constexpr Routine push_contact_actor{0x8010E5C4};
/// (parent, number): a child that runs the stage's numbered-child behaviour with variant number + 13, or 0.
inline constexpr Routine spawn_numbered_child{0x80130D44};

// ---- steps of the floating, swinging and thirteen-part objects ----

/// (object): a travel frame of the three-part floating object.
inline constexpr Routine travel_floating_object{0x8012C978};
/// (object): a frame of the floating object's timed sequence.
inline constexpr Routine time_floating_object{0x8012CA78};
/// (object): a frame of the floating object's sequence once it has been touched.
inline constexpr Routine run_touched_floating_object{0x8012CE34};
/// (parent): spawns the swinging object's companion; 0 when no record is free.
inline constexpr Routine spawn_swinging_companion{0x801339A4};
/// (record): draws the frame at the record's cursor +0x78 at its position, and moves the cursor on; installed at +0x7C.
inline constexpr Routine step_data_cursor{0x8013A5F0};
/// Asks for one record of a fixed kind and marks it as the spawners mark theirs; a0 is not read.
inline constexpr Routine request_marked_record{0x80139E2C};

// ---- what the object classes of the model-drawing stretch call ----

/// (any): draws the progress count on the screen.
inline constexpr Routine show_progress_count{0x801124AC};
/// (variant): nonzero when the object of the variant's entry may not be spawned now.
inline constexpr Routine entry_spawn_gate{0x80114838};
/// (variant): the same for the entries that a flag sends to one of two resident tests.
inline constexpr Routine flagged_spawn_gate{0x8011318C};
/// (record, entry): makes the record the object of an entry of the flagged table.
inline constexpr Routine become_flagged_object{0x801131E0};
/// (record, entry): makes the record the object of an entry of the other table.
inline constexpr Routine become_entry_object{0x80114874};
/// (record): re-initialises the record as an object of the phase-driven class.
inline constexpr Routine become_phased_object{0x8011C988};
/// Behaviours that the hand-over of an attached object installs.
inline constexpr Routine pair_class_behaviour{0x801128F0}, carried_class_behaviour{0x8011E870};

// What the props' spawner serves to other folders.
/// (position or 0, id): the record of the id, placed at the position when one is given, and marked.
inline constexpr Routine request_record_by_id{0x80130AA0};
