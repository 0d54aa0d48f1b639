// The actor that rests for a random time, waits for a signal and jumps, until a ground test succeeds
// and it rests again.
// It ends itself after a timeout, or when a failed ground test finds its y above 0; another state, set from outside,
// performs a one-off progress event and ends it.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::jumping_actor {
namespace {

struct JumpingActor : Actor {
    FIELD(u8, phase, 0x05)  // of the running state
    FIELD(u8, jump_sub_phase, 0x06)
    FIELD(u16, rest_countdown, 0x40)
    FIELD(u8, byte_47, 0x47)
    FIELD(s16, vertical_acceleration, 0x50)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    FIELD(s16, timeout_sub_state, 0x60)
    FIELD(u16, timeout_count, 0x62)
    FIELD(u16, signal, 0x64)        // bit 0 toggled by the animation step when +0x0E is 7; nonzero ends the wait
    FIELD(s16, step_counter, 0x66)  // resident_80077B5C runs while it is nonzero
};

// Values of JumpingActor::phase in the running state, and of its jump_sub_phase.
enum Phase : u8 { resting, waiting, jumping };
enum JumpSubPhase : u8 { rising, falling };
enum Timeout : s16 { armed, counting };
enum : u8 { progress_event = 2 };

constexpr int data_count = 24;  // passed with the overlay data address 0x8014C808
constexpr int toggle_value_0E = 7;
constexpr int jump_rate = -5120, jump_acceleration = 256, rate_cap = 8192;
constexpr int rest_base = 30, timeout_start = 90;
constexpr int ground_test_a1 = 0, ground_test_a2 = 30;
constexpr int event_argument = 64;
constexpr u8 event_bit = 2;  // the bit of progress_800BF936 that the event sets

constexpr Int one{s1};

Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<JumpingActor> self{s0};
    constexpr Int state{v1};

    ROUTINE(0x80127D1C, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == Life::running) goto running;
        BLOCK(0x80127D40, 3);
        v0 = progress_event;
        if (state >= 2) goto higher;
        BLOCK(0x80127D4C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80127D54, 2);
        goto back;
    higher:
        BLOCK(0x80127D5C, 2);
        v0 = Life::final;
        if (state == progress_event) goto event;
        BLOCK(0x80127D64, 2);
        if (state == Life::final) goto final_state;
        BLOCK(0x80127D6C, 2);
        goto back;

    set_up:
        BLOCK(0x80127D74, 16);
        self->main_state() = one;
        self->byte_0D() = 0;
        self->byte_0B() = 16;
        self->half_5A() = 0;
        self->byte_08() = 0;
        self->half_5C() = 0;
        self->byte_5E() = 0;
        self->byte_03() = one;
        self->resource() = resource_800ECF80;
        CALL(resident_80077B38(self, overlay_data_8014C808, data_count), 0x80127DB4, 3);
        self->byte_47() = 0;
        CALL(resident_8004766C(self), 0x80127DC0, 20);
        self->half_80() = 30;
        self->half_82() = 60;
        self->half_84() = 60;
        self->half_86() = 90;
        self->vertical_acceleration() = jump_acceleration;
        self->kind_active_byte() = one;
        self->vertical_rate() = 0;
        self->phase() = jumping;
        self->jump_sub_phase() = one;
        self->timeout_sub_state() = armed;
        self->signal() = 0;
        self->step_counter() = 0;
        goto finish;

    running:
        BLOCK(0x80127E10, 3);
        if (self->step_counter() == 0) goto check_signal;
        BLOCK(0x80127E1C, 2);
        CALL(resident_80077B5C(self), 0x80127E24);
    check_signal:
        BLOCK(0x80127E24, 4);
        if (s16(self->half_0E()) != toggle_value_0E) goto call_8004766C;
        BLOCK(0x80127E34, 4);
        self->signal() = self->signal() ^ 1;
    call_8004766C:
        JOIN(0x80127E44, 2);
        CALL(resident_8004766C(self), 0x80127E4C, 3);
        state = self->phase();
        if (state == waiting) goto wait;
        BLOCK(0x80127E58, 3);
        v0 = jumping;
        if (state >= 2) goto beyond_waiting;
        BLOCK(0x80127E64, 2);
        if (state == resting) goto rest;
        BLOCK(0x80127E6C, 2);
        goto phase_done;
    beyond_waiting:
        BLOCK(0x80127E74, 2);
        if (state == jumping) goto jump;
        BLOCK(0x80127E7C, 2);
        goto phase_done;

    rest:
        BLOCK(0x80127E84, 6);
        if (--self->rest_countdown() != 0) goto phase_done;
        BLOCK(0x80127E9C, 5);
        ++self->phase();
        goto phase_done;

