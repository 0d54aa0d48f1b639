// Routines of stage Z that objects in several of its folders call or install, each under one name.
#pragma once

#include "game/effects.h"
#include "game/game.h"

// ---- resident data ----

/// The step table of the grab placement step: six signed bytes, three by mode, and the three after them while the
/// actor's +0x165 is nonzero.
inline constexpr Table<s8> grab_step_table{0x800A4700};

// ---- overlay tables ----

/// The model table, as the props and the swinging object call it: they hand it to resident_80077B38 with a model
/// number.
inline constexpr Address stage_z_model_table = 0x80140E40;
/// The same address under a neutral name, for the objects that hand it to resident_80077B38 without a role for it.
inline constexpr Address table_80140E40 = 0x80140E40;
/// A table in overlay data that many of stage Z's objects hand to the resident state-table and motion routines.
inline constexpr Address table_80140F7C = 0x80140F7C;
/// The same address, as the data block that the triggered state-table objects pass with every state table.
inline constexpr Address data_block_80140F7C = 0x80140F7C;
/// A table in overlay data that many of stage Z's objects hand to resident_80077C40 and the resident routines like it.
inline constexpr Address table_80142108 = 0x80142108;
/// The same table, as the motion table of the hoppers, followers, post objects and the ground-contact record.
inline constexpr Address stage_z_motion_table = 0x80142108;
/// The multi-phase object's family table in overlay data, which it hands to resident routines; no body reads it.
inline constexpr Address family_table_80141E14 = 0x80141E14;
/// The same address under a neutral name.
inline constexpr Address table_80141E14 = 0x80141E14;
/// The part-step values of the timed part sequence, by the step index: phase 1 takes the first row, phase 3 the row
/// after.
inline constexpr Table<s16> phase_1_part_steps{0x8013F208}, phase_3_part_steps{0x8013F210};
/// The same first row: the floating object's step table.
inline constexpr Table<s16> floating_object_step_table{0x8013F208};
/// Wait factors by the progress counter clamped to 5, four bytes an entry: the first u16 is the wait factor of phase
/// 0, the second that of phase 2.
inline constexpr Address wait_factor_table = 0x8013F218;
/// The same table: the floating object's timer table, whose first u16 is the timer factor.
inline constexpr Address floating_object_timer_table = 0x8013F218;
/// The set-up table, as the first-frame set-up knows it, that it and the multi-phase object's set-up variant A hand
/// to resident_800519E0 as a3 (variant B hands table_8013B9C4 in its place).
inline constexpr Address set_up_table_8013B9EC = 0x8013B9EC;
/// The initial `tint_block` that the column effect copies; the jittered model copies it into its frame too, and never
/// reads it.
inline constexpr Address initial_tint_block = 0x8010A1AC;
inline constexpr Address bytes_8010A1AC = 0x8010A1AC;  // the same four bytes, where their role is not known
/// The word at 0x8013FFE0 and the entry after it, by their address, where their role is not known: the arc flight
/// draws its point with them. The column effect knows them as the word and the block after it that its bars are drawn
/// with.
inline constexpr Cell<u32> word_8013FFE0{0x8013FFE0};
inline constexpr Cell<u32> bar_drawing_word{0x8013FFE0};  // the column effect's
inline constexpr Address entry_8013FFE4 = 0x8013FFE4;
inline constexpr Address bar_drawing_block = 0x8013FFE4;  // the column effect's

// ---- steps of objects ----

/// (actor): one short motion sequence of the contest's objects and of the phased sequences, as their phase 0; when it
/// ends, the state byte +5 moves on by one.
inline constexpr Routine run_motion_sequence{0x801169D0};

// ---- the contest's value pickers: (any, column), the value in v0; a0 is not read ----

/// An entry of a table of the stage's data, drawn from a group of its entries; the contest's value picker, in whose
/// words the group is the one that the column and the low bits of contest_choice name, and while bits 4-5 of
/// contest_choice equal the column shifted left by 4 the entry comes from a table of its own.
inline constexpr Routine pick_table_entry{0x801165F8};
/// A value from 50 to 54 for a slot of shared_counter, from the slots that hold the column's value and how many
/// hold each of the two others; 54 for none.
inline constexpr Routine pick_slot_value_by_counts{0x801166F4};

// ---- spawners: each answers the new record, or 0 when none is free ----

/// (parent, kind bit 1, 2, 4 or 8, start index, target index): a hop object of the kind that the bit picks.
inline constexpr Routine spawn_hop_object{0x80133DA4};
/// (parent, sub-type): one post object, linked to its parent, with the sub-type at +3.
inline constexpr Routine spawn_post_object{0x8011FB18};
/// (parent): a prop of variant 17, which the sequence steps spawn; or 0.
inline constexpr Routine spawn_prop_variant_17{0x801310F8};

// ---- tests ----

/// (actor): when the actor's zone number +0x2A equals the current zone selector (the scratchpad byte 0x1F800207), or
/// is below 4 while the selector is 1 to 3, pushes it onto the contact stack and answers 1, whether or not the stack
/// had room; else answers 0.
inline constexpr Routine push_if_in_current_zone{0x8012B118};

// ---- contacts ----

/// (object, first walk): the contact walk of an object over the scratchpad lists: if asked, first list B of the
/// second descriptor, then list B of the first. Answers the object's byte +0x2B, where the walks leave their marks:
/// bit 0 a contact, 0x80 a record attached.
inline constexpr Routine walk_contact_lists{0x8010BE54};

// ---- set-up ----

/// (record, 0 or 1): sets up a hopper or post object on its first frame: registers it, which may be refused, and
/// writes its default size and flag fields. Zero: refused, try again.
inline constexpr Routine set_up_on_first_frame{0x8011EB84};

