// The later steps of stage I's six-variant object: the fifth variant picks its behaviour by its mode, most modes play
// one state table after a cue, two play chains of them, and one runs a timed sequence; the sixth variant plays its own
// two phases. Each step plays its tables the same way: wait for a cue, install a table, run it until it ends.
#pragma once

#include "game/game.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_i_routines.h"
#include "game/stage_objects.h"

namespace stage_i::variant_modes {

struct ModeObject : Actor {
    FIELD(u8, mode, 0x05)  // the fifth variant's mode; the sixth variant's phase
    FIELD(u8, sequence_state, 0x07)
    FIELD(Ptr<Actor>, spawned, 0x10)    // the timed sequence's latest companion, or 0
    FIELD(Ptr<Actor>, requested, 0x14)  // what request_linked_record gave the timed sequence, or 0
    FIELD(u16, pause, 0x40)             // a pause acts on the call that takes it below 0
    FIELD(u8, table_status, 0x70)
    FIELD(u8, dialogue, 0x7A)  // read by the sixth variant's state table
};

/// The sub-state of a single table cycle.
enum TableStep : u8 { awaiting_cue, installing, running };

inline constexpr u8 cue_event = 3;  // in Actor::event
inline constexpr u8 table_installed = 1, table_ended = 255;
inline constexpr s32 scene_lock = 1, scene_mode = 3;  // what begin_scripted_scene is asked for

/// Hands a state table to the resident program, which then steps the object through it.
inline Call install_table(Ptr<ModeObject> self, Address table) {
    return resident_object_set_state_table(self, figure_animations, table);
}
inline Call announce_cue() { return begin_scripted_scene(scene_lock, scene_mode); }

/// The fifth variant's modes that its steps hand the object to.
struct Mode {
    enum : u8 {
        settled = 1,      // plays its table and stays at its end
        later_chain = 4,  // the chain that the first chain leads to
        last_table = 5,   // the table that the later chain and three single-table modes lead to
    };
};

// The step routines of the fifth variant's longer modes, and of its timed sequence.
inline constexpr Routine short_chain_step{0x80114170}, long_chain_step{0x801142C0}, timed_sequence_step{0x80113D7C};

}  // namespace stage_i::variant_modes
