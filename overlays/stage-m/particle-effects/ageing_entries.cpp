// An effect of fourteen entries that age at random rates. Each entry keeps three random bytes from the set-up and an
// age that grows by one or two a run; at 22 it is spent. While any was still live at the start of a run, the record
// is handed to resident_8002B278; once none is, the record goes to state 2, and the next run releases it.
#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/services.h"
#include "game/stage-m/particle_effect.h"

namespace stage_m::particle_effects {
namespace {

constexpr s32 spent_age = 22;
/// A random number with this bit set ages the entry one step more.
constexpr u32 extra_step_bit = 0x400;

/// a0: the effect.
Answer age_entries() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<ParticleEffect> self{s3};
    constexpr Cursor<EffectEntry> entry{s0};
    constexpr Int first_entry{s4}, index{s1}, any_live{s2}, spent{s5}, state{v1}, random{v0};

    ROUTINE(0x80110540, 14) {
        frame.open();
        self = a0;
        any_live = 0;
        state = self->main_state();
        first_entry = self->entry(0).address;
        if (state == ParticleEffectLife::running) goto run;
        RUN(0x80110578, 0x801105A0, section::pass_long_merged_tree_of_four(state));
        SELECT(state)
        WHEN(ParticleEffectLife::set_up) goto set_up;
        WHEN(ParticleEffectLife::release_2, ParticleEffectLife::release_3) goto release;
        else goto finish;

    set_up:
        BLOCK(0x801105A8, 1);
        index = 0;
        entry = word(first_entry);
        do {
            JOIN(0x801105AC, 2);
            index = index + 1;
            CALL(resident_rand(), 0x801105B4, 2);
            entry->random_byte() = random;
            CALL(resident_rand(), 0x801105BC, 2);
            entry->second_random_byte() = random;
            CALL(resident_rand(), 0x801105C4, 5);
            entry->third_random_byte() = random;
            entry->age() = 0;
            ++entry;
        } while (s32(index) < effect_entry_count);
        BLOCK(0x801105D8, 2);
        self->main_state() = ParticleEffectLife::running;

    run:
        JOIN(0x801105E0, 3);
        index = 0;
        spent = -1;
        entry = word(first_entry);
        do {
            JOIN(0x801105EC, 4);
            if (entry->age() < 0) goto next_entry;
            BLOCK(0x801105FC, 2);
            any_live = 1;
            CALL(resident_rand(), 0x80110604, 3);
            if ((random & extra_step_bit) != 0) {
                BLOCK(0x80110610, 4);
                entry->age() = u8(entry->age()) + any_live;  // the flag doubles as the extra step
            }
            JOIN(0x80110620, 9);
            {
                const s8 age = u8(entry->age()) + 1;
                entry->age() = age;
                if (age < spent_age) goto next_entry;
            }
            BLOCK(0x80110644, 1);
            entry->age() = spent;
        next_entry:
            JOIN(0x80110648, 4);
            ++entry;
        } while (s32(++index) < effect_entry_count);
        BLOCK(0x80110658, 2);
        if (any_live != 0) goto hand_on;
        BLOCK(0x80110660, 2);
        self->main_state() = ParticleEffectLife::release_2;
        goto finish;

    hand_on:
        BLOCK(0x80110668, 2);
        CALL(resident_8002B278(self), 0x80110670, 2);
        goto finish;

    release:
        BLOCK(0x80110678, 2);
        CALL(resident_8007A624(self), 0x80110680);
    finish:
        BLOCK(0x80110680, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::particle_effects

BODY(stage_m, func_80110540, particle_effects::age_entries());
