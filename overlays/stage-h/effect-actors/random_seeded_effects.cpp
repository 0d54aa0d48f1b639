// Short-lived effects that draw their parameters from the random generator and keep them in their records for the
// drawers: a cloud of ten particles, a sixteen-call effect with two random words, a flicker that then decays through a
// table of factors, and an effect with three random rates that grows and then shrinks. None of them draws or moves;
// each call is one step, and once its effect is over each call hands the record to resident_8007A624.
#include "game/effects.h"
#include "game/stage-h/effect_actors.h"

namespace stage_h::effect_actors {
namespace {

using namespace effects;

// v0 is the MIPS return register, so a draw lasts only until the next call or the next write to
// v0. Each draw is stored or copied out before another is made.
constexpr Int random{v0};

// ---- the particle cloud ----

struct CloudState {
    // The numeric order matters: the routine tests for running first, then splits on 2 and 4.
    // Values 2 and 3 both hand the record over, and 4 or more does nothing.
    enum : u8 { set_up, running, ending, state_3 };
};

constexpr s32 cloud_particles = 10;
/// While the progress is below this, the cloud grows and re-seeds the particles that run out.
constexpr s32 growth_end = 1024, progress_wrap = 2048;
// Starting from 0, the progress reaches 1020 after ten calls and 1122 after eleven, and from then
// on it gains 40 a call. The accumulator's 409 and the extra 10 on each phase are added only while
// the progress read at the start of the call is below 1024.
constexpr s32 growth_progress = 102, later_progress = 40, growth_accumulation = 409, growth_phase = 10;
// The life counter gains 4 a call, so bit 0x80 first appears on the 32nd call (32 * 4 = 128).
// phase_b_start is half of phase_limit, which starts the two phases half a range apart.
constexpr u8 phase_limit = 28, phase_b_start = 14, life_step = 4, life_over = 0x80;
// A seed of 1 to 15 runs out after six to eight steps: 12 reaches 72 on the sixth, 2 reaches 72 on
// the seventh, and 1 reaches 71 and then 81. The largest sum, 81, still fits a signed byte; a
// larger step or limit must keep it below 128.
constexpr s32 particle_growth = 10, particle_run_out = 72;
// This is -1 as a signed byte, and the particle loop passes over growths of 0 or less, so a spent
// particle stays spent.
constexpr u8 spent_particle = 0xFF;

/// Steps one of the two phase counters, and answers whether it has reached the limit, past which it starts again.
bool step_passes_limit(Cell<u8> phase) {
    // The new value is stored even when it is at or over the limit, so the caller must write the 0
    // itself. The excess is dropped: in the growing part phase_a goes 0, 11, 22, and the next sum,
    // 33, becomes 0 and not 5.
    const u8 next = phase + 1;
    phase = next;
    return next >= phase_limit;
}

// Set-up runs on into the running step, so the first call already advances the counters and
// particles. The 32nd call only marks the cloud as ending, and the call after it hands the record
// over.
Answer particle_cloud() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ParticleCloud> record{s2};
    constexpr Cursor<CloudParticle> particle{s0};
    constexpr Int particles{s3}, index{s1}, lifecycle{v1}, grown{v0};
    constexpr Int progress_read{v0};  // the test's read, which the later calls' step takes up

