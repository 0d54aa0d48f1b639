// The weather's behaviour: calms and gusts take turns at random and drive the snow.
#include "overlays/stage-b/snowfall/calm_and_swell.h"

namespace stage_b::calm_and_swell {
namespace {

// Drives the dot field by switching at random between a calm and a swell mode. On each run outside
// the last zones, blow eases the dot count and the speed towards the bounds of the current mode
// and moves the drift; then time_left counts down, and below zero choose_next_spell picks a mode
// and a length. The two glow pulses advance in every zone. Set-up goes straight on into the
// running work.
constexpr int fewest_flakes = 341, most_flakes = 1024, flake_step = 3;
constexpr int calm_speed = -8, gust_speed = -40, drift_step = 8;
constexpr int gust_odds = 24577, gust_sound = 129, pulse_step = 51;  // the odds are out of 32768

constexpr Ref<CalmAndSwellActor> self{s1};
constexpr Ref<DotField> dot_field{s0};
constexpr Int random{v0};

void set_up() {
    self->main_state() = Life::running;
    self->swell_mode() = false;
    dot_field->speed() = 0;
    // With 0 here the first countdown gives -1, so the first run outside the last zones already
    // chooses a spell.
    dot_field->time_left() = 0;
    dot_field->last_dot() = fewest_flakes;
    dot_field->element_level() = fixed_one;
    dot_field->element_phase() = 0;
    dot_field->byte_triple() = 0x505050;
    dot_field->glow(0)->phase() = 0;
    dot_field->glow(1)->phase() = half_turn;
}

// True on every fourth value of the countdown, so going from -8 to -40 takes about 128 runs, less
// than the shortest spell of 150.
bool speed_may_change() { return (dot_field->time_left() & 3) == 0; }

void blow() {
    if (stage_b_assets::in_plain_form() || self->swell_mode()) {
        // The bound is tested before the step: from 341 the value climbs by 3 to 1022 and stops at
        // 1025, from where the same steps lead back to exactly 341.
        if (dot_field->last_dot() < most_flakes) dot_field->last_dot() += flake_step;
        if (dot_field->speed() > gust_speed && speed_may_change()) --dot_field->speed();
    } else {
        if (dot_field->last_dot() > fewest_flakes) dot_field->last_dot() -= flake_step;
        if (dot_field->speed() < calm_speed && speed_may_change()) ++dot_field->speed();
    }
    const s16 speed = dot_field->speed();  // the new speed is read before the drift moves
    self->drift()->x() -= drift_step;
    self->drift()->y() += drift_step;
    self->drift()->z() += speed;
}

// Of the sixteen inputs, 0 to 3 give 150, 4 to 9 give 300 and 10 to 15 give 450.
constexpr s32 spell_length(s32 sixteenth) { return sixteenth < 4 ? 150 : sixteenth < 10 ? 300 : 450; }

Answer choose_next_spell() {
    SECTION(0x8013ACAC) {
        BLOCK(0x8013ACAC, 2);
        CALL(resident_rand(), 0x8013ACB4, 5);
        // About three draws in four choose the swell, whatever the last mode was, so a mode can
        // follow itself.
        if (random < gust_odds) {
            self->swell_mode() = true;
            CALL(resident_rand(), 0x8013ACD0, 7);
            CALL(play_sound(gust_sound, (random & 15) - 7, -60), 0x8013ACEC);
        } else {
            self->swell_mode() = false;
        }
        BLOCK(0x8013ACEC, 2);
        CALL(resident_rand(), 0x8013ACF4, 10);
        dot_field->time_left() = spell_length(random >> 10 & 15);
        return done();
    }
}

Call advance_pulse(Ptr<Pulse> pulse) { return resident_sin(pulse->phase() += pulse_step); }
// For a sine between minus and plus fixed_one, the level stays between a quarter and three
// quarters of fixed_one; a sine of 0 gives half.
void set_level(Ptr<Pulse> pulse, s32 sine) { pulse->level() = ((sine >> 1) + fixed_one) >> 1; }

Answer behave() {
    constexpr Frame frame{32, 16, s1, s0, ra};

    ROUTINE(0x8013AB0C, 10) {
        frame.open();
        self = a0;
        dot_field = self->dot_field();
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x8013AB54, 16);
            set_up();
            goto run;
        }
        WHEN(Life::running) {
        run:
            JOIN(0x8013AB94, 7);
            self->frame_flag() = true;
            if (!in_last_zones()) {
                BLOCK(0x8013ABB0, 42);
                blow();
                if (--dot_field->time_left() < 0) RUN(0x8013ACAC, 0x8013ACF4, choose_next_spell());
            }
            BLOCK(0x8013AD20, 6);
            CALL(advance_pulse(dot_field->glow(0)), 0x8013AD38, 10);
            set_level(dot_field->glow(0), v0);
            CALL(advance_pulse(dot_field->glow(1)), 0x8013AD60, 5);
            set_level(dot_field->glow(1), v0);
        }
        WHEN(Life::state_2, Life::released) {
            BLOCK(0x8013AD74, 2);
            CALL(release_actor(self), 0x8013AD7C);
        }
        BLOCK(0x8013AD7C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::calm_and_swell

BODY(stage_b, func_8013AB0C, calm_and_swell::behave());
