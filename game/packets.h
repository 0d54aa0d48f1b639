// GPU packets, the buffer that they are built in and the ordering table that they are linked into.
#pragma once

#include "game/pages.h"
#include "runtime/values.h"
#include "runtime/wide_screen.h"

using namespace psx;

/// The next free GPU primitive: every drawer builds its packets there and stores it back advanced.
inline constexpr Cell<u32> prim_buffer_ptr{0x800BF544};
/// The ends of the two primitive buffers, which prim_buffer_select chooses between (0: the buffer that ends at
/// 0x800D3E68, else the one that ends at 0x800E7E68); the room test takes its limit from them.
inline constexpr u32 prim_buffer_end_800D3E68 = 0x800D3E68, prim_buffer_end_800E7E68 = 0x800E7E68;
/// The current ordering table: an array of word slots, each the address of the first packet of its list.
inline constexpr Cell<u32> ot_base_ptr{0x800ED8C8};
/// The upper half of its address, which a drawer keeps in a register as the load from it rounds it.
inline constexpr Address ordering_table_page = 0x800F0000;

inline constexpr s32 screen_height = 240;

// ---- commands and colours ----

/// A command byte is a shape ORed with options. A flat shape is monochrome, one colour for the whole shape; a shaded
/// one takes a colour at each vertex.
namespace gpu {
inline constexpr u32 flat_triangle = 0x20, flat_quad = 0x28, shaded_triangle = 0x30, shaded_quad = 0x38;
inline constexpr u32 flat_line = 0x40, flat_polyline = 0x48, shaded_line = 0x50, shaded_polyline = 0x58;
/// sprite (0x64) is the sprite of any size, which stage F's map panel and others call the textured rectangle of free
/// size.
inline constexpr u32 tile = 0x60, dot = 0x68, sprite = 0x64, sprite8 = 0x74, sprite16 = 0x7C;
inline constexpr u32 textured_rectangle = sprite;  // stage F's map panel: the textured rectangle of free size
/// raw_texture is stage D's and stage E's raw texture, stage F's map panel's texture unmodulated.
inline constexpr u32 raw_texture = 0x01, translucent = 0x02, textured = 0x04;

inline constexpr u32 neutral_colour = 0x808080;  // leaves a texture as it is
inline constexpr u32 polyline_end = 0x55555555;

// Nothing is masked: a level outside 0 to 255 spills into its neighbours, as it does in the game.
constexpr u32 rgb(u32 red, u32 green, u32 blue) { return red | green << 8 | blue << 16; }
constexpr u32 grey(u32 level) { return rgb(level, level, level); }
/// The first word of a packet after its tag.
constexpr u32 command(u32 code, u32 colour) { return code << 24 | colour; }
}  // namespace gpu

// ---- layouts ----

struct ScreenPoint : Record {
    static constexpr u32 size = 4;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(u32, xy, 0)
};

/// A rectangle of video memory, in pixels, as the resident transfer routines take it: stage A's `vram_rect`, with x and
/// y unsigned and width and height signed. Stage K's movie player gives its rectangles as four s16 halves, and only
/// copies their x and y. Stage A's colour stream calls the one that it fills for resident_80081218 its rectangle
/// record (four u16 halves, which it only stores), and the colour-row streams theirs a 16 x 1 rectangle.
struct VramRect : Record {
    static constexpr u32 size = 8;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(s16, width, 4)
    FIELD(s16, height, 6)
};

inline void set_vram_rect(Ptr<VramRect> rect, s32 x, s32 y, s32 width, s32 height) {
    rect->x() = x;
    rect->y() = y;
    rect->width() = width;
    rect->height() = height;
}

struct Packet : Record {
    FIELD(u32, tag, 0)     // the next packet of the list, under the length
    FIELD(u8, length, 3)   // in words, without the tag
    FIELD(u32, colour, 4)  // with the command in the top byte
    FIELD(u8, red, 4)
    FIELD(u8, green, 5)
    FIELD(u8, blue, 6)
    FIELD(u8, command, 7)
};

