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
    FIELD(s16, counter_40, 0x40)    // the partner arc: the arc step's finish writes 0; the count step adds 1 per call
    FIELD(u8, motion_number, 0x46)  // the id of the motion last started
    FIELD(u8, sequence_parameter, 0x7A)  // the fall-and-land routines write 10 or 9, the choice step 7, 6 or 5
};

constexpr Address table_80144404 = 0x80144404;

/// Goes with every start of a sequence through the resident sequence routine.
inline void mark_sequence_status_2(Ptr<Actor> actor) { actor->sequence_status() = sequence_status_2; }
inline bool sequence_finished(Ptr<Actor> actor) { return actor->sequence_status() == SequenceStatus::finished; }

/// Adds speed times 256 to the y word +0x30.
inline void add_speed_to_y(Ptr<Actor> actor, s32 speed) { actor->fine_y() += speed * 256; }

}  // namespace stage_b::placed