    ROUTINE(0x8011394C, 11) {
        frame.open();
        record = a0;
        // The array's address stays in s3 because the particle cursor in s0 is moved by each loop
        // and must be set back to the first particle.
        particles = record->particle(0).address;
        lifecycle = record->lifecycle();
        if (lifecycle == CloudState::running) goto running;
        BLOCK(0x80113978, 3);
        if (s32(lifecycle) >= 2) goto two_or_more;
        BLOCK(0x80113984, 2);
        if (lifecycle == CloudState::set_up) goto set_up;
        BLOCK(0x8011398C, 2);
        goto finish;

    two_or_more:
        BLOCK(0x80113994, 3);
        if (s32(lifecycle) >= 4) goto finish;
        BLOCK(0x801139A0, 2);
        goto ending;

    set_up:
        BLOCK(0x801139A8, 1);
        particle = word(particles), index = 0;
        do {
            JOIN(0x801139AC, 2);
            CALL(resident_rand(), 0x801139B4, 2);
            particle->random_0() = random;
            CALL(resident_rand(), 0x801139BC, 3);
            particle->random_1() = random;
            particle->byte_2() = 0;
            CALL(resident_rand(), 0x801139C8, 5);
            // The mask gives 0 to 15. A particle that draws 0 is idle for the whole cloud, since
            // the step loop only advances growths above 0.
            particle->growth() = random & 0xF;
            ++particle;
        } while (++index < cloud_particles);
        BLOCK(0x801139DC, 8);
        record->lifecycle() = CloudState::running;
        record->progress() = 0;
        record->accumulator() = 0;
        record->phase_a() = 0;
        record->phase_b() = phase_b_start;
        record->life_counter() = 0;

    running:
        JOIN(0x801139FC, 5);
        // This value must stay in v0 up to the else branch below, which adds to it without reading
        // the record again.
        progress_read = record->progress();
        if (s32(progress_read) < growth_end) {
            BLOCK(0x80113A10, 13);
            // The block's count leaves no room for a load right before its use: each value is read a store ahead.
            const u16 accumulator = record->accumulator();
            const u8 phase_a = record->phase_a();
            record->accumulator() = accumulator + growth_accumulation;
            const u8 phase_b = record->phase_b();
            record->phase_a() = phase_a + growth_phase;
            const s16 progress = record->progress();
            record->phase_b() = phase_b + growth_phase;
            record->progress() = progress + growth_progress;
        } else {
            BLOCK(0x80113A44, 1);
            // The block is the store alone: the sum comes from the value that the test has read.
            record->progress() = progress_read + later_progress;
        }
        JOIN(0x80113A48, 5);
        if (record->progress() >= progress_wrap) {
            BLOCK(0x80113A5C, 1);
            record->progress() = 0;
        }
        JOIN(0x80113A60, 8);
        // On top of the 10 added in the growing part, each phase gains 1 on every running call, so
        // the phases move by 11 at first and by 1 later.
        if (step_passes_limit(record->phase_a())) {
            BLOCK(0x80113A80, 1);
            record->phase_a() = 0;
        }
        JOIN(0x80113A84, 8);
        if (step_passes_limit(record->phase_b())) {
            BLOCK(0x80113AA4, 1);
            record->phase_b() = 0;
        }
        JOIN(0x80113AA8, 7);
        {
            const u8 life_counter = record->life_counter() + life_step;
            record->life_counter() = life_counter;
            // When the bit appears, the particles are not stepped and byte +0x01 is not set to 1
            // in that call.
            if ((life_counter & life_over) == 0) goto particles_step;
        }
        BLOCK(0x80113AC4, 3);
        record->lifecycle() = CloudState::ending;
        goto finish;

    particles_step:
        BLOCK(0x80113AD0, 1);
        particle = word(particles), index = 0;
        do {
            JOIN(0x80113AD4, 4);
            if (particle->growth() <= 0) goto next_particle;
            BLOCK(0x80113AE4, 6);
            grown = s8(particle->growth() + particle_growth);
            particle->growth() = grown;
            if (s32(grown) < particle_run_out) goto next_particle;
            BLOCK(0x80113AFC, 5);
            // The progress tested here has already been advanced in this call. From a start of 0,
            // particles are therefore re-seeded in the first ten calls only; in the eleventh the
            // progress is 1122, and one that runs out is marked spent.
            if (record->progress() < growth_end) {
                BLOCK(0x80113B10, 2);
                CALL(resident_rand(), 0x80113B18, 3);
                // The re-seed draws the growth first, whereas set-up draws it last. Changing the
                // order would hand the generator's values to different fields.
                particle->growth() = random & 0xF;
                CALL(resident_rand(), 0x80113B24, 2);
                particle->random_0() = random;
                CALL(resident_rand(), 0x80113B2C, 2);
                particle->random_1() = random;
            } else {
                BLOCK(0x80113B34, 1);
                particle->growth() = spent_particle;
            }
        next_particle:
            JOIN(0x80113B38, 4);
            ++particle;
        } while (++index < cloud_particles);
        BLOCK(0x80113B48, 3);
        record->byte_01() = 1;
        goto finish;

    ending:
        BLOCK(0x80113B54, 2);
        CALL(resident_8007A624(record), 0x80113B5C);
    finish:
        BLOCK(0x80113B5C, 7);
        return frame.ret();
    }
}

// ---- the sixteen-call effect ----

struct SixteenCallState {
    enum : u8 { set_up, running, ending, state_3 };
};

/// The calls after which the effect is over.
constexpr u8 running_calls = 15;

// Set-up runs on into the first counted step. Calls 1 to 15 set byte +0x01, the 16th only changes
// the state, and the 17th hands the record over.
Answer sixteen_call_effect() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SixteenCallEffect> record{s0};
    constexpr Int lifecycle{v1};

