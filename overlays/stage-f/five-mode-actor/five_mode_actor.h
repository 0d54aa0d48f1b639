// The five-mode actor: after a set-up that is repeated until resident_800519E0 answers 0, it runs the mode routine
// that its mode byte picks. Modes 0 and 1 run the tables that progress bytes start; modes 2 to 4 wait at fixed points
// for triggers and hand the actor between them as progress byte 0x800BF9D7 moves on.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f_five_mode {

using namespace stage_f;

struct FiveModeActor : Actor {
    FIELD(u8, kind_byte, 0x00)       // written 3 or 9 by the mode routines
    FIELD(u8, mode_sub_state, 0x05)  // its sub-state of the current mode routine; 0 is the mode's own set-up
    FIELD(u8, sub_state_step, 0x06)  // its step within a sub-state
    FIELD(u32, area_record, 0x14)    // for the area walk
    FIELD(u8, byte_46, 0x46)         // mode 1 makes its resident_80074590 call only while it reads 10
    FIELD(u8, call_latch, 0x47)      // mode 1: 0 or 1, a latch that lets resident_80074590 be called once
    FIELD(u8, saved_heading, 0x47)   // modes 3 and 4: the heading +0x56 shifted right by 4, saved at a trigger
    FIELD(u8, axis_bits, 0x5F)       // for the area walk
    FIELD(u8, mode, 0x5E)
};

struct Mode {
    enum : u8 { mode_0, mode_1, mode_2, mode_3, mode_4, count };
};

constexpr u8 kind_3 = 3, kind_9 = 9, accepted_trigger = 3;
constexpr u8 trigger_bit_02 = 0x02;  // in Actor::trigger_code: clear, mode 3 walks
constexpr u8 modes_1_to_4_code = 21;
constexpr s32 set_up_a1 = 34, set_up_a2 = 15, turn_step = 256;

constexpr Address table_8013500C = 0x8013500C, table_80134FF4 = 0x80134FF4;

}  // namespace stage_f_five_mode
