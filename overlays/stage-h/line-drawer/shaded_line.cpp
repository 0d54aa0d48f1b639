// The shaded line drawer: a straight line between two 3D points, drawn as two four-point screen lines one pixel
// apart, whose points take grey levels from a table of sixteen by where the line starts on screen. The mode packet
// is linked ahead of both lines in the same slot.
#include "game/effects.h"

namespace stage_h::line_drawer {
namespace {

using namespace effects;

/// Four shaded points, closed by gpu::polyline_end.
using PolylinePacket = TerminatedPacket<VertexPacket<ShadedVertex, 4>>;

constexpr s32 line_points = 4, shade_mask = 15, shade_spacing = 4;
/// The command code, the top byte of colour 0.
constexpr u32 line_command = 0x5E;
constexpr s32 mode_a3 = 117;

/// The sum of two signed halves, halved toward minus infinity; the first is read first.
s32 halfway(Cell<s16> first, Cell<s16> second) {
    const s32 a = first;
    const s32 b = second;
    return (a + b) >> 1;
}

void set_midpoint(Ptr<ShortVector> a, Ptr<ShortVector> b) {
    midpoint_vertex->x() = halfway(a->x(), b->x());
    midpoint_vertex->y() = halfway(a->y(), b->y());
    midpoint_vertex->z() = halfway(a->z(), b->z());
}

/// The two inner points lie halfway between the ends and the projected midpoint.
void set_inner_points(Ptr<PolylinePacket> line) {
    const Ptr<ScreenPoint> first = line->vertex(0)->point(), last = line->vertex(3)->point();
    line->vertex(1)->point()->x() = halfway(first->x(), midpoint_on_screen->x());
    line->vertex(2)->point()->x() = halfway(last->x(), midpoint_on_screen->x());
    line->vertex(1)->point()->y() = halfway(first->y(), midpoint_on_screen->y());
    line->vertex(2)->point()->y() = halfway(last->y(), midpoint_on_screen->y());
}

/// Both lines take the same four greys, from the table at the offset that the first point's x + y gives.
void set_shades(Ptr<PolylinePacket> line, Ptr<PolylinePacket> second_line, Table<u8> line_shade_table) {
    const u32 first = u16(line->vertex(0)->point()->x());
    const u32 offset = first + u16(line->vertex(0)->point()->y());
    for (s32 k = 0; k < line_points; ++k) {
        const u32 grey = gpu::grey(line_shade_table[(offset + shade_spacing * k) & shade_mask]);
        const u32 colour = k == 0 ? gpu::command(line_command, grey) : grey;
        line->vertex(k)->colour() = colour;
        second_line->vertex(k)->colour() = colour;
    }
}

/// The second line: the first one with every y plus 1.
void copy_to_second_line(Ptr<PolylinePacket> line, Ptr<PolylinePacket> second_line) {
    second_line->vertex(0)->point()->xy() = line->vertex(0)->point()->xy();
    second_line->vertex(1)->point()->xy() = line->vertex(1)->point()->xy();
    second_line->terminator() = gpu::polyline_end;
    second_line->vertex(2)->point()->xy() = line->vertex(2)->point()->xy();
    second_line->vertex(3)->point()->xy() = line->vertex(3)->point()->xy();
    for (s32 k = 0; k < line_points; ++k) second_line->vertex(k)->point()->y() += 1;
}

/// `line_shade_table` is the overlay's own table of sixteen grey levels.
Answer draw_shaded_line(Table<u8> line_shade_table) {
    constexpr Frame frame{64, 24, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Ref<ShortVector> vertex_a{s1}, vertex_b{s0};
    constexpr Ref<PolylinePacket> packet{s2};
    constexpr Int depth{v1};

    ROUTINE(0x80112D10, 16) {
        frame.open();
        vertex_a = a0, vertex_b = a1;
        s7 = prim_buffer_page;
        packet = prim_buffer_ptr;
        CALL(resident_800329E0(6), 0x80112D50, 39);
        s3 = s4 = 0x1F800000, s5 = line_work_word.address, s6 = midpoint_on_screen.address;
        set_midpoint(vertex_a, vertex_b);
        load_point(vertex_a, 0);
        load_point(midpoint_vertex, 1);
        load_point(vertex_b, 2);
        t0 = gpu::polyline_end;
        packet->terminator() = t0;
        gte::run(gte::RTPT);
        if (projection_failed(line_work_word)) goto finish;
        BLOCK(0x80112DEC, 13);
        store_average_depth(gte::AVSZ3, line_work_word);
        depth = compress_depth(line_work_word);
        line_work_word = depth;
        if (u32(depth - slot_4) >= u32(last_slot - slot_4 + 1)) {
            BLOCK(0x80112E20, 1);
            line_work_word = -1;
        }
        JOIN(0x80112E24, 4);
        if (line_work_word <= 0) goto finish;
        BLOCK(0x80112E34, 119);
        {
            const Ptr<PolylinePacket> line = packet.get(), second_line{line.address + PolylinePacket::size};
            gte::store(gte::SXY0, line->vertex(0)->point()->xy());
            gte::store(gte::SXY2, line->vertex(3)->point()->xy());
            gte::store(gte::SXY1, midpoint_on_screen->xy());
            set_inner_points(line);
            s0 = ordering_table_page, a3 = line_shade_table.address;
            set_shades(line, second_line, line_shade_table);
            a2 = tag_length<PolylinePacket>;
            link_packet(line, ordering_slot(line_work_word));
            packet = second_line;
            copy_to_second_line(line, second_line);
            link_packet(second_line, ordering_slot(line_work_word));
            packet = second_line.address + PolylinePacket::size;
        }
        CALL(resident_80083DE0(packet, 0, 1, mode_a3, 0), 0x80113010, 11);
        link_packet(Ptr<ModePacket>{word(packet)}, ordering_slot(line_work_word));
        packet = word(packet) + ModePacket::size;
        prim_buffer_ptr = word(packet);
    finish:
        JOIN(0x8011303C, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::line_drawer

BODY(stage_h, func_80112D10, stage_h::line_drawer::draw_shaded_line({0x8012085C}));
BODY(stage_d, func_8013DD34, stage_h::line_drawer::draw_shaded_line({0x8014BD04}));
