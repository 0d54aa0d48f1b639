// Stage M's particle effect: fourteen 4-byte entries at +0x50 that its behaviour fills with random bytes and ages. The
// point tests read entries of the same layout as offsets about the record's position.
#pragma once

#include "game/actor.h"

namespace stage_m {

/// The ageing effect sets bytes +0 to +2 at random at its set-up; the point tests read the same bytes of their own
/// record as signed offsets in units of two.
struct EffectEntry : Record {
    static constexpr u32 size = 4;
    FIELD(s8, dx, 0)
    FIELD(s8, random_byte, 0)  // the ageing effect: set at set-up
    FIELD(s8, dy, 1)
    FIELD(s8, second_random_byte, 1)  // the ageing effect: set at set-up
    FIELD(s8, dz, 2)
    FIELD(s8, third_random_byte, 2)  // the ageing effect: set at set-up
    FIELD(s8, age, 3)                // the ageing effect: grows by one or two a run; negative once spent
    FIELD(s8, table_index, 3)        // the point tests: the index into their data table; negative when the entry is off
};

struct ParticleEffect : EffectActor {
    ARRAY(EffectEntry, entry, 0x50)
};

/// Values of ParticleEffect's state byte +4: set-up, running, and two values of the release.
struct ParticleEffectLife {
    enum : u8 { set_up, running, release_2, release_3 };
};

inline constexpr s32 effect_entry_count = 14;

}  // namespace stage_m
