// Part records: the sub-records that objects link in their part tables from +0xC0, and the entries that fill them.
#pragma once

#include "game/vector.h"

/// A part record: a sub-record of an actor, whose address stands in the owner's part table from +0xC0. Most owners
/// take theirs from resident_8007AAE8 and set it up through resident_80051B04; others find theirs linked by the
/// resident set-up of the owner (stage A's drifting object, whose +0xC0 resident_80051B70 fills). `Actor`'s words
/// from +0xC0 are typed with it throughout; where a stage gives the record that it links there no layout (stage R's
/// four-variant anchor: a link to another record), the fields that it touches are only read or written through it.
struct Part : Record {
    // from its parent; stage D's chain actor and segmented surface: the offset from the preceding part
    NESTED(ShortVector, offset, 0x00)
    NESTED(ShortVector, jittered_halves, 0x00)  // stage A's two-part slider: part 1's, which its shake step jitters
    FIELD(s16, offset_x, 0x00)
    FIELD(s16, half_00, 0x00)  // where its role is not known
    FIELD(s16, offset_y, 0x02)
    FIELD(s16, half_02, 0x02)         // where its role is not known
    FIELD(s16, spin_tilt, 0x02)       // stage D's path-bound actor, its part record 0: the tilt from the spin angle
    FIELD(s16, slide_position, 0x02)  // stage A's two-part slider: part 2's slide position
    FIELD(s16, offset_z, 0x04)
    FIELD(s16, half_04, 0x04)       // where its role is not known
    FIELD(s16, length, 0x04)        // a composite actor's sub-record: a length
    FIELD(s16, parent_index, 0x06)  // -1: its parent block is the actor's own
    // stage D's chain actor, segmented surface and strip actor: the index of the preceding part, -1 for the first
    FIELD(s16, preceding_part_index, 0x06)
    FIELD(s16, half_06, 0x06)                  // where its role is not known
    FIELD(s16, link_index, 0x06)               // stage D's twelve-state sequence: an index into the actor's link words
    NESTED(ShortVector, rotation, 0x08)        // three angles, 4096 to a turn
    NESTED(ShortVector, own_values, 0x08)      // the same three, where they are only passed on by address
    NESTED(ShortVector, angle_block, 0x08)     // stage N's part walk: the part's angle block
    NESTED(ShortVector, own_data_block, 0x08)  // stage E's set D part pass: the part's own data block
    FIELD(s16, angle_08, 0x08)                 // the first of the three angles at +0x08
    FIELD(s16, half_08, 0x08)                  // where its role is not known
    FIELD(s16, spin_angle, 0x08)               // stage M's tail object: the spin angle of its linked part
    FIELD(s16, angle_x, 0x08)                  // stage Z's nine-kind class: the angle about x
    FIELD(s16, heading, 0x0A)
    FIELD(s16, angle_0A, 0x0A)        // the second of the three angles at +0x08
    FIELD(s16, half_0A, 0x0A)         // where its role is not known
    FIELD(s16, angle_base, 0x0A)      // stage D's twelve-state sequence
    FIELD(s16, angle_y, 0x0A)         // stage Z's nine-kind class: the angle about y
    FIELD(s16, angle_0C, 0x0C)        // the last of the three angles at +0x08
    FIELD(s16, half_0C, 0x0C)         // where its role is not known
    FIELD(s16, bob_offset, 0x0C)      // stage A's follower with bob and drop
    FIELD(s16, bounded_offset, 0x0C)  // stage B's bounded-offset actor
    FIELD(s16, angle_z, 0x0C)         // stage Z's nine-kind class: the angle about z
    FIELD(s16, rotation_angle, 0x0C)  // stage H's swinging object: the part's rotation angle
    FIELD(s16, half_0E, 0x0E)         // where its role is not known
    FIELD(s16, speed_0E, 0x0E)        // stage D's twelve-state sequence: the speed of the rise of +8
    // The owner's to use.
    FIELD(s16, half_14, 0x14)

