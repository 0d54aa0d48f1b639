// A jointed figure that plays scripted scenes in one of three modes, chosen by how far a saved task has come.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"

namespace three_mode_object {

struct ThreeModeFigure : Actor {
    FIELD(u8, mode, 0x03)
    FIELD(u8, mode_state, 0x05)
    FIELD(u8, variant_index, 0xBF)  // which variant's scene it played last
};

inline constexpr u8 signalled = 3;  // in `event`: a script waits for it
inline constexpr Address opening_script = 0x8013CA08, repeating_script = 0x8013CA80, closing_script = 0x8013CAB0;

inline Call install(Ptr<Record> self, Address script) {
    return resident_object_set_state_table(self, state_table_80140F7C, script);
}

}  // namespace three_mode_object
