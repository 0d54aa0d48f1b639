// Lists the ground cells that lie under a wedge in front of the viewer.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace ground_cells;

namespace {

// Lays a triangle on the ground from the viewer's place and direction, shifts it back, turns its
// corners into cells and has cover_triangle fill the list from it. Its far corners lie one depth
// away, to either side of the view direction. The grid must be chosen first, because its sizes are
// read through the list. Depth and half angle also go into shared variables, which the corner sums
// read back.
constexpr s32 depth = 16000, half_angle = 455, apex_behind_view = 1600;
constexpr int second_stretch = 9, third_stretch = 18;  // by area_section

constexpr Cell<u32> cell_grid = resource_ptr_table[8];
constexpr Routine cover_triangle{0x8012AEC0};

constexpr Ref<CellList> list{s4};
constexpr LocalRecord<WedgeCorner> apex{16}, left_corner{24}, right_corner{32};

/// The grid goes by the stretch of the stage, but all three have the same.
Answer choose_grid() {
    constexpr Int entrance{v1}, stretch{a0};

    SECTION(0x8012AB64) {
        entrance = area_section;
        // Sections up to 8 give 0, 9 to 17 give 1, and 18 upwards give 2.
        stretch = (entrance >= second_stretch) + (entrance >= third_stretch);
        PASS(0x8012AB64, 3, stretch > 0);
        PASS(0x8012AB70, 1, stretch == 1);
        JOIN(0x8012AB74, 3);
        PASS(0x8012AB80, 2, stretch != 1);
        PASS(0x8012AB88, 2, stretch < 1);
        PASS(0x8012AB90, 2, stretch < 0);
        PASS(0x8012AB98, 2, stretch > 1);
        if (is_between(stretch, 0, 2)) {
            BLOCK(0x8012ABA0, 5);
            list->model() = cell_grid;
        }
        JOIN(0x8012ABB4, 1);
        return done();
    }
}

void take_sizes(Ptr<GridModel> grid) {
    list->columns() = grid->columns();
    wedge_depth = depth;
    list->rows() = grid->rows();
    wedge_half_angle = half_angle;
}

/// Moves the wedge back, and turns its corners into cells.
void finish_wedge(s32 tilted_x, s32 tilted_z) {
    // The three corners move by the same amounts, so the wedge keeps its shape. This has to be
    // done before the division, while they are still in world units.
    const s32 dx = wedge_setback(tilted_x);
    const s32 dz = wedge_setback(tilted_z);
    right_corner->x() -= dx;
    apex->x() -= dx;
    left_corner->z() -= dz;
    right_corner->z() -= dz;
    apex->z() -= dz;
    left_corner->x() -= dx;

    const Ptr<WedgeCorner> corners[] = {apex, left_corner, right_corner};
    for (const auto& corner : corners) corner->x() = divide_by<cell_size>(corner->x());
    for (const auto& corner : corners) corner->z() = divide_by<cell_size>(corner->z());
}

Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s4, ra, s3, s2, s1, s0};
    // Sine and cosine are both v0, the answer of the latest call, so each must be used before the
    // next call is made.
    constexpr Int angle{s3}, tilt{s0}, tilted_x{s1}, sine{v0}, cosine{v0};

    ROUTINE(0x8012AB30, 13) {
        frame.open();
        list = a0;
        RUN(0x8012AB64, 0x8012ABB4, choose_grid());

        JOIN(0x8012ABB8, 23);
        s0 = s2 = wedge_page, s1 = view_origin;
        take_sizes(list->model());
        // The difference can fall below zero, as 100 - 455 = -355 does, and the mask brings it
        // back into the circle.
        angle = (view_direction() - half_angle) & angle_mask;
        apex->z() = view_origin->z();
        apex->x() = view_origin->x();
        CALL(resident_sin(angle), 0x8012AC14, 10);
        // Sine goes with x and cosine with z, so a direction of 0 looks along positive z.
        left_corner->x() = apex->x() + fixed_mul(sine, wedge_depth);
        CALL(resident_cos(angle), 0x8012AC3C, 15);
        left_corner->z() = apex->z() + fixed_mul(cosine, wedge_depth);
        angle = (view_direction() + wedge_half_angle) & angle_mask;
        CALL(resident_sin(angle), 0x8012AC78, 10);
        right_corner->x() = apex->x() + fixed_mul(sine, wedge_depth);
        CALL(resident_cos(angle), 0x8012ACA0, 12);
        right_corner->z() = apex->z() + fixed_mul(cosine, wedge_depth);
        CALL(resident_sin(view_direction()), 0x8012ACD0, 12);
        // The apex is drawn back only now, after both far corners were measured from it; done
        // earlier, they would move back too. 4096 stands for one, so a sine of 2048 takes 800 off
        // x.
        apex->x() -= sine * apex_behind_view >> 12;
        CALL(resident_cos(view_direction()), 0x8012AD00, 11);
        apex->z() -= cosine * apex_behind_view >> 12;

        CALL(resident_sin(view_pitch), 0x8012AD2C, 3);
        PASS(0x8012AD38, 1, sine < 0);
        // Looking up and looking down count alike. With a level view the tilt is 0, and so are
        // both products handed to finish_wedge.
        tilt = abs(sine);
        JOIN(0x8012AD3C, 2);
        CALL(resident_sin(view_direction()), 0x8012AD44, 7);
        tilted_x = fixed_mul(sine, tilt);
        CALL(resident_cos(view_direction()), 0x8012AD60, 80);
        finish_wedge(tilted_x, fixed_mul(cosine, tilt));
        // Emptied just before the filling, so that cells listed by an earlier call do not remain.
        list->count() = 0;
        CALL(cover_triangle(list, apex, left_corner, right_corner), 0x8012AEA0, 8);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012AB30, list_cells_in_view());
