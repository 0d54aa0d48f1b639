// What the composite actor's swing and turn handlers keep in its record, beyond the dispatcher's own fields.
#pragma once

#include "game/game.h"
#include "game/part.h"
#include "game/stage-d/routines.h"
#include "overlays/stage-d/composite-dispatcher/composite.h"

namespace stage_d::composite {

/// A sub-record as the turn handler turns its third angle: an actor_subrecord with its angular speed and the
/// deceleration of its settling.
struct TurnedSubRecord : ActorSubrecord {
    FIELD(s16, deceleration, 0x12)
    FIELD(s16, angular_speed, 0x14)
};

/// Sub-record 1 while the turn handler wobbles its second angle.
struct WobblingSubRecord : ActorSubrecord {
    FIELD(s16, wobble_speed, 0x12)
    FIELD(s16, wobble_acceleration, 0x14)  // added to the speed on every pass while the wobble runs
};

struct MovingComposite : Composite {
    FIELD(u8, drive_bits, 0x29)
    FIELD(s16, frame_timer, 0x40)
    FIELD(s16, drive_sign, 0x44)
    FIELD(u8, turn_sense, 0x46)  // nonzero: the turned angle grows
    FIELD(u8, turn_bits, 0x47)
    // bits 8-14: the flag number n; high byte 0xFF: no flag; bit 15: no extra +1 for sub-record 3
    FIELD(u16, half_62, 0x62)
    FIELD(s16, upper_limit, 0x66)
    FIELD(s16, restart_direction, 0x68)  // bit 15: the direction of a delayed restart
    FIELD(s16, turned_index, 0x6C)
    FIELD(s16, turn_target, 0x6E)
    FIELD(u16, second_angle_rest, 0x70)  // of sub-record 1's second angle
    FIELD(s16, wobble_switch, 0x74)      // 1: sub-record 1's second angle wobbles; 0: it takes its rest value
    FIELD(u16, swing_phase, 0x76)
    FIELD(u16, half_76, 0x76)  // where its role is not given
    TABLE(Ptr<TurnedSubRecord>, turned_sub_record_table, 0xC0)
    FIELD(Ptr<WobblingSubRecord>, sub_record_1, 0xC4)
};

/// (actor): while byte +0x2B (k) is nonzero, adds or subtracts 0x2000 to +0x48 by +0x47, then +0x6C = k, +0x2B = 0
/// and +6 = 1.
inline constexpr Routine take_hit_turn{0x80131578};
/// (actor): a new record from resident_actor_alloc; 1 when it gave one, else 0.
inline constexpr Routine spawn_for_caller{0x80127384};

/// The ids that the swing and turn handlers pass to resident_80074590.
inline constexpr s32 call_id_129 = 129, call_id_130 = 130, call_id_131 = 131;

}  // namespace stage_d::composite
