// The progress-stage sequence actor: by the state of play at its set-up it runs one of four sequence programs, each
// of which answers a touch with a chain of sequences, and moves on to another program as one reports its end.
#pragma once

#include "game/progress.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f::progress_stage_actor {

/// Values of Actor::state while the actor is active: the mask wait, the four programs, and the wait's end.
enum Program : u8 { mask_wait, first_meeting, replay, choice_program, count_program, mask_done = 9 };

/// The fields that the kind gives a meaning.
struct ProgressStageActor : Actor {
    FIELD(u8, mask_pending, 0x08)  // 1 while the set-up has found the mask incomplete
    FIELD(s16, sequences_played, 0x40)
    FIELD(u8, mark, 0xBF)
};

constexpr Routine first_meeting_steps{0x8011E3FC}, replay_steps{0x8011E554}, choice_steps{0x8011E688},
    count_steps{0x8011E900};

/// Answers of the first meeting's program.
enum FirstMeetingAnswer : u8 { still_playing, ended, choice_made = 2 };

}  // namespace stage_f::progress_stage_actor
