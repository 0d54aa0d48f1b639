// The soft-edged line strip: a polyline of eleven screen points drawn as semi-transparent shaded quads, two narrow
// ones on either side of each segment that fade from the line's colours to black and two wide ones that fade from
// half of them. All go into one ordering slot, behind a three-word primitive that the resident program fills and that
// the GPU reaches first.
#include "game/effects.h"
#include "game/packets.h"
#include "game/scratchpad.h"

namespace stage_n::line_strip {
namespace {

/// Sixteen colour words in overlay data; word k is the colour of point k, the last five are never used.
constexpr Address strip_colour_table = 0x80108FDC;
constexpr s32 colour_words = 16;

constexpr s32 strip_points = 11;
constexpr s32 strip_slot = 4;
constexpr u32 strip_command = gpu::shaded_quad | gpu::translucent;
constexpr u32 half_colour_mask = 0xFF7F7F7F;
/// The wide quads reach four times as far from the line as the narrow ones.
constexpr s32 wide_factor = 4;
constexpr s16 normal_turn = 1024;
constexpr s32 call_80083DE0_a3 = 53;
constexpr Routine draw_line_strip{0x80110B00};

/// The limit of the room test: the current buffer's end, its low 24 bits, less this margin.
constexpr u32 address_bits = 0x00FFFFFF, room_margin = 4632;

/// Four quads for each segment: the narrow pair, then the wide pair.
constexpr u32 group_bytes = 4 * ShadedQuadPacket::size;

constexpr Int px{s2}, py{s3}, x{s4}, y{s5}, history{s7}, previous_ox{fp}, ox{s0};
constexpr Int oy{t8}, sx{t6}, sy{t7}, f0{t2}, f1{t3};
constexpr Ref<ShadedQuadPacket> group{s6}, quad_4{s1};
constexpr Ref<ScreenPoint> points{a1};

constexpr LocalTable<u32> colour_copy{24};
constexpr Local<s32> previous_oy{88}, segment{92};
constexpr Local<u32> point_cursor{96}, next_quad_2{100}, colour_cursor{104}, quad_length{108};

/// An offset of the normal in -2..2 from its cosine or sine, rounded.
s32 normal_offset(s32 unit) { return (2 * unit + 2048) >> 12; }

Ptr<ShadedQuadPacket> quad(int i) { return Ptr<ShadedQuadPacket>{word(group) + i * ShadedQuadPacket::size}; }

void set_colours(Ptr<ShadedQuadPacket> q, u32 start, u32 end) {
    q->vertex(0)->colour() = 0;
    q->vertex(1)->colour() = 0;
    q->vertex(2)->colour() = start;
    q->vertex(3)->colour() = end;
}

void set_vertex(Ptr<ShadedQuadPacket> q, int i, s32 vertex_x, s32 vertex_y) {
    q->vertex(i)->point()->x() = s16(vertex_x);
    q->vertex(i)->point()->y() = s16(vertex_y);
}

/// Vertex 0: the previous point plus side times the start offsets; vertex 1: the current point plus side times the
/// segment's own offsets; vertices 2 and 3: the two points.
void set_vertices(Ptr<ShadedQuadPacket> q, s32 side) {
    set_vertex(q, 0, s32(px) + side * s32(sx), s32(py) + side * s32(sy));
    set_vertex(q, 1, s32(x) + side * s32(ox), s32(y) + side * s32(oy));
    set_vertex(q, 2, s32(px), s32(py));
    set_vertex(q, 3, s32(x), s32(y));
}

/// The colour words of the group: F0, F1 on the narrow pair, H0, H1 on the wide pair.
void set_group_colours() {
    {
        const Table<u32> colours{u32(colour_cursor) - 4};
        const u32 start = colours[0];
        const u32 end = colours[1];
        f0 = start;
        f1 = end;
    }
    const u32 start = f0, end = f1;
    const u32 half_start = (start >> 1) & half_colour_mask, half_end = (end >> 1) & half_colour_mask;
    set_colours(quad(0), start, end);
    set_colours(quad(1), start, end);
    set_colours(quad(2), half_start, half_end);
    set_colours(quad(3), half_start, half_end);
}

/// The vertex halves of the group, then the command byte of each packet.
void set_group_vertices() {
    set_vertices(quad(0), -1);
    set_vertices(quad(1), 1);
    set_vertices(quad(2), -wide_factor);
    set_vertices(quad(3), wide_factor);
    for (int i = 0; i < 4; ++i) quad(i)->command() = strip_command;
}

/// Q1 to Q4 linked in that order, so the GPU meets Q4, Q3, Q2, Q1 before what the slot held.
void link_group() {
    const u32 length = quad_length;
    link_packet(quad(0), ordering_slot(strip_slot));
    const Cell<u32> slot = ordering_slot(strip_slot);
    quad(1)->tag() = slot | length;
    slot = quad(1);
    quad(2)->tag() = quad(1).address | length;
    slot = quad(2);
    quad_4->tag() = quad(2).address | length;
    slot = quad_4;
}

/// a1: the eleven points, each an s16 x and y; a point at (0, 0) is absent. No result.
Answer draw_line_strip_body() {
    constexpr Frame frame{152, 112, s7, s6, ra, fp, s5, s4, s3, s2, s1, s0};
    constexpr Int pass{t0}, copied{t1};

    ROUTINE(0x80110B00, 18) {
        frame.open();
        history = 0;
        group = prim_buffer_ptr;
        pass = 0;
        a0 = strip_colour_table;
        do {
            JOIN(0x80110B48, 11);
            for (int i = 0; i < 4; ++i) {
                copied = Table<u32>{strip_colour_table}[s32(pass) + i];
                colour_copy[s32(pass) + i] = copied;
            }
            pass = pass + 4;
        } while (s32(pass) < colour_words);

        BLOCK(0x80110B74, 5);
        if (prim_buffer_select == 0) goto select_0;
        BLOCK(0x80110B88, 3);
        v1 = prim_buffer_end_800E7E68;
        goto room_test;
    select_0:
        BLOCK(0x80110B94, 1);
        v1 = prim_buffer_end_800D3E68;
    room_test:
        JOIN(0x80110B98, 9);
        if (!(u32(prim_buffer_ptr) < (v1 & address_bits) - room_margin)) goto leave;

        BLOCK(0x80110BBC, 10);
        px = points->x();
        py = points->y();
        quad(0)->vertex(2)->point()->x() = s16(px);
        quad(0)->vertex(2)->point()->y() = s16(py);
        quad(1)->vertex(2)->point()->x() = s16(px);
        quad(1)->vertex(2)->point()->y() = s16(py);
        if (px != 0) goto point_0_present;
        BLOCK(0x80110BE4, 2);
        if (py != 0) goto point_0_present;
        BLOCK(0x80110BEC, 1);
        history = 1;
    point_0_present:
        JOIN(0x80110BF0, 1);
        quad_4 = group + 3 * ShadedQuadPacket::size;
        JOIN(0x80110BF4, 8);
        colour_cursor = colour_copy.get() + 4;
        point_cursor = points + ScreenPoint::size;
        segment = 1;
        next_quad_2 = group + ShadedQuadPacket::size;
        quad_length = tag_length<ShadedQuadPacket>;

        do {
            JOIN(0x80110C14, 7);
            history = (history << 1) & 3;
            {
                const Ptr<ScreenPoint> point{u32(point_cursor)};
                x = point->x();
                y = point->y();
            }
            if (x != 0) goto repeat_test;
            BLOCK(0x80110C30, 2);
            if (y != 0) goto repeat_test;
            BLOCK(0x80110C38, 1);
            history = history | 1;
        repeat_test:
            JOIN(0x80110C3C, 2);
            if (x != px) goto moved;
            BLOCK(0x80110C44, 2);
            if (y != py) goto moved;
            BLOCK(0x80110C4C, 2);
            history = history | 1;
            goto find_normal;
        moved:
            BLOCK(0x80110C54, 1);
        find_normal:
            JOIN(0x80110C58, 3);
            CALL(resident_atan2(s32(y) - s32(py), s32(x) - s32(px)), 0x80110C64, 3);
            ox = s32(v0) + normal_turn;  // the normal's angle, until the cosine gives the x offset
            CALL(resident_cos(ox), 0x80110C70, 5);
            a0 = ox;
            ox = normal_offset(s32(v0));
            CALL(resident_sin(a0), 0x80110C84, 11);
            oy = normal_offset(s32(v0));
            if (history != 0) goto advance;

            BLOCK(0x80110CB0, 32);
            set_group_colours();
            if (segment == 1) goto first_segment;
            BLOCK(0x80110D30, 15);
            sx = previous_ox;
            sy = previous_oy;
            goto build;
            // The first segment has no earlier edge to join, so both of its ends take its own offsets.
        first_segment:
            BLOCK(0x80110D6C, 17);
            sx = ox;
            sy = oy;
        build:
            JOIN(0x80110DB0, 66);
            set_group_vertices();
            link_group();
            group = group + group_bytes;
            quad_4 = quad_4 + group_bytes;
            next_quad_2 = next_quad_2 + group_bytes;

            // A segment that is not drawn still hands its offsets on to the next.
        advance:
            JOIN(0x80110EB8, 13);
            previous_ox = ox;
            previous_oy = s32(oy);
            px = x;
            py = y;
            colour_cursor = colour_cursor + 4;
            point_cursor = point_cursor + ScreenPoint::size;
            segment = segment + 1;
        } while (segment < strip_points);

        BLOCK(0x80110EEC, 6);
        CALL(resident_80083DE0(group, 0, 1, call_80083DE0_a3, 0), 0x80110F04, 11);
        // The three-word primitive that resident_80083DE0 fills.
        link_packet(Ptr<ModePacket>{word(group)}, ordering_slot(strip_slot));
        prim_buffer_ptr = group + ModePacket::size;
    leave:
        JOIN(0x80110F30, 12);
        return frame.ret();
    }
}

/// a0: a record that keeps its eleven points at +0x3C. No result.
Answer draw_record_strip() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x801113B4, 6) {
        frame.open();
        CALL(draw_line_strip(4, a0 + 0x3C, 16), 0x801113CC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::line_strip

BODY(stage_n, func_80110B00, stage_n::line_strip::draw_line_strip_body());
BODY(stage_n, func_801113B4, stage_n::line_strip::draw_record_strip());
