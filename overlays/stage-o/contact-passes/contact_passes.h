// What the contact passes over the object lists share: the type bytes that pick a listed record's reaction, and the
// fields of the records that they read and mark.
#pragma once

#include "game/chain_record.h"
#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/link_record.h"
#include "game/stage-o/routines.h"

namespace stage_o::contact_passes {

/// Type bytes of the first list's records.
struct FirstListType {
    enum : u8 { type_64 = 64, type_88 = 88, type_103 = 103, type_209 = 209 };
};

/// A record of the first list as the chain pass sees it.
struct ListedRecord : Actor {
    static constexpr u8 select_bit = 0x08;  // in `flags`, outside area 14: selects resident_8001E860

    FIELD(u8, hit_mark_5E, 0x5E)  // 1 after a chain record's type-88 hit
    FIELD(u8, byte_BF, 0xBF)      // in area 14: nonzero selects resident_8001E860 for type 103
};

/// A listed record of the second list: `link` is its link word, the link record that its contact routines are handed.
struct SecondListRecord : Actor {
    FIELD(Ptr<LinkRecord>, link, 0xC0)
};

}  // namespace stage_o::contact_passes
