// The weather's behaviour: calms and gusts take turns at random and drive the snow.
#include "overlays/stage-b/snowfall/weather.h"

namespace stage_b::weather {
namespace {

constexpr int fewest_flakes = 341, most_flakes = 1024, flake_step = 3;
constexpr int calm_speed = -8, gust_speed = -40, drift_step = 8;
constexpr int gust_odds = 24577, gust_sound = 129, pulse_step = 51;  // the odds are out of 32768

constexpr Ref<Weather> self{s1};
constexpr Ref<Wind> wind{s0};
constexpr Int random{v0};

void set_up() {
    self->main_state() = Life::running;
    self->gusting() = false;
    wind->speed() = 0;
    wind->time_left() = 0;
    wind->last_flake() = fewest_flakes;
    wind->veil_fade() = fixed_one;
    wind->scroll() = 0;
    wind->veil_scale() = 0x505050;
    wind->glow(0)->phase() = 0;
    wind->glow(1)->phase() = half_turn;
}

bool speed_may_change() { return (wind->time_left() & 3) == 0; }

void blow() {
    if (stage_b_assets::stage_is_freed() || self->gusting()) {
        if (wind->last_flake() < most_flakes) wind->last_flake() += flake_step;
        if (wind->speed() > gust_speed && speed_may_change()) --wind->speed();
    } else {
        if (wind->last_flake() > fewest_flakes) wind->last_flake() -= flake_step;
        if (wind->speed() < calm_speed && speed_may_change()) ++wind->speed();
    }
    const s16 speed = wind->speed();  // the new speed is read before the drift moves
    self->drift()->x() -= drift_step;
    self->drift()->y() += drift_step;
    self->drift()->z() += speed;
}

constexpr s32 spell_length(s32 sixteenth) { return sixteenth < 4 ? 150 : sixteenth < 10 ? 300 : 450; }

Answer choose_next_spell() {
    SECTION(0x8013ACAC) {
        BLOCK(0x8013ACAC, 2);
        CALL(resident_rand(), 0x8013ACB4, 5);
        if (random < gust_odds) {
            self->gusting() = true;
            CALL(resident_rand(), 0x8013ACD0, 7);
            CALL(play_sound(gust_sound, (random & 15) - 7, -60), 0x8013ACEC);
        } else {
            self->gusting() = false;
        }
        BLOCK(0x8013ACEC, 2);
        CALL(resident_rand(), 0x8013ACF4, 10);
        wind->time_left() = spell_length(random >> 10 & 15);
        return done();
    }
}

Call advance_pulse(Ptr<Pulse> pulse) { return resident_sin(pulse->phase() += pulse_step); }
void set_level(Ptr<Pulse> pulse, s32 sine) { pulse->level() = ((sine >> 1) + fixed_one) >> 1; }

Answer behave() {
    constexpr Frame frame{32, 16, s1, s0, ra};

    ROUTINE(0x8013AB0C, 10) {
        frame.open();
        self = a0;
        wind = self->wind();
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
            if (!is_sheltered()) {
                BLOCK(0x8013ABB0, 42);
                blow();
                if (--wind->time_left() < 0) RUN(0x8013ACAC, 0x8013ACF4, choose_next_spell());
            }
            BLOCK(0x8013AD20, 6);
            CALL(advance_pulse(wind->glow(0)), 0x8013AD38, 10);
            set_level(wind->glow(0), v0);
            CALL(advance_pulse(wind->glow(1)), 0x8013AD60, 5);
            set_level(wind->glow(1), v0);
        }
        WHEN(Life::ending, Life::released) {
            BLOCK(0x8013AD74, 2);
            CALL(release_actor(self), 0x8013AD7C);
        }
        BLOCK(0x8013AD7C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::weather

BODY(stage_b, func_8013AB0C, weather::behave());
