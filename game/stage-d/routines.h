// Routines and tables of stage D that objects in several of its folders use, each under one name.
#pragma once

#include "game/game.h"

// ---- behaviours and checks that other kinds install or call ----

/// The eight-type actor's behaviour: it runs the worker of the actor's type. Spawners install it in the records that
/// they make.
inline constexpr Routine eight_type_behaviour{0x8012DA04};
/// (actor): the multi-part actor's hit reaction check: 1 when a pending hit was taken (a reaction state entered, or
/// the hit absorbed), 0 when none was pending or it was ignored; the multi-part actor's swing and the composite's
/// handlers ask it after each step.
inline constexpr Routine check_multi_part_hit{0x801308E0};

/// The set-up that the two-variant actor and the three-child parent's sequence make alike: resident_800519E0's a1
/// and table, and the address in overlay data that the set-up stores in +0x7C.
inline constexpr int shared_set_up_a1 = 13;
inline constexpr Address shared_set_up_table = 0x8014C0BC, data_8014DE54 = 0x8014DE54;
/// A parameter record of resident_8006CBD0 that two sequences hand it: the twelve-state sequence in its rising case,
/// the composite's kind-4 sequence (its phase_2_record) in its phase 2 while +0x42 is 0.
inline constexpr Address parameter_record_8014A1E0 = 0x8014A1E0;
inline constexpr Address rising_case_record = parameter_record_8014A1E0;  // the twelve-state sequence's

// ---- resident data that stage D's routines read ----

/// The attachment ride's speed table: six signed bytes, three while its +0x165 is 0 and three while it is not; of
/// each three, one for bit 0x10, one for bit 0x40 and one for neither.
inline constexpr Table<s8> ride_speed_table{0x800A4708};
/// The default triple that the main actor's requests write to its +0x7A, +0x7C and +0x7E when its +0x2A is neither
/// 0x1D nor 0x1F, and the default code byte that they write to +0x2A then.
inline constexpr Table<u16> default_triple{0x800A4FF0};
inline constexpr Cell<u8> default_code_byte{0x800A4FF6};

// ---- contacts of an acting record with objects and their part records ----

/// (acting record, obstacle, its part, mode): 0 when apart, 1 pushed aside, 2 or 3 set against the part's low-y or
/// high-y end; contact_angle holds the direction. Mode bit 0 tests one step of the record's own motion ahead.
inline constexpr Routine resolve_obstacle_contact{0x80111620};
/// (acting record, object it stands on, that object's part 1): keeps the acting record on the turned and tilted part.
inline constexpr Routine place_on_sloped_object{0x80111B34};
/// (acting record, platform, one of its parts): 0 apart, 1 pushed aside, 2 set against the part's low-y end (where
/// support_object_ptr may note the platform), 3 against its high-y end.
inline constexpr Routine resolve_platform_contact{0x80111E18};
/// (record): pairs it with the first object of the primary object list that a resident test accepts, and marks
/// its +0x2B with 2 or 4; the byte stays as it was when no object is accepted.
inline constexpr Routine pick_primary_list_object{0x801141C8};

/// (acting record, object, part): stage A's contact with a solid object at a linked position, at stage D's address.
inline constexpr Routine touch_at_linked_record{0x80112188};
/// (actor, segment, its link): attaches the actor to a turning segment it reaches; 0 when it doesn't.
inline constexpr Routine attach_to_segment{0x80110584};
/// (actor, object, link): contact with the object's cylinder placed by its link record.
inline constexpr Routine contact_linked_cylinder{0x8010F034};
/// (actor, object, link): contact with the object's tilted box.
inline constexpr Routine contact_tilted_box{0x8010F390};

// ---- the variant children and the pivot record ----

/// (parent or 0, variant): a child whose behaviour routine is variant_actor_behaviour, or 0.
inline constexpr Routine spawn_child{0x8011C610};
inline constexpr Routine variant_actor_behaviour{0x8011C164};
/// (position block, flag, shift): keeps the position block on a circle around the pivot record, turned by the angle
/// step of the record at the pivot's word +0xC0 shifted right by the shift count.
inline constexpr Routine carry_position{0x8012A814};
/// (position block): the angle from the block toward the pivot record.
inline constexpr Routine heading_to_pivot{0x8012CE8C};
/// The child-list actor's behaviour routine, which the kind-4 composite actor also gives its companion.
inline constexpr Routine child_list_actor_driver{0x80129C00};
/// The behaviour routine of the companion that the two-kind actor and a spawner of the composite actors make; no
/// module holds it, and the host runs it.
inline constexpr Routine companion_behaviour{0x80145230};

