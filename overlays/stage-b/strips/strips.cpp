// Draws a textured strip at each record linked to an owner: a column of equal quads closed by one remainder quad.
#include "game/draw.h"

namespace {

/// A linked record: its local transform, whose translation words are read here only by their low halves.
struct Link : Record {
    NESTED(Matrix, local_transform, 0x18)
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x30)
    FIELD(s16, z, 0x34)
    FIELD(u16, strip_length, 0x3A)
};

struct StripOwner : Actor {
    FIELD(u8, link_count, 0x08)
    FIELD(u16, tex_page, 0x60)
    FIELD(u16, tex_clut, 0x62)
    TABLE(u16, tex_uv, 0x64)
    FIELD(s16, strip_width, 0x6C)
    FIELD(s16, strip_step, 0x6E)  // the height of each full quad
    FIELD(s16, strip_depth_arg, 0x70)
    TABLE(Ptr<Link>, links, 0xC0)
};

constexpr int vertex_count = 4;

// ---- one strip ----

constexpr LocalRecord<FlatTexturedQuadPacket> quad_template{0x10};
constexpr LocalArray<ShortVector> quad_vertices{0x38};

/// The first quad spans y from length - step to length.
void prepare_first_quad(Ptr<StripOwner> owner, s32 width, s32 length, s32 step) {
    const s32 half_width = width / 2;
    for (int i = 0; i < vertex_count; ++i) quad_vertices[i]->x() = i % 2 ? half_width : -half_width;

    quad_template->command() = gpu::flat_quad | gpu::textured | gpu::raw_texture;
    quad_template->vertex(1)->page() = owner->tex_page();
    quad_template->vertex(0)->clut() = owner->tex_clut();
    quad_template->red() = 128;
    quad_template->green() = 128;
    quad_template->blue() = 128;

    for (int i = 0; i < 3; ++i) {
        quad_vertices[i]->z() = 0;
        quad_vertices[i]->y() = i < 2 ? length - step : length;
    }
    for (int i = 0; i < vertex_count; ++i) quad_template->vertex(i)->uv() = owner->tex_uv(i);
    quad_vertices[3]->y() = length;
    quad_vertices[3]->z() = 0;
}

Call draw_strip_quad(Ptr<StripOwner> owner) {
    return resident_8003B320(quad_template, quad_vertices, owner->strip_depth_arg());
}

/// Takes the owner record and the linked record. The closing quad is drawn even when its height is 0.
Answer draw_strip() {
    constexpr Frame frame{0x70, 0x58, s0, s1, s2, s3, ra};
    constexpr Ref<StripOwner> owner{s3};
    constexpr Ref<Link> link{a1};
    constexpr Int drawn{s0}, step{s1}, count{s2}, length{v1};

    ROUTINE(0x8013DBC0, 59) {
        frame.open();
        owner = a0;
        {
            const s16 width = owner->strip_width();  // read before the step and the length
            step = owner->strip_step();
            length = link->strip_length();
            prepare_first_quad(owner, width, length, step);
        }
        RUN(0x8013DCAC, 0x8013DCC4, checked_divide(length, step));
        JOIN(0x8013DCC8, 4);
        count = quotient();
        for (drawn = 0; drawn < count;) {
            BLOCK(0x8013DCD8, 5);
            ++drawn;
            CALL(draw_strip_quad(owner), 0x8013DCEC, 14);
            for (int i = 0; i < vertex_count; ++i) quad_vertices[i]->y() -= step;
        }
        BLOCK(0x8013DD24, 6);
        quad_vertices[0]->y() = 0;
        quad_vertices[1]->y() = 0;
        CALL(draw_strip_quad(owner), 0x8013DD3C, 7);
        return frame.ret();
    }
}

// ---- all of an owner's ----

/// Offsets the composed translation by the parent translation (view_matrix's), as add_vector does it; the game's code
/// leaves the parent translation's y and z words in a1 and a2, where they still are at the next call.
void add_parent_translation() {
    const Ptr<Vector> sum = composed_transform->translation(), term = view_matrix->translation();
    sum->x() += term->x();
    const s32 y = sum->y();
    a1 = term->y();
    sum->y() = y + a1;
    const s32 z = sum->z();
    a2 = term->z();
    sum->z() = z + a2;
}

Answer draw_strips(Routine draw_one) {
    constexpr Frame frame{0x38, 0x10, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<StripOwner> owner{s6}, cursor{s3};  // the cursor moves on by one link at a time
    constexpr Ref<Link> link{s0};
    constexpr Int index{s2};

    ROUTINE(0x8013DD58, 16) {
        frame.open();
        owner = a0;
        if (owner->link_count() != 0) {
            BLOCK(0x8013DD98, 8);
            index = 0;
            cursor = owner;
            fp = s1 = composed_transform, s5 = child_offset, s7 = view_matrix, s4 = scratch_1F8000D0;
            do {
                JOIN(0x8013DDB8, 12);
                link = cursor->links(0);
                cursor += width<Ptr<Link>>;
                child_offset->x() = link->x();
                child_offset->y() = link->y();
                child_offset->z() = link->z();
                CALL(resident_80084110(view_matrix, link->local_transform(), composed_transform), 0x8013DDE8, 3);
                CALL(resident_80084220(child_offset, composed_transform->translation()), 0x8013DDF4, 14);
                add_parent_translation();
                CALL(resident_80084660(composed_transform), 0x8013DE2C, 2);
                CALL(resident_80084690(composed_transform), 0x8013DE34, 3);
                CALL(draw_one(owner, link), 0x8013DE40, 5);
            } while (++index < owner->link_count());
        }
        BLOCK(0x8013DE54, 12);
        return frame.ret(0);
    }
}

Answer set_default_strip() {
    constexpr Ref<StripOwner> owner{a0};
    constexpr u16 vertex_uvs[vertex_count] = {0x90C0, 0x90C7, 0x9FC0, 0x9FC7};  // u 192 and 199, v 144 and 159

    ROUTINE(0x8013DE84, 18) {
        owner->tex_page() = 13;
        owner->tex_clut() = 0x38F7;
        for (int i = 0; i < vertex_count; ++i) owner->tex_uv(i) = vertex_uvs[i];
        owner->strip_width() = 40;
        owner->strip_step() = 120;
        owner->strip_depth_arg() = 0;
        return ret();
    }
}

}  // namespace

BODY(stage_b, func_8013DBC0, draw_strip());
BODY(stage_b, func_8013DD58, draw_strips({0x8013DBC0}));
BODY(stage_d, func_801295B4, draw_strips({0x8012A2D8}));
BODY(stage_b, func_8013DE84, set_default_strip());
