// The flare and shell: a point that, while it lies on the screen or close to it, draws three flare sprites along the
// line from it through the screen's centre, and that may hand its record to resident_800328BC and place a shell of
// small sprites on latitude rings about it, the shell turning and its rings swaying with the counter at 0x1F80017C.
#include "game/effects.h"
#include "game/stage-h/effect_actors.h"

namespace stage_h::effect_drawers {
namespace {

using namespace effects;

/// Wobble::lifecycle: the flares are drawn only then.
constexpr u8 flare_enabled = 1;

/// The flares lie on the line from the point through the screen's centre.
constexpr s32 centre_x = 160, centre_y = 120;
/// The least off-screen penalty: how far the point may lie outside the screen, in x and y together, before nothing
/// is drawn.
constexpr s32 least_penalty = -50;
/// Of flare elements 1 and 2, and of element 3.
constexpr s32 grey_base = 48, element_3_grey_base = 40;
/// Masks of resident_rand's answer: for the flares' grey level, the sprite parameter and each shell sprite's.
constexpr u32 grey_random_mask = 0x1F;
constexpr s32 flare_clut_row = 6, element_3_clut_row = 7;
constexpr u32 sprite_random_mask = 0x3FF, shell_random_mask = 0x7FF;
constexpr s32 sprite_parameter_base = 1024;
constexpr s32 shell_blue = 1020, ring_spacing = 512;
/// The rings sway by up to 128 with the cosine of the counter times 64; the shell's longitude base is the counter
/// times 32.
constexpr s32 sway_counter_shift = 6, sway_shift = 7, longitude_shift = 5;

/// (packet, centre x, centre y, half-width, half-height, grey level, CLUT row offset): a flare as a sprite pair; the
/// packet pointer past them, or the same one when the grey level is below 1. It lies just before this
/// routine.
constexpr Routine draw_quad_pair{0x80114288};  // stage H: "the sprite-pair routine"

/// Where a copy finds the shell sprites' record in overlay data: the word before it, then the record.
struct ShellSprites {
    Address word_before_address;

