// The records that object routines have pushed since the last frame, to be tested against each other in pairs.
#pragma once

#include "game/object_lists.h"

namespace stage_z_contacts {

// The entries grow downward from the count.
constexpr Cell<s16> stacked_count{0x80140E38};
constexpr Cell<Ptr<ObjectListEntry>> stack_top{0x80140E3C};

inline void empty_stack() {
    stack_top = stacked_count.address;
    stacked_count = 0;
}

}  // namespace stage_z_contacts
