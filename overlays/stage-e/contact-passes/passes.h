// What the contact passes of this stage share: the listed objects as the passes see them.
#pragma once

#include "game/contact.h"
#include "game/main_actor.h"
#include "game/main_actor_contact.h"
#include "game/object_walk.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_e_passes {

/// An object of the first list as the chain pass sees it.
struct ChainTarget : ListedObject {};

/// Takes the next entry as the passes whose cursor is stored back before the entry is loaded.
template <class R>
void take_counted(Entry entry, Ref<R> object, Cell<u8> left = object_pass_cursor) {
    left = u8(left - 1);
    object = entry->actor();
    ++entry;
}

}  // namespace stage_e_passes
