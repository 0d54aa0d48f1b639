// A child actor that keeps two points beside its parent, a fixed point and a moving point, and the draw routine that
// draws a line between them. The two children made for one parent lie on opposite sides of it.
#include "game/compare_tree.h"
#include "game/draw.h"
#include "overlays/stage-b/spawned-actors/child_actor.h"

namespace {

using namespace stage_b_child_actors;

struct LineEndpoint : Actor {
    NESTED(ShortVector, fixed_point, 0x60)
    NESTED(ShortVector, moving_point, 0x68)
};

enum Variant { variant_0, variant_1 };
constexpr int set_up_byte_0B = 20, long_offset = 800, short_offset = 203;

constexpr Routine line_endpoint_behaviour{0x8011B958}, draw_endpoint_line{0x8011B7F4};

// ---- following the parent ----

constexpr Ref<LineEndpoint> child{s0};
constexpr Int variant{v1};

/// Sets `offset` to (0, -length, 0) or (0, length, 0) by the variant; any other variant leaves it as it was.
Answer choose_offset(Ptr<ShortVector> offset, s32 length) {
    constexpr Int y{v0};

    SECTION(0) {
        PASS(0x00, 2, variant != variant_0);
        PASS(0x08, 2, variant > variant_1);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x10, 5);
            offset->x() = 0;
            y = -length;
        }
        WHEN(variant_1) {
            BLOCK(0x24, 4);
            offset->x() = 0;
            y = length;
        }
        else return done();
        JOIN(0x34, 4);
        offset->y() = y;
        offset->z() = 0;
        return done();
    }
}

/// `origin` is an actor or a part.
template <class Origin>
void move_by(Ptr<ShortVector> point, Ref<Origin> origin) {
    point->x() += origin->x();
    point->y() += origin->y();
    point->z() += origin->z();
}

Answer line_endpoint_behaviour_body() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Ref<Actor> parent{s1};
    constexpr Ref<Part> part0{s2};
    constexpr Int main_state{v1};

    ROUTINE(0x8011B958, 12) {
        frame.open();
        child = a0;
        parent = child->parent();
        main_state = child->main_state();
        part0 = parent->part(0);
        RUN(0x8011B988, 0x8011B9B0, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8011B9B8, 4);
            variant = child->variant();
            child->main_state() = Life::running;
            child->byte_0B() = set_up_byte_0B;
            RUN(0x8011B9C8, 0x8011B9FC, choose_offset(long_offset_vector, long_offset));
            JOIN(0x8011BA0C, 3);
            CALL(turn_with_part(part0, long_offset_vector, child->fixed_point()), 0x8011BA18, 16);
            move_by(child->fixed_point(), parent);
        }
        WHEN(Life::running) {
            BLOCK(0x8011BA58, 4);
            if (parent->main_state() == Life::state_3) {
                BLOCK(0x8011BA68, 2);
                child->main_state() = Life::end_state;
                goto finish;
            }
            BLOCK(0x8011BA70, 6);
            if (!(child->byte_01() = parent->byte_01())) goto finish;
            BLOCK(0x8011BA88, 4);
            variant = child->variant();
            RUN(0x8011BA98, 0x8011BACC, choose_offset(short_offset_vector, short_offset));
            JOIN(0x8011BADC, 3);
            CALL(turn_with_part(part0, short_offset_vector, child->moving_point()), 0x8011BAE8, 16);
            move_by(child->moving_point(), part0);
        }
        WHEN(Life::end_state) {
            BLOCK(0x8011BB28, 2);
            CALL(resident_8007A624(child), 0x8011BB30);
        }
    finish:
        BLOCK(0x8011BB30, 6);
        return frame.ret();
    }
}

// ---- drawing ----

constexpr u32 colour_0 = 0, colour_1 = 0x405060, colour_2 = 0x80A0C0;
constexpr u32 value_0x120 = 0x120;  // a3 of resident_80083DE0

