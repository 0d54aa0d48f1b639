// Draws the faces of the listed grid cells, and then one of the backdrop layers.
#include "overlays/stage-b/scene-drawing/cell_list.h"

namespace stage_b_scene_drawing {
namespace {

// Draws the listed cells with one of two pairs of face drawers, chosen by whether the stage is in
// its plain form, and then the backdrop that suits the main actor's zone. draw_cells() prepares
// the hide word, the matrix and, for the depth-cued pair, the far colour; draw_listed_cells()
// walks the list and answers which backdrop is due. The far zones get the gradient, while the
// others get the band, preceded by the rectangle pairs in the depth-cued form only.
constexpr PolygonListDrawers plain_drawers{{0x801175FC}, {0x801178A0}}, depth_cued_drawers{{0x8013F418}, {0x8013F6E4}};
constexpr Routine draw_rectangle_pairs{0x80117F68}, draw_band{0x801181E8}, draw_gradient{0x80118448};

constexpr s32 plain_form_band_least_z = 10201, depth_cued_form_band_least_z = 10327, band_least_y = -7299;

enum Backdrop { no_backdrop, gradient_backdrop, pairs_and_band };

constexpr Ref<CellDrawList> list{a0};

/// Draws every cell, and answers the Backdrop that is due.
Answer draw_listed_cells(PolygonListDrawers draw) {
    constexpr Cursor<CellEntry> entry{s1};
    // `h` shares a0 with `list`, so the block, the end and the first entry have to be read before
    // the loop overwrites it.
    constexpr Int w{s0}, ordering_table{s2}, end{s3}, block{s4}, h{a0}, past_triangles{v0};

    // Addresses are relative to 0 because the section is run at two places, 0x801186C4 and
    // 0x80118780.
    SECTION(0) {
        entry = list->entry(0);
        block = list->model_block();
        end = list->entry(list->count());
        ordering_table = ot_base_ptr;
        if (word(entry) < word(end)) {
            BLOCK(0x00, 1);
            do {
                JOIN(0x04, 8);
                // Offsets count four-byte words: an offset of 3 is 12 bytes into the block.
                h = block + 4 * entry->word_offset();
                ++entry;
                w = at<u32>(h);
                CALL(draw.triangles(h + 4, ordering_table, u8(w)), 0x24, 5);
                // The quads begin where the triangle drawer stopped, at the address it answers in
                // v0. Of a first word 0x00050003, the triangles get 3 and the quads 5.
                CALL(draw.quads(past_triangles, ordering_table, u8(w >> 16)), 0x38, 3);
            } while (word(entry) < word(end));
            BLOCK(0x44, 1);
        }
        JOIN(0x48, 4);
        if (progress_800BF816) return done(no_backdrop);
        BLOCK(0x58, 5);
        return done(main_actor->zone() >= gradient_zone ? gradient_backdrop : pairs_and_band);
    }
}

Answer draw_cells() {
    constexpr Frame frame{40, 16, ra, s4, s3, s2, s1, s0};
    constexpr Int short_of_band{v0};

    ROUTINE(0x801185F0, 11) {
        frame.open();
        // Written on both paths, so that a value from an earlier call does not linger.
        if (hidden_faces_progress >= faces_hidden_from) {
            BLOCK(0x8011861C, 4);
            polygon_hide_word = true;
        } else {
            BLOCK(0x8011862C, 2);
            polygon_hide_word = false;
        }
        JOIN(0x80118634, 26);
        load_matrix(view_matrix);
        if (stage_b_assets::stage_in_plain_form()) {
            BLOCK(0x8011869C, 10);
            RUN(0x801186C4, 0x8011871C, draw_listed_cells(plain_drawers));
            if (verdict() != pairs_and_band) goto gradient_or_nothing;
            BLOCK(0x80118730, 3);
            short_of_band = ref_position->z() < plain_form_band_least_z;
        } else {
            BLOCK(0x8011873C, 17);
            set_far_colour(far_colour_value, far_colour_value, far_colour_value);
            RUN(0x80118780, 0x801187D8, draw_listed_cells(depth_cued_drawers));
            if (verdict() != pairs_and_band) goto gradient_or_nothing;
            BLOCK(0x801187FC, 2);
            CALL(draw_rectangle_pairs(), 0x80118804, 4);
            short_of_band = ref_position->z() < depth_cued_form_band_least_z;
        }
        JOIN(0x80118814, 2);
        // At a reference z of 10250, for example, the plain form draws the band and the depth-cued
        // form does not, as their limits are 10201 and 10327.
        IF (!short_of_band, AND(0x8011881C, 5, ref_position->y() >= band_least_y)) {
            BLOCK(0x80118830, 2);
            CALL(draw_band(), 0x80118838);
        }
    finish:
        BLOCK(0x80118838, 8);
        return frame.ret();

    gradient_or_nothing:
        // Still the answer of draw_listed_cells(); with no_backdrop nothing more is drawn.
        if (verdict() == gradient_backdrop) {
            BLOCK(0x801187EC, 2);
            CALL(draw_gradient(), 0x801187F4, 2);
        }
        goto finish;
    }
}

}  // namespace
}  // namespace stage_b_scene_drawing

BODY(stage_b, func_801185F0, stage_b_scene_drawing::draw_cells());
