// Two effect draws that test their points with the resident program and, for each point that passes, write the scale
// words and hand the record to resident_800328BC with the point's data.
#include "game/effects.h"
#include "game/stage-m/particle_effect.h"

namespace stage_m::point_tests {
namespace {

using namespace effects;

constexpr Int not_drawn{v0};

// ---- the particle effect's fourteen points ----

constexpr s32 first_scale = 0x80, scale_growth = 16;

/// The table entries of the scattered points, 8 bytes each; only their addresses are used.
constexpr Address point_entries = 0x8011A8DC;
constexpr u32 point_entry_size = 8;

/// a0: the effect. Each point that is not spent is tested and drawn; later points are drawn larger.
Answer draw_scattered_points() {
    constexpr Frame frame{0x38, 0x18, ra, s6, s5, s4, s3, s2, s1, s0};
    constexpr LocalRecord<ShortVector> point{0x10};
    constexpr Ref<ParticleEffect> self{s0};
    constexpr Cursor<EffectParticle> entry{s1};
    constexpr Int scale{s2}, left{s3};

    ROUTINE(0x801106A4, 18) {
        frame.open();
        self = a0;
        CALL(set_up_projection(), 0x801106EC, 12);
        set_far_colour_black();
        draw_param = 0;
        scale = first_scale;
        entry = self->particle(0).address;
        left = effect_particle_count;
        do {
            JOIN(0x8011071C, 4);
            if (entry->age() >= 0) {
                BLOCK(0x8011072C, 24);
                {
                    const s32 x = self->x();
                    const s32 dx = entry->dx();
                    point->x() = x + 2 * dx;
                    const s32 y = self->y();
                    const s32 dy = entry->dy();
                    point->y() = y + 2 * dy;
                    const s32 z = self->z();
                    const s32 dz = entry->dz();
                    point->z() = z + 2 * dz;
                }
                load_point(point);
                CALL(project_effect_point(self->depth_bias()), 0x8011078C, 2);
                if (not_drawn == 0) {
                    BLOCK(0x80110794, 12);
                    {
                        const s32 scaled = mul(scale, draw_scale_x);
                        draw_scale_y = scaled >> 8;
                        draw_scale_x = scaled >> 8;
                        a2 = scaled;
                    }
                    CALL(draw_effect_sprite(self, point_entries + point_entry_size * entry->age()), 0x801107C4);
                }
            }
            BLOCK(0x801107C4, 5);
            scale += scale_growth;
            ++entry;
        } while (--left != 0);
        BLOCK(0x801107D8, 10);
        return frame.ret();
    }
}

// ---- one point at the record's own position ----

struct PositionedEffect : EffectActor {
    FIELD(u32, data_word, 0x34)    // 0: nothing to do
    FIELD(u32, last_result, 0x38)  // what resident_800328BC answered last
    FIELD(s16, scale_x, 0x48)
    FIELD(s16, scale_y, 0x4A)
};

/// a0: the effect. The drawer's scale is the effect's own pair of factors over the point's size.
Answer draw_at_position() {
    constexpr Frame frame{0x28, 0x10, ra, s3, s2, s1, s0};
    constexpr Ref<PositionedEffect> self{s0};
    constexpr Int data{s1};

    ROUTINE(0x801127BC, 12) {
        frame.open();
        self = a0;
        data = self->data_word();
        if (data == 0) goto epilogue;
        BLOCK(0x801127EC, 2);
        CALL(set_up_projection(), 0x801127F4, 5);
        load_point(self->position());
        CALL(project_effect_point(self->depth_bias()), 0x80112808, 2);
        if (not_drawn == 0) goto draw;
        BLOCK(0x80112810, 2);
        CALL(resident_80031780(self), 0x80112818, 2);
        goto epilogue;

    draw:
        BLOCK(0x80112820, 16);
        {
            const s32 size = s32(draw_scale_x) >> 8;
            const s32 factor_y = self->scale_y();
            draw_scale_y = mul(factor_y, size);
            const s32 factor_x = self->scale_x();
            draw_scale_x = mul(factor_x, size);
        }
        draw_param = 0;
        CALL(draw_effect_sprite(self, data), 0x80112860, 1);
        self->last_result() = u32(v0);

    epilogue:
        JOIN(0x80112864, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::point_tests

BODY(stage_m, func_801106A4, stage_m::point_tests::draw_scattered_points());
BODY(stage_m, func_801127BC, stage_m::point_tests::draw_at_position());
