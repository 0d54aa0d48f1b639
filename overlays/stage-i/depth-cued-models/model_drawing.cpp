// The depth-cued model driver and its loops: a model block's triangles and quads made into GPU packets whose colours
// fade toward the far colour in proportion to the polygon's ordering-table index, and the driver that hands the block
// to resident_800803DC while the progress byte 0x800BF871 is below 4.
//
// Each loop takes the first record, the ordering table and a count, and answers the address past its last record. A
// record's depth_mode (the top byte of its second word): 0 sorts it by the GTE's average, 1 by the greatest vertex
// depth, any other value by the least. The count runs down past 0, so a loop leaves a2 at -1, even for an empty run of
// records.
#include "game/draw.h"
#include "game/progress.h"
#include "game/resident.h"

namespace stage_i::depth_cued_models {
namespace {

constexpr Int ordering_table{a1}, remaining{a2}, packed{t2}, staged{t3}, depth_mode{t4};
constexpr LocalTable<s32> depths{0};

/// Below this value of the progress byte the block is handed to resident_800803DC.
constexpr u8 first_cued_value = 4;

/// With the far colour black, each colour keeps about (4096 - 2 * d) / 4096 of its value, d being the polygon's
/// ordering-table index, read afresh for each.
template <class P>
void cue_colours(Ptr<P> packet) {
    for (int i = 0; i < P::vertices; ++i) {
        const s32 factor = ot_depth_word << 1;
        gte::set(gte::IR0, factor);
        const u32 colour = packet->vertex(i)->colour();
        depth_cue(packet->vertex(i)->colour(), colour);
    }
}

// ---- triangles ----

constexpr Cursor<TriangleSourceRecord> triangle{t0};
constexpr Cursor<TrianglePacket> triangle_packet{t1};

/// A polygon that fails a test leaves its first words behind for the next to overwrite.
Answer draw_triangle() {
    constexpr auto packet = triangle_packet;

    SECTION(0x80116480) {
        RUN(0x80116480, 0x80116614,
            section::sorted_triangle(triangle, packet, staged, packed, depth_mode, depths, gte_test_word,
                                     ot_depth_word));
        if (!passed()) return done();

        BLOCK(0x80116624, 47);
        packet->vertex(2)->uv() = triangle->uv2();
        cue_colours(packet.get());
        link_packet(packet.get(), ordering_slot(ordering_table, ot_depth_word));
        ++triangle_packet;
        return done();
    }
}

Answer draw_triangles() {
    constexpr Frame frame{16};

    ROUTINE(0x801163E0, 10) {
        frame.open();
        triangle = a0;
        triangle_packet = prim_buffer_ptr;
        remaining = remaining - 1;
        if (remaining != -1) {
            BLOCK(0x80116408, 4);
            do {
                JOIN(0x80116418, 26);
                RUN(0x80116480, 0x80116624, draw_triangle());
                JOIN(0x801166E0, 5);
                ++triangle;
                remaining = remaining - 1;
            } while (remaining != -1);
        }
        BLOCK(0x801166F4, 5);
        prim_buffer_ptr = triangle_packet;
        return frame.ret(triangle);
    }
}

// ---- quads ----

constexpr Cursor<QuadSourceRecord> quad{t0};
constexpr Cursor<QuadPacket> quad_packet{t1};

/// Unlike the triangle, a quad is linked before its colours are cued.
Answer draw_quad() {
    constexpr auto packet = quad_packet;

    SECTION(0x801167A8) {
        RUN(0x801167A8, 0x80116990,
            section::projected_quad(quad, packet, staged, packed, depth_mode, depths, gte_test_word, ot_depth_word,
                                    DepthWords::in_order));
        if (verdict() == section::quad_dropped) return done();
        if (verdict() == section::sorted_by_average) {
            BLOCK(0x80116998, 2);
            store_average_depth(gte::AVSZ4, ot_depth_word);
        }
        RUN(0x801169A0, 0x801169D0, section::depth_slot(ot_depth_word));
        if (!passed()) return done();

        BLOCK(0x801169E0, 56);
        link_packet(packet.get(), ordering_slot(ordering_table, ot_depth_word));
        cue_colours(packet.get());
        copy_last_uvs(quad, packet);
        ++quad_packet;
        return done();
    }
}

Answer draw_quads() {
    constexpr Frame frame{16};

    ROUTINE(0x80116708, 10) {
        frame.open();
        quad = a0;
        quad_packet = prim_buffer_ptr;
        remaining = remaining - 1;
        if (remaining != -1) {
            BLOCK(0x80116730, 4);
            do {
                JOIN(0x80116740, 26);
                RUN(0x801167A8, 0x801169E0, draw_quad());
                JOIN(0x80116AC0, 5);
                ++quad;
                remaining = remaining - 1;
            } while (remaining != -1);
        }
        BLOCK(0x80116AD4, 5);
        prim_buffer_ptr = quad_packet;
        return frame.ret(quad);
    }
}

// ---- model blocks ----

/// On the overlay's own path the far colour is black from here on, for the loops and for whatever draws after them.
Answer draw_model_block() {
    constexpr Frame frame{64, 48, s1, ra, s0};
    constexpr Ref<ModelBlock> model_block{a0};
    constexpr Int count_word{s0}, table{s1}, progress_byte{v0};
    constexpr Routine draw_triangles{0x801163E0}, draw_quads{0x80116708};

    ROUTINE(0x80116B14, 9) {
        progress_byte = progress_800BF871;
        frame.open();
        table = a1;
        if (u32(progress_byte) < first_cued_value) {
            BLOCK(0x80116B38, 2);
            CALL(resident_800803DC(a0, a1), 0x80116B40, 2);
            goto finish;
        }
        BLOCK(0x80116B48, 12);
        gte::set(gte::RFC, 0);
        gte::set(gte::GFC, 0);
        gte::set(gte::BFC, 0);
        count_word = model_block->count_word();
        CALL(draw_triangles(model_block->model_triangle_source_records(), a1, u16(count_word)), 0x80116B78, 4);
        CALL(draw_quads(v0, table, u32(count_word) >> 16), 0x80116B88);
    finish:
        BLOCK(0x80116B88, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::depth_cued_models

BODY(stage_i, func_801163E0, depth_cued_models::draw_triangles());
BODY(stage_i, func_80116708, depth_cued_models::draw_quads());
BODY(stage_i, func_80116B14, depth_cued_models::draw_model_block());
