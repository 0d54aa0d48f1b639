// A ring drawn from the circle point table at the record's radius, fading as the radius grows through its fade span;
// and the builder of the circle point table.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct Ring : EffectActor {
    FIELD(s16, depth_offset, 0x32)  // added to the averaged depth
    FIELD(s16, radius, 0x50)
    FIELD(s16, fade_span, 0x54)
};

/// Points at radius 256 in the x-z plane, and then the first again.
constexpr Array<ShortVector> circle_point_table{0x80148668};
constexpr int circle_point_count = 15;

Answer build_circle_point_table(Array<ShortVector> circle) {
    constexpr Frame frame{40, 16, s3, s2, s4, s1, ra, s0};
    constexpr Cursor<ShortVector> point{s3, s1, 4};
    constexpr Int index{s2}, angle{s0}, product_high{a1};

    STORES(0x8011B908, 0x8011B910, 0x8011B918, 0x8011B924, 0x8011B92C, 0x8011B930, 0x8011B964, 0x8011B96C, 0x8011B974,
           0x8011B994, 0x8011B9A0, 0x8011B9AC);
    ROUTINE(0x8011B900, 13) {
        frame.open();
        point = circle[0], index = 0, s4 = reciprocal(circle_point_count, 31);
        do {
            JOIN(0x8011B934, 10);
            v0 = index++ * full_turn;
            angle = divide_by<circle_point_count>(v0);
            product_high = high_word();  // the cosine call still finds it, and the dividend in v0
            CALL(resident_cos(angle), 0x8011B95C, 5);
            point->x() = v0 >> 4;
            point->y() = 0;
            CALL(resident_sin(angle), 0x8011B970, 6);
            point->z() = v0 >> 4;
            ++point;
        } while (index < circle_point_count);
        BLOCK(0x8011B988, 18);
        point->x() = circle[0]->x();
        point->y() = circle[0]->y();
        point->z() = circle[0]->z();
        return frame.ret();
    }
}

namespace drawer {

/// Three points of the circle; the last is the first of the next triple.
struct Triple : Record {
    static constexpr u32 size = 2 * ShortVector::size;
    ARRAY(ShortVector, point, 0)
};

constexpr int segment_count = 7;            // seven triples a call; the table's last entry is never read
constexpr int full_brightness_radius = 20;  // the radius at which the ring is at full brightness
constexpr int full_brightness = 128, a3_after_first = 0x35, a3_after_second = 0x55, shift_x = 2, shift_y = 1;

constexpr Ref<Ring> self{s7};
constexpr Ref<Polyline3Packet> packet{s3};
constexpr Cursor<Triple> triple{s4};
constexpr Int colour{fp};
constexpr Local<s32> projection_flags{0x18}, depth{0x1C};

void build_line() {
    store_points(packet);
    packet->colour() = colour;
    packet->terminator() = gpu::polyline_end;
}

/// Polyline 2 reads back the halves of its points before the colour and the end go in, and then moves them.
void build_shifted_line() {
    constexpr int corners = Polyline3Packet::vertices;
    store_points(packet);
    s16 x[corners], y[corners];
    for (int i = 0; i < corners; ++i) x[i] = packet->vertex(i)->point()->x();
    for (int i = 0; i < corners; ++i) y[i] = packet->vertex(i)->point()->y();
    packet->colour() = colour;
    packet->terminator() = gpu::polyline_end;
    for (int i = 0; i < corners; ++i) packet->vertex(i)->point()->x() = x[i] + shift_x;
    for (int i = 0; i < corners; ++i) packet->vertex(i)->point()->y() = y[i] + shift_y;
}

/// A polyline, and polyline 2 at x + 2 and y + 1, each followed in its slot by a short packet (a ModePacket) that
/// resident_80083DE0 fills.
Answer draw_segment() {
    constexpr Int biased_depth{v0};

    SECTION(0x80118118) {
        JOIN(0x80118118, 25);
        project_points(triple->point(0), triple->point(1), triple->point(2));
        if (projection_failed(projection_flags.cell())) return done();
        BLOCK(0x8011817C, 16);
        store_average_depth(gte::AVSZ3, depth.cell());
        biased_depth = depth + self->depth_offset();
        RUN(0x801181BC, 0x801181C0, section::store_slot_index(depth.cell(), biased_depth));
        if (!passed()) return done();
        BLOCK(0x801181D0, 24);
        s0 = tag_length<ModePacket>, s1 = tag_length<Polyline3Packet>, s2 = gpu::polyline_end;
        build_line();
        emit_as<Polyline3Packet>(packet, ordering_slot(depth));
        CALL(resident_80083DE0(word(packet), 0, 1, a3_after_first, 0), 0x80118230, 50);
        emit_as<ModePacket>(packet, ordering_slot(depth));
        build_shifted_line();
        emit_as<Polyline3Packet>(packet, ordering_slot(depth));
        CALL(resident_80083DE0(word(packet), 0, 1, a3_after_second, 0), 0x801182F8, 11);
        emit_as<ModePacket>(packet, ordering_slot(depth));
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{0x48, 0x20, s7, ra, fp, s6, s5, s4, s3, s2, s1, s0};
    constexpr Int radius{a1}, scale{a1}, dimming{v0}, fade_span{v1};
    constexpr Var<s16> index{s6};

    // The record moves into s7 between the save of s7 and the others.
    STORES(0x80117E88, 0x80117E90, 0x80117E94, 0x80117E98, 0x80117E9C, 0x80117EA0, 0x80117EA4, 0x80117EA8, 0x80117EAC,
           0x80117EB0, 0x80118358);
    ROUTINE(0x80117E84, 19) {
        frame.open();
        self = a0;
        radius = self->radius();
        fade_span = self->fade_span();
        dimming = (radius - full_brightness_radius) * full_brightness;
        RUN(0x80117ED0, 0x80117EE8, checked_divide(dimming, fade_span));
        JOIN(0x80117EEC, 139);
        scale = radius << 4;
        set_scale_matrix(work_matrix, scale, scale, scale);
        colour = gpu::command(gpu::flat_polyline | gpu::translucent, gpu::grey(s16(full_brightness - quotient())));
        place_in_view(work_matrix, self->position());
        triple = circle_point_table[0], index = 0, s5 = ordering_table_page;
        packet = prim_buffer_ptr;
        do {
            RUN(0x80118118, 0x801182F8, draw_segment());
            JOIN(0x80118324, 6);
            ++triple;
        } while (++index < segment_count);
        BLOCK(0x8011833C, 14);
        frame.reload(6);  // ra, fp and s7 down to s4: the buffer's end in s3 is stored before s3 comes back
        prim_buffer_ptr = packet;
        return frame.ret_from(6);
    }
}

}  // namespace drawer

}  // namespace

BODY(stage_a, func_80117E84, drawer::draw());

BODY(stage_a, func_8011B900, build_circle_point_table(circle_point_table));
// Stage B's copy, with its own circle point table.
BODY(stage_b, func_8013CF70, build_circle_point_table({0x801442E0}));
// Stage D's copy, with its own circle point table.
BODY(stage_d, func_8013EDD0, build_circle_point_table({0x8014C780}));
// Stage L's copy, with its own circle point table.
BODY(stage_l, func_8011382C, build_circle_point_table({0x80126B8C}));
