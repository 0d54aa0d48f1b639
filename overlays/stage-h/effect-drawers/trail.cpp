// The trail: the colour and byte tables of the 32 points of the trail's history, fading from the newest point on,
// handed with the points to resident_80029664. The first point whose flag is 0 ends the trail, and its colour word and
// the two either side of it are cleared.
#include "game/effects.h"
#include "game/stage-h/effect_actors.h"
#include "game/stage-h/objects.h"

namespace stage_h::effect_drawers {
namespace {

using namespace effects;

/// Where a copy finds the history and the tables that it fills.
struct TrailTables {
    Address history, colours, bytes;
};

constexpr s32 last_point = trail_length - 1;
/// The two newest points take colour word 0 and the byte 16.
constexpr s32 newest_points = 2, newest_byte = 16;

/// a0: the effect.
Answer draw_trail(TrailTables data) {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Trail> self{a0};
    constexpr Cursor<TrailEntry> point{t0};
    constexpr Int brightness{t3}, index{a1}, colour{t1}, trail_byte{t2}, level{v1};

    ROUTINE(0x80113FDC, 12) {
        frame.open();
        brightness = self->brightness();
        point = data.history;
        colour = data.colours;
        trail_byte = data.bytes;
        index = 0;
        do {
            JOIN(0x8011400C, 7);
            level = (s32(mul(trail_length - index, brightness)) >> 5) + 1;
            if (point->flag() != 0) goto flagged;

            BLOCK(0x80114028, 1);
            at<u32>(colour) = 0;
            JOIN(0x8011402C, 9);
            if (s32(index) <= 0) goto after_previous;
            BLOCK(0x80114050, 2);
            at<u32>(colour - 4) = 0;
        after_previous:
            JOIN(0x80114058, 2);
            if (s32(index) >= last_point) goto call_80029664;
            BLOCK(0x80114060, 3);
            at<u32>(colour + 4) = 0;
            goto call_80029664;

        flagged:
            BLOCK(0x8011406C, 2);
            if (s32(index) >= newest_points) goto faded;
            BLOCK(0x80114074, 3);
            at<u32>(colour) = 0;
            at<u8>(trail_byte) = newest_byte;
            JOIN(0x80114080, 2);
            goto next;
        faded:
            BLOCK(0x80114088, 7);
            {
                const u32 green = level - (s32(level) >> 4), blue = level - (s32(level) >> 3);
                at<u32>(colour) = blue << 16 | green << 8 | level;
            }
            at<u8>(trail_byte) = trail_length + 1 - index;
        next:
            JOIN(0x801140A4, 9);
            ++point;
            colour = colour + 4;
            trail_byte = trail_byte + 1;
            index = index + 1;
        } while (s32(index) < trail_length);

    call_80029664:
        BLOCK(0x801140C8, 7);
        CALL(resident_80029664(data.history, index, data.colours, data.bytes), 0x801140E4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_drawers

BODY(stage_h, func_80113FDC, stage_h::effect_drawers::draw_trail({0x801299D4, 0x801297B4, 0x80129834}));
BODY(stage_j, func_80112DF4, stage_h::effect_drawers::draw_trail({0x80127984, 0x801278D4, 0x80127954}));
BODY(stage_l, func_80112C90, stage_h::effect_drawers::draw_trail({0x80126F8C, 0x80125B4C, 0x80125BCC}));
BODY(stage_m, func_80111E00, stage_h::effect_drawers::draw_trail({0x80124E20, 0x80124D80, 0x80124E00}));
BODY(stage_o, func_80112C38, stage_h::effect_drawers::draw_trail({0x80126BD8, 0x801268C8, 0x80126948}));
