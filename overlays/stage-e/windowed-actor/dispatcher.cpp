// The windowed actor's frame: its set-up, then the hold path, the countdown, or the behaviour step of its variant
// while the main actor is inside its window; the hand-over state and the ending.
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

constexpr Routine set_up_windowed_actor{0x8011638C};
constexpr u8 hold_path_bit = 0x02;   // in progress_800BF9F0: the hold path sets byte +1 of variant 3
constexpr s16 clamp_height = -5800;  // variant 1's y is raised to this when it is below it
constexpr u16 sway_step = 128;
/// Values of Actor::main_state.
enum WindowedState : u8 { set_up_state, active_state, handed_over_state, ending_state };

constexpr u8 value_2 = 2;  // in byte +0, in the ending state
constexpr u8 state_4 = 4;  // in the hand-over state, the value of Actor::state that suppresses resident_80076D68

// Picks the path by main_state; a value above ending_state does nothing. Set-up runs straight on
// into the active path in the same frame.
Answer run_windowed_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<WindowedActor> self{s0};
    constexpr Int answer_8007778C{s1};  // 1 until it takes the answer of resident_8007778C
    constexpr Var<u8> main_state{v1}, countdown{v0}, flags{v1}, variant{v1};
    constexpr Var<u16> swayed_heading{v0};

    ROUTINE(0x80119778, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // This 1 also serves as a constant: set-up stores it as main_state, where it equals
        // active_state, and the hold path stores it in byte +1. Both uses come before the register
        // takes the answer of resident_8007778C.
        answer_8007778C = 1;
        s2 = self + 0x60;
        if (main_state == active_state) goto active;
        BLOCK(0x801197A0, 3);
        if (main_state >= handed_over_state) goto later_states;
        BLOCK(0x801197AC, 2);
        if (main_state == set_up_state) goto set_up;
        BLOCK(0x801197B4, 2);
        goto finish;
    later_states:
        BLOCK(0x801197BC, 2);
        if (main_state == handed_over_state) goto handed_over;
        BLOCK(0x801197C4, 2);
        if (main_state == ending_state) goto ending;
        BLOCK(0x801197CC, 2);
        goto finish;
    set_up:
        BLOCK(0x801197D4, 2);
        CALL(set_up_windowed_actor(self), 0x801197DC, 2);
        self->main_state() = u8(answer_8007778C);
        self->state() = 0;
    active:
        JOIN(0x801197E4, 5);
        // Either byte being nonzero sends the frame down the hold path, where neither the
        // behaviour step nor the sway runs.
        if (object_gate_byte) goto hold;
        BLOCK(0x801197F8, 4);
        if (!progress_800BF809) goto free_frame;
    hold:
        BLOCK(0x80119808, 2);
        CALL(test_window(self), 0x80119810, 2);
        // A nonzero answer means that the main actor is outside the window; the held frame then
        // ends at once.
        if (v0) goto finish;
        BLOCK(0x80119818, 2);
        CALL(resident_800777FC(self), 0x80119820, 2);
        if (v0) goto end_call;
        BLOCK(0x80119828, 4);
        if (self->variant() != anchored_variant_3) goto finish;
        BLOCK(0x80119838, 5);
        if (!(progress_800BF9F0 & hold_path_bit)) goto finish;
        BLOCK(0x8011984C, 3);
        self->byte_01() = u8(answer_8007778C);
        CALL(resident_80077E7C(self), 0x80119858, 2);
        goto end_call;
    free_frame:
        BLOCK(0x80119860, 4);
        // While this is nonzero the sway replaces the behaviour step and the window test, so a
        // value of 10 costs the actor ten free frames.
        countdown = self->sway_countdown();
        if (countdown == 0) goto behaviour;
        BLOCK(0x80119870, 7);
        self->sway_countdown() = countdown - 1;
        // The lowest bit picks the side: an odd value adds 128 to the heading, an even one takes
        // 128 away.
        if (!(scratch_1F80017C & 1)) goto sway_back;
        BLOCK(0x8011988C, 3);
        swayed_heading = u16(self->heading()) + sway_step;
        goto call_800777FC;
    sway_back:
        BLOCK(0x80119898, 3);
        swayed_heading = u16(self->heading()) - sway_step;
    call_800777FC:
        JOIN(0x801198A4, 3);
        self->heading() = swayed_heading;
        CALL(resident_800777FC(self), 0x801198B0, 2);
        if (!v0) goto finish;
    end_call:
        BLOCK(0x801198B8, 2);
        CALL(resident_800518FC(self), 0x801198C0, 2);
        goto finish;
    behaviour:
        BLOCK(0x801198C8, 4);
        if (self->variant() != variant_1) goto window;
        BLOCK(0x801198D8, 5);
        if (self->y() >= clamp_height) goto window;
        BLOCK(0x801198EC, 1);
        // Done before the window test, so variant 1 is held at this height even when the main
        // actor is outside.
        self->y() = clamp_height;
    window:
        JOIN(0x801198F0, 2);
        CALL(test_window(self), 0x801198F8, 2);
        if (v0) goto clear_29_and_6B;
        BLOCK(0x80119900, 2);
        CALL(resident_8007778C(self), 0x80119908, 5);
        variant = self->variant();
        // Saved in s1 so that it survives the behaviour step, which is called before the answer is
        // used.
        answer_8007778C = v0;
        // The two tests together let only variants from anchored_variant_3 up to variant_count - 1
        // reach the anchored step; all others roam.
        if (variant >= variant_count) goto roaming;
        BLOCK(0x8011991C, 2);
        if (variant < anchored_variant_3) goto roaming;
        BLOCK(0x80119924, 2);
        CALL(anchored_step(self), 0x8011992C, 2);
        goto call_80076D68;
    roaming:
        BLOCK(0x80119934, 2);
        CALL(roaming_step(self), 0x8011993C);
    call_80076D68:
        BLOCK(0x8011993C, 2);
        // A zero answer skips resident_80076D68 but not the call after it.
        if (!answer_8007778C) goto call_800518FC;
        BLOCK(0x80119944, 2);
        CALL(resident_80076D68(self), 0x8011994C);
    call_800518FC:
        BLOCK(0x8011994C, 2);
        CALL(resident_800518FC(self), 0x80119954);
    clear_29_and_6B:
        BLOCK(0x80119954, 3);
        // Cleared at the end of the frame, after the behaviour step had its chance to read it, and
        // also when the window test fails. The held and swaying frames leave it as it is.
        self->contact() = 0;
        self->byte_6B() = 0;
        goto finish;
    handed_over:
        BLOCK(0x80119960, 2);
        CALL(run_handed_over(self), 0x80119968, 4);
        // Read after run_handed_over, which can change the state: when its countdown takes the
        // state from 4 to 0, resident_80076D68 is called in that same frame.
        if (self->state() == state_4) goto finish;
        BLOCK(0x80119978, 2);
        CALL(resident_80076D68(self), 0x80119980, 2);
        goto finish;
    ending:
        BLOCK(0x80119988, 5);
        flags = self->flag_byte_1B();
        self->kind_active_byte() = value_2;
        // An actor that is still held spends one frame here dropping the bit. main_state does not
        // change, so the rest of the ending follows on the next frame.
        if (flags & hold_bit) {
            BLOCK(0x8011999C, 3);
            self->flag_byte_1B() = flags & ~hold_bit;
            goto finish;
        }
        BLOCK(0x801199A8, 4);
        a0 = self->companion_link();
        if (!a0) goto call_8007A624;
        BLOCK(0x801199B8, 1);
        // The companion is sent into its own ending before the actor itself goes to
        // resident_8007A624. An empty link is skipped.
        Ref<Actor> { a0 } -> main_state() = ending_state;
    call_8007A624:
        JOIN(0x801199BC, 2);
        CALL(resident_8007A624(self), 0x801199C4);
    finish:
        BLOCK(0x801199C4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80119778, stage_e::windowed::run_windowed_actor());
