// Lists the grid cells that lie under a wedge in front of the viewer.
#include "overlays/stage-b/scene-drawing/cell_list.h"

namespace stage_b_scene_drawing {
namespace {

// Distance by which the apex is moved back against the view direction, once the far corners have
// been found.
constexpr s32 apex_behind_view = 960;
constexpr s32 zone_44_range = 20480, plain_form_range = 14080, short_range = 7040, long_range = 15360;
// Angles to either side of the view direction, so the wedge opens by twice these values: 682 for
// the usual one and 910 for the long one.
constexpr s32 half_angle = 341, long_range_half_angle = 455;
// Both limits are inclusive: a view z of 6800 and a y of -9599 still pass, 6799 and -9600 do not.
constexpr s32 least_view_z = 6800, least_ref_y = -9599;

constexpr Cell<u32> grid_block_800ECF78 = resource_ptr_table[8], grid_block_800ECFA4 = resource_ptr_table[19];
constexpr Routine cover_triangle{0x801170A8};

// Kept in s4 for the whole of list_cells_in_view, which must set it before choose_wedge stores the
// model block through it.
constexpr Ref<CellDrawList> list{s4};

/// In the depth-cued form the range is 7040, but 15360 with the half-angle 455 while the view z, the view heading and
/// ref_position's y pass their three tests.
Answer choose_wedge() {
    // Sets the list's model block and wedge_range_word on every path, but wedge_half_angle_word
    // only for the long range. The caller must therefore store the usual half-angle first. range
    // and block share v0, so the block has to be stored before a range is loaded.
    constexpr Int range{v0}, h12{a1}, view_z{a2}, zone{v1}, block{v0};

    SECTION(0x80116D1C) {
        h12 = view_heading & angle_mask;
        zone = main_actor->zone();
        view_z = view_record->z();
        // From this zone on, the other grid block and the longest range are used, without looking
        // at the stage's form or the view.
        if (zone >= gradient_zone) {
            BLOCK(0x80116D1C, 7);
            block = grid_block_800ECFA4;  // read before the range is stored
            wedge_range_word = zone_44_range;
            list->model_block() = block;
            return done();
        }
        BLOCK(0x80116D38, 10);
        list->model_block() = grid_block_800ECF78;
        if (stage_b_assets::stage_in_plain_form()) {
            BLOCK(0x80116D60, 2);
            range = plain_form_range;
        } else {
            // All three tests must hold for the long range. With a view z of 7000, a heading below
            // a quarter turn and a y of -9000 the range is 15360; if y were -10000 it would fall
            // back to 7040 and the half-angle would stay at 341.
            IF (AT(0x80116D68, 5, view_z >= least_view_z), AND(0x80116D7C, 2, h12 < quarter_turn),
                AND(0x80116D84, 5, ref_position->y() >= least_ref_y)) {
                BLOCK(0x80116D98, 6);
                wedge_range_word = long_range;
                wedge_half_angle_word = long_range_half_angle;
                return done();
            }
            PASS(0x80116DB0, 1, view_z < least_view_z);
            JOIN(0x80116DB4, 1);
            range = short_range;
        }
        JOIN(0x80116DB8, 1);
        wedge_range_word = range;
        return done();
    }
}

// The list's model block must be set already. The sizes are copied into the list beside the block
// they belong to.
void take_grid_size(Ptr<GridModelBlock> block) {
    list->columns() = block->columns();
    list->rows() = block->rows();
}

Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s4, ra, s3, s2, s1, s0};
    // sine and cosine are both v0, the result register, so each result must be used before the
    // next call replaces it. angle and u share s0 as well, which works because u is first written
    // after the last use of angle.
    constexpr Int angle{s0}, q{s1}, u{s0}, sine{v0}, cosine{v0};

