// A chain record against a bar of the second list: within the bar's window it calls resident_8001E860, and a
// chain record with +0x5F = 0x10 and x at most 0x4AFF, on a bar whose angle << 4 reads -0x7F or more, first has its y
// rewritten from the bar's line.
#include "overlays/stage-e/anchor-contacts/segment.h"

namespace stage_e_anchors {
namespace {

// The addend shifts the window's lower end from -0x40 to 0, and the limit takes twice as much so
// that the upper end gets the same slack of 0x40.
constexpr int window_addend = 0x40, limit_addend = 0x80;
constexpr s16 largest_placed_x = 0x4AFF;
// The shift spreads one turn over 16 bits, so the sign separates its halves: angle -7 gives -0x70
// and passes, -8 gives -0x80 and fails, and 0x800 gives -0x8000 and fails.
constexpr s16 least_placed_angle = -0x7F;  // the bar's angle shifted left by 4, as signed
constexpr int value_200 = 0x200;

constexpr Int bar_case{t2}, sw{t4}, divisor{t9}, offset{t1}, window{a0}, limit{a1}, a3_value{a3};

Answer straight_bar_contact() {
    constexpr Frame frame{0x30, 0x10, s1, s5, ra, s6, s4, s3, s2, s0};
    constexpr Ref<ChainRecord> chain{s1};
    constexpr Ref<Segment> bar{s4};
    constexpr Ref<AnchorRecord> anchor{s5};
    constexpr Int dx{s3}, dy{s2}, cw{s0}, cw_too{s6};

    ROUTINE(0x8010D568, 20) {
        frame.open();
        chain = a0, bar = a1, anchor = a2;
        if (!in_depth_band(chain, anchor)) goto finish;
        RUN(0x8010D5B8, 0x8010D6A0, measure_segment(chain, bar, anchor, dx, dy, cw, cw_too, sw, bar_case));
        if (!passed()) goto finish;
        JOIN(0x8010D6A4, 2);
        // Only the wider case replaces this 0; after the other cases the y placement works from
        // the point's own y.
        offset = 0;
        RUN(0x8010D6AC, 0x8010D6D8, section::pass_wide_tree_of_four(bar_case));
        SELECT(bar_case)
        WHEN(wider) {
            BLOCK(0x8010D6E0, 2);
            if (s16(dx) < 0) {
                BLOCK(0x8010D6E8, 1);
            }
            JOIN(0x8010D6EC, 5);
            if (s16(magnitude(cw)) < s16(magnitude(dx))) goto finish;
            BLOCK(0x8010D700, 10);
            product = mul(s16(sw), s16(dx));
            RUN(0x8010D728, 0x8010D740, divide_along_segment(cw));
            JOIN(0x8010D744, 12);
            offset = quotient();
            window = u16(u16(chain->y()) - (u16(anchor->y()) - offset) + window_addend + u16(chain->vertical_offset()));
            limit = chain->vertical_span();
            goto windowed;
        }
        WHEN(taller) {
            BLOCK(0x8010D774, 3);
            if (s16(dy) < 0) {
                BLOCK(0x8010D780, 1);
            }
            JOIN(0x8010D784, 5);
            if (s16(magnitude(sw)) < s16(magnitude(dy))) goto finish;
            BLOCK(0x8010D798, 10);
            // Here the line is solved for x at the record's y; the terms swap roles, and sw cannot
            // be 0 because the sine_zero case was split off first.
            product = mul(s16(cw), s16(dy));
            divisor = sw;
            RUN(0x8010D7C0, 0x8010D7D8, divide_along_segment(divisor));
            JOIN(0x8010D7DC, 9);
            window = u16(u16(chain->x()) - (u16(anchor->x()) - s32(quotient())) + window_addend + u16(chain->reach()));
            limit = chain->box_width();
            goto windowed;
        }
        WHEN(sine_zero) {
            BLOCK(0x8010D800, 10);
            window = u16(u16(chain->y()) - u16(anchor->y()) + window_addend + u16(chain->vertical_offset()));
            limit = chain->vertical_span();
            goto windowed;
        }
        WHEN(cosine_zero) {
            BLOCK(0x8010D828, 7);
            window = u16(u16(chain->x()) - u16(anchor->x()) + window_addend + u16(chain->reach()));
            limit = chain->box_width();
        }
        else {
            goto finish;
        }
    windowed:
        JOIN(0x8010D844, 2);
        // The unsigned window checks both ends at once. With a limit of 0x100, a sum of -0x41
        // before the addend wraps to 0xFFFF and fails, while -0x40 gives 0 and 0x140 gives 0x180,
        // which both pass.
        if (limit + limit_addend < window) goto finish;
        BLOCK(0x8010D84C, 4);
        if (chain->placement_enable() != ChainRecord::placement_enabled) goto call_8001E860_with_0;
        BLOCK(0x8010D85C, 4);
        if (chain->x() > largest_placed_x) goto call_8001E860_with_0;
        BLOCK(0x8010D86C, 6);
        if (s16(u16(bar->angle()) << 4) < least_placed_angle) goto call_8001E860_with_0;
        BLOCK(0x8010D884, 5);
        a3_value = value_200;
        JOIN(0x8010D898, 12);
        // In the cases that resolve in y this lands exactly on the last accepted window value:
        // span 0x100 and vertical offset 0x80 put y 0xC0 past the line, and the window is then
        // 0xC0 + 0x40 + 0x80 = 0x180.
        chain->y() =
            u16(anchor->y()) - (offset - window_addend) + (u16(chain->vertical_span()) - u16(chain->vertical_offset()));
        goto call_8001E860;
    call_8001E860_with_0:
        BLOCK(0x8010D8C8, 1);
        a3_value = 0;
        JOIN(0x8010D8CC, 2);
    call_8001E860:
        JOIN(0x8010D8D4, 2);
        // Both a3 values arrive here, so a failed placement condition skips only the y change; the
        // rejections above skip this call and end_walk as well.
        CALL(resident_8001E860(chain, bar, anchor, a3_value), 0x8010D8DC, 2);
        end_walk();
    finish:
        JOIN(0x8010D8E4, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_anchors

BODY(stage_e, func_8010D568, stage_e_anchors::straight_bar_contact());