// ---- the follower list ----
//
// Followers and post objects join one list, whose first member follows a record linked to the main actor and every
// later member the one that joined before it. Its head is the member that joined last; each member keeps in its
// parent word the head that it replaced, and in byte +0xBF how many were marked before it.

/// (member): moves it after its leader and answers on how many axes it has arrived.
inline constexpr Routine track_leader{0x8011E000};
/// (member): one frame of a leap that bounces and turns about until its timer sets the life state to 3.
inline constexpr Routine leap_and_bounce{0x8011E4C4};

// ---- the multi-phase object's routines that the post object also calls ----

/// (object): the next active state, which the caller stores in its state byte; the post object's action choice.
inline constexpr Routine choose_next_action{0x80123108};
/// (object): one frame of an arc of fixed speeds, which hands the object back to its active state on contact; the post
/// object's hand-over routine.
inline constexpr Routine fixed_arc{0x80124828};
/// (object): its movement actions, one frame each; the first four go toward the main actor or away from it by the
/// object's u16 +0x64. The second computed arc is the first without its horizontal movement and its sine hold.
inline constexpr Routine run_bounce_and_drop{0x80123318};
inline constexpr Routine rise_and_dive{0x80123880};
inline constexpr Routine repeated_hop{0x80123CE8};
inline constexpr Routine computed_arc{0x801240E4};
inline constexpr Routine computed_arc_without_horizontal_movement{0x801244DC};

// ---- behaviours that others install ----

/// The hopper's life-state dispatcher, which a follower takes on as its behaviour when it is handed over.
inline constexpr Routine hopper_life_state_dispatcher{0x8011DDC0};

// ---- spawners ----

/// (parent, angle, speed factor): one launched object, which flies off along the parent's heading at that angle.
inline constexpr Routine stage_z_spawn_launched_object{0x8011632C};
/// (parent, kind plus 50): a record of the idling and patrolling object class, with that value at +3, from which its
/// set-up subtracts 50; or 0.
inline constexpr Routine spawn_patrolling_object{0x801335A0};
/// (record handed to the allocator, mode): a four-variant object of variant 0 in that mode, or 0.
inline constexpr Routine spawn_four_variant_object{0x80112CD8};

// ---- stage set-up and the contact stack ----

/// (parent or 0, mode): unless bit 0 of progress_800BFA49 is set, the once-only spawned actor, or 0.
inline constexpr Routine spawn_once_only_actor{0x80127168};
/// Unless bit 0x20 of the u16 at 0x800BFE56 is set, builds 16 blended copies of two blocks of colour rows in video
/// memory, in two passes of sixteen rows.
inline constexpr Routine build_blended_copies{0x801350B4};
/// While the progress byte 0x800BF873 is nonzero, greys the seven rectangles that a table in the stage's data lists.
inline constexpr Routine grey_listed_rectangles{0x80136434};
/// (actor): puts it on the contact stack of the records to be tested against each other this frame; the new count,
/// or 0 when the stack is full.
inline constexpr Routine contact_stack_push{0x8010E5C4};
/// (parent, offset): a prop of variant 13 plus the offset, or 0.
inline constexpr Routine spawn_prop_by_offset{0x80130D44};

// ---- steps of the floating, swinging and thirteen-part objects ----

/// (object): one step of the y between the two turning points, at a constant speed.
inline constexpr Routine move_between_turning_points{0x8012C978};
/// (object): a frame of the four-phase sequence: a wait, a resident call, three part steps.
inline constexpr Routine four_phase_sequence{0x8012CA78};
/// (object): a frame of the oscillating object's factor pulse and sink sequence, six steps, which the floating object
/// runs in main state 2 as its touched-state sequence.
inline constexpr Routine factor_pulse_and_sink_sequence{0x8012CE34};
/// (parent): the span spawner: makes a span object over two points of the parent, which the swinging object calls
/// its companion; the new record, or 0 when none was allocated.
inline constexpr Routine spawn_span{0x801339A4};
/// (record): draws the frame at the record's cursor +0x78 at its position, and moves the cursor on; installed at +0x7C.
inline constexpr Routine draw_cursor_frame{0x8013A5F0};
/// Asks for the record of id 1549 and sets bit 7 of its byte +0x28, as the spawners do; a0 is not read.
inline constexpr Routine request_record_1549{0x80139E2C};

// ---- what the object classes of the model-drawing stretch call ----

/// (any): shows the progress count: the progress byte 0x800BF9CA plus one, formatted as a text and handed to
/// resident_80079374.
inline constexpr Routine progress_number_text{0x801124AC};
/// (entry): the resident answer for the id of an entry of the ten-byte table; nonzero makes the caller skip its
/// spawn.
inline constexpr Routine hand_on_entry_id{0x80114838};
/// (entry): the same for an entry of the 4-byte table, whose top bit picks one of two resident routines.
inline constexpr Routine hand_on_entry_value{0x8011318C};
/// (record, entry): sets the record up from an entry of the 4-byte table.
inline constexpr Routine set_up_from_entry{0x801131E0};
/// (record, entry): sets the record up from an entry of the ten-byte table.
inline constexpr Routine set_up_from_ten_byte_entry{0x80114874};
/// (record): the takeover start, which turns the record into the multi-phase object.
inline constexpr Routine takeover_start{0x8011C988};
/// Behaviours that the hand-over of an attached object installs.
inline constexpr Routine four_variant_behaviour{0x801128F0}, follower_behaviour{0x8011E870};

// What the props' spawner serves to other folders.
/// (address or 0, id): the record request by id, from one of two resident routines chosen by whether an address is
/// given; a record that comes back gets bit 0x80 of its byte +0x28 set.
inline constexpr Routine request_record_by_id{0x80130AA0};
