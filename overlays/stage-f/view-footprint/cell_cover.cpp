// Adds to a cell_draw_record's list the mesh offset of every non-empty cell that a triangle covers, row by row
// between two 16.16 edges. This form reads the cell mesh block from its block word, not from the record, and thirteen
// stages hold it.
#include "game/cell_list.h"
#include "game/resources.h"

using namespace grid_cells;

namespace view_footprint {
namespace {

constexpr Cell<u32> block_word = resource_ptr_table[8];

/// Some stages pass each cover point as two halves instead of two words.
enum PointFormat { word_points, half_points };

/// A cover point: its column coordinate x and its row coordinate y.
void load_point_as(PointFormat format, TriangleCorner corner, Int address) {
    if (format == word_points) {
        corner.x = address.as<Corner>()->x();
        corner.row = address.as<Corner>()->y();
    } else {
        corner.x = address.as<NarrowCorner>()->x();
        corner.row = address.as<NarrowCorner>()->y();
    }
}

constexpr Ref<CellDrawRecord> record{a0};
constexpr TriangleCorner top{t0, t1}, middle{t2, t3}, bottom{t4, t5};
constexpr Int left{t6}, right{t7}, upper_slope{t8}, lower_slope{t9}, long_slope{a3};
constexpr Int row = top.row;
constexpr CoverEdges<Int> edges{left, right, upper_slope, lower_slope};

/// Whether the middle point lies left of the long edge, which runs from the top point to the bottom one.
bool middle_lies_left() {
    const s32 side = mul(bottom.x - top.x, middle.row - top.row);
    return side - mul(bottom.row - top.row, middle.x - top.x) > 0;
}

/// Lists the cells between the edges that lie within the grid, while the record's list has room.
/// RUN(first, first + 0xA8, ...)
Answer cover_row() {
    // The points' columns are no longer needed.
    constexpr Int column = top.x, last_column = middle.x;
    constexpr Int rows{a1}, column_start{s0}, cell{s1}, stride{v0}, columns{v1}, count{v1}, entry{a2};

    SECTION(0) {
        JOIN(0x00, 3);
        column = left >> 16;
        last_column = right >> 16;
        IF (row < 0, OR(0x0C, 5, row >= (rows = s16(record->rows())))) return done();
        BLOCK(0x20, 5);
        if (last_column >= (columns = s16(record->columns()))) {
            BLOCK(0x34, 1);
            last_column = columns - 1;
        }
        JOIN(0x38, 2);
        if (column < 0) {
            BLOCK(0x40, 2);
            column = 0;
        }
        JOIN(0x48, 7);
        cell = Ptr<CellMeshBlock> { block_word } -> cell();
        column_start = mul(column, rows);
        stride = column_start + row;
        while (true) {
            JOIN(0xA8, 5);
            cell += stride * CellEntry::size;
            if (column > last_column) return done();
            IF (AT(0x64, 4, s16(entry = at<u16>(cell)) != CellMeshBlock::empty_cell),
                AND(0x74, 6, (count = record->count()) < CellDrawRecord::capacity)) {
                BLOCK(0x8C, 5);
                record->count() = count + 1;
                record->entry(count)->mesh_offset() = entry;
            }
            JOIN(0xA0, 2);
            stride = s16(record->rows());
            ++column;
        }
    }
}

/// The upper half, the rows from the top point to the middle one, then the lower half, to the bottom point.
/// short_bound steps by the upper slope, then by the lower one; long_bound by the long slope, from the top point to
/// the bottom one. RUN(first, first + 0x1AC, ...)
Answer cover_rows(Int short_bound, Int long_bound) {
    SECTION(0) {
        BLOCK(0x00, 3);
        if (row < middle.row) {
            BLOCK(0x0C, 1);
            do {
                RUN(0x10, 0xB8, cover_row());
                BLOCK(0xCC, 5);
                short_bound += upper_slope;
                long_bound += long_slope;
            } while (++row < middle.row);
            BLOCK(0xE0, 1);
        }
        JOIN(0xE4, 2);
        if (row > bottom.row) return done(false);
        BLOCK(0xEC, 1);
        do {
            RUN(0xF0, 0x198, cover_row());
            BLOCK(0x1AC, 5);
            short_bound += lower_slope;
            long_bound += long_slope;
        } while (++row <= bottom.row);
        return done(true);
    }
}

/// Takes the record and three cover points in cells, in any order; points that all lie in one row cover nothing.
Answer cover_triangle(PointFormat format) {
    constexpr Frame frame{8, 0, s0, s1};

    ROUTINE(0x8012E610, 11) {
        frame.open();
        load_point_as(format, top, a1);
        load_point_as(format, middle, a2);
        load_point_as(format, bottom, a3);
        IF (top.row == middle.row, AND(0x8012E63C, 2, middle.row == bottom.row)) goto finish;
        BLOCK(0x8012E644, 2);
        RUN(0x8012E64C, 0x8012E64C, put_in_order(top, middle));
        JOIN(0x8012E660, 3);
        RUN(0x8012E66C, 0x8012E66C, put_in_order(top, bottom));
        JOIN(0x8012E680, 3);
        RUN(0x8012E68C, 0x8012E68C, put_in_order(middle, bottom));
        JOIN(0x8012E6A0, 5);
        RUN(0x8012E6B4, 0x8012E758, start_edges(top, middle, bottom, edges));

        JOIN(0x8012E75C, 13);
        a2 = middle_lies_left();
        measure_edge(top, bottom);
        RUN(0x8012E790, 0x8012E7A8, checked_divide(edge_run, edge_rise));
        JOIN(0x8012E7AC, 3);
        long_slope = quotient();
        if (a2) {
            RUN(0x8012E7B8, 0x8012E964, cover_rows(left, right));
            PASS(0x8012E978, 2, passed());
        } else {
            RUN(0x8012E980, 0x8012EB2C, cover_rows(right, left));
        }
    finish:
        BLOCK(0x8012EB40, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace view_footprint

BODY(stage_f, func_8012E610, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_g, func_80124138, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_h, func_80115FF4, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_i, func_80116E68, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_j, func_80110CF8, view_footprint::cover_triangle(view_footprint::half_points));
BODY(stage_l, func_80114D30, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_m, func_80113A28, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_n, func_8010EC34, view_footprint::cover_triangle(view_footprint::word_points));
BODY(stage_r, func_8010B420, view_footprint::cover_triangle(view_footprint::half_points));
BODY(stage_s, func_8010CCDC, view_footprint::cover_triangle(view_footprint::half_points));
BODY(stage_t, func_8010C440, view_footprint::cover_triangle(view_footprint::half_points));
BODY(stage_u, func_8010BFBC, view_footprint::cover_triangle(view_footprint::half_points));
BODY(stage_v, func_8011478C, view_footprint::cover_triangle(view_footprint::word_points));
