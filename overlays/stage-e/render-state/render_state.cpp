// The renderer's state outside the dispatcher: the reset of its scroll and wave, with the grey-out of the colour tables
// of six areas while progress_800BF873 is set, and the flicker shade of a single colour.
#include "game/draw.h"

namespace stage_e::render_state {
namespace {

/// The areas of video memory whose colour tables turn grey, with the routine that greys one.
constexpr Array<VramRect> grey_out_areas{0x80138AC0};
constexpr u32 grey_out_area_count = 6;
constexpr Routine grey_out{0x801321C4};

Answer reset_renderer() {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Cursor<VramRect> area{s0};
    constexpr Var<u32> done_count{s1};
    constexpr Int grey_out_on{v0};

    ROUTINE(0x80132F5C, 13) {
        frame.open(0);
        scroll_step_u = 0;
        scroll_step_v = 0;
        wave_phase = 0;
        grey_out_on = progress_800BF873;
        frame.save_from(0);
        scroll_countdown = 0;
        if (grey_out_on) {
            BLOCK(0x80132F90, 4);
            done_count = 0;
            area = grey_out_areas[0];
            do {
                JOIN(0x80132FA0, 3);
                CALL(grey_out(area), 0x80132FAC, 4);
                ++area;
            } while (++done_count < grey_out_area_count);
        }
        BLOCK(0x80132FBC, 5);
        return frame.ret();
    }
}

/// (colour word, depth): moves the colour toward the far colour by a quarter of the depth and a flicker of up to
/// 1023; answers the value written to IR0.
Answer flicker_shade() {
    constexpr Ref<Record> colour{a0};
    constexpr Int depth{a1}, seed{v1}, ir0{v0};

    ROUTINE(0x80132EFC, 24) {
        seed = mul(flicker_seed, 0x41C64E6D) + 12345;
        flicker_seed = seed;
        ir0 = (depth < 0 ? depth + 3 : depth) >> 2;
        ir0 = ir0 + (u32(seed) >> 22);
        gte::set(gte::IR0, ir0);
        const Cell<u32> shaded{Address(u32(colour))};
        depth_cue(shaded, shaded);
        return ret();
    }
}

}  // namespace
}  // namespace stage_e::render_state

BODY(stage_e, func_80132F5C, stage_e::render_state::reset_renderer());
BODY(stage_e, func_80132EFC, stage_e::render_state::flicker_shade());
