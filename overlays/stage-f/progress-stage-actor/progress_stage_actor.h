// The progress-stage sequence actor: by the progress bytes at its set-up it runs one of four sequence programs, each
// of which answers event code 3 with a chain of sequences, and moves on to another program as one reports its end.
#pragma once

#include "game/progress.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::progress_stage_actor {

/// Values of Actor::main_state: 2 idle, 3 handed to resident_8007A624 on every call.
enum MainState : u8 { set_up, active, idle, resident_8007A624_only };

/// Values of ProgressStageActor::sub_state_byte while the actor is active: the mask wait, the four programs, and the
/// wait's end.
enum SubState : u8 { mask_wait, program_1, program_2, program_3, program_4, mask_done = 9 };

/// The fields that the kind gives a meaning.
struct ProgressStageActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state while active, a SubState
    FIELD(u8, program_step, 0x06)    // its step byte of the sequence programs
    FIELD(u8, byte_08, 0x08)         // set to 1 at set-up when the progress mask is incomplete
    FIELD(s16, sequence_counter, 0x40)
    FIELD(u8, mark, 0xBF)
    TABLE(Ptr<Actor>, link, 0xC0)  // links to other records
};

constexpr Routine program_1_steps{0x8011E3FC}, program_2_steps{0x8011E554}, program_3_steps{0x8011E688},
    program_4_steps{0x8011E900};

/// Answers of the program of sub-state 1.
enum Program1Answer : u8 { answer_0, ended, progress_800BFAEA_nonzero = 2 };

}  // namespace stage_f::progress_stage_actor
