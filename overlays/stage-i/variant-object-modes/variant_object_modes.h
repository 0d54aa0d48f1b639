// The later steps of stage I's six-variant object: variant 5 picks its behaviour by its mode, most modes play
// one state table after a cue, two play chains of them, and one runs a timed sequence; variant 6 plays its own
// two phases. Each step plays its tables the same way: wait for a cue, install a table, run it until it ends.
#pragma once

#include "game/game.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-i/routines.h"
#include "game/stage-i/variant_object.h"
#include "game/stage_objects.h"

namespace stage_i::variant_modes {

using stage_i_variant::cycle_cue, stage_i_variant::cue_call_a1, stage_i_variant::Variant5Mode,
    stage_i_variant::install_table, stage_i_variant::VariantObject;

/// The sub-state of a single table cycle.
enum TableSubState : u8 { awaiting_cue, installing, running };

inline Call cue_call() { return resident_80042354(1, cue_call_a1); }

// The step routines of variant 5's longer modes, 2 and 4, and of its timed sequence.
inline constexpr Routine mode_2_step{0x80114170}, mode_4_step{0x801142C0}, timed_sequence_step{0x80113D7C};

}  // namespace stage_i::variant_modes
