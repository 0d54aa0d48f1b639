// The side test of a contact between an actor and an object, in stages R and S: for an object that stands a quarter
// turn to the minus or the plus side of the actor's angle +0x140 (stage S's side heading), the side heading and side
// code go into the scratchpad and its byte into progress_800BF840. Stage B's contacts measure their two windows and
// name their sides alike.
#pragma once

#include "game/main_actor.h"
#include "game/maths.h"
#include "game/progress.h"
#include "game/resident.h"
#include "game/scratchpad.h"

namespace side_turn {

/// A window holds the directions within 255 units of its centre: in sixteenths, below 4096.
inline constexpr s32 side_tolerance = 4096;
inline constexpr u16 minus_side_code = 0x4100, plus_side_code = 0x4200;
inline constexpr u8 minus_side_byte = 66, plus_side_byte = 67;

/// The direction from the actor to the object, with the centre of the first window (the actor's angle minus a
/// quarter turn) kept in `centre` across the call.
inline Call measure_direction_to(Ptr<MainActor> actor, Ptr<Actor> object, Int centre) {
    const u16 object_z = object->z();
    const s16 dz = s16(object_z - u16(actor->z()));
    const u16 object_x = object->x();
    const s16 dx = s16(object_x - u16(actor->x()));
    centre = u16(actor->angle_140()) - quarter_turn;
    return resident_atan2(-dz, dx);
}

/// Records which side's window holds the direction in v0, the minus side first. Its first test runs in the block
/// that the direction's call returns to; RUN(first, first + 0x6C, ...).
inline Answer record_side(Ptr<MainActor> actor, Int minus_centre) {
    constexpr Int direction{a0}, plus_centre{v1}, deviation{v0};

    SECTION(0) {
        direction = v0 << 4;
        deviation = s16(direction - (minus_centre << 4));
        if (deviation < 0) {
            BLOCK(0x00, 1);
            deviation = -deviation;
        }
        JOIN(0x04, 3);
        if (deviation < side_tolerance) {
            BLOCK(0x10, 10);
            side_code = minus_side_code;
            progress_800BF840 = minus_side_byte;
            side_heading = u16(actor->angle_140()) - quarter_turn;
            return done();
        }
        BLOCK(0x38, 9);
        plus_centre = u16(actor->angle_140()) + quarter_turn;
        deviation = s16(direction - (plus_centre << 4));
        if (deviation < 0) {
            BLOCK(0x5C, 1);
            deviation = -deviation;
        }
        JOIN(0x60, 3);
        if (deviation < side_tolerance) {
            BLOCK(0x6C, 7);
            side_heading = plus_centre;
            side_code = plus_side_code;
            progress_800BF840 = plus_side_byte;
        }
        return done();
    }
}

}  // namespace side_turn
