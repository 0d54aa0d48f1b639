// The placed actors of this stage, and what their routines share.
#pragma once

#include "game/compare_tree.h"
#include "game/contact.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/routines.h"
#include "game/stage_objects.h"

namespace stage_b::placed {

using namespace stage_b_assets;

struct PlacedActor : Actor {
    FIELD(u8, motion_number, 0x46)  // the id of the motion last started
};

constexpr Address table_80144404 = 0x80144404;

/// Goes with every start of a sequence through the resident sequence routine.
inline void mark_sequence_status_2(Ptr<Actor> actor) { actor->sequence_status() = sequence_status_2; }
inline bool sequence_finished(Ptr<Actor> actor) { return actor->sequence_status() == SequenceStatus::finished; }

/// Adds speed times 256 to the y word +0x30.
inline void add_speed_to_y(Ptr<Actor> actor, s32 speed) { actor->fine_y() += speed * 256; }

}  // namespace stage_b::placed
