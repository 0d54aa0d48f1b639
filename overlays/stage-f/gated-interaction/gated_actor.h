// What the two gated interaction actors share: their record and the constants of their set-up and waiting.
#pragma once

#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f_gated_interaction {

struct GatedActor : Actor {
    FIELD(u8, request_byte, 0x01)
    FIELD(u8, active_sub_state, 0x05)  // its sub-state while the main state is active, a SubState
    FIELD(u8, event_step, 0x06)        // the scripted kind: the step byte of the scripted event
    FIELD(Ptr<Actor>, linked_record, 0x14)
    FIELD(s16, arc_frame_counter, 0x40)
    FIELD(s16, arc_step_x, 0x48)
    FIELD(s16, arc_step_y, 0x4A)
    FIELD(s16, arc_step_z, 0x4C)
    FIELD(s16, arc_vertical_speed, 0x50)
    FIELD(u8, variant_byte, 0x5E)  // the plain kind: the variant byte
    FIELD(u8, progress, 0x5E)      // the scripted kind: the progress value
};

/// Values of GatedActor::active_sub_state.
struct SubState {
    enum : u8 { waiting, first_sequence, second_sequence };
};

inline constexpr u8 resident_80041718_a1 = 23, event_code_3 = 3;
using stage_f::wide_test;

/// The two sequences that the event code starts: the first where the gate query answers 0, which leaves the actor
/// waiting, the second where it answers otherwise, which goes on.
struct StartSequences {
    Address answer_0, answer_nonzero;
};

}  // namespace stage_f_gated_interaction
