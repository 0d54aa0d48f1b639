// Routines of stage O that objects in several of its folders call, each under one name.
#pragma once

#include "game/game.h"
#include "game/vector.h"

namespace stage_o {

// The contact module's passes, which the contact dispatcher runs in this order.
/// (subject): the subject's contacts with the first object list; the dispatcher passes the main actor.
inline constexpr Routine subject_against_first_list{0x8010AFF8};
/// The passes of the primary chain over the first and the second object list; neither takes an argument.
inline constexpr Routine chain_against_first_list{0x8010B174}, chain_against_second_list{0x8010B36C};
/// The records of the first object list that are not excluded against every active record of the second; no argument.
inline constexpr Routine first_list_against_second{0x8010AD5C};

// The contact routines that a listed record's type byte selects: (subject, listed record, its link record). The
// subject is the main actor, a chain record or a list record.
/// Type 17: a solid upright cylinder.
inline constexpr Routine upright_cylinder_contact{0x80109AA0};
/// Type 8: the subject lands on or bumps against a tilted slab.
inline constexpr Routine subject_tilted_slab_contact{0x80109E04};
/// Type 71: stage B's contact with a cylinder measured at the listed record's link record.
inline constexpr Routine range_and_angle_contact_at_placement{0x801097BC};
/// Type 8, for a chain record: the tilted-slab contact of other actors, of an actor record that meets a tilted slab.
inline constexpr Routine other_actor_tilted_slab_contact{0x8010A138};
/// Type 71, for a chain record: puts the chain record against the listed record, around its link record or on top.
inline constexpr Routine put_against_listed_record{0x8010A9A4};
/// Type 8, for an outer record of the pair pass: the tilted-slab contact routine, the contact of a subject record with
/// a tilted slab.
inline constexpr Routine tilted_slab_contact{0x8010AB14};
/// (outer record, type-100 record): stage H's relation test.
inline constexpr Routine relation_test{0x801092D4};
/// (subject, listed record of type 103): the reaction of one record to an object record, stage H's routine.
inline constexpr Routine react_to_object_record{0x8010940C};

// The tests of the contact search: (record, listed record, link) → 1 on a hit.
/// When the record's reference point is on or near the listed record; it then ends the list pass and leaves the link
/// in contact_linked_record_ptr.
inline constexpr Routine test_support_contact{0x8010A870};
/// When the record's second point is at an end of the tilted slab, which it then takes.
inline constexpr Routine test_slab_end_grip{0x8010A55C};

// The multi-phase object's moves and what they call.
/// (object) → 1 when the main actor is near enough to touch the object, else 0: the main actor proximity test of
/// stage O, whose code stage H holds under its name.
inline constexpr Routine proximity_test{0x8010DC20};
/// (object): records the object's next move kind and the sub-state that goes with it.
inline constexpr Routine choose_state{0x8010DD0C};
/// (parent, variant): launches a ballistic child placed at the placement record in the parent's +0x100.
inline constexpr Routine spawn_ballistic_object{0x80118268};
/// (parent): launches a homing child placed at the placement record in the parent's +0xC4, and counts it in game/'s
/// live_record_count.
inline constexpr Routine spawn_homing_object{0x80118A44};
/// The behaviour routines that hand the multi-phase object to each other through its behaviour word: its driver and
/// the path playback state routine, which the driver installs in its place on its hand-over path, and which installs
/// the driver again in one of its case blocks.
inline constexpr Routine multi_phase_driver{0x80110FE8}, play_path{0x801114C4};

// The mesh effect's trail: its behaviour fills these tables, and its drawers read them. They lie back to back, so
// the colour word after the last point is the first four width bytes.
inline constexpr u32 trail_length = 32;
/// The trail's points, newest first; a point whose x and y are both 0 is absent; the pad halves are not the trail's.
inline constexpr Array<ShortVector> trail_vertex_table{0x80126968};
inline constexpr Table<u32> trail_colour_table{0x80126A68};
inline constexpr Table<u8> trail_width_table{0x80126AE8};  // half-widths
/// The mesh drawer's wobble angles.
inline constexpr Table<s32> mesh_angle_table{0x80126B08};

// The late objects at the end of the image.
/// The behaviour routines that the placed child spawners install: the ballistic object and the homing object.
inline constexpr Routine run_ballistic_object{0x80117DF8};
inline constexpr Routine run_homing_object{0x8011845C};
// Nonzero in game/'s end_objects_flag ends the flyers, the ballistic objects and the homing objects; game/'s
// flyer_count counts the live flyers.
// The late object kinds: the ballistic object's burst spawns flyers, at most four alive at once.
/// The flyer's behaviour routine, which its spawner installs.
inline constexpr Routine flyer_behaviour{0x801172B0};
/// (record): one flyer at the record's position, unless four live; 1 when it was made.
inline constexpr Routine spawn_flyer{0x80117AC8};
/// (record): the ballistic object's set-up, which gives it its sizes and starting speeds.
inline constexpr Routine set_up_ballistic_object{0x80117BF4};
inline constexpr u8 flyer_limit = 4;

}  // namespace stage_o
