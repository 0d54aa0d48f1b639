// Blended copies of the colour rows that the depth bands bring back: each row of 16 colours is taken from video
// memory, drawn toward a light grey by its copy's weight, and written to its place in that copy.
#include "game/game.h"
#include "game/packets.h"

namespace stage_z::model_drawing {
namespace {

struct Pixel : Record {
    static constexpr u32 size = 2;
    FIELD(u16, colour, 0)
};

constexpr int row_width = 16, channel_mask = 0x1F, channel_max = 31, semi_transparency_bit = 0x8000;
/// The weight that draws every channel all the way to the grey of 25.
constexpr int full_weight = 32;

/// A channel's blend, or its value moved into place, cut to 16 bits and over 32.
constexpr u32 level_of(u32 channel) { return (channel & 0xFFFF) >> 5; }

/// (source x, source y, destination x, destination y, weight): copies a row of 16 colours, each drawn toward the
/// grey by weight / 32; the colour 0x0000 and semi-transparent colours stay as they are.
Answer blend_row() {
    constexpr Frame frame{80, 56, s0, s2, s3, s1, ra};
    constexpr LocalRecord<VramRect> row{16};
    constexpr LocalArray<Pixel> pixels{24};
    constexpr Local<s32> weight_argument{96};
    constexpr Int weight{s0}, buffer{s1}, to_x{s2}, to_y{s3};
    constexpr Cursor<Pixel> pixel{t0};
    constexpr Int kept{t1}, grey_share{t2}, colour{v1}, red{a1}, green{a2}, blue{a3}, semi_transparent{t3};

    ROUTINE(0x80134F1C, 19) {
        frame.open();
        weight = weight_argument;
        to_x = a2;
        to_y = a3;
        row->x() = a0;
        row->y() = a1;
        row->width() = row_width;
        row->height() = 1;
        buffer = pixels;
        CALL(resident_read_vram_rect(row, buffer), 0x80134F68, 2);
        CALL(resident_80080F6C(0), 0x80134F70, 7);
        kept = full_weight - weight;
        grey_share = ((weight * 2 + weight) << 3) + weight;
        pixel = pixels[0];
        do {
            JOIN(0x80134F8C, 5);
            colour = pixel->colour();
            if (colour == 0) goto next;
            BLOCK(0x80134FA0, 9);
            red = colour & channel_mask;
            green = colour >> 5 & channel_mask;
            blue = colour >> 10 & channel_mask;
            semi_transparent = colour & semi_transparency_bit;
            if (semi_transparent) {
                BLOCK(0x80134FC4, 4);
                red = red << 5;
                green = green << 5;
                blue = blue << 5;
            } else {
                BLOCK(0x80134FD4, 14);
                red = mul(red, kept) + grey_share;
                green = mul(green, kept) + grey_share;
                blue = mul(blue, kept) + grey_share;
            }
            JOIN(0x8013500C, 9);
            red = level_of(red);
            green = level_of(green);
            blue = level_of(blue);
            if (u32(red) > channel_max) {
                BLOCK(0x80135030, 1);
                red = channel_max;
            }
            JOIN(0x80135034, 3);
            if (u32(green) > channel_max) {
                BLOCK(0x80135040, 1);
                green = channel_max;
            }
            JOIN(0x80135044, 3);
            if (u32(blue) > channel_max) {
                BLOCK(0x80135050, 2);
                blue = channel_max;
            }
            JOIN(0x80135058, 5);
            pixel->colour() = blue << 10 | semi_transparent | green << 5 | red;
        next:
            JOIN(0x8013506C, 5);
            ++pixel;
        } while (s32(word(pixel)) < s32(word(pixels[row_width])));
        BLOCK(0x80135080, 4);
        row->x() = to_x;
        row->y() = to_y;
        CALL(resident_80081218(row, buffer), 0x80135090, 2);
        CALL(resident_80080F6C(0), 0x80135098, 7);
        return frame.ret();
    }
}

/// Where a block of rows lies in video memory, and where its 16 copies go.
constexpr int copy_count = 16, first_copy_x = 640, first_source_x = 752, second_source_x = 560;
constexpr int first_lines = 178, first_end = 256, first_to = 256, second_lines = 436, second_end = 512, second_to = 384;
constexpr Table<u8> blend_weight_table{0x8013F510};
/// Bit 0x20 of progress_800BFE56: while it is set, no row is blended.
constexpr u16 bit_0x20 = 1 << 5;

/// Every copy of both blocks, copy by copy.
Answer build_blended_copies() {
    constexpr Frame frame{56, 24, s0, s1, s2, s3, s4, s5, ra};
    constexpr Routine blend_row{0x80134F1C};
    constexpr Int copy{s0}, line{s1}, to_line{s2}, to_x{s3}, weight{s4};

    ROUTINE(0x801350B4, 12) {
        v0 = progress_800BFE56;
        frame.open();
        if (v0 & bit_0x20) goto finish;
        BLOCK(0x801350E4, 3);
        copy = 0;
        do {
            JOIN(0x801350F0, 8);
            weight = blend_weight_table[copy];
            to_x = first_copy_x + 16 * (copy & 15);
            line = first_lines;
            to_line = first_to;
            do {
                JOIN(0x80135110, 8);
                CALL(blend_row(first_source_x, s16(line), s16(to_x), s16(to_line), weight), 0x80135130, 4);
                ++line;
                ++to_line;
            } while (line < first_end);
            BLOCK(0x80135140, 4);
        } while (++copy < copy_count);
        BLOCK(0x80135150, 3);
        copy = 0;
        do {
            JOIN(0x8013515C, 7);
            weight = blend_weight_table[copy];
            to_x = first_copy_x + 16 * copy;
            line = second_lines;
            to_line = second_to;
            do {
                JOIN(0x80135178, 8);
                CALL(blend_row(second_source_x, s16(line), s16(to_x), s16(to_line), weight), 0x80135198, 4);
                ++line;
                ++to_line;
            } while (line < second_end);
            BLOCK(0x801351A8, 4);
        } while (++copy < copy_count);
    finish:
        BLOCK(0x801351B8, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::model_drawing

BODY(stage_z, func_80134F1C, model_drawing::blend_row());
BODY(stage_z, func_801350B4, model_drawing::build_blended_copies());
