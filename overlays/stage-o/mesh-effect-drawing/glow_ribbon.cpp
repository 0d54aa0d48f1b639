// The glow ribbon: a band through a row of points in space, coloured along its centre line by each point's colour and
// black at both edges. Each point's width byte gives its half-width across the band's direction on screen, scaled by
// the MAC0 of the point's projection, and each segment goes to the ordering-table index of its later point.
#include "game/effects.h"

namespace stage_o::mesh_effect_drawing {
namespace {

using namespace effects;

// The work words are game/work_space.h's: point_depth_word takes each point's projection (the coprocessor's flags,
// then the depth, then the ordering-table index or -1), previous_mac0 and current_mac0 the MAC0 of the previous and
// the current point, and previous_screen_position and current_screen_position their screen positions.

constexpr s32 call_80083DE0_a3 = 117;
constexpr u32 glow_quad = gpu::shaded_quad | gpu::translucent;

/// A segment: two polygons, each from the coloured centre line out to a black edge, then the packet that
/// resident_80083DE0 fills.
struct Segment : Record {
    static constexpr u32 size = 84;
    NESTED(ShadedQuadPacket, polygon_1, 0)   // its outer corners at minus the offsets
    NESTED(ShadedQuadPacket, polygon_2, 36)  // at plus the offsets
    NESTED(ModePacket, filled_packet, 72)
};
constexpr u32 filled_packet_offset = Segment::size - ModePacket::size;

/// Bit 0: this point is absent; bit 1: the one before it is. It starts at 1 so that point 0 never draws.
constexpr Int validity_bits{s4};
constexpr Int packet{s3};
/// The x and y offsets of the current point (cx, cy) and of the previous one (px, py).
constexpr Int cx{s6}, cy{s5}, px{fp}, py{s2};
constexpr Int work_base{s7}, perpendicular_angle{s0}, X{s1}, Y{v1};

constexpr Local<u32> k{0x18}, V{0x1C}, position_slot{0x20};
// The caller's argument words, where the colour and width pointers step along.
constexpr Local<u32> points_argument{0x50}, count_argument{0x54}, colours_argument{0x58}, widths_argument{0x5C};

Call segment_direction() {
    const s32 current_x_half = current_screen_position->x(), current_y_half = current_screen_position->y();
    const s32 previous_x_half = previous_screen_position->x(), previous_y_half = previous_screen_position->y();
    position_slot = current_screen_position.address;
    return resident_atan2(current_y_half - previous_y_half, current_x_half - previous_x_half);
}

/// The point's width byte, its half-width, along one axis of the perpendicular, rounded.
s32 half_width_part(s32 cos_or_sin) {
    const s32 w = at<u8>(widths_argument);
    return s32(mul(w, cos_or_sin) + 2048) >> 12;
}

s32 scaled(s32 value, Cell<s32> mac0) { return s32(mul(value, mac0)) >> 16; }

void draw_polygons(Ptr<Segment> segment) {
    const Ptr<ShadedQuadPacket> polygon_1 = segment->polygon_1(), polygon_2 = segment->polygon_2();
    polygon_1->vertex(0)->point()->x() = previous_screen_position->x() - px;
    polygon_1->vertex(0)->point()->y() = previous_screen_position->y() - py;
    polygon_1->vertex(1)->point()->x() = current_screen_position->x() - cx;
    polygon_1->vertex(1)->point()->y() = current_screen_position->y() - cy;
    polygon_1->vertex(2)->point()->xy() = previous_screen_position->xy();
    polygon_1->vertex(3)->point()->xy() = current_screen_position->xy();
    polygon_2->vertex(0)->point()->x() = previous_screen_position->x() + px;
    polygon_2->vertex(0)->point()->y() = previous_screen_position->y() + py;
    polygon_2->vertex(1)->point()->x() = current_screen_position->x() + cx;
    polygon_2->vertex(1)->point()->y() = current_screen_position->y() + cy;
    polygon_2->vertex(2)->point()->xy() = previous_screen_position->xy();
    polygon_2->vertex(1)->colour() = 0;
    polygon_2->vertex(0)->colour() = 0;
    polygon_1->vertex(1)->colour() = 0;
    polygon_1->vertex(0)->colour() = 0;
    polygon_2->vertex(3)->point()->xy() = current_screen_position->xy();

    const u32 c0 = at<u32>(colours_argument);
    const u32 c1 = at<u32>(colours_argument + 4);
    polygon_2->vertex(2)->colour() = c0;
    polygon_1->vertex(2)->colour() = c0;
    polygon_2->vertex(3)->colour() = c1;
    polygon_1->vertex(3)->colour() = c1;
    polygon_1->command() = glow_quad;
    polygon_2->command() = glow_quad;

    link_packet(polygon_1, ordering_slot(point_depth_word));
    link_packet(polygon_2, ordering_slot(point_depth_word));
}

/// a0: the points (a pad half after each); a1: their number; a2: a colour word for each and one more; a3: a width
/// byte for each.
Answer draw_glow_ribbon() {
    constexpr Frame frame{0x50, 0x28, s7, s1, s0, s3, ra, fp, s6, s5, s4, s2};
    constexpr Ref<ShortVector> point{v0};

    ROUTINE(0x80111964, 27) {
        frame.open();
        points_argument = a0;
        count_argument = a1;
        colours_argument = a2;
        widths_argument = a3;
        packet = prim_buffer_ptr;
        k = 0;
        position_slot = current_screen_position.address;
        CALL(resident_800329E0(6), 0x801119D0, 10);
        validity_bits = 1;
        cy = 0, cx = 0, py = 0, px = 0;
        V = points_argument;
        previous_mac0 = 0;
        current_mac0 = 0;
        work_base = point_depth_word.address;
        do {
            JOIN(0x801119F8, 6);
            validity_bits = word(validity_bits) << 1;
            point = V;
            if (point->xy_word() == 0) goto absent;

            BLOCK(0x80111A10, 18);
            project_point(point);
            if (projection_failed(point_depth_word)) goto absent;
            BLOCK(0x80111A58, 13);
            gte::store(gte::SZ3, point_depth_word);
            v0 = compress_depth(point_depth_word >> 2);
            point_depth_word = v0;
            if (is_slot(v0)) goto slot_found;
            BLOCK(0x80111A8C, 1);
            point_depth_word = -1;
        slot_found:
            JOIN(0x80111A90, 4);
            if (point_depth_word <= 0) goto absent;
            BLOCK(0x80111AA0, 2);
            gte::store(gte::SXY2, current_screen_position->xy());
            gte::store(gte::MAC0, current_mac0);
            goto projected;
        absent:  // the last projected point's position and MAC0 stand
            BLOCK(0x80111AA8, 4);
            validity_bits = validity_bits | 1;
        projected:
            JOIN(0x80111AB8, 4);
            if (k == 0) goto test_segment;

            BLOCK(0x80111AC8, 10);
            CALL(segment_direction(), 0x80111AF0, 3);
            perpendicular_angle = v0 + quarter_turn;
            CALL(resident_cos(perpendicular_angle), 0x80111AFC, 10);
            X = half_width_part(v0);
            CALL(resident_sin(perpendicular_angle), 0x80111B24, 13);
            Y = half_width_part(v0);
            // The second point gives the first its offsets too, from its own width and the first point's MAC0;
            // later points inherit theirs from the point before.
            if (k != 1) goto current_offsets;
            BLOCK(0x80111B58, 13);
            px = scaled(X, previous_mac0);
            py = scaled(Y, previous_mac0);
        current_offsets:
            JOIN(0x80111B8C, 11);
            cx = scaled(X, current_mac0);
            cy = scaled(Y, current_mac0);

        test_segment:
            JOIN(0x80111BB8, 3);
            validity_bits = validity_bits & 3;
            if (validity_bits != 0) goto skip_segment;
            BLOCK(0x80111BC4, 4);
            goto draw_segment;
        skip_segment:
            BLOCK(0x80111BD4, 2);
            goto next_point;

        draw_segment:
            BLOCK(0x80111BDC, 89);
            draw_polygons(Ptr<Segment>{word(packet)});
            packet = packet + filled_packet_offset;
            position_slot = current_screen_position.address;
            CALL(resident_80083DE0(packet, 0, 1, call_80083DE0_a3, 0), 0x80111D40, 12);
            link_packet(Ptr<ModePacket>{word(packet)}, ordering_slot(point_depth_word));
            packet = packet + ModePacket::size;

        next_point:
            JOIN(0x80111D70, 29);
            px = cx;
            py = cy;
            colours_argument = colours_argument + 4;
            widths_argument = widths_argument + 1;
            V = V + ShortVector::size;
            k = k + 1;
            previous_screen_position->xy() = current_screen_position->xy();
            previous_mac0 = current_mac0;
        } while (s32(k) < s32(count_argument));

        BLOCK(0x80111DE4, 14);
        frame.reload(6);  // ra, fp and s7 down to s4: the packet pointer in s3 is stored before it comes back
        prim_buffer_ptr = packet;
        v0 = prim_buffer_page;
        return frame.ret_from(6);
    }
}

}  // namespace
}  // namespace stage_o::mesh_effect_drawing

BODY(stage_o, func_80111964, stage_o::mesh_effect_drawing::draw_glow_ribbon());
