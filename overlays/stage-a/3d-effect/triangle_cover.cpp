// Adds to a cell list the values of the grid cells that a triangle covers, row by row between two 16.16 edges.
#include "game/cell_list.h"

using namespace grid_cells;

namespace {

constexpr Ref<CellList> list{a0};
constexpr TriangleCorner top{t0, t1}, middle{t2, t3}, bottom{t4, t5};
constexpr Int left{t6}, right{t7}, upper_slope{t8}, lower_slope{t9}, long_slope{a3};
constexpr Int row = top.row;
constexpr CoverEdges<Int> edges{left, right, upper_slope, lower_slope};

/// A point of the triangle: its column coordinate x and its row coordinate y, in cells.
void load_cover_point(TriangleCorner corner, Int address) {
    corner.x = address.as<Corner>()->x();
    corner.row = address.as<Corner>()->y();
}

bool middle_lies_left() {
    const s32 across = mul(top.row - bottom.row, middle.x - top.x);
    return across + mul(bottom.x - top.x, middle.row - top.row) > 0;
}

/// Lists the cells between the edges that lie within the grid. RUN(first, first + 0xA4, ...)
Answer scan_row() {
    // The points' columns are no longer needed.
    constexpr Int column = top.x, last_column = middle.x, cell = bottom.x;
    constexpr Int rows{a1}, column_start{s0}, stride{v0}, columns{v1}, count{v1};

    SECTION(0) {
        JOIN(0x00, 3);
        column = left >> 16;
        last_column = right >> 16;
        IF (row < 0, OR(0x0C, 5, row >= (rows = s16(list->rows())))) return done();
        BLOCK(0x20, 5);
        if (last_column >= (columns = s16(list->columns()))) {
            BLOCK(0x34, 1);
            last_column = columns - 1;
        }
        JOIN(0x38, 2);
        if (column < 0) {
            BLOCK(0x40, 2);
            column = 0;
        }
        JOIN(0x48, 6);
        cell = list->grid()->cell();
        column_start = mul(column, rows);
        stride = column_start + row;
        while (true) {
            JOIN(0xA4, 5);
            cell += stride * CellEntry::size;
            if (column > last_column) return done();
            IF (AT(0x60, 4, at<s16>(cell) != CellGrid::empty_cell),
                AND(0x70, 6, (count = list->count()) < CellList::capacity)) {
                BLOCK(0x88, 5);
                list->count() = count + 1;
                list->entry(count)->value() = at<u16>(cell);
            }
            JOIN(0x9C, 2);
            stride = s16(list->rows());
            ++column;
        }
    }
}

/// The short edge runs P1-P2, then P2-P3. Answers whether any row lay from that point on.
/// RUN(first, first + 0x1A4, ...)
Answer scan_rows(Int short_edge, Int long_edge) {
    SECTION(0) {
        BLOCK(0x00, 3);
        if (row < middle.row) {
            BLOCK(0x0C, 1);
            do {
                RUN(0x10, 0xB4, scan_row());
                BLOCK(0xC8, 5);
                short_edge += upper_slope;
                long_edge += long_slope;
            } while (++row < middle.row);
            BLOCK(0xDC, 1);
        }
        JOIN(0xE0, 2);
        if (row > bottom.row) return done(false);
        BLOCK(0xE8, 1);
        do {
            RUN(0xEC, 0x190, scan_row());
            BLOCK(0x1A4, 5);
            short_edge += lower_slope;
            long_edge += long_slope;
        } while (++row <= bottom.row);
        return done(true);
    }
}

/// Takes the list and three points in cells, in any order. Answers false if they lie in one row, which covers nothing.
Answer cover_triangle() {
    constexpr Frame frame{8, 0, s0};
    constexpr Int middle_on_left{a2}, scanned{v0};

    ROUTINE(0x8012AEC0, 10) {
        frame.open();
        load_cover_point(top, a1);
        load_cover_point(middle, a2);
        load_cover_point(bottom, a3);
        IF (top.row == middle.row, AND(0x8012AEE8, 2, middle.row == bottom.row)) {
            scanned = false;
            goto finish;
        }
        BLOCK(0x8012AEF0, 2);
        RUN(0x8012AEF8, 0x8012AEF8, put_in_order(top, middle));
        JOIN(0x8012AF0C, 3);
        RUN(0x8012AF18, 0x8012AF18, put_in_order(top, bottom));
        JOIN(0x8012AF2C, 3);
        RUN(0x8012AF38, 0x8012AF38, put_in_order(middle, bottom));
        JOIN(0x8012AF4C, 5);
        RUN(0x8012AF60, 0x8012B004, start_edges(top, middle, bottom, edges));

        JOIN(0x8012B008, 13);
        middle_on_left = middle_lies_left();
        measure_edge(top, bottom);
        RUN(0x8012B03C, 0x8012B054, checked_divide(edge_run, edge_rise));
        JOIN(0x8012B058, 3);
        long_slope = quotient();
        if (middle_on_left) {
            RUN(0x8012B064, 0x8012B208, scan_rows(left, right));
            PASS(0x8012B21C, 2, passed());
        } else {
            RUN(0x8012B224, 0x8012B3C8, scan_rows(right, left));
        }
        scanned = true;
    finish:
        BLOCK(0x8012B3DC, 3);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012AEC0, cover_triangle());
BODY(stage_b, func_801170A8, cover_triangle());
BODY(stage_z, func_80136788, cover_triangle());
