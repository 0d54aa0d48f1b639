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

/// Has `loader` fetch a data set in the background. The caller clears load_status once the call returns.
inline Call start_loading(Routine loader, s32 data_set) {
    constexpr int starting = 3;
    load_status = starting;
    return ::start_loading(loader, data_set);
}

}  // namespace stage_a_layout
