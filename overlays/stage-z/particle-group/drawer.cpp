// Draws the particle group: each particle is placed from its phase, with its own far colour from row_colour_table, and
// drawn with the group's one model.
#include "game/copy.h"
#include "game/effects.h"
#include "game/transform.h"
#include "overlays/stage-z/particle-group/group.h"

namespace particle_group {
namespace {

using namespace effects;

/// A far colour for each particle, three bytes each, in steps of 16.
struct Tint : Record {
    static constexpr u32 size = 3;
    FIELD(u8, red, 0)
    FIELD(u8, green, 1)
    FIELD(u8, blue, 2)
};

constexpr Address row_colour_table = 0x8010A2A8, tint_block = 0x8010A2CC, particle_model = 0x8013FA40;
constexpr u32 tints_copied = 36, tint_rounds = 32;
constexpr LocalArray<Tint> own_row_colours{16};
constexpr Local<u32> own_tint_block{56};
constexpr LocalRecord<ShortVector> point{64}, scale{72};
constexpr s32 group_x_offset = -1200, height_shift = 4, scale_shift = 3, least_scale = 1024, tint_shift = 4;
constexpr s32 phase_to_angle = 16, depth_cue = 3072;

constexpr Cursor<GroupParticle> particle{s0};
constexpr Cursor<Tint> tint{s1};
constexpr Int x{s2}, angle{s3}, z{s4}, left{s5}, height{v0}, wave{v0};

void start_particles(Ptr<ParticleGroup> group) {
    copy_unaligned(own_row_colours.get() + tint_rounds, row_colour_table + tint_rounds, tints_copied - tint_rounds);
    copy_unaligned(own_tint_block.cell().address, tint_block, 4);
    x = scratch_point->x() + group_x_offset;
    particle = group->particles().address;
    tint = own_row_colours.get();
    left = particle_count;
}

/// The cosine's share of the depth: the shift is read before the base.
s32 depth_of_wave() {
    const u8 shift = particle->z_shift();
    return (wave >> (shift & 31)) + particle->base_z();
}

/// The far colour of the particle's row: its blue, green and red are read in that order.
void take_row_tint() {
    const u32 blue = tint->blue();
    const u32 green = tint->green();
    const u32 red = tint->red();
    set_far_colour(red << tint_shift, green << tint_shift, blue << tint_shift);
}

void set_scale() {
    scale->x() = (wave >> scale_shift) + least_scale;
    scale->y() = 0;
    scale->z() = 0;
    scale->pad() = angle;
}

Answer draw_group() {
    constexpr Frame frame{120, 80, s0, s1, s2, s3, s4, s5, s6, s7, ra};

    ROUTINE(0x80138E88, 38) {
        frame.open();
        s6 = a0;
        JOIN(0x80138F20, 1);
        RUN(0x80138F24, 0x80138F24, section::copy_word_rounds(own_row_colours.get(), row_colour_table, tint_rounds));
        BLOCK(0x80138F50, 1);
        JOIN(0x80138F54, 19);
        start_particles(Ptr<ParticleGroup>{word(s6)});
        do {
            JOIN(0x80138FA0, 5);
            angle = particle->phase() * phase_to_angle;
            CALL(resident_cos(angle), 0x80138FB4, 4);
            z = depth_of_wave();
            CALL(resident_sin(angle), 0x80138FC4, 8);
            // The height takes the sine's size only, so a particle never dips below its base.
            height = wave >> (particle->y_shift() & 31);
            if (height < 0) {
                BLOCK(0x80138FE4, 1);
                height = -height;
            }
            JOIN(0x80138FE8, 6);
            point->x() = x;
            point->y() = (height >> height_shift) + particle->base_y();
            point->z() = z;
            CALL(resident_cos(angle), 0x80139000, 23);
            set_scale();
            take_row_tint();
            parameter_word_90 = depth_cue;
            CALL(resident_80031D24(point, own_tint_block.cell().address, scale), 0x8013905C, 6);
            CALL(draw_effect_model(particle_model), 0x80139074, 6);
            ++particle;
            ++tint;
        } while (--left != 0);
        BLOCK(0x8013908C, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace particle_group

BODY(stage_z, func_80138E88, particle_group::draw_group());