struct FlatVertex : Record {
    static constexpr u32 size = 4;
    NESTED(ScreenPoint, point, 0)
};

struct FlatTexturedVertex : FlatVertex {
    static constexpr u32 size = 8;
    FIELD(u8, u, 4)
    FIELD(u8, v, 5)
    FIELD(u16, uv, 4)
    FIELD(u16, palette, 6)  // vertex 0: the palette (CLUT) word (stage D's textured strip, stage G's quad pair)
    FIELD(u16, clut, 6)     // vertex 0: stage B's strips: the CLUT
    FIELD(u16, page, 6)     // vertex 1: the texture page
    FIELD(u32, texture, 4)
};

struct ShadedVertex : Record {
    static constexpr u32 size = 8;
    FIELD(u32, colour, 0)  // vertex 0 carries the command in the top byte
    FIELD(u8, red, 0)
    FIELD(u8, green, 1)
    FIELD(u8, blue, 2)
    FIELD(u8, pad, 3)
    NESTED(ScreenPoint, point, 4)
};

struct TexturedVertex : ShadedVertex {
    static constexpr u32 size = 12;
    FIELD(u8, u, 8)
    FIELD(u8, v, 9)
    FIELD(u16, uv, 8)
    FIELD(u16, palette, 10)  // vertex 0: the CLUT identifier (stage E's hanging strip: the colour-lookup word)
    FIELD(u16, clut, 10)     // vertex 0: stage B's word
    FIELD(u16, page, 10)     // vertex 1: the texture page (stage E's hanging strip: the texture page word)
    FIELD(u32, texture, 8)   // uv with the CLUT or the page
};

/// A polygon or a line. Its vertices follow the tag, or the colour where there is only one.
template <class Vertex, int count, u32 first = 4>
struct VertexPacket : Packet {
    static constexpr int vertices = count;
    static constexpr u32 size = first + count * Vertex::size;
    ARRAY(Vertex, vertex, first)
};
// The `triangle_packet` and `quad_packet`: shaded, textured polygons. Stage L's renderers call them the
// `textured_tri_packet` and `textured_quad_packet`, stage S's the `gpu_triangle_packet` and `gpu_quad_packet`.
using TrianglePacket = VertexPacket<TexturedVertex, 3>;  // 40 bytes
using QuadPacket = VertexPacket<TexturedVertex, 4>;      // 52
using TriPacket = TrianglePacket;  // the `tri_packet` of stage A's 3D effect and of stages B, E, G, H and Z
using ShadedQuadPacket = VertexPacket<ShadedVertex, 4>;                 // 36
using FlatTexturedQuadPacket = VertexPacket<FlatTexturedVertex, 4, 8>;  // 40
using LinePacket = VertexPacket<ShadedVertex, 2>;                       // 20

/// A polyline ends with gpu::polyline_end.
template <class Line>
struct TerminatedPacket : Line {
    static constexpr u32 size = Line::size + 4;
    Cell<u32> terminator() const { return this->template cell_at<u32>(Line::size); }
};
using Polyline3Packet =
    TerminatedPacket<VertexPacket<FlatVertex, 3, 8>>;  // 24: stage B's `polyline3_packet`, stage A's ring's polyline
using ShadedPolylinePacket = TerminatedPacket<VertexPacket<ShadedVertex, 3>>;  // 32

struct DotPacket : Packet {
    static constexpr u32 size = 12;
    NESTED(ScreenPoint, point, 8)
};

struct TilePacket : DotPacket {
    static constexpr u32 size = 16;
    FIELD(s16, width, 12)
    FIELD(s16, height, 14)
    FIELD(u32, extent, 12)
};

/// A textured sprite of 16 by 16 (command 0x7C), as the backdrop drawers build it; the sprite of any size below
/// shares its first four words.
struct Sprite16Packet : DotPacket {
    static constexpr u32 size = 16;
    FIELD(u8, u, 12)
    FIELD(u8, v, 13)
    FIELD(u16, uv, 12)
    // the CLUT word; the flow's menu sprite: the "colour-table word"
    FIELD(u16, palette, 14)
    FIELD(u16, clut_identifier, 14)  // stage F's map panel
    FIELD(u16, clut, 14)             // stage B's tiled backdrop: the CLUT word
    FIELD(u32, texture, 12)
};

