// The record that the particle burst drawer draws, the entries of spawn_param_table, the spawn step that fills such a
// record from one, and the records of the timed routines.
#pragma once

#include "game/copy.h"
#include "game/effects.h"

namespace particle_bursts {

using namespace effects;

/// Bits of SpawnParams::mode.
struct BurstMode {
    enum : u16 {
        half_rate = 1,  // the drawer halves the sprite animation rate
        still = 2,      // the drawer's still mode: no spiral or height spread, and a far colour of (0, 0, 3840)
    };
};

/// The spawn_params that the spawners fill and the drawer reads. A mask is taken of a random number, which is then
/// centred on 0.
struct SpawnParams : Record {
    FIELD(u16, mode, 0x00)
    FIELD(s16, spiral_step, 0x02)  // added to the spiral angle per particle
    FIELD(s16, spiral_step_mask, 0x04)
    FIELD(s16, base_radius, 0x06)
    FIELD(s16, height_offset, 0x08)
    FIELD(s16, count, 0x0A)
    FIELD(s16, x_mask, 0x0C)
    FIELD(s16, y_mask, 0x0E)
    FIELD(s16, z_mask, 0x10)
    FIELD(s16, size_factor, 0x12)  // 256 is unit size
};

/// The same without the count.
struct SpawnParamEntry : Record {
    static constexpr u32 size = 18;
    FIELD(u16, spiral_step, 0x00)
    FIELD(u16, spiral_step_mask, 0x02)
    FIELD(u16, base_radius, 0x04)
    FIELD(u16, height_offset, 0x06)
    FIELD(u16, x_mask, 0x08)
    FIELD(u16, y_mask, 0x0A)
    FIELD(u16, z_mask, 0x0C)
    FIELD(u16, size_factor, 0x0E)
    FIELD(u16, mode, 0x10)
};

/// The record that the drawer draws, and that the spawners fill.
struct Burst : EffectActor {
    FIELD(u32, seed, 0x48)
    FIELD(s16, start_angle, 0x48)  // also the seed's low half
    FIELD(s16, seed_high, 0x4A)
    FIELD(s16, age, 0x4E)
    NESTED(SpawnParams, spawn_params, 0x50)
};

/// The records of the timed emitters and of func_8011BFA8: each sets up +0x32 and two random odd halves alike, and
/// keeps a counter in +0x4E (the emitters count their runs there; func_8011BFA8 steps it by 136 or 409 a run).
struct TimedRecord : EffectActor {
    FIELD(s16, half_48, 0x48)        // set up from a random number
    FIELD(s16, half_4A, 0x4A)        // set up from a random number
    FIELD(s16, half_4C, 0x4C)        // the emitter of 600 frames: 5 at set-up
    FIELD(s16, frame_counter, 0x4E)  // the emitters: their frame counter
    FIELD(s16, counter, 0x4E)        // func_8011BFA8: the counter
};

/// The timed emitters of 600, 60 and 210 frames: their byte +4 of 2, like 3, is finished.
struct EmitterState {
    enum : u8 { finished_2 = 2 };
};

inline constexpr Array<SpawnParamEntry> spawn_param_table{0x80109AA4};
inline constexpr u32 spawn_param_table_bytes = 10 * SpawnParamEntry::size;

/// Returns the new record, or 0.
inline Call create_record(Address point) {
    constexpr int value_2324 = 2324, value_minus_30 = -30;
    return resident_80031220(value_2324, point, value_minus_30);
}

inline void apply_entry(Ptr<SpawnParams> params, Ptr<SpawnParamEntry> entry, s32 count) {
    params->spiral_step() = entry->spiral_step();
    params->spiral_step_mask() = entry->spiral_step_mask();
    params->base_radius() = entry->base_radius();
    params->height_offset() = entry->height_offset();
    params->x_mask() = entry->x_mask();
    params->y_mask() = entry->y_mask();
    params->z_mask() = entry->z_mask();
    params->size_factor() = entry->size_factor();
    params->count() = count;
    params->mode() = entry->mode();
}

/// The spawn step: creates a record at the point and fills its spawn_params from one of the table's entries, with
/// `count` as its +0x5A. The table is copied to `entries` even when no record comes back. RUN(return address, return
/// address + 0xBC, ...); `last_count` is that last block's.
inline Answer spawn_step(Address point, s32 entry, s32 count, LocalArray<SpawnParamEntry> entries,
                         int last_count = 28) {
    constexpr Ref<Burst> spawned{a2};
    constexpr Ref<SpawnParams> params{a1};
    constexpr CopyRegisters copy;

    SECTION(0) {
        CALL(create_record(point), 0x00, 7);
        spawned = v0;
        params = spawned->spawn_params();
        RUN(0x1C, 0x78, section::copy_rounds(word(entries), spawn_param_table.address, spawn_param_table_bytes));
        BLOCK(0xA4, 6);
        copy_unaligned(copy.to, copy.from, spawn_param_table_bytes % copy.round);
        if (spawned) {
            BLOCK(0xBC, last_count);
            apply_entry(params, entries[entry], count);
        }
        return done();
    }
}

/// The part of the set-up that the timed routines share: +0x32 = -90 and two random odd halves. RUN(first return
/// address, that + 0x0C, ...); `last_count` is that last block's.
inline Answer set_up_random_halves(Ref<TimedRecord> self, int last_count = 4) {
    constexpr int half_32_at_set_up = -90;  // the emitters: the integer half of y

    SECTION(0) {
        self->half_32() = half_32_at_set_up;
        CALL(resident_rand(), 0x00, 3);
        self->half_48() = v0 | 1;
        CALL(resident_rand(), 0x0C, last_count);
        self->half_4A() = v0 | 1;
        return done();
    }
}

inline void clear_counter(Ptr<TimedRecord> self) {
    self->counter() = 0;
    self->main_state() = Life::running;
}

}  // namespace particle_bursts
