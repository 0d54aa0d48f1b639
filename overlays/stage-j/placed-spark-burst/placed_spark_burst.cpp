// The placed spark burst: 21 sparks that spread out and fade for 50 frames about the point where the spawner put the
// effect. It is drawn as the spark burst's drawer draws, with its own shifts.
#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/services.h"
#include "overlays/stage-j/spark-bursts/spark_burst.h"

namespace stage_j::placed_spark_burst {
namespace {

using spark_bursts::SparkBurst, spark_bursts::Spark, spark_bursts::spark_count;

struct Burst {
    enum : u8 { set_up, running, state_2, state_3 };
};

// This count and the fade constants depend on each other: 50 frames at the largest loss of 5 take
// 250 from a red of 255 and leave 5, while 52 frames could take 260 and pass below zero.
constexpr s32 run_frames = 50;
constexpr s32 height_mask = 127, lowest_height = 32, full_red = 255, age_step = 2;
constexpr s32 fade_shift = 10, fade_mask = 3, least_fade = 2;

/// a0: the effect.
Answer run_sparks() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<SparkBurst> self{s2};
    constexpr Cursor<Spark> spark{s0};
    constexpr Int sparks_left{s1}, first_spark{s4}, full{s3}, lifecycle{v1}, answer{v0};

    STORES(0x80112248, 0x80112250, 0x80112254, 0x80112258, 0x8011225C, 0x80112260, 0x801122C0, 0x801122C4, 0x801122C8,
           0x801122CC, 0x801122E0, 0x801122E8, 0x801122F8, 0x80112310, 0x80112328, 0x80112340, 0x80112358);
    ROUTINE(0x80112244, 12) {
        frame.open();
        self = a0;
        // Both loops advance the spark cursor, so the start of the array is kept apart for each to
        // begin from.
        first_spark = self->sparks()[0];
        lifecycle = self->lifecycle();
        if (lifecycle == Burst::running) goto running;
        RUN(0x80112274, 0x801122A4, section::pass_wide_split_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Burst::set_up) goto set_up;
        WHEN(Burst::state_2, Burst::state_3) goto call_8007A624;
        else goto leave;

        // ---- set-up: each spark its own height and spread, at full red ----
    set_up:
        full = full_red;
        spark = first_spark;
        sparks_left = spark_count;
        do {
            BLOCK(0x801122AC, 2);
            CALL(resident_rand(), 0x801122B4, 4);
            // The mask and the addend give heights from 32 to 159; an answer of 1000 leaves 104
            // and makes 136.
            spark->height() = (answer & height_mask) + lowest_height;
            CALL(resident_rand(), 0x801122C4, 6);
            spark->spread() = answer;
            spark->age() = 0;
            spark->red() = full;
            ++spark;
            sparks_left = sparks_left - 1;
        } while (s32(sparks_left) != 0);
        BLOCK(0x801122DC, 4);
        self->lifecycle() = Burst::running;
        self->countdown() = run_frames;

        // ---- a running frame: every spark older and dimmer ----
    running:
        // Set-up runs on into this block, so new sparks are aged once before their first frame
        // ends.
        JOIN(0x801122EC, 7);
        {
            // The value before the decrement is tested: 50 down to 1 age the sparks, which makes
            // 50 ageing frames, and the run that reads 0 selects state_2 instead. That run stores
            // a wrapped 255, which does no harm to the count because the running state is left at
            // once.
            const u8 countdown = self->countdown();
            self->countdown() = countdown - 1;
            if (countdown != 0) goto age_sparks;
        }
        BLOCK(0x80112308, 3);
        self->lifecycle() = Burst::state_2;
        goto leave;

    age_sparks:
        BLOCK(0x80112314, 1);
        spark = first_spark;
        sparks_left = spark_count;
        do {
            JOIN(0x80112318, 5);
            spark->age() += age_step;
            CALL(resident_rand(), 0x8011232C, 9);
            // Bits 10 and 11 of the random answer plus 2 give each spark its own loss of 2 to 5 a
            // frame; 3000 shifts to 2 and takes away 4.
            spark->red() -= ((s32(answer) >> fade_shift) & fade_mask) + least_fade;
            ++spark;
            sparks_left = sparks_left - 1;
        } while (s32(sparks_left) != 0);
        BLOCK(0x80112350, 3);
        // The flag is written on ageing frames; the run that ends the countdown leaves before
        // reaching it.
        self->run_flag() = 1;
        goto leave;

    call_8007A624:
        BLOCK(0x8011235C, 2);
        CALL(resident_8007A624(self), 0x80112364);

    leave:
        BLOCK(0x80112364, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::placed_spark_burst

BODY(stage_j, func_80112244, stage_j::placed_spark_burst::run_sparks());
