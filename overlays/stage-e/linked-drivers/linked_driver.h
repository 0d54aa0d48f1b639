// A driver of a linked group: it turns its first part while its link record drives it, and hands the turning on to
// its partner.
#pragma once

#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e_linked {

struct LinkedDriver : Actor {
    FIELD(Ptr<LinkedDriver>, partner, 0x10)
    FIELD(Ptr<LinkedDriver>, link, 0x14)  // the record whose drive value and direction it copies
    FIELD(Ptr<Actor>, child, 0x3C)
    FIELD(u8, direction, 0x46)  // 0 turns forward, any other value backward
    FIELD(u8, role, 0x47)       // cleared before the group is built
    FIELD(s16, drive, 0x4A)
    FIELD(u8, partner_signal, 0x5E)  // the partner writes follow or stop here
    FIELD(s16, pulse_count, 0x60)
};

/// Values of LinkedDriver::state.
struct Turning {
    enum : u8 { idle, driving, following };
};

/// Of LinkedDriver::partner_signal.
inline constexpr u8 signal_stop = 0, signal_follow = 2;

inline constexpr Ref<LinkedDriver> self{s0};

// Every driver's set-up values of +0x80 to +0x86 (the last two above the variant's table value).
inline constexpr s16 driver_half_80 = 50, driver_half_82 = 100, half_84_above_base = 90, half_86_above_base = 220;
/// The drivers that a group's set-up places stand this much lower than their table says.
inline constexpr s16 driver_lift = 175;

}  // namespace stage_e_linked
