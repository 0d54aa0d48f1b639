// The returning object's stop: one step a run on its stop sub-state, which starts it, sets and counts down the stop
// countdown, and runs its speed down until it falls below its threshold or there is a contact. The steps are routines
// that reach each other by plain jumps, not calls, so every path returns to the state routine that called the first.
#include "overlays/stage-h/returning-object/returning_object.h"

namespace stage_h::returning_object {
namespace {

/// The stop threshold of a variant other than 0.
constexpr s16 stop_threshold = 70;
/// Within the sub-state's raise: the countdown's two exits there go to the host, as no body starts at either.
constexpr Address raise_sub_state = 0x8010C36C, store_sub_state = 0x8010C370;

constexpr Ref<ReturningObject> self{a0};
constexpr Ref<Halves60> halves{a1};
constexpr Int end_kind_active{a2}, sub_state{v1}, countdown{v1};

Answer take_stop_step_body() {
    STORES(0x8010C33C, 0x8010C340, 0x8010C358, 0x8010C360, 0x8010C368, 0x8010C374, 0x8010C390, 0x8010C3A0, 0x8010C3DC,
           0x8010C404, 0x8010C430, 0x8010C434, 0x8010C43C);
    ROUTINE(0x8010C2F4, 4) {
        sub_state = self->stop_sub_state();
        end_kind_active = kind_active_1;
        halves = self + halves_60;
        if (sub_state == StopSubState::sub_state_1) goto set_countdown;
        BLOCK(0x8010C304, 3);
        v0 = s32(sub_state) < 2;
        if (v0 == 0) goto later_steps;
        BLOCK(0x8010C310, 2);
        v0 = stopping_mode;
        if (sub_state == StopSubState::sub_state_0) goto start;
        BLOCK(0x8010C318, 2);
        return ret();

    later_steps:
        BLOCK(0x8010C320, 3);
        end_kind_active = kind_active_2;
        v0 = stopping_mode;
        if (sub_state == StopSubState::sub_state_2) goto sub_state_2;
        BLOCK(0x8010C32C, 2);
        if (sub_state == StopSubState::sub_state_3) goto run_down;
        BLOCK(0x8010C334, 2);
        return ret();

    start:
        BLOCK(0x8010C33C, 6);
        self->stop_sub_state() = u8(end_kind_active);  // sub-state 1
        halves->mode() = v0;
    set_countdown:
        ENTRY(0x8010C344, 4);
        v0 = self->contact_state_byte();
        countdown = 1;
        if (v0 == 0) goto start_countdown;
        BLOCK(0x8010C354, 4);
        v0 = state_after_contact;
        self->state_byte() = v0;
        self->speed() = 0;
        return ret();

    start_countdown:
        BLOCK(0x8010C364, 5);
        v0 = self->stop_sub_state();
        self->stop_countdown() = countdown;
        v0 = v0 + 1;
        self->stop_sub_state() = v0;
        return ret();

    sub_state_2:
        BLOCK(0x8010C378, 4);
        v0 = self->contact_state_byte();
        if (v0 == 0) goto count_down;
        BLOCK(0x8010C388, 3);
        v0 = self->stop_sub_state();
        self->speed() = 0;
        return jump_to(raise_sub_state);
    count_down:
        BLOCK(0x8010C394, 7);
        v0 = u16(self->stop_countdown()) - 1;
        self->stop_countdown() = v0;
        if (u16(v0) != 0) goto done;
        BLOCK(0x8010C3B0, 3);
        v0 = self->stop_sub_state() + 1;
        return jump_to(store_sub_state);

    run_down:
        BLOCK(0x8010C3BC, 4);
        v0 = self->variant();
        if (v0 != 0) goto run_down_other_variant;
        BLOCK(0x8010C3CC, 8);
        v0 = u16(self->speed());
        v1 = halves->speed_step();
        v0 = u16(v0 - v1);
        self->speed() = v0;
        if (v0 & 0x8000) goto end_stop;
        BLOCK(0x8010C3EC, 2);
        goto test_contact;
    run_down_other_variant:
        BLOCK(0x8010C3F4, 10);
        v0 = u16(self->speed());
        v1 = halves->speed_step();
        v0 = u16(v0 - v1);
        self->speed() = v0;
        if (s16(v0) < stop_threshold) goto end_stop;
    test_contact:
        BLOCK(0x8010C41C, 4);
        v0 = self->contact_state_byte();
        if (v0 == 0) goto done;
    end_stop:
        BLOCK(0x8010C42C, 5);
        v0 = self->state_byte();
        self->speed() = 0;
        self->kind_active_byte() = u8(end_kind_active);
        self->state_byte() = v0 + 1;
    done:
        JOIN(0x8010C440, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_h::returning_object

BODY(stage_h, func_8010C2F4, stage_h::returning_object::take_stop_step_body());
