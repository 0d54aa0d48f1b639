// A burst of particles: its record, the table of its styles, and the step that spawns one.
#pragma once

#include "game/copy.h"
#include "game/effects.h"

namespace particle_bursts {

using namespace effects;

/// Bits of SpawnParams::mode.
struct BurstMode {
    enum : u16 {
        long_lived = 1,  // the images change at half the rate, and it lasts twice as long
        still = 2,       // the particles stay where they start, tinted blue
        quick = 4,       // it ages three times as fast
    };
};

/// What a spawner tells a burst. A scatter is a mask for a random number, which is then centred on 0.
struct SpawnParams : Record {
    FIELD(u16, mode, 0x00)
    FIELD(s16, turn, 0x02)  // from one particle's direction to the next one's
    FIELD(s16, turn_scatter, 0x04)
    FIELD(s16, outward_speed, 0x06)
    FIELD(s16, upward_speed, 0x08)
    FIELD(s16, count, 0x0A)
    FIELD(s16, scatter_x, 0x0C)
    FIELD(s16, scatter_y, 0x0E)
    FIELD(s16, scatter_z, 0x10)
    FIELD(s16, particle_size, 0x12)  // 256 is unit size
};

/// The same without the count.
struct BurstStyle : Record {
    static constexpr u32 size = 18;
    FIELD(u16, turn, 0x00)
    FIELD(u16, turn_scatter, 0x02)
    FIELD(u16, outward_speed, 0x04)
    FIELD(u16, upward_speed, 0x06)
    FIELD(u16, scatter_x, 0x08)
    FIELD(u16, scatter_y, 0x0A)
    FIELD(u16, scatter_z, 0x0C)
    FIELD(u16, particle_size, 0x0E)
    FIELD(u16, mode, 0x10)
};

/// The emitters have this record too, and count their frames in `age`.
struct Burst : EffectActor {
    FIELD(u32, seed, 0x48)
    FIELD(s16, start_angle, 0x48)  // also the seed's low half
    FIELD(s16, seed_high, 0x4A)
    FIELD(s16, age, 0x4E)
    NESTED(SpawnParams, spawn_params, 0x50)
};

inline constexpr Array<BurstStyle> spawn_param_table{0x80109AA4};
inline constexpr u32 spawn_param_table_bytes = 10 * BurstStyle::size;

/// Returns the burst, or 0.
inline Call create_burst(Address point) {
    constexpr int burst_effect = 2324, depth_bias = -30;
    return spawn_effect_at_point(burst_effect, point, depth_bias);
}

inline void apply_style(Ptr<SpawnParams> params, Ptr<BurstStyle> style, s32 count) {
    params->turn() = style->turn();
    params->turn_scatter() = style->turn_scatter();
    params->outward_speed() = style->outward_speed();
    params->upward_speed() = style->upward_speed();
    params->scatter_x() = style->scatter_x();
    params->scatter_y() = style->scatter_y();
    params->scatter_z() = style->scatter_z();
    params->particle_size() = style->particle_size();
    params->count() = count;
    params->mode() = style->mode();
}

/// Spawns a burst of `count` particles in one of the table's styles. The table is copied to `styles` even when there
/// is no room for the burst. RUN(return address, return address + 0xBC, ...); `last_count` is that last block's.
inline Answer emit_particle_burst(Address point, s32 style, s32 count, LocalArray<BurstStyle> styles,
                                  int last_count = 28) {
    constexpr Ref<Burst> burst{a2};
    constexpr Ref<SpawnParams> params{a1};
    constexpr CopyRegisters copy;

    SECTION(0) {
        CALL(create_burst(point), 0x00, 7);
        burst = v0;
        params = burst->spawn_params();
        RUN(0x1C, 0x78, section::copy_rounds(word(styles), spawn_param_table.address, spawn_param_table_bytes));
        BLOCK(0xA4, 6);
        copy_unaligned(copy.to, copy.from, spawn_param_table_bytes % copy.round);
        if (burst) {
            BLOCK(0xBC, last_count);
            apply_style(params, styles[style], count);
        }
        return done();
    }
}

/// The start of every set-up. RUN(first return address, that + 0x0C, ...); `last_count` is that last block's.
inline Answer draw_seed(Ref<Burst> self, int last_count = 4) {
    constexpr int depth_offset = -90;

    SECTION(0) {
        self->depth_bias() = depth_offset;
        CALL(resident_rand(), 0x00, 3);
        self->start_angle() = v0 | 1;
        CALL(resident_rand(), 0x0C, last_count);
        self->seed_high() = v0 | 1;
        return done();
    }
}

inline void start_ageing(Ptr<Burst> self) {
    self->age() = 0;
    self->main_state() = Life::running;
}

}  // namespace particle_bursts
