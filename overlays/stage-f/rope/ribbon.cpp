// The rope's ribbon: textured quads four pixels high along a line of projected points, between two 12-byte
// primitives, all in the one ordering-table list that the depth of the ninth point picks.
#include "overlays/stage-f/rope/rope.h"

namespace stage_f_rope {
namespace {

/// The two points of one segment, and below their two depths, each stepped one point at a time.
struct PointPair : Record {
    static constexpr u32 size = 4;
    NESTED(ScreenPoint, from, 0)
    NESTED(ScreenPoint, to, 4)
};
struct DepthPair : Record {
    static constexpr u32 size = 4;
    FIELD(s32, from, 0)
    FIELD(s32, to, 4)
};

/// The 12-byte primitives A, before the quads, and B, after them, which resident_80083D40 fills from a rectangle.
struct Primitive : Packet {
    static constexpr u32 size = 12;
};
/// The rectangle of four s16 values that a primitive is filled from.
struct PrimitiveRect : Record {
    FIELD(s16, half_0, 0)
    FIELD(s16, half_2, 2)
    FIELD(s16, half_4, 4)
    FIELD(s16, half_6, 6)
};
using QuadPacket = FlatTexturedQuadPacket;

/// The depth word that marks a point as not to be drawn is negative; the ninth orders the whole rope.
constexpr int ordering_point = 8;
constexpr s32 quad_height = 4;
constexpr u8 strip_top_v = 64, strip_bottom_v = 72;   // the 8-texel-high strip of the texture that the quads map
constexpr u16 quad_palette = 0x3B3F, quad_page = 14;  // the fixed values of the packet's palette and page words
constexpr u32 quad_command = gpu::command(gpu::flat_quad | gpu::textured | gpu::raw_texture, gpu::neutral_colour);

void fill_quad(Ptr<QuadPacket> quad, Ptr<PointPair> pair, Table<u8> columns, s32 i) {
    quad->colour() = quad_command;
    quad->vertex(0)->palette() = quad_palette;
    quad->vertex(1)->page() = quad_page;
    const s16 from_x = pair->from()->x();
    quad->vertex(2)->point()->x() = from_x;
    quad->vertex(0)->point()->x() = from_x;
    const s16 to_x = pair->to()->x();
    quad->vertex(3)->point()->x() = to_x;
    quad->vertex(1)->point()->x() = to_x;
    quad->vertex(0)->point()->y() = pair->from()->y();
    quad->vertex(1)->point()->y() = pair->to()->y();
    quad->vertex(2)->point()->y() = pair->from()->y() + quad_height;
    quad->vertex(3)->point()->y() = pair->to()->y() + quad_height;
    const u8 from_u = columns[i];
    quad->vertex(2)->u() = from_u;
    quad->vertex(0)->u() = from_u;
    quad->vertex(1)->v() = strip_top_v;
    quad->vertex(0)->v() = strip_top_v;
    quad->vertex(3)->v() = strip_bottom_v;
    quad->vertex(2)->v() = strip_bottom_v;
    const u8 to_u = columns[i + 1];
    quad->vertex(3)->u() = to_u;
    quad->vertex(1)->u() = to_u;
}

/// Links a 12-byte primitive into the rope's list, with a0 left at the list's word.
void link_primitive(Ptr<Primitive> packet, s32 slot_depth) {
    const Cell<u32> slot = ordering_slot(slot_depth);
    a0 = slot.address;
    link_packet(packet, slot);
}

/// (count, points, depths, columns): one textured quad for each segment between consecutive points that shows.
Answer draw_rope_ribbon_body() {
    constexpr Frame frame{72, 32, s5, s6, s4, ra, s7, s3, s2, s1, s0};
    constexpr Int count{s5}, points{s6}, depths{s4}, slot_depth{s3}, columns{s7}, segment{t0};
    constexpr Ref<Primitive> primitive_a{s0}, primitive_b{s2};
    constexpr Cursor<QuadPacket> quad{s2, a3, 29};
    constexpr Cursor<PointPair> pair{a1};
    constexpr Cursor<DepthPair> depth{a2};
    constexpr LocalRecord<PrimitiveRect> rect_a{16}, rect_b{24};

    STORES(0x80117ABC, 0x80117AC4, 0x80117ACC, 0x80117AD4, 0x80117AD8, 0x80117ADC, 0x80117AE0, 0x80117AE4, 0x80117AE8,
           0x80117B08, 0x80117B0C, 0x80117B10, 0x80117B14, 0x80117B3C, 0x80117B40, 0x80117B58, 0x80117BEC, 0x80117BF4,
           0x80117BFC, 0x80117C08, 0x80117C0C, 0x80117C18, 0x80117C1C, 0x80117C28, 0x80117C34, 0x80117C44, 0x80117C54,
           0x80117C60, 0x80117C64, 0x80117C6C, 0x80117C70, 0x80117C74, 0x80117C78, 0x80117C7C, 0x80117C80, 0x80117C9C,
           0x80117CA0, 0x80117CD4, 0x80117CDC, 0x80117CE4, 0x80117CE8, 0x80117CF0, 0x80117D10, 0x80117D14, 0x80117D1C);
    ROUTINE(0x80117AB8, 17) {
        frame.open();
        count = a0, points = a1, depths = a2;
        slot_depth = depths.table<s32>()[ordering_point];
        columns = a3;
        if (slot_depth < 0) goto finish;  // the rope is dropped for the frame

        BLOCK(0x80117AFC, 9);
        s1 = prim_buffer_page;
        primitive_a = prim_buffer_ptr;
        a1 = rect_a.get();
        rect_a->half_0() = 0;
        rect_a->half_2() = 0;
        rect_a->half_4() = 0;
        rect_a->half_6() = 0;
        CALL(resident_80083D40(primitive_a, a1), 0x80117B20, 15);
        a2 = ordering_table_page;
        a1 = slot_depth << 2;
        link_primitive(primitive_a.get(), slot_depth);
        primitive_a = primitive_a + Primitive::size;
        s2 = primitive_a;  // the quads start here; a3 follows it only once there is one to build
        segment = 0;
        prim_buffer_ptr = s2;
        if (count - 1 <= 0) goto close;

        BLOCK(0x80117B5C, 7);
        t3 = strip_top_v, t2 = strip_bottom_v, t4 = ordering_table_page, t1 = slot_depth << 2;
        pair = points, depth = depths, quad = word(s2);
        // A segment is drawn when both its depth words are 0 or more, one of its x values passes the cull test with
        // bound 320, and one of its y values is below 240.
        do {
            JOIN(0x80117B78, 4);
            if (depth->from() < 0) goto next_segment;
            BLOCK(0x80117B88, 4);
            if (depth->to() < 0) goto next_segment;
            BLOCK(0x80117B98, 5);
            if (left_of_screen_edge(pair->from()->x())) goto test_y;
            BLOCK(0x80117BAC, 5);
            if (!left_of_screen_edge(pair->to()->x())) goto next_segment;
        test_y:
            BLOCK(0x80117BC0, 5);
            v0 = 0x2D800000;
            if (pair->from()->y() < screen_height) goto build;
            BLOCK(0x80117BD4, 5);
            v0 = 0x2D800000;
            if (pair->to()->y() >= screen_height) goto next_segment;
        build:
            BLOCK(0x80117BE8, 49);
            fill_quad(quad.get(), pair.get(), columns.table<u8>(), segment);
            emit(quad, ordering_slot(slot_depth));
        next_segment:
            JOIN(0x80117CAC, 6);
            ++pair;
            ++depth;
        } while (++segment < count - 1);

    close:
        BLOCK(0x80117CC4, 12);
        a0 = primitive_b;
        a1 = rect_b.get();
        s0 = prim_buffer_page;
        rect_b->half_2() = 64;
        rect_b->half_4() = 24;
        prim_buffer_ptr = primitive_b;
        rect_b->half_0() = 0;
        rect_b->half_6() = 8;
        CALL(resident_80083D40(a0, a1), 0x80117CF4, 11);
        link_primitive(primitive_b.get(), slot_depth);
        prim_buffer_ptr = primitive_b + Primitive::size;

    finish:
        JOIN(0x80117D20, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_rope

BODY(stage_f, func_80117AB8, stage_f_rope::draw_rope_ribbon_body());
