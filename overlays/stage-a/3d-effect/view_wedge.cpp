// Lists the map-grid cells that lie in a wedge of ground in front of the view position.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace {

constexpr s32 depth = 16000, half_angle = 455, p1_back_distance = 1600;
constexpr int class_1_start = 9, class_2_start = 18;  // of progress_800BF871

constexpr Cell<u32> cell_grid = resource_ptr_table[8];
constexpr Routine cover_triangle{0x8012AEC0};

constexpr Ref<CellList> list{s4};
constexpr LocalRecord<Corner> p1{16}, p2{24}, p3{32};
constexpr Int progress_byte{v1};  // progress_800BF871, read among the frame's saves

/// Classes progress_800BF871 (below 9, 9 to 17, 18 and above); every class goes on to take the grid. The entry has
/// read the byte already.
Answer take_grid() {
    constexpr Int grid_class{a0};

    SECTION(0x8012AB64) {
        grid_class = (progress_byte >= class_1_start) + (progress_byte >= class_2_start);
        PASS(0x8012AB64, 3, grid_class > 0);
        PASS(0x8012AB70, 1, grid_class == 1);
        JOIN(0x8012AB74, 3);
        PASS(0x8012AB80, 2, grid_class != 1);
        PASS(0x8012AB88, 2, grid_class < 1);
        PASS(0x8012AB90, 2, grid_class < 0);
        PASS(0x8012AB98, 2, grid_class > 1);
        if (is_between(grid_class, 0, 2)) {
            BLOCK(0x8012ABA0, 5);
            list->grid() = cell_grid;
        }
        JOIN(0x8012ABB4, 1);
        return done();
    }
}

/// Copies the grid's size, and puts the view's position at P1. Leaves P2's angle a in `angle`.
void start_wedge(Int angle) {
    const Ptr<CellGrid> grid = list->grid();
    list->columns() = grid->columns();
    wedge_depth = depth;
    list->rows() = grid->rows();
    const s32 minus_a = view_direction(view_heading);
    wedge_half_angle = half_angle;
    const s32 z = view_state->z();
    angle = (minus_a - half_angle) & angle_mask;
    const s32 x = view_state->x();
    p1->z() = z;
    p1->x() = x;
}

/// The wedge's shift back along the direction of -A: (5 x (s x D)) >> 16, in 32 bits.
s32 shift_offset(s32 s, s32 d) { return mul(s, d) * 5 >> 16; }

/// Moves the wedge back, and turns its corners into cells. The depth is read once and each corner word once.
void finish_wedge(s32 sx, s32 sz) {
    const s32 d = wedge_depth;
    const s32 off_x = shift_offset(sx, d);
    const s32 off_z = shift_offset(sz, d);
    const s32 p1_x = p1->x();
    const s32 p1_z = p1->z();
    const s32 p2_x = p2->x();
    const s32 p2_z = p2->z();
    const s32 p3_x = p3->x();
    const s32 p3_z = p3->z();
    p3->x() = p3_x - off_x;
    p1->x() = p1_x - off_x;
    p2->z() = p2_z - off_z;
    p3->z() = p3_z - off_z;
    p1->z() = p1_z - off_z;
    p2->x() = p2_x - off_x;

    p1->x() = divide_by<cell_size>(p1_x - off_x);
    p2->x() = divide_by<cell_size>(p2_x - off_x);
    p3->x() = divide_by<cell_size>(p3_x - off_x);
    p1->z() = divide_by<cell_size>(p1_z - off_z);
    p2->z() = divide_by<cell_size>(p2_z - off_z);
    p3->z() = divide_by<cell_size>(p3_z - off_z);
}

Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s4, ra, s3, s2, s1, s0};
    constexpr Int angle{s3}, S{s0}, sx{s1}, sine{v0}, cosine{v0}, progress_byte{v1}, unmasked_angle{a0};

    ROUTINE(0x8012AB30, 13) {
        frame.open(1);
        list = a0;
        progress_byte = progress_800BF871;
        frame.save_from(1);
        RUN(0x8012AB64, 0x8012ABB4, take_grid());

        JOIN(0x8012ABB8, 23);
        s0 = s2 = page_800A0000, s1 = view_state;
        start_wedge(angle);
        CALL(resident_sin(angle), 0x8012AC14, 10);
        {
            const s32 reach = fixed_mul(sine, wedge_depth);
            p2->x() = p1->x() + reach;
        }
        CALL(resident_cos(angle), 0x8012AC3C, 15);
        {
            const s32 reach = fixed_mul(cosine, wedge_depth);
            const s32 minus_a = view_direction(view_heading);
            angle = (minus_a + wedge_half_angle) & angle_mask;
            p2->z() = p1->z() + reach;
        }
        CALL(resident_sin(angle), 0x8012AC78, 10);
        {
            const s32 reach = fixed_mul(sine, wedge_depth);
            p3->x() = p1->x() + reach;
        }
        CALL(resident_cos(angle), 0x8012ACA0, 12);
        {
            const s32 reach = fixed_mul(cosine, wedge_depth);
            unmasked_angle = view_direction(view_heading);
            p3->z() = p1->z() + reach;
        }
        CALL(resident_sin(unmasked_angle), 0x8012ACD0, 12);
        {
            const s32 k = sine * p1_back_distance >> 12;
            unmasked_angle = view_direction(view_heading);
            p1->x() -= k;
        }
        CALL(resident_cos(unmasked_angle), 0x8012AD00, 11);
        p1->z() -= cosine * p1_back_distance >> 12;

        CALL(resident_sin(second_view_angle), 0x8012AD2C, 3);
        PASS(0x8012AD38, 1, sine < 0);
        S = abs(sine);
        JOIN(0x8012AD3C, 2);
        CALL(resident_sin(view_direction(view_heading)), 0x8012AD44, 7);
        sx = fixed_mul(sine, S);
        CALL(resident_cos(view_direction(view_heading)), 0x8012AD60, 80);
        finish_wedge(sx, fixed_mul(cosine, S));
        list->count() = 0;
        CALL(cover_triangle(list, p1, p2, p3), 0x8012AEA0, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012AB30, list_cells_in_view());
