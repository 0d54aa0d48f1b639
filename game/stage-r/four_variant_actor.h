// Stage R's four-variant actor: one behaviour routine for an anchor with a model, the sprite companion that the anchor
// makes, a sprite that follows the phase word transfer_pending, and a sprite above its parent that waits for a trigger
// byte. Spawners install the behaviour routine and write the variant.
#pragma once

#include "game/stage-r/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_r {

/// Values of Actor::variant.
struct FourVariant {
    enum : u8 {
        anchor,           // makes the companion at set-up
        companion,        // shown while its parent, the anchor, is
        phase_follower,   // hands on words of the main actor, then of its parent, until transfer_pending ends the phase
        trigger_watcher,  // above its parent until watch_end_flag is set
    };
};

/// transfer_pending as stage R uses it, a phase word: the stage's two phase setters write these.
inline constexpr s32 phase_begun = 1, phase_ended = 2;

struct FourVariantActor : table_set_up_actor::TableSetUpActor {
    FIELD(u8, phase_step, 0x05)  // of a phase follower: 0 waiting for the phase, 1 following it
};

}  // namespace stage_r
