// Adds to stage E's cell list the cells that a triangle covers, row by row between two 16.16 edges. A cell is listed
// when it is not empty and, with a mask set, when its visibility byte shares a bit with the mask; with the progress
// byte at 21, no column below 27 is listed.
#include "overlays/stage-e/view-wedge/view_wedge.h"

using namespace grid_cells;

namespace stage_e::view_wedge {
namespace {

constexpr u8 column_clamp_value = 21;  // of progress_800BF871: no column below first_listed_column is listed
constexpr s32 first_listed_column = 27;

constexpr Routine test_cell_visibility{0x8012F864};

/// The visibility test of a cell: its byte of the grid, masked. The byte is left in v1.
Answer test_cell_visibility_body() {
    constexpr Int column{a0}, row{a1}, byte{v1};

    ROUTINE(0x8012F864, 14) {
        const u32 grid = cell_visibility_grid_ptr;
        byte = at<u8>(grid + row * visibility_row + column);
        v0 = cell_visibility_mask & byte;
        return ret();
    }
}

constexpr Ref<CellListRecord> list{s3};
constexpr TriangleCorner top{t0, t1}, middle{t2, t3}, bottom{t4, t5};
constexpr Int row{s2}, left{s7}, right{s5}, column{s1}, last_column{s4}, cell{s0};
constexpr Int middle_row{s6}, bottom_row{fp}, cross{a1};
constexpr Local<s32> slope_01{16}, slope_12{20}, long_slope{24};  // of edges 0-1, 1-2 and 0-2
constexpr CoverEdges<Local<s32>> edges{left, right, slope_01, slope_12};

/// Lists the cells of one half of the triangle, row by row, the edges moving on by their slopes after each row. The
/// upper half runs from the top row to the middle one, the lower half on to the bottom row. Passes unless the lower
/// half finds the rows already done. RUN(first, first + 0x114, ...)
Answer scan_half(Local<s32> left_slope, Local<s32> right_slope, bool upper) {
    constexpr Int columns{v0}, entry{v0}, count{v1}, passed{v0};

    SECTION(0) {
        BLOCK(0x00, 3);
        if (upper) {
            row = top.row;
            if (row >= middle_row) return done(true);
        } else if (bottom_row < row) {
            return done(false);
        }
        do {
            BLOCK(0x0C, 4);
            last_column = right >> 16;
            column = left >> 16;
            if (row < 0) goto next_row;
            BLOCK(0x1C, 4);
            if (row >= s16(list->rows())) goto next_row;
            BLOCK(0x2C, 4);
            if (last_column >= (columns = s16(list->columns()))) {
                BLOCK(0x3C, 1);
                last_column = columns - 1;
            }
            JOIN(0x40, 2);
            if (column < 0) {
                BLOCK(0x48, 1);
                column = 0;
            }
            JOIN(0x4C, 5);
            if (progress_800BF871 == column_clamp_value) {
                BLOCK(0x60, 3);
                if (column < first_listed_column) {
                    BLOCK(0x6C, 1);
                    column = first_listed_column;
                }
            }
            JOIN(0x70, 11);
            cell = word(list->cell_table()->cell()) + 2 * (mul(column, s16(list->rows())) + row);
            while (true) {
                JOIN(0x9C, 2);
                if (column > last_column) goto next_row;
                BLOCK(0xA4, 4);
                if (at<s16>(cell) == CellTable::empty_cell) goto next_column;
                BLOCK(0xB4, 3);
                if (cell_visibility_mask == 0) goto add_cell;
                BLOCK(0xC0, 3);
                CALL(test_cell_visibility(column, row), 0xCC, 2);
                if ((passed & 0xFFFF) == 0) goto next_column;
            add_cell:
                BLOCK(0xD4, 4);
                if ((count = list->count()) >= CellListRecord::capacity) goto next_column;
                BLOCK(0xE4, 7);
                list->count() = count + 1;
                entry = at<u16>(cell);
                list->entry(count)->half_00() = entry;
            next_column:
                JOIN(0x100, 5);
                cell += 2 * s16(list->rows());
                ++column;
            }
        next_row:
            BLOCK(0x114, 7);
            ++row;
            left += left_slope;
            right += right_slope;
        } while (upper ? row < middle_row : row <= bottom_row);
        return done(true);
    }
}

/// Takes the list and three points in cells, in any order; points that lie in one row cover nothing.
Answer cover_triangle() {
    constexpr Frame frame{72, 32, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x8012F188, 21) {
        frame.open();
        list = a0;
        load_corner(top, a1);
        load_corner(middle, a2);
        load_corner(bottom, a3);
        IF (top.row == middle.row, AND(0x8012F1DC, 2, middle.row == bottom.row)) goto finish;
        BLOCK(0x8012F1E4, 2);
        RUN(0x8012F1EC, 0x8012F1EC, put_in_order(top, middle));
        JOIN(0x8012F200, 3);
        RUN(0x8012F20C, 0x8012F20C, put_in_order(top, bottom));
        JOIN(0x8012F220, 3);
        RUN(0x8012F22C, 0x8012F22C, put_in_order(middle, bottom));
        JOIN(0x8012F240, 5);
        middle_row = middle.row;
        bottom_row = bottom.row;
        RUN(0x8012F254, 0x8012F2F8, start_edges(top, middle, bottom, edges));

        JOIN(0x8012F2FC, 12);
        cross = mul(bottom.x - top.x, middle.row - top.row);
        cross = cross - mul(bottom.row - top.row, middle.x - top.x);
        measure_edge(top, bottom);
        RUN(0x8012F32C, 0x8012F344, checked_divide(edge_run, edge_rise));
        JOIN(0x8012F348, 5);
        long_slope = quotient();
        if (cross <= 0) goto long_edge_left;

        // The middle point lies left of the long edge: the short edges form the left side.
        RUN(0x8012F35C, 0x8012F470, scan_half(slope_01, long_slope, true));
        RUN(0x8012F48C, 0x8012F5A0, scan_half(slope_12, long_slope, false));
        if (!passed()) goto finish;
        BLOCK(0x8012F5BC, 3);
        goto finish;
    long_edge_left:
        RUN(0x8012F5C8, 0x8012F6DC, scan_half(long_slope, slope_01, true));
        RUN(0x8012F6F8, 0x8012F80C, scan_half(long_slope, slope_12, false));
    finish:
        BLOCK(0x8012F828, 15);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::view_wedge

BODY(stage_e, func_8012F188, stage_e::view_wedge::cover_triangle());
BODY(stage_e, func_8012F864, stage_e::view_wedge::test_cell_visibility_body());
