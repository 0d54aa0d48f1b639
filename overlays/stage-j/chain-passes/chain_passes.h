// What stage J's pair passes share: the kinds of the two scratchpad lists that they act on, and the fields of the
// listed records that they read, write or hand on.
#pragma once

#include "game/chain_record.h"
#include "game/contact.h"
#include "game/object_walk.h"
#include "game/scratchpad.h"

namespace stage_j::chain_passes {

/// Kinds of the first list.
struct FirstListKind {
    enum : u8 { kind_75 = 75, kind_101 = 101 };
};
/// Kinds of the second list.
struct SecondListKind {
    enum : u8 { kind_18 = 18, kind_23 = 23, kind_24 = 24, kind_100 = 100 };
};

/// A record of the second list: `link` is what the resident routines are handed with it; one whose +0x47 is 2
/// is left out of the hand-overs with its link.
struct LinkedObject : ListedObject {
    static constexpr u8 left_out = 2;  // in +0x47

    FIELD(u32, link, 0xC0)
};

}  // namespace stage_j::chain_passes
