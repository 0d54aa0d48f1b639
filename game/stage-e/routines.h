// Routines of stage E that objects in several of its folders use, each under one name.
#pragma once

#include "game/game.h"
#include "game/resources.h"

// ---- routines that objects of several kinds install or call ----

/// The kind-switched objects' behaviour, which their spawners and the two-variant object's companion install.
inline constexpr Routine kind_switched_behaviour{0x80112100};
/// (object): behaviour set A's two-part set-up of its type 0; the reactive prop sets up its two parts with it.
inline constexpr Routine set_up_two_parts{0x80113D44};
/// A drawing that hands resident_800328EC the word of its table that the current byte of the record's index sequence
/// picks, scaled by the two halves of +0x60, and steps the sequence on.
inline constexpr Routine index_sequence_drawing{0x8012E868};
/// (first source record, ordering table, count, fixed factor or 0): the model renderer's triangles and quads, cued from
/// the reference position, or all shaded by the one fixed factor that a caller hands in a3.
inline constexpr Routine reference_triangles{0x801316A8}, reference_quads{0x80131BB0};

/// Behaviour set A's dispatcher, the behaviour of its objects, which its spawners, the kind-switched objects and the
/// sequence objects install in the records they make.
inline constexpr Routine set_a_behaviour{0x801156A4};
/// (mover, listed record, anchor record): the contact of the main actor's passes and the object contacts, measured
/// from the point of the anchor record, the listed record's link word +0xC0.
namespace stage_e {
inline constexpr Routine range_and_angle_contact_at_placement{0x8010C008};
}
/// The table in overlay data (a record in overlay data, as some of its users call it) that several kinds hand to
/// resident_80077B38: the kind-switched, attached and bobbing objects and behaviour set A's type 9.
inline constexpr Address stage_e_table_80139294 = 0x80139294;

/// A low and a high bound, one entry per range number: behaviour set A's type 6 picks one by its saved kind (+0x60)
/// through range_of_kind, and the attached strip object and the key range test read them too.
struct KeyRange : Record {
    static constexpr u32 size = 4;
    FIELD(s16, low, 0)
    FIELD(s16, high, 2)
};
inline constexpr Array<KeyRange> key_range_table{0x80135BA0};

/// Behaviour set F's kind table, one entry per kind index: the low and the high bound of one axis that the range clamp
/// holds the object to, and the set-up argument that its set-up hands to resident_80041194 in a2.
struct KindTableEntry : Record {
    static constexpr u32 size = 6;
    FIELD(s16, low_bound, 0x00)     // the lower bound, which the range clamp reads
    FIELD(s16, high_bound, 0x02)    // the upper bound, which the range clamp reads
    FIELD(u8, axis_selector, 0x04)  // 0: x, any other value: z
    FIELD(u8, set_up_argument, 0x05)
};
inline constexpr Array<KindTableEntry> set_f_kind_table{0x80137214};
inline constexpr Array<KindTableEntry> set_f_range_table{0x80137214};  // the range clamp's name for it

/// (no arguments): appends the GPU primitive that copies one row of 16 palette colours within video memory.
inline constexpr Routine copy_palette_row{0x80111BE0};

/// (actor): walks the primary chain up to the first record that reacts to the actor; 1 after the range-test reaction.
inline constexpr Routine scan_chain{0x8010FB64};

/// (actor): the contact pass over list B of the third object list descriptor; 1 once a record there was tested.
inline constexpr Routine third_list_contact_pass{0x8010EEA8};

/// (parent, place index): a kind-18 actor, which runs a size cycle, at the fixed place of the stage that the index
/// picks from a position table; answers it, or 0.
inline constexpr Routine spawn_size_cycle_actor{0x80133574};

// The facing object and its slot marker create each other.
inline constexpr Routine facing_object_behaviour{0x8011B91C};
inline constexpr Routine slot_marker_behaviour{0x8011BED0};

/// The slot marker: it is made at a facing object's position, and carries that object's slot index.
struct SlotMarker : Actor {
    FIELD(u8, marker_state, 0x04)         // 0 set-up, 1 waiting, 2 hand-over, 3 ending
    FIELD(u8, hand_over_sub_state, 0x05)  // 1: spawn the facing object now
    FIELD(u8, byte_08, 0x08)
    FIELD(u8, byte_09, 0x09)
    FIELD(Ptr<Actor>, linked_record, 0x14)  // the record of func_80133574; the hand-over writes its +4, +5, +6
    FIELD(u8, hand_over_flag, 0x5E)         // set to 1 by the facing object's hand-over phase
    FIELD(s16, slot, 0x60)
    FIELD(u8, slot_byte, 0x60)  // its low byte, the new facing object's slot index
};

// ---- the windowed actor's workers ----

/// (actor): the travel step, which moves the windowed actor's position one frame along its target heading and climb
/// angle at its speed, forward or reversed by the direction bit.
inline constexpr Routine travel_step{0x80116620};
/// (actor): the roaming actor's zone check; the low half of the answer is a main state to switch to, or 0 for none.
inline constexpr Routine zone_check{0x80117188};

/// (subtype, parent, position triple, velocity triple): one short-lived moving child actor of kind 33, or 0.
inline constexpr Routine spawn_emitted_child{0x80133CAC};

