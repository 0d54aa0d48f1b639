// Turns the 15-bit colours in rectangles of video memory into grey levels.
#include "game/game.h"
#include "game/packets.h"

namespace {

/// What differs between the stages that grey their rectangles out: the table, its length, and the routine that greys
/// one.
struct GreyRects {
    Address table;
    // Must be at least 1, because the walk tests it only after the first rectangle.
    u32 count;
    Routine grey_out;
};

constexpr int strip_width = 16, level_max = 31, flag_bit_15 = 0x8000;

struct Pixel : Record {
    static constexpr u32 size = 2;
    FIELD(u16, colour, 0)
};

// The strip takes 8 bytes from 16, and the buffer's 16 two-byte pixels run from 24 to 56, exactly
// where the saved registers begin, so a wider strip needs a larger frame.
constexpr LocalRecord<VramRect> strip{16};
constexpr LocalArray<Pixel> buffer{24};

// The weights add up to 256, so the shift by 8 brings the sum back to the 0 to 31 range of one
// channel. Full red alone gives 77 * 31 >> 8 = 9, and full white gives 31.
constexpr u32 luma(u32 colour) {
    return (77 * (colour & level_max) + 150 * (colour >> 5 & level_max) + 29 * (colour >> 10 & level_max)) >> 8;
}

Answer grey_out_strip() {
    constexpr Cursor<Pixel> pixel{t0};
    constexpr Int finished{t1}, colour{a3}, level{v1};

    SECTION(0x8012A6A4) {
        BLOCK(0x8012A6A4, 3);
        CALL(resident_read_vram_rect(strip, buffer), 0x8012A6B0, 2);
        CALL(resident_80080F6C(0), 0x8012A6B8, 2);
        pixel = buffer[0];
        finished = 0;
        do {
            JOIN(0x8012A6C0, 30);
            colour = pixel->colour();
            level = luma(colour);
            if (level > level_max) {
                BLOCK(0x8012A738, 1);
                level = level_max;
            }
            JOIN(0x8012A73C, 10);
            // One level goes into all three 5-bit fields, while bit 15 is carried over from the
            // source pixel: 0x801F has level 9 and becomes 0xA529.
            pixel->colour() = (colour & flag_bit_15) | level << 10 | level << 5 | level;
            ++pixel;
        } while (++finished < strip_width);
        BLOCK(0x8012A764, 3);
        CALL(resident_80081218(strip, buffer), 0x8012A770, 2);
        return leave_to_callee(resident_80080F6C(0), 0x8012A778);
    }
}

/// Works in whole strips, even past the rectangle's right edge.
Answer grey_out() {
    constexpr Frame frame{80, 56, s2, ra, s3, s1, s0};
    constexpr Ref<VramRect> rect{s2};
    constexpr Int line{s0}, column{s1}, result{v0};

    ROUTINE(0x8012A638, 15) {
        frame.open(1);
        rect = a0;
        // Width and height are set once for the whole rectangle; the loops below move only x and
        // y.
        strip->width() = strip_width;
        frame.save_from(1);
        strip->height() = 1;
        column = 0;
        // A width of zero or less skips all the work and is itself what the routine returns;
        // otherwise it returns 0.
        if ((result = rect->width()) > 0) {
            BLOCK(0x8012A674, 1);
            s3 = buffer;
            do {
                JOIN(0x8012A678, 11);
                strip->x() = rect->x() + column;
                strip->y() = rect->y();
                for (line = 0; line < rect->height(); ++line) {
                    RUN(0x8012A6A4, 0x8012A770, grey_out_strip());
                    BLOCK(0x8012A778, 9);
                    ++strip->y();
                }
                // Columns advance by 16 until they reach the width, so a width of 40 takes strips
                // at 0, 16 and 32 and changes 48 pixels a line.
                BLOCK(0x8012A79C, 5);
            } while ((column += strip_width) < rect->width());
            result = 0;
        }
        BLOCK(0x8012A7B0, 7);
        return frame.ret();
    }
}

Answer grey_out_rectangles(GreyRects rects) {
    constexpr Frame frame{32, 16, ra, s1, s0};
    constexpr Cursor<VramRect> rect{s0};
    constexpr Var<u32> count{s1};

    ROUTINE(0x8012AADC, 7) {
        v0 = progress_800BF873;
        frame.open();
        // While the progress byte is 0 no rectangle is touched; the answer is 0 either way.
        if (v0) {
            BLOCK(0x8012AAF8, 3);
            count = 0;
            rect = rects.table;
            do {
                JOIN(0x8012AB04, 2);
                CALL(rects.grey_out(rect), 0x8012AB0C, 4);
                ++rect;
            } while (++count < rects.count);
        }
        BLOCK(0x8012AB1C, 5);
        return frame.ret(0);
    }
}

/// Stage A's six rectangles, and stage Z's seven listed ones (its `grey_rect_table` too).
constexpr Address grey_rect_table = 0x80145A70, stage_z_grey_rect_table = 0x8013F530;

/// Stage Z's copy, over its seven listed rectangles.
Answer grey_listed_rectangles() { return grey_out_rectangles({stage_z_grey_rect_table, 7, Routine{0x80135ED8}}); }

}  // namespace

BODY(stage_a, func_8012A638, grey_out());
BODY(stage_z, func_80135ED8, grey_out());
BODY(stage_e, func_801321C4, grey_out());
BODY(stage_f, func_8012D880, grey_out());

// The routine address passed here is the stage's own grey_out, bound above.
BODY(stage_a, func_8012AADC, grey_out_rectangles({grey_rect_table, 6, Routine{0x8012A638}}));
BODY(stage_z, func_80136434, grey_listed_rectangles());
