// The placed actors of this stage, and what their routines share with each other and with the sequence steps.
#pragma once

#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage-b/sequence_steps.h"
#include "game/stage_objects.h"

namespace stage_b::placed {

using namespace stage_b_assets;

struct PlacedActor : Actor {
    FIELD(u8, motion_id, 0x46)           // compared with the id of a motion about to be started: equal skips the start
    FIELD(u8, sequence_parameter, 0x7A)  // the fall-and-land routines write 10 or 9, the choice step 7, 6 or 5
};

/// A record whose +0x14 holds an attached record, which follows it at +17 units on each axis with the same heading
/// and second angle: placed actor 3 and the sequence actor.
struct WithAttachedRecord : Actor {
    FIELD(Ptr<Actor>, attached, 0x14)
    FIELD(s16, second_angle, 0x58)
};

inline void carry_attached(Ptr<WithAttachedRecord> actor) {
    constexpr int offset = 17;

    const Ptr<Actor> attached = actor->attached();
    attached->x() = actor->x() + offset;
    attached->y() = actor->y() + offset;
    attached->z() = actor->z() + offset;
    attached->heading() = actor->heading();
    attached->half_58() = actor->second_angle();
}

/// Values of sequence_stage.
enum SequenceStageValue { stage_0 = 0, stage_1 = 1, stage_4 = 4, stage_5 = 5, stage_6 = 6 };

constexpr int y_7100 = -7100;

}  // namespace stage_b::placed
