// Draws the ground's listed cells and the actors' models: plainly, or fading into black while the stage is greyed out.
#include "game/cell_list.h"
#include "game/draw.h"

using namespace ground_cells;

namespace {

/// What the plain drawers add to the texture coordinates of flowing faces: one of three by three tiles.
struct UvScroll : Record {
    static constexpr int step = 0x40, limit = 0xC0;
    FIELD(u8, u, 0)
    FIELD(u8, v, 1)
    FIELD(u16, offset, 2)
};

constexpr FaceDrawers plain_drawers{{0x80140FBC}, {0x801411D8}}, cued_drawers{{0x80129BAC}, {0x8012A06C}};

/// A model is drawn plainly by one pair and fading by the other; stage F has both pairs at addresses of its own.
struct ModelDrawers {
    FaceDrawers plain, cued;
};
constexpr Ptr<UvScroll> uv_scroll{0x80145A6C};
constexpr Address uv_scroll_page = 0x80140000;  // the walks leave it in a0 for the scroll's step
// Passed by the ground in the place where draw_model passes one distance for the whole model.
constexpr s32 cue_each_corner = 0;

// The triangle drawer leaves the address of the quads here, so it has to run first and its answer
// must go straight to the quad drawer.
constexpr Int past_triangles{v0};

namespace ground {

// The list and the cell share a0. Everything needed from the list must be read in start_walk,
// before the first cell is taken.
constexpr Ref<CellList> list{a0};
constexpr Ref<PolyBlock> cell{a0};
constexpr Cursor<CellEntry> entry{s1};
constexpr Int face_counts{s0}, ordering_table{s2}, end{s3}, model{s4};

// Needs entry to be set already, which draw() does for both walks. The end is worked out once, so
// the list must not change during a walk.
void start_walk() {
    end = list->entry(list->count());
    model = list->model();
    ordering_table = ot_base_ptr;
}

bool cells_remain() { return word(entry) < word(end); }

// Entries count in words from the start of the model, so an entry of 10 means 40 bytes in. The
// cursor moves on here, and cells_remain then speaks of the next cell.
void take_next_cell() {
    cell = model + 4 * entry->words_into_model();
    ++entry;
    // Two counts in one word: the low half for triangles, the high half for quads. 0x00030005 is
    // five triangles and three quads.
    face_counts = cell->face_counts();
}

Answer draw_cued_cells() {
    SECTION(0x8012A858) {
        BLOCK(0x8012A858, 16);
        start_walk();
        // Black is the colour that the cued faces fade towards. It is set once and holds for the
        // whole walk.
        set_far_colour(0, 0, 0);
        {
            const bool none = !cells_remain();
            // Loaded before the early return as well, because step_scroll follows whether or not a
            // cell was drawn.
            a0 = uv_scroll_page;
            if (none) return done();
        }
        BLOCK(0x8012A898, 1);
        do {
            JOIN(0x8012A89C, 9);
            take_next_cell();
            CALL(cued_drawers.triangles(cell->cell_faces(), ordering_table, u16(face_counts), cue_each_corner),
                 0x8012A8C0, 5);
            CALL(cued_drawers.quads(past_triangles, ordering_table, u16(face_counts >> 16), cue_each_corner),
                 0x8012A8D4, 3);
        } while (cells_remain());
        BLOCK(0x8012A8E0, 2);
        a0 = uv_scroll_page;
        return done();
    }
}

/// Here only the low byte of each count is used.
Answer draw_plain_cells() {
    SECTION(0x8012A8E8) {
        BLOCK(0x8012A8E8, 10);
        start_walk();
        {
            const bool none = !cells_remain();
            a0 = uv_scroll_page;
            if (none) return done();
        }
        BLOCK(0x8012A910, 1);
        do {
            JOIN(0x8012A914, 8);
            take_next_cell();
            // A cell's counts must stay below 256 for both walks to draw the same faces: a count
            // of 258 would come out as 2 here.
            CALL(plain_drawers.triangles(cell->cell_faces(), ordering_table, u8(face_counts)), 0x8012A934, 5);
            CALL(plain_drawers.quads(past_triangles, ordering_table, u8(face_counts >> 16)), 0x8012A948, 3);
        } while (cells_remain());
        BLOCK(0x8012A954, 1);
        a0 = uv_scroll_page;
        return done();
    }
}

// Moves on one tile per call, along u first and then down v, and returns to the first tile after
// nine calls.
Answer step_scroll() {
    constexpr Int row{v0}, offset{v1};

    SECTION(0x8012A958) {
        JOIN(0x8012A958, 8);
        if ((uv_scroll->u() += UvScroll::step) >= UvScroll::limit) {
            BLOCK(0x8012A978, 8);
            {
                // Kept wider than a byte, hence the cast in the test below. Below the limit the
                // new v stands; at 0xC0 it goes back to 0.
                const s32 v = uv_scroll->v() + UvScroll::step;
                uv_scroll->u() = 0;
                uv_scroll->v() = v;
                if (u8(v) < UvScroll::limit) goto combine;
            }
            BLOCK(0x8012A998, 1);
            uv_scroll->v() = 0;
        }
        JOIN(0x8012A99C, 1);
    combine:
        JOIN(0x8012A9A0, 7);
        row = uv_scroll->v() << 8;
        // Packs both into one halfword, with v in the high byte: u 0x80 and v 0x40 give 0x4080.
        uv_scroll->offset() = offset = row | uv_scroll->u();
        return done();
    }
}

Answer draw() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int count{v0};

