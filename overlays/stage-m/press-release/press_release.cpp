// A state of an actor of the main actor's layout that lasts until buttons of a set are pressed quickly enough: its y
// grows by 8 every frame while its speed decays, its jittered value +0x58 changes while a button is down, and the fifth
// counted press releases it to main state 1. Every call raises bit value 2 of +0x177, the flag that the child
// behaviour func_80114608 watches in main_actor.
#include "game/input.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::press_release {
namespace {

/// The actor. `press_timer` counts the frames since the last counted press in its low byte, up to 128, and
/// the counted presses in its high byte; the jittered value is set from `saved_copy` every frame, jittered while a
/// button is down.
struct PressCountActor : MainActor {
    FIELD(u16, press_timer, 0x40)
    FIELD(s16, jittered_value, 0x58)
    FIELD(u16, saved_copy, 0x7E)  // of the jittered value
};

enum SubState : u8 { init, run };

/// The bit of flags_177 that the child behaviour func_80114608 watches in main_actor.
constexpr u8 watched = 2;
/// The frame byte stops counting here; a press comes quickly enough while it is below the window.
constexpr u32 frame_limit = 128, quick_window = 10;
constexpr u32 frame_byte = 0xFF, count_bytes = ~0xFFu, one_press = 0x100;
/// The fifth counted press releases the actor.
constexpr s16 release_count = 5 * one_press;
/// Bits 0xF0 of pad_buttons always count, whatever the three masks hold.
constexpr u16 always_counted = 0x00F0;
constexpr u8 y_step = 8;
/// The jitter: (rand & 0x1F) - 16, in steps of 4.
constexpr u32 jitter_bits = 0x1F;
constexpr s32 jitter_centre = 16, jitter_step_shift = 2;
constexpr s32 value_1 = 1;

/// a0: the actor record. No result.
Answer press_release() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PressCountActor> self{s1};
    constexpr Int one{s0}, sub_state{v1}, old_speed{a1}, magnitude{v0}, new_magnitude{v1}, count{v0}, jitter{v0};

    ROUTINE(0x8010B73C, 11) {
        frame.open();
        self = a0;
        self->flags_177() = self->flags_177() | watched;
        sub_state = self->sub_state();
        if (sub_state == init) goto init_step;
        BLOCK(0x8010B768, 3);
        if (sub_state == run) goto run_step;
        BLOCK(0x8010B774, 2);
        goto finish;

    init_step:
        BLOCK(0x8010B77C, 8);
        {
            const u16 jittered = u16(self->jittered_value());
            self->kind_active_byte() = ActorFlag::bit_0x01;
            self->press_timer() = 0;
            self->saved_copy() = jittered;
        }
        self->sub_state() = sub_state + 1;
    run_step:
        JOIN(0x8010B79C, 5);
        {
            const u32 timer = u32(self->press_timer()) + 1;
            v0 = timer;
            v1 = timer & frame_byte;
        }
        if (u32(v1) < frame_limit) goto frames_counted;
        BLOCK(0x8010B7B0, 1);
        v1 = frame_limit;
    frames_counted:
        JOIN(0x8010B7B4, 9);
        self->press_timer() = (v0 & count_bytes) | v1;
        CALL(resident_80056B48(self, value_1), 0x8010B7D8, 2);
        CALL(resident_80055D5C(self), 0x8010B7E0, 5);
        self->y() = self->y() + y_step;
        CALL(resident_8005444C(self), 0x8010B7F4, 4);

        // The speed_decay rule, inline: the speed decays toward 0 by a fixed step.
        old_speed = self->speed();
        magnitude = old_speed;
        if (s32(old_speed) >= 0) goto decay;
        BLOCK(0x8010B804, 1);
        magnitude = -magnitude;
    decay:
        JOIN(0x8010B808, 5);
        magnitude = magnitude - speed_decay_step;
        new_magnitude = magnitude;
        if (s16(magnitude) > 0) goto decayed;
        BLOCK(0x8010B81C, 1);
        new_magnitude = 0;
    decayed:
        JOIN(0x8010B820, 2);
        v0 = -new_magnitude;
        if (s32(old_speed) < 0) goto store_negative;
        BLOCK(0x8010B828, 2);
        self->speed() = new_magnitude;
        goto buttons;
    store_negative:
        BLOCK(0x8010B830, 1);
        self->speed() = v0;

    buttons:
        JOIN(0x8010B834, 14);
        {
            const u16 mask_170 = button_mask_170;
            const u16 mask_172 = button_mask_172;
            const u16 mask_174 = button_mask_174;
            const u16 pressed = pad_buttons;
            v0 = pressed & (mask_170 | always_counted | mask_172 | mask_174);
        }
        if (v0 == 0) goto no_press;
        BLOCK(0x8010B86C, 2);
        CALL(resident_rand(), 0x8010B874, 9);
        jitter = ((v0 & jitter_bits) - jitter_centre) << jitter_step_shift;
        {
            const u16 timer = self->press_timer();
            a0 = timer;
            const u16 jittered = self->saved_copy();
            self->jittered_value() = jittered + jitter;
        }
        if ((a0 & frame_byte) < quick_window) goto counted;
        // Too slow: the count starts again, and this press is lost.
        BLOCK(0x8010B898, 2);
        self->press_timer() = 0;
        goto call_80056C00;
    counted:
        BLOCK(0x8010B8A0, 6);
        count = (a0 + one_press) & count_bytes;
        self->press_timer() = count;
        if (s16(count) < release_count) goto call_80056C00;
        BLOCK(0x8010B8B8, 8);
        one = 1;
        self->kind_active_byte() = one;
        self->flags_177() = self->flags_177() & watched;
        CALL(resident_80054198(self), 0x8010B8D8, 5);
        self->main_state() = one;  // main state 1, state 0
        self->state() = 0;
        self->sub_state() = 0;
        self->byte_07() = 0;
        goto call_80056C00;

    no_press:
        BLOCK(0x8010B8EC, 2);
        self->jittered_value() = self->saved_copy();
    call_80056C00:
        JOIN(0x8010B8F4, 6);
        CALL(resident_80056C00(self, value_1), 0x8010B90C, 4);
        if (self->flag_29() == 0) goto finish;
        BLOCK(0x8010B91C, 2);
        progress_800BF81E = 1;
    finish:
        JOIN(0x8010B924, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::press_release

BODY(stage_m, func_8010B73C, stage_m::press_release::press_release());