    ROUTINE(0x801149AC, 8) {
        frame.open();
        record = a0;
        lifecycle = record->lifecycle();
        if (lifecycle == SixteenCallState::running) goto running;
        BLOCK(0x801149CC, 2);
        if (s32(lifecycle) >= 2) goto two_or_more;
        BLOCK(0x801149D4, 2);
        if (lifecycle == SixteenCallState::set_up) goto set_up;
        BLOCK(0x801149DC, 2);
        goto finish;

    two_or_more:
        BLOCK(0x801149E4, 3);
        if (s32(lifecycle) >= 4) goto finish;
        BLOCK(0x801149F0, 2);
        goto ending;

    set_up:
        BLOCK(0x801149F8, 3);
        record->lifecycle() = SixteenCallState::running;
        record->life_counter() = 0;
        CALL(resident_rand(), 0x80114A04, 2);
        record->random_word_48() = random;
        CALL(resident_rand(), 0x80114A0C, 1);
        record->random_word_4C() = random;

    running:
        JOIN(0x80114A10, 8);
        {
            const u8 life_counter = record->life_counter() + 1;
            record->life_counter() = life_counter;
            // The counter is raised before the test, so 15 still counts as running and 16 is the
            // first value that is over.
            if (life_counter > running_calls) goto over;
        }
        BLOCK(0x80114A30, 3);
        record->byte_01() = 1;
        goto finish;

    over:
        BLOCK(0x80114A3C, 2);
        record->lifecycle() = SixteenCallState::ending;
        goto finish;

    ending:
        BLOCK(0x80114A44, 2);
        CALL(resident_8007A624(record), 0x80114A4C);
    finish:
        BLOCK(0x80114A4C, 4);
        return frame.ret();
    }
}

// ---- the flicker that decays ----

constexpr s32 base_count = 4;

// The base words hold the unscaled values and the output words are rebuilt from them on every
// flicker or decay call, so the row factors do not compound. The four output words fill 0x50 to
// 0x5F, right up to the base words: a fifth would overwrite base word 0.
struct FlickerEffect : EffectActor {
    FIELD(u8, lifecycle, 0x04)
    FIELD(u8, flicker_phase, 0x05)
    FIELD(u8, flicker_timer, 0x06)
    FIELD(u8, factor_row, 0x07)  // 0 to 5, into the factor table
    TABLE(u32, output, 0x50)
    TABLE(u32, base, 0x60)
};

struct FlickerState {
    enum : u8 { set_up, flickering, decaying, ending };
};

/// Six rows of four byte factors, sixteen to the unit; every call copies them into its frame.
constexpr Address flicker_factor_table = 0x801091F8;
// This must stay four times factor_rows and a multiple of the 12 bytes that each copy moves.
constexpr u32 factor_table_size = 24;
constexpr u8 factor_rows = 6;
// A start of 10 lasts eleven calls, because the timer runs out on going from 0 to 255 and not on
// reaching 0.
constexpr u8 flicker_timer_start = 10, phase_0 = 0, phase_1 = 1, timer_run_out = 0xFF;
constexpr s16 half_32_value = -200;
/// Added to the random bits for base words 0 and 3, and for base words 1 and 2.
constexpr u32 base_0_and_3_added = 512, base_1_and_2_added = 768, decay_end_base = 8;

