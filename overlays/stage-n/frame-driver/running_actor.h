// The states of the main actor as stage N's frame driver runs it, and the poses that it takes.
#pragma once

#include "game/stage-n/routines.h"
#include "game/stage-n/running_actor.h"

namespace stage_n::frame_driver {

/// Values of RunningActor::main_state.
enum RunState : u8 { setting_up, running, finishing };
/// Values of RunningActor::hop_sub_state while it runs.
enum HopSubState : u8 { riding, hop_start, rising, falling, landed };

/// The overlay's table of poses, which the resident pose routines read.
inline constexpr Address pose_table = 0x8011C0E8;

}  // namespace stage_n::frame_driver
