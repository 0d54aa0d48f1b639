// The actors that read or write event_step, the step counter of a stage event: the float actor, whose sequences with
// the main actor write it, the event-step actor's two variants, which wait for its values, and the scripted event
// actor, which waits for 5 and writes 6.
#pragma once

#include "game/stage-b/assets.h"
#include "game/stage_objects.h"

namespace stage_b::event_step_actors {

using namespace stage_b_assets;
using namespace stage_objects;

/// Values of event_step: the float writes 1 at its launch, 2 at the end of its flight, 3 when its sub-type 3 begins and
/// 128 at its end; the event-step actors wait for 0, 2, 3 and 4; the lift's activation sequence writes 5, which the
/// scripted event actor waits for before it writes the 6 that the float and the lift wait for.
enum EventStep : u8 {
    step_0,
    float_launched,
    flight_ended,
    sub_type_3_begun,
    step_4,
    step_5,
    step_6,
    sequence_ended = 128,
    step_2 = flight_ended,  // as the event-step actors wait for them
    step_3 = sub_type_3_begun,
};

struct FloatActor : Actor {
    FIELD(u8, sub_type, 0x03)
    FIELD(u8, worker_step, 0x05)
    FIELD(s16, run_counter, 0x40)
    FIELD(s16, sway_factor, 0x44)  // scales the sway direction
    FIELD(s16, sway_direction_x, 0x48)
    FIELD(s16, velocity_x, 0x48)  // of the flight
    FIELD(s16, velocity_y, 0x4A)  // of the flight
    FIELD(s16, sway_direction_z, 0x4C)
    FIELD(s16, velocity_z, 0x4C)  // of the flight
    FIELD(s16, angle, 0x4E)
    FIELD(s16, lift, 0x50)
    FIELD(s16, lift_step, 0x52)  // added to the lift on every flight run
    NESTED(ShortVector, home, 0x60)
    NESTED(ShortVector, triple_60, 0x60)  // handed to the hold form of resident_8004BD64
    FIELD(u16, first_scale, 0xB8)         // the first of the three scale halves, read unsigned
    FIELD(Ptr<Part>, part_record, 0xC4)
};

enum FloatMainState { float_set_up, float_running, float_waiting, float_handed_over };

/// The float actor's sub-types: the first two climb and swing, the last two run the sequences with the main actor.
enum FloatSubType { climbing_float, swinging_float, sub_type_2_float, sub_type_3_float };

inline constexpr s32 value_46 = 46;

}  // namespace stage_b::event_step_actors
