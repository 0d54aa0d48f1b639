// The record whose address an actor of this folder keeps at +0xC0.
#pragma once

#include "game/game.h"

namespace stage_v::actor_handlers {

/// The actor's linked record: the aiming actor writes its aim vector and aim angles, the stepping actor its
/// accumulator of the steps.
struct LinkedRecord : Record {
    FIELD(s16, aim_x, 0x00)  // the x part of the aim vector
    FIELD(s16, aim_y, 0x02)  // the y part of the aim vector
    FIELD(s16, first_aim_angle, 0x08)
    FIELD(s16, second_aim_angle, 0x0A)
    FIELD(s16, step_accumulator, 0x0C)  // kept within -511 to 511
};

}  // namespace stage_v::actor_handlers
