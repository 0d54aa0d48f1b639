// Lists the world-grid cells that lie in a wedge opening from the scratchpad point P around the negated view
// heading: the triangle of P and two points 32000 world units away, 606 angle units either side of it.
#include "game/cell_list.h"

#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_h::view_wedge_cells {
namespace {

constexpr s32 radius = 32000, half_angle = 606;

constexpr Routine cover_triangle{0x80115FF4};

constexpr Ref<CellListRecord> list{s4};

/// The first side turns by the constant, the second by the stored half angle; the radius is read again for each
/// product.
Answer list_cells_in_view() {
    constexpr Frame frame{64, 40, s3, s1, s0, s2, ra, s4};
    constexpr Int angle{s3}, sine{v0}, cosine{v0};

    ROUTINE(0x80115DEC, 28) {
        frame.open();
        list = a0;
        wedge_radius = radius;
        {
            const u16 heading = view_heading;
            wedge_half_angle = half_angle;
            const s32 z = view_point->z();
            angle = (-s16(heading) - half_angle) & angle_mask;
            const s32 x = view_point->x();
            corner_0->z() = z;
            corner_0->x() = x;
        }
        CALL(resident_sin(angle), 0x80115E5C, 10);
        {
            const s32 stored_radius = wedge_radius;
            const s32 from = corner_0->x();
            corner_1->x() = from + fixed_mul(sine, stored_radius);
        }
        CALL(resident_cos(angle), 0x80115E84, 15);
        {
            const s32 stored_radius = wedge_radius;
            const s32 heading = view_heading;
            const s32 stored_half_angle = wedge_half_angle;
            angle = (stored_half_angle - heading) & angle_mask;
            const s32 from = corner_0->z();
            corner_1->z() = from + fixed_mul(cosine, stored_radius);
        }
        CALL(resident_sin(angle), 0x80115EC0, 10);
        {
            const s32 stored_radius = wedge_radius;
            const s32 from = corner_0->x();
            corner_2->x() = from + fixed_mul(sine, stored_radius);
        }
        CALL(resident_cos(angle), 0x80115EE8, 59);
        {
            const s32 stored_radius = wedge_radius;
            const s32 from = corner_0->z();
            corner_2->z() = from + fixed_mul(cosine, stored_radius);
        }
        // Corner by corner, x before z.
        for (const Ptr<Corner> corner : {corner_0, corner_1, corner_2}) {
            corner->x() = divide_by<cell_size>(corner->x());
            corner->z() = divide_by<cell_size>(corner->z());
        }
        list->count() = 0;
        CALL(cover_triangle(list, corner_0, corner_1, corner_2), 0x80115FD4, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::view_wedge_cells

BODY(stage_h, func_80115DEC, stage_h::view_wedge_cells::list_cells_in_view());
