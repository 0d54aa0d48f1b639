// The particle field: 64 sprites scattered through a cube around ref_position. They keep no state: every frame draws
// the same numbers from the same seed, shifted as a whole along the main actor's heading by the actor's drift and
// wrapped within the cube.
#include "game/effects.h"
#include "game/scratchpad.h"

namespace stage_k::particle_field {
namespace {

/// The actor record that a0 gives, which supplies the drift.
struct DriftSource : Actor {
    FIELD(s32, drift, 0x50)  // the drift amount w: with m = 10w, dx = (m × 2 cos) >> 12, dz = (m × 2 sin) >> 12
};

constexpr Table<u32> sprite_descriptors{0x80109068};  // four, taken by turns
constexpr Cell<s32> generator_multiplier{0x80115894};
constexpr s32 particle_count = 64, descriptor_count = 4;
constexpr s32 cube_mask = 0x3FFF, half_cube = 0x2000;  // 16384 units a side, centred

constexpr Int particle{s0}, generator{s1}, drift_x{s2}, drift_z{s3}, centre_x{s4}, centre_y{s5}, centre_z{s6};
constexpr Ref<DriftSource> self{s7};
constexpr Int cosine{fp};
constexpr LocalTable<u32> descriptors{0x10};
constexpr LocalRecord<ShortVector> point{0x20};

void step_generator(s32 multiplier) { generator = mul(multiplier, generator) + 1; }

/// A coordinate within the cube, centred on the given one.
s32 in_cube(s32 offset, s32 centre) { return (offset & cube_mask) + centre - half_cube; }

/// From the generator's next three numbers; the multiplier is read once for them.
void place_particle() {
    const s32 multiplier = generator_multiplier;
    const s32 x = in_cube(drift_x + generator, centre_x);
    step_generator(multiplier);
    const s32 y = in_cube(generator, centre_y);
    step_generator(multiplier);
    const s32 z = in_cube(drift_z + generator, centre_z);
    step_generator(multiplier);
    effects::set_point(point, x, y, z);
}

/// The particle's whole-unit offset from the camera, axis by axis: the particle's half is read before the camera's.
s32 offset_from_camera(Cell<s16> particle_half, Cell<s16> camera_half) {
    const s32 from = particle_half;
    const s32 to = camera_half;
    return from - to;
}

Call call_80078240() {
    const s32 dx = offset_from_camera(point->x(), camera_state->x());
    const s32 dy = offset_from_camera(point->y(), camera_state->y());
    const s32 dz = offset_from_camera(point->z(), camera_state->z());
    return resident_80078240(dx, dy, dz);
}

/// a0: the actor record that supplies the drift.
Answer draw_particle_field() {
    constexpr Frame frame{80, 0x28, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};

    ROUTINE(0x8010C7F4, 29) {
        frame.open();
        self = a0;
        for (int i = 0; i < descriptor_count - 1; ++i) descriptors[i] = sprite_descriptors[i];
        a3 = sprite_descriptors[descriptor_count - 1];
        descriptors[descriptor_count - 1] = a3;
        generator = effects::fixed_seed;
        CALL(resident_800329E0(6), 0x8010C868, 11);
        effects::clear_far_colour();
        CALL(resident_cos(main_actor->heading()), 0x8010C894, 3);
        cosine = v0;
        CALL(resident_sin(main_actor->heading()), 0x8010C8A0, 22);
        {
            const s32 drift = self->drift();
            const s32 m = (4 * drift + drift) * 2;  // 10 × the drift amount
            drift_x = mul(m, s32(cosine) * 2) >> 12;
            drift_z = mul(m, s32(v0) * 2) >> 12;
        }
        centre_x = ref_position->x();
        centre_y = ref_position->y();
        centre_z = ref_position->z();
        particle = 0;
        do {
            JOIN(0x8010C8F8, 39);
            place_particle();
            CALL(call_80078240(), 0x8010C994, 9);
            distance_value = u32(v0) >> 3;
            load_point(point);
            CALL(resident_800317CC(0), 0x8010C9B8, 2);
            if (v0 != 0) goto next_particle;

            BLOCK(0x8010C9C0, 12);
            {
                const s32 doubled = drawing_word_84 << 1;
                drawing_word_84 = doubled;
                drawing_word_88 = doubled;
            }
            CALL(resident_8002847C(descriptors[particle & (descriptor_count - 1)], 0, 0), 0x8010C9F0);
        next_particle:
            BLOCK(0x8010C9F0, 4);
            particle = particle + 1;
        } while (s32(particle) < particle_count);

        BLOCK(0x8010CA00, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::particle_field

BODY(stage_k, func_8010C7F4, stage_k::particle_field::draw_particle_field());
