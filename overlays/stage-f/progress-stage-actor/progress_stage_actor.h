// The progress-stage sequence actor: by the progress bytes at its set-up it runs one of four sequence programs, each
// of which answers event code 3 with a chain of sequences, and moves on to another program as one reports its end.
#pragma once

#include "game/progress.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::progress_stage_actor {

/// Values of ProgressStageActor::sub_state_byte while the actor is active: the mask wait, the four programs, and the
/// wait's end.
enum SubState : u8 { mask_wait, program_1, program_2, program_3, program_4, mask_done = 9 };

/// The fields that the kind gives a meaning.
struct ProgressStageActor : Actor {
    FIELD(u8, sub_state_byte, 0x05)  // its sub-state while active, a SubState
    FIELD(u8, program_step, 0x06)    // its step byte of the sequence programs
    FIELD(u8, mask_pending, 0x08)    // 1 while the set-up has found the mask incomplete
    FIELD(s16, sequence_counter, 0x40)
    FIELD(u8, mark, 0xBF)
};

constexpr Routine program_1_steps{0x8011E3FC}, program_2_steps{0x8011E554}, program_3_steps{0x8011E688},
    program_4_steps{0x8011E900};

/// Answers of the program of sub-state 1.
enum Program1Answer : u8 { still_playing, ended, progress_800BFAEA_set = 2 };

}  // namespace stage_f::progress_stage_actor
