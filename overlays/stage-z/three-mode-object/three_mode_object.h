// The three-mode object: it runs one of three modes, chosen at set-up from the progress byte 0x800BF925, each of
// which plays state tables with the table sequence.
#pragma once

#include "game/game.h"
#include "game/stage-z/routines.h"

namespace three_mode_object {

struct ThreeModeObject : Actor {
    FIELD(u8, mode, 0x03)
    FIELD(u8, mode_state, 0x05)
    FIELD(u8, variant_index, 0xBF)  // written by step 1 of the flag-selected sequence, read by its step 2
};

/// Values of the sub-state +6 in the table sequence.
enum TableStep { waiting, installing, running };

inline constexpr u8 awaited_value =
    3;  // in the release byte, written elsewhere: the value that the wait steps wait for
inline constexpr Address state_table_8013CA08 = 0x8013CA08, state_table_8013CA80 = 0x8013CA80,
                         state_table_8013CAB0 = 0x8013CAB0;

inline Call install(Ptr<Record> self, Address table) {
    return resident_object_set_state_table(self, table_80140F7C, table);
}

}  // namespace three_mode_object
