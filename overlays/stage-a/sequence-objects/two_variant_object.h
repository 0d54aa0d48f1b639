// The two-variant object: variant 0, and variant 1 with its companion record, whose byte +0x5E is its trigger. Each
// variant has stages of its own, which its phase 2 advances.
#pragma once

#include "overlays/stage-a/sequence-objects/sequence_object.h"

namespace stage_a_sequence_objects {

struct CompanionRecord : Actor {
    FIELD(s16, ramp_step, 0x4E)
    FIELD(s16, ramp_limit, 0x50)
    FIELD(s16, ramp_value, 0x54)  // the value that the ramp step moves
    FIELD(u8, trigger, 0x5E)      // nonzero: triggered
};

struct TwoVariantObject : Actor {
    FIELD(u8, phase_05, 0x05)
    FIELD(Ptr<CompanionRecord>, companion_record, 0x14)  // 0 when none was made
    FIELD(u8, stage, 0x5E)                               // picks the stage animation
};

/// Values of TwoVariantObject::phase_05: waiting for the trigger, then the trigger animation and the stage animation
/// run in turn.
struct ObjectPhase {
    enum : u8 { awaiting_trigger, trigger_animation, stage_animation };
};

struct Variant0Stage {
    enum : u8 { stage_0, stage_1, stage_2, stage_3, stage_4 };
};

struct Variant1Stage {
    enum : u8 { stage_0, stage_1, stage_2, stage_3 };
};

// In progress_800BF933: variant 0's phase 2 sets it as it moves stage 0 to 1, and the set-up chooses stage 1 while it
// is set.
inline constexpr int bit_0x80 = 0x80;

}  // namespace stage_a_sequence_objects
