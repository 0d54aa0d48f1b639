// The effect state machine driven by a second record, its test-and-emit step and the fixed emission: effects at a
// point built from a record's x and z and a level of the scratchpad.
#include "overlays/stage-a/main-actor-layout-routines/moved_record.h"

namespace stage_a_large_routines {
namespace {

/// The record whose state the machine keeps.
struct StateRecord : Actor {
    FIELD(u8, slow_flag, 0x06)  // the speed magnitude used for the timer was below 2049
    FIELD(u16, countdown_0E, 0x0E)
};

/// The state record's state. The first five are also the codes that test_and_emit answers; 5 is the state that the
/// idle step takes while the second record's flag_181 is nonzero.
enum EffectState { idle, code_1, code_2, code_3, code_4, state_5, effect_states = 7 };

constexpr int slow_speed = 2048, w_limit = 0x3800, code_2_countdown = 10, repetition_extra = 16;

constexpr Table<Address> state_table{0x80109550};
constexpr Table<u8> timer_table{0x801418D0};
constexpr Routine test_and_emit_routine{0x80113190};

/// The two effects of the pair that the kind-1 path and the fixed emission make. Stage L's copy of test_and_emit
/// makes other ones.
struct EffectPair {
    s32 first, second;
};
constexpr EffectPair own_effects{effect_2313, effect_2314};

constexpr Ref<StateRecord> self{s0};
constexpr Ref<MainActor> second_record{s1};  // laid out as the main actor
constexpr Int m{v1};                         // the speed, and then its magnitude
constexpr LocalRecord<Position> effect_point{16};

/// `level` is the cell that holds the level, read between x and z.
template <class Level>
void set_effect_point(Ptr<Actor> over, const Level& level) {
    effect_point->x() = over->x();
    effect_point->y() = level;
    effect_point->z() = over->z();
}

/// Blocks 7, 4, `count`: RUN(first, first + 0x2C, ...).
Answer emit_pair(int count, EffectPair effects = own_effects) {
    constexpr int y_step_80 = 80, value_7 = 7;

    SECTION(0) {
        CALL(call_effect_point(effects.first, effect_point), 0x00, 7);
        effect_point->y() += y_step_80;
        CALL(call_effect_point(effects.second, effect_point), 0x1C, 4);
        CALL(resident_80074590(value_7, 0, 0), 0x2C, count);
        return done();
    }
}

/// Takes an actor record; its caller stores the level in ground_height just before the call.
Answer fixed_emission() {
    constexpr Frame frame{40, 32, ra};

    ROUTINE(0x8011370C, 14) {
        frame.open();
        set_effect_point(a0.as<Actor>(), ground_height);
        RUN(0x80113744, 0x80113770, emit_pair(4));
        return frame.ret();
    }
}

Answer kind_1_path(EffectPair effects) {
    SECTION(0x801131D8) {
        BLOCK(0x801131D8, 12);
        set_effect_point(self, best_hit_level);
        if (second_record->flag_145()) {
            BLOCK(0x80113208, 3);
            RUN(0x80113214, 0x80113240, emit_pair(2, effects));
            return done(code_2);
        }
        BLOCK(0x80113248, 4);
        CALL(call_effect_point(effect_8, effect_point), 0x80113258, 2);
        return done(code_1);
    }
}

Answer kind_2_path(EffectPair effects) {
    constexpr int level_test_limit = 21, fastest_with_one_effect = 4096;

    SECTION(0x80113260) {
        BLOCK(0x80113260, 3);
        CALL(resident_800489E4(self, self->y()), 0x8011326C, 2);
        s2 = scratchpad;
        if (!v0) {
            BLOCK(0x80113310, 1);
            return done(idle);
        }
        BLOCK(0x80113274, 9);
        if (second_record->y() + second_record->height_offset() - ground_height < level_test_limit) return done(code_4);
        BLOCK(0x80113298, 9);
        set_effect_point(self, ground_height);
        CALL(call_effect_point(effects.first, effect_point), 0x801132BC, 4);
        m = second_record->speed();
        PASS(0x801132CC, 1, m < 0);
        JOIN(0x801132D0, 5);
        if (s16(abs(m)) > fastest_with_one_effect) {
            BLOCK(0x801132E4, 9);
            set_effect_point(self, ground_height);
            CALL(call_effect_point(effect_8, effect_point), 0x80113308, 2);
        }
        return done(code_3);
    }
}

/// Emits by the kind in the second record's flag word, and answers a code 0 to 4.
Answer test_and_emit(EffectPair effects = own_effects) {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};
    constexpr Int kind{v1};

