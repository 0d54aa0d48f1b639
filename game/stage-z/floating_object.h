// The record of stage Z's floating object of three parts, which its sub-state routine shares with the three steps that
// it runs: in the sub-state routine's words its travel step, timed sequence and touched-state sequence, in the steps'
// own the vertical oscillation step, the timed part sequence and the sink sequence. Where a step names a cell for its
// own use, its name stands beside the sub-state routine's.
#pragma once

#include "game/game.h"

namespace stage_z {

struct FloatingObject : Actor {
    FIELD(u8, kind_03, 0x03)  // the steps' kind: the oscillation's pause pulse, what the timed part sequence does, and
                              // the sink sequence's progress bit (the sub-state routine's variant)
    FIELD(u8, step_byte_06, 0x06)         // the sink sequence's step
    FIELD(u8, step_sequence_state, 0x07)  // StepState
    FIELD(u8, phase, 0x07)                // the timed part sequence: its phase, 0 to 5
    FIELD(s16, step_counter, 0x0E)
    FIELD(s16, step_index, 0x0E)     // the timed part sequence: of its part steps, 0 to 2
    FIELD(u16, wait, 0x40)           // the timed part sequence: of its phases 0 and 2, counting down
    FIELD(u16, frame_counter, 0x40)  // the sink sequence: of its steps 2 to 4, counting down
    FIELD(s16, travel_frame_counter, 0x42)
    FIELD(s16, half_cycle_frame, 0x42)  // the oscillation: the frame of the current half-cycle
    FIELD(s16, rises, 0x42)             // the sink sequence: the rises that it has finished
    FIELD(u8, travel_direction, 0x47)
    FIELD(u8, direction, 0x47)  // the oscillation: 1, y decreases
    FIELD(s16, travel_speed, 0x4A)
    FIELD(s16, speed_4A, 0x4A)  // the oscillation: its speed, y moving by speed x 256 a step
    FIELD(u16, angle, 0x50)     // the sink sequence: of its steps 0 and 1
    FIELD(s16, enabled, 0x60)
    FIELD(s16, travel_distance, 0x62)
    FIELD(u16, travel_frames, 0x64)
    FIELD(s16, half_cycle_length, 0x64)  // the oscillation's, which the timed part sequence multiplies unsigned
    FIELD(u16, part_step_timer, 0x66)    // the timed part sequence: runs between part steps
    FIELD(u16, factor, 0xBA)             // the sink sequence: the middle one of +0xB8, +0xBA, +0xBC
    FIELD(Ptr<Part>, part_record, 0xC8)  // the third part record, which the steps work on
};

}  // namespace stage_z
