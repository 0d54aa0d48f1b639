// The splashes and ripples that the main actor makes as it wades, jumps into water or swims.
#include "overlays/stage-a/main-actor/player.h"

namespace stage_a_player {
namespace {

/// The actor that follows the main actor about and makes the effects.
struct Emitter : Actor {
    FIELD(u8, started_slow, 0x06)
    FIELD(u16, pause, 0x0E)  // until the next effect
};

/// The emitter's state. The first five are also the answers of stir_water.
enum Stir { calm, rippled, plunged, splashed, skimmed, starting_to_swim, stir_states = 7 };

constexpr int slow_speed = 2048, top_speed = 0x3800, plunge_pause = 10, extra_swimming_pause = 16;

constexpr Table<Address> state_cases{0x80109550};
constexpr Table<u8> pauses_by_speed{0x801418D0};
constexpr Routine stir_water_routine{0x80113190};

/// The two effects of a big splash. Stage L's copy of stir_water makes other ones.
struct SplashEffects {
    s32 splash, spray;
};
constexpr SplashEffects own_splash_effects{effect_2313, effect_2314};

constexpr Ref<Emitter> self{s0};
constexpr Ref<Player> player{s1};
constexpr Int speed{v1};
constexpr LocalRecord<Position> spot{16};

/// `level` is the cell that holds the water's height, read between x and z.
template <class Level>
void set_spot(Ptr<Actor> over, const Level& level) {
    spot->x() = over->x();
    spot->y() = level;
    spot->z() = over->z();
}

/// Blocks 7, 4, `count`: RUN(first, first + 0x2C, ...).
Answer make_big_splash(int count, SplashEffects effects = own_splash_effects) {
    constexpr int spray_depth = 80, splash_sound = 7;

    SECTION(0) {
        CALL(spawn_at_effect_point(effects.splash, spot), 0x00, 7);
        spot->y() += spray_depth;
        CALL(spawn_at_effect_point(effects.spray, spot), 0x1C, 4);
        CALL(play_sound(splash_sound, 0, 0), 0x2C, count);
        return done();
    }
}

/// For any actor; the caller leaves the water's level in ground_height.
Answer big_splash() {
    constexpr Frame frame{40, 32, ra};

    ROUTINE(0x8011370C, 14) {
        frame.open();
        set_spot(a0.as<Actor>(), ground_height);
        RUN(0x80113744, 0x80113770, make_big_splash(4));
        return frame.ret();
    }
}

Answer stir_deep_water(SplashEffects effects) {
    SECTION(0x801131D8) {
        BLOCK(0x801131D8, 12);
        set_spot(self, ground_level);
        if (player->jump_phase() != JumpPhase::none) {
            BLOCK(0x80113208, 3);
            RUN(0x80113214, 0x80113240, make_big_splash(2, effects));
            return done(plunged);
        }
        BLOCK(0x80113248, 4);
        CALL(spawn_at_effect_point(effect_8, spot), 0x80113258, 2);
        return done(rippled);
    }
}

Answer stir_shallow_water(SplashEffects effects) {
    constexpr int shallowest = 21, fastest_without_ripple = 4096;

    SECTION(0x80113260) {
        BLOCK(0x80113260, 3);
        CALL(find_ground_height(self, self->y()), 0x8011326C, 2);
        s2 = scratchpad;
        if (!v0) {
            BLOCK(0x80113310, 1);
            return done(calm);
        }
        BLOCK(0x80113274, 9);
        if (player->y() + player->top() - ground_height < shallowest) return done(skimmed);
        BLOCK(0x80113298, 9);
        set_spot(self, ground_height);
        CALL(spawn_at_effect_point(effects.splash, spot), 0x801132BC, 4);
        speed = player->speed();
        PASS(0x801132CC, 1, speed < 0);
        JOIN(0x801132D0, 5);
        if (s16(abs(speed)) > fastest_without_ripple) {
            BLOCK(0x801132E4, 9);
            set_spot(self, ground_height);
            CALL(spawn_at_effect_point(effect_8, spot), 0x80113308, 2);
        }
        return done(splashed);
    }
}

/// Makes the effect that suits the water under the main actor, and answers which.
Answer stir_water(SplashEffects effects = own_splash_effects) {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int kind{v1};

    ROUTINE(0x80113190, 13) {
        frame.open();
        self = a0, player = a1;
        if ((kind = player->surface_flags() & Surface::kind_mask) == Surface::kind_1) {
            RUN(0x801131D8, 0x80113258, stir_deep_water(effects));
            v0 = verdict();
        } else IF (AT(0x801131C4, 3, kind == Surface::kind_2)) {
            RUN(0x80113260, 0x80113310, stir_shallow_water(effects));
            v0 = verdict();
        } else {
            BLOCK(0x801131D0, 2);
            v0 = calm;
        }
        JOIN(0x80113314, 6);
        return frame.ret();
    }
}

// ---- pacing the effects ----

/// Sets the pause by `speed`, and leaves the size that counted there.
/// Blocks 1, 6, 1, `count`: RUN(first, first + 0x20, ...).
Answer pause_by_speed(s32 extra, int count) {
    SECTION(0) {
        PASS(0x00, 1, speed < 0);
        JOIN(0x04, 6);
        if ((speed = u16(abs(speed))) > top_speed) {
            BLOCK(0x1C, 1);
            speed = top_speed;
        }
        JOIN(0x20, count);
        self->pause() = pauses_by_speed[speed >> 11] + extra;
        return done();
    }
}

Answer watch_for_water() {
    constexpr Int stir{v0};

    SECTION(0x80113384) {
        if (player->flag_181()) {
            BLOCK(0x80113384, 2);
            self->state() = starting_to_swim;
            return done();
        }
        BLOCK(0x8011338C, 3);
        CALL(stir_water_routine(self, player), 0x80113398, 3);
        if (stir == calm) return done();
        BLOCK(0x801133A4, 2);
        self->state() = stir;
        if (stir == plunged) {
            BLOCK(0x801133AC, 3);
            self->pause() = plunge_pause;
            return done();
        }
        BLOCK(0x801133B8, 4);
        speed = player->speed();
        RUN(0x801133C8, 0x801133E8, pause_by_speed(0, 9));
        if (speed > slow_speed) {
            BLOCK(0x8011340C, 2);
            self->started_slow() = false;
        } else {
            BLOCK(0x80113414, 3);
            self->started_slow() = true;
        }
        return done();
    }
}

/// The long pause of a slow wade ends as soon as the main actor speeds up or jumps. Passes if the caller is to end it.
Answer sit_out_wading_pause() {
    SECTION(0x8011343C) {
        if (--self->pause() == 0) return done();
        BLOCK(0x8011343C, 4);
        if (!self->started_slow()) return done(false);
        BLOCK(0x8011344C, 4);
        speed = player->speed();
        PASS(0x8011345C, 1, speed < 0);
        JOIN(0x80113460, 3);
        if (abs(speed) > slow_speed) return done();
        BLOCK(0x8011346C, 4);
        if (player->jump_phase() != JumpPhase::none) {
            BLOCK(0x8011347C, 2);
            self->state() = calm;
        }
        return done(false);
    }
}

/// Takes the emitter and the main actor.
Answer make_splashes() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x8011332C, 10) {
        frame.open();
        self = a0, player = a1;
        if ((state = self->state()) >= stir_states) goto finish;
        BLOCK(0x80113354, 8);
        JUMP_OUT(state_cases[state])
        CASE(0x80113374, 4) RUN(0x80113384, 0x80113414, watch_for_water());
        CASE(0x80113420, 7) {
            RUN(0x8011343C, 0x8011347C, sit_out_wading_pause());
            if (passed()) goto calm_down;
        }
        CASE(0x80113484, 7) {
            if (--self->pause() != 0) goto finish;
        calm_down:
            BLOCK(0x801134A0, 2);
            self->state() = calm;
        }
        CASE(0x801134A8, 6) {  // starting_to_swim
            speed = player->speed() + player->slide_speed();
            RUN(0x801134C0, 0x801134E0, pause_by_speed(0, 14));
            ++self->state();
            if (!player->flag_181()) goto calm_down;

            BLOCK(0x80113518, 7);  // swimming
            if (--self->pause() != 0) goto finish;
            BLOCK(0x80113534, 6);
            speed = player->speed() + player->slide_speed();
            RUN(0x8011354C, 0x8011356C, pause_by_speed(extra_swimming_pause, 18));
            set_spot(player, ground_level);
            CALL(spawn_at_effect_point(effect_2313, spot), 0x801135B4);
        }
        END_JUMP
    finish:
        BLOCK(0x801135B4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_player

BODY(stage_a, func_80113190, stage_a_player::stir_water());
// Stage L's copy meets the levels of its own ground kinds 1 and 2 in the same way.
BODY(stage_l, func_8010B09C, stage_a_player::stir_water({.splash = 3846, .spray = 3852}));
BODY(stage_a, func_8011332C, stage_a_player::make_splashes());
BODY(stage_a, func_8011370C, stage_a_player::big_splash());