    // The part's matrix block: a rotation, with its translation at +0x2C; a stage's own word for it stands beside it.
    NESTED(Matrix, matrix, 0x18)
    NESTED(Matrix, transform, 0x18)  // stage N's part walk (the part's world transform), stage L's spawners
    // stage A's seize, stage B's pulling actor, stage D's composite actors, stage E's draw set-ups and set D: the
    // part's transform block
    NESTED(Matrix, transform_block, 0x18)
    NESTED(Matrix, orientation, 0x18)  // stage K's craft: the part's orientation block
    NESTED(Vector, translation, 0x2C)
    FIELD(s32, world_x, 0x2C)
    FIELD(s32, world_y, 0x30)
    FIELD(s32, world_z, 0x34)
    FIELD(s16, x, 0x2C)  // the low halves of the same
    FIELD(s16, y, 0x30)
    FIELD(s16, half_30, 0x30)  // the same low half, where its role is not known
    FIELD(s16, z, 0x34)
    // stage Z's follower: the same low halves, which are not the x and z there (the upper halves of the words +0x2C,
    // +0x30 and +0x34 hold the integer x, y and z)
    FIELD(s16, half_2C, 0x2C)
    FIELD(s16, half_34, 0x34)  // the same low half of +0x34

    NESTED(ShortVector, scale, 0x38)  // 4096 is unit size
    FIELD(s16, scale_x, 0x38)
    // stage D's indexed actor, of its linked record: the first and second value, 4.12 factors of the actor's
    // extents, and the copy of the first
    FIELD(u16, first_value, 0x38)
    FIELD(s16, factor_38, 0x38)  // stage E's sets A and D: the first of the part's three factor values
    FIELD(s16, half_38, 0x38)    // where its role is not known
    FIELD(s16, scale_y, 0x3A)
    FIELD(u16, second_value, 0x3A)  // stage D's indexed actor
    FIELD(s16, factor_3A, 0x3A)     // stage E's sets A and D
    FIELD(s16, half_3A, 0x3A)       // where its role is not known
    FIELD(s16, fade_value, 0x3A)    // stage B's catcher, of its linked record: the value of its fade step
    FIELD(s16, scale_z, 0x3C)
    FIELD(u16, first_value_copy, 0x3C)  // stage D's indexed actor
    FIELD(s16, factor_3C, 0x3C)         // stage E's sets A and D
    FIELD(s16, half_3C, 0x3C)           // where its role is not known
    // The owner's to use.
    FIELD(u8, byte_3E, 0x3E)
    FIELD(u8, part_type, 0x3E)       // stage G's part routines
    FIELD(u8, flag_byte, 0x3E)       // stage D's composite actors: a sub-record's flag byte
    FIELD(u8, byte_3F, 0x3F)         // the owner's to set
    FIELD(u32, mesh, 0x40)           // the address of its live mesh block
    FIELD(u32, word_40, 0x40)        // where its role is not known
    FIELD(u32, part_data, 0x40)      // stage N's path actor, stage E's set D layouts: the address of the part's data
    FIELD(u32, shape_word, 0x40)     // stage M's attached parts: the shape word, handed to resident_800270F8
    FIELD(u32, triangle_list, 0x40)  // stage H's morph actor: the address of its triangle list
};

/// The reference record that a pair's contact is measured from, a part that an actor's +0xC0 points at: its reference
/// point is the part's translation, its integer x and z at +0x2C and +0x34.
struct ReferenceRecord : Part {
    FIELD(s32, y_word, 0x30)       // stage J's margined cylinder: the word whose low half is the reference's y
    FIELD(s16, swing_angle, 0x0C)  // stage H's kind-7 list objects and arm placement: the angle of the swing point
};

/// An anchor record: its halves +0x2C, +0x30 and +0x34 are a point x, y, z. Stage D's anchored actors take it from
/// their parent's words from +0xC0, and the dropping actor holds it at +0x10 from its state 2 on. Stage E's contact
/// routines measure the other record against it, stage D's actors place themselves at it.
struct AnchorRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    // stage D's anchored actor's landing test, stage E's margined cylinder: the whole word at +0x30, read signed
    FIELD(s32, y_word, 0x30)
    FIELD(s16, z, 0x34)
};

