// What the rolling object's set-up, ground step and behaviour routine share: the two helper routines that the
// behaviour routine calls, its main states, the bit that ends the lifetime, and the ids that they hand on.
#pragma once

#include "game/mode.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-m/rolling_object.h"

namespace stage_m::rolling_object {

/// Values of the main state +4.
struct RollingLife {
    enum : u8 { set_up, live, ending, release };
};

/// (object): the start of main state 0; main state 0 stays while resident_80051B70 answers nonzero.
inline constexpr Routine set_up_routine{0x80116B50};
/// (object): the free object's contact with the ground and the speed that the slope gives it. Its contact byte.
inline constexpr Routine ground_step_routine{0x80116CB0};

/// The bit of probe_result_flags that ends the lifetime. The ground reads leave the travel direction in
/// probe_result_angle and the slope in probe_result_slope.
inline constexpr u16 lifetime_ends_flag = 0x8000;

/// The first argument of both variants' trail effect calls, and the -80 that they pass with it; what both stand for
/// lies with the resident program.
inline constexpr s32 effect_3072 = 3072, effect_a2 = -80;
/// The rolling cue's argument to resident_80074590, each time the object has rolled far enough.
inline constexpr s32 rolling_cue_id = 142;

}  // namespace stage_m::rolling_object
