// Stage N's records that publish the data of a block in overlay data through their pointer pair, and the parent
// attachment among them, which rides on a path follower.
#pragma once

#include "game/actor.h"
#include "runtime/values.h"

namespace stage_n {

/// A block of overlay data: two halves that set-up copies, then the data itself.
struct ObjectDataBlock : Record {
    FIELD(u16, half_0, 0)
    FIELD(u16, half_2, 2)
    Address data() const { return address + 4; }
};

/// The kind that both routines drive: the free-standing object, and the base of the `parent_attachment`.
struct DataObject : EffectActor {
    FIELD(u16, half_32, 0x32)       // cleared at the free-standing one's set-up
    FIELD(u32, working_data, 0x34)  // follows base_data every run frame
    FIELD(u32, base_data, 0x38)     // found 0, it takes the block's data
    FIELD(u16, block_half_0, 0x44)
    FIELD(u16, block_half_2, 0x46)
};

/// A record that rides on its parent, a path follower, at a fixed offset in the parent's own axes whose third part is
/// its own: it is placed on it only while its mask shares a bit with the parent's flag byte.
struct ParentAttachment : DataObject {
    FIELD(u32, placement_mask, 0x50)     // ANDed with the parent's flag byte
    FIELD(s32, third_axis_offset, 0x54)  // along the parent's third axis
};

}  // namespace stage_n
