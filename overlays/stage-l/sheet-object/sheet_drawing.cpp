// The sheet object's drawer: a sheet of 10 by 7 textured quads standing in the object's x/y plane, and a strip of 10
// lying in its x/z plane along the line y = 0, each quad projected on its own and textured from one of 16 texture
// cells, which the frame tick steps through in row order. It then runs the object's particle pool.
#include "game/draw.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-l/sheet_object.h"

namespace stage_l::sheet_object {
namespace {

/// A texture cell is 64 texels a side; a quad takes half of one across and almost all of it down.
constexpr s32 cell_side = 64, half_cell = 32, v_span = 62;
constexpr s32 quad_side = 1200, sheet_row_height = 2400;
constexpr s32 first_row = -7200, row_end = 7201, first_column = -6000, column_end = 6000;

/// The screen test reads the points back as unsigned halves: a negative coordinate counts as large.
constexpr u32 screen_x_end = 321, screen_y_end = 241;

/// The progress word 0x800BF850 below this brings the whole object nearer in the ordering table, else it sends it
/// farther.
constexpr u32 nearer_below = 2;
constexpr s32 near_shift = -80, far_shift = 120;
/// Depths from -39 to 3 after the progress word's shift become 5.
constexpr s32 near_band_offset = 39, near_band_width = 43, near_band_depth = 5;
constexpr s32 row_bias_to_0 = 30, row_bias_past_0 = 40, last_sheet_slot = 2045;

constexpr u32 colour_808080 = gpu::neutral_colour, colour_201000 = gpu::rgb(0x00, 0x10, 0x20),
              colour_DFDFDF = gpu::grey(0xDF);
constexpr u32 sheet_command = gpu::shaded_quad | gpu::textured, strip_command = sheet_command | gpu::translucent;
constexpr u16 colour_lookup_word = 0x3F3E, texture_page_word = 0x002D;

constexpr Ref<SheetObject> self{s5};
constexpr Cursor<QuadPacket> packet{s2};
constexpr Int scratch_base{s1}, u_base{s4}, v_base{s3};
constexpr Int sheet_u_mid{t3}, strip_u_mid{t0}, v_base_62{t2}, flags_base{t7}, command_byte{a1};
constexpr Int row{a2}, column{a3}, n{t1}, m{t1};  // n counts the sheet's columns, m the strip's quads
constexpr Int zero_s6{s6}, zero_t8{t8}, zero_t9{t9};

constexpr LocalArray<ShortVector> corners{16};
constexpr Local<s32> flag_word{48}, depth_word{52};

void set_corner(int k, s32 x, s32 y, s32 z) {
    corners[k]->x() = x;
    corners[k]->y() = y;
    corners[k]->z() = z;
}

bool x_on_screen(int k) { return u16(packet->vertex(k)->point()->x()) < screen_x_end; }
bool y_on_screen(int k) { return u16(packet->vertex(k)->point()->y()) < screen_y_end; }

/// Projects the four staged corners into the packet and keeps it only when both projections pass and some corner
/// has its x and some its y on the screen; then the depth is in depth_word. The first three corners
/// are projected in the caller's block. Blocks 12, 5, 4, 4, 4, 4, 4, 4, 4, 5; last at 0xB4.
Answer project_quad() {
    SECTION(0) {
        for (int k = 0; k < 3; ++k) load_point(corners[k], k);
        gte::run(gte::RTPT);
        if (projection_failed(flag_word.cell())) return done(false);

        BLOCK(0x00, 12);
        store_points(packet);
        load_point(corners[3]);
        packet->vertex(1)->page() = texture_page_word;
        gte::run(gte::RTPS);
        if (projection_failed(flag_word.cell())) return done(false);

        BLOCK(0x30, 5);
        store_point(packet->vertex(3)->point());
        IF (!x_on_screen(0), AND(0x44, 4, !x_on_screen(1)), AND(0x54, 4, !x_on_screen(2)),
            AND(0x64, 4, !x_on_screen(3)))
            return done(false);
        IF (AT(0x74, 4, !y_on_screen(0)), AND(0x84, 4, !y_on_screen(1)), AND(0x94, 4, !y_on_screen(2)),
            AND(0xA4, 4, !y_on_screen(3)))
            return done(false);

        BLOCK(0xB4, 5);
        packet->vertex(0)->palette() = colour_lookup_word;
        store_average_depth(gte::AVSZ4, depth_word.cell());
        return done(true);
    }
}

/// Moves the raw depth by the progress word 0x800BF850. Blocks 5, 2, 1; last at 0x1C, where the caller goes on.
Answer shift_by_progress_word() {
    SECTION(0) {
        BLOCK(0x00, 5);
        if (u32(progress_800BF850) < nearer_below) {
            BLOCK(0x14, 2);
            depth_word = depth_word + near_shift;
        } else {
            BLOCK(0x1C, 1);
            depth_word = depth_word + far_shift;
        }
        return done();
    }
}

/// Even quads take u from the cell base + 32 to + 63, odd ones from the cell base to + 32, by the parity of `number`.
/// Blocks 9, 8; last at 0x24.
Answer set_columns(Int middle, Int number) {
    SECTION(0) {
        if ((number & 1) == 0) {
            BLOCK(0x00, 9);
            packet->vertex(0)->u() = middle;
            packet->vertex(2)->u() = middle;
            packet->vertex(1)->u() = u_base + 63;
            packet->vertex(3)->u() = u_base + 63;
        } else {
            BLOCK(0x24, 8);
            packet->vertex(0)->u() = u_base;
            packet->vertex(2)->u() = u_base;
            packet->vertex(1)->u() = middle;
            packet->vertex(3)->u() = middle;
        }
        return done();
    }
}

void set_rows(s32 top, s32 bottom) {
    packet->vertex(0)->v() = top;
    packet->vertex(1)->v() = top;
    packet->vertex(2)->v() = bottom;
    packet->vertex(3)->v() = bottom;
}

void set_colours(int first, u32 colour) {
    packet->vertex(first)->colour() = colour;
    packet->vertex(first + 1)->colour() = colour;
}

void link_and_advance(u32 command) {
    packet->command() = command;
    emit(packet, ordering_slot(depth_word));
    command_byte = word(packet) + 7;
}

/// a0: the sheet object.
Answer draw_sheet_object() {
    constexpr Frame frame{88, 56, s0, s1, s2, s3, s4, s5, s6, ra};

    ROUTINE(0x80110CA4, 24) {
        frame.open();
        self = a0;
        scratch_base = scratchpad;
        packet = prim_buffer_ptr;
        {
            const u32 tick = frame_tick;
            u_base = ((tick >> 1) & 3) * cell_side;
            v_base = ((tick >> 1) << 4) & 0xC0;
        }
        CALL(resident_80085480(self->angles(), scratch_object_matrix), 0x80110D04, 6);
        CALL(resident_80084110(scratch_view_matrix, scratch_object_matrix, scratch_object_matrix), 0x80110D1C, 3);
        CALL(resident_80084220(self->place(), scratch_object_matrix->translation()), 0x80110D28, 40);
        add_vector(scratch_object_matrix->translation(), scratch_view_matrix->translation());
        load_matrix(scratch_object_matrix);
        set_far_colour(0, 0, 0);
        zero_s6 = 0;
        zero_t8 = 0;
        zero_t9 = 0;
        screen_extra_word = 0;
        sheet_u_mid = u_base + half_cell;
        v_base_62 = v_base + v_span;
        flags_base = progress_flags;  // the progress word 0x800BF850 lies at +0x48 of it
        row = first_row;

        // The sheet, a row of ten quads at a time, from a2 = -7200 on.
        do {
            JOIN(0x80110DC8, 2);
            column = first_column;
            n = 0;
            do {
                JOIN(0x80110DD0, 26);
                set_corner(0, column, row - sheet_row_height, 0);
                set_corner(1, column + quad_side, row - sheet_row_height, 0);
                set_corner(2, column, row, 0);
                set_corner(3, column + quad_side, row, 0);
                RUN(0x80110E38, 0x80110EEC, project_quad());
                if (!passed()) goto next_sheet_quad;

                RUN(0x80110F00, 0x80110F1C, shift_by_progress_word());
                JOIN(0x80110F20, 4);
                if (u32(depth_word + near_band_offset) < u32(near_band_width)) {
                    BLOCK(0x80110F30, 1);
                    depth_word = near_band_depth;
                }
                JOIN(0x80110F34, 8);
                depth_word = compress_depth(depth_word);
                if (depth_word < slot_4) {
                    BLOCK(0x80110F54, 1);
                    depth_word = -1;
                }
                JOIN(0x80110F58, 3);
                if (depth_word >= last_slot + 1) {
                    BLOCK(0x80110F64, 1);
                    depth_word = last_slot;
                }
                JOIN(0x80110F68, 2);
                if (depth_word < 0) goto next_sheet_quad;

                BLOCK(0x80110F70, 3);
                if (row > 0) {
                    BLOCK(0x80110F7C, 2);
                    depth_word = depth_word + row_bias_past_0;
                } else {
                    BLOCK(0x80110F84, 1);
                    depth_word = depth_word + row_bias_to_0;
                }
                JOIN(0x80110F88, 3);
                if (depth_word >= last_sheet_slot) {
                    BLOCK(0x80110F94, 1);
                    depth_word = last_sheet_slot;
                }
                JOIN(0x80110F98, 3);
                RUN(0x80110FA4, 0x80110FC8, set_columns(sheet_u_mid, n));
                JOIN(0x80110FE8, 2);
                if (row <= 0) {
                    // Rows a2 <= 0 take 0x808080; the row a2 = 0 takes 0xDFDFDF at corners 2 and 3.
                    BLOCK(0x80110FF0, 11);
                    set_rows(v_base, v_base_62);
                    set_colours(0, colour_808080);
                    if (row != 0) {
                        BLOCK(0x8011101C, 5);
                        set_colours(2, colour_808080);
                    } else {
                        BLOCK(0x80111030, 4);
                        set_colours(2, colour_DFDFDF);
                    }
                } else {
                    // Rows a2 > 0 take v the other way up, and 0x201000 but for corners 0 and 1 of the row a2 = 2400.
                    BLOCK(0x80111040, 10);
                    set_rows(v_base_62, v_base);
                    if (row == sheet_row_height) {
                        BLOCK(0x80111068, 4);
                        set_colours(0, colour_808080);
                    } else {
                        BLOCK(0x80111078, 3);
                        set_colours(0, colour_201000);
                    }
                    JOIN(0x80111084, 5);
                    set_colours(2, colour_201000);
                }
                JOIN(0x80111098, 22);
                link_and_advance(sheet_command);

            next_sheet_quad:
                JOIN(0x801110F0, 5);
                n = n + 1;
                column = column + quad_side;
            } while (column < column_end);

            BLOCK(0x80111104, 5);
            row = row + sheet_row_height;
        } while (row < row_end);

        // The strip along the line y = 0, in the object's x/z plane.
        BLOCK(0x80111118, 5);
        row = 0;
        m = 0;
        strip_u_mid = u_base + half_cell;
        column = first_column;
        do {
            JOIN(0x8011112C, 27);
            set_corner(0, column, 0, 0);
            set_corner(1, column + quad_side, 0, 0);
            set_corner(2, column, 0, quad_side);
            set_corner(3, column + quad_side, 0, quad_side);
            RUN(0x80111198, 0x8011124C, project_quad());
            if (!passed()) goto next_strip_quad;

            RUN(0x80111260, 0x8011127C, shift_by_progress_word());
            JOIN(0x80111280, 10);
            depth_word = compress_depth(depth_word);
            if (u32(depth_word - slot_4) >= u32(last_slot - slot_4 + 1)) {
                BLOCK(0x801112A8, 1);
                depth_word = -1;
            }
            JOIN(0x801112AC, 2);
            if (depth_word < 0) goto next_strip_quad;

            BLOCK(0x801112B4, 3);
            RUN(0x801112C0, 0x801112E4, set_columns(strip_u_mid, m));
            JOIN(0x80111304, 50);
            set_rows(v_base, v_base_62);
            set_colours(0, colour_808080);
            set_colours(2, 0);
            link_and_advance(strip_command);

        next_strip_quad:
            JOIN(0x801113CC, 5);
            m = m + 1;
            column = column + quad_side;
        } while (column < column_end);

        BLOCK(0x801113E0, 5);
        prim_buffer_ptr = packet;
        CALL(run_particle_pool(self), 0x801113F4, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::sheet_object

BODY(stage_l, func_80110CA4, stage_l::sheet_object::draw_sheet_object());
