// Draws the column effect: its model four times round (first the flash's model while a flash runs), the helix of
// points that climbs around it, and up to twelve bars of three points each along the y axis.
#include "game/copy.h"
#include "game/effects.h"
#include "game/stage-z/routines.h"
#include "game/transform.h"
#include "overlays/stage-z/column-effect/column.h"

namespace column_effect {
namespace {

using namespace effects;

/// `tint_block`, which resident_800318A0 takes: its first three bytes; the fourth keeps its initial value.
struct TintBlock : Record {
    FIELD(u8, byte_0, 0)
    FIELD(u8, byte_1, 1)
    FIELD(u8, byte_2, 2)
};

constexpr s32 radius = 200, angle_step = 341, random_mask = 0x1FF, second_pass_tint = 16;
constexpr s32 helix_points = 36, colour_0_points = 2, helix_colour_factor = 148, helix_flag = 5;
constexpr s32 bar_points = 3, bar_step = 300, resident_800317CC_a0 = -50, draw_param_per_height = 8;

constexpr Address flash_pass_model = 0x8013FF74, second_pass_model = 0x8013FF08;
constexpr Address initial_bar_colours = 0x8010A2D0, initial_bar_flags = 0x8010A2E0;

constexpr Ref<ColumnEffect> self{s2};
constexpr Int index{s1}, angle{s3}, random{v0};

constexpr LocalRecord<TintBlock> tint_block{16};
constexpr LocalArray<ShortVector> points{24};
constexpr LocalTable<u32> helix_colours{312}, bar_colours{496};
/// One flag byte per point, handed to resident_80029664.
constexpr LocalTable<u8> helix_flags{456}, bar_flags{512};

s32 times_radius(s32 factor) { return radius * factor >> 12; }

void fill_tint(s32 bytes_0_and_2, s32 byte_1) {
    tint_block->byte_0() = bytes_0_and_2;
    tint_block->byte_2() = bytes_0_and_2;
    tint_block->byte_1() = byte_1;
}

/// The flash pass's tint: its level is read before its tint.
void fill_flash_tint() {
    const s32 level = self->flash_level();
    const s32 tint = self->flash_tint();
    fill_tint(tint, level);
}

/// Each copy a quarter turn on from the last, so the spin ends a whole turn further. Blocks 3, 5, 7; last at 0x20.
Answer draw_four_quarters(Address model) {
    SECTION(0) {
        index = 0;
        do {
            JOIN(0x00, 3);
            CALL(resident_800318A0(self->short_position(), tint_block, self->rotation()), 0x0C, 5);
            CALL(resident_80027768(model, 0, self->draw_bias(), 0), 0x20, 7);
            self->spin() += quarter_turn;
        } while (++index < 4);
        return done();
    }
}

/// k = 148 × (36 − index) / 36, times 4096 less the word at draw_param read now, in all three channels.
u32 helix_colour() {
    const s32 k = divide_by<helix_points>(helix_colour_factor * (helix_points - index));
    return gpu::grey(word(mul(k, fixed_one - draw_param)) >> 12);
}

Answer draw_helix() {
    constexpr Ref<ShortVector> point{s0};
    constexpr Int colour_address{s4}, rise{s5};

    SECTION(0x80139678) {
        BLOCK(0x80139678, 3);
        angle = s16(self->helix_angle());
        rise = 5 * self->column_level() >> 4;
        index = 0, colour_address = helix_colours;
        do {
            JOIN(0x80139684, 2);
            CALL(resident_cos(angle), 0x8013968C, 14);
            point = points[index];
            point->x() = u16(self->x()) + times_radius(v0);
            CALL(resident_sin(angle), 0x801396C4, 22);
            point->z() = u16(self->z()) + times_radius(v0);
            point->y() = u16(self->y()) - mul(index, rise);
            if (index < colour_0_points) {
                BLOCK(0x8013971C, 2);
                at<u32>(colour_address) = 0;
            } else {
                BLOCK(0x80139724, 26);
                at<u32>(colour_address) = helix_colour();
            }
            JOIN(0x8013978C, 9);
            helix_flags[index] = helix_flag;
            colour_address += 4, angle += angle_step;
        } while (++index < helix_points);
        BLOCK(0x801397B0, 5);
        return leave_to_callee(resident_80029664(word(points), helix_points, word(helix_colours), word(helix_flags)),
                               0x801397C4);
    }
}

void place_bar(s32 x, s32 y, s32 z) {
    for (int i = 0; i < bar_points; ++i) set_point(points[i], x, y + i * bar_step, z);
}

/// The bar at its x, at the column's y plus its height: the column's z is read before its y.
void place_bar_at_height(s32 x, s32 height) {
    const s32 z = u16(self->z()) + times_radius(v0);
    const s32 y = u16(self->y()) + height;
    place_bar(x, y, z);
}

constexpr u32 colour_1_mask = gpu::grey(0x7F), colour_2_mask = gpu::grey(0x3F);

/// Colour 0 is t in all three channels, colours 1 and 2 each the one before it shifted right by 1 and masked;
/// colour 3 keeps its initial value.
void colour_bar(s32 t) {
    const u32 colour_0 = gpu::grey(t), colour_1 = colour_0 >> 1 & colour_1_mask,
              colour_2 = colour_1 >> 1 & colour_2_mask;
    bar_colours[0] = colour_0;
    bar_colours[1] = colour_1;
    bar_colours[2] = colour_2;
}

/// A bar whose height is 0 or more, or for which resident_800317CC answers nonzero, is not drawn; the angle moves on
/// all the same.
Answer draw_bar() {
    constexpr int t_limit = fixed_one - 1;
    constexpr Int height{s0}, bar_x{s6}, skips{v0}, t{v1};

    SECTION(0x801397E8) {
        JOIN(0x801397E8, 24);
        copy_words(word(bar_colours), initial_bar_colours, 16);
        copy_unaligned(word(bar_flags), initial_bar_flags, 4);
        if ((height = self->bar_heights(index)) >= 0) return done();
        BLOCK(0x80139848, 2);
        CALL(resident_cos(angle), 0x80139850, 11);
        bar_x = u16(self->x()) + times_radius(v0);
        CALL(resident_sin(angle), 0x8013987C, 25);
        place_bar_at_height(bar_x, height);
        load_point(points[0]);
        CALL(resident_800317CC(resident_800317CC_a0), 0x801398E0, 2);
        if (skips) return done();

        BLOCK(0x801398E8, 2);
        CALL(resident_rand(), 0x801398F0, 9);
        t = t_limit - (draw_param = (random & random_mask) - height * draw_param_per_height);
        PASS(0x80139914, 1, t < 0);
        JOIN(0x80139918, 3);
        PASS(0x80139924, 2, t > t_limit);
        JOIN(0x8013992C, 26);
        colour_bar(clamp(t, 0, t_limit) >> 4);
        set_scale_words(draw_scale_x >> 1);
        // resident_80027A4C finds the bar's two colour masks still in a2 and a3.
        CALL(resident_80027A4C(bar_drawing_block, bar_drawing_word, colour_1_mask, colour_2_mask), 0x80139994, 5);
        return leave_to_callee(resident_80029664(word(points), bar_points, word(bar_colours), word(bar_flags)),
                               0x801399A8);
    }
}

Answer draw_column() {
    constexpr Frame frame{560, 520, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x8013951C, 31) {
        frame.open();
        self = a0;
        copy_unaligned(word(tint_block), initial_tint_block, 4);
        clear_far_colour();
        if (self->flash_level() > 0) {
            BLOCK(0x80139598, 11);
            fill_flash_tint();
            draw_param = self->flash_fade();
            RUN(0x801395C4, 0x801395E4, draw_four_quarters(flash_pass_model));
        }
        BLOCK(0x80139600, 2);
        CALL(resident_rand(), 0x80139608, 13);
        fill_tint(second_pass_tint, self->column_level());
        draw_param = self->column_fade() + (random & random_mask);
        RUN(0x8013963C, 0x8013965C, draw_four_quarters(second_pass_model));
        RUN(0x80139678, 0x801397B0, draw_helix());

        BLOCK(0x801397C4, 2);
        CALL(resident_800329E0(6), 0x801397CC, 7);
        angle = s16(self->spin());
        index = 0;
        do {
            RUN(0x801397E8, 0x80139994, draw_bar());
            BLOCK(0x801399A8, 4);
            angle += angle_step;
        } while (++index < bar_count);
        BLOCK(0x801399B8, 12);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace column_effect

BODY(stage_z, func_8013951C, column_effect::draw_column());