    wait:
        BLOCK(0x80127EB0, 3);
        if (s16(self->signal()) == 0) goto phase_done;
        BLOCK(0x80127EBC, 12);
        self->phase() = jumping;
        self->vertical_rate() = jump_rate;
        self->jump_sub_phase() = rising;
        self->vertical_acceleration() = jump_acceleration;
        self->step_counter() = s16(self->half_0E()) - 1;
        goto phase_done;

    jump:
        BLOCK(0x80127EEC, 12);
        {
            s16 rate = self->vertical_rate();
            self->y() = self->y() + (rate >> 8);
            self->vertical_rate() = rate + self->vertical_acceleration();
        }
        if (self->step_counter() == 0) goto jump_step;
        BLOCK(0x80127F1C, 2);
        --self->step_counter();
    jump_step:
        JOIN(0x80127F24, 3);
        v0 = self->jump_sub_phase();
        if (v0 == rising) goto rise;
        BLOCK(0x80127F30, 2);
        if (v0 == falling) goto fall;
        BLOCK(0x80127F38, 2);
        goto phase_done;

    rise:
        BLOCK(0x80127F40, 3);
        if (self->vertical_rate() < 0) goto phase_done;
        BLOCK(0x80127F4C, 3);
        self->jump_sub_phase() = one;
        goto phase_done;

    fall:
        BLOCK(0x80127F58, 3);
        if (self->flag_29() != 0) goto land;
        BLOCK(0x80127F64, 7);
        CALL(resident_80049250(self, ground_test_a1, ground_test_a2), 0x80127F80, 2);
        if (v0 != one) goto ground_test_failed;
    land:
        BLOCK(0x80127F88, 4);
        self->phase() = resting;
        CALL(resident_rand(), 0x80127F98, 6);
        self->rest_countdown() = (v0 & 0x3F) + rest_base;
        self->step_counter() = one;
        goto cap;

    ground_test_failed:
        BLOCK(0x80127FB0, 3);
        if (self->y() <= 0) goto cap;
        BLOCK(0x80127FBC, 4);
        progress_800BF9D4 = 0;
        self->main_state() = Life::final;
    cap:
        JOIN(0x80127FCC, 4);
        v0 = rate_cap;
        if (self->vertical_rate() <= rate_cap) goto phase_done;
        BLOCK(0x80127FDC, 1);
        self->vertical_rate() = v0;
    phase_done:
        JOIN(0x80127FE0, 2);
        CALL(resident_8007778C(self), 0x80127FE8, 3);
        v1 = self->timeout_sub_state();
        if (s16(v1) == armed) goto arm;
        BLOCK(0x80127FF4, 2);
        if (s16(v1) == counting) goto count;
        BLOCK(0x80127FFC, 2);
        goto finish;

    arm:
        BLOCK(0x80128004, 3);
        if (self->byte_01() != 0) goto finish;
        BLOCK(0x80128010, 6);
        self->timeout_sub_state() = counting;
        self->timeout_count() = timeout_start;
        goto finish;

    count:
        BLOCK(0x80128028, 3);
        if (self->byte_01() == 0) goto count_down;
        BLOCK(0x80128034, 3);
        self->timeout_sub_state() = armed;
        goto finish;
    count_down:
        BLOCK(0x80128040, 7);
        if (s16(--self->timeout_count()) >= 0) goto finish;
        BLOCK(0x8012805C, 4);
        progress_800BF9D4 = 0;
        self->main_state() = Life::final;
    finish:
        JOIN(0x8012806C, 4);
        self->flag_29() = 0;
        goto back;

    event:
        BLOCK(0x8012807C, 5);
        if (u32(self->phase() - 2) >= 2) goto call_8007778C;
        BLOCK(0x80128090, 7);
        progress_800BF9D4 = 0;
        progress_800BF936 = progress_800BF936 | event_bit;
        CALL(resident_8004D4C4(event_argument, 1), 0x801280AC);
        BLOCK(0x801280AC, 2);
        CALL(resident_8004B0D8(self), 0x801280B4, 2);
        self->main_state() = Life::final;
    call_8007778C:
        JOIN(0x801280BC, 2);
        CALL(resident_8007778C(self), 0x801280C4, 2);
        goto back;

    final_state:
        BLOCK(0x801280CC, 2);
        CALL(resident_8007A624(self), 0x801280D4);
    back:
        BLOCK(0x801280D4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::jumping_actor

BODY(stage_d, func_80127D1C, stage_d::jumping_actor::behaviour());
