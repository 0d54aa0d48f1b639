// The object of five parts that slides along -x, bounces on its level and, in variant 1, moves main_actor with it.
#pragma once

#include "game/game.h"
#include "game/progress.h"

namespace stage_g::five_part_mover {

/// The states of variant 0: it waits for its start, waits 60 frames, slides and bounces, and waits for the gate.
enum Variant0State : u8 { awaiting_start, waiting_60_frames, slide_and_bounce, awaiting_gate };
/// The states of variant 1, whose two sequences move main_actor with the object.
enum Variant1State : u8 { awaiting_trigger, moving_along_plus_x, moving_along_minus_x };

constexpr u8 part_total = 5;
constexpr s32 stop_x = 0x2C000000;             // 11264.0, where the slide and the drive along -x end
constexpr s32 bounce_level = s32(0xF2C20000);  // -3390.0, the bounce level
constexpr s16 stop_x_half = 0x2C00, x_half_14500 = 0x38A4, bounce_level_half = -3390, z_half_11650 = 0x2D82;
constexpr s16 bounce_speed = -10240;       // the y speed stored at the slide's or drive's end and at each bounce
constexpr s16 minus_bounce_level = 0xD3E;  // +0x58 = (y half + it) x 2, from the height above the bounce level

struct FivePartMover : Actor {
    FIELD(u8, trigger_byte, 0x2B)     // Actor::event: variant-1 state 0 waits for it
    FIELD(s16, speed_48, 0x48)        // speed: +0x48 x 256 a frame is added to or taken from a 16.16 coordinate
    FIELD(s16, half_4E, 0x4E)         // added to +0x48 every frame in the variant-1 sequences
    FIELD(s16, y_acceleration, 0x50)  // added to the vertical speed +0x4A every frame before y moves
    FIELD(s16, angle_54, 0x54)        // Actor::rotation_x and rotation_z, known here only as angles
    FIELD(s16, angle_58, 0x58)
};

/// Values of progress_800BFA03: variant 0 starts when it is 5, and writes 7 and then 6.
inline constexpr u8 variant_0_start = 5, slide_done = 7, bounces_done = 6;
/// Of progress_800BF871: at 8 the set-up starts variant 1 at state 2, in the sequence of func_8011B1FC.
inline constexpr u8 second_sequence_start = 8;

}  // namespace stage_g::five_part_mover
