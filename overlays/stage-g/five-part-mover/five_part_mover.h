// The object of five parts that slides in along -x, bounces to rest and later moves main_actor along with it.
#pragma once

#include "game/game.h"
#include "game/progress.h"

namespace stage_g::five_part_mover {

/// The states of the first variant: it waits for its start, waits 60 frames, slides and bounces, and waits for the
/// gate.
enum Variant0State : u8 { awaiting_start, waiting_60_frames, slide_and_bounce, awaiting_gate };
/// The states of the second variant, which moves main_actor with it.
enum Variant1State : u8 { awaiting_trigger, moving_out, moving_back };

constexpr u8 part_total = 5;
constexpr s32 rest_x = 0x2C000000;             // 11264.0, where the object comes to rest
constexpr s32 bounce_level = s32(0xF2C20000);  // -3390.0, the bounce level
constexpr s16 rest_x_half = 0x2C00, far_x_half = 0x38A4, bounce_level_half = -3390, rest_z_half = 0x2D82;
constexpr s16 bounce_speed = -10240;        // the y speed stored at each bounce
constexpr s16 bounce_angle_offset = 0xD3E;  // +0x58 is twice the height above the bounce level

struct FivePartMover : Actor {
    FIELD(u8, trigger_byte, 0x2B)             // Actor::event, used as a trigger: set outside the class
    FIELD(s16, speed_48, 0x48)                // along x, 8.8 of a unit per frame
    FIELD(s16, speed_gain_4E, 0x4E)           // added to +0x48 every frame of the second variant
    FIELD(s16, vertical_speed_gain_50, 0x50)  // added to the vertical speed
    FIELD(s16, angle_54, 0x54)                // Actor::rotation_x and rotation_z, known here only as angles
    FIELD(s16, angle_58, 0x58)
};

/// Values of progress_800BFA03: the first variant waits for the first, and writes the others as it goes.
inline constexpr u8 first_variant_start = 5, slide_done = 7, bounces_done = 6;
inline constexpr u8 second_sequence_section =
    8;  // of progress_800BF871: the set-up starts the second variant at its second sequence

}  // namespace stage_g::five_part_mover
