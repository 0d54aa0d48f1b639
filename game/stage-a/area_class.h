// Stage A's area class, 0 to 3 by the progress byte 0x800BF871 (the byte after area_number), and the call that
// hands a routine of the overlay to resident_80044BD4.
#pragma once

#include "game/game.h"

namespace stage_a_area_class {

/// The first value of progress_800BF871 in each area class after class 0.
inline constexpr int area_class_1_start = 9, area_class_2_start = 16, area_class_3_start = 21;

/// 0 to 3.
constexpr int area_class(s32 class_byte) {
    return (class_byte >= area_class_1_start) + (class_byte >= area_class_2_start) + (class_byte >= area_class_3_start);
}

/// Hands `routine`, `value`, 0 and 3 to resident_80044BD4 with scratch_1F80019C at 3; the caller
/// clears it once the call returns.
inline Call hand_over_call(Routine routine, s32 value) {
    constexpr int during_the_call = 3;
    scratch_1F80019C = during_the_call;
    return resident_80044BD4(routine, value, 0, 3);
}

}  // namespace stage_a_area_class
