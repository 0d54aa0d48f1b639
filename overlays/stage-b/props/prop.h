// The stage's furnishings: one behaviour serves nine kinds, and each of its steps is also a routine of its own.
#pragma once

#include "game/maths.h"
#include "game/stage-b/assets.h"

namespace stage_b_props {

using namespace stage_b_assets;

struct Prop : SpriteActor {
    FIELD(u8, cleared_at_set_up, 0x46)
    FIELD(s16, wheel_speed, 0x4E)
    FIELD(s16, pump_speed, 0x50)
};

/// The value of event_step from which the wheel and the pump get going, and the one that the wheel reports.
enum MachineStep { machines_started = 3, wheel_under_way };

/// Values of sequence_stage.
enum VatStage { vent_stopped = 3, vat_opened, vat_drained, vat_scene_over };

/// The height that both rods of the pump start from, and snap back to.
inline constexpr s16 rod_rest_scale = 1800;

inline constexpr s32 effect_bias = -50;

/// One set-up block draws part 0 in this mode, under this bit of Actor::flags_0D.
inline constexpr u8 set_up_draw_mode = 48, part_modes_apply = 4;

}  // namespace stage_b_props
