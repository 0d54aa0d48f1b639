// The item-list actor's record and the entries of its list, shared by its behaviour, its draw routine, the
// accounting of a taken item and the trigger pass, which sees each entry as a trigger point.
#pragma once

#include "game/actor.h"

namespace stage_i::item_list {

/// One placed item, and the trigger point at its place. The list ends at an entry whose first byte is end_of_list.
struct ItemEntry : Record {
    static constexpr u32 size = 16;
    FIELD(u8, marker, 0x00)
    // counted_item, or any other value for another item; to the trigger test, the size index of the point, with
    // which 0 leaves the actor's +0x5E and +0x40 alone
    FIELD(u8, kind, 0x03)
    FIELD(u8, size_index, 0x03)  // to the trigger test
    FIELD(s16, x, 0x04)
    FIELD(s16, y, 0x06)
    FIELD(s16, z, 0x08)
};

/// The same entry seen from its kind byte, where the draw loop keeps its cursor.
struct ItemFromKind : Record {
    static constexpr u32 size = 16;
    FIELD(u8, kind, 0x00)
    FIELD(s16, x, 0x01)
    FIELD(s16, y, 0x03)
    FIELD(s16, z, 0x05)
};

inline constexpr u8 end_of_list = 0xFF;
inline constexpr u8 counted_item = 0;

/// Entry i owns bit i mod 32 of both masks. A point can fire while its bit is in the draw mask; firing moves the bit
/// to the taken mask.
struct ItemListActor : Actor {
    FIELD(u8, list_number, 0x03)
    FIELD(u32, colour_word, 0x18)  // a GPU command and colour, depth-cued for each item drawn
    FIELD(u8, cleared_47, 0x47)    // 0 for each drawn entry, like the two halves after it
    FIELD(u16, cleared_5A, 0x5A)
    FIELD(u16, cleared_5C, 0x5C)
    FIELD(s16, entry_count, 0x6A)
    FIELD(s16, point_count, 0x6A)  // the same, as the trigger points call it
    FIELD(Ptr<ItemEntry>, list, 0x6C)
    FIELD(Ptr<ItemEntry>, points, 0x6C)  // the same, as the trigger points call it: the trigger_point array
    FIELD(u32, draw_mask, 0x70)   // rebuilt by each frame pass; the item contact routines clear a fired point's bit
    FIELD(u32, armed_mask, 0x70)  // the same, as the trigger points call it
    FIELD(u32, taken_mask, 0x74)  // set by the item contact routines when a point fires
    FIELD(u32, fired_mask, 0x74)  // the same, as the trigger points call it
    FIELD(u16, half_7A, 0x7A)     // the three halves take 0x1300 for each drawn entry
    FIELD(u16, half_7C, 0x7C)
    FIELD(u16, half_7E, 0x7E)
};

inline u32 entry_bit(s32 index) { return u32(1) << (index & 31); }

}  // namespace stage_i::item_list
