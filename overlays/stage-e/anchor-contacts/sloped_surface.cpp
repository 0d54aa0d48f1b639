// The mover against a sloped surface: a segment whose x extent is at least its y extent is a floor or a ceiling, on
// which the mover is set down and takes the slope, below which it is held, or to whose end it is moved; a taller one
// is a wall that pushes the mover's x out of a band 0x6E either side of it.
#include "overlays/stage-e/anchor-contacts/segment.h"

namespace stage_e_anchors {
namespace {

// Each path sets just the one it needs before its jump: floor subtracts surface_y from the point's
// y, wall adds surface_x to the point's x.
constexpr Local<s16> surface_y{0x10}, surface_x{0x12};  // the surface's offset from the point at the mover
constexpr Int surface_class{t2}, sy{t4}, divisor{t9}, y{a0}, line{a1}, end_x{a2}, d{a3};
// Shares a0 with y, which is possible because floor and wall never both run in one call.
constexpr Int mover_x{a0};  // at a wall: read once for both tests

Answer sloped_surface_contact() {
    constexpr Frame frame{0x38, 0x18, s1, s6, ra, s5, s4, s3, s2, s0};
    constexpr Ref<MainActor> mover{s1};
    constexpr Ref<Segment> entry{s2};
    constexpr Ref<AnchorRecord> anchor{s6};
    constexpr Int dx{s3}, dy{s4}, cx{s0}, cx_too{s5};

    ROUTINE(0x8010CA24, 20) {
        frame.open();
        mover = a0, entry = a1, anchor = a2;
        if (!in_depth_band(mover, anchor)) goto finish;
        RUN(0x8010CA74, 0x8010CB5C, measure_segment(mover, entry, anchor, dx, dy, cx, cx_too, sy, surface_class));
        if (!passed()) goto finish;
        JOIN(0x8010CB60, 2);
        RUN(0x8010CB68, 0x8010CB90, section::pass_short_tree_of_four(surface_class));
        SELECT(surface_class)
        WHEN(wider) {
            BLOCK(0x8010CB98, 3);
            if (s16(dx) < 0) {
                BLOCK(0x8010CBA4, 1);
            }
            JOIN(0x8010CBA8, 5);
            // The box alone is wider than a tilted segment, so this drops a mover past the
            // segment's end; a mover exactly at the end still counts.
            if (s16(magnitude(cx)) < s16(magnitude(dx))) goto finish;
            BLOCK(0x8010CBBC, 10);
            product = mul(s16(sy), s16(dx));
            RUN(0x8010CBE4, 0x8010CBFC, divide_along_segment(cx));
            JOIN(0x8010CC00, 5);
            surface_y = quotient();
            goto floor;
        }
        WHEN(taller) {
            BLOCK(0x8010CC14, 3);
            if (s16(dy) < 0) {
                BLOCK(0x8010CC20, 1);
            }
            JOIN(0x8010CC24, 5);
            if (s16(magnitude(sy)) < s16(magnitude(dy))) goto finish;
            BLOCK(0x8010CC38, 11);
            product = mul(s16(cx), s16(dy));
            // Negating the divisor undoes the negated sine term, so the result can be added: cx
            // 50, sy -100 and dy 40 give 2000 / 100 = 20, a wall 20 to the greater-x side of the
            // point.
            divisor = -s16(sy);
            RUN(0x8010CC64, 0x8010CC7C, divide_along_segment(divisor));
            JOIN(0x8010CC80, 5);
            surface_x = quotient();
            goto wall;
        }
        WHEN(sine_zero) {
            BLOCK(0x8010CC94, 3);
            surface_y = 0;
            goto floor;
        }
        WHEN(cosine_zero) {
            BLOCK(0x8010CCA0, 2);
            surface_x = 0;
            goto wall;
        }
        else {
            BLOCK(0x8010CCA8, 2);
            goto finish;
        }

    floor:
        BLOCK(0x8010CCB0, 9);
        line = anchor->y() - surface_y;
        y = mover->y();
        // A mover exactly on the line is not on this side and takes the branch that holds it
        // below.
        if (y < line) {  // on the smaller-y side: the mover may be set down on it
            BLOCK(0x8010CCD4, 11);
            {
                const s16 vertical_offset = mover->vertical_offset();
                if (y + vertical_offset < line - entry->half_thickness()) goto finish;
            }
            BLOCK(0x8010CD00, 2);
            if (s16(dx) > 0) {
                BLOCK(0x8010CD08, 4);
                if (scratch_1F800094 != 0) {
                    BLOCK(0x8010CD18, 5);
                    // This compares with the point's y, not with the sloped line: at half
                    // thickness 0x20, dy -0x10 moves the mover in x and ends the contact, while dy
                    // -0x20 goes on to the set-down.
                    if (-entry->half_thickness() < s16(dy)) {
                        BLOCK(0x8010CD2C, 3);
                        mover->x() = u16(anchor->x()) + cx;
                        goto finish;
                    }
                }
            }
            BLOCK(0x8010CD38, 5);
            // Tested after the end case, so the bit prevents only the set-down and the slope
            // fields that follow it.
            if (byte_145_bit_0(mover)) goto finish;
            BLOCK(0x8010CD4C, 10);
            {
                const u16 point_y = anchor->y();
                const u16 half_thickness = entry->half_thickness();
                const u16 offset = surface_y;
                // Puts y + vertical offset exactly on the near face, the first position that the
                // reach test above accepts: point y 0x400, half thickness 0x20 and offset 0x60
                // give 0x380 on a level surface.
                mover->y() = point_y - half_thickness - offset - u16(mover->vertical_offset());
            }
            CALL(resident_80022C78(mover, u16(mover->vertical_offset())), 0x8010CD74, 4);
            mover->half_4C() = 0;
            CALL(resident_cos(entry->angle()), 0x8010CD84, 5);
            // Cosine and sine are scaled to 0x1000 for one, so the shift leaves 0x100 for one; a
            // level surface at angle 0 gives 0x100 here and 0 in +0x4A.
            mover->half_48() = v0 >> 4;
            CALL(resident_sin(entry->angle()), 0x8010CD98, 7);
            mover->half_4A() = v0 >> 4;
            mover->half_142() = entry->angle();
            // The mover is already placed and has its slope by now; a nonzero byte only keeps the
            // entry's flag from being set.
            if (mover->byte_164() != 0) goto finish;
            BLOCK(0x8010CDB4, 3);
            entry->flag_29() = 1;
            goto finish;
        }
        BLOCK(0x8010CDC0,
              13);  // on the other side: moved to the segment's end when (d + 8) is at most 0x38, else held below
        {
            const s16 half_thickness = entry->half_thickness();
            const s16 span = mover->vertical_span();
            // The mover extends from y - (span - vertical offset) to y + vertical offset; here its
            // smaller-y edge must reach the surface's far face.
            if (line + half_thickness < y - (span - mover->vertical_offset())) goto finish;
        }
        BLOCK(0x8010CDF4, 4);
        if (s16(dx) > 0) {
            BLOCK(0x8010CE04, 5);
            end_x = u16(anchor->x()) + cx;
            d = end_x - u16(mover->x());
        } else {
            BLOCK(0x8010CE18, 4);
            end_x = u16(anchor->x()) - cx;
            d = u16(mover->x()) - end_x;
        }
        JOIN(0x8010CE28, 5);
        // The unsigned compare accepts d from -8 to 0x30: d -9 wraps to 0xFFFF and d 0x31 gives
        // 0x39, and both go on to be held below instead.
        if (u16(d + end_offset) <= end_span) {
            BLOCK(0x8010CE3C, 2);
            mover->x() = end_x;
            goto finish;
        }
        BLOCK(0x8010CE44, 14);
        set_byte_1F800253_to_4();
        {
            const u16 point_y = anchor->y();
            const u16 half_thickness = entry->half_thickness();
            const u16 offset = surface_y;
            const u16 span = mover->vertical_span();
            // The mover's smaller-y edge comes to rest on the far face, which the test above still
            // accepts, so the contact holds on a repeated call.
            mover->y() = point_y + half_thickness - offset + (span - u16(mover->vertical_offset()));
        }
        // Only a negative +0x4A is cleared; zero and positive values stay as they are.
        if (mover->half_4A() >= 0) goto finish;
        BLOCK(0x8010CE7C, 2);
        mover->half_4A() = 0;
        goto finish;

    wall:
        BLOCK(0x8010CE84, 10);
        line = anchor->x() + surface_x;
        mover_x = mover->x();
        if (line < mover_x) {
            BLOCK(0x8010CEAC, 14);
            {
                const s16 width = mover->box_width();
                // Towards smaller x the mover extends by width - reach, towards greater x by
                // reach, so the two sides of the wall use different extents.
                if (line + line_gap < mover_x - (width - mover->reach())) goto finish;
            }
            BLOCK(0x8010CEE4, 6);
            mover->x() = u16(surface_x) + line_gap + u16(anchor->x()) + (u16(mover->box_width()) - u16(mover->reach()));
            goto finish;
        }
        BLOCK(0x8010CEFC, 11);
        // Mirror of the other side, which also takes a mover exactly on the line; with the same
        // numbers it is pushed to 0x200 - 0x6E - 0x40 = 0x152.
        if (mover_x + mover->reach() < line - line_gap) goto finish;
        BLOCK(0x8010CF28, 5);
        mover->x() = u16(surface_x) - line_gap + u16(anchor->x()) - u16(mover->reach());
    finish:
        JOIN(0x8010CF3C, 1);
        JOIN(0x8010CF40, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_anchors

BODY(stage_e, func_8010CA24, stage_e_anchors::sloped_surface_contact());