struct SpritePacket : Sprite16Packet {
    static constexpr u32 size = 20;
    FIELD(s16, width, 16)
    FIELD(s16, height, 18)
    FIELD(u32, extent, 16)
};
using TexturedRectanglePacket = SpritePacket;  // stage F's map panel: the free-size textured rectangle

/// The `mode_packet`: 12 bytes, whose two words after the link resident_80083DE0 fills (the `draw_mode_packet` of
/// stage B and of stage N's status display, stage L's background gradient's and stage F's map panel's draw-mode
/// packet; stage H's tiled backdrop calls it the head packet).
struct ModePacket : Packet {
    static constexpr u32 size = 12;
    FIELD(u32, first_command, 4)
    FIELD(u32, second_command, 8)
};
using HeadPacket = ModePacket;      // stage H's tiled backdrop
using DrawModePacket = ModePacket;  // stages B, F, L and N

/// Confines the texture of the packets after it in its list to a window.
struct TexWindowPacket : Packet {
    static constexpr u32 size = 12;
    FIELD(u32, window, 4)
    FIELD(u32, zero_word, 8)
};

/// GPU command 0xE2 for the rectangle x, y, w, h: the window's mask and offset, in 8-pixel units.
constexpr u32 window_command(s32 x, s32 y, s32 w, s32 h) {
    return 0xE2000000 | ((y & 0xFF) >> 3) << 15 | ((x & 0xFF) >> 3) << 10 | (u32(-h) << 2 & 0x3E0)
           | (u32(-w) & 0xFF) >> 3;
}

/// The 24-byte rectangle primitive that resident_setup_rect_primitive fills.
struct RectPrimitive : Packet {
    static constexpr u32 size = 24;
};

template <class P>
void scroll_texture(Ref<P> packet, Cell<u8> u_step, Cell<u8> v_step) {
    for (int i = 0; i < P::vertices; ++i) {
        packet->vertex(i)->u() += u_step;
        packet->vertex(i)->v() += v_step;
    }
}

// ---- the ordering table ----

inline constexpr s32 slot_4 = 4, last_slot = 2047;

inline Cell<u32> ordering_slot(Address table, s32 index) { return Table<u32>{table}[index]; }
/// Loads ot_base_ptr afresh.
inline Cell<u32> ordering_slot(s32 index) { return ordering_slot(ot_base_ptr, index); }

/// The length bits of a P's tag.
template <class P>
inline constexpr u32 tag_length = (P::size / 4 - 1) << 24;

/// Puts a P at the head of the slot's list: its tag first, then the slot. Neither word is masked.
template <class P>
void link_packet(Ptr<P> packet, Cell<u32> slot) {
    packet->tag() = slot | tag_length<P>;
    slot = packet;
}

/// Exchanges only the 24 address bits, so the packet keeps the length that it was given.
inline void link_packet_masked(Ptr<Packet> packet, Cell<u32> slot) {
    constexpr u32 link_bits = 0x00FFFFFF;
    const u32 length = packet->tag() & ~link_bits;
    packet->tag() = length | (slot & link_bits);
    slot = (slot & ~link_bits) | (packet.address & link_bits);
}

/// Links the packet and steps past it.
template <class P>
void emit(Cursor<P> packet, Cell<u32> slot) {
    link_packet(packet.get(), slot);
    ++packet;
}

/// The same for a register that walks over packets of several kinds: emit_as<ModePacket>(next, slot).
template <class P, class Register>
void emit_as(const Register& next, Cell<u32> slot) {
    link_packet(Ptr<P>{word(next)}, slot);
    next = word(next) + P::size;
}

/// The frameless list drawers store the slot before the tag.
template <class P>
void emit_slot_first(Cursor<P> packet, Cell<u32> slot) {
    const u32 displaced = slot;
    slot = packet;
    packet->tag() = displaced | tag_length<P>;
    ++packet;
}
