// A board tilted about the x axis against the moving record, against its second point, and against a primary record.
#include "overlays/stage-b/contacts/board.h"

#include "game/compare_tree.h"

namespace stage_b::contacts {
namespace {

/// With bit 0 the board takes the z resolution (the wall push-out), without it the y resolution.
enum Attitude { shallow, steep, level, upright };

// The moving record is held 96 off the middle of a wall, but Board::half_thickness serves the y
// resolution and both tests of a primary record, so changing one leaves the other as it is.
constexpr int half_thickness = Board::half_thickness, wall_half_thickness = 96;

// Eight saved registers of four bytes from 24 fill the frame to 56, which leaves 16 to 23 for the
// locals. The s16 locals at 16, 18 and 20 must stay inside that gap.
constexpr Frame frame_with_locals{56, 24, s0, s1, s2, s3, s4, s5, s6, ra};
// Shares s1 with the primary record below. A routine binds one or the other, and the shared
// helpers read only the board, the placement record and the values that measure_board leaves.
constexpr Ref<MainActor> moving_record{s1};  // A: the main actor or another record, in the main actor's layout
constexpr Ref<PrimaryRecord> primary{s1};
constexpr Ref<Board> board{s3};
constexpr Ref<PlacementRecord> placement_record{s4};
// These carry the measurement from measure_board to the later steps. dz, dy and kz sit in saved
// registers because the cosine and sine calls come between their setting and their use; ky and the
// magnitudes are set after the last of those calls.
constexpr Var<s16> dz{s2}, dy{s5}, kz{s0}, ky{t0}, abs_kz{t1}, abs_ky{t2};
constexpr Int attitude{t4}, dividend{v0};

// Bit 0 is set in steep (1) and upright (3), clear in shallow (0) and level (2), so the order of
// the enumerators matters.
bool is_wall() { return attitude & 1; }

/// Answers whether a point passes the board's windows in x, z and y, and then finds how the board stands.
template <class Point>
Answer measure_board(Point point) {
    // The addresses are those that board_contact runs. The two other callers give RUN a range of
    // the same length, 0xFC, as 0x8010D2C4 to 0x8010D3C0, so a change to the blocks here touches
    // all three routines.
    SECTION(0x8010CE04) {
        // dz and dy are assigned inside the conditions: dz only once x has passed, dy only once z
        // has. After a false answer they may hold old values, so callers leave at once.
        IF (!within_breadth(point->x() - placement_record->x()),
            OR(0x8010CE04, 11, !within_window(board, dz = point->z() - placement_record->z())),
            OR(0x8010CE30, 10, !within_window(board, dy = point->y() - placement_record->y())))
            return done(false);
        BLOCK(0x8010CE58, 3);
        CALL(resident_cos(placement_record->angle()), 0x8010CE64, 7);
        kz = board_run(board, v0);
        CALL(resident_sin(placement_record->angle()), 0x8010CE80, 13);
        ky = board_rise(board, v0);
        abs_kz = magnitude(kz), abs_ky = magnitude(ky);
        PASS(0x8010CEB4, 1, kz < 0);
        JOIN(0x8010CEB8, 3);
        PASS(0x8010CEC4, 1, ky < 0);
        JOIN(0x8010CEC8, 6);
        // A tie counts as shallow: with 300 and 300 the comparison is false and the board takes
        // the y resolution.
        attitude = abs_kz < abs_ky ? steep : shallow;
        PASS(0x8010CEE0, 1, attitude == steep);
        JOIN(0x8010CEE4, 2);
        // The zero cases replace the choice above and keep zero out of the divisions: shallow
        // divides by kz, steep by ky. If both are zero, upright wins because kz is tested first.
        if (abs_kz == 0) {
            BLOCK(0x8010CEEC, 2);
            attitude = upright;
        } else IF (AT(0x8010CEF4, 2, abs_ky == 0)) {
            BLOCK(0x8010CEFC, 1);
            attitude = level;
        } else {
            return done(true);
        }
        JOIN(0x8010CF00, 1);
        return done(true);
    }
}

/// Answers whether a difference lies between the board's ends. Blocks 1 and 5.
Answer test_span(Var<s16> difference, Var<s16> span) {
    // The span is a magnitude, so one comparison covers both ends, and a point exactly at an end
    // still counts as on the board.
    SECTION(0) {
        PASS(0x00, 1, difference < 0);
        JOIN(0x04, 5);
        return done(magnitude(difference) <= span);
    }
}

/// The quotient is how far the board lies above its centre at dz.
Answer divide_for_height() {
    SECTION(0) {
        // Similar triangles: with kz 400, ky 200 and dz 100 the quotient is 100 * 200 / 400 = 50.
        // The callers subtract it from the centre's y, since y grows downward.
        dividend = mul(dz, ky);
        RUN(0x00, 0x18, checked_divide(dividend, kz));
        return done();
    }
}

/// The quotient is how far the board lies from its centre at dy: toward larger z for a `sign` of -1, else smaller.
Answer divide_for_depth(int sign) {
    constexpr Int signed_ky{t3};

    SECTION(0) {
        dividend = mul(dy, kz);
        // The sign only has to match what the caller does with the quotient. With dy 100, kz 200
        // and ky 400, -1 gives -50, which is added to the centre's z, and 1 gives 50, which is
        // subtracted; both put the middle at z - 50.
        signed_ky = sign * ky;
        RUN(0x00, 0x18, checked_divide(dividend, signed_ky));
        return done();
    }
}

// ---- the moving record ----

constexpr Local<s16> shallow_offset{16}, steep_offset{18};

/// Answers whether the moving record is between the board's ends, and finds where the board passes it.
Answer locate_board() {
    // shallow and level fill shallow_offset, steep and upright fill steep_offset. The other local
    // stays unset, so the resolution that follows must be picked by is_wall(), which splits the
    // attitudes the same way.
    SECTION(0x8010CF04) {
        JOIN(0x8010CF04, 2);
        RUN(0x8010CF0C, 0x8010CF34, section::pass_short_tree_of_four(attitude));
        SELECT(attitude)
        WHEN(shallow) {
            BLOCK(0x8010CF3C, 3);
            RUN(0x8010CF48, 0x8010CF4C, test_span(dz, abs_kz));
            if (!passed()) return done(false);
            BLOCK(0x8010CF60, 10);
            RUN(0x8010CF88, 0x8010CFA0, divide_for_height());
            JOIN(0x8010CFA4, 5);
            shallow_offset = quotient();
        }
        WHEN(steep) {
            BLOCK(0x8010CFB8, 3);
            RUN(0x8010CFC4, 0x8010CFC8, test_span(dy, abs_ky));
            if (!passed()) return done(false);
            BLOCK(0x8010CFDC, 11);
            RUN(0x8010D008, 0x8010D020, divide_for_depth(-1));
            JOIN(0x8010D024, 5);
            steep_offset = quotient();
        }
        WHEN(level) {
            BLOCK(0x8010D038, 3);
            shallow_offset = 0;
        }
        WHEN(upright) {
            BLOCK(0x8010D044, 2);
            steep_offset = 0;
        }
        return done(true);
    }
}

/// The y resolution: the moving record's bottom is put on the top face in a landing, or its top on the underside.
Answer y_resolution() {
    constexpr Int middle{a2}, y{a3}, top_extent{a0};
    constexpr Var<u16> h84{a1};
    constexpr Var<s16> speed_before{v1};

    SECTION(0x8010D054) {
        BLOCK(0x8010D054, 11);
        middle = placement_record->y() - shallow_offset;
        y = moving_record->y();
        // Smaller y is higher. A record whose y is above the underside is handled as standing on
        // the board, any other as bumping it from below, so only one face is considered per call.
        if (y - half_thickness < middle) {
            // The record's bottom is y plus its vertical offset; while that is above the top face
            // nothing happens. h84 is loaded in this condition and used again for the new y, so
            // the test has to stay first.
            IF (AT(0x8010D080, 11, y + s16(h84 = moving_record->vertical_offset()) < middle - half_thickness),
                OR(0x8010D0AC, 5, byte_145_bit_0(moving_record)))
                return done();
            BLOCK(0x8010D0C0, 8);
            moving_record->y() = middle - half_thickness - h84;
            board->contact_dz() = dz;
            CALL(resident_80022C78(moving_record), 0x8010D0E0, 4);
            // These fields are written after resident_80022C78, so they hold whatever that call
            // leaves there. Cosine and sine of the board's angle, each divided by 16, make the
            // record move along the slope: a cosine of 4096 gives 256.
            moving_record->half_48() = 0;
            CALL(resident_cos(placement_record->angle()), 0x8010D0F0, 5);
            moving_record->half_4C() = v0 >> 4;
            CALL(resident_sin(placement_record->angle()), 0x8010D104, 8);
            moving_record->vertical_speed() = v0 >> 4;
            moving_record->copied_angle() = placement_record->angle();
            board->contact() = true;
            return done();
        }
        BLOCK(0x8010D124, 14);
        // What of the height lies above y. With height 300, offset 100, middle 1000 and a half
        // thickness of 64 it is 200, so a y of up to 1264 is a contact and is set to 1264.
        top_extent = moving_record->height() - moving_record->vertical_offset();
        if (y - top_extent > middle + half_thickness) return done();
        BLOCK(0x8010D15C, 10);
        ceiling_bump_byte = 4;
        speed_before = moving_record->vertical_speed();  // read before the new height is stored
        moving_record->y() = middle + half_thickness + top_extent;
        // Only upward movement is stopped; a record that already falls keeps its speed.
        if (speed_before < 0) {
            BLOCK(0x8010D184, 2);
            moving_record->vertical_speed() = 0;
        }
        return done();
    }
}

// Pushes the record out along z on the side of the middle where its z lies, a tie going to smaller
// z. The reach extends toward larger z and the rest of depth_span toward smaller: with middle
// 1000, span 200 and reach 80 the limits are 1216 and 824. Its speed and the board's contact byte
// are left alone.
Answer wall_push_out() {
    constexpr Int middle{a2}, z{a3}, limit{v0};

    SECTION(0x8010D18C) {
        BLOCK(0x8010D18C, 10);
        middle = placement_record->z() + steep_offset;
        z = moving_record->z();
        if (z > middle) {
            BLOCK(0x8010D1B4, 14);
            limit = middle + wall_half_thickness + (moving_record->depth_span() - moving_record->reach());
            if (z > limit) return done();
            BLOCK(0x8010D1EC, 6);
        } else {
            BLOCK(0x8010D204, 11);
            limit = middle - wall_half_thickness - moving_record->reach();
            if (z < limit) return done();
            BLOCK(0x8010D230, 5);
        }
        JOIN(0x8010D244, 1);
        moving_record->z() = limit;
        return done();
    }
}

// Measures, locates, then resolves, each step reading what the one before left in registers and
// locals. A false answer from either of the first two skips the rest with both records unchanged.
Answer board_contact() {
    ROUTINE(0x8010CDB4, 20) {
        frame_with_locals.open();
        moving_record = a0, board = a1, placement_record = a2;
        RUN(0x8010CE04, 0x8010CF00, measure_board(moving_record));
        if (!passed()) goto finish;
        RUN(0x8010CF04, 0x8010D044, locate_board());
        if (!passed()) goto finish;
        JOIN(0x8010D04C, 2);
        if (is_wall()) {
            RUN(0x8010D18C, 0x8010D244, wall_push_out());
        } else {
            RUN(0x8010D054, 0x8010D184, y_resolution());
        }
    finish:
        JOIN(0x8010D248, 10);
        return frame_with_locals.ret();
    }
}

// ---- a primary record ----

constexpr Table<u8> direction_bytes{0x8013FF48};  // the direction byte table: byte angles
// The low three bits of a direction code index the table; bit 8 bypasses it for the fixed angle
// 64. Byte angles count 256 to a turn, so 128 is half a turn.
constexpr int direction_mask = 7, fixed_reference_bit = 8, fixed_reference_angle = 64, half_byte_turn = 128;
constexpr int board_speed = 2560, board_speed_5E = 3584, hung_argument = 512;

// middle is a y for shallow and level boards and a z for walls. It lives in a2, which brings in
// the placement record and later holds the steering speed, so it is valid only within the overlap
// test.
constexpr Int hanging{s6}, middle{a2};
constexpr int hang_value = 16;  // in hang_enable: allows hanging the record from the board

bool may_be_hung() { return primary->hang_enable() == hang_value; }

// Widens the board by the record's own extent, so one window on the distance between the two
// stands for the overlap of two ranges. With half thickness 64, offset 80 and height 200 the lead
// is 144 and the size 328: distances from -144 to 184.
bool crosses_slab_in_y() {
    const s32 dy_to_middle = primary->y() - middle;
    const s32 h84_plus_64 = half_thickness + primary->vertical_offset();
    return in_contact_window(dy_to_middle, h84_plus_64, primary->height() + 2 * half_thickness);
}

// The same test along z, with reach in the place of the vertical offset and depth_span in that of
// the height.
bool crosses_slab_in_z() {
    const s32 dz_to_middle = primary->z() - middle;
    const s32 r80_plus_64 = half_thickness + primary->reach();
    return in_contact_window(dz_to_middle, r80_plus_64, primary->depth_span() + 2 * half_thickness);
}

/// Answers whether the primary record's extent overlaps the board. One whose +0x5F is 16 and that lies below the middle
/// line is hung from it.
Answer test_primary_overlap() {
    SECTION(0x8010D3C4) {
        JOIN(0x8010D3C4, 3);
        // Cleared before any case, because the caller reads it after every true answer and only
        // the last lines here set it.
        hanging = false;
        RUN(0x8010D3D0, 0x8010D3F8, section::pass_short_tree_of_four(attitude));
        SELECT(attitude)
        WHEN(shallow) {
            BLOCK(0x8010D400, 3);
            RUN(0x8010D40C, 0x8010D410, test_span(dz, abs_kz));
            if (!passed()) return done(false);
            BLOCK(0x8010D424, 8);
            RUN(0x8010D444, 0x8010D45C, divide_for_height());
            JOIN(0x8010D460, 15);
            middle = placement_record->y() - s16(quotient());
            if (!crosses_slab_in_y()) return done(false);
            // An overlap is already certain here. A record that may not be hung, or whose y is at
            // or above the middle, is a plain contact and returns with hanging still false.
            IF (AT(0x8010D49C, 4, !may_be_hung()), OR(0x8010D4AC, 9, primary->y() <= middle)) return done(true);
            BLOCK(0x8010D4D0, 2);
        }
        WHEN(steep) {
            BLOCK(0x8010D4D8, 4);
            RUN(0x8010D4E8, 0x8010D4EC, test_span(dy, abs_ky));
            if (!passed()) return done(false);
            BLOCK(0x8010D500, 8);
            RUN(0x8010D520, 0x8010D538, divide_for_depth(1));
            JOIN(0x8010D53C, 9);
            middle = placement_record->z() - quotient();
        }
        WHEN(level) {
            BLOCK(0x8010D560, 13);
            middle = placement_record->y();
            if (!crosses_slab_in_y()) return done(false);
            IF (AT(0x8010D594, 4, !may_be_hung()), OR(0x8010D5A4, 4, primary->y() <= middle)) return done(true);
            BLOCK(0x8010D5B4, 1);
        }
        WHEN(upright) {
            BLOCK(0x8010D5C4, 7);
            middle = placement_record->z();
        }
        // Walls have only their middle so far, and their overlap is tested here. Shallow and level
        // boards get this far only if the record is to be hung.
        if (is_wall()) {
            JOIN(0x8010D5E0, 6);
            return done(crosses_slab_in_z());
        }
        JOIN(0x8010D5B8, 3);
        // Puts the record's top on the middle line: with middle 1000, height 200 and offset 80, y
        // becomes 1120, and 1120 - 120 is 1000.
        primary->y() = middle + (primary->height() - primary->vertical_offset());
        hanging = true;
        return done(true);
    }
}

/// The board's angle as a byte angle, turned by a half turn on the side of the contact.
Answer find_board_angle(Var<u8> board_angle) {
    constexpr Int along_board{v0};

    SECTION(0x8010D5F8) {
        BLOCK(0x8010D5F8, 7);
        board_angle = to_byte_angle(placement_record->angle());
        along_board = dz;
        if (is_wall()) {
            // On a wall the side is judged by dy, and the sign of ky decides which side is turned:
            // dy above 0 for a positive ky, dy below 0 otherwise. A dy of 0 turns neither.
            IF (AT(0x8010D614, 3, ky > 0)) {
                IF (AT(0x8010D620, 2, dy > 0)) {
                    BLOCK(0x8010D628, 2);
                    board_angle += half_byte_turn;
                }
                return done();
            }
            BLOCK(0x8010D630, 1);
            along_board = dy;
        }
        JOIN(0x8010D634, 2);
        if (along_board < 0) {
            BLOCK(0x8010D63C, 1);
            // The sum wraps in eight bits: 200 + 128 becomes 72.
            board_angle += half_byte_turn;
        }
        return done();
    }
}

/// The steering tail: sets the board's speed from the primary record's direction relative to the board.
Answer steer_board() {
    constexpr Var<u8> board_angle{a1}, direction_code{v1}, direction{a0};
    constexpr Int speed{a2};

    SECTION(0x8010D5F8) {
        RUN(0x8010D5F8, 0x8010D63C, find_board_angle(board_angle));
        JOIN(0x8010D640, 5);
        direction_code = primary->direction_code();
        direction = fixed_reference_angle;
        if (!(direction_code & fixed_reference_bit)) {
            BLOCK(0x8010D654, 5);
            direction = direction_bytes[direction_code & direction_mask];
        }
        JOIN(0x8010D668, 7);
        speed = primary->byte_5E() ? board_speed_5E : board_speed;
        PASS(0x8010D684, 1, speed == board_speed_5E);
        JOIN(0x8010D688, 3);
        // The difference is taken modulo 256, so directions from the board's angle up to 127 past
        // it give a positive speed and the other half a negative one. Direction 10 against angle
        // 200 gives 66, hence positive; a difference of exactly 128 is negative.
        if (u8(direction - board_angle) < half_byte_turn) {
            BLOCK(0x8010D694, 2);
            board->speed() = speed;
        } else {
            BLOCK(0x8010D69C, 1);
            board->speed() = -speed;
        }
        return done();
    }
}

// Steering waits for a confirmed overlap, because it overwrites the board's speed without any test
// of its own. The walk is ended only on a contact; without one the caller goes on to its next list
// record.
Answer primary_board_contact() {
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, ra};

