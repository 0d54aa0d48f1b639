// The craft: a kind-dispatched object of three parts that takes the main actor aboard, carries it through its phase
// sequence, lets it go during the climb and then counts 120 frames before it moves the game's progress bytes on.
#pragma once

#include "game/game.h"
#include "game/stage-k/objects.h"
#include "game/stage-k/routines.h"

namespace stage_k::craft {

struct Craft : KindObject {
    FIELD(u8, release_step, 0x06)  // of the main actor: 0 not released, 1 falling, 2 done
    FIELD(s16, frame_count, 0x40)  // frames left in a timed phase, and of the closing count
    FIELD(s16, forward_speed,
          0x48)  // x falls by this, shifted left by 8, every flying frame; nonzero also turns on the periodic effect
    FIELD(s16, periodic_effect_on, 0x48)   // the handler's word for the same half: nonzero, the periodic effect is on
    FIELD(s16, spin_rate, 0x4E)            // added to the turn of parts 1 and 2 every frame
    FIELD(s16, turn_rate, 0x4E)            // the phase sequence's word for the same half
    FIELD(s16, hover_bob_angle, 0x50)      // 4096 to the turn
    FIELD(s16, vertical_speed_step, 0x50)  // the same half once the main actor is let go: added to vertical_speed
};

/// The main actor as the craft carries it: its offset from the craft when it boarded.
struct BoardedMainActor : Actor {
    FIELD(s16, boarding_offset_x, 0x4E)
    FIELD(s16, boarding_offset_y, 0x50)
    FIELD(s16, boarding_offset_z, 0x52)
};
inline constexpr Ptr<BoardedMainActor> boarded_main_actor{main_actor.address};

/// Values of KindObject::craft_stage, the stage byte +0x5E: which of the craft's routines runs.
enum Stage : u8 { phase_sequence = 0, closing = 1 };

/// One frame of the phase sequence, and the effects beside the spinning parts.
inline constexpr Routine run_phase_sequence{0x80110BA0};
inline constexpr Routine part_effects{0x80110A44};

}  // namespace stage_k::craft
