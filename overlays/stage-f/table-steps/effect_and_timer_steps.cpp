// Step routines that code outside the overlay reaches by address: an effect followed by resident_800519E0 until it
// answers 0, a timer that calls resident_80074590 every sixth call, and a choice by progress byte 0x800BFB05, the byte
// that also chooses the first sequence of the turning interaction actor. Each answers what its caller acts on.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"

namespace stage_f::table_steps {
namespace {

/// Values of phase_byte in the effect step.
enum EffectPhase : u8 { start_effect, effect_countdown, waiting_for_800519E0 };
/// Values of phase_byte in the timer.
enum TimerPhase : u8 { start_timer, timing };

constexpr s16 effect_calls = 10;
constexpr int effect_a0 = 0x805, effect_a2 = -20;
constexpr u8 resident_800519E0_a1 = 15, mark_value = 64;
constexpr Address resident_800519E0_a3 = 0x801318E8;

constexpr s16 timer_calls = 60, call_interval = 6;
constexpr int timer_call_a0 = 8, timer_call_a1 = 6, timer_call_a2 = -30;

/// Answers of the choice.
enum Choice : u8 { choice_clear = 2, choice_set = 3 };

/// The fields that the steps give a meaning.
struct StepRecord : Actor {
    FIELD(s16, countdown, 0x40)
    FIELD(s16, call_countdown, 0x42)
    FIELD(u8, mark_0B, 0x0B)  // written 64 when the effect step "marks the record"
    FIELD(u8, progress, 0x5E)
};

/// Starts an effect at the record, counts ten calls, calls resident_8007ADDC, then repeats resident_800519E0 until
/// that routine answers 0, when it marks the record and answers 1.
Answer effect_then_800519E0_attempts() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr Int phase{v1}, answer{v0};

    ROUTINE(0x8011DDD0, 8) {
        frame.open();
        self = a0;
        phase = self->phase_byte();
        if (phase == start_effect) goto start;
        BLOCK(0x8011DDF0, 3);
        if (phase == effect_countdown) goto count;
        BLOCK(0x8011DDFC, 3);
        if (phase == waiting_for_800519E0) goto attempt;
        BLOCK(0x8011DE08, 2);
        goto answer_0;

    start:
        BLOCK(0x8011DE10, 8);
        self->countdown() = effect_calls;
        CALL(resident_800312D4(effect_a0, word(self->position()), effect_a2), 0x8011DE30, 4);
        ++self->phase_byte();
    count:
        JOIN(0x8011DE40, 7);
        if (--self->countdown() > 0) goto answer_0;
        BLOCK(0x8011DE5C, 2);
        CALL(resident_8007ADDC(self), 0x8011DE64, 4);
        ++self->phase_byte();
    attempt:
        JOIN(0x8011DE74, 7);
        CALL(resident_800519E0(self, resident_800519E0_a1, resource_ptr_table[25], resident_800519E0_a3), 0x8011DE90,
             2);
        if (answer != 0) goto answer_0;
        BLOCK(0x8011DE98, 3);
        self->mark_0B() = mark_value;
        answer = 1;
        goto finish;
    answer_0:
        BLOCK(0x8011DEA4, 1);
        answer = 0;
    finish:
        JOIN(0x8011DEA8, 4);
        return frame.ret();
    }
}

/// Answers 1 once sixty calls have passed, calling resident_80074590(8, 6, -30) every sixth call.
Answer sixty_call_timer() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StepRecord> self{s0};
    constexpr Int phase{v1}, answer{v0};

    ROUTINE(0x8011DF48, 8) {
        frame.open();
        self = a0;
        phase = self->phase_byte();
        if (phase == start_timer) goto start;
        BLOCK(0x8011DF68, 2);
        if (phase == timing) goto tick;
        BLOCK(0x8011DF70, 2);
        goto answer_0;

    start:
        BLOCK(0x8011DF78, 9);
        self->countdown() = timer_calls;
        self->call_countdown() = call_interval;
        ++self->phase_byte();
        goto answer_0;

    tick:
        BLOCK(0x8011DF9C, 5);
        if (--self->call_countdown() > 0) goto count_down;
        BLOCK(0x8011DFB0, 6);
        self->call_countdown() = call_interval;
        CALL(resident_80074590(timer_call_a0, timer_call_a1, timer_call_a2), 0x8011DFC8);
    count_down:
        BLOCK(0x8011DFC8, 7);
        answer = 1;
        if (--self->countdown() <= 0) goto finish;
    answer_0:
        BLOCK(0x8011DFE4, 1);
        answer = 0;
    finish:
        JOIN(0x8011DFE8, 4);
        return frame.ret();
    }
}

/// Answers 2 while progress byte 0x800BFB05 is clear; otherwise writes 2 into the progress byte and answers 3. The game
/// also enters it at its continuation func_8011E3F0, with the value to store in v0.
Answer choose_by_flag() {
    constexpr Ref<StepRecord> self{a0};
    constexpr Int answer{v0};

    ROUTINE(0x8011E3D4, 5) {
        answer = choice_clear;
        if (progress_800BFB05 != 0) goto continuation;
        BLOCK(0x8011E3E8, 2);
        return ret();

    continuation:
        BLOCK(0x8011E3F0, 3);
        self->progress() = u8(answer);
        return ret(choice_set);
    }
}

}  // namespace
}  // namespace stage_f::table_steps

BODY(stage_f, func_8011DDD0, stage_f::table_steps::effect_then_800519E0_attempts());
BODY(stage_f, func_8011DF48, stage_f::table_steps::sixty_call_timer());
BODY(stage_f, func_8011E3D4, stage_f::table_steps::choose_by_flag());
