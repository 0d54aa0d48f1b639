// A record of the first list against a bar of the second: a bar wider than tall rewrites the record's y on the side of
// its line where the record's y lies, or moves the record onto its end; a taller one pushes the record's x out of a
// band on either side of its line.
#include "overlays/stage-e/anchor-contacts/segment.h"

namespace stage_e_anchors {
namespace {

// Each run that reaches a resolving step has set just one of these: bar_y for resolve_in_y, bar_x
// for resolve_in_x.
constexpr Local<s16> bar_y{0x10}, bar_x{0x12};  // the bar's offset from the point at the record
constexpr Int bar_case{t2}, sw{t4}, divisor{t9}, y{a0}, line{a1}, end_x{a2}, d{a3};
constexpr Int record_x{a0};  // resolving in x: read once for both tests

Answer push_out_of_bar() {
    constexpr Frame frame{0x38, 0x18, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Ref<Actor> record{s2};
    constexpr Ref<Segment> bar{s5};
    constexpr Ref<AnchorRecord> anchor{s6};
    constexpr Int dx{s3}, dy{s1}, cw{s0}, cw_too{s4};

    ROUTINE(0x8010E8D8, 20) {
        frame.open();
        record = a0, bar = a1, anchor = a2;
        if (!in_depth_band(record, anchor)) goto finish;
        RUN(0x8010E928, 0x8010EA10, measure_segment(record, bar, anchor, dx, dy, cw, cw_too, sw, bar_case));
        if (!passed()) goto finish;
        JOIN(0x8010EA14, 2);
        RUN(0x8010EA1C, 0x8010EA44, section::pass_short_tree_of_four(bar_case));
        // The case decides the axis: wider and sine_zero resolve in y, taller and cosine_zero in
        // x. The two zero cases set the offset to 0 directly and need no division.
        SELECT(bar_case)
        WHEN(wider) {
            BLOCK(0x8010EA4C, 3);
            if (s16(dx) < 0) {
                BLOCK(0x8010EA58, 1);
            }
            JOIN(0x8010EA5C, 5);
            // Past the bar's end there is no contact. With cw 100, a dx of -120 stops here, while
            // a dx of exactly 100 goes on.
            if (s16(magnitude(cw)) < s16(magnitude(dx))) goto finish;
            BLOCK(0x8010EA70, 10);
            product = mul(s16(sw), s16(dx));
            RUN(0x8010EA98, 0x8010EAB0, divide_along_segment(cw));
            JOIN(0x8010EAB4, 5);
            bar_y = quotient();
            goto resolve_in_y;
        }
        WHEN(taller) {
            BLOCK(0x8010EAC8, 3);
            if (s16(dy) < 0) {
                BLOCK(0x8010EAD4, 1);
            }
            JOIN(0x8010EAD8, 5);
            if (s16(magnitude(sw)) < s16(magnitude(dy))) goto finish;
            BLOCK(0x8010EAEC, 11);
            product = mul(s16(cw), s16(dy));
            // The divisor is negated because the line's y is the anchor's y minus its offset,
            // while its x is the anchor's x plus its offset. Solving the same slope for x
            // therefore changes the sign.
            divisor = -s16(sw);
            RUN(0x8010EB18, 0x8010EB30, divide_along_segment(divisor));
            JOIN(0x8010EB34, 5);
            bar_x = quotient();
            goto resolve_in_x;
        }
        WHEN(sine_zero) {
            BLOCK(0x8010EB48, 3);
            bar_y = 0;
            goto resolve_in_y;
        }
        WHEN(cosine_zero) {
            BLOCK(0x8010EB54, 2);
            bar_x = 0;
            goto resolve_in_x;
        }
        else {
            BLOCK(0x8010EB5C, 2);
            goto finish;
        }

    resolve_in_y:
        BLOCK(0x8010EB64, 10);
        {
            const s16 offset = bar_y;
            y = record->y();
            line = anchor->y() - offset;
        }
        if (y < line) {
            BLOCK(0x8010EB8C, 16);
            {
                const s16 span = record->vertical_span();
                const s16 vertical_offset = record->vertical_offset();
                // Compares the record's greater-y edge with the bar's nearer face. With y 100,
                // span 40 and vertical offset 30 the edge is 110; a line at 120 with half
                // thickness 8 has its face at 112, so they do not touch.
                if (y + span - vertical_offset < line - bar->half_thickness()) goto finish;
            }
            BLOCK(0x8010EBCC, 7);
            {
                const u16 point_y = anchor->y();
                const u16 half_thickness = bar->half_thickness();
                const u16 offset = bar_y;
                const u16 span = record->vertical_span();
                // Puts the edge exactly on the face. For a line at 115 and the same sizes, y
                // becomes 115 - 8 - 10 = 97 and the edge 107. The test above is strict, so the
                // next run still counts this as contact and writes the same y.
                record->y() = point_y - half_thickness - offset - (span - u16(record->vertical_offset()));
            }
            goto finish;
        }
        // A record whose y equals the line is handled on this side too.
        BLOCK(0x8010EBE8, 11);
        {
            const s16 half_thickness = bar->half_thickness();
            if (line + half_thickness < y - record->vertical_offset()) goto finish;
        }
        BLOCK(0x8010EC14, 4);
        if (s16(dx) > 0) {
            BLOCK(0x8010EC24, 5);
            end_x = u16(anchor->x()) + cw;
            // In both branches d is measured inward from the end nearer to the record, so one
            // range test serves both ends when cw is positive.
            d = end_x - u16(record->x());
        } else {
            BLOCK(0x8010EC38, 4);
            end_x = u16(anchor->x()) - cw;
            d = u16(record->x()) - end_x;
        }
        JOIN(0x8010EC48, 5);
        // Adding end_offset first makes this a two-sided test: a d below -end_offset wraps to a
        // large unsigned value and fails. Close to the end only x is changed and y stays as it
        // was.
        if (u16(d + end_offset) <= end_span) {
            BLOCK(0x8010EC5C, 2);
            record->x() = end_x;
            goto finish;
        }
        BLOCK(0x8010EC64, 9);
        {
            const u16 point_y = anchor->y();
            const u16 half_thickness = bar->half_thickness();
            const u16 offset = bar_y;
            record->y() = point_y + half_thickness - offset + u16(record->vertical_offset());
        }
        goto finish;

    resolve_in_x:
        BLOCK(0x8010EC88, 10);
        {
            const s16 offset = bar_x;
            record_x = record->x();
            line = anchor->x() + offset;
        }
        // On this axis the band is line_gap on either side of the line, and the bar's half
        // thickness plays no part. A record exactly on the line is pushed towards smaller x.
        if (line < record_x) {
            BLOCK(0x8010ECB0, 11);
            if (line + line_gap < record_x - record->reach()) goto finish;
            BLOCK(0x8010ECDC, 6);
            // With the line at 200 and a reach of 50, x becomes 250 + line_gap, which leaves the
            // record's edge on the border of the band.
            record->x() = u16(anchor->x()) + u16(bar_x) + line_gap + u16(record->reach());
            goto finish;
        }
        BLOCK(0x8010ECF4, 11);
        if (record_x + record->reach() < line - line_gap) goto finish;
        BLOCK(0x8010ED20, 5);
        record->x() = u16(anchor->x()) + u16(bar_x) - line_gap - u16(record->reach());
    finish:
        JOIN(0x8010ED34, 1);
        JOIN(0x8010ED38, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_anchors

BODY(stage_e, func_8010E8D8, stage_e_anchors::push_out_of_bar());
