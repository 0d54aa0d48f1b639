// Draws a face block's triangles, then its quads: through the overlay's depth-cued drawers while three flags allow
// them, else through two resident routines that take the same arguments.
#include "game/draw.h"
#include "game/stage-b/assets.h"
#include "game/stage-b/zones.h"

namespace {

using namespace stage_b_zones;

/// The quads follow the triangles.
struct FaceBlock : Record {
    FIELD(u32, counts, 0x00)  // the triangles' in the low half
    ARRAY(TriSourceRecord, tri_source_record, 0x10)
};

constexpr Routine draw_depth_cued_triangles{0x8013F418}, draw_depth_cued_quads{0x8013F6E4};

Answer draw_face_block() {
    constexpr Frame frame{0x20, 0x10, s0, s1, ra};
    constexpr Ref<FaceBlock> block{a0};
    constexpr Int counts{s0}, ordering_table{s1}, past_triangles{v0};

    ROUTINE(0x8013DAFC, 11) {
        frame.open();
        ordering_table = a1;
        IF (!stage_b_assets::progress_800BFE56_bit_0x10(), AND(0x8013DB28, 5, !progress_800BF816),
            AND(0x8013DB3C, 5, main_actor->class_byte() < resident_drawers_class)) {
            BLOCK(0x8013DB78, 9);
            set_far_colour(far_colour_value, far_colour_value, far_colour_value);
            counts = block->counts();
            CALL(draw_depth_cued_triangles(block->tri_source_record(0), ordering_table, u16(counts)), 0x8013DB9C, 4);
            CALL(draw_depth_cued_quads(past_triangles, ordering_table, word(counts) >> 16), 0x8013DBAC);
        } else {
            BLOCK(0x8013DB50, 4);
            counts = block->counts();
            CALL(resident_8007FDB0(block->tri_source_record(0), ordering_table, u16(counts)), 0x8013DB60, 4);
            CALL(resident_8008007C(past_triangles, ordering_table, word(counts) >> 16), 0x8013DB70, 2);
        }
        BLOCK(0x8013DBAC, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_8013DAFC, draw_face_block());
