// The sector cell query: lists the grid cells that a triangle covers, its apex at the scratchpad position and its two
// far corners the stored distance away, the stored half-angle either side of the negated angle h. All three corners
// are moved by an offset that h and the size of the sine of the second angle p give; each value wraps to 16 bits before
// it is turned into cells.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_r::sector_cells {
namespace {

constexpr s32 depth = 12160;
/// 2^40 / 640, rounded up: the high word of a product with it, shifted right by 8, divides by the cell size.
constexpr u32 cell_reciprocal = 0x66666667;

/// (list, three corners): stage R's cover, which adds the cells that a triangle covers to the list.
constexpr Routine cover_triangle{0x8010B420};

/// The triangle's corners, in ground units and then in cells.
constexpr LocalRecord<NarrowCorner> apex{16}, left_corner{24}, right_corner{32};

/// Five times the low word of a product with the depth, as a 16.16 value.
s32 offset_from(s32 product) { return s32(u32(product) * 5) >> 16; }

/// A value divided by the cell size from the high word of its product with the reciprocal and from its sign.
s32 cell_from(s32 high, s32 sign) { return (high >> 8) - sign; }

/// The far corner in `along`'s direction: the apex's value, read back unsigned, and the depth, read again.
void reach_from(Cell<s16> target, s32 along, Cell<s16> from) {
    const s32 reach = wedge_depth;
    const s32 product = mul(along, reach);
    const u16 start = from;
    target = start + (product >> 12);
}

/// a0: the list. The game flow controller also enters at 0x8010B328, in the midst of the division into cells.
Answer query_sector_cells() {
    constexpr Frame frame{64, 40, s3, s0, s2, ra, s4, s1};
    constexpr Ref<CellList> list{s3};
    constexpr Int angle{s4}, sine{v0}, cosine{v0}, p_sine_size{s1}, heading{a0};
    // From the sine of p on, and where the division into cells goes on, each register keeps its role.
    constexpr Int scaled_sine{s0}, scaled_cosine{t5}, offset_dx{s0}, offset_dz{t5}, reciprocal{t3};
    constexpr Int apex_x{a2}, apex_z{a3}, left_x{v1}, right_x{a1}, left_z{a1}, right_z{a2};
    constexpr Int apex_x_wide{t2}, apex_z_wide{t4}, left_x_wide{t0}, right_x_wide{t1};
    constexpr Int apex_x_high{t7}, apex_z_high{s1}, left_x_high{t6}, right_x_high{v1}, left_z_high{a3},
        right_z_high{t0};

    ROUTINE(0x8010B140, 27) {
        frame.open();
        list = a0;
        s0 = view_origin, s2 = wedge_page, v1 = depth;
        {
            const u16 view_heading_bits = view_heading;
            s1 = wedge_page;
            wedge_depth = depth;
            const s32 half_angle = wedge_half_angle;
            angle = (-s16(view_heading_bits) - half_angle) & angle_mask;
            const u16 x = view_origin->x();
            const u16 z = view_origin->z();
            apex->x() = x;
            apex->z() = z;
        }
        CALL(resident_sin(angle), 0x8010B1AC, 10);
        reach_from(left_corner->x(), sine, apex->x());
        CALL(resident_cos(angle), 0x8010B1D4, 15);
        {
            const s32 reach = wedge_depth;
            const s32 product = mul(cosine, reach);
            const s32 heading_now = view_heading;
            const s32 half_angle = wedge_half_angle;
            angle = (half_angle - heading_now) & angle_mask;
            t0 = product, v1 = product >> 12;
            const u16 from = apex->z();
            left_corner->z() = from + v1;
        }
        CALL(resident_sin(angle), 0x8010B210, 10);
        reach_from(right_corner->x(), sine, apex->x());
        CALL(resident_cos(angle), 0x8010B238, 10);
        {
            const s32 reach = wedge_depth;
            const s32 product = mul(cosine, reach);
            a0 = view_pitch;
            const u16 from = apex->z();
            right_corner->z() = from + (product >> 12);
        }
        CALL(resident_sin(a0), 0x8010B260, 3);

        // Only the size of the sine of p counts.
        heading = view_heading;
        p_sine_size = sine;
        if (p_sine_size < 0) {
            BLOCK(0x8010B26C, 1);
            p_sine_size = -sine;
        }
        JOIN(0x8010B270, 2);
        CALL(resident_sin(-heading), 0x8010B278, 7);
        {
            const s32 product = mul(sine, p_sine_size);
            heading = -view_heading;
            scaled_sine = product >> 12;
        }
        CALL(resident_cos(heading), 0x8010B294, 91);

        // The offset: each corner's x less offset_dx and z less offset_dz, as 16 bits. The three x values are
        // multiplied by the reciprocal of the cell size one after the other, then the three z values.
        t0 = mul(cosine, p_sine_size);
        v1 = wedge_depth;
        a0 = mul(scaled_sine, v1);
        scaled_cosine = t0 >> 12;
        mul(scaled_cosine, v1);
        reciprocal = s32(cell_reciprocal);
        apex_x = u16(apex->x());
        offset_dx = offset_from(a0);
        apex_x = apex_x - offset_dx;
        v1 = low_word();
        apex_x_wide = apex_x << 16;
        v0 = apex_x_wide >> 16;
        mul(v0, reciprocal);
        apex_z = u16(apex->z());
        offset_dz = offset_from(v1);
        apex_z = apex_z - offset_dz;
        apex_x_high = high_word();
        apex_z_wide = apex_z << 16;
        v0 = apex_z_wide >> 16;
        mul(v0, reciprocal);
        left_x = u16(left_corner->x()) - offset_dx;
        apex_z_high = high_word();
        left_x_wide = left_x << 16;
        v0 = left_x_wide >> 16;
        mul(v0, reciprocal);
        right_x = u16(right_corner->x());
        ENTRY(0x8010B328, 54);  // the game flow controller's
        a0 = list;
        right_x = right_x - offset_dx;
        left_x_high = high_word();
        right_x_wide = right_x << 16;
        v0 = right_x_wide >> 16;
        mul(v0, reciprocal);
        right_corner->x() = right_x;
        left_z = u16(left_corner->z());
        apex_x_wide = apex_x_wide >> 31;
        apex->x() = apex_x;
        right_z = u16(right_corner->z());
        left_z = left_z - offset_dz;
        right_z = right_z - offset_dz;
        left_corner->z() = left_z;
        left_z = left_z << 16;
        right_corner->z() = right_z;
        left_corner->x() = left_x;
        right_x_high = high_word();

        // Then the cells, in the order of the products.
        right_z = right_z << 16;
        v0 = left_z >> 16;
        mul(v0, reciprocal);
        apex_z_wide = apex_z_wide >> 31;
        apex->z() = apex_z;
        left_x_wide = left_x_wide >> 31;
        right_x_wide = right_x_wide >> 31;
        left_z = left_z >> 31;
        apex->x() = cell_from(apex_x_high, apex_x_wide);
        v0 = cell_from(left_x_high, left_x_wide);
        right_x_high = right_x_high >> 8;
        left_z_high = high_word();
        left_corner->x() = v0;
        v0 = right_z >> 16;
        mul(v0, reciprocal);
        right_x_high = right_x_high - right_x_wide;
        right_z = right_z >> 31;
        right_corner->x() = right_x_high;
        apex->z() = cell_from(apex_z_high, apex_z_wide);
        v0 = cell_from(left_z_high, left_z);
        a1 = apex, a3 = right_corner;
        left_corner->z() = v0;
        right_z_high = high_word();
        v0 = cell_from(right_z_high, right_z);
        a2 = left_corner;
        right_corner->z() = v0;
        list->count() = 0;
        CALL(moved(cover_triangle)(list, apex, left_corner, right_corner), 0x8010B400, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::sector_cells

BODY(stage_r, func_8010B140, stage_r::sector_cells::query_sector_cells());
BODY(stage_s, func_8010C9FC, stage_r::sector_cells::query_sector_cells());
BODY(stage_t, func_8010C160, stage_r::sector_cells::query_sector_cells());
BODY(stage_u, func_8010BCDC, stage_r::sector_cells::query_sector_cells());
