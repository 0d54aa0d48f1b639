// What the composite actor's swing and turn handlers keep in its record, beyond the dispatcher's own fields.
#pragma once

#include "game/game.h"
#include "game/part.h"
#include "game/stage_d_routines.h"
#include "overlays/stage-d/composite-dispatcher/composite.h"

namespace stage_d::composite {

/// A part as the swing and turn handlers move it: game's part record with the acceleration of its swing or turn.
struct MovingPart : Part {
    FIELD(s16, acceleration, 0x12)
};

struct MovingComposite : Composite {
    FIELD(u8, drive_bits, 0x29)
    FIELD(s16, frame_timer, 0x40)
    FIELD(s16, drive_sign, 0x44)
    FIELD(u8, turn_sense, 0x46)  // nonzero: the turned angle grows
    FIELD(u8, turn_bits, 0x47)
    FIELD(u8, motion_marks, 0x5E)
    FIELD(u16, flag_code, 0x62)  // bits 8-14: the number of the turned part's progress bit
    FIELD(s16, lower_limit, 0x64)
    FIELD(s16, upper_limit, 0x66)
    FIELD(s16, restart_sense, 0x68)  // bit 15: the direction of a delayed restart
    FIELD(s16, turned_index, 0x6C)
    FIELD(s16, turn_target, 0x6E)
    FIELD(u16, rest_heading, 0x70)  // of part 1's second angle
    FIELD(s16, wobble, 0x74)
    FIELD(u16, swing_phase, 0x76)
    TABLE(Ptr<MovingPart>, moved_part, 0xC0)
};

/// (actor): turns the swing by an eighth of its range for a part that a hit has touched.
inline constexpr Routine take_hit_turn{0x80131578};
/// (actor): a record made for the actor by the caller's spawner; 0 when none is.
inline constexpr Routine spawn_for_caller{0x80127384};

inline constexpr s32 swing_sound_id = 129, stop_sound_id = 130, turn_sound_id = 131;

}  // namespace stage_d::composite
