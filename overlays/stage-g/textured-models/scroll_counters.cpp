// Steps the scroll counters that the textured model drawers add to their polygons' u bytes.
#include "overlays/stage-g/textured-models/textured_models.h"

namespace stage_g::textured_models {
namespace {

constexpr u32 scroll_a_mask = 0xFF;
constexpr u32 scroll_b_limit = 384;
constexpr u32 scroll_c_step = 256, scroll_c_limit = 2048, scroll_c_wrap_drop = scroll_c_limit - scroll_c_step;

/// Takes a signed step, and answers the new value.
Answer advance_scroll_a_body() {
    ROUTINE(0x801255A4, 7) {
        v1 = scroll_counter_base;
        v0 = uv_scroll_a;
        v0 = (a0 + v0) & scroll_a_mask;
        uv_scroll_a = v0;
        return ret();
    }
}

/// Takes uv_scroll_b's step; uv_scroll_c always moves on by 256. Answers uv_scroll_c's old value less 1792, whether it
/// wrapped or not.
Answer advance_scrolls_b_and_c_body() {
    constexpr Int old_c{a0};

    ROUTINE(0x801255C0, 8) {
        a1 = scroll_counter_base;
        v0 = uv_scroll_b;
        v1 = a0 + v0;
        v0 = v1 & 0xFFFF;
        uv_scroll_b = v1;
        if (!(u32(v0) < scroll_b_limit)) {
            BLOCK(0x801255E0, 2);
            uv_scroll_b = v1 - scroll_b_limit;
        }
        JOIN(0x801255E8, 9);
        v1 = scroll_counter_base;
        old_c = uv_scroll_c;
        v0 = old_c + scroll_c_step;
        uv_scroll_c = v0;
        {
            const bool wraps = (u32(v0) & 0xFFFF) >= scroll_c_limit;
            v0 = old_c - scroll_c_wrap_drop;
            if (!wraps) goto finish;
        }
        BLOCK(0x8012560C, 1);
        uv_scroll_c = v0;
    finish:
        JOIN(0x80125610, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_g::textured_models

BODY(stage_g, func_801255A4, stage_g::textured_models::advance_scroll_a_body());
BODY(stage_g, func_801255C0, stage_g::textured_models::advance_scrolls_b_and_c_body());
