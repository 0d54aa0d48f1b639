// The turn that a bystander's contact offers the main actor, in stages R and S: toward an object that stands a quarter
// turn to either side of the actor's path, the side's heading and code go into the scratchpad and its move into
// prompt_code. Stage B's bystanders measure their two windows and name their sides alike.
#pragma once

#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace side_turn {

/// A window holds the directions within 255 units of its centre: in sixteenths, below 4096.
inline constexpr s32 side_tolerance = 4096;
inline constexpr u16 left_code = 0x4100, right_code = 0x4200;
inline constexpr u8 left_prompt = 66, right_prompt = 67;

/// The direction from the actor to the object, with the centre of the first window (a quarter turn to the left of
/// the actor's facing) kept in `centre` across the call.
inline Call measure_direction_to(Ptr<MainActor> actor, Ptr<Actor> object, Int centre) {
    const u16 object_z = object->z();
    const s16 dz = s16(object_z - u16(actor->z()));
    const u16 object_x = object->x();
    const s16 dx = s16(object_x - u16(actor->x()));
    centre = u16(actor->facing()) - quarter_turn;
    return resident_atan2(-dz, dx);
}

/// Offers the side whose window holds the direction in v0, the left one first. Its first test runs in the block
/// that the direction's call returns to; RUN(first, first + 0x6C, ...).
inline Answer offer_side_turn(Ptr<MainActor> actor, Int left_centre) {
    constexpr Int direction{a0}, right_centre{v1}, deviation{v0};

    SECTION(0) {
        direction = v0 << 4;
        deviation = s16(direction - (left_centre << 4));
        if (deviation < 0) {
            BLOCK(0x00, 1);
            deviation = -deviation;
        }
        JOIN(0x04, 3);
        if (deviation < side_tolerance) {
            BLOCK(0x10, 10);
            interaction_code = left_code;
            prompt_code = left_prompt;
            interaction_angle = u16(actor->facing()) - quarter_turn;
            return done();
        }
        BLOCK(0x38, 9);
        right_centre = u16(actor->facing()) + quarter_turn;
        deviation = s16(direction - (right_centre << 4));
        if (deviation < 0) {
            BLOCK(0x5C, 1);
            deviation = -deviation;
        }
        JOIN(0x60, 3);
        if (deviation < side_tolerance) {
            BLOCK(0x6C, 7);
            interaction_angle = right_centre;
            interaction_code = right_code;
            prompt_code = right_prompt;
        }
        return done();
    }
}

}  // namespace side_turn
