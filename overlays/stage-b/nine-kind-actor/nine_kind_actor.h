// The nine-kind actor: one behaviour routine serves nine kinds, and each of its kind routines is also a routine of its
// own.
#pragma once

#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace stage_b_nine_kind_actor {

using namespace stage_b_assets;

struct NineKindActor : TableSetUpActor {
    FIELD(u8, kind_03, 0x03)  // the kind: it indexes the set-up and per-frame tables
    FIELD(u8, byte_46, 0x46)
    FIELD(s16, turning_speed, 0x4E)
    FIELD(s16, parts_turning_speed, 0x50)
    FIELD(s16, first_angle, 0x54)
    FIELD(u16, base_value, 0xBA)  // sets part 1's +0x38 and +0x3C
};

/// Main state +0x04 of the nine-kind actor and of the multi-part actor. The nine-kind actor hands itself to
/// resident_8007A624 in 3 and above, the multi-part actor in 3 only (4 and above do nothing).
enum MainState : u8 { set_up_pending, running, resting, handed_over };

/// The main states that the stand-alone set-up and countdown steps write.
inline constexpr u8 main_state_2 = 2, main_state_3 = 3;

/// The value of progress_800BF9BB from which the two turning kinds speed up, and the one that the first of them writes
/// while its speed is 32 to 62.
enum TurningStep { turning_begins = 3, value_4_written };

/// Values of the progress byte progress_800BFA00.
enum ProgressStep { progress_3 = 3, progress_4, progress_5, progress_6 };

/// The value of the two parts' +0x3A that the set-up gives them, and around which the parts' turning cycles them.
inline constexpr s16 part_turn_base = 1800;

inline constexpr s32 common_8003116C_a2 = -50;

/// One set-up block stores 48 in part 0's +0x3F and sets bit 0x04 of Actor::flags_0D.
inline constexpr u8 value_48 = 48, bit_0x04 = 4;

}  // namespace stage_b_nine_kind_actor
