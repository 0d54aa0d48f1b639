// Draws the listed grid cells' meshes, and one mesh_record, through one of three pairs of face drawers: with far
// colour 0 while byte 0x800BF873 is set, plainly, or depth-cued; the cells' depth-cued path ends with the depth-band
// colour row moves.
#include "game/cell_list.h"
#include "game/draw.h"

using namespace grid_cells;

namespace stage_z::model_drawing {
namespace {

constexpr PolygonListDrawers drawers_800BF873{{0x8013544C}, {0x8013590C}}, plain_drawers{{0x8013484C}, {0x80134B74}},
    cued_drawers{{0x8013AC90}, {0x8013AF0C}}, resident_drawers{resident_8007FDB0, resident_8008007C};
constexpr Routine link_band_moves{0x801351DC};

/// The far colour while byte 0x800BF873 is clear, and the value of the main actor's +0x2A from which the depth-cued
/// pair is no longer taken.
constexpr s32 far_colour_2048 = 2048;
constexpr u8 depth_cued_below = 12;
/// Bit 0x20 of progress_800BFE56: while it is set, the listed cells take the plain pair.
constexpr u16 bit_0x20 = 1 << 5;
constexpr s32 no_cue = 0;

constexpr Int past_triangles{v0};

namespace grid_cells {

constexpr Ref<CellListRecord> list{a0};
constexpr Ref<CellMesh> cell_mesh{a0};
constexpr Cursor<CellEntry> next_value{s1};
constexpr Int mesh_header{s0}, ordering_table{s2}, end{s3}, grid{s4};

void start_walk() {
    grid = list->grid();
    end = list->entry(list->count());
    ordering_table = ot_base_ptr;
}

bool cells_remain() { return word(next_value) < word(end); }

void take_next_cell() {
    cell_mesh = grid + 4 * next_value->word_offset();
    ++next_value;
    mesh_header = cell_mesh->header();
}

Answer draw_cells_800BF873() {
    SECTION(0x801360FC) {
        BLOCK(0x801360FC, 16);
        set_far_colour(0, 0, 0);
        start_walk();
        if (!cells_remain()) return done();
        do {
            BLOCK(0x8013613C, 9);
            take_next_cell();
            CALL(drawers_800BF873.triangles(cell_mesh->cell_faces(), ordering_table, u16(mesh_header), no_cue),
                 0x80136160, 5);
            CALL(drawers_800BF873.quads(past_triangles, ordering_table, u16(mesh_header >> 16), no_cue), 0x80136174, 3);
        } while (cells_remain());
        BLOCK(0x80136180, 2);
        return done();
    }
}

/// Only the low byte of each count reaches these drawers.
Answer draw_cells(PolygonListDrawers drawers) {
    SECTION(0) {
        BLOCK(0x00, 10);
        start_walk();
        if (!cells_remain()) return done();
        do {
            BLOCK(0x28, 8);
            take_next_cell();
            CALL(drawers.triangles(cell_mesh->cell_faces(), ordering_table, u8(mesh_header)), 0x48, 5);
            mesh_header = u32(mesh_header) >> 16;
            CALL(drawers.quads(past_triangles, ordering_table, u8(mesh_header)), 0x5C, 3);
        } while (cells_remain());
        return done();
    }
}

Answer draw_listed_cells() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int count{v0};

    STORES(0x80136070, 0x80136074, 0x80136078, 0x8013607C, 0x80136080, 0x80136084);
    ROUTINE(0x8013606C, 11) {
        frame.open();
        if ((count = list->count()) == 0) goto finish;
        BLOCK(0x80136098, 25);
        load_matrix(draw_matrix);
        v1 = progress_flags;
        next_value = list->entry(0);
        if (progress_800BF873) {
            RUN(0x801360FC, 0x80136180, draw_cells_800BF873());
            goto finish;
        }
        BLOCK(0x80136188, 11);
        set_far_colour(far_colour_2048, far_colour_2048, far_colour_2048);
        if (!(progress_800BFE56 & bit_0x20)) {
            BLOCK(0x801361B4, 6);
            if (main_actor->byte_2A() < depth_cued_below) {
                RUN(0x8013623C, 0x80136298, draw_cells(cued_drawers));
                BLOCK(0x801362A4, 2);
                CALL(link_band_moves(), 0x801362AC);
                goto finish;
            }
        }
        RUN(0x801361CC, 0x80136228, draw_cells(plain_drawers));
        BLOCK(0x80136234, 2);
    finish:
        BLOCK(0x801362AC, 8);
        return frame.ret();
    }
}

}  // namespace grid_cells

/// Each of the actor's halves is read before the reference's; its y is read once and left in a3.
Call call_80078240(Ptr<Actor> actor) {
    const s32 x = actor->x();
    const s32 dx = x - ref_position->x();
    a3 = actor->y();
    const s32 dy = s32(a3) - ref_position->y();
    const s32 z = actor->z();
    const s32 dz = z - ref_position->z();
    return resident_80078240(dx, dy, dz);
}

/// Takes a mesh_record and the ordering table. While byte 0x800BF873 is set, the cue factor comes from
/// resident_80078240 on the position of the actor at draw_actor_ptr relative to ref_position.
Answer draw_model() {
    constexpr Frame frame{40, 16, s2, s3, s1, ra, s0};
    constexpr Ref<MeshRecord> mesh{s1};
    constexpr Int cue{s0}, header_word{s1}, faces{s2}, ordering_table{s3}, answer_80078240{v0}, byte_800BF873{v0};

    STORES(0x801362D0, 0x801362D8, 0x801362E0, 0x801362F4, 0x801362FC);
    ROUTINE(0x801362CC, 13) {
        frame.open(3);
        faces = a0;
        ordering_table = a1;
        mesh = a0;
        byte_800BF873 = progress_800BF873;
        faces = mesh->tri_face_records();
        frame.save_from(3);
        if (byte_800BF873) {
            BLOCK(0x80136300, 15);
            CALL(call_80078240(draw_actor_ptr), 0x8013633C, 13);
            cue = answer_80078240 << 1;
            set_far_colour(0, 0, 0);
            header_word = mesh->header();
            CALL(drawers_800BF873.triangles(faces, ordering_table, u16(header_word), cue), 0x80136370, 5);
            CALL(drawers_800BF873.quads(past_triangles, ordering_table, u16(header_word >> 16), cue), 0x80136384, 2);
            goto finish;
        }
        BLOCK(0x8013638C, 6);
        t0 = far_colour_2048;
        if (main_actor->byte_2A() < depth_cued_below) {
            BLOCK(0x801363A4, 4);
            if (!progress_800BF816) {
                BLOCK(0x801363E0, 10);
                set_far_colour(t0, t0, t0);
                header_word = mesh->header();
                CALL(cued_drawers.triangles(faces, ordering_table, u16(header_word)), 0x80136408, 4);
                CALL(cued_drawers.quads(past_triangles, ordering_table, u16(header_word >> 16)), 0x80136418);
                goto finish;
            }
        }
        BLOCK(0x801363B4, 5);
        header_word = mesh->header();
        CALL(resident_drawers.triangles(faces, ordering_table, u16(header_word)), 0x801363C8, 4);
        CALL(resident_drawers.quads(past_triangles, ordering_table, u16(header_word >> 16)), 0x801363D8, 2);
    finish:
        BLOCK(0x80136418, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::model_drawing

BODY(stage_z, func_8013606C, model_drawing::grid_cells::draw_listed_cells());
BODY(stage_z, func_801362CC, model_drawing::draw_model());
