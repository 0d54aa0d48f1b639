// The object handler with two spawning variants: the record of variant 0, which places its companion record.
#pragma once

#include "overlays/stage-a/variant-handlers/variant_handler.h"

namespace stage_a::variant_handlers {

struct SpawningObject : Actor {
    FIELD(s16, x_factor, 0x48)
    FIELD(s16, z_factor, 0x4C)
    FIELD(s16, gravity, 0x50)
    FIELD(u8, placement_mode, 0x5F)
    FIELD(u32, word_7C, 0x7C)
    FIELD(Ptr<Part>, record_p, 0xD0)  // mode 1 places the companion between P and Q
    FIELD(Ptr<Part>, record_q, 0xDC)
};

/// Values of placement_mode: where the worker puts the companion record on every call.
struct PlacementMode {
    enum : u8 { mode_0, between, fall, mode_3 };
};

/// The progress codes of progress_800BFA42.
struct ProgressCode {
    enum : u8 { code_80 = 0x80, code_82 = 0x82, code_83, code_84, code_85 };
};

/// The y that the variant 0 worker gives the main actor and that a step routine gives its record alike.
inline constexpr s16 placement_y = -5772;

}  // namespace stage_a::variant_handlers
