// The record that owns the stage's spawned actors, and what its routines pass each other.
#pragma once

#include "game/stage_a_layout.h"

namespace stage_a_set_up {

using namespace stage_a_layout;

/// No actor: its children lie where an actor keeps its parent and its behaviour.
struct StageKeeper : Record {
    static constexpr int most_children = 15;
    FIELD(u8, list_number, 0x03)
    FIELD(u8, main_state, 0x04)
    FIELD(u8, state, 0x05)  // the resident program's
    FIELD(s16, child_count, 0x08)
    TABLE(Ptr<Actor>, child, 0x0C)
};

/// The list of the open stage, which depends on the stretch. Its actors are not registered as children.
inline constexpr int base_list = 0;

enum PaletteRequest { restart_palettes, step_palettes };

}  // namespace stage_a_set_up