/// Three words, loaded before any is stored, between any addresses.
void copy_three_words(Address to, Address from) {
    u32 words[3];
    for (u32 i = 0; i < 3; ++i) words[i] = load_unaligned(from + 4 * i);
    for (u32 i = 0; i < 3; ++i) store_unaligned(to + 4 * i, words[i]);
}

/// Counts the flicker timer down, and answers whether it has run out (gone from 0 to 255).
bool timer_runs_out(Ptr<FlickerEffect> effect) {
    const u8 left = effect->flicker_timer() - 1;
    effect->flicker_timer() = left;
    return left == timer_run_out;
}

// The two phases of eleven calls give 22 flicker calls, set-up's included. The decay then runs
// until base word 3 is small enough, and the next call hands the record over.
Answer flicker_then_decay() {
    constexpr Frame frame{56, 40, s0, s1, ra};
    // The table's 24 bytes from 16 end at 40, the second number of the frame above, so more rows
    // would need a larger frame.
    constexpr LocalTable<u8> factors{16};
    constexpr Ref<FlickerEffect> record{s0};
    constexpr Int lifecycle{s1}, bits{a0}, half_bits{a1}, phase{v1};

    ROUTINE(0x80113068, 36) {
        frame.open();
        record = a0;
        for (u32 half = 0; half < factor_table_size; half += 12)
            copy_three_words(factors.get() + half, flicker_factor_table + half);
        lifecycle = record->lifecycle();
        if (s32(lifecycle) >= 3) goto three_or_more;
        BLOCK(0x801130F8, 2);
        if (lifecycle != FlickerState::set_up) goto by_state;
        BLOCK(0x80113100, 2);
        if (lifecycle == FlickerState::set_up) goto set_up;
        BLOCK(0x80113108, 2);
        goto finish;

    three_or_more:
        BLOCK(0x80113110, 3);
        if (lifecycle == FlickerState::ending) goto ending;
        BLOCK(0x8011311C, 2);
        goto finish;

    set_up:
        BLOCK(0x80113124, 7);
        record->lifecycle() = FlickerState::flickering;
        record->flicker_timer() = flicker_timer_start;
        record->flicker_phase() = phase_0;
        record->factor_row() = 0;
        record->half_32() = half_32_value;
        // The state is read again because set-up has just changed it: with the old 0 still in the
        // register, the test below would take the decay path on the first call.
        lifecycle = record->lifecycle();
    by_state:
        JOIN(0x80113140, 4);
        if (lifecycle != FlickerState::flickering) goto decay;
        BLOCK(0x80113150, 2);
        CALL(resident_rand(), 0x80113158, 5);
        // The bits are 0 to 63 and their half is 0 to 31. A masked draw of 37 gives 18 + 512 = 530
        // for base words 0 and 3, and 37 + 768 = 805 for words 1 and 2.
        bits = random & 0x3F;
        half_bits = u32(bits) >> 1;
        phase = record->flicker_phase();
        if (phase == phase_0) goto in_phase_0;
        BLOCK(0x8011316C, 2);
        if (phase == phase_1) goto in_phase_1;
        BLOCK(0x80113174, 2);
        goto new_bases;

    in_phase_0:
        BLOCK(0x8011317C, 7);
        if (!timer_runs_out(record)) goto new_bases;
        BLOCK(0x80113198, 4);
        record->flicker_phase() = phase_1;
        record->flicker_timer() = flicker_timer_start;
        goto new_bases;

    in_phase_1:
        BLOCK(0x801131A8, 7);
        if (!timer_runs_out(record)) goto new_bases;
        BLOCK(0x801131C4, 2);
        // New base words are still drawn and put out in this call; the decay starts from them in
        // the next one.
        record->lifecycle() = FlickerState::decaying;
        JOIN(0x801131CC, 1);
    new_bases:
        JOIN(0x801131D0, 5);
        {
            const u32 words_0_and_3 = half_bits + base_0_and_3_added, words_1_and_2 = bits + base_1_and_2_added;
            record->base()[0] = words_0_and_3;
            record->base()[1] = words_1_and_2;
            record->base()[2] = words_1_and_2;
            record->base()[3] = words_0_and_3;
        }
        goto output;

    decay:
        BLOCK(0x801131E4, 18);
        {
            u32 last = 0;
            for (s32 k = 0; k < base_count; ++k) {
                const u32 base = record->base()[k];
                // Each call keeps three quarters, rounded up: 512, 384, 288 and so on. The
                // rounding stops the fall at 3, so an end value below 3 would never be reached
                // from such a start.
                last = base - (base >> 2);
                record->base()[k] = last;
            }
            // Only base word 3 decides, as last holds the loop's final value. From 512 it takes 16
            // decay calls to reach 7, when a word that began at 768 is at 9.
            if (last > decay_end_base) goto step_row;
        }
        BLOCK(0x8011322C, 2);
        record->lifecycle() = FlickerState::ending;
    step_row:
        JOIN(0x80113234, 8);
        {
            // The flicker leaves the row at 0, so the first decay call uses row 1. The rows then
            // run 2, 3, 4, 5, 0 and round again.
            const u8 next = record->factor_row() + 1;
            record->factor_row() = next;
            if (next < factor_rows) goto output;
        }
        BLOCK(0x80113254, 1);
        record->factor_row() = 0;
    output:
        JOIN(0x80113258, 47);
        {
            const u32 row = factors.get() + 4 * u32(record->factor_row());
            for (s32 k = 0; k < base_count; ++k) {
                const s32 base = record->base()[k];
                const u8 factor = at<u8>(row + k);
                // A factor of 16 leaves the base word as it is; a factor of 8 would turn 530 into
                // 265.
                const u32 scaled = u32(mul(base, factor)) >> 4;
                if (k == base_count - 1) record->byte_01() = 1;
                record->output()[k] = scaled;
            }
        }
        goto finish;

    ending:
        BLOCK(0x80113314, 2);
        CALL(resident_8007A624(record), 0x8011331C);
    finish:
        BLOCK(0x8011331C, 5);
        return frame.ret();
    }
}

