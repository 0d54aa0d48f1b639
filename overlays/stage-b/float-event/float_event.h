// The float event: the main actor throws the float to two performers, and a talker then has his say.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b::float_event {

using namespace stage_b_assets;
using namespace stage_objects;

/// Values of event_step, through which the actors of the event take turns.
enum EventStep : u8 {
    event_not_begun,
    float_thrown,
    float_arrived,
    performers_cued,
    performers_at_play,
    talker_cued,
    talker_done,
    event_over = 128,
};

struct Float : Actor {
    FIELD(s16, sway, 0x44)  // scales the direction in motion_x and motion_z
    FIELD(s16, angle, 0x4E)
    FIELD(s16, lift, 0x50)
    FIELD(s16, lift_step, 0x52)  // added to the lift on every flight run
    FIELD(u8, climbing, 0x5E)
    NESTED(ShortVector, home, 0x60)
    NESTED(ShortVector, grip_offset, 0x60)  // from the hand that holds it
    FIELD(u16, size, 0xB8)
    FIELD(Ptr<Part>, pendant, 0xC4)
};

/// Values of a float's variant.
enum FloatRole { climbing_float, swinging_float, handed_float, spent_float };

inline constexpr s32 float_item = 46;

}  // namespace stage_b::float_event
