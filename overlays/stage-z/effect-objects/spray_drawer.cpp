// Draws the spray's three particle points with its chosen data record: for each point that the projection accepts,
// draw_scale_x = ((s x size) >> 9) + 2 x cos(angle) and draw_scale_y = ((s x size) >> 9) + 2 x sin(angle), with s the
// draw_scale_x that the projection left.
#include "game/effects.h"
#include "overlays/stage-z/effect-objects/spray.h"

namespace spray {
namespace {

using namespace effects;

constexpr s32 size_shift = 9;
/// From a particle's angle back to its size: 0x18 bytes, three entries of 8 bytes, earlier.
constexpr u32 size_behind_angle = 0x6E - 0x56;

constexpr Ref<Spray> self{s1};
constexpr Cursor<SprayParticle> particle{s3};
constexpr Int index{s2}, angle_address{s0}, refused{v0}, sin_cos{v0};

Cell<s16> angle() { return at<s16>(angle_address); }
Cell<s16> particle_size() { return at<s16>(word(angle_address) - size_behind_angle); }

/// The scale is read before the particle's size.
s32 scaled_by_size() {
    const s32 scale = draw_scale_x;
    return mul(scale, particle_size()) >> size_shift;
}

Answer draw_spray() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};

    ROUTINE(0x8013A2AC, 17) {
        frame.open();
        self = a0;
        s4 = draw_scale_x.address, s5 = draw_scale_y.address;
        if (self->data_record_plus_4() == 0) goto finish;
        BLOCK(0x8013A2F0, 2);
        CALL(resident_800329E0(6), 0x8013A2F8, 5);
        draw_param = 0;
        particle = self->particles().address;
        index = 0;
        angle_address = self->steps(0)->angle().address;
        do {
            JOIN(0x8013A30C, 5);
            gte::load(gte::VXY0, particle->xy_word());
            gte::load(gte::VZ0, particle->z_word());
            CALL(resident_800317CC(self->draw_bias()), 0x8013A320, 2);
            if (refused == 0) {
                BLOCK(0x8013A328, 9);
                draw_scale_x = scaled_by_size();
                CALL(resident_sin(angle()), 0x8013A34C, 6);
                draw_scale_y = word(draw_scale_x) + 2 * word(sin_cos);
                CALL(resident_cos(angle()), 0x8013A364, 7);
                draw_scale_x = word(draw_scale_x) + 2 * word(sin_cos);
                CALL(resident_800328BC(self, self->data_record_plus_4()), 0x8013A380);
            }
            BLOCK(0x8013A380, 5);
            index = index + 1, angle_address = angle_address + SpraySteps::size;
            ++particle;
        } while (index < particle_count);
    finish:
        BLOCK(0x8013A394, 9);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace spray

BODY(stage_z, func_8013A2AC, spray::draw_spray());
