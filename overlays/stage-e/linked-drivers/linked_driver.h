// A driver of a linked group: it turns a part record by the drive value of its link record, and keeps a hand-shake
// with its partner through its state byte and the partner's phase byte.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e_linked {

/// The link record: a driver copies its drive value and its direction flag on every call of its step.
struct LinkRecord : Actor {
    FIELD(u8, direction_flag, 0x46)
    FIELD(s16, drive, 0x4A)
};

struct LinkedDriver : Actor {
    FIELD(Ptr<LinkedDriver>, partner, 0x10)
    FIELD(Ptr<LinkRecord>, link, 0x14)
    FIELD(Ptr<Actor>, child, 0x3C)
    FIELD(u8, direction_flag, 0x46)  // 0 turns forward, any other value backward
    FIELD(u8, byte_47, 0x47)         // cleared before the child allocation or the spawner
    FIELD(s16, drive, 0x4A)
    FIELD(s16, pulse_counter, 0x60)
};

/// Values of LinkedDriver::state.
struct StepState {
    enum : u8 { idle, driving, following };
};

/// Of LinkedDriver::phase_5E, the phase byte: the partner's step writes follow or stop there.
inline constexpr u8 phase_stop = 0, phase_follow = 2;

inline constexpr Ref<LinkedDriver> self{s0};

// The first pair's set-up values of +0x80 to +0x86 (the last two above the variant's table value).
inline constexpr s16 driver_half_80 = 50, driver_half_82 = 100, half_84_above_base = 90, half_86_above_base = 220;
/// The height lift: the first pair's state-0 set-ups add it to +0x32.
inline constexpr s16 driver_lift = 175;

}  // namespace stage_e_linked
