// Stage F's hopping child and the parent whose two points it hops between: the records that the child's spawner,
// its hop set-up and its behaviour routine share.
#pragma once

#include "game/actor.h"
#include "game/table_set_up_actor.h"
#include "game/vector.h"

namespace stage_f {

/// A point that the hops run between: the low halves of its position words.
struct HopPoint : Record {
    FIELD(u16, x, 0x2C)
    FIELD(u16, y, 0x30)
    FIELD(u16, z, 0x34)
};

/// The parent's side of the hops.
struct HopParent : Actor {
    FIELD(u16, children_out, 0x40)
    FIELD(u8, phase, 0xBF)
    FIELD(Ptr<HopPoint>, first_point, 0xD0)   // link 4: where a child is made, a short hop starts and a long one ends
    FIELD(Ptr<HopPoint>, second_point, 0xDC)  // link 7: where a short hop ends and a long one starts
};

struct HoppingChild : table_set_up_actor::TableSetUpActor {
    // +0x00, Actor::kind_active_byte: 2 at the end of set-up
    FIELD(u8, index, 0x03)  // 1 to 5, from the spawner
    FIELD(u8, hop_phase, 0x05)
    FIELD(Ptr<HopParent>, hop_parent, 0x10)  // the record that the spawner passed to the allocator
    FIELD(u16, countdown, 0x40)              // frames left of the hop
    FIELD(u16, arc_angle, 0x4A)
    FIELD(u16, arc_step, 0x50)             // times the hop's frames, half a turn
    FIELD(u8, alternation_flag, 0x5E)      // picks the second argument of the next long hop's resident_80074590 call
    NESTED(ShortVector, base_point, 0x60)  // where the current hop ends
    NESTED(ShortVector, hop_vector, 0x66)  // the start point less the base point
};

}  // namespace stage_f
