// One segment of a hanging ribbon between two trail points: a semi-transparent textured quad whose lower edge joins
// the two points moved 100 along +y, evenly shaded in the colour that it is given.
#include "game/draw.h"
#include "game/transform.h"

namespace {

constexpr s32 lowered_by = 100;
constexpr u32 command = gpu::shaded_quad | gpu::textured | gpu::translucent;
constexpr u32 palette = 0x3DFF, page = 47;
constexpr u32 u_at_a = 0, u_at_b = 38, v_along_ab_edge = 240, v_along_lowered_edge = 255;

constexpr Ref<ShortVector> point_a{a0}, point_b{a1};
constexpr Int colour{a3}, a_x{v0}, depth{v1};
constexpr Ref<QuadPacket> packet{t0};
constexpr LocalRecord<ShortVector> lowered_a{0}, lowered_b{8};

void lower(Ptr<ShortVector> to, s32 x, Ptr<ShortVector> from) {
    to->x() = x;
    to->y() = from->y() + lowered_by;
    to->z() = from->z();
}

/// The two upper corners and A lowered; the coprocessor's error bit abandons the segment.
bool project_three_corners() {
    load_point(point_a);
    load_point(lowered_a, 1);
    load_point(point_b, 2);
    packet->vertex(0)->colour() = colour;
    packet->vertex(1)->u() = u_at_a;
    packet->vertex(1)->v() = v_along_lowered_edge;
    gte::run(gte::RTPT);
    packet->vertex(1)->colour() = colour;
    packet->vertex(3)->u() = u_at_b;
    packet->vertex(3)->v() = v_along_lowered_edge;
    return !projection_failed(point_depth_word);
}

bool project_last_corner() {
    store_points(packet);
    packet->vertex(0)->v() = v_along_ab_edge;
    packet->vertex(2)->v() = v_along_ab_edge;
    packet->vertex(0)->u() = u_at_a;
    packet->vertex(2)->u() = u_at_b;
    load_point(lowered_b);
    packet->vertex(2)->colour() = colour;
    packet->vertex(1)->page() = page;
    gte::run(gte::RTPS);
    packet->vertex(3)->colour() = colour;
    packet->vertex(0)->palette() = palette;
    return !projection_failed(point_depth_word);
}

/// The slot of the four corners' mean depth, or -1 outside the table.
void find_slot() {
    store_point(packet->vertex(3)->point());
    packet->command() = command;
    gte::run(gte::AVSZ4);
    point_depth_word = gte::get(gte::OTZ);
    depth = compress_depth(point_depth_word);
    point_depth_word = depth;
}

Answer draw_ribbon_segment() {
    constexpr Frame frame{16};

    ROUTINE(0x80137BDC, 1) {
        a_x = u16(point_a->x());
        JOIN(0x80137BE0, 41);
        frame.open();
        lower(lowered_a, a_x, point_a);
        lower(lowered_b, u16(point_b->x()), point_b);
        packet = prim_buffer_ptr;
        if (project_three_corners()) {
            BLOCK(0x80137C84, 25);
            if (project_last_corner()) {
                BLOCK(0x80137CE8, 16);
                find_slot();
                if (u32(depth - slot_4) >= u32(last_slot - slot_4 + 1)) {
                    BLOCK(0x80137D28, 1);
                    point_depth_word = -1;
                }
                JOIN(0x80137D2C, 4);
                depth = point_depth_word;
                if (depth >= 0) {
                    BLOCK(0x80137D3C, 10);
                    link_packet(packet.get(), ordering_slot(depth));
                    prim_buffer_ptr = word(packet) + QuadPacket::size;
                }
            }
        }
        JOIN(0x80137D64, 2);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_80137BDC, draw_ribbon_segment());
