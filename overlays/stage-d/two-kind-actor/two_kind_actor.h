// The two-kind actor: kind 0 waits for a trigger, installs a state table and creates a companion and two children;
// kind 1 waits for its trigger and installs one of two state tables, over and over. This is its record and what its
// routines share.
#pragma once

#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-d/routines.h"

namespace stage_d::two_kind_actor {

struct TwoKindActor : Actor {
    FIELD(u8, kind_active_byte, 0x00)  // 1 at set-up; 9 and 2 by the phase routines
    FIELD(u8, switch_request, 0x01)    // 1: the switch worker is to switch on; 0: off
    FIELD(u8, kind_03, 0x03)           // the kind: 0 or 1 selects the phase routine
    FIELD(u8, lifecycle, 0x04)         // the lifecycle state, one of `Lifecycle`
    FIELD(u8, phase, 0x05)             // the phase of the kind's routine
    FIELD(u8, switch_state, 0x07)      // the state of the switch worker: 0 off, 1 on
    FIELD(u8, byte_46, 0x46)           // written by the phase routines' set-up
    FIELD(u8, selection_value, 0x7A)   // stored by the kind-1 routine before it installs a state table
};

inline constexpr Routine kind_0_phases{0x8011C674};
inline constexpr Routine kind_1_phases{0x8011CA04};
inline constexpr Routine switch_worker{0x8011CD14};

/// Values of the lifecycle byte +0x04.
struct Lifecycle {
    enum : u8 { waiting, running, ending, ended };
};

inline constexpr u8 awaited_status = 255;  // the value of +0x70 that the phase routines wait for

}  // namespace stage_d::two_kind_actor
