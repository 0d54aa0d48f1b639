// One main state of a record with the main actor's layout: its sub-state sets up, waits for bit 1 of +0x14A to clear,
// idles, and enters and renews an active phase on presses; every phase after set-up calls the bob-at-level routine.
#include "game/game.h"
#include "game/input.h"
#include "game/main_actor.h"
#include "game/services.h"

namespace stage_l::bobbing {
namespace {

struct BobbingRecord : MainActor {
    FIELD(u16, press_timer, 0x40)    // 8 at each press; the active phase ends when it runs out
    FIELD(u16, press_counter, 0x42)  // 1 at the press that starts the active phase, one more at each further press
    FIELD(s16, half_58, 0x58)
};

/// Values of `sub_state`.
enum Phase : u8 { setting_up, waiting, idling, active };

constexpr int state_220 = 220, state_221 = 221, state_219 = 219, set_up_argument = 4, phase_argument = 6;
constexpr int press_frames = 8, idle_call_period = 15, active_call_period = 7, periodic_argument = 51;
constexpr u16 bit_1 = 2;  // of `byte_14A`, and of `byte_149` the same bit

constexpr Ref<BobbingRecord> self{s0};
constexpr Int one{s1};

bool bit_1_clear() { return !(self->byte_14A() & bit_1); }
/// A press: `pad_buttons` and `pad_action_mask` share a set bit.
bool pressed_now() {
    const u16 buttons = pad_buttons;
    return buttons & pad_action_mask;
}

// The remainders as the compiled code takes them, with the multiply left in hi and lo.
u32 idle_remainder(u32 tick) { return (tick - (mul_unsigned_high(tick, 0x88888889) >> 3) * idle_call_period) & 0xFFFF; }
u32 active_remainder(u32 tick) {
    const u32 high = mul_unsigned_high(tick, 0x24924925);
    return (tick - ((((tick - high) >> 1) + high) >> 2) * active_call_period) & 0xFFFF;
}

/// The probe: +0x16C and +0x6A cleared, then probe_code and probe_extra after a nonzero answer. It starts in its
/// caller's block, 0x14 before its first marker: RUN(first, first + 0x08, ...).
Answer run_probe() {
    SECTION(0x14) {
        self->half_16C() = 0;
        self->event_word() = 0;
        CALL(resident_800489E4(self, self->y()), 0x14, 2);
        if (v0 == 0) return done();
        BLOCK(0x1C, 6);
        self->event_word() = probe_code;
        self->half_16C() = probe_extra;
        return done();
    }
}

Answer bobbing_state(Routine leap) {  // stage L: "the bob-at-level routine"
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int phase{v1}, k{a2}, remainder{v0};

    ROUTINE(0x8010AB24, 6) {
        frame.open();
        self = a0;
        CALL(resident_80076D68(self), 0x8010AB3C, 5);
        one = 1;
        phase = self->sub_state();
        PASS(0x8010AB50, 2, phase != waiting);
        PASS(0x8010AB58, 2, phase == setting_up);
        PASS(0x8010AB60, 3, phase > waiting);
        PASS(0x8010AB6C, 2, phase > idling);
        PASS(0x8010AB74, 2, phase > active);
        SELECT(phase)
        WHEN(setting_up) {
            BLOCK(0x8010AB7C, 7);
            self->byte_16A() = 0;
            self->vertical_speed_50() = 0;
            self->half_58() = 0;
            self->byte_145() = 0;
            self->byte_17B() = one;
            CALL(resident_80053D90(self), 0x8010AB98, 10);
            self->byte_181() = one;
            self->byte_146() = 0;
            self->bob_state() = 0;
            ++self->sub_state();
            CALL(resident_object_change_state(self, state_220, set_up_argument), 0x8010ABC0);
            goto wait;
        }
        WHEN(waiting) {
        wait:
            BLOCK(0x8010ABC0, 3);
            CALL(resident_80055E28(self, 1), 0x8010ABCC, 5);
            if (bit_1_clear()) {
                BLOCK(0x8010ABE0, 6);
                ++self->sub_state();
                goto wait_calls;
            }
            BLOCK(0x8010ABF8, 5);
            if (!(self->byte_149() & bit_1)) goto wait_calls;
            BLOCK(0x8010AC0C, 3);
            CALL(resident_object_change_state(self, state_221, phase_argument), 0x8010AC18);
        wait_calls:
            BLOCK(0x8010AC18, 4);
            CALL(resident_80056878(self, self->byte_14A(), 0), 0x8010AC28, 3);
            CALL(resident_80056B48(self, 1), 0x8010AC34, 2);
            CALL(resident_80055D5C(self), 0x8010AC3C, 3);
            CALL(leap(self, 0), 0x8010AC48, 2);
            CALL(resident_80055390(self), 0x8010AC50, 5);
            RUN(0x8010AC64, 0x8010AC6C, run_probe());
            goto finish;
        }
        WHEN(idling) {
            BLOCK(0x8010AC84, 3);
            CALL(resident_80055E28(self, 1), 0x8010AC90, 5);
            if (!bit_1_clear()) {
                BLOCK(0x8010ACA4, 3);
                CALL(resident_object_change_state(self, state_220, phase_argument), 0x8010ACB0, 6);
                --self->sub_state();
                k = 0;
                goto idle_calls;
            }
            BLOCK(0x8010ACC8, 4);
            CALL(resident_object_change_state(self, state_219, phase_argument), 0x8010ACD8, 8);
            k = 0;
            if (pressed_now()) {
                BLOCK(0x8010ACF8, 11);
                self->press_timer() = press_frames;
                self->press_counter() = one;
                ++self->sub_state();
                k = one;
            }
        idle_calls:
            JOIN(0x8010AD24, 3);
            CALL(resident_80056878(self, self->byte_14A(), k), 0x8010AD30, 3);
            CALL(leap(self, 0), 0x8010AD3C, 3);
            CALL(resident_80056B48(self, 1), 0x8010AD48, 2);
            CALL(resident_80055D5C(self), 0x8010AD50, 2);
            CALL(resident_80055390(self), 0x8010AD58, 5);
            RUN(0x8010AD6C, 0x8010AD74, run_probe());
            JOIN(0x8010AD8C, 13);
            remainder = idle_remainder(frame_tick);
            goto periodic_call;
        }
        WHEN(active) {
            BLOCK(0x8010ADC0, 3);
            CALL(resident_80076D68(self), 0x8010ADCC, 3);
            CALL(resident_80055E28(self, 1), 0x8010ADD8, 5);
            if (!bit_1_clear()) {
                BLOCK(0x8010ADEC, 3);
                CALL(resident_object_change_state(self, state_220, phase_argument), 0x8010ADF8, 5);
                self->sub_state() = one;
                CALL(resident_80056878(self, self->byte_14A(), 0), 0x8010AE0C, 2);
                goto active_calls;
            }
            BLOCK(0x8010AE14, 8);
            k = 0;
            if (pressed_now()) {
                BLOCK(0x8010AE34, 9);
                self->press_timer() = press_frames;
                ++self->press_counter();
                k = s16(self->press_counter());
            }
            JOIN(0x8010AE58, 4);
            CALL(resident_80056878(self, self->byte_14A(), k), 0x8010AE68, 7);
            if (--self->press_timer() == 0) {
                BLOCK(0x8010AE84, 4);
                --self->sub_state();
            }
        active_calls:
            JOIN(0x8010AE94, 3);
            CALL(leap(self, 1), 0x8010AEA0, 3);
            CALL(resident_80056B48(self, 1), 0x8010AEAC, 2);
            CALL(resident_80055D5C(self), 0x8010AEB4, 2);
            CALL(resident_80055390(self), 0x8010AEBC, 5);
            RUN(0x8010AED0, 0x8010AED8, run_probe());
            JOIN(0x8010AEF0, 12);
            remainder = active_remainder(frame_tick);
        }
        else goto finish;
    periodic_call:
        JOIN(0x8010AF20, 2);
        if (remainder != 0) goto finish;
        BLOCK(0x8010AF28, 4);
        CALL(resident_80074590(periodic_argument, 0, 0), 0x8010AF38);
    finish:
        BLOCK(0x8010AF38, 5);
        return frame.ret();
    }
}

/// Calls the bobbing state routine from an entry of its own.
Answer run_bobbing_state() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8010B3E8, 4) {
        frame.open();
        CALL(Routine{0x8010AB24}(a0), 0x8010B3F8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::bobbing

BODY(stage_l, func_8010AB24, stage_l::bobbing::bobbing_state({0x8010A668}));
BODY(stage_d, func_8010A7F8, stage_l::bobbing::bobbing_state({0x8010A33C}));
BODY(stage_l, func_8010B3E8, stage_l::bobbing::run_bobbing_state());