// ---- the effect that grows and shrinks ----

constexpr s32 rate_count = 3;

struct GrowShrinkState {
    enum : u8 { set_up, growing, shrinking, ending };
};

// The shift drops the fraction, so a value rising from 0 stops at 81, where (96 - 81) >> 4 is 0.
// The growing state's limit must not exceed 81, or that state would not end.
constexpr s32 eased_goal = 96;
// ramp_least must be at least ramp_fall: the smallest ramp that goes on is 10, and 10 - 5 cannot
// wrap below 0 and pass the test as a large byte.
constexpr u8 grown_enough = 64, ramp_step = 16, ramp_fall = 5, ramp_least = 10;

/// Moves the eased value a sixteenth of the way toward its goal, and answers the new value.
u8 ease(Ptr<GrowShrinkEffect> effect) {
    const u8 value = effect->eased();
    const u8 next = value + ((eased_goal - s32(value)) >> 4);
    effect->eased() = next;
    return next;
}

// Counting from set-up's zeros, growing takes 20 calls, when the eased value goes from 63 to 65.
// Shrinking takes 24 more, as the ramp falls from 128 to 8; the last of these only changes the
// state, and the next call hands the record over.
Answer grow_then_shrink() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GrowShrinkEffect> record{s0};
    constexpr Int lifecycle{v1}, ramp{v0};

    ROUTINE(0x8011348C, 9) {
        frame.open();
        record = a0;
        lifecycle = record->lifecycle();
        if (s32(lifecycle) >= 3) goto three_or_more;
        BLOCK(0x801134B0, 2);
        if (lifecycle != GrowShrinkState::set_up) goto by_state;
        BLOCK(0x801134B8, 2);
        if (lifecycle == GrowShrinkState::set_up) goto set_up;
        BLOCK(0x801134C0, 2);
        goto finish;

    three_or_more:
        BLOCK(0x801134C8, 3);
        if (lifecycle == GrowShrinkState::ending) goto ending;
        BLOCK(0x801134D4, 2);
        goto finish;

    set_up:
        BLOCK(0x801134DC, 4);
        record->lifecycle() = GrowShrinkState::growing;
        record->eased() = 0;
        record->ramp() = 0;
        CALL(resident_rand(), 0x801134EC, 3);
        // The shift scales the draw down to a small step: a draw of 20000 gives 39, and draws
        // below 32768 give 0 to 63.
        record->rate()[0] = s32(random) >> 9;
        CALL(resident_rand(), 0x801134F8, 3);
        record->rate()[1] = s32(random) >> 9;
        CALL(resident_rand(), 0x80113504, 3);
        record->rate()[2] = s32(random) >> 9;
        // v1 is not preserved across calls under the MIPS convention, and the state has changed as
        // well, so it must be read again before the test below.
        lifecycle = record->lifecycle();
    by_state:
        JOIN(0x80113510, 3);
        if (lifecycle != GrowShrinkState::growing) goto shrink;
        BLOCK(0x8011351C, 4);
        // The ramp is read once: the sum is made in the test's delay slot, and only its store is left to do.
        ramp = record->ramp();
        // The sign bit serves as the ramp's stop: steps of 16 take it from 0 to 128 in eight
        // calls, and 128 is negative as a signed byte, so it stays there.
        if (s8(ramp) < 0) goto grow_ease;
        BLOCK(0x8011352C, 1);
        record->ramp() = ramp + ramp_step;
    grow_ease:
        JOIN(0x80113530, 10);
        if (ease(record) < grown_enough) goto accumulate;
        BLOCK(0x80113558, 2);
        record->lifecycle() = GrowShrinkState::shrinking;
        goto accumulate;

    shrink:
        BLOCK(0x80113560, 11);
        // The eased value goes on rising toward its goal in this state; only the ramp falls.
        ease(record);
        {
            const u8 ramp = record->ramp() - ramp_fall;
            record->ramp() = ramp;
            if (ramp >= ramp_least) goto accumulate;
        }
        BLOCK(0x8011358C, 3);
        record->lifecycle() = GrowShrinkState::ending;
        goto finish;

    accumulate:
        BLOCK(0x80113598, 15);
        record->byte_01() = 1;
        for (s32 k = 0; k < rate_count; ++k) {
            // The sum is kept to 16 bits and wraps past 65535. Each rate is fixed at set-up, so
            // each accumulator advances by an equal step in every call that gets here.
            const u16 value = record->accumulator()[k];
            const u16 step = record->rate()[k];
            record->accumulator()[k] = value + step;
        }
        goto finish;

    ending:
        BLOCK(0x801135D4, 2);
        CALL(resident_8007A624(record), 0x801135DC);
    finish:
        BLOCK(0x801135DC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::effect_actors

BODY(stage_h, func_8011394C, stage_h::effect_actors::particle_cloud());
BODY(stage_j, func_80112764, stage_h::effect_actors::particle_cloud());
BODY(stage_l, func_80112600, stage_h::effect_actors::particle_cloud());
BODY(stage_m, func_80111770, stage_h::effect_actors::particle_cloud());
BODY(stage_o, func_801125A8, stage_h::effect_actors::particle_cloud());
BODY(stage_h, func_801149AC, stage_h::effect_actors::sixteen_call_effect());
BODY(stage_j, func_80114020, stage_h::effect_actors::sixteen_call_effect());
BODY(stage_l, func_80113A3C, stage_h::effect_actors::sixteen_call_effect());
BODY(stage_m, func_80112974, stage_h::effect_actors::sixteen_call_effect());
BODY(stage_w, func_801136D8, stage_h::effect_actors::sixteen_call_effect());
// This routine reads its factors at a fixed address, so binding it to another stage would need
// that stage's own table address, as the rising record's routine takes its word table as an
// argument.
BODY(stage_h, func_80113068, stage_h::effect_actors::flicker_then_decay());
BODY(stage_h, func_8011348C, stage_h::effect_actors::grow_then_shrink());
