// The trigger actors' frame steps as routines of their own, without the resident_8007778C call that some of the
// dispatcher's frame steps open with and without their tails, each returning a value in v0.
#include "overlays/stage-f/trigger-group/trigger_actor.h"

namespace stage_f_trigger_group {
namespace {

/// The six-step sequence, with the caller's argument registers as they stand.
Answer plain_step() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8011A83C, 4) {
        frame.open();
        CALL(six_step_sequence(), 0x8011A84C, 4);
        return frame.ret();
    }
}

/// The six-step sequence runs while progress_800BF8D8 is nonzero or bit 0x200 of progress_800BF89E is set; else 0.
Answer conditional_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int address_800BF870{v1}, answer{v0};

    ROUTINE(0x8011A9A0, 8) {
        frame.open();
        address_800BF870 = area_number.address;
        if (progress_800BF8D8 != 0) goto six_steps;
        BLOCK(0x8011A9C0, 5);
        if ((answer = progress_800BF89E & 0x200) == 0) goto finish;
    six_steps:
        BLOCK(0x8011A9D4, 2);
        CALL(six_step_sequence(), 0x8011A9DC);
    finish:
        BLOCK(0x8011A9DC, 4);
        return frame.ret();
    }
}

/// Sets sub-state 1 and calls resident_8004ED94 and resident_80074590 (25, 0, 15) when the trigger test passes, sets
/// sub-state 0 again when the trigger code's kind is no longer the group's, or runs the gated sequence.
Answer watch_step() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TriggerActor> self{a0};
    constexpr Ref<MainActor> main{a2};
    constexpr Int state{v1}, answer{v0}, code{a1}, busy{v1};

    ROUTINE(0x8011A89C, 6) {
        frame.open();
        state = self->step_state();
        answer = 1;
        if (state == running_gated) goto gated_sequence;
        BLOCK(0x8011A8B4, 2);
        if (state != watching_trigger) goto finish;
        BLOCK(0x8011A8BC, 5);
        state = self->sub_state();
        main = main_actor;
        if (state >= 2) goto finish;
        BLOCK(0x8011A8D0, 3);
        code = main->trigger_code();
        answer = code & trigger_kind_mask;
        if (state == untriggered) goto test_trigger;
        BLOCK(0x8011A8DC, 3);
        if (answer == group_trigger_kind) goto finish;
        BLOCK(0x8011A8E8, 2);
        self->sub_state() = untriggered;
        goto finish;

    test_trigger:
        BLOCK(0x8011A8F0, 3);
        {
            const bool kind_matches = answer == group_trigger_kind;
            answer = code & trigger_number_mask;
            if (!kind_matches) goto finish;
        }
        BLOCK(0x8011A8FC, 4);
        if (answer != self->trigger_number()) goto finish;
        BLOCK(0x8011A90C, 4);
        busy = main->busy();
        answer = 1;
        if (busy != 0) goto finish;
        BLOCK(0x8011A91C, 6);
        self->sub_state() = triggered;
        CALL(resident_8004ED94(watch_8004ED94_a0, 65, main), 0x8011A934, 4);
        CALL(resident_80074590(25, 0, 15), 0x8011A944, 2);
        goto finish;

    gated_sequence:
        BLOCK(0x8011A968, 2);
        CALL(gated_sequence(self), 0x8011A970);
    finish:
        BLOCK(0x8011A970, 4);
        return frame.ret();
    }
}

/// Runs the timed trigger routine until bit 0x04 of the main actor's byte +0x174 is set, the six-step sequence while it
/// stays set, and between them a wait for object_gate_byte to read 0, which ends the linked object and arms the
/// six-step sequence afresh.
Answer switch_over() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<TriggerActor> self{a0};
    constexpr Ref<Actor> linked{v0};
    constexpr Int state{v1}, one{a1}, answer{v0};

    ROUTINE(0x8011AA0C, 7) {
        frame.open();
        if ((answer = progress_800BF873) != 0) goto finish;
        BLOCK(0x8011AA28, 4);
        state = self->step_state();
        one = 1;
        if (state == running_six_steps) goto six_steps_while_bit_04;
        BLOCK(0x8011AA38, 3);
        if (state >= waiting_for_gate_byte) goto state_2_or_more;
        BLOCK(0x8011AA44, 6);
        answer = waiting_for_gate_byte;
        if ((main_actor->byte_174() & MainByte174::bit_04) == 0) goto timed;
        BLOCK(0x8011AA5C, 2);
        self->step_state() = waiting_for_gate_byte;
        goto finish;
    state_2_or_more:
        BLOCK(0x8011AA64, 3);
        answer = scratchpad;  // the upper half of its addresses, which the step leaves in v0 past its states
        if (state == waiting_for_gate_byte) goto wait_for_gate_byte;
        BLOCK(0x8011AA70, 2);
        goto finish;
    timed:
        BLOCK(0x8011AA78, 2);
        CALL(timed_trigger(self), 0x8011AA80);
    finish:
        BLOCK(0x8011AA80, 4);
        return frame.ret();

    six_steps_while_bit_04:
        BLOCK(0x8011AA90, 6);
        if ((answer = main_actor->byte_174() & MainByte174::bit_04) == 0) goto back_to_timed;
        BLOCK(0x8011AAA8, 2);
        CALL(six_step_sequence(self), 0x8011AAB0, 2);
        goto finish;
    back_to_timed:
        BLOCK(0x8011AAB8, 2);
        self->step_state() = running_timed_trigger;
        goto finish;
    wait_for_gate_byte:
        BLOCK(0x8011AAC0, 4);
        if ((answer = object_gate_byte) != 0) goto finish;
        BLOCK(0x8011AAD0, 5);
        linked = self->linked();
        if (linked == 0) goto restart_six_steps;
        BLOCK(0x8011AAE4, 2);
        linked->main_state() = state;
        self->linked() = 0;
    restart_six_steps:
        JOIN(0x8011AAEC, 4);
        self->step_state() = one;
        self->sub_state() = 0;
        self->timer() = 0;
        goto finish;
    }
}

}  // namespace
}  // namespace stage_f_trigger_group

BODY(stage_f, func_8011A83C, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011A85C, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011A87C, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011A980, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011A9EC, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011AAFC, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011AB1C, stage_f_trigger_group::plain_step());
BODY(stage_f, func_8011A9A0, stage_f_trigger_group::conditional_step());
BODY(stage_f, func_8011A89C, stage_f_trigger_group::watch_step());
BODY(stage_f, func_8011AA0C, stage_f_trigger_group::switch_over());
