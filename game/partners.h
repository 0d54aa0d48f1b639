// The point midway between the two records that the main actor holds on to.
#pragma once

#include "game/main_actor.h"
#include "game/maths.h"

// Each partner is read afresh, the first one's word before the second's.

inline s32 partners_midway_x() {
    const s32 first = main_actor->first_partner()->fine_x();
    return midway(first, main_actor->second_partner()->fine_x());
}
inline s32 partners_midway_y() {
    const s32 first = main_actor->first_partner()->fine_y();
    return midway(first, main_actor->second_partner()->fine_y());
}
inline s32 partners_midway_z() {
    const s32 first = main_actor->first_partner()->fine_z();
    return midway(first, main_actor->second_partner()->fine_z());
}
