// Text drawn at a point of the stage, a glyph a character, through the resident program's character routines: the
// records that they take and the words of the glyphs.
#pragma once

#include "game/resident.h"
#include "game/resources.h"

/// One character and its end, as the resident character lookup takes it.
struct GlyphText : Record {
    FIELD(u8, character, 0)
    FIELD(u8, end, 1)
};

/// How a glyph is drawn: what the resident glyph drawer takes in a3.
struct GlyphAttributes : Record {
    FIELD(u8, byte_0, 0)
    FIELD(u8, projection_low_byte, 1)
    FIELD(u16, glyph_attribute, 2)
    FIELD(u16, palette, 2)  // stage K's number label: the palette value
};

/// Where it goes: what the drawer takes in a0.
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
inline constexpr Cell<u32> glyph_resource = resource_ptr_table[0];
