// What the walks of the first list against the second and over its pairs, and the contacts that they call, share.
#pragma once

#include "game/contact_steps.h"
#include "game/stage-b/turned_record.h"
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {

/// The type bytes (+2) that these walks tell apart.
struct TypeByte {
    enum : u8 {
        type_8 = 8,
        type_13 = 13,
        type_17 = 17,
        type_27 = 27,
        type_28 = 28,
        type_39 = 39,
        type_41 = 41,
        type_42 = 42,
        type_48 = 48,
        type_51 = 51,
        type_52 = 52,
    };
};

/// The answers of resident_80023A04 that the pairs tell apart: 0 turns the record toward the angle word that it leaves,
/// 2 is a contact; a negative one does nothing.
struct PairTestAnswer {
    enum : s32 { turn = 0, contact = 2 };
};

/// resident_turn_direction toward the angle word, from the record's heading (+0x60).
inline Call measure_heading_turn(Ptr<TurnedRecord> record) { return measure_turn(record->current_heading()); }

}  // namespace stage_b::contacts
