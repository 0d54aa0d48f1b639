// The fade levels of the stage's palettes: sixteen of each row, each blended toward the fog colour by its weight.
#include "overlays/stage-b/scene-drawing/fade_levels.h"

#include "game/packets.h"
#include "game/stage-b/assets.h"

namespace {

using namespace stage_b_fade_levels;

constexpr s32 full_weight = 32, channel_max = 31;
constexpr s32 fog_red = 18, fog_green = 17, fog_blue = 23;
constexpr u32 semi_transparency_flag = 0x8000;

constexpr Table<u8> palette_fade_weights{0x80140BC4};
constexpr Routine fade_palette_row{0x80117C58};

// ---- one palette ----

constexpr Int w{s0}, q{a3}, r{a2}, g{a1}, b{a0};

/// Splits the pixel q into r, g and b, each times k = 32 - w.
void dim_channels() {
    const s32 k = full_weight - w;
    r = mul(q & channel_max, k);
    g = mul(q >> 5 & channel_max, k);
    b = mul(q >> 10 & channel_max, k);
}

void scale_down(Int channel) { channel = u16(channel) / full_weight; }

/// Semi-transparent colours are blended toward black, and keep their semi-transparency flag.
Answer blend_colour() {
    SECTION(0x80117CF0) {
        BLOCK(0x80117CF0, 6);
        if (q & semi_transparency_flag) {
            BLOCK(0x80117D08, 12);
            dim_channels();
        } else {
            BLOCK(0x80117D38, 15);
            dim_channels();
            r += fog_red * w;
            g += fog_green * w;
            b += fog_blue * w;
        }
        JOIN(0x80117D74, 8);
        scale_down(r);
        scale_down(g);
        scale_down(b);
        if (r > channel_max) {
            BLOCK(0x80117D94, 1);
            r = channel_max;
        }
        JOIN(0x80117D98, 3);
        if (g > channel_max) {
            BLOCK(0x80117DA4, 1);
            g = channel_max;
        }
        JOIN(0x80117DA8, 3);
        if (b > channel_max) {
            BLOCK(0x80117DB4, 2);
            b = channel_max;
        }
        JOIN(0x80117DBC, 5);
        q = (q & semi_transparency_flag) | b << 10 | g << 5 | r;
        return done();
    }
}

/// Takes the source x and y of a palette row, the destination x and y of its faded copy and the fade weight w.
Answer fade_palette_row_body() {
    constexpr Frame frame{80, 56, s0, s2, s3, s1, ra};
    constexpr LocalRecord<VramRect> rectangle{16};
    constexpr LocalTable<u16> row_buffer{24};
    constexpr Local<s32> given_weight{96};
    constexpr Int destination_x{s2}, destination_y{s3}, index{t1};

    ROUTINE(0x80117C58, 19) {
        // The saves are spread among the first loads and stores, as the compiler placed them.
        frame.open(1);
        w = given_weight;
        frame.save_from(1, 1);
        destination_x = a2;
        frame.save_from(2, 1);
        destination_y = a3;
        rectangle->x() = a0;
        frame.save_from(3, 1);
        rectangle->y() = a1;
        rectangle->width() = palette_width;
        frame.save_from(4);
        rectangle->height() = 1;
        CALL(resident_read_vram_rect(rectangle, row_buffer), 0x80117CA4, 2);
        CALL(resident_80080F6C(0), 0x80117CAC, 12);
        index = 0;
        do {
            JOIN(0x80117CDC, 5);
            q = row_buffer[index];
            if (q != 0) {  // 0 is left as it is
                RUN(0x80117CF0, 0x80117DBC, blend_colour());
                row_buffer[index] = q;
            }
            JOIN(0x80117DD0, 5);
        } while (++index < palette_width);
        BLOCK(0x80117DE4, 4);
        rectangle->x() = destination_x;
        rectangle->y() = destination_y;
        CALL(resident_80081218(rectangle, row_buffer), 0x80117DF4, 2);
        CALL(resident_80080F6C(0), 0x80117DFC, 7);
        return frame.ret();
    }
}

// ---- all of them ----

constexpr Int level{s4};

/// Makes one level of a block, and answers whether another follows.
Answer fade_block(PaletteBlock block) {
    constexpr Int row{s0}, level_weight{s3};

    SECTION(0) {
        level_weight = palette_fade_weights[level];
        row = 0;
        do {
            JOIN(0x00, 8);
            CALL(fade_palette_row(block.x, block.y + row, level_x(level), block.faded_y + row, level_weight), 0x20, 4);
        } while (++row < block.rows);
        BLOCK(0x30, 4);
        return done(++level < level_count);
    }
}

Answer build_fade_levels() {
    constexpr Frame frame{64, 32, ra, s5, s4, s3, s2, s1, s0};
    constexpr Int half{v0};

    ROUTINE(0x80117E18, 23) {
        frame.open(0);
        half = progress_800BFE56;  // read before the registers are saved
        frame.save_from(0);
        if (!stage_b_assets::stage_in_plain_form(half)) {
            BLOCK(0x80117E74, 2);
            level = 0;
            do {
                JOIN(0x80117E7C, 8);
                RUN(0x80117E9C, 0x80117ECC, fade_block(first_block));
            } while (passed());
            BLOCK(0x80117EDC, 3);
            level = 0;
            do {
                JOIN(0x80117EE8, 7);
                RUN(0x80117F04, 0x80117F34, fade_block(second_block));
            } while (passed());
        }
        BLOCK(0x80117F44, 9);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80117C58, fade_palette_row_body());
BODY(stage_b, func_80117E18, build_fade_levels());
