// The spin actor's wake state: it waits until ref_position comes within the range test, then runs a short wake-up
// sequence (a 60-call pause with effects, then up to two 60-call moves, forward and back) and hands over to the spin
// attack.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

// Waits, then winds up for the spin attack a little on each call. wake() chooses between the wait
// and wake_up() by sub_state, and wake_up() between the pause and a move by step, with state_timer
// counting both down. The two fields lie at the offsets where struck.cpp keeps spin_left and
// spin_rate, so their values hold for this state only and are set here before they are used.
struct Waking : SpinActor {
    FIELD(s16, move_count, 0x40)  // 0 during the first move, 1 during the second
    FIELD(s16, state_timer, 0x42)
};

enum SubState { waiting, waking };
enum Step { pause, move };
constexpr int step_calls = 60, move_speed_value = 0x1000;

constexpr Ref<Waking> self{s0};

Answer wake_up() {
    constexpr Int step{s2};

    SECTION(0x80133EE4) {
        BLOCK(0x80133EE4, 5);
        if (effect_is_due()) {
            BLOCK(0x80133EF8, 2);
            CALL(start_jittered_effect(self, 0), 0x80133F00);
        }
        BLOCK(0x80133F00, 4);
        step = self->step();
        PASS(0x80133F10, 2, step != pause);
        PASS(0x80133F18, 2, step > move);
        SELECT(step)
        WHEN(pause) {
            BLOCK(0x80133F20, 7);
            // The timer is tested ahead of the range, so the pause makes at most 59 range tests
            // and its 60th call goes straight to the attack. The first test that succeeds ends the
            // pause early and starts the first move.
            if (--self->state_timer() == 0) goto to_spin_attack;
            BLOCK(0x80133F3C, 2);
            CALL(test_range(self, window_mode_1), 0x80133F44, 3);
            if (answer == out_of_range) return done();
            BLOCK(0x80133F50, 8);
            self->state_timer() = step_calls;
            self->move_count() = 0;
            self->move_speed() = move_speed_value;
            ++self->step();
        }
        WHEN(move) {
            BLOCK(0x80133F70, 2);
            CALL(motion_step(self, keep_spin), 0x80133F78, 7);
            if (--self->state_timer() != 0) return done();
            BLOCK(0x80133F94, 4);
            // The second move leads to the attack without a range test. At its longest the
            // sequence takes 59 + 60 + 60 = 179 calls.
            if (self->move_count()) goto spin_attack_start;
            BLOCK(0x80133FA4, 3);
            CALL(test_range(self, window_mode_1), 0x80133FB0, 3);
            if (answer == out_of_range) goto to_spin_attack;
            BLOCK(0x80133FBC, 5);
            self->state_timer() = step_calls;
            self->move_count() = 1;
            self->move_speed() = -move_speed_value;
        }
        return done();

    to_spin_attack:
        BLOCK(0x80133FD0, 1);
    spin_attack_start:
        JOIN(0x80133FD4, 2);
        self->state() = spin_attack_state;
        self->sub_state() = 0;
        return done();
    }
}

Answer wake() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int sub_state{s1};

    ROUTINE(0x80133E7C, 10) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        PASS(0x80133EA4, 2, sub_state != waiting);
        PASS(0x80133EAC, 2, sub_state > waking);
        SELECT(sub_state)
        WHEN(waiting) {
            BLOCK(0x80133EB4, 3);
            CALL(test_range(self, window_mode_0), 0x80133EC0, 3);
            // Mode 0 reaches 800 in z and has two answers, either of which wakes the actor. The
            // moves ask for mode 1, which reaches only 300.
            if (answer != out_of_range) {
                BLOCK(0x80133ECC, 6);
                self->state_timer() = step_calls;
                self->step() = pause;
                ++self->sub_state();
            }
        }
        WHEN(waking) RUN(0x80133EE4, 0x80133FD4, wake_up());
        JOIN(0x80133FDC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80133E7C, spin_actor::wake());