// ---- the kind routines that a driver runs, and the scripts, drawing and contact routines beside them ----

/// (record): the list contact scan: 1 at the first qualifying entry of the scratchpad object list, touching or not
/// (the two enter state 2 on a vertical contact coded 2), 0 when there is none; progress_800BF80D while that is set.
inline constexpr Routine scan_for_record_contact{0x80110DE8};
/// (start, end): draws the 3D segment between two triples of s16.
inline constexpr Routine draw_shaded_line{0x8013DD34};
/// A block of overlay data whose address these actors hand to resident routines; no body reads it.
inline constexpr Address driver_param_table = 0x8014E4EC;
/// State tables that the resident program plays for them: the one that the progress script plays again and that the
/// sequence waiting for the trigger byte starts; the sequence cycle's, which the variant controller's second worker
/// also plays in its state 2; and the one that the sequence starting at once installs, which that worker plays in its
/// state 3.
inline constexpr Address state_table_80149564 = 0x80149564, cycle_state_table = 0x80149794,
                         state_table_80149854 = 0x80149854;
/// The value of the trigger byte +0x2B at which scripts go on; the state-table sequences call +0x2B the flag byte,
/// whose value 3 releases waiting workers, and the variant controller's workers read its 3 as the end of their state 1.
inline constexpr u8 triggered = 3;
/// The word and the table that the threshold toggle and kind routine 95's common part hand to resident_800519E0 as
/// its a2 and a3 (with a1 = 18) while toggle_level is at toggle_threshold or above.
inline constexpr Cell<u32> toggle_setup_word = resource_ptr_table[29];
inline constexpr Address toggle_setup_table = 0x8014C02C;
inline constexpr u8 toggle_threshold = 25;

// ---- the composite actor's swing ----

/// The word in which the composite swing keeps the answer of its call with id 129 while the swing runs; 0 when none.
inline constexpr Cell<u32> call_word_8014A270{0x8014A270};
inline constexpr Cell<u32> handle_word{0x8014A270};  // the multi-part actor's hit check's name for it

// ---- overlay tables ----

/// The data block in overlay data whose address stage D's actors hand to resident_80077B38 with
/// an entry number; no module holds its contents. The fixed-position set-up calls it the descriptor, other texts a
/// table address.
inline constexpr Address overlay_data_8014C808 = 0x8014C808;
inline constexpr Address swing_set_table = 0x8014C808;  // the parent-relative swing calls it so

/// A byte table in overlay data, indexed by the signed halfword +0x40 of the actors that copy a byte of it into +0x2A.
inline constexpr Table<u8> byte_table_801485F0{0x801485F0};

/// A box by kind: its height, then the first x and z bounds, then the second.
struct BoxEntry : Record {
    static constexpr u32 size = 10;
    FIELD(s16, height, 0)
    FIELD(s16, first_x, 2)
    FIELD(s16, first_z, 4)
    FIELD(s16, second_x, 6)
    FIELD(s16, second_z, 8)
};
inline constexpr Array<BoxEntry> box_table{0x80149EC4};
/// (record): fills the eight points of an arc at +0x60 from the bounds in the box_table entry of the record's variant
/// and from its reference point.
inline constexpr Routine build_arc_points{0x80129E8C};

// ---- the flag-gated spawner ----

/// (parent, variant, flag bit): a new actor of the variant actor dispatcher; 0 when its progress flag bit blocks it, or
/// when the allocation fails.
inline constexpr Routine spawn_flag_gated_actor{0x801252C0};

// ---- companion records: the swing actors' ----

/// (record): a companion record that points back at it through +0x10, as the swing actors point at it through theirs;
/// 0 when none can be made.
inline constexpr Routine make_companion_record{0x8013A730};

// ---- the indexed actor's leaf routines; the first is also the springy object's ----

/// (record, mode 0, 1 or 2): the amplitude, shrink, steps and centre of the oscillation of its linked values.
inline constexpr Routine start_oscillation{0x80133610};
/// (record): turns the sign of its speed into a push direction and answers how it reacts to a trigger: 0 when its
/// trigger flag is clear, else 1, or 2 while its +0x68 notes the parent's hold word.
inline constexpr Routine test_trigger{0x80133700};
/// (record): its four extents, scaled from its linked values.
inline constexpr Routine derive_extents{0x80133774};
