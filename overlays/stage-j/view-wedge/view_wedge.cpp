// Lists the grid mesh cells that lie under a wedge opening from the viewpoint, moved back as the view tilts. This
// stage keeps the wedge's points as halfwords, and each value wraps to 16 bits before it is turned into cells.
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

/// A far point's x or z: the viewpoint's, read back unsigned, and the wedge's length along the sine or cosine.
void reach_from(Cell<s16> target, s32 along, Cell<s16> from) {
    const s32 reach = view_wedge_length;
    const u16 start = from;
    target = start + fixed_mul(along, reach);
}

/// Each of the six values is moved back and stored, then read back signed and divided: the x of the three points
/// first, then their z.
void finish_half_wedge(s32 tilted_x, s32 tilted_z) {
    const s32 dx = wedge_setback(tilted_x, view_wedge_length), dz = wedge_setback(tilted_z, view_wedge_length);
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
    constexpr Ref<GridMeshRecord> list{s3};
    constexpr Int angle{s4}, tilt{s1}, tilted_x{s2}, sine{v0}, cosine{v0};

    STORES(0x80110A18, 0x80110A20, 0x80110A2C, 0x80110A38, 0x80110A40, 0x80110A44, 0x80110A48, 0x80110A54, 0x80110A78,
           0x80110A80, 0x80110AA8, 0x80110AE4, 0x80110B0C, 0x80110B34, 0x80110C18, 0x80110C24, 0x80110C34, 0x80110C3C,
           0x80110C40, 0x80110C58, 0x80110C70, 0x80110C84, 0x80110C98, 0x80110CA4, 0x80110CB8, 0x80110CCC, 0x80110CD4);
    ROUTINE(0x80110A14, 28) {
        frame.open();
        list = a0;
        s0 = view_position, s2 = s1 = page_800A0000;
        view_wedge_length = wedge_length;
        view_wedge_half_angle = half_angle;
        angle = (view_direction() - half_angle) & angle_mask;
        point_0->z() = u16(view_position->z());
        point_0->x() = u16(view_position->x());
        CALL(resident_sin(angle), 0x80110A84, 10);
        reach_from(left_point->x(), sine, point_0->x());
        CALL(resident_cos(angle), 0x80110AAC, 15);
        reach_from(left_point->z(), cosine, point_0->z());
        {
            const s32 heading = view_heading;
            const s32 stored_half_angle = view_wedge_half_angle;
            angle = (stored_half_angle - heading) & angle_mask;
        }
        CALL(resident_sin(angle), 0x80110AE8, 10);
        reach_from(right_point->x(), sine, point_0->x());
        CALL(resident_cos(angle), 0x80110B10, 10);
        reach_from(right_point->z(), cosine, point_0->z());

        // Only the size of the tilt counts.
        CALL(resident_sin(view_tilt), 0x80110B38, 3);
        tilt = sine;
        if (tilt < 0) {
            BLOCK(0x80110B44, 1);
            tilt = -tilt;
        }
        JOIN(0x80110B48, 2);
        angle = view_direction();
        CALL(resident_sin(angle), 0x80110B50, 7);
        tilted_x = fixed_mul(sine, tilt);
        CALL(resident_cos(angle), 0x80110B6C, 91);
        finish_half_wedge(tilted_x, fixed_mul(cosine, tilt));
        list->count() = 0;
        CALL(cover_triangle(list, point_0, left_point, right_point), 0x80110CD8, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::view_wedge

BODY(stage_j, func_80110A14, view_wedge::list_cells_in_view());
