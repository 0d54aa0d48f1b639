// Draws the meshes that a cell_draw_record lists through the plain renderers or, while grey_mode_flag is set, through
// the depth-cued pair with the GTE far colour cleared; and greys out five colour areas of video memory, as the
// colour-area descriptors in overlay data describe them.
#include "game/cell_list.h"
#include "game/draw.h"

namespace stage_f::mesh_dispatch {
namespace {

using namespace grid_cells;

constexpr PolygonListDrawers plain_renderers{{0x8012C7E0}, {0x8012CAA8}}, cued_renderers{{0x8012CDF4}, {0x8012D2B4}};
/// Makes the cued renderers take each vertex's depth-cue factor from its distance to ref_position.
constexpr s32 cue_each_vertex = 0;

constexpr Ref<CellDrawRecord> record{a0};
constexpr Ref<PolyBlock> mesh{a0};
constexpr Cursor<CellEntry> entry{s1};  // the list cursor; end is the list end
constexpr Int counts{s0}, ordering_table{s2}, end{s3}, block{s4}, past_triangles{v0};

void start_walk() {
    v0 = record->count();
    block = record->cell_mesh_block();
    end = record->entry(v0);
    ordering_table = ot_base_ptr;
}

/// Leaves the answer in v0, which is 0 when the routine returns, and sets a1, which the renderers take the ordering
/// table in.
bool meshes_remain() {
    a1 = ordering_table;
    v0 = u32(word(entry)) < u32(word(end));
    return v0 != 0;
}

void take_next_mesh() {
    mesh = block + 4 * entry->mesh_offset();
    ++entry;
    counts = mesh->counts();
}

/// Hands the renderers the whole of each count.
Answer draw_cued_meshes() {
    SECTION(0x8012DAA0) {
        BLOCK(0x8012DAA0, 16);
        t2 = 0, t0 = 0, t1 = 0;
        start_walk();
        set_far_colour(0, 0, 0);
        if (!meshes_remain()) return done();
        do {
            BLOCK(0x8012DAE0, 9);
            a3 = cue_each_vertex;
            take_next_mesh();
            CALL(cued_renderers.triangles(mesh->triangles(), ordering_table, u16(counts), cue_each_vertex), 0x8012DB04,
                 5);
            CALL(cued_renderers.quads(past_triangles, ordering_table, u16(counts >> 16), cue_each_vertex), 0x8012DB18,
                 3);
        } while (meshes_remain());
        BLOCK(0x8012DB24, 2);
        return done();
    }
}

/// Here only the low byte of each count is used.
Answer draw_plain_meshes() {
    SECTION(0x8012DB2C) {
        BLOCK(0x8012DB2C, 10);
        start_walk();
        if (!meshes_remain()) return done();
        do {
            BLOCK(0x8012DB54, 8);
            take_next_mesh();
            CALL(plain_renderers.triangles(mesh->triangles(), ordering_table, u8(counts)), 0x8012DB74, 5);
            counts = u32(counts) >> 16;
            CALL(plain_renderers.quads(past_triangles, ordering_table, u8(counts)), 0x8012DB88, 3);
        } while (meshes_remain());
        return done();
    }
}

/// a0: the cell_draw_record. Draws the meshes that it lists, and answers 0. The rotation and translation of
/// view_matrix stay loaded in the GTE, and in grey mode the far colour stays 0.
Answer draw_meshes() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};

    STORES(0x8012DA18, 0x8012DA1C, 0x8012DA20, 0x8012DA24, 0x8012DA28, 0x8012DA2C);
    ROUTINE(0x8012DA14, 11) {
        frame.open();
        v0 = record->count();
        t0 = 0x1F800000;
        if (v0 != 0) {
            BLOCK(0x8012DA40, 24);
            t0 = view_matrix.address;
            load_rotation(view_matrix);
            t1 = view_matrix.address;
            load_translation(view_matrix);
            v0 = grey_mode_flag;
            entry = record->entry(0);
            if (v0 != 0) {
                RUN(0x8012DAA0, 0x8012DB24, draw_cued_meshes());
            } else {
                RUN(0x8012DB2C, 0x8012DB88, draw_plain_meshes());
            }
        }
        BLOCK(0x8012DB94, 8);
        return frame.ret();
    }
}

constexpr Routine grey_out{0x8012D880};
/// The first of the five colour_area_descriptors, eight bytes apart.
constexpr Address colour_area_descriptors = 0x80136248;
constexpr u32 descriptor_count = 5, descriptor_size = 8;

/// While grey_mode_flag is set, greys the five colour areas; answers 0 either way.
Answer grey_out_colour_areas() {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Int greyed{s1}, descriptor{s0};

    STORES(0x8012E2AC, 0x8012E2B0, 0x8012E2B8);
    ROUTINE(0x8012E2A0, 7) {
        v0 = grey_mode_flag;
        frame.open();
        if (v0 != 0) {
            BLOCK(0x8012E2BC, 3);
            greyed = 0;
            descriptor = colour_area_descriptors;
            do {
                JOIN(0x8012E2C8, 2);
                CALL(grey_out(descriptor), 0x8012E2D0, 4);
                greyed = greyed + 1;
                v0 = u32(greyed) < descriptor_count;
                descriptor = descriptor + descriptor_size;
            } while (v0 != 0);
        }
        BLOCK(0x8012E2E0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::mesh_dispatch

BODY(stage_f, func_8012DA14, stage_f::mesh_dispatch::draw_meshes());
BODY(stage_f, func_8012E2A0, stage_f::mesh_dispatch::grey_out_colour_areas());
