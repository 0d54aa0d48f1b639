// A spin actor lies hidden in the ground until the main actor comes near. It starts effects, may burrow to and fro, and
// then attacks.
#include "overlays/stage-b/spin-actor/spin_actor.h"

namespace stage_b::spin_actor {
namespace {

struct Sleeper : SpinActor {
    FIELD(s16, on_way_back, 0x40)
    FIELD(s16, time_left, 0x42)
};

enum Phase { asleep, stirring };
enum Step { pausing, burrowing };
constexpr int step_frames = 60, burrow_speed = 0x1000;

constexpr Ref<Sleeper> self{s0};

Answer stir() {
    constexpr Int step{s2};

    SECTION(0x80133EE4) {
        BLOCK(0x80133EE4, 5);
        if (effect_is_due()) {
            BLOCK(0x80133EF8, 2);
            CALL(start_jittered_effect(self, 0), 0x80133F00);
        }
        BLOCK(0x80133F00, 4);
        step = self->step();
        PASS(0x80133F10, 2, step != pausing);
        PASS(0x80133F18, 2, step > burrowing);
        SELECT(step)
        WHEN(pausing) {
            BLOCK(0x80133F20, 7);
            if (--self->time_left() == 0) goto emerge;
            BLOCK(0x80133F3C, 2);
            CALL(test_range(self, narrow_window), 0x80133F44, 3);
            if (answer == out_of_range) return done();
            BLOCK(0x80133F50, 8);
            self->time_left() = step_frames;
            self->on_way_back() = false;
            self->move_speed() = burrow_speed;
            ++self->step();
        }
        WHEN(burrowing) {
            BLOCK(0x80133F70, 2);
            CALL(motion_step(self, keep_spin), 0x80133F78, 7);
            if (--self->time_left() != 0) return done();
            BLOCK(0x80133F94, 4);
            if (self->on_way_back()) goto attack;
            BLOCK(0x80133FA4, 3);
            CALL(test_range(self, narrow_window), 0x80133FB0, 3);
            if (answer == out_of_range) goto emerge;
            BLOCK(0x80133FBC, 5);
            self->time_left() = step_frames;
            self->on_way_back() = true;
            self->move_speed() = -burrow_speed;
        }
        return done();

    emerge:
        BLOCK(0x80133FD0, 1);
    attack:
        JOIN(0x80133FD4, 2);
        self->state() = attacking;
        self->sub_state() = 0;
        return done();
    }
}

Answer wake() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int phase{s1};

    ROUTINE(0x80133E7C, 10) {
        frame.open();
        self = a0;
        phase = self->sub_state();
        PASS(0x80133EA4, 2, phase != asleep);
        PASS(0x80133EAC, 2, phase > stirring);
        SELECT(phase)
        WHEN(asleep) {
            BLOCK(0x80133EB4, 3);
            CALL(test_range(self, wide_window), 0x80133EC0, 3);
            if (answer != out_of_range) {
                BLOCK(0x80133ECC, 6);
                self->time_left() = step_frames;
                self->step() = pausing;
                ++self->sub_state();
            }
        }
        WHEN(stirring) RUN(0x80133EE4, 0x80133FD4, stir());
        JOIN(0x80133FDC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::spin_actor

BODY(stage_b, func_80133E7C, spin_actor::wake());
