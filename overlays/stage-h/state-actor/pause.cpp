// The pause state: for 90 frames the state actor keeps facing the reference point, and contact in the pause's last
// 29 frames takes the contact path at once.
#include "game/stage-h/state_actor.h"
#include "game/state_driver.h"

namespace stage_h::state_actor {
namespace {

enum PauseSubState { start_sub_state, pause_sub_state };

constexpr int pause_frames = 90, contact_from = 30, turn_step = 128;
using state_driver::contact_a2, state_driver::contact_a1;
/// The pairs that resident_80041768 is given at the start and when the pause runs out.
constexpr int start_a1 = 11, start_a2 = 4, run_out_a1 = 0, run_out_a2 = 10;
constexpr int pause_argument = 138;

/// a0: the state actor.
Answer pause_state_routine() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StateActor> self{s0};
    constexpr Int sub_state{s1};

    ROUTINE(0x8010FCF0, 8) {
        frame.open();
        self = a0;
        if (progress_800BF809 != 0) goto finish;
        BLOCK(0x8010FD10, 4);
        sub_state = self->sub_state();
        if (sub_state == start_sub_state) goto start;
        BLOCK(0x8010FD20, 2);
        if (sub_state == pause_sub_state) goto pause;
        BLOCK(0x8010FD28, 2);
        goto finish;
    start:
        BLOCK(0x8010FD30, 4);
        CALL(resident_80041768(self, start_a1, start_a2), 0x8010FD40, 4);
        CALL(resident_80074590(pause_argument, 0, 0), 0x8010FD50, 6);
        {
            const u8 next = self->sub_state() + 1;  // read ahead of the timer's store, as the block's count has it
            self->timer() = pause_frames;
            self->sub_state() = next;
        }
        goto finish;
    pause:
        BLOCK(0x8010FD68, 5);
        if (self->timer() >= contact_from) goto count_down;
        BLOCK(0x8010FD7C, 2);
        CALL(moved(proximity_test)(self), 0x8010FD84, 2);
        if (v0 == 0) goto count_down;
        BLOCK(0x8010FD8C, 5);
        self->kind_active_byte() = 2;
        CALL(resident_80041768(self, contact_a1, contact_a2), 0x8010FDA0, 2);
        CALL(moved(choose_state)(self), 0x8010FDA8, 4);
        // The sub-state register, 1 on this path, is what goes into both bytes.
        self->running_state() = sub_state;
        self->sub_state() = sub_state;
        self->state_count() = 0;
        goto finish;
    count_down:
        BLOCK(0x8010FDB8, 7);
        if (--self->timer() != 0) goto face;
        BLOCK(0x8010FDD4, 4);
        CALL(resident_80041768(self, run_out_a1, run_out_a2), 0x8010FDE4, 4);
        self->running_state() = RunningState::state_0;
        self->sub_state() = 0;
        self->pattern_value() = 0;
    face:
        JOIN(0x8010FDF4, 5);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010FE08, 5);
        a0 = s16(v0);
        CALL(resident_angle_approach(a0, self->heading(), turn_step), 0x8010FE1C, 1);
        self->heading() = v0;
    finish:
        JOIN(0x8010FE20, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::state_actor

BODY(stage_h, func_8010FCF0, stage_h::state_actor::pause_state_routine());
BODY(stage_j, func_8010D748, stage_h::state_actor::pause_state_routine());
BODY(stage_l, func_8010DC4C, stage_h::state_actor::pause_state_routine());
// Stage M: the machine actor's state 3 routine; its pause is state 4, which the driver runs itself.
BODY(stage_m, func_8010E0E8, stage_h::state_actor::pause_state_routine());
BODY(stage_o, func_8010F3C0, stage_h::state_actor::pause_state_routine());
