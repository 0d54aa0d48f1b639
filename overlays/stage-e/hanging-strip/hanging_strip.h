// A vertical strip of textured quads that hangs from another record, and the actor near its end.
#pragma once

#include "game/game.h"
#include "game/packets.h"

namespace stage_e_hanging_strip {

/// The anchor record: the strip actor's first part record.
struct StripAnchor : Record {
    FIELD(s32, height, 0x30)
    FIELD(s16, low_height, 0x30)
    FIELD(u16, length, 0x3A)
};

struct HangingStrip : Actor {
    FIELD(u8, coupling_enable, 0x29)   // nonzero enables the main actor coupling
    FIELD(s16, pulse_counter, 0x40)    // 0 down to -160 and back
    FIELD(u16, pulse_direction, 0x42)  // 0 counts down
    FIELD(u8, strip_mode, 0x47)        // `mode_b`, any other value mode A
    FIELD(u16, texture_page, 0x60)
    FIELD(u16, colour_lookup, 0x62)
    TABLE(u16, texture_coordinates, 0x64)  // four uv pairs
    FIELD(s16, strip_width, 0x6C)
    FIELD(s16, sway_phase, 0x7C)
    FIELD(s16, sway_amplitude, 0x7E)  // 0 disables the sway and the coupling
    FIELD(u16, coupling_base_80, 0x80)
    FIELD(u16, coupling_base_82, 0x82)
    FIELD(Ptr<StripAnchor>, anchor_record, 0xC0)
};

inline constexpr u8 mode_b = 2;

}  // namespace stage_e_hanging_strip
