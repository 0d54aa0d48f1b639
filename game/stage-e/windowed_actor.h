// The windowed actor of stage E, as its own routines and the roaming actor's workers see it. Several words serve
// more than one role, one at a time: each role has its name, and a half that is read both ways has a view for each.
#pragma once

#include "game/actor.h"
#include "game/stage-e/routines.h"

struct WindowedActor : Actor {
    FIELD(u8, anchored_state, 0x05)          // the anchored variants' state
    FIELD(Ptr<Actor>, companion_link, 0x10)  // the companion that the set-up creates, or 0
    FIELD(u8, flag_byte_1B, 0x1B)            // the hold bit 0x40: the settle sets and clears it; it delays the ending
    FIELD(u8, sway_countdown, 0x2B)          // frames in which the actor only sways its heading
    FIELD(u8, direction_byte, 0x2B)          // in main state 2: x 16 is a 4096-unit angle; cleared as it settles
    FIELD(s16, height_target, 0x40)          // of the roaming actor's height changes
    FIELD(s16, spawn_countdown, 0x40)        // of the approach-and-spawn state's spawning sub-state
    FIELD(s16, aim_heading, 0x40)            // what the aim-and-emit worker turns toward
    FIELD(u16, manoeuvre_step_countdown, 0x40)  // frames left of a step of the turn-back manoeuvre
    FIELD(u16, step_countdown, 0x42)            // of the running steps, of state 4, of a hold and of the worker steps
    FIELD(u8, sequence_id, 0x46)                // the id of the last sequence start
    FIELD(u16, new_x, 0x4E)                     // the set-up clears it; its fourth and fifth placements leave the new x
    FIELD(s16, travel_speed, 0x4E)              // the speed of the travel step: while it glides, falls or roams
    FIELD(u16, half_50, 0x50)                   // cleared by the set-up
    FIELD(s16, base_heading, 0x50)              // while it settles
    FIELD(s16, vertical_speed_50, 0x50)         // while it glides or falls
    FIELD(s16, manoeuvre_speed, 0x50)           // along the path angle, in the turn-back manoeuvre
    FIELD(u16, new_z, 0x52)                     // the new z of the set-up's fourth and fifth placements
    FIELD(s16, turn_offset, 0x52)               // added to the base heading while it settles, dying away
    FIELD(s16, path_angle, 0x52)                // of the turn-back manoeuvre: 0 is level, -0x400 a quarter turn
    FIELD(u32, word_54, 0x54)                   // cleared whole: +0x54 and the heading
    FIELD(s16, damped_value, 0x54)              // while it settles: damped toward 0 by a sixteenth a frame
    FIELD(s16, climb_angle, 0x58)
    FIELD(u16, half_60, 0x60)  // the sub-record from 0x60 starts with two cleared halves
    FIELD(u16, half_62, 0x62)
    FIELD(u16, target_heading, 0x64)
    FIELD(s16, target_heading_signed, 0x64)  // read signed where the steering takes a difference
    FIELD(u16, flag_half, 0x66)              // bit 0, the direction bit: travel against the target heading
    FIELD(u8, byte_68, 0x68)
    FIELD(u8, variant_copy, 0x6A)
    FIELD(u8, byte_6B, 0x6B)  // byte 11 of the sub-record at +0x60, cleared with +0x29
    FIELD(u16, bob_phase, 0x70)
    FIELD(u16, trigger_counter, 0x72)  // of the anchored actor
    FIELD(u16, anchor_x, 0x74)
    FIELD(u16, anchor_z, 0x76)
    FIELD(s16, midpoint, 0x78)  // halfway between the height at the start of a climb and its target
    FIELD(Ptr<WindowedLinkedRecord>, linked, 0xC4)
};