    ROUTINE(0x80116CCC, 20) {
        frame.open(1);
        list = a0;
        // The default, which choose_wedge replaces for the long range, so this store must come
        // before it.
        wedge_half_angle_word = half_angle;  // between the saves
        frame.save_from(1);
        RUN(0x80116D1C, 0x80116DB8, choose_wedge());

        JOIN(0x80116DBC, 19);
        take_grid_size(list->model_block());
        apex->x() = view_record->x();
        apex->z() = view_record->z();
        // One edge of the wedge. The mask brings the angle back into range when the subtraction
        // goes below zero, and the sum for the other edge is masked likewise.
        angle = (view_direction(view_heading) - wedge_half_angle_word) & angle_mask;
        CALL(resident_sin(angle), 0x80116E08, 11);
        first_far_corner->x() = apex->x() + fixed_mul(sine, wedge_range_word);
        CALL(resident_cos(angle), 0x80116E34, 15);
        first_far_corner->z() = apex->z() + fixed_mul(cosine, wedge_range_word);
        angle = (view_direction(view_heading) + wedge_half_angle_word) & angle_mask;
        CALL(resident_sin(angle), 0x80116E70, 10);
        second_far_corner->x() = apex->x() + fixed_mul(sine, wedge_range_word);
        CALL(resident_cos(angle), 0x80116E98, 12);
        second_far_corner->z() = apex->z() + fixed_mul(cosine, wedge_range_word);
        CALL(resident_sin(view_direction(view_heading)), 0x80116EC8, 10);
        // The apex moves only now, because both far corners were measured from the view's own
        // position. A sine of 4096 moves x by the full 960 and one of 2048 by 480. The wedge then
        // also takes in ground behind the viewer.
        apex->x() -= sine * apex_behind_view >> 12;
        CALL(resident_cos(view_direction(view_heading)), 0x80116EF0, 9);
        apex->z() -= cosine * apex_behind_view >> 12;

        CALL(resident_sin(second_view_angle), 0x80116F14, 3);
        q = sine;
        // Only the size of this sine counts, so equal angles of either sign give the same scale.
        if (q < 0) {
            BLOCK(0x80116F20, 1);
            q = -q;
        }
        JOIN(0x80116F24, 2);
        CALL(resident_sin(view_direction(view_heading)), 0x80116F2C, 7);
        // u and the value built from the cosine are the view direction scaled by q. Both are 0
        // when the second view angle's sine is 0.
        u = fixed_mul(sine, q);
        CALL(resident_cos(view_direction(view_heading)), 0x80116F48, 80);
        finish_corner_by_corner(u, fixed_mul(cosine, q), wedge_range_word);
        // Cleared before cover_triangle is handed the list, so that cells from an earlier pass are
        // not counted. The grid sizes, the apex and both corners must be final by this point.
        list->count() = 0;
        CALL(cover_triangle(list, apex, first_far_corner, second_far_corner), 0x80117088, 8);
        return frame.ret();
    }
}

/// a0: a record of the cell_draw_list layout. Points it at the block that resource_ptr_table word 0x800ECF78 holds
/// and copies the block's numbers of grid columns and rows; leaves the rows in v0 and the columns in v1.
Answer set_up_cell_list() {
    constexpr Ref<CellDrawList> record{a0};
    // block and rows are the same register, so reading the rows destroys the block pointer. The
    // columns and the model block must therefore be dealt with first.
    constexpr Ref<GridModelBlock> block{v0};
    constexpr Int columns{v1}, rows{v0};

    STORES(0x801175DC, 0x801175E8, 0x801175F0, 0x801175F8);
    ROUTINE(0x801175D0, 11) {
        block = grid_block_800ECF78;
        record->model_block() = block;
        record->columns() = columns = block->columns();
        rows = block->rows();
        record->byte_07() = 0;
        record->rows() = rows;
        return ret();
    }
}

}  // namespace
}  // namespace stage_b_scene_drawing

BODY(stage_b, func_80116CCC, stage_b_scene_drawing::list_cells_in_view());
BODY(stage_b, func_801175D0, stage_b_scene_drawing::set_up_cell_list());
// The same body serves the routines of the other stages listed here, so a change to
// set_up_cell_list, including what it leaves in v0 and v1, affects all of them.
BODY(stage_a, func_8012B3E8, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_f, func_8012EB50, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_g, func_80124678, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_h, func_80116534, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_i, func_801173A8, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_k, func_8010B8EC, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_j, func_80111238, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_l, func_80115270, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_r, func_8010B960, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_s, func_8010D21C, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_t, func_8010C980, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_u, func_8010C4FC, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_v, func_80114CCC, stage_b_scene_drawing::set_up_cell_list());
BODY(stage_z, func_80136CB0, stage_b_scene_drawing::set_up_cell_list());