/// An actor's halves from +0x60 on, as the routines that keep actor + 0x60 in a register reach them (no record of its
/// own lies there): +0x64 and +0x66 of the actor. The windowed actor's routines name them; the stand-alone actor step
/// only writes +0x64, the half that the windowed actor's cruise step reads as its target heading.
struct ActorFrom60 : Record {
    FIELD(u16, target_heading, 0x04)
    FIELD(u16, flag_half, 0x06)
};
inline constexpr s32 from_60_offset = 0x60;
/// The direction bit of flag_half: travel against the target heading.
inline constexpr u16 direction_bit = 1;

/// The windowed actor's linked record: the halves that are the source of an emitted child's vector, then the position
/// whose low halves place the children that the actor emits; its word +0x40 receives the sequence data.
struct WindowedLinkedRecord : Record {
    FIELD(s16, vector_x, 0x18)  // each times 95, over 16, makes the child's vector triple
    FIELD(s16, vector_y, 0x1E)
    FIELD(s16, vector_z, 0x24)
    // the aim-and-emit sequence's words for the same halves: column 0 of a 3x3 matrix of s16 stored row by row from
    // +0x18, its elements (row, column) (0, 0), (1, 0) and (2, 0)
    FIELD(s16, matrix_00, 0x18)  // the aim-and-emit sequence's
    FIELD(s16, matrix_10, 0x1E)  // the aim-and-emit sequence's
    FIELD(s16, matrix_20, 0x24)  // the aim-and-emit sequence's
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
    FIELD(u32, sequence_data, 0x40)
};

/// What a sequence start of the windowed actor uses: the address in overlay data that it hands to the resident sequence
/// routine, and the pointer to a shared data block whose words are offsets into the block, of the data that a started
/// sequence hangs on the linked record's word +0x40.
inline constexpr Address stage_e_data_80139B24 = 0x80139B24;
inline constexpr Cell<u32> windowed_sequence_block{resource_ptr_table.address + 27 * 4};

// ---- the roaming actor's next-state pick ----

/// The first pick takes a 16-byte class table by the planar distance to ref_position: below 301, 901 or 1601. Farther,
/// or while bits 0x8200 of the main actor's +0x17E are set, the first pick is 0.
inline constexpr s32 near_pick_below = 301, middle_pick_below = 901, far_pick_below = 1601;
inline constexpr Address near_class_table = 0x80135C18, middle_class_table = 0x80135C08, far_class_table = 0x80135BF8;

// ---- the windowed actor's target heights, by variant ----

/// Five rules, chosen through a table in overlay data by the variant: the ramp on x and the four constant rules. y
/// grows downward, so a smaller height is higher.
inline constexpr u32 height_rule_count = 5;
inline constexpr s16 ramp_low_x = 14868, ramp_high_x = 15465;  // the ramp spans 597 units of x
inline constexpr s16 ramp_start_height = -7116, ramp_end_height = -6348, ramp_rise = 768;
inline constexpr s16 constant_rule_minus_5487 = -5487, constant_rule_minus_7123 = -7123,
                     constant_rule_minus_5121 = -5121, constant_rule_minus_5272 = -5272;

/// The ramp's height at an x within it, rounded toward the start, by the multiply that the game divides with.
inline s32 ramp_height(s32 x) { return divide_by<597>(s32(u32(x - ramp_low_x) * ramp_rise)) + ramp_start_height; }

/// The class byte table: the base class of a chain record by its kind, which the chain passes and the chain scan read;
/// a kind's case then adds to it.
inline constexpr Table<u8> chain_kind_classes{0x80134C08};

// ---- behaviour set E ----

/// A state table in overlay data that objects hand to resident_object_set_state_table: the summoned object and the
/// two-variant object under this name.
inline constexpr Address state_table_801393C0{0x801393C0};
/// Behaviour set E's set-up table, which every set-up of the set hands to resident_object_set_state_table (as a1);
/// some hand it to resident_80077C40 as well.
inline constexpr Address set_e_set_up_table{0x801393C0};
/// The code in a set E object's trigger byte that releases its waiting state; code outside the set writes it.
inline constexpr u8 set_e_triggered = 3;

/// (parent): a type-5 object of behaviour set A whose parent is the caller's record, or 0; its callers' child
/// spawner.
inline constexpr Routine spawn_type_5{0x80115D84};
/// (): a reactive prop of variant 2 (kind 32), with no parent, or 0.
inline constexpr Routine spawn_variant_2_prop{0x8012C2B4};
/// (parent, type): the companion spawner: stage Z's spawner of its placed object, whose copy here installs stage E's
/// behaviour routine 0x8012B464; the new record, or 0.
inline constexpr Routine spawn_companion{0x8012B654};

// ---- behaviour set H ----

/// (parent): builds the linked group of five records around the parent; a failed allocation ends it quietly.
inline constexpr Routine spawn_linked_group{0x80126608};
/// (actor): the part record set-up of a group record, its lifecycle-0 set-up: takes the two or three part records that
/// it needs and advances its lifecycle byte from 0 to 1, or, when fewer are free, writes 3 there, where the drivers
/// hand it to resident_8007A624.
inline constexpr Routine set_up_part_records{0x80126A80};
/// (actor): the linked-state step, the lifecycle-1 step of a group record, which the first driver pair runs on.
inline constexpr Routine linked_state_step{0x801267E8};

/// (parent): a kind-switched object of kind 2, or 0.
inline constexpr Routine spawn_kind_2_object{0x80112948};
