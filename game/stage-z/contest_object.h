// The record of the contest's objects, which the point hop children that the waves' leading member spawns read as
// their parent.
#pragma once

#include "game/game.h"

namespace stage_z::contest {

/// The record that +0x38 links; its kind is not known. The waves' leading member and the bout's follower compare its
/// u16 +4 with 1.
struct LinkedRecord : Record {
    FIELD(u16, half_04, 0x04)
};

/// One object of the contest: one for each group; the leading member plays the waves.
struct ContestObject : Actor {
    FIELD(u8, request_flag, 0x01)
    FIELD(u8, phase, 0x05)
    FIELD(u8, step_06, 0x06)           // the step within a phase
    FIELD(u8, part_counter, 0x07)      // the part counter inside a step
    FIELD(u8, second_sub_state, 0x07)  // the random pick's, in its sub-state 1
    FIELD(Ptr<LinkedRecord>, linked_record,
          0x38)                   // its u16 +4 read by the waves' leading member and the bout's follower
    FIELD(s16, wave_delay, 0x40)  // runs until the next wave's children
    FIELD(s16, waves_left, 0x42)
    FIELD(u8, wave_fields, 0x5F)   // four 2-bit values, position 0 in the top bits
    FIELD(s16, call_latch, 0x60)   // latch of the bout's follower case's call of resident_80074590
    FIELD(u8, own_code, 0x7B)      // its own code for resident_80041768, written at set-up
    FIELD(u8, run_counter, 0xBF)   // 0 when a wave's delay has run out, 24 when step 3 ends, counted down in step 4
    FIELD(u8, countdown_BF, 0xBF)  // the point hop children: the divisor of their speed, and 0 ends their travel
};

}  // namespace stage_z::contest