    constexpr Cell<u32> word_before() const { return Cell<u32>{word_before_address}; }
    constexpr Address record() const { return word_before_address + 4; }
};

s32 halfword(s32 value) { return s16(value); }

/// a0: the effect.
Answer draw_flare_and_shell(ShellSprites shell) {
    constexpr Frame frame{104, 64, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr LocalRecord<ShortVector> local_vector{32}, shell_point{48};
    constexpr LocalRecord<ScreenPoint> screen{40};
    constexpr Ref<Wobble> self{s0};
    constexpr Int sx{s1}, sy{s2}, penalty{s3}, dx{s4}, dy{s5}, packet{s6}, grey{s7};
    constexpr Int longitude_base{s1}, ring_base{s2}, ring_cosine{s3}, ring_sine{s4}, step{s5}, along{s6};
    constexpr Int latitude{s7}, along_cosine{s7}, along_sine{fp}, scale{v1};
    // Each shell point's sprite parameter base, worked out with the point and held across its projection.
    constexpr Int shell_parameter_base{s7};

    ROUTINE(0x801143C4, 22) {
        frame.open();
        self = a0;
        local_vector->x() = self->x();
        local_vector->y() = self->y();
        local_vector->z() = self->z();
        penalty = 0;
        CALL(resident_800329E0(6), 0x8011441C, 15);
        gte::load(gte::VXY0, local_vector->xy_word());
        gte::load(gte::VZ0, local_vector->z_word());
        gte::run(gte::RTPS);
        if (projection_failed()) goto leave;

        BLOCK(0x80114458, 5);
        gte::store(gte::SXY2, screen->xy());
        sx = screen->x();
        sy = screen->y();
        if (s32(sx) >= 0) goto test_top;
        BLOCK(0x8011446C, 1);
        penalty = sx;
    test_top:
        JOIN(0x80114470, 4);
        if (s32(sy) >= 0) goto test_right;
        BLOCK(0x80114480, 1);
        penalty = penalty + sy;
    test_right:
        JOIN(0x80114484, 2);
        // Past a widened right edge the point still counts from 320.
        if (left_of_screen_edge(sx)) goto test_bottom;
        BLOCK(0x8011448C, 3);
        penalty = penalty + screen_width - sx;
    test_bottom:
        JOIN(0x80114498, 2);
        if (s32(sy) < screen_height) goto test_distance;
        BLOCK(0x801144A0, 3);
        penalty = penalty + screen_height - sy;
    test_distance:
        JOIN(0x801144AC, 2);
        if (s32(penalty) < least_penalty) goto leave;

        BLOCK(0x801144B4, 7);
        dx = centre_x - sx;
        dy = centre_y - sy;
        if (self->lifecycle() != flare_enabled) goto sprite_and_shell;

        BLOCK(0x801144D0, 4);
        packet = prim_buffer_ptr;
        CALL(resident_rand(), 0x801144E0, 26);
        grey = penalty + (v0 & grey_random_mask);
        CALL(moved(draw_quad_pair)(packet, halfword(sx + ((7 * dx) >> 3)), halfword(sy + ((7 * dy) >> 3)), 12, 12,
                                   halfword(grey + grey_base), flare_clut_row),
             0x80114548, 21);
        CALL(moved(draw_quad_pair)(v0, halfword(sx + ((3 * dx) >> 3)), halfword(sy + ((3 * dy) >> 3)), 32, 32,
                                   halfword(grey + grey_base), flare_clut_row),
             0x8011459C, 21);
        CALL(moved(draw_quad_pair)(v0, halfword(sx + ((3 * dx) >> 1)), halfword(sy + ((3 * dy) >> 1)), 48, 48,
                                   halfword(grey + element_3_grey_base), element_3_clut_row),
             0x801145F0, 2);
        prim_buffer_ptr = v0;

    sprite_and_shell:
        JOIN(0x801145F8, 7);
        if (self->data_pointer() == 0) goto leave;
        BLOCK(0x80114614, 2);
        CALL(resident_800329E0(6), 0x8011461C, 11);
        clear_far_colour();
        gte::load(gte::VXY0, self->position()->xy_word());
        gte::load(gte::VZ0, self->position()->z_word());
        CALL(resident_800317CC(self->half_32()), 0x80114648, 2);
        if (v0 == 0) goto set_sprite_parameters;
        BLOCK(0x80114650, 2);
        CALL(resident_80031780(self), 0x80114658, 2);
        goto leave;

    set_sprite_parameters:
        BLOCK(0x80114660, 16);
        // The products are doubled as words, so their top bit is lost before the unsigned shift.
        scale = first_scale_value;
        second_scale_value = u32(mul(scale, self->second_scale_factor()) << 1) >> 8;
        first_scale_value = u32(mul(scale, self->first_scale_factor()) << 1) >> 8;
        CALL(resident_rand(), 0x801146A0, 6);
        sprite_parameter = (v0 & sprite_random_mask) + sprite_parameter_base;
        CALL(resident_800328BC(self, self->data_pointer()), 0x801146B8, 10);
        self->replacing_pointer() = v0;
        set_far_colour(0, 0, shell_blue);
        CALL(resident_800329E0(6), 0x801146E0, 7);

        // The shell: rings of latitude 512 apart, eight of them, swaying together; each ring's points are spaced by a
        // step from the ring's sine.
        longitude_base = u16(scratchpad_counter) << longitude_shift;
        ring_base = 0;
        do {
            JOIN(0x801146FC, 3);
            CALL(resident_cos(u16(scratchpad_counter) << sway_counter_shift), 0x80114708, 5);
            latitude = ring_base + ((s32(v0) << sway_shift) >> 12);
            CALL(resident_cos(latitude), 0x8011471C, 3);
            ring_cosine = v0;
            CALL(resident_sin(latitude), 0x80114728, 4);
            ring_sine = v0;
            step = full_turn;
            if (s32(ring_sine) >> 9 <= 0) goto step_found;
            BLOCK(0x80114738, 2);
            v0 = s32(ring_sine) >> 8;
            JOIN(0x80114740, 3);
            RUN(0x8011474C, 0x80114764, checked_divide(step, v0));
            JOIN(0x80114768, 1);
            step = quotient();
        step_found:
            JOIN(0x8011476C, 4);
            if (s32(step) > full_turn) goto next_ring;
            BLOCK(0x8011477C, 1);
            along = 0;
            do {
                JOIN(0x80114780, 2);
                CALL(resident_cos(longitude_base + along), 0x80114788, 3);
                along_cosine = v0;
                CALL(resident_sin(longitude_base + along), 0x80114794, 43);
                along_sine = v0;
                {
                    const s32 radius = self->shell_radius();
                    const s32 across = mul(ring_sine, radius) >> 12;
                    const s32 x = mul(along_cosine, across) >> 12;
                    shell_point->x() = u16(x) + u16(self->x());
                    const s32 y = mul(ring_cosine, radius) >> 12;
                    shell_point->y() = u16(y) + u16(self->y());
                    const s32 z = mul(along_sine, across) >> 12;
                    shell_point->z() = u16(z) + u16(self->z());
                }
                shell_parameter_base = full_turn - (self->first_scale_factor() << 4);
                gte::load(gte::VXY0, shell_point->xy_word());
                gte::load(gte::VZ0, shell_point->z_word());
                CALL(resident_800317CC(0), 0x80114840, 2);
                if (v0 != 0) goto next_point;
                BLOCK(0x80114848, 8);
                set_scale_words(s32(first_scale_value) >> 2);
                CALL(resident_rand(), 0x80114868, 9);
                sprite_parameter = (v0 & shell_random_mask) + shell_parameter_base;
                CALL(resident_80027A4C(shell.record(), shell.word_before()), 0x8011488C);
            next_point:
                BLOCK(0x8011488C, 5);
                along = along + step;
            } while (s32(along + step) <= full_turn);
        next_ring:
            BLOCK(0x801148A0, 4);
            ring_base = ring_base + ring_spacing;
        } while (s32(ring_base) < full_turn);

    leave:
        BLOCK(0x801148B0, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_drawers

BODY(stage_h, func_801143C4, stage_h::effect_drawers::draw_flare_and_shell({0x801208B0}));
BODY(stage_j, func_801131DC, stage_h::effect_drawers::draw_flare_and_shell({0x8011EB70}));
BODY(stage_l, func_80113078, stage_h::effect_drawers::draw_flare_and_shell({0x8011CEE8}));
BODY(stage_m, func_801121E8, stage_h::effect_drawers::draw_flare_and_shell({0x8011C078}));
BODY(stage_w, func_80113020, stage_h::effect_drawers::draw_flare_and_shell({0x8011DC94}));
