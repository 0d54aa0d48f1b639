// The calm and swell actor's behaviour: a calm or a swell mode, picked at random for a random length, grows or thins
// the dot field and moves its drift, and two oscillators run in opposite phase.
#include "overlays/stage-b/calm-and-swell-actor/calm_and_swell.h"

namespace stage_b::calm_and_swell {
namespace {

// Drives the numbers that the dot field is drawn from. Each run in the running state advances both
// oscillators, but the mode logic and its timer move only while main_actor's byte is below the
// gate, so a mode pauses rather than runs out. Within a gated run the present mode is applied
// first and the timer lowered afterwards, so a newly chosen mode takes effect on the next gated
// run. The helpers share self and parameters through registers that behave loads first.
constexpr int set_up_count = 341, swell_limit = 1024, count_step = 3;
constexpr int calm_half_54_limit = -8, swell_half_54_limit = -40, drift_step = 8;
constexpr int swell_below = 24577, call_129 = 129, phase_step = 51;  // a random value below swell_below picks swell

constexpr Ref<CalmAndSwellActor> self{s1};
constexpr Ref<ParameterFields> parameters{s0};
constexpr Int random{v0};

void set_up() {
    self->main_state() = Life::running;
    self->mode() = calm;
    parameters->half_54() = 0;
    // The first gated run lowers this to -1 and so chooses a mode at once.
    parameters->mode_timer() = 0;
    parameters->count() = set_up_count;
    parameters->element_level() = fixed_one;
    parameters->element_phase() = 0;
    parameters->byte_triple() = 0x505050;
    parameters->oscillator(0)->phase() = 0;
    parameters->oscillator(1)->phase() = half_turn;
}

bool every_fourth_run() { return (parameters->mode_timer() & 3) == 0; }

void step_mode() {
    if (stage_b_assets::progress_800BFE56_bit_0x10() || self->mode()) {
        // The limit is tested before the step, so count climbs from 341 by threes through 1022 to
        // 1025. Calm brings it back to exactly 341.
        if (parameters->count() < swell_limit) parameters->count() += count_step;
        if (parameters->half_54() > swell_half_54_limit && every_fourth_run()) --parameters->half_54();
    } else {
        if (parameters->count() > set_up_count) parameters->count() -= count_step;
        // Calm raises the value only to -8, never back to the 0 of set_up; a value already above
        // -8 stays as it is.
        if (parameters->half_54() < calm_half_54_limit && every_fourth_run()) ++parameters->half_54();
    }
    const s16 half_54 = parameters->half_54();  // the new value is read before the drift moves
    // The drift needs no range check: the dots keep only the low 11 bits of a coordinate, and a
    // 16-bit wrap leaves those unchanged.
    self->drift()->x() -= drift_step;
    self->drift()->y() += drift_step;
    self->drift()->z() += half_54;
}

constexpr s32 mode_length(s32 k) { return k < 4 ? 150 : k < 10 ? 300 : 450; }

Answer choose_next_mode() {
    SECTION(0x8013ACAC) {
        BLOCK(0x8013ACAC, 2);
        CALL(resident_rand(), 0x8013ACB4, 5);
        if (random < swell_below) {
            self->mode() = swell;
            CALL(resident_rand(), 0x8013ACD0, 7);
            CALL(resident_80074590(call_129, (random & 15) - 7, -60), 0x8013ACEC);
        } else {
            self->mode() = calm;
        }
        BLOCK(0x8013ACEC, 2);
        CALL(resident_rand(), 0x8013ACF4, 10);
        // Of the 16 values of k, 4 give 150, 6 give 300 and 6 give 450. A random value of 12288
        // gives k = 12, hence 450.
        parameters->mode_timer() = mode_length(random >> 10 & 15);
        return done();
    }
}

Call advance(Ptr<Oscillator> oscillator) { return resident_sin(oscillator->phase() += phase_step); }
// A sine of 4096 gives (2048 + 4096) >> 1 = 3072, 0 gives 2048 and -4096 gives 1024.
void set_output(Ptr<Oscillator> oscillator, s32 sine) { oscillator->output() = ((sine >> 1) + fixed_one) >> 1; }

Answer behave() {
    constexpr Frame frame{32, 16, s1, s0, ra};

    ROUTINE(0x8013AB0C, 10) {
        frame.open();
        self = a0;
        parameters = self->parameters();
        SELECT(self->main_state())
        WHEN(Life::set_up) {
            BLOCK(0x8013AB54, 16);
            set_up();
            // The set-up run goes straight on into a full running step.
            goto run;
        }
        WHEN(Life::running) {
        run:
            JOIN(0x8013AB94, 7);
            self->byte_01() = true;
            if (!main_actor_byte_2A_from_44()) {
                BLOCK(0x8013ABB0, 42);
                step_mode();
                // The test is for below zero, so a length of 150 lasts 151 gated runs.
                if (--parameters->mode_timer() < 0) RUN(0x8013ACAC, 0x8013ACF4, choose_next_mode());
            }
            BLOCK(0x8013AD20, 6);
            CALL(advance(parameters->oscillator(0)), 0x8013AD38, 10);
            set_output(parameters->oscillator(0), v0);
            // Both phases move by the same step, which preserves the half turn that set_up put
            // between them.
            CALL(advance(parameters->oscillator(1)), 0x8013AD60, 5);
            set_output(parameters->oscillator(1), v0);
        }
        WHEN(Life::closing_2, Life::closing_3) {  // both closing states hand the actor to resident_8007A624
            BLOCK(0x8013AD74, 2);
            CALL(resident_8007A624(self), 0x8013AD7C);
        }
        BLOCK(0x8013AD7C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::calm_and_swell

BODY(stage_b, func_8013AB0C, calm_and_swell::behave());
