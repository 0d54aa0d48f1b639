// The object handler with two spawning variants: the record of variant 0, which places its companion record.
#pragma once

#include "overlays/stage-a/variant-handlers/variant_handler.h"

namespace stage_a::variant_handlers {

/// The records P and Q between which mode 1 places the companion: it averages their words +0x2C, +0x30 and +0x34.
struct AveragedRecord : Record {
    FIELD(s32, word_2C, 0x2C)
    FIELD(s32, word_30, 0x30)
    FIELD(s32, word_34, 0x34)
};

struct SpawningObject : Actor {
    FIELD(u8, placement_mode, 0x5F)
    FIELD(Ptr<AveragedRecord>, record_p, 0xD0)
    FIELD(Ptr<AveragedRecord>, record_q, 0xDC)
};

/// Values of placement_mode: where the worker puts the companion record on every call.
struct PlacementMode {
    enum : u8 { mode_0, between, fall, mode_3 };
};

/// The progress codes of progress_800BFA42.
struct ProgressCode {
    enum : u8 { code_80 = 0x80, code_82 = 0x82, code_83, code_84, code_85 };
};

}  // namespace stage_a::variant_handlers