    ROUTINE(0x8010D270, 21) {
        frame.open();
        primary = a0, board = a1, placement_record = a2;
        RUN(0x8010D2C4, 0x8010D3C0, measure_board(primary));
        if (!passed()) goto finish;
        RUN(0x8010D3C4, 0x8010D5E0, test_primary_overlap());
        if (!passed()) goto finish;
        RUN(0x8010D5F8, 0x8010D69C, steer_board());
        JOIN(0x8010D6A0, 2);
        PASS(0x8010D6A8, 4, hanging);
        PASS(0x8010D6B8, 3, !hanging);
        JOIN(0x8010D6C4, 2);
        CALL(resident_8001E860(primary, board, placement_record, hanging ? hung_argument : 0), 0x8010D6CC, 2);
        end_walk();
    finish:
        JOIN(0x8010D6D4, 11);
        return frame.ret();
    }
}

// ---- the moving record's second point ----

constexpr int end_reach = 84, value_30 = 30, value_156 = -32;

// from_centre and from_end below share the halfword at 16, so storing from_end destroys
// from_centre.
constexpr Local<s16> from_centre{16}, point_steep_offset{18}, point_shallow_offset{20};
constexpr Local<u16> from_end{16};

/// As test_span, but it leaves the distance in from_centre. RUN(first, first + 0x1C, ...).
Answer test_point_span(Var<s16> difference, Var<s16> span) {
    SECTION(0) {
        BLOCK(0x00, 3);
        PASS(0x0C, 3, difference < 0);
        PASS(0x18, 1, difference >= 0);
        from_centre = magnitude(difference);
        JOIN(0x1C, 6);
        return done(from_centre <= span);
    }
}

/// Answers whether the second point is between the board's ends, and finds where the board passes it.
Answer locate_board_at_point() {
    // Unlike locate_board, level and upright boards are tested against their span too, since that
    // test is what fills from_centre for the later distance to the end.
    SECTION(0x8010D850) {
        JOIN(0x8010D850, 3);
        RUN(0x8010D85C, 0x8010D884, section::pass_short_tree_of_four(attitude));
        SELECT(attitude)
        WHEN(shallow) {
            RUN(0x8010D88C, 0x8010D8A8, test_point_span(dz, abs_kz));
            if (!passed()) return done(false);
            BLOCK(0x8010D8C0, 11);
            RUN(0x8010D8EC, 0x8010D904, divide_for_height());
            JOIN(0x8010D908, 5);
            point_shallow_offset = quotient();
        }
        WHEN(steep) {
            RUN(0x8010D91C, 0x8010D938, test_point_span(dy, abs_ky));
            if (!passed()) return done(false);
            BLOCK(0x8010D950, 12);
            RUN(0x8010D980, 0x8010D998, divide_for_depth(-1));
            JOIN(0x8010D99C, 5);
            point_steep_offset = quotient();
        }
        WHEN(level) {
            RUN(0x8010D9B0, 0x8010D9CC, test_point_span(dz, abs_kz));
            if (!passed()) return done(false);
            BLOCK(0x8010D9E4, 3);
            point_shallow_offset = 0;
        }
        WHEN(upright) {
            RUN(0x8010D9F0, 0x8010DA0C, test_point_span(dy, abs_ky));
            if (!passed()) return done(false);
            BLOCK(0x8010DA24, 2);
            point_steep_offset = 0;
        }
        return done(true);
    }
}

// ry - q is the board's height at the point's dz. With ry 1000, q 50 and a half thickness of 64
// the window is centred on 950 and runs from 886 to 1014.
bool is_point_in_board() {
    const s32 point_y = moving_record->second_point_y();  // the second point, then the board's centre y, then q
    const s32 ry = placement_record->y();
    const s32 q = point_shallow_offset;
    return in_contact_window(point_y - (ry - q), half_thickness, 2 * half_thickness);
}

bool is_point_near_end() {
    // The span test has kept from_centre within abs_kz, so the difference is not negative. With
    // abs_kz 400 and from_centre 330 it is 70, within 84. This store overwrites from_centre, so
    // the test can't be repeated without measuring again.
    from_end = abs_kz - from_centre;
    return from_end <= end_reach;
}

Answer note_catch() {
    SECTION(0x8010DAB8) {
        BLOCK(0x8010DAB8, 8);
        board->contact() = true;
        board->contact_dz() = dz;
        moving_record->half_156() = value_156;
        // Sets a z offset 30 short of the half length, with the sign opposite to dz. For a half
        // length of 400 a positive dz gives -370, and a dz of 0 or less gives 370.
        if (dz > 0) {
            BLOCK(0x8010DAD8, 3);
            moving_record->half_152() = value_30 - board->half_length();
        } else {
            BLOCK(0x8010DAE4, 3);
            moving_record->half_152() = board->half_length() - value_30;
        }
        JOIN(0x8010DAF0, 11);
        caught_placement_ptr = placement_record;
        found_record_ptr = board;
        moving_record->contact_code() = HitCode::board_end;
        end_walk();
        return done();
    }
}

/// Answers whether the moving record's second point has caught an end of the board, on the side that its +0x147
/// selects.
Answer catch_board_end() {
    ROUTINE(0x8010D700, 20) {
        frame_with_locals.open();
        moving_record = a0, board = a1, placement_record = a2;
        // Passing the second point makes dz and dy distances from that point rather than from the
        // record's position, and everything below relies on this.
        RUN(0x8010D750, 0x8010D84C, measure_board(moving_record->second_point()));
        if (!passed()) goto missed;
        RUN(0x8010D850, 0x8010DA24, locate_board_at_point());
        if (!passed()) goto missed;
        JOIN(0x8010DA2C, 2);
        IF (is_wall(), OR(0x8010DA34, 10, !is_point_in_board()), OR(0x8010DA5C, 9, !is_point_near_end())) goto missed;
        // Bit 0 of side() must be set for a dz of 0 or more and clear for a negative one;
        // otherwise the answer is false and nothing has been written to the records.
        IF (AT(0x8010DA80, 2, dz >= 0)) {
            IF (AT(0x8010DAA4, 5, !(moving_record->side() & 1))) goto missed;
        } else IF (AT(0x8010DA88, 5, moving_record->side() & 1)) {
            BLOCK(0x8010DA9C, 2);
            v0 = false;
            goto finish;
        }
        RUN(0x8010DAB8, 0x8010DAF0, note_catch());
        v0 = true;
        goto finish;
    missed:
        BLOCK(0x8010DB1C, 1);
        v0 = false;
    finish:
        JOIN(0x8010DB20, 10);
        return frame_with_locals.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010CDB4, contacts::board_contact());
BODY(stage_b, func_8010D270, contacts::primary_board_contact());
BODY(stage_b, func_8010D700, contacts::catch_board_end());
