// Lists the grid mesh cells that a wedge from the viewpoint covers, the wedge moved back against the viewing direction
// by an amount that grows with the magnitude of the view tilt's sine. This stage keeps the wedge's points as
// halfwords, and each value is taken as a signed 16-bit number before it is turned into cells.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_j::view_wedge {
namespace {

constexpr s32 wedge_length = 20480, half_angle = 606;

constexpr Routine cover_triangle{0x80110CF8};

/// The wedge's three points: P0 at the viewpoint, then the left and the right point, in ground units and then in cells.
constexpr LocalRecord<NarrowCorner> point_0{16}, left_point{24}, right_point{32};

/// A far point's x or z: P0's, read back unsigned, plus (the sine or cosine x L) >> 12.
void far_coordinate(Cell<s16> target, s32 along, Cell<s16> from) {
    const s32 length = view_wedge_length;
    const u16 start = from;
    target = start + fixed_mul(along, length);
}

/// Each of the six values less its shift (dx or dz) is stored, then read back signed and divided by 640: the x of the
/// three points first, then their z.
void shift_and_scale_to_cells(s32 ps, s32 pc) {
    const s32 dx = pull_back_offset(ps, view_wedge_length), dz = pull_back_offset(pc, view_wedge_length);
    const Ptr<NarrowCorner> points[] = {point_0, left_point, right_point};
    for (const auto& point : points) point->x() = point->x() - dx;
    for (const auto& point : points) point->z() = point->z() - dz;
    for (const auto& point : points) point->x() = divide_by<cell_size>(point->x());
    for (const auto& point : points) point->z() = divide_by<cell_size>(point->z());
}

/// The first side turns by the constant, the second by the stored half angle; the length is read again for each
/// product.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s3, s2, s0, s1, ra, s4};
    constexpr Ref<GridMeshRecord> grid_mesh{s3};
    constexpr Int angle{s4}, tilt_factor{s1}, ps{s2}, sine{v0}, cosine{v0};

    STORES(0x80110A18, 0x80110A20, 0x80110A2C, 0x80110A38, 0x80110A40, 0x80110A44, 0x80110A48, 0x80110A54, 0x80110A78,
           0x80110A80, 0x80110AA8, 0x80110AE4, 0x80110B0C, 0x80110B34, 0x80110C18, 0x80110C24, 0x80110C34, 0x80110C3C,
           0x80110C40, 0x80110C58, 0x80110C70, 0x80110C84, 0x80110C98, 0x80110CA4, 0x80110CB8, 0x80110CCC, 0x80110CD4);
    ROUTINE(0x80110A14, 28) {
        frame.open();
        grid_mesh = a0;
        s0 = view_position, s2 = s1 = page_800A0000;
        view_wedge_length = wedge_length;
        view_wedge_half_angle = half_angle;
        angle = (view_direction(view_heading) - half_angle) & angle_mask;
        point_0->z() = u16(view_position->z());
        point_0->x() = u16(view_position->x());
        CALL(resident_sin(angle), 0x80110A84, 10);
        far_coordinate(left_point->x(), sine, point_0->x());
        CALL(resident_cos(angle), 0x80110AAC, 15);
        far_coordinate(left_point->z(), cosine, point_0->z());
        {
            const s32 heading = view_heading;
            const s32 stored_half_angle = view_wedge_half_angle;
            angle = (stored_half_angle - heading) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80110AE8, 10);
        far_coordinate(right_point->x(), sine, point_0->x());
        CALL(resident_cos(angle), 0x80110B10, 10);
        far_coordinate(right_point->z(), cosine, point_0->z());

        // Only the magnitude of the tilt's sine counts.
        CALL(resident_sin(view_tilt), 0x80110B38, 3);
        tilt_factor = sine;
        if (tilt_factor < 0) {
            BLOCK(0x80110B44, 1);
            tilt_factor = -tilt_factor;
        }
        JOIN(0x80110B48, 2);
        angle = view_direction(view_heading);
        CALL(resident_sin(angle), 0x80110B50, 7);
        ps = fixed_mul(sine, tilt_factor);
        CALL(resident_cos(angle), 0x80110B6C, 91);
        shift_and_scale_to_cells(ps, fixed_mul(cosine, tilt_factor));
        grid_mesh->count() = 0;
        CALL(cover_triangle(grid_mesh, point_0, left_point, right_point), 0x80110CD8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::view_wedge

BODY(stage_j, func_80110A14, view_wedge::list_cells_in_view());
