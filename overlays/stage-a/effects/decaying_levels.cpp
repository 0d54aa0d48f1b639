// Four levels that each lose a quarter a run while a six-step factor cycle scales them into four outputs.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

constexpr int level_count = 4, cycle_length = 6;

struct DecayingLevels : EffectActor {
    FIELD(u8, cycle_counter, 0x07)  // the set-up leaves it as it is
    FIELD(s16, y_integer_half, 0x32)
    TABLE(u32, output, 0x50)
    TABLE(u32, level, 0x60)
};

/// Byte +4: 1 and 2 are both running states; 4 and above idle.
struct LevelsState {
    enum : u8 { running_2 = 2 };
};

/// An entry of the overlay's cycle_factor_table: a factor in sixteenths for each level.
struct Factors : Record {
    static constexpr u32 size = level_count;
    TABLE(u8, sixteenths, 0)
};

constexpr int low_start_level = 256, high_start_level = 512, least_level = 9, y_integer_half_start = -200;

constexpr Ref<DecayingLevels> self{a1};
constexpr LocalArray<Factors> factor_entries{16};

void set_up() {
    self->main_state() = Life::running;
    self->level(1) = high_start_level;
    self->level(2) = high_start_level;
    self->level(0) = low_start_level;
    self->level(3) = low_start_level;
    self->y_integer_half() = y_integer_half_start;
}

/// Answers the fourth level. The four are read in order, and the last two stored the other way round.
u32 decay_levels() {
    u32 level[level_count];
    for (int n = 0; n < level_count; ++n) level[n] = self->level(n);
    for (u32& each : level) each -= each >> 2;
    self->level(0) = level[0];
    self->level(1) = level[1];
    self->level(3) = level[3];
    self->level(2) = level[2];
    return level[3];
}

void scale_output(Ptr<Factors> factors, int n) {
    const u32 level = self->level(n);
    self->output(n) = word(mul(level, factors->sixteenths(n))) >> 4;
}

Answer decay_and_scale() {
    SECTION(0x8011B1FC) {
        JOIN(0x8011B1FC, 18);
        if (decay_levels() < least_level) {
            BLOCK(0x8011B244, 2);
            self->main_state() = Life::end_state;
        }
        JOIN(0x8011B24C, 8);
        if (++self->cycle_counter() >= cycle_length) {
            BLOCK(0x8011B26C, 1);
            self->cycle_counter() = 0;
        }
        JOIN(0x8011B270, 47);
        {
            const Ptr<Factors> factors = factor_entries[self->cycle_counter()];
            for (int n = 0; n < level_count - 1; ++n) scale_output(factors, n);
            self->frame_flag() = true;
            scale_output(factors, level_count - 1);
        }
        return done();
    }
}

Answer run(Address cycle_factor_table) {
    constexpr Frame frame{48, 40, ra};
    constexpr u32 half_table = cycle_length * Factors::size / 2;
    constexpr Int state{v1};

    ROUTINE(0x8011B124, 34) {
        frame.open();
        self = a0;
        copy_unaligned(word(factor_entries), cycle_factor_table, half_table);
        copy_unaligned(word(factor_entries) + half_table, cycle_factor_table + half_table, half_table);
        state = self->main_state();
        RUN(0x8011B1AC, 0x8011B1D0, section::pass_middle_merged_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running, LevelsState::running_2) {
            if (state == Life::set_up) {
                BLOCK(0x8011B1D8, 9);
                set_up();
            }
            RUN(0x8011B1FC, 0x8011B270, decay_and_scale());
        }
        WHEN(Life::end_state) {
            BLOCK(0x8011B32C, 2);
            CALL(resident_8007A624(self), 0x8011B334);
        }
        BLOCK(0x8011B334, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011B124, run(0x80109B60));
BODY(stage_f, func_801143C0, run(0x801094E8));
