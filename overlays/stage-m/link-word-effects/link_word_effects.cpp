// Two small effects with the same state byte +0x04: 0 sets up and runs in the same call, 1 runs, and 2 and 3 release
// the record through resident_8007A624.
// The link-word effect runs while other code keeps a link word in its record, and hands the record to
// resident_8002B278, and to resident_80031780 when that answers 0; the periodic trigger effect moves its halfword
// +0x2E on every run and calls resident_80074590 at random intervals.
#include "game/effects.h"

namespace stage_m::link_word_effects {
namespace {

using namespace effects;

struct EffectState {
    enum : u8 { set_up, running, release_2, release_3 };  // 2 and 3 both release the record
};

constexpr Int state{v1}, one{a0}, random{v0};

// ---- the link-word effect ----

struct LinkWordEffect : EffectActor {
    FIELD(u32, link_copy, 0x34)  // the link word as this run found it
    FIELD(u32, link_word, 0x38)  // set by other code; 0 ends the effect
    FIELD(u16, half_48, 0x48)    // both given one random value at set-up
    FIELD(u16, half_4A, 0x4A)
};

/// Both halfwords take one random value from 384 to 895.
constexpr u32 random_mask = 0x1FF;
constexpr s32 least_value = 384;

/// a0: the effect. No result.
Answer run_link_word_effect() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<LinkWordEffect> self{s0};
    constexpr Int link{v0};

    ROUTINE(0x80112704, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == EffectState::running) goto run;
        BLOCK(0x80112724, 2);
        if (s32(state) >= 2) goto two_or_more;
        BLOCK(0x8011272C, 2);
        if (state == EffectState::set_up) goto set_up;
        BLOCK(0x80112734, 2);
        goto finish;

    two_or_more:
        BLOCK(0x8011273C, 3);
        v0 = s32(state) < 4;
        if (v0 == 0) goto finish;
        BLOCK(0x80112748, 2);
        goto release;

    set_up:
        BLOCK(0x80112750, 2);
        self->main_state() = u8(one);
        CALL(resident_rand(), 0x80112758, 4);
        {
            const u16 value = (random & random_mask) + least_value;
            self->half_4A() = value;
            self->half_48() = value;
        }

    run:
        JOIN(0x80112768, 4);
        link = self->link_word();
        self->link_copy() = u32(link);
        if (link != 0) goto call_8002B278;
        BLOCK(0x80112778, 3);
        self->main_state() = EffectState::release_2;
        goto finish;

    call_8002B278:
        BLOCK(0x80112784, 2);
        CALL(resident_8002B278(self), 0x8011278C, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x80112794, 2);
        CALL(resident_80031780(self), 0x8011279C, 2);
        goto finish;

    release:
        BLOCK(0x801127A4, 2);
        CALL(resident_8007A624(self), 0x801127AC);
    finish:
        BLOCK(0x801127AC, 4);
        return frame.ret();
    }
}

// ---- the periodic trigger effect ----

struct PeriodicTriggerEffect : EffectActor {
    FIELD(u32, word_50, 0x50)            // 0x0FEDCBA7 at set-up
    FIELD(s32, trigger_countdown, 0x54)  // the trigger fires on the run that finds it at 0
};

constexpr u32 word_50_at_set_up = 0x0FEDCBA7;
constexpr s32 step_2E = 8;

/// The interval set at each trigger: bits 10-13 of a random value select one of three.
constexpr u32 interval_shift = 10, interval_mask = 15;
constexpr s32 short_below = 4, middle_below = 10;
constexpr s32 short_interval = 60, middle_interval = 120, long_interval = 180;

/// The trigger's call of resident_80074590: a0 = 139, a1 from -7 to 8 and a2 = -10.
constexpr s32 trigger_a0 = 139, trigger_a2 = -10;
constexpr u32 a1_mask = 15;
constexpr s32 a1_offset = 7;

/// a0: the effect. No result.
Answer run_periodic_trigger_effect() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PeriodicTriggerEffect> self{s0};
    constexpr Int left{v0}, choice{v1}, interval{v0};

    ROUTINE(0x80112880, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == EffectState::running) goto run;
        BLOCK(0x801128A0, 2);
        if (s32(state) >= 2) goto two_or_more;
        BLOCK(0x801128A8, 2);
        if (state == EffectState::set_up) goto set_up;
        BLOCK(0x801128B0, 2);
        goto finish;

    two_or_more:
        BLOCK(0x801128B8, 3);
        v0 = s32(state) < 4;
        // The game flow controller enters here too (0x801128BC), with a v0 of its own.
        ENTRY(0x801128BC, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x801128C4, 2);
        goto release;

    set_up:
        BLOCK(0x801128CC, 4);
        self->main_state() = u8(one);
        self->word_50() = word_50_at_set_up;
        self->trigger_countdown() = one;

    run:
        JOIN(0x801128DC, 10);
        left = self->trigger_countdown();
        self->byte_01() = 1;
        self->half_2E() += step_2E;
        self->trigger_countdown() = left - 1;
        if (left != 0) goto finish;

        BLOCK(0x80112904, 2);
        CALL(resident_rand(), 0x8011290C, 5);
        choice = (s32(random) >> interval_shift) & interval_mask;
        interval = short_interval;
        if (s32(choice) < short_below) goto store_interval;
        BLOCK(0x80112920, 3);
        interval = middle_interval;
        if (s32(choice) < middle_below) goto store_interval;
        BLOCK(0x8011292C, 1);
        interval = long_interval;
    store_interval:
        JOIN(0x80112930, 2);
        self->trigger_countdown() = interval;
        CALL(resident_rand(), 0x80112938, 7);
        CALL(resident_80074590(trigger_a0, s8((random & a1_mask) - a1_offset), trigger_a2), 0x80112954, 2);
        goto finish;

    release:
        BLOCK(0x8011295C, 2);
        CALL(resident_8007A624(self), 0x80112964);
    finish:
        BLOCK(0x80112964, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::link_word_effects

BODY(stage_m, func_80112704, stage_m::link_word_effects::run_link_word_effect());
BODY(stage_m, func_80112880, stage_m::link_word_effects::run_periodic_trigger_effect());
