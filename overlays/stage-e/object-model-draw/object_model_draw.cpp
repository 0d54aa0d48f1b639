// Draws an object model: one part whose triangles and quads follow a 16-byte header. Under progress_800BF873 it is
// shaded by one factor, taken from the position of the actor that shade_anchor_ptr names; otherwise
// progress_800BF816 hands it whole to resident_800803DC, and without either flag the renderers with the plain depth
// cue draw it.
#include "game/draw.h"
#include "game/stage-e/routines.h"

namespace stage_e::object_model_draw {
namespace {

struct ObjectModel : Record {
    FIELD(u32, header_word, 0)  // bits 0-15 the triangle count, bits 16-31 the quad count
    NESTED(TriangleRecord, tri_source_records, 16)
};

// The renderer pairs, each (first record, ordering table, count, and for the first pair a fixed shading factor).
constexpr Routine leaf_triangles{0x80132690}, leaf_quads{0x801329C4};

constexpr u32 far_red = 1280;  // RFC, the far colour's red

Answer draw() {
    constexpr Frame frame{40, 16, s2, s3, s1, ra, s0};
    constexpr Ref<ObjectModel> model{s0};
    constexpr Int ordering_table{s1}, factor{s2}, header{s3}, byte_873{v0};
    constexpr Ref<Actor> anchor{v1};

    ROUTINE(0x80132DC0, 27) {
        frame.open(0);
        byte_873 = progress_800BF873;
        frame.save_from(0);
        model = a0;
        ordering_table = a1;
        if (byte_873 == 0) goto plain;
        anchor = shade_anchor_ptr;
        a0 = anchor->x() - ref_position->x();  // then y, then z
        a1 = anchor->y() - ref_position->y();
        CALL(resident_80078240(a0, a1, anchor->z() - ref_position->z()), 0x80132E2C, 14);
        factor = 2 * v0;
        gte::set(gte::RFC, 0);
        gte::set(gte::GFC, 0);
        gte::set(gte::BFC, 0);
        header = model->header_word();
        CALL(reference_triangles(model->tri_source_records(), ordering_table, header & 0xFFFF, factor), 0x80132E64, 5);
        CALL(reference_quads(v0, ordering_table, u32(header) >> 16, factor), 0x80132E78, 2);
        goto leave;

    plain:
        BLOCK(0x80132E80, 13);
        gte::set(gte::RFC, far_red);
        gte::set(gte::GFC, 0);
        gte::set(gte::BFC, 0);
        if (progress_800BF816 == 0) goto renderers;
        CALL(resident_800803DC(model, ordering_table), 0x80132EB4, 2);
        goto leave;

    renderers:
        BLOCK(0x80132EBC, 5);
        header = model->header_word();
        CALL(leaf_triangles(model->tri_source_records(), ordering_table, header & 0xFFFF), 0x80132ED0, 4);
        CALL(leaf_quads(v0, ordering_table, u32(header) >> 16), 0x80132EE0);

    leave:
        BLOCK(0x80132EE0, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::object_model_draw

BODY(stage_e, func_80132DC0, stage_e::object_model_draw::draw());
