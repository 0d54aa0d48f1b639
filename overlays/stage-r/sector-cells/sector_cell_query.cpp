// The sector cell query: collects the entries of the grid cells that a triangle covers, its apex at the scratchpad
// position and its two far corners the stored distance away, the stored half-angle either side of the negated angle h.
// All three corners are moved by an offset that h and the absolute sine of the second angle p give; each value wraps to
// 16 bits before it is turned into cells.
#include "game/cell_list.h"
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

using namespace grid_cells;

namespace stage_r::sector_cells {
namespace {

constexpr s32 distance = 12160;
/// 2^40 / 640, rounded up: the high word of a product with it, shifted right by 8, divides by the cell size.
constexpr u32 cell_reciprocal = 0x66666667;

/// (list, three corners): stage R's cover, which adds to the list the entries of the grid cells that a triangle covers.
constexpr Routine cover_triangle{0x8010B420};

/// The triangle's corners P0 (the apex), P1 and P2: first their coordinates, then their cells.
constexpr LocalRecord<NarrowCorner> apex{16}, corner_p1{24}, corner_p2{32};

/// Five times the low word of a product with the distance R, shifted right by 16.
s32 offset_from(s32 product) { return s32(u32(product) * 5) >> 16; }

/// A value divided by the cell size from the high word of its product with the reciprocal and from its sign.
s32 cell_from(s32 high, s32 sign) { return (high >> 8) - sign; }

/// The far corner in `along`'s direction: the apex's value, read back unsigned, and the distance, read again.
void far_corner_from(Cell<s16> target, s32 along, Cell<s16> from) {
    const s32 distance_r = sector_distance;
    const s32 product = mul(along, distance_r);
    const u16 start = from;
    target = start + (product >> 12);
}

/// a0: the list. The game flow controller also enters at 0x8010B328, in the midst of the division into cells.
Answer query_sector_cells() {
    constexpr Frame frame{64, 40, s3, s0, s2, ra, s4, s1};
    constexpr Ref<CellList> list{s3};
    constexpr Int direction{s4}, sine{v0}, cosine{v0}, abs_sine_p{s1}, angle_h{a0};
    // From the sine of p on, and where the division into cells goes on, each register keeps its role.
    constexpr Int scaled_sine{s0}, scaled_cosine{t5}, offset_dx{s0}, offset_dz{t5}, reciprocal{t3};
    constexpr Int apex_x{a2}, apex_z{a3}, p1_x{v1}, p2_x{a1}, p1_z{a1}, p2_z{a2};
    constexpr Int apex_x_wide{t2}, apex_z_wide{t4}, p1_x_wide{t0}, p2_x_wide{t1};
    constexpr Int apex_x_high{t7}, apex_z_high{s1}, p1_x_high{t6}, p2_x_high{v1}, p1_z_high{a3}, p2_z_high{t0};

    ROUTINE(0x8010B140, 27) {
        frame.open();
        list = a0;
        s0 = scratchpad_position, s2 = page_800A0000, v1 = distance;
        {
            const u16 h_bits = sector_angle_h;
            s1 = page_800A0000;
            sector_distance = distance;
            const s32 half_angle = sector_half_angle;
            direction = (-s16(h_bits) - half_angle) & angle_mask;
            const u16 x = scratchpad_position->x();
            const u16 z = scratchpad_position->z();
            apex->x() = x;
            apex->z() = z;
        }
        CALL(resident_sin(direction), 0x8010B1AC, 10);
        far_corner_from(corner_p1->x(), sine, apex->x());
        CALL(resident_cos(direction), 0x8010B1D4, 15);
        {
            const s32 distance_r = sector_distance;
            const s32 product = mul(cosine, distance_r);
            const s32 h_now = sector_angle_h;
            const s32 half_angle = sector_half_angle;
            direction = (half_angle - h_now) & angle_mask;
            t0 = product, v1 = product >> 12;
            const u16 from = apex->z();
            corner_p1->z() = from + v1;
        }
        CALL(resident_sin(direction), 0x8010B210, 10);
        far_corner_from(corner_p2->x(), sine, apex->x());
        CALL(resident_cos(direction), 0x8010B238, 10);
        {
            const s32 distance_r = sector_distance;
            const s32 product = mul(cosine, distance_r);
            a0 = sector_angle_p;
            const u16 from = apex->z();
            corner_p2->z() = from + (product >> 12);
        }
        CALL(resident_sin(a0), 0x8010B260, 3);

        // S: the sine of p, negated when it is negative.
        angle_h = sector_angle_h;
        abs_sine_p = sine;
        if (abs_sine_p < 0) {
            BLOCK(0x8010B26C, 1);
            abs_sine_p = -sine;
        }
        JOIN(0x8010B270, 2);
        CALL(resident_sin(-angle_h), 0x8010B278, 7);
        {
            const s32 product = mul(sine, abs_sine_p);
            angle_h = -sector_angle_h;
            scaled_sine = product >> 12;
        }
        CALL(resident_cos(angle_h), 0x8010B294, 91);

        // The offset: each corner's x less offset_dx and z less offset_dz, as 16 bits. The products with the
        // reciprocal of the cell size are made for P0's x and z, P1's x and P2's x, then P1's z and P2's z.
        t0 = mul(cosine, abs_sine_p);
        v1 = sector_distance;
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
        p1_x = u16(corner_p1->x()) - offset_dx;
        apex_z_high = high_word();
        p1_x_wide = p1_x << 16;
        v0 = p1_x_wide >> 16;
        mul(v0, reciprocal);
        p2_x = u16(corner_p2->x());
        ENTRY(0x8010B328, 54);  // the game flow controller's
        a0 = list;
        p2_x = p2_x - offset_dx;
        p1_x_high = high_word();
        p2_x_wide = p2_x << 16;
        v0 = p2_x_wide >> 16;
        mul(v0, reciprocal);
        corner_p2->x() = p2_x;
        p1_z = u16(corner_p1->z());
        apex_x_wide = apex_x_wide >> 31;
        apex->x() = apex_x;
        p2_z = u16(corner_p2->z());
        p1_z = p1_z - offset_dz;
        p2_z = p2_z - offset_dz;
        corner_p1->z() = p1_z;
        p1_z = p1_z << 16;
        corner_p2->z() = p2_z;
        corner_p1->x() = p1_x;
        p2_x_high = high_word();

        // Then the cells: P0's, P1's and P2's x, then P0's, P1's and P2's z.
        p2_z = p2_z << 16;
        v0 = p1_z >> 16;
        mul(v0, reciprocal);
        apex_z_wide = apex_z_wide >> 31;
        apex->z() = apex_z;
        p1_x_wide = p1_x_wide >> 31;
        p2_x_wide = p2_x_wide >> 31;
        p1_z = p1_z >> 31;
        apex->x() = cell_from(apex_x_high, apex_x_wide);
        v0 = cell_from(p1_x_high, p1_x_wide);
        p2_x_high = p2_x_high >> 8;
        p1_z_high = high_word();
        corner_p1->x() = v0;
        v0 = p2_z >> 16;
        mul(v0, reciprocal);
        p2_x_high = p2_x_high - p2_x_wide;
        p2_z = p2_z >> 31;
        corner_p2->x() = p2_x_high;
        apex->z() = cell_from(apex_z_high, apex_z_wide);
        v0 = cell_from(p1_z_high, p1_z);
        a1 = apex, a3 = corner_p2;
        corner_p1->z() = v0;
        p2_z_high = high_word();
        v0 = cell_from(p2_z_high, p2_z);
        a2 = corner_p1;
        corner_p2->z() = v0;
        list->count() = 0;
        CALL(moved(cover_triangle)(list, apex, corner_p1, corner_p2), 0x8010B400, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::sector_cells

BODY(stage_r, func_8010B140, stage_r::sector_cells::query_sector_cells());
BODY(stage_s, func_8010C9FC, stage_r::sector_cells::query_sector_cells());
BODY(stage_t, func_8010C160, stage_r::sector_cells::query_sector_cells());
BODY(stage_u, func_8010BCDC, stage_r::sector_cells::query_sector_cells());
