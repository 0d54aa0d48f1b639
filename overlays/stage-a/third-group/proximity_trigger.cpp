// The third group's proximity trigger handler: it keeps turned toward ref_position, and runs its timed sequence when
// ref_position is close.
#include "game/compare_tree.h"
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Each call measures the distance band, runs the current sub-state, then keeps the record turning
// unless the sequence's countdown has run. A close band has to hold over two calls before the
// sequence starts. The sub-states share one timer, so a countdown depends on the value loaded
// before it. timer_step_ran carries the sequence's outcome to the turn at the end of the same
// call.
constexpr int sequence_time = 6, hold_time = 60;
constexpr int mode_6 = 6;  // resident_80077CFC's a3 with motion 1

constexpr Ref<ThirdGroupObject> self{s0};
constexpr Int timer_step_ran{s2};  // the timer step of the sequence has run, and so it does not turn

/// Lets a turn finish first.
Answer run_sequence() {
    enum Step { selecting_motion, height_test, counting };
    constexpr Int step{v1};

    SECTION(0x80135D74) {
        BLOCK(0x80135D74, 4);
        step = self->step();
        RUN(0x80135D84, 0x80135DA4, section::pass_short_tree_of_three(step));
        if (step > counting) return done();
        if (step == counting) goto count_down;
        if (step == selecting_motion) {
            BLOCK(0x80135DAC, 4);
            // An unfinished turn keeps the sequence at this step: the return leaves timer_step_ran
            // false, so keep_facing still steps the turn on.
            if (self->half_turn_state() != Turn::idle) return done();
            BLOCK(0x80135DBC, 7);
            CALL(select_motion(self, Motion::motion_1, mode_6), 0x80135DD8, 4);
            self->timer() = sequence_time;
            ++self->step();
        }
        JOIN(0x80135DE8, 8);
        if (effect_plays(self)) RUN(0x80135E08, 0x80135E1C, cue_and_step_on(self, StartKind::kind_1));
    count_down:
        // The first two steps fall through to here, so the timer also counts on the call that
        // loads it: 6 becomes 5 at once and reaches 0 on the sixth call, whether or not
        // effect_plays has answered.
        JOIN(0x80135E2C, 7);
        timer_step_ran = true;
        if (--self->timer() == 0) {
            BLOCK(0x80135E48, 6);
            self->kind_active_byte() = ActorFlag::bit_0x01;
            back_to_state_1(self);
            self->movement_mode() = 0;
        }
        return done();
    }
}

Answer keep_facing() {
    constexpr Int must_turn_answer{v0};

    SECTION(0x80135EA0) {
        BLOCK(0x80135EA0, 4);
        if (self->half_turn_state() != Turn::idle) {
            BLOCK(0x80135EC8, 2);
            return leave_to_callee(step_half_turn(self), 0x80135ED0);
        }
        BLOCK(0x80135EB0, 2);
        CALL(must_turn(self), 0x80135EB8, 2);
        if (must_turn_answer) {
            BLOCK(0x80135EC0, 2);
            // This only requests the turn; step_half_turn runs from a later call, which finds the
            // state no longer idle.
            self->half_turn_state() = Turn::requested;
        }
        return done();
    }
}

Answer proximity_trigger_handler() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int band_answer{v0}, band{s1}, sub_state{v1};

    ROUTINE(0x80135CB8, 8) {
        frame.open();
        self = a0, timer_step_ran = false;
        CALL(distance_band(self), 0x80135CD8, 3);
        // The answer has to leave v0 before record_ahead runs, as a call may overwrite that
        // register; s1 is preserved across calls.
        band = band_answer;
        CALL(record_ahead(self), 0x80135CE4, 4);
        sub_state = self->sub_state();
        RUN(0x80135CF4, 0x80135D20, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(ProximityStep::waiting) {
            BLOCK(0x80135D28, 2);
            if (band < Range::band_1) goto turn;
            BLOCK(0x80135D30, 3);
            self->sub_state() = ProximityStep::confirming;
            // With 1 here, a band still close on the next call takes the timer to 0 and starts the
            // sequence; a far band on that call returns to waiting.
            self->timer() = 1;
        }
        WHEN(ProximityStep::confirming) {
            BLOCK(0x80135D3C, 2);
            if (band < Range::band_1) goto wait_again;
            BLOCK(0x80135D44, 7);
            if (--self->timer() != 0) goto turn;
            BLOCK(0x80135D60, 5);
            self->step() = 0;
            ++self->sub_state();
        }
        WHEN(ProximityStep::sequence) RUN(0x80135D74, 0x80135E48, run_sequence());
        WHEN(ProximityStep::holding) {
            BLOCK(0x80135E60, 4);
            // While the code matches, the timer is refilled, so the 60 calls of holding count down
            // only once it stops matching.
            if (scratch_1F800207 == trigger_code) {
                BLOCK(0x80135E70, 2);
                self->timer() = hold_time;
                goto turn;
            }
            BLOCK(0x80135E78, 7);
            if (--self->timer() != 0) goto turn;
        wait_again:
            BLOCK(0x80135E94, 1);
            self->sub_state() = ProximityStep::waiting;
        }
    turn:
        JOIN(0x80135E98, 2);
        if (!timer_step_ran) RUN(0x80135EA0, 0x80135EC8, keep_facing());
        BLOCK(0x80135ED0, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80135CB8, proximity_trigger_handler());
