// Stage G's placed objects: made from the placement lists of overlay data, each stands at its entry's point or roams
// about it, and plays a sequence once its flag byte reads 3. Its placement entry is its parameter record.
#pragma once

#include "game/resources.h"
#include "game/stage-g/objects.h"

namespace stage_g::placed_objects {

/// One 20-byte entry of a placement list; ObjectParameters reads the same record.
struct PlacementEntry : ObjectParameters {
    static constexpr u32 size = 20;
    FIELD(u8, type_base, 1)  // plus the entry's index in its pass, less 128: the object's type byte
    FIELD(u8, link_id, 3)    // the id passed to resident_80051B04 for its link word, or no_link_id
    FIELD(s16, y, 6)
    FIELD(s16, heading, 0x0A)
    FIELD(u32, state_table, 0x0C)  // passed to resident_object_set_state_table
};

inline constexpr u8 list_end = 0xFF, no_link_id = 0xFF;

/// Its parameter record is its placement entry: `parameters().as<PlacementEntry>()`.
using PlacedObject = ClassObject;

/// Bits of Actor::type_index, the type byte.
struct PlacedType {
    enum : u8 {
        hand_over_mask = 0x1F,    // which behaviour a handed-over record takes
        a1_16 = 0x20,             // resident_800519E0 takes 16 in place of 15
        resource_word_21 = 0x40,  // and resource word 21 in place of 20
        placed = 0x80,            // it stays an object of this class
    };
};

/// Values of the request byte: 1 becomes 2 once byte 0x800BF816 is 0; 2 has the standing set created again, and makes
/// a running object end itself.
enum PlacementRequest : u8 { no_request, request_once_800BF816_clear, create_again };

inline constexpr Routine roaming_steps{0x8011D390};

/// Values of the kind/active byte: 3 as roaming starts, 9 at set-up and as roaming stops.
inline constexpr u8 kind_active_roaming = 3, kind_active_9 = 9;

}  // namespace stage_g::placed_objects
