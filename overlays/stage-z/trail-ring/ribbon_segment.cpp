// One segment of a hanging ribbon between two trail points: a semi-transparent textured quad whose lower edge hangs a
// fixed drop below the two points, evenly shaded in the colour that it is given.
#include "game/draw.h"
#include "game/transform.h"

namespace {

constexpr s32 drop = 100;
constexpr u32 command = gpu::shaded_quad | gpu::textured | gpu::translucent;
constexpr u32 palette = 0x3DFF, page = 47;
constexpr u32 left_u = 0, right_u = 38, top_v = 240, bottom_v = 255;

constexpr Ref<ShortVector> first{a0}, second{a1};
constexpr Int colour{a3}, first_x{v0}, depth{v1};
constexpr Ref<QuadPacket> packet{t0};
constexpr LocalRecord<ShortVector> first_lowered{0}, second_lowered{8};

void lower(Ptr<ShortVector> to, s32 x, Ptr<ShortVector> from) {
    to->x() = x;
    to->y() = from->y() + drop;
    to->z() = from->z();
}

/// The two upper corners and the first lowered one; the coprocessor's error bit abandons the segment.
bool project_three_corners() {
    load_point(first);
    load_point(first_lowered, 1);
    load_point(second, 2);
    packet->vertex(0)->colour() = colour;
    packet->vertex(1)->u() = left_u;
    packet->vertex(1)->v() = bottom_v;
    gte::run(gte::RTPT);
    packet->vertex(1)->colour() = colour;
    packet->vertex(3)->u() = right_u;
    packet->vertex(3)->v() = bottom_v;
    return !projection_failed(point_depth_word);
}

bool project_last_corner() {
    store_points(packet);
    packet->vertex(0)->v() = top_v;
    packet->vertex(2)->v() = top_v;
    packet->vertex(0)->u() = left_u;
    packet->vertex(2)->u() = right_u;
    load_point(second_lowered);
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
        first_x = u16(first->x());
        JOIN(0x80137BE0, 41);
        frame.open();
        lower(first_lowered, first_x, first);
        lower(second_lowered, u16(second->x()), second);
        packet = prim_buffer_ptr;
        if (project_three_corners()) {
            BLOCK(0x80137C84, 25);
            if (project_last_corner()) {
                BLOCK(0x80137CE8, 16);
                find_slot();
                if (u32(depth - nearest_slot) >= u32(farthest_slot - nearest_slot + 1)) {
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
