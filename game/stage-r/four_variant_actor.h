// Stage R's four-variant actor: one behaviour routine for an anchor, the companion that the anchor makes, a variant
// that follows the phase word transfer_pending, and a variant placed at its parent's y less 280 that waits for an end
// trigger byte. Each record's creator installs the behaviour routine and writes the variant.
#pragma once

#include "game/stage-r/routines.h"
#include "game/table_set_up_actor.h"

namespace stage_r {

/// Values of Actor::variant.
struct FourVariant {
    enum : u8 {
        anchor,          // makes the companion at set-up
        companion,       // mirrors its parent's flag byte +0x01, and runs the shade step while it is set
        phase_follower,  // hands on words of the main actor, then of its parent, until transfer_pending ends the phase
        end_trigger_variant,  // at its parent's y less 280 until end_trigger is set
    };
};

/// transfer_pending as stage R uses it, a phase word: the stage's two setters write these, 1 for the follower to track
/// it and 2 for the follower to finish.
inline constexpr s32 phase_tracking = 1, phase_finishing = 2;

struct FourVariantActor : table_set_up_actor::TableSetUpActor {
    FIELD(u8, follower_sub_state, 0x05)  // of a phase follower: 0 waiting for the phase word 1, 1 tracking
};

}  // namespace stage_r
