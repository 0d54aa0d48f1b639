// The object handler with two spawning variants: the record of variant 0, which places its companion record.
#pragma once

#include "overlays/stage-a/variant-handlers/variant_handler.h"

namespace stage_a::variant_handlers {

struct SpawningObject : Actor {
    FIELD(s16, x_factor, 0x48)
    FIELD(s16, z_factor, 0x4C)
    FIELD(s16, gravity, 0x50)
    FIELD(u8, placement_mode, 0x5F)
    FIELD(u8, placement_byte, 0x5F)  // the pose and placement-handshake steps' word for it
    FIELD(u32, word_7C, 0x7C)
    // Mode 1 places the companion between the records P and Q; Part is the declaration that reaches their words
    // +0x2C, +0x30 and +0x34.
    FIELD(Ptr<Part>, record_p, 0xD0)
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

/// -5772: the y that the variant 0 worker writes into the main actor and the pose step into its record.
inline constexpr s16 placement_y = -5772;

}  // namespace stage_a::variant_handlers
