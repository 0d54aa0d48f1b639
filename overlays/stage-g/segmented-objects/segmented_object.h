// Stage G's segmented objects: an object built from a row of segment records that the resident program hands out and
// that the variant's segment list fills. One segment swings on the stage's event phases, others follow its angle,
// and the visible ones are hidden when progress_800BF816 is set while progress_800BF80F is clear, and shown when
// progress_800BF80F is set or, in the four-state routines, while the swing state is 6 or more.
#pragma once

#include "game/actor.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-g/segment_record.h"

namespace stage_g::segmented_objects {

/// Values of SegmentedObject::visibility_step, 0 initial and 1 hidden in both forms of the step. The four-state step
/// calls 2 shown by the swing state and 3 shown on the flag; the two-step one calls 2 shown on the flag.
struct Visibility {
    enum : u8 { initial, hidden, step_2, step_3 };
};
/// The four-state step's words for 2 and 3.
struct FourState {
    enum : u8 { shown_by_swing_state = Visibility::step_2, shown_on_flag = Visibility::step_3 };
};
/// The two-step one's word for 2.
struct TwoStep {
    enum : u8 { shown_on_flag = Visibility::step_2 };
};

/// The four-state routines show their segments while the swing state is this or more.
inline constexpr u8 swing_state_6 = 6;

inline constexpr s32 resident_80051B04_a1 = 12;

/// Shows the segment: resident_80051B04 with a1 = 12 and a2 = its model index +0x38.
inline Call show(Ptr<SegmentRecord> segment) {
    return resident_80051B04(segment, resident_80051B04_a1, segment->model_index());
}

/// (object, segment): one step of the swing machine on the segment.
inline constexpr Routine swing_step{0x801138F0};
/// (object): the running routines of the variants.
inline constexpr Routine pair_step{0x80113BC4}, pair_step_copy{0x80113D08}, chosen_pair_step{0x80113E4C},
    three_followers_step{0x80114024};
/// (main_actor's +0x6A AND 0xF0, progress_800BF817): which pair the chosen-pair routine swings, 3 to 6 for the four.
inline constexpr Routine code_of_selection{0x801176EC};  // stage G: "the selector"

}  // namespace stage_g::segmented_objects
