// Steps that this stage's actors share around a sequence started through resident_80040D68, and the move of a record's
// y word by a speed.
#pragma once

#include "game/game.h"

namespace stage_b {

/// Goes with every start of a sequence through the resident sequence routine.
inline void mark_sequence_status_2(Ptr<Actor> actor) { actor->sequence_status() = sequence_status_2; }
/// For the steps that read 255 as the end of the sequence.
inline bool sequence_finished(Ptr<Actor> actor) { return actor->sequence_status() == SequenceStatus::finished; }
/// For the steps that only go on once the sequence status reads 255, which code outside them writes.
inline bool sequence_status_awaited(Ptr<Actor> actor) { return actor->sequence_status() == SequenceStatus::awaited; }

/// Adds speed times 256 to the y word +0x30.
inline void add_speed_to_y(Ptr<Actor> actor, s32 speed) { actor->fine_y() += speed * 256; }

}  // namespace stage_b