    ROUTINE(0x8012A7CC, 11) {
        frame.open();
        // With an empty list no matrix is loaded and the scroll stands still.
        if ((count = list->count()) != 0) {
            BLOCK(0x8012A7F8, 24);
            load_matrix(view_matrix);
            entry = list->entry(0);
            if (grey_mode_flag) {
                RUN(0x8012A858, 0x8012A8E0, draw_cued_cells());
            } else {
                RUN(0x8012A8E8, 0x8012A954, draw_plain_cells());
            }
            // Comes after the drawing, so the cells above were drawn with the offset as it was
            // before this step. It also runs in grey mode, so the scroll keeps its pace.
            RUN(0x8012A958, 0x8012A9A0, step_scroll());
        }
        JOIN(0x8012A9BC, 8);
        return frame.ret();
    }
}

}  // namespace ground

Call measure_distance(Ptr<Actor> actor) {
    const s32 dx = actor->x() - ref_position->x();
    const s32 dz = actor->z() - ref_position->z();
    return vector_length_3d(dx, actor->y() - ref_position->y(), dz);
}

/// Takes a model and the ordering table. The whole model fades by its actor's distance. The flag is read between
/// the saves.
Answer draw_model(ModelDrawers drawers) {
    constexpr Frame frame{40, 16, s2, s3, s1, ra, s0};
    // The model and its face counts share s1. The address of the faces must therefore be taken
    // before the counts are loaded over the model.
    constexpr Ref<PolyBlock> model{s1};
    constexpr Int cue{s0}, face_counts{s1}, faces{s2}, ordering_table{s3}, distance{v0}, greyed{v0};

    ROUTINE(0x8012A9DC, 13) {
        frame.open(3);
        model = a0;
        ordering_table = a1;
        greyed = grey_mode_flag;
        faces = model->model_faces();
        frame.save_from(3);
        if (greyed) {
            BLOCK(0x8012AA10, 15);
            // The distance is that of the actor in draw_actor_ptr, which must be the owner of this
            // model when the routine is called.
            CALL(measure_distance(draw_actor_ptr), 0x8012AA4C, 13);
            // Twice the distance, so 1000 away gives a cue of 2000, the same for each face of the
            // model.
            cue = distance << 1;
            set_far_colour(0, 0, 0);
            face_counts = model->face_counts();
            CALL(drawers.cued.triangles(faces, ordering_table, u16(face_counts), cue), 0x8012AA80, 5);
            CALL(drawers.cued.quads(past_triangles, ordering_table, u16(face_counts >> 16), cue), 0x8012AA94, 2);
        } else {
            BLOCK(0x8012AA9C, 5);
            face_counts = model->face_counts();
            CALL(drawers.plain.triangles(faces, ordering_table, u16(face_counts)), 0x8012AAB0, 4);
            CALL(drawers.plain.quads(past_triangles, ordering_table, u16(face_counts >> 16)), 0x8012AAC0);
        }
        BLOCK(0x8012AAC0, 7);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012A7CC, ground::draw());
BODY(stage_a, func_8012A9DC, draw_model({plain_drawers, cued_drawers}));
BODY(stage_f, func_8012E1A0, draw_model({{{0x801311D0}, {0x801313A0}}, {{0x8012CDF4}, {0x8012D2B4}}}));
