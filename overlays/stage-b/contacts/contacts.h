// The records and resident routines that this area's contact routines and contact walks share.
#pragma once

#include "game/chain_record.h"
#include "game/contact_steps.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"

namespace stage_b::contacts {

// ---- the main actor ----

/// Values of MainActor::state.
struct MainActorState {
    enum : u8 { state_0 = 0, state_4 = 4, state_15 = 15, state_19 = 19, state_23 = 23, state_24 = 24 };
};

/// Values of MainActor::contact_code, the hit codes that the walks and handlers leave. code_1 is the code that the
/// take-hold case sets, and that the walk of list B leaves for a type-1 hit on sub-kinds 0, 98 and 99; board_end is
/// the one that a catch of a board's end sets; the others go by their values.
struct HitCode {
    enum : u8 { code_1 = 1, code_3 = 3, code_4 = 4, board_end = 8, code_9 = 9, code_12 = 12, code_81 = 0x81 };
};

/// Values of MainActor::code_16A, the contact codes of its byte +0x16A. A landing on an object that has a facing leaves
/// a landing side code: 3 when resident_turn_direction answers nonzero, else 2.
struct Code16A {
    enum : u8 { landing_side_2 = 2, landing_side_3 = 3, code_6 = 6, code_8 = 8, code_10 = 10 };
};

/// Bits of a turn code, which is a turn direction + 2; code_2 is that of direction 0.
struct TurnCode {
    enum : u8 { bit_01 = 1, code_2 = 2, bit_08 = 8 };
};

constexpr int value_198 = 198;           // the +0x46 that the flag copies of the turn code test for
constexpr int state_gate_bits = 0x0030;  // in its status: a contact changes its state only with one of them
/// What the walks write into +0x142 after the height-and-reach contact: sideways_push_142 after its sideways push, else
/// other_contact_142.
constexpr int other_contact_142 = 256, sideways_push_142 = 768;

inline bool turn_bit_0_equals_147(Ptr<MainActor> moving_record, s32 turn_code) {
    return (turn_code & TurnCode::bit_01) == moving_record->side();
}

inline void set_state_19(Ptr<MainActor> moving_record) {
    enter_state(moving_record, MainActorState::state_19);
    note_contact_direction(moving_record);
}

/// The two reaches less 12, which the take-hold case and list B's hits of types 1 and 53 store in +0x152 (the contact
/// reach, as the acceptance handlers call that cell). The other record's reach is read first.
inline s32 reaches_less_12(Ptr<MainActor> moving_record, Ptr<Actor> other) {
    const s32 other_reach = other->reach();
    return other_reach + moving_record->reach() - 12;
}

// ---- the other actors ----

/// A record of the primary chain, as the walks pair it with the list records. `contact_mark` is its contact mark: one
/// whose mark is not 0 takes part in no pair.
struct PrimaryRecord : ChainRecord {
    static constexpr int types = 11, marked = 2;
};

/// Its placement_enable allows a placement: a push-out before the reaction.
inline bool may_be_placed(Ptr<PrimaryRecord> primary) {
    return primary->placement_enable() == ChainRecord::placement_enabled;
}

/// The placement record, the record that an object's word +0xC0 points to: the low halves of its words +0x2C, +0x30
/// and +0x34 give the object's position as plain integers, and +0x0C an angle.
struct PlacementRecord : Record {
    FIELD(s16, angle, 0x0C)  // the board contacts: the board's angle, 4096 to a turn
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// A list record whose word +0xC0 points to its placement record, which the walks hand on to the contact routines.
struct PlacedListRecord : Actor {
    TABLE(Ptr<PlacementRecord>, placement_record, 0xC0)
};

/// A linked record, the record that an object's word +0xCC or +0xFC points to: the low halves of its words +0x2C,
/// +0x30 and +0x34 give the contact point.
struct LinkedRecord : Record {
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
};

/// An object that is touched at a point beside its own position, or beside that of a linked record.
struct OffsetObject : Actor {
    FIELD(u16, offset_x, 0x60)
    FIELD(u16, offset_y, 0x62)
    FIELD(u16, offset_z, 0x64)
};

// ---- resident routines ----

/// The answers of resident_8001F40C and test_linked_point. A negative one means no contact.
struct ContactClass {
    enum : s32 {
        class_0,
        class_1,
        class_2,
        class_3,
        side_contact = 2,  // test_linked_point: the horizontal penetration is the smaller
        y_contact = 3,     // test_linked_point: the y resolution may have run
    };
};

constexpr int reaction_a3_5 = 5;  // the a3 that some cases pass to resident_8001DC9C

}  // namespace stage_b::contacts
