// Draws the particle group: each particle is placed from its phase, with its own far colour from row_colour_table, and
// the fixed model block is handed to the drawing call.
#include "game/copy.h"
#include "game/effects.h"
#include "game/transform.h"
#include "overlays/stage-z/particle-group/group.h"

namespace particle_group {
namespace {

using namespace effects;

/// An entry of row_colour_table: the RGB triple of one particle, a byte a channel, which the far colour takes shifted
/// left by 4.
struct RowColour : Record {
    static constexpr u32 size = 3;
    FIELD(u8, red, 0)
    FIELD(u8, green, 1)
    FIELD(u8, blue, 2)
};

constexpr Address row_colour_table = 0x8010A2A8, tint_block = 0x8010A2CC, model_block = 0x8013FA40;
constexpr u32 colours_copied = 36, colour_rounds = 32;
constexpr LocalArray<RowColour> own_row_colours{16};
constexpr Local<u32> own_tint_block{56};
constexpr LocalRecord<ShortVector> point{64}, second_vector{72};
constexpr s32 group_x_offset = -1200, y_offset_shift = 4, vector_shift = 3, vector_base = 1024, colour_shift = 4;
constexpr s32 phase_to_angle = 16, draw_param_value = 3072;

constexpr Cursor<GroupParticle> particle{s0};
constexpr Cursor<RowColour> colour{s1};
constexpr Int x{s2}, angle{s3}, z{s4}, left{s5}, shifted_sine{v0}, sine_or_cosine{v0};

void start_particles(Ptr<ParticleGroup> group) {
    copy_unaligned(own_row_colours.get() + colour_rounds, row_colour_table + colour_rounds,
                   colours_copied - colour_rounds);
    copy_unaligned(own_tint_block.cell().address, tint_block, 4);
    x = scratch_point->x() + group_x_offset;
    particle = group->particles().address;
    colour = own_row_colours.get();
    left = particle_count;
}

/// z from the cosine: the shift is read before the base.
s32 z_of_cosine() {
    const u8 shift = particle->z_shift();
    return (sine_or_cosine >> (shift & 31)) + particle->base_z();
}

/// The far colour of the particle's row: its blue, green and red are read in that order.
void take_row_colour() {
    const u32 blue = colour->blue();
    const u32 green = colour->green();
    const u32 red = colour->red();
    set_far_colour(red << colour_shift, green << colour_shift, blue << colour_shift);
}

void set_second_vector() {
    second_vector->x() = (sine_or_cosine >> vector_shift) + vector_base;
    second_vector->y() = 0;
    second_vector->z() = 0;
    second_vector->half_06() = angle;
}

Answer draw_group() {
    constexpr Frame frame{120, 80, s0, s1, s2, s3, s4, s5, s6, s7, ra};

    ROUTINE(0x80138E88, 38) {
        frame.open();
        s6 = a0;
        JOIN(0x80138F20, 1);
        RUN(0x80138F24, 0x80138F24, section::copy_word_rounds(own_row_colours.get(), row_colour_table, colour_rounds));
        BLOCK(0x80138F50, 1);
        JOIN(0x80138F54, 19);
        start_particles(Ptr<ParticleGroup>{word(s6)});
        do {
            JOIN(0x80138FA0, 5);
            angle = particle->phase() * phase_to_angle;
            CALL(resident_cos(angle), 0x80138FB4, 4);
            z = z_of_cosine();
            CALL(resident_sin(angle), 0x80138FC4, 8);
            // The shifted sine is made non-negative before base_y is added.
            shifted_sine = sine_or_cosine >> (particle->y_shift() & 31);
            if (shifted_sine < 0) {
                BLOCK(0x80138FE4, 1);
                shifted_sine = -shifted_sine;
            }
            JOIN(0x80138FE8, 6);
            point->x() = x;
            point->y() = (shifted_sine >> y_offset_shift) + particle->base_y();
            point->z() = z;
            CALL(resident_cos(angle), 0x80139000, 23);
            set_second_vector();
            take_row_colour();
            draw_param = draw_param_value;
            CALL(resident_80031D24(point, own_tint_block.cell().address, second_vector), 0x8013905C, 6);
            CALL(resident_80027768(model_block, 0, 0, 0), 0x80139074, 6);
            ++particle;
            ++colour;
        } while (--left != 0);
        BLOCK(0x8013908C, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace particle_group

BODY(stage_z, func_80138E88, particle_group::draw_group());
