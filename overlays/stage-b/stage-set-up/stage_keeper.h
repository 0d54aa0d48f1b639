// The record that owns the stage's spawned actors, and what its routines pass each other.
#pragma once

#include "game/stage_b_assets.h"

namespace stage_b_set_up {

/// No actor: its children lie where an actor keeps its parent and its behaviour.
struct StageKeeper : Record {
    static constexpr int most_children = 15;
    FIELD(u8, list_number, 0x03)
    FIELD(u8, main_state, 0x04)
    FIELD(u8, state, 0x05)  // this and `step` are the resident program's
    FIELD(u8, step, 0x07)
    FIELD(s16, child_count, 0x08)
    TABLE(Ptr<Actor>, child, 0x0C)
};

/// The list of the open stage. Its actors are not registered as children.
inline constexpr int base_list = 0;
/// The value of area_section that has a base list of its own.
inline constexpr int side_section = 7;

enum PaletteRequest { restart_palettes, step_palettes };

}  // namespace stage_b_set_up