/// The midpoint is the mean of the two whole words: an odd sum of the y halves sets bit 15 of the x half.
void build_line(Ptr<ShadedPolylinePacket> packet, s32 first, s32 second) {
    packet->vertex(2)->colour() = colour_2;
    packet->length() = tag_length<ShadedPolylinePacket> >> 24;
    packet->vertex(0)->point()->xy() = first;
    packet->vertex(0)->colour() = colour_0;
    packet->command() = gpu::shaded_polyline;
    packet->vertex(2)->point()->xy() = second;
    packet->vertex(1)->colour() = colour_1;
    packet->terminator() = gpu::polyline_end;
    packet->vertex(2)->pad() = 0;
    packet->vertex(1)->point()->xy() = (first + second) / 2;
    packet->command() |= gpu::translucent;
}

/// Takes the vertex words of the two points and an ordering-table index.
Answer draw_endpoint_line_body() {
    constexpr Frame frame{56, 24, s4, s5, s6, s2, s3, ra, s1, s0};
    constexpr Ref<ShadedPolylinePacket> line{t0};
    constexpr Ref<ModePacket> mode{s0};
    constexpr Int index{s1};

    ROUTINE(0x8011B7F4, 63) {
        frame.open();
        s2 = 0x00FFFFFF, s3 = 0xFF000000;
        index = a2;
        line = prim_buffer_ptr;
        build_line(line, a0, a1);
        {
            const Cell<u32> line_slot = ordering_slot(index);  // the table is read before the buffer moves on
            mode = prim_buffer_ptr += ShadedPolylinePacket::size;
            link_packet_masked(line, line_slot);
        }
        CALL(resident_80083DE0(mode, 0, 0, value_0x120, 0), 0x8011B8F0, 26);
        link_packet_masked(mode, ordering_slot(index));
        prim_buffer_ptr += ModePacket::size;
        return frame.ret();
    }
}

/// Only the second point's depth decides the index.
Answer draw_routine() {
    constexpr Frame frame{56, 40, s1, s0, ra};
    constexpr LocalRecord<ScreenPoint> first_vertex{0x18}, second_vertex{0x1C};
    constexpr Local<s32> index{0x20};
    constexpr Ref<LineEndpoint> actor{s1};
    constexpr Int d{v0};

    ROUTINE(0x8011BE5C, 9) {
        frame.open();
        actor = a0;
        s0 = scratch_1F8000F8;
        CALL(resident_80084660(scratch_1F8000F8), 0x8011BE80, 2);
        CALL(resident_80084690(scratch_1F8000F8), 0x8011BE88, 3);
        CALL(resident_8003F7A0(actor->fixed_point(), first_vertex), 0x8011BE94, 4);
        index = v0;  // the first depth, which the index then replaces
        CALL(resident_8003F7A0(actor->moving_point(), second_vertex), 0x8011BEA4, 9);
        if (!is_slot(index = compress_depth(d))) {
            BLOCK(0x8011BEC8, 1);
            index = -1;
        }
        JOIN(0x8011BECC, 4);
        a2 = index;  // loaded once, for the drawer and for its test, so -1 stays there when nothing is drawn
        if (a2 > 0) {
            BLOCK(0x8011BEDC, 4);
            CALL(draw_endpoint_line(first_vertex->xy(), second_vertex->xy(), a2), 0x8011BEEC);
        }
        BLOCK(0x8011BEEC, 5);
        return frame.ret();
    }
}

Answer spawn_line_endpoint() { return spawn_child_with(line_endpoint_behaviour); }

}  // namespace

BODY(stage_b, func_8011B7F4, draw_endpoint_line_body());
BODY(stage_b, func_8011B958, line_endpoint_behaviour_body());
BODY(stage_b, func_8011BDFC, spawn_line_endpoint());
BODY(stage_b, func_8011BE5C, draw_routine());
