// How stage A is divided: into stretches that its entrances lead to, each with data of its own.
#pragma once

#include "game/game.h"

namespace stage_a_layout {

/// The first entrance, as a value of area_section, of each stretch after the first.
inline constexpr int second_stretch = 9, third_stretch = 16, fourth_stretch = 21;

/// 0 to 3.
constexpr int stretch_of(s32 entrance) {
    return (entrance >= second_stretch) + (entrance >= third_stretch) + (entrance >= fourth_stretch);
}

/// Hands `callback` and `code` to register_callback with registering_callback set; the caller clears it once the
/// call returns.
inline Call register_marked_callback(Routine callback, s32 code) {
    constexpr int registering = 3;
    registering_callback = registering;
    return register_callback(callback, code);
}

}  // namespace stage_a_layout
