// The terrain's quads: each projected and tested against the screen, then drawn by the depth of its farthest corner.
//
// Near quads are handed on whole, to be cut into smaller ones or split on the screen; farther ones become one shaded
// textured packet, depth-cued toward the far colour when they are far. Nothing is tested for facing or for an
// overflowed projection. A quad that is left out keeps its words in the buffer for the next one to overwrite.
//
// Quads without the subdivision flag are linked 90 slots farther than their depth gives, and never nearer than slot
// 95; one that would lie past slot 2047 is linked in slot 2047.
#include "overlays/stage-n/terrain-renderer/terrain.h"

namespace stage_n::terrain {
namespace {

/// In a quad's flags: the subdivision flag, which chooses the table that the farthest corner's depth is read by.
constexpr u32 subdivision_flag = 1;

/// The farthest corner's depth chooses how a quad is drawn.
constexpr s32 nearest_drawn = 900, subdivided_below = 3500, split_below = 5500, plain_split_below = 3500;
/// How many times a quad is halved each way.
constexpr s32 subdivision_levels = 2;
/// The split step's a3: whether it depth-cues the corner colours first.
constexpr s32 split_without_depth_cue = 0, split_with_depth_cue = 1;

/// A plain quad's slot lies this much farther than its depth's; one whose own slot is nearer than the second is lost.
constexpr s32 plain_slot_shift = 90, plain_nearest_slot = 5;
/// From this slot on a quad is depth-cued, with IR0 = each corner's depth less the second.
constexpr s32 first_depth_cued_slot = 1537, depth_cue_base = 7500;

constexpr Int first_record{a0}, remaining{s3}, ordering_table{s6}, depth_word_base{s1}, test_word_base{s7},
    colour_mask{s5}, depths_base{s4};
constexpr Int flags{t1}, farthest{v1}, other{v0}, slot{v0}, depth_cue_flag{a3};
constexpr Cursor<TerrainQuadRecord> quad{s2, s0, 6};
constexpr Cursor<QuadPacket> quad_packet{t0};

/// The four corners' depths after the projection, and the corners that a near quad is cut up by.
constexpr LocalTable<s32> quad_corner_depths{32};
constexpr LocalArray<TerrainVertex> corner_vertices{48};

/// A corner's u and v, and its colour: colour bytes hold two corners' components, the first in the high nibble.
Cell<u8> texture_coordinate(Ptr<TerrainQuadRecord> record, int corner, int v) {
    constexpr u32 uv_offset[] = {8, 12, 16, 18};
    return Cell<u8>{record.address + uv_offset[corner] + v, record.base_mask};
}
u32 colour_component(Ptr<TerrainQuadRecord> record, int corner, int component) {
    const u32 bits = Cell<u8>{record.address + (corner < 2 ? 0 : 4) + component, record.base_mask};
    return corner % 2 == 0 ? bits & 0xF0 : bits << 4;
}

void fill_corner(Ptr<TerrainQuadRecord> record, Ptr<TerrainVertex> vertex, int corner) {
    vertex->x() = record->x(corner);
    vertex->y() = record->y(corner);
    vertex->z() = record->z(corner);
    vertex->u() = texture_coordinate(record, corner, 0);
    vertex->v() = texture_coordinate(record, corner, 1);
    vertex->r() = colour_component(record, corner, 0);
    vertex->g() = colour_component(record, corner, 1);
    vertex->b() = colour_component(record, corner, 2);
}

/// Depth-cues each corner toward the far colour by its own depth.
void depth_cue_corners(Ptr<QuadPacket> packet) {
    for (int i = 0; i < QuadPacket::vertices; ++i) {
        const s32 factor = quad_corner_depths[i] - depth_cue_base;
        gte::set(gte::IR0, factor);
        const Cell<u32> colour = packet->vertex(i)->colour();
        depth_cue(colour, colour);
    }
}

/// The depth of the four corners' average, compressed to a slot, in the work word.
void compress_average_depth() {
    store_average_depth(gte::AVSZ4, poly_depth_word);
    slot = poly_depth_word;
    slot = compress_depth(slot);
    poly_depth_word = slot;
}

/// Answers the address past the last quad.
Answer draw_quads() {
    constexpr Frame frame{152, 112, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr auto record = quad;
    constexpr auto packet = quad_packet;

    ROUTINE(0x80110290, 21) {
        frame.open();
        quad = first_record;
        remaining = a2;
        ordering_table = a1;
        depth_word_base = poly_depth_word.address;
        test_word_base = poly_test_word.address;
        colour_mask = colour_only;
        depths_base = quad_corner_depths.get();
        quad_packet = prim_buffer_ptr;
        if (remaining == 0) goto finish;

        BLOCK(0x801102E4, 4);
        do {
            JOIN(0x801102F4, 49);
            project_face(record.get(), packet.get(), colour_only);
            poly_test_word = gte::get(gte::FLAG);
            flags = record->flags();
            store_points(packet);
            {
                const u32 colours_23 = record->packed();  // corner 2's components in the high nibbles, corner 3's low
                packet->vertex(2)->colour() = high_nibble_colour(colours_23, colour_only);
                load_last_vertex(record.get());  // the fourth corner
                packet->vertex(3)->colour() = low_nibble_colour(colours_23, colour_only);
            }
            gte::run(gte::RTPS);
            packet->vertex(0)->texture() = record->texture0();
            poly_test_word = gte::get(gte::FLAG);
            store_point(packet->vertex(3)->point());
            RUN(0x801103B8, 0x80110430, section::touches_screen(packet));
            if (!passed()) goto dropped;

            BLOCK(0x80110444, 29);
            packet->vertex(1)->texture() = record->texture1();
            store_depths(quad_corner_depths, 4);
            copy_last_uvs(record.get(), packet.get());
            farthest = quad_corner_depths[0];
            other = quad_corner_depths[1];
            if (other > farthest) {
                BLOCK(0x801104B8, 1);
                farthest = other;
            }
            JOIN(0x801104BC, 5);
            other = quad_corner_depths[2];
            if (other > farthest) {
                BLOCK(0x801104D0, 2);
                farthest = other;
            }
            JOIN(0x801104D8, 2);
            other = quad_corner_depths[3];
            if (other > farthest) {
                BLOCK(0x801104E0, 2);
                farthest = other;
            }
            JOIN(0x801104E8, 2);
            if (farthest < nearest_drawn) goto dropped;

            BLOCK(0x801104F0, 2);
            if (!(flags & subdivision_flag)) goto plain_quad;

            BLOCK(0x801104F8, 2);
            if (farthest >= subdivided_below) goto flagged_far;

            BLOCK(0x80110500, 115);
            for (int i = 0; i < TerrainQuadRecord::corners; ++i) fill_corner(record.get(), corner_vertices[i], i);
            CALL(subdivide_quad(quad, quad_packet, subdivision_levels, corner_vertices[0], corner_vertices[1],
                                corner_vertices[2], corner_vertices[3]),
                 0x801106CC, 2);
            quad_packet = v0;
            goto advance;

        flagged_far:
            BLOCK(0x801106D4, 3);
            if (farthest >= split_below) goto flagged_direct;

            BLOCK(0x801106E0, 2);
            depth_cue_flag = split_without_depth_cue;
            goto split;

        flagged_direct:
            JOIN(0x801106E8, 13);
            compress_average_depth();
            if (!is_slot(slot)) {
                BLOCK(0x8011071C, 1);
                poly_depth_word = -1;
            }
            JOIN(0x80110720, 5);
            slot = poly_depth_word;
            if (slot < 0) goto dropped;

            BLOCK(0x80110734, 2);
            if (slot < first_depth_cued_slot) goto link;

            BLOCK(0x8011073C, 50);
            depth_cue_corners(packet.get());
            goto link;

        plain_quad:
            BLOCK(0x80110804, 2);
            if (farthest >= plain_split_below) goto plain_direct;

            BLOCK(0x8011080C, 2);
            depth_cue_flag = split_with_depth_cue;
        split:
            JOIN(0x80110814, 2);
            CALL(split_quad(quad, quad_packet, depths_base, depth_cue_flag), 0x8011081C, 2);
            quad_packet = v0;
            goto advance;

        plain_direct:
            BLOCK(0x80110824, 13);
            compress_average_depth();
            if (!is_slot(slot)) {
                BLOCK(0x80110858, 1);
                poly_depth_word = -1;
            }
            JOIN(0x8011085C, 5);
            slot = poly_depth_word;
            if (slot < plain_nearest_slot) goto dropped;

            BLOCK(0x80110870, 2);
            slot = slot + plain_slot_shift;
            poly_depth_word = slot;
            JOIN(0x80110878, 4);
            if (slot > last_slot) {
                BLOCK(0x80110888, 1);
                poly_depth_word = last_slot;
            }
            JOIN(0x8011088C, 5);
            slot = poly_depth_word;
            if (slot < first_depth_cued_slot) goto link;

            BLOCK(0x801108A0, 48);
            depth_cue_corners(packet.get());
        link:
            JOIN(0x80110960, 10);
            link_packet(packet.get(), ordering_slot(word(ordering_table), slot));
            ++quad_packet;
        dropped:
            JOIN(0x80110988, 1);
        advance:
            JOIN(0x8011098C, 4);
            ++quad;
            remaining = remaining - 1;
        } while (remaining != 0);

    finish:
        BLOCK(0x8011099C, 14);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

}  // namespace
}  // namespace stage_n::terrain

BODY(stage_n, func_80110290, stage_n::terrain::draw_quads());
