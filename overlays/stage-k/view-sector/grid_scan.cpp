// The grid triangle scan: appends to the cell list the values of the non-empty cells of a triangle given in cell
// coordinates, walked row by row between two 16.16 edges; each row's span goes to the row routine, which clips it to
// the grid and to the half of it that area_section selects.
#include "game/cell_list.h"
#include "game/maths.h"
#include "game/progress.h"

using namespace grid_cells;

namespace stage_k::view_sector {
namespace {

/// With this area_section only the grid's high-column half is listed; in every other, only the low one.
constexpr u8 high_half_section = 1;

constexpr Routine list_row_cells{0x8010B4EC};

/// Lists the non-empty cells of one row from the first column to the last, both kept within the grid and its half,
/// while the list has room. The middle column belongs to both halves.
Answer list_row_cells_body() {
    constexpr Ref<VisibleCellList> list{a0};
    constexpr Int row{a1}, column{a2}, last_column{a3};
    constexpr Int rows{v0}, columns{v1}, count{v1}, half{t0}, cell{t1}, value{t2};

    ROUTINE(0x8010B4EC, 2) {
        if (row < 0) goto finish;
        BLOCK(0x8010B4F4, 5);
        if (row >= (rows = s16(list->rows()))) goto finish;
        BLOCK(0x8010B508, 7);
        if (last_column >= (columns = s16(list->columns()))) {
            BLOCK(0x8010B524, 1);
            last_column = columns - 1;
        }
        JOIN(0x8010B528, 2);
        if (column < 0) {
            BLOCK(0x8010B530, 1);
            column = 0;
        }
        JOIN(0x8010B534, 4);
        {
            const s32 width = columns;
            half = (width + s32(u32(width) >> 31)) >> 1;
        }
        if (area_section != high_half_section) goto low_half;
        BLOCK(0x8010B544, 5);
        if (last_column < half) goto finish;
        BLOCK(0x8010B558, 2);
        if (column >= half) goto walk;
        BLOCK(0x8010B560, 2);
        column = half;
        goto walk;
    low_half:
        BLOCK(0x8010B568, 5);
        if (half < column) goto finish;
        BLOCK(0x8010B57C, 2);
        if (last_column <= half) goto walk;
        BLOCK(0x8010B584, 1);
        last_column = half;
    walk:
        JOIN(0x8010B588, 13);
        cell = list->grid()->cell();
        cell += 2 * (row + mul(column, s16(list->rows())));
        if (last_column < column) goto finish;
        do {
            BLOCK(0x8010B5BC, 4);
            value = at<s16>(cell);
            if (value == CellGrid::empty_cell) goto next_column;
            BLOCK(0x8010B5CC, 6);
            if ((count = list->count()) >= VisibleCellList::capacity) goto next_column;
            BLOCK(0x8010B5E4, 5);
            list->count() = count + 1;
            list->entry(count)->value() = value;
        next_column:
            JOIN(0x8010B5F8, 7);
            cell += 2 * s16(list->rows());
        } while (++column <= last_column);
    finish:
        BLOCK(0x8010B614, 2);
        return ret();
    }
}

/// Whether the middle corner lies on the low-column side of the edge from the top corner to the bottom one: the side,
/// (-dzAC) x dxAB + dxAC x dzAB, is above 0.
bool middle_lies_low(TriangleCorner top, TriangleCorner middle, TriangleCorner bottom) {
    const s32 side = mul(top.row - bottom.row, middle.x - top.x);
    return side + mul(bottom.x - top.x, middle.row - top.row) > 0;
}

/// Takes the list and the addresses of three corners in cells, in any order. Three corners in one row list nothing.
Answer scan_triangle() {
    constexpr Frame frame{56, 16, ra, fp, s0, s1, s2, s3, s4, s5, s6, s7};
    constexpr Ref<VisibleCellList> list{s0};
    constexpr TriangleCorner top{t0, s1}, middle{t1, s2}, bottom{t2, s3};
    constexpr Int row = top.row;
    constexpr Int left{s4}, right{s5}, slope_ab{s6}, slope_bc{s7}, slope_ac{fp}, middle_low{t3};
    constexpr CoverEdges<Int> edges{left, right, slope_ab, slope_bc};

    ROUTINE(0x8010B61C, 20) {
        frame.open();
        list = a0;
        load_corner(top, a1);
        load_corner(middle, a2);
        load_corner(bottom, a3);
        IF (top.row == middle.row, AND(0x8010B66C, 2, middle.row == bottom.row)) goto finish;
        BLOCK(0x8010B674, 2);
        RUN(0x8010B67C, 0x8010B67C, put_in_order(top, middle));
        JOIN(0x8010B690, 3);
        RUN(0x8010B69C, 0x8010B69C, put_in_order(top, bottom));
        JOIN(0x8010B6B0, 3);
        RUN(0x8010B6BC, 0x8010B6BC, put_in_order(middle, bottom));
        JOIN(0x8010B6D0, 5);
        RUN(0x8010B6E4, 0x8010B788, start_edges(top, middle, bottom, edges));

        JOIN(0x8010B78C, 13);
        middle_low = middle_lies_low(top, middle, bottom);
        measure_edge(top, bottom);
        RUN(0x8010B7C0, 0x8010B7D8, checked_divide(edge_run, edge_rise));
        JOIN(0x8010B7DC, 3);
        slope_ac = quotient();
        if (!middle_low) goto middle_high;

        // The middle corner on the low-column side: left steps by slopeAB down to the middle row, then by slopeBC to
        // the bottom row; right steps by slopeAC.
        BLOCK(0x8010B7E8, 3);
        if (row < middle.row) {
            do {
                BLOCK(0x8010B7F4, 5);
                CALL(list_row_cells(list, row, left >> 16, right >> 16), 0x8010B808, 5);
                left += slope_ab;
                right += slope_ac;
            } while (++row < middle.row);
            BLOCK(0x8010B81C, 1);
        }
        JOIN(0x8010B820, 2);
        if (row > bottom.row) goto finish;
        do {
            BLOCK(0x8010B828, 5);
            CALL(list_row_cells(list, row, left >> 16, right >> 16), 0x8010B83C, 5);
            left += slope_bc;
            right += slope_ac;
        } while (++row <= bottom.row);
        BLOCK(0x8010B850, 2);
        goto finish;

        // The middle corner on the high-column side, or on the edge: right steps by slopeAB, then by slopeBC; left
        // steps by slopeAC.
    middle_high:
        BLOCK(0x8010B858, 3);
        if (row < middle.row) {
            do {
                BLOCK(0x8010B864, 5);
                CALL(list_row_cells(list, row, left >> 16, right >> 16), 0x8010B878, 5);
                right += slope_ab;
                left += slope_ac;
            } while (++row < middle.row);
        }
        BLOCK(0x8010B88C, 2);
        if (row > bottom.row) goto finish;
        do {
            BLOCK(0x8010B894, 4);
            CALL(list_row_cells(list, row, left >> 16, right >> 16), 0x8010B8A4, 4);
            left += slope_ac;
            right += slope_bc;
        } while (++row <= bottom.row);
        BLOCK(0x8010B8B4, 2);
    finish:
        BLOCK(0x8010B8BC, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::view_sector

BODY(stage_k, func_8010B61C, stage_k::view_sector::scan_triangle());
BODY(stage_k, func_8010B4EC, stage_k::view_sector::list_row_cells_body());
