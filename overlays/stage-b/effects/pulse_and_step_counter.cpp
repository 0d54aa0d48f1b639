// The shrink-and-regrow pulse effect actor and the small timed handler of the same shape, the step counter routine: a
// level lowered while above 0 and raised back to 0x1000 while +0x4A and counters advance.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace stage_b_effects {
namespace {

using namespace effects;

struct LevelFields : Record {
    FIELD(s16, level, 0)         // 0x1000 at the start of the run
    FIELD(s16, step_counter, 2)  // the step counter routine's name
    FIELD(s16, frame_timer, 4)   // the pulse's name
    FIELD(s16, counter, 4)       // the step counter routine's name
    FIELD(s16, half_52, 2)       // in the start that both routines share
    FIELD(s16, half_54, 4)       // in the start that both routines share
};

/// The record of the pulse effect and of the step counter routine: both keep a level at +0x50.
struct LevelEffect : EffectActor {
    FIELD(u8, byte_29, 0x29)
    FIELD(s16, turn_value, 0x4A)  // the pulse's
    FIELD(u8, run_phase, 0x05)
    FIELD(s16, half_4A, 0x4A)  // the step counter routine's
    NESTED(LevelFields, levels, 0x50)
};

enum PulsePhase { starting, shrinking, regrowing };  // the pulse effect's run phases
enum Phase { phase_0, phase_1, phase_2 };            // the step counter routine's run phases
constexpr s32 level_step = fixed_one / 10;

constexpr Frame frame{0x18, 0x10, ra};
constexpr Ref<LevelEffect> self{a0};
constexpr Ref<LevelFields> levels{a2};
constexpr Int main_state{v1}, p{a1}, run_phase{a1}, level{v1};  // p: the pulse effect's run phase

void clear_byte_and_halves() {
    self->byte_29() = 0;
    self->triple_48()->xy_word() = 0;
    self->triple_48()->z_word() = 0;
}

/// The start of both routines' run. It clears +0x54, the pulse's frame timer and the other routine's counter, and
/// +0x52, the other routine's step counter.
void start() {
    levels->level() = fixed_one;
    levels->half_52() = 0;
    levels->half_54() = 0;
    self->run_phase() = shrinking;
}

/// The last step passes below 0.
Answer lower_level() {
    SECTION(0) {
        BLOCK(0x00, 4);
        level = levels->level();
        if (level > 0) {
            BLOCK(0x10, 1);
            levels->level() = level - level_step;
        }
        return done();
    }
}

Answer raise_level() {
    SECTION(0) {
        BLOCK(0x00, 5);
        level = levels->level();
        if (level < fixed_one) {
            BLOCK(0x14, 2);
            levels->level() = level + level_step;
        } else {
            BLOCK(0x1C, 1);
            self->main_state() = Life::end;
        }
        return done();
    }
}

// ---- the pulse effect actor ----

Answer run_pulse() {
    constexpr s32 timer_step = 6, turn_step = 34, timer_limit = 128;

    SECTION(0x8013C0AC) {
        BLOCK(0x8013C0AC, 4);
        p = self->run_phase();
        RUN(0x8013C0BC, 0x8013C0DC, section::pass_short_tree_of_three(p));
        SELECT(p)
        WHEN(starting) {
            BLOCK(0x8013C0E4, 5);
            start();
        }
        WHEN(shrinking) {
            RUN(0x8013C0F8, 0x8013C108, lower_level());
            JOIN(0x8013C10C, 5);
            if (levels->frame_timer() >= timer_limit) {
                BLOCK(0x8013C120, 2);
                self->run_phase() = regrowing;
            }
        }
        WHEN(regrowing) {
            RUN(0x8013C128, 0x8013C144, raise_level());
        }
        JOIN(0x8013C148, 9);
        levels->frame_timer() += timer_step;
        self->turn_value() += turn_step;
        CALL(resident_8002B278(self), 0x8013C16C, 2);
        return done();
    }
}

Answer pulse_effect() {
    ROUTINE(0x8013C050, 6) {
        frame.open();
        levels = self->levels();
        main_state = self->main_state();
        RUN(0x8013C068, 0x8013C090, section::pass_long_merged_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8013C098, 5);
            clear_byte_and_halves();
            self->state_word() = Life::running;
        }
        WHEN(Life::running) {
            RUN(0x8013C0AC, 0x8013C16C, run_pulse());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013C174, 2);
            CALL(resident_8007A624(self), 0x8013C17C);
        }
        BLOCK(0x8013C17C, 4);
        return frame.ret();
    }
}

// ---- the one whose step counter wraps at 32 ----

Answer run_step_counter_effect() {
    constexpr s32 counter_step = 9, half_4A_step = 0x199, counter_limit = 384, step_counter_step = 2,
                  step_counter_mask = 31;

    SECTION(0x8013C1F0) {
        BLOCK(0x8013C1F0, 5);
        {  // +0x4A is read before the phase
            const s32 half_4A = self->half_4A();
            run_phase = self->run_phase();
            self->half_4A() = half_4A + half_4A_step;
        }
        RUN(0x8013C204, 0x8013C228, section::pass_wide_tree_of_three(run_phase));
        SELECT(run_phase)
        WHEN(phase_0) {
            BLOCK(0x8013C230, 5);
            start();
        }
        WHEN(phase_1) {
            RUN(0x8013C244, 0x8013C254, lower_level());
            JOIN(0x8013C258, 9);
            if ((levels->counter() += counter_step) >= counter_limit) {
                BLOCK(0x8013C27C, 2);
                self->run_phase() = phase_2;
            }
        }
        WHEN(phase_2) {
            RUN(0x8013C284, 0x8013C2A0, raise_level());
            JOIN(0x8013C2A4, 4);
            levels->counter() += counter_step;
        }
        JOIN(0x8013C2B4, 6);
        levels->step_counter() = (levels->step_counter() + step_counter_step) & step_counter_mask;
        CALL(resident_8002B278(self), 0x8013C2CC, 2);
        return done();
    }
}

Answer step_counter_effect() {
    ROUTINE(0x8013C18C, 6) {
        frame.open();
        levels = self->levels();
        main_state = self->main_state();
        a1 = 1;
        RUN(0x8013C1A4, 0x8013C1CC, section::pass_long_merged_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x8013C1D4, 7);
            clear_byte_and_halves();
            self->main_state() = Life::running;
            self->run_phase() = phase_0;
            self->sub_state() = 0;
        }
        WHEN(Life::running) {
            RUN(0x8013C1F0, 0x8013C2CC, run_step_counter_effect());
        }
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013C2D4, 2);
            CALL(resident_8007A624(self), 0x8013C2DC);
        }
        BLOCK(0x8013C2DC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013C050, stage_b_effects::pulse_effect());
BODY(stage_b, func_8013C18C, stage_b_effects::step_counter_effect());
