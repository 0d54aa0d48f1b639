// Stage G's placed objects: made from the placement lists of overlay data, each stands at its entry's point or roams
// about it, and plays a sequence when it is triggered. Its placement entry stays its parameter record for life.
#pragma once

#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::placed_objects {

/// One 20-byte entry of a placement list; ObjectParameters reads the same record.
struct PlacementEntry : ObjectParameters {
    static constexpr u32 size = 20;
    FIELD(u8, type_base, 1)   // plus the entry's index in its pass, less 128: the object's type byte
    FIELD(u8, part_model, 3)  // the model that its linked part takes, or no_part_model
    FIELD(s16, y, 6)
    FIELD(s16, heading, 0x0A)
    FIELD(u32, sequences, 0x0C)  // the state table that the object runs its sequences from
};

inline constexpr u8 list_end = 0xFF, no_part_model = 0xFF;

/// Its parameter record is its placement entry: `parameters().as<PlacementEntry>()`.
using PlacedObject = ClassObject;

/// Bits of Actor::variant, the type byte.
struct PlacedType {
    enum : u8 {
        hand_over_mask = 0x1F,  // which behaviour a handed-over record takes
        more_parts = 0x20,
        other_set_up_word = 0x40,
        placed = 0x80,  // it stays an object of this class
    };
};

enum PlacementRequest : u8 { no_request, renew_after_entry_flag, renew_now };

inline constexpr Routine roaming_steps{0x8011D390};

/// Values of Actor::flags while the object is busy roaming, and at rest.
inline constexpr u8 roaming_flags = 3, at_rest = 9;

}  // namespace stage_g::placed_objects
