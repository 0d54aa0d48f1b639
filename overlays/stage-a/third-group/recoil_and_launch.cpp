// The third group's recoil and launch handlers, which its driver runs in the second mode: the recoil brings the record
// back to its handlers, the launch moves it until resident_800495DC answers, and ends it.
#include "overlays/stage-a/third-group/third_group.h"

using namespace third_group;

namespace {

// Both handlers have the same shape: one call sets up the motion, triple and cue and raises the
// sub-state, and later calls do the running step. The recoil lasts a fixed time and then restores
// the record for its ordinary handlers. The launch has no timer and goes on until
// resident_800495DC answers. They share a mark in flags_1B for make_800331D8_call, which the
// recoil sets and clears and the launch clears.
enum Step { setting_up, running };
constexpr int value_90 = 90;  // resident_800495DC's a1 and a2

// The triples that the state chooses for resident_80077E20.
constexpr StateTriples state_triples{.of_states_4_and_7 = {64, 112, 160}, .of_states_5_and_8 = {144, 128, 129}};

constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<ThirdGroupObject> self{s0};
constexpr Int step{v1};

Answer set_up_recoil() {
    constexpr Int state{v1};

    SECTION(0x80136E14) {
        BLOCK(0x80136E14, 5);
        // The mark keeps the call from being repeated when a recoil is set up again before an
        // earlier one has ended.
        if (!(self->flags_1B() & call_800331D8_made)) {
            BLOCK(0x80136E28, 4);
            CALL(make_800331D8_call(self), 0x80136E38, 5);
            self->flags_1B() |= call_800331D8_made;
        }
        JOIN(0x80136E4C, 4);
        CALL(resident_80077C40(self, animation_set, Motion::recoil), 0x80136E5C, 8);
        state = self->state();
        self->timer() = recoil_time;
        // A seize that was cut short would otherwise leave its phase at pulling or held, and
        // place_held_actor would go on moving the main actor.
        self->hold_phase() = HoldPhase::released;
        self->suspend_countdown() = 0;  // the launch passes 16 x +0x2B to resident_turn_direction
        RUN(0x80136E7C, 0x80136EC0, pass_triple_of_state(self, state, state_triples));
        JOIN(0x80136EC4, 4);
        RUN(0x80136ED4, 0x80136ED4, cue_call(self, cue_143));
        BLOCK(0x80136EE0, 5);
        ++self->sub_state();
        return done();
    }
}

Answer recoil_handler() {
    ROUTINE(0x80136DE0, 5) {
        frame.open();
        self = a0;
        CALL(resident_8004766C(self), 0x80136DF4, 4);
        step = self->sub_state();
        PASS(0x80136E04, 2, step != setting_up);
        SELECT(step)
        WHEN(setting_up) RUN(0x80136E14, 0x80136EE0, set_up_recoil());
        WHEN(running) {
            BLOCK(0x80136EF4, 7);
            // The setup call does not count, so the recoil lasts recoil_time further calls and
            // ends on the one that takes the timer to 0.
            if (--self->timer() == 0) {
                BLOCK(0x80136F10, 14);
                self->kind_active_byte() = ActorFlag::bit_0x01;
                self->main_state() = Life::state_1;
                back_to_state_1(self);
                self->byte_0D() = 0;
                self->flags_1B() &= ~call_800331D8_made;
                CALL(select_motion(self, Motion::motion_1, 4), 0x80136F48, 1);
                self->began_in_state_4() = false;
            }
        }
        else BLOCK(0x80136E0C, 2);
        JOIN(0x80136F4C, 4);
        return frame.ret();
    }
}

/// The launch: it clears the words +0x40 of the links from first_cleared_link on, and runs spawn_copy, the companion
/// spawn.
Answer set_up_launch() {
    constexpr Int part{v1};

    SECTION(0x80136F8C) {
        BLOCK(0x80136F8C, 8);
        self->flags_1B() &= ~call_800331D8_made;
        CALL(resident_80077C40(self, animation_set, Motion::launch), 0x80136FAC, 2);
        part = first_cleared_link;
        // The body runs before the test, so first_cleared_link has to be below part_total; the
        // last link cleared is part_total - 1.
        do {
            JOIN(0x80136FB4, 6);
            self->part(part)->word_40() = 0;
        } while (++part < part_total);
        BLOCK(0x80136FCC, 5);
        RUN(0x80136FE0, 0x80137088, launch_with_triple(self, state_triples));
        BLOCK(0x80137090, 2);
        CALL(spawn_copy(self), 0x80137098, 4);
        RUN(0x801370A8, 0x801370B8, run_spawner(self, 5));
        JOIN(0x801370CC, 4);
        RUN(0x801370DC, 0x801370DC, cue_call(self, cue_143));
        BLOCK(0x801370E8, 5);
        ++self->sub_state();
        return done();
    }
}

Answer move_launched() {
    constexpr Int step_x{v1}, step_y{a1}, step_z{a2}, answer_800495DC{v0};

    SECTION(0x801370FC) {
        BLOCK(0x801370FC, 26);
        flight_frame(self, step_x, step_y, step_z);
        // step_y and step_z already sit in a1 and a2, the second and third argument registers, so
        // nothing may overwrite them between flight_frame and this call.
        CALL(resident_8004766C(self, step_y, step_z), 0x80137164, 4);
        CALL(resident_800495DC(self, value_90, value_90), 0x80137174, 2);
        // This answer is the only way out of the running step. On the call that gets it, pull_down
        // is left out.
        if (answer_800495DC) {
            BLOCK(0x8013717C, 3);
            CALL(start_by_kind(self, first_link, StartKind::kind_0), 0x80137188, 3);
            self->main_state() = Life::state_3;
        } else {
            RUN(0x80137194, 0x801371B8, pull_down(self));
        }
        return done();
    }
}

Answer launch_handler() {
    ROUTINE(0x80136F5C, 8) {
        frame.open();
        self = a0;
        step = self->sub_state();
        PASS(0x80136F7C, 2, step != setting_up);
        SELECT(step)
        WHEN(setting_up) RUN(0x80136F8C, 0x801370E8, set_up_launch());
        // Unlike the recoil, the launch calls resident_8004766C in its running step alone, so the
        // setup call passes without it.
        WHEN(running) RUN(0x801370FC, 0x801371B8, move_launched());
        else BLOCK(0x80136F84, 2);
        JOIN(0x801371BC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80136DE0, recoil_handler());
BODY(stage_a, func_80136F5C, launch_handler());
