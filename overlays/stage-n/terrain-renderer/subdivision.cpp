// The subdivision of a near terrain quad: it is halved each way, level after level, and each part of the last level
// is transformed, tested and drawn as a packet of its own.
//
// The routine calls itself on the four parts of a quad, so each level keeps the five points that it derives in its own
// frame. The inner point is the mean of the midpoints m23 and m02, not that of the four corners, so it leans toward
// corner 2; the four parts still share it and their edges.
#include "overlays/stage-n/terrain-renderer/near_quads.h"

namespace stage_n::terrain {
namespace {

/// Under this depth a corner of a leaf is drawn black.
constexpr s32 blackened_below = 1300;

constexpr Ref<TerrainQuadRecord> quad{s7};
constexpr Ref<QuadPacket> packet{s0};
constexpr Ref<TerrainVertex> corner0{s1}, corner1{s2}, corner2{s5}, corner3{s6};
constexpr Int levels{s3}, next_packet{v0};
constexpr Int farthest{v1}, other{v0}, farthest_23{a0}, slot{a1}, slot_address{t0};

constexpr LocalRecord<TerrainVertex> m01{0x28}, m23{0x38}, m02{0x48}, m13{0x58}, inner{0x68};
/// resident_80084730's last two arguments; the out-word is never read back.
constexpr Local<s32> out_word{0x78}, flag_word{0x7C};
constexpr LocalTable<s32> quad_corner_depths{0x80};

/// Rounds toward minus infinity, from the fields as their width and signedness read them.
template <class C>
void take_mean(C into, C a, C b) {
    const s32 first = a;
    const s32 second = b;
    into = (first + second) >> 1;
}

void take_mean(Ptr<TerrainVertex> into, Ptr<TerrainVertex> a, Ptr<TerrainVertex> b) {
    take_mean(into->x(), a->x(), b->x());
    take_mean(into->y(), a->y(), b->y());
    take_mean(into->z(), a->z(), b->z());
    take_mean(into->u(), a->u(), b->u());
    take_mean(into->v(), a->v(), b->v());
    take_mean(into->r(), a->r(), b->r());
    take_mean(into->g(), a->g(), b->g());
    take_mean(into->b(), a->b(), b->b());
}

/// A leaf is counted once its call's arguments are in place, in the call's delay slot: dropped ones count too.
Call counted(Call call) {
    ++terrain_leaf_count;
    return call;
}

void colour_and_texture(Ptr<TexturedVertex> into, Ptr<TerrainVertex> from) {
    into->red() = from->r();
    into->green() = from->g();
    into->blue() = from->b();
    into->u() = from->u();
    into->v() = from->v();
}

void blacken(Ptr<TexturedVertex> corner) {
    corner->blue() = 0;
    corner->green() = 0;
    corner->red() = 0;
}

bool x_on_screen(int corner) { return on_screen_x(u16(packet->vertex(corner)->point()->x())); }
bool y_on_screen(int corner) { return u16(packet->vertex(corner)->point()->y()) < screen_height; }

/// Answers the address past the last packet that it and its sub-calls wrote.
Answer subdivide_quad_body() {
    constexpr Frame frame{184, 0x90, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr Local<u32> corner1_arg{0xC8}, corner2_arg{0xCC}, corner3_arg{0xD0};

    ROUTINE(0x8010F1A0, 17) {
        frame.open();
        corner1 = corner1_arg;
        corner2 = corner2_arg;
        corner3 = corner3_arg;
        quad = a0;
        packet = a1;
        corner0 = a3;
        levels = a2;
        if (levels == 0) goto leaf;

        BLOCK(0x8010F1E4, 227);
        take_mean(m01.get(), corner0.get(), corner1.get());
        take_mean(m23.get(), corner2.get(), corner3.get());
        take_mean(m02.get(), corner0.get(), corner2.get());
        take_mean(m13.get(), corner1.get(), corner3.get());
        take_mean(inner.get(), m23.get(), m02.get());
        levels = levels - 1;
        // Each part keeps the parent's corner order: its corner k lies toward the parent's corner k.
        CALL(subdivide_quad(quad, packet, levels, corner0, m01.get(), m02.get(), inner.get()), 0x8010F570, 9);
        CALL(subdivide_quad(quad, next_packet, levels, m01.get(), corner1, inner.get(), m13.get()), 0x8010F594, 9);
        CALL(subdivide_quad(quad, next_packet, levels, m02.get(), inner.get(), corner2, m23.get()), 0x8010F5B8, 8);
        CALL(subdivide_quad(quad, next_packet, levels, inner.get(), m13.get(), m23.get(), corner3), 0x8010F5D8, 2);
        goto restore;

    leaf:
        BLOCK(0x8010F5E0, 21);
        CALL(counted(resident_80084730(corner0, corner1, corner2, corner3, packet->vertex(0)->point(),
                                       packet->vertex(1)->point(), packet->vertex(2)->point(),
                                       packet->vertex(3)->point(), out_word.address(), flag_word.address())),
             0x8010F634, 5);
        if (x_on_screen(0)) goto test_rows;
        BLOCK(0x8010F648, 5);
        if (x_on_screen(1)) goto test_rows;
        BLOCK(0x8010F65C, 5);
        if (x_on_screen(2)) goto test_rows;
        BLOCK(0x8010F670, 5);
        if (!x_on_screen(3)) goto dropped;

    test_rows:
        BLOCK(0x8010F684, 5);
        if (y_on_screen(0)) goto in_view;
        BLOCK(0x8010F698, 5);
        if (y_on_screen(1)) goto in_view;
        BLOCK(0x8010F6AC, 5);
        if (y_on_screen(2)) goto in_view;
        BLOCK(0x8010F6C0, 5);
        if (y_on_screen(3)) goto in_view;
        BLOCK(0x8010F6D4, 1);
        goto dropped;

    in_view:
        BLOCK(0x8010F6D8, 1);
        JOIN(0x8010F6DC, 2);
        CALL(resident_800846B0(quad_corner_depths[0].address, quad_corner_depths[1].address,
                               quad_corner_depths[2].address, quad_corner_depths[3].address),
             0x8010F6E4, 6);
        farthest = quad_corner_depths[0];
        other = quad_corner_depths[1];
        if (other > farthest) {
            BLOCK(0x8010F6FC, 1);
            farthest = other;
        }
        JOIN(0x8010F700, 6);
        farthest_23 = quad_corner_depths[2];
        other = quad_corner_depths[3];
        if (other > farthest_23) {
            BLOCK(0x8010F718, 2);
            farthest_23 = other;
        }
        JOIN(0x8010F720, 2);
        if (farthest_23 > farthest) {
            BLOCK(0x8010F728, 1);
            farthest = farthest_23;
        }
        JOIN(0x8010F72C, 10);
        slot = terrain_slot(farthest >> 2);
        if (!is_slot(slot)) {
            BLOCK(0x8010F754, 1);
            slot = -1;
        }
        JOIN(0x8010F758, 4);
        if (flag_word < 0) goto dropped;
        BLOCK(0x8010F768, 2);
        if (slot < nearest_packet_slot) goto dropped;
        BLOCK(0x8010F770, 3);
        if (slot >= past_packet_slots) goto dropped;
        BLOCK(0x8010F77C, 4);
        slot_address = ordering_slot(word(ot_base_ptr), word(slot)).address;

        BLOCK(0x8010F790, 72);
        mark_packet(packet.get(), quad.get());
        colour_and_texture(packet->vertex(0), corner0.get());
        colour_and_texture(packet->vertex(1), corner1.get());
        colour_and_texture(packet->vertex(2), corner2.get());
        colour_and_texture(packet->vertex(3), corner3.get());
        if (quad_corner_depths[0] < blackened_below) {
            BLOCK(0x8010F8B0, 3);
            blacken(packet->vertex(0));
        }
        JOIN(0x8010F8BC, 5);
        if (quad_corner_depths[1] < blackened_below) {
            BLOCK(0x8010F8D0, 3);
            blacken(packet->vertex(1));
        }
        JOIN(0x8010F8DC, 5);
        if (quad_corner_depths[2] < blackened_below) {
            BLOCK(0x8010F8F0, 3);
            blacken(packet->vertex(2));
        }
        JOIN(0x8010F8FC, 5);
        if (quad_corner_depths[3] < blackened_below) {
            BLOCK(0x8010F910, 3);
            blacken(packet->vertex(3));
        }
        JOIN(0x8010F91C, 7);
        link_packet(packet.get(), Cell<u32>{word(slot_address)});
        packet = word(packet) + QuadPacket::size;

    dropped:
        JOIN(0x8010F938, 1);
        next_packet = packet;
    restore:
        JOIN(0x8010F93C, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_n::terrain

BODY(stage_n, func_8010F1A0, stage_n::terrain::subdivide_quad_body());