    ROUTINE(0x80113190, 13) {
        frame.open();
        self = a0, second_record = a1;
        if ((kind = second_record->surface_flags() & Surface::kind_mask) == Surface::kind_1) {
            RUN(0x801131D8, 0x80113258, kind_1_path(effects));
            v0 = verdict();
        } else IF (AT(0x801131C4, 3, kind == Surface::kind_2)) {
            RUN(0x80113260, 0x80113310, kind_2_path(effects));
            v0 = verdict();
        } else {
            BLOCK(0x801131D0, 2);
            v0 = idle;
        }
        JOIN(0x80113314, 6);
        return frame.ret();
    }
}

// ---- pacing the effects ----

/// Sets the countdown to T(m), plus `extra`, and leaves w in m.
/// Blocks 1, 6, 1, `count`: RUN(first, first + 0x20, ...).
Answer countdown_to_t(s32 extra, int count) {
    SECTION(0) {
        PASS(0x00, 1, m < 0);
        JOIN(0x04, 6);
        if ((m = u16(abs(m))) > w_limit) {
            BLOCK(0x1C, 1);
            m = w_limit;
        }
        JOIN(0x20, count);
        self->countdown_0E() = timer_table[m >> 11] + extra;
        return done();
    }
}

Answer wait_for_code() {
    constexpr Int code{v0};

    SECTION(0x80113384) {
        if (second_record->flag_181()) {
            BLOCK(0x80113384, 2);
            self->state() = state_5;
            return done();
        }
        BLOCK(0x8011338C, 3);
        CALL(test_and_emit_routine(self, second_record), 0x80113398, 3);
        if (code == idle) return done();
        BLOCK(0x801133A4, 2);
        self->state() = code;
        if (code == code_2) {
            BLOCK(0x801133AC, 3);
            self->countdown_0E() = code_2_countdown;
            return done();
        }
        BLOCK(0x801133B8, 4);
        m = second_record->speed();
        RUN(0x801133C8, 0x801133E8, countdown_to_t(0, 9));
        if (m > slow_speed) {
            BLOCK(0x8011340C, 2);
            self->slow_flag() = false;
        } else {
            BLOCK(0x80113414, 3);
            self->slow_flag() = true;
        }
        return done();
    }
}

/// The countdown with an early end: with the slow flag set, it ends once the second record's speed magnitude is 2049
/// or more, or its flag_145 is set.
/// Passes if the caller is to end it.
Answer count_down_with_early_end() {
    SECTION(0x8011343C) {
        if (--self->countdown_0E() == 0) return done();
        BLOCK(0x8011343C, 4);
        if (!self->slow_flag()) return done(false);
        BLOCK(0x8011344C, 4);
        m = second_record->speed();
        PASS(0x8011345C, 1, m < 0);
        JOIN(0x80113460, 3);
        if (abs(m) > slow_speed) return done();
        BLOCK(0x8011346C, 4);
        if (second_record->flag_145()) {
            BLOCK(0x8011347C, 2);
            self->state() = idle;
        }
        return done(false);
    }
}

/// Takes the state record and the second record, laid out as the main actor.
Answer effect_state_machine() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x8011332C, 10) {
        frame.open();
        self = a0, second_record = a1;
        if ((state = self->state()) >= effect_states) goto finish;
        BLOCK(0x80113354, 8);
        JUMP_OUT(state_table[state])
        CASE(0x80113374, 4) RUN(0x80113384, 0x80113414, wait_for_code());
        CASE(0x80113420, 7) {
            RUN(0x8011343C, 0x8011347C, count_down_with_early_end());
            if (passed()) goto back_to_idle;
        }
        CASE(0x80113484, 7) {
            if (--self->countdown_0E() != 0) goto finish;
        back_to_idle:
            BLOCK(0x801134A0, 2);
            self->state() = idle;
        }
        CASE(0x801134A8, 6) {  // start of repetition
            m = second_record->speed() + second_record->slide_speed();
            RUN(0x801134C0, 0x801134E0, countdown_to_t(0, 14));
            ++self->state();
            if (!second_record->flag_181()) goto back_to_idle;

            BLOCK(0x80113518, 7);  // repetition step
            if (--self->countdown_0E() != 0) goto finish;
            BLOCK(0x80113534, 6);
            m = second_record->speed() + second_record->slide_speed();
            RUN(0x8011354C, 0x8011356C, countdown_to_t(repetition_extra, 18));
            set_effect_point(second_record, best_hit_level);
            CALL(call_effect_point(effect_2313, effect_point), 0x801135B4);
        }
        END_JUMP
    finish:
        BLOCK(0x801135B4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_a_large_routines

BODY(stage_a, func_80113190, stage_a_large_routines::test_and_emit());
// Stage L's copy meets the levels of its own two kinds in the same way, with its own effect numbers; there the two
// records are the object record and the reference record, and the two levels level_height and probe_height.
// stage L: "the level contact effect routine"
BODY(stage_l, func_8010B09C, stage_a_large_routines::test_and_emit({.first = 3846, .second = 3852}));
BODY(stage_a, func_8011332C, stage_a_large_routines::effect_state_machine());
BODY(stage_a, func_8011370C, stage_a_large_routines::fixed_emission());
