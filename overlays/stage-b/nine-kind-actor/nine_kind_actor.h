// The nine-kind actor: one behaviour routine serves nine kinds, and each of its kind routines is also a routine of its
// own.
#pragma once

#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace stage_b_nine_kind_actor {

using namespace stage_b_assets;

struct NineKindActor : TableSetUpActor {
    FIELD(u8, cleared_at_set_up, 0x46)
    FIELD(s16, turning_speed, 0x4E)
    FIELD(s16, parts_turning_speed, 0x50)
};

/// The value of progress_800BF9BB from which the two turning kinds get going, and the one that the first of them
/// reports.
enum TurningStep { turning_begins = 3, turning_reported };

/// Values of sequence_stage.
enum SequenceStage { sequence_stage_3 = 3, sequence_stage_4, sequence_stage_5, sequence_stage_6 };

/// The value of the two parts' +0x3A that the set-up gives them, and around which the parts' turning cycles them.
inline constexpr s16 part_turn_base = 1800;

inline constexpr s32 effect_value = -50;

/// One set-up block stores 48 in part 0's +0x3F and sets bit 0x04 of Actor::flags_0D.
inline constexpr u8 value_48 = 48, bit_0x04 = 4;

}  // namespace stage_b_nine_kind_actor
