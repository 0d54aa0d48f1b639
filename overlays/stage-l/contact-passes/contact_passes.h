// What stage L's contact passes share: the kinds of the two scratchpad lists that they act on.
#pragma once

#include "game/contact.h"
#include "game/contact_steps.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_l::contact_passes {

/// Kinds of the first list.
struct FirstListKind {
    enum : u8 {
        kind_105 =
            105,  // meets the main actor through its own reaction, and kind-100 records through the relation routine
        kind_208 = 208,  // on a nonzero contact test, the main actor reacts to it through the resident reaction routine
        kind_210 = 210,  // the same, unless progress byte 0x800BFAD7 is set; either way +0 becomes 2 and +0x5F 1
    };
};

/// Kinds of the second list.
struct SecondListKind {
    enum : u8 { kind_24 = 24, kind_72 = 72, kind_100 = 100 };
};

/// The routine that the relation pairs of the two lists go to, and the reaction of one record to an object record of
/// kind 105, stage H's routine.
inline constexpr Routine relation_test{0x80109308}, react_to_object_record{0x80109440};

}  // namespace stage_l::contact_passes