/// The parent record, the record whose address an actor holds at +0x10: its halves +0x2C, +0x30 and +0x34 give its
/// x, y and z, and some placements read its angles +0x0A and +0x0C as well.
struct ParentRecord : Record {
    FIELD(s16, angle_0A, 0x0A)  // stage B's parent-relative placement: angle B
    FIELD(s16, angle_0C, 0x0C)  // stage B's parent-relative placement: angle A, the tilt that its drivers test
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// How the entries of the overlays' part tables begin: where a set-up copies an entry, halfword 0 goes to the part's +6
/// and halfwords 1 to 3 to its +0 to +4. The named fields are the words of the stages that give those part fields a
/// role (stage E's layouts: the parent index; stages B and E: the offset); the halves are for the stages that give
/// none (stage B's rides and column give halfword 0 only as a number from the owner's set-up data).
struct PartPlacement : Record {
    static constexpr u32 size = 8;
    FIELD(s16, parent_index, 0)
    FIELD(s16, half_00, 0)  // where its role is not known
    NESTED(ShortTriple, offset, 2)
    FIELD(s16, offset_x, 2)
    FIELD(s16, half_02, 2)  // where its role is not known
    FIELD(s16, offset_y, 4)
    FIELD(s16, half_04, 4)  // where its role is not known
    FIELD(s16, offset_z, 6)
    FIELD(s16, half_06, 6)  // where its role is not known
};

/// An entry that also gives the id that the set-up passes to resident_80051B04 (its a2) with the part.
struct PartDescription : PartPlacement {
    static constexpr u32 size = 10;
    FIELD(s16, id, 8)
    // stage D's strip actor, stage E's behaviour set A: the part's model number, handed to resident_80051B04
    FIELD(s16, model_number, 8)
    FIELD(s16, half_08, 8)  // where its role is not known
};

/// An entry of eight halfwords: a placement, three halfwords for the part's +0x08 to +0x0C (its angles, where stages D
/// and E give them a role) and a last halfword for the part.
struct TurnedPartDescription : PartPlacement {
    static constexpr u32 size = 16;
    NESTED(ShortTriple, rotation, 8)
    FIELD(s16, angle_08, 8)   // stages D and E: the part's angles, copied into its +0x08 to +0x0C
    FIELD(s16, half_08, 8)    // where its role is not known
    FIELD(s16, angle_0A, 10)  // stages D and E: the second of the part's angles
    FIELD(s16, half_0A, 10)   // where its role is not known
    FIELD(s16, angle_0C, 12)  // stages D and E: the third of the part's angles
    FIELD(s16, half_0C, 12)   // where its role is not known
    // stages D and G: the model index, of the models that the list goes with; stage E: the model number
    FIELD(s16, model, 14)
    FIELD(s16, half_0E, 14)  // where its role is not known
};
using PartInitRecord = TurnedPartDescription;  // stage Q: the part_init_record
using PartListEntry = TurnedPartDescription;  // stage I's multi-part object: a part's eight s16 values in its part list

/// The part that the owner's link word at address `link` names, read afresh at each use.
template <class P = Part>
inline Cell<Ptr<P>> part_at_link(u32 link) {
    return at<Ptr<P>>(link);
}

/// Halves 0 to 3 of the entry to the part's +6, +0, +2 and +4, as the set-ups that call this name them (stages A and F:
/// the halves of the layout entry; stages E, G and K: the entry's halfwords, without a role), and +0x08 to +0x0C
/// cleared: the part's three angles as stage E's data names them, and the second triple of stage A's, which the
/// set-ups of stages F, G and K give only as zeros. `link` is the owner's, and is read again for each store.
inline void place_part_clearing_08_to_0C(Cell<Ptr<Part>> link, Ptr<PartPlacement> placement) {
    link->half_06() = placement->half_00();
    link->half_00() = placement->half_02();
    link->half_02() = placement->half_04();
    link->half_04() = placement->half_06();
    link->angle_08() = 0;
    link->angle_0A() = 0;
    link->angle_0C() = 0;
}

/// A piece record: the record that resident_8007B26C hands out, or 0, which the routines that fill one then hand to
/// resident_80027058. Its setters write +0x01 and +0x0C, whose use is the resident program's.
struct Piece : Record {
    FIELD(u8, byte_01, 0x01)
    FIELD(u8, piece_index, 0x02)      // stages B and M
    FIELD(u8, fragment_number, 0x02)  // stage Z's follower: the fragment number, 0 to 5
    FIELD(u8, byte_02, 0x02)          // where its role is not known
    FIELD(s16, half_0C, 0x0C)
    NESTED(Position, position, 0x1C)
    // the halves +0x1E, +0x22 and +0x26 of the same, where they have no role (stage Z's follower: it copies the
    // part's +0x2C, +0x30 and +0x34 halves to them)
    FIELD(s16, half_1E, 0x1E)
    FIELD(s16, half_22, 0x22)  // the same, +0x22
    FIELD(s16, half_26, 0x26)  // the same, +0x26
};

// The object stack: the top of a downward-growing stack of actor pointers, and its count, which the part set-ups
// test before they take a part from resident_8007AAE8.
inline constexpr Cell<u32> object_stack_ptr{0x800E7E74};
inline constexpr Cell<s16> object_stack_count{0x800ED098};
