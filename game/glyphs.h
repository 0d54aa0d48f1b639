// Text drawn a glyph a character through resident routines: the blocks that the overlays build for them, the glyph
// numbers and the `resource_ptr_table` word that the glyph calls pass on.
#pragma once

#include "game/resident.h"
#include "game/resources.h"

/// The two-byte string that resident_8009A1F0 takes: one character, then its end, 0.
struct GlyphText : Record {
    FIELD(u8, character, 0)
    FIELD(u8, end, 1)
};

/// The glyph attribute block, what resident_8007E1B8 takes in a3 (stage I's number popup calls it `glyph_params`).
struct GlyphAttributes : Record {
    FIELD(u8, byte_0, 0)
    FIELD(u8, projection_low_byte, 1)
    FIELD(u16, glyph_attribute, 2)
    FIELD(u16, palette, 2)  // stage K's number label: the palette value
};

/// The glyph position block, what resident_8007E1B8 takes in a0 (stage I's number popup calls it `glyph_rect`).
struct GlyphRect : Record {
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, half_4, 4)  // where its role is not known
    FIELD(u16, half_6, 6)  // where its role is not known
};

/// What the projection leaves for the text's point.
struct ProjectedPoint : Record {
    FIELD(u16, x, 0)
    FIELD(s16, y, 2)
};

/// The centring offset of a text grows by half of this per character (8 × h, h half the character count).
inline constexpr s32 centring_step = 8;
/// What resident_8009A1F0 answers for a text of one character, plus this, is the glyph number: its word in glyph_table.
inline constexpr s32 glyph_number_offset = 105;
