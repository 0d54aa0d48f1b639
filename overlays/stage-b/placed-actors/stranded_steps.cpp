// Steps that the scripts of the stranded characters call.
#include "overlays/stage-b/placed-actors/stranded.h"

namespace stage_b::placed {
namespace {

// Spreads a script step over many calls, with the character in a0 and an answer that tells the
// caller how far it has come. script_step selects the phase: starting does the one-time work and
// advances it, running repeats on later calls, and any other value answers 0. Neither routine sets
// script_step back, so it has to be 0 when a step begins.
enum StepPhase { starting, running };

constexpr Frame frame{24, 16, s0, ra};
constexpr Int phase{v1}, result{v0};

/// Ends the task once all are down, and has the character cheer when the notice is over.
Answer finish_rescue_task() {
    enum Result { pending = 0, some_still_stranded = 2, celebrated = 3 };
    constexpr int all_rescued = first_rescued | second_rescued | third_rescued, rescue_event = 117;
    constexpr Ref<Actor> self{s0};
    constexpr Int category{v1}, cheer{a1};

    ROUTINE(0x80130EB4, 8) {
        frame.open();
        self = a0;
        phase = self->script_step();
        PASS(0x80130ED4, 2, phase != starting);
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x80130EE4, 6);
            result = some_still_stranded;
            // Bits 0x10 and 0x40 are set by the landings in fall. Other bits are masked off: 0x58
            // & 0x54 is 0x50, so leap_begun does not count and 0x04 is still awaited.
            if ((progress_800BF929 & all_rescued) != all_rescued) goto finish;
            BLOCK(0x80130EFC, 2);
            CALL(resident_80040C00(rescue_event), 0x80130F04, 5);
            ++self->script_step();
            result = pending;
        }
        WHEN(running) {
            BLOCK(0x80130F18, 2);
            CALL(resident_80042728(), 0x80130F20, 2);
            // Tests the answer of resident_80042728; on zero the phase stays at running, and the
            // next call asks again.
            if (!v0) {
                BLOCK(0x80130F68, 1);
                result = pending;
                goto finish;
            }
            BLOCK(0x80130F28, 4);
            category = self->category();
            if (category == 35) {
                BLOCK(0x80130F50, 1);
                cheer = 12;
            } else IF (AT(0x80130F38, 2, category == 36)) {
                BLOCK(0x80130F48, 2);
                cheer = 11;
            } else {
                BLOCK(0x80130F40, 2);
                cheer = 8;
            }
            JOIN(0x80130F54, 1);
            JOIN(0x80130F58, 2);
            CALL(change_actor_motion(self, cheer, 4), 0x80130F60, 2);
            result = celebrated;
        }
        else {
            BLOCK(0x80130EDC, 2);
            result = pending;
        }
    finish:
        JOIN(0x80130F6C, 4);
        return frame.ret();
    }
}

struct Jumper : Actor {
    FIELD(s16, fall_speed, 0x72)  // 8.8, in place of the script's first argument
};

/// The character jumps off along its path; the step is over once it is far enough away.
Answer jump_away() {
    // In 8.8, lift is 30 units up per call, pull adds 2.25 and fastest_fall is 56.
    constexpr int jumping_motion = 20, lift = -7680, speed = 3072, pull = 576, fastest_fall = 14336, gone_z = 15550;
    constexpr Ref<Jumper> self{s0};

    ROUTINE(0x80131D14, 8) {
        frame.open();
        self = a0;
        phase = self->script_step();
        PASS(0x80131D34, 2, phase != starting);
        SELECT(phase)
        WHEN(starting) {
            BLOCK(0x80131D44, 7);
            clear_flags_0B_top_bits(self);
            CALL(resident_80041718(self, jumping_motion, 8), 0x80131D60, 6);
            // This overwrites the script's first argument, which cannot be read any more once the
            // jump has begun.
            self->fall_speed() = lift;
            self->speed() = speed;
            CALL(resident_80041AC0(self), 0x80131D78, 5);
            ++self->script_step();
            result = false;
        }
        WHEN(running) {
            BLOCK(0x80131D8C, 9);
            // At 576 a call the speed climbs from -7680 to -192 on the 13th call and 384 on the
            // 14th, where the rise turns into a fall.
            if ((self->fall_speed() += pull) > fastest_fall) {
                BLOCK(0x80131DB0, 2);
                self->fall_speed() = fastest_fall;
            }
            JOIN(0x80131DB8, 8);
            move_down(self, self->fall_speed());
            CALL(stage_objects::perform_move(self, 1), 0x80131DD8, 2);
            CALL(resident_80041AC0(self), 0x80131DE0, 5);
            // z alone ends the step, so the character's path must lead towards larger z.
            result = self->z() >= gone_z;
            PASS(0x80131DF4, 1, !result);
        }
        else {
            BLOCK(0x80131D3C, 2);
            result = false;
        }
        JOIN(0x80131DF8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::placed

BODY(stage_b, func_80130EB4, placed::finish_rescue_task());
BODY(stage_b, func_80131D14, placed::jump_away());
