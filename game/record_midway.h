// The point midway between the two records at the main actor's words +0xD0 and +0xDC.
#pragma once

#include "game/main_actor.h"
#include "game/maths.h"

// Each record is read afresh, the word at +0xD0 before the one at +0xDC.

inline s32 records_midway_x() {
    const s32 first = main_actor->record_D0()->fine_x();
    return midway(first, main_actor->record_DC()->fine_x());
}
inline s32 records_midway_y() {
    const s32 first = main_actor->record_D0()->fine_y();
    return midway(first, main_actor->record_DC()->fine_y());
}
inline s32 records_midway_z() {
    const s32 first = main_actor->record_D0()->fine_z();
    return midway(first, main_actor->record_DC()->fine_z());
}
