// The five-mode actor's modes 0 and 1: mode 0 runs its two tables by progress byte 0x800BF9D8, and mode 1 runs its
// table once that byte reads 10 and calls resident_80074590 once each time the half at +4 of its record at +0x38
// comes to 2.
#include "overlays/stage-f/five-mode-actor/five_mode_actor.h"

namespace stage_f_five_mode {
namespace {

// Sub-state 1 belongs to table 0x8013501C and runs it at most once, and sub-state 2 belongs to
// table 0x8013503C and can repeat it.
struct Mode0SubState {
    enum : u8 { set_up, sub_state_1, sub_state_2 };
};

struct Mode1SubState {
    enum : u8 { set_up, sub_state_1, sub_state_2 };
};

// Step 0 waits for the progress byte, and step 1 runs the table until its status reads finished.
struct SubStateStep {
    enum : u8 { step_0, step_1 };
};

constexpr u8 mode_0_code = 42, start_value = 1, replay_value = 8, mode_1_start_value = 10, byte_46_value = 10;
constexpr u16 call_half = 2;
constexpr s16 mode_0_half_80 = 160, mode_1_half_80 = 128;
constexpr Address table_8013501C = 0x8013501C, table_8013503C = 0x8013503C, table_8013504C = 0x8013504C;

/// Mode 0: table 0x8013501C when progress byte 0x800BF9D8, 0 at the set-up, reads 1; then table 0x8013503C each
/// time it reads 8, until progress_800BF8DA reads 255.
Answer mode_0() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<FiveModeActor> self{s0};
    constexpr Int sub_state{s1}, base{s2}, one{s3}, value_255{s4}, step{v1};

    ROUTINE(0x8012791C, 13) {
        frame.open();
        self = a0;
        sub_state = self->mode_sub_state();
        one = 1;
        if (word(sub_state) == word(one)) goto table_501C_steps;
        BLOCK(0x80127950, 3);
        if (sub_state >= 2) goto later_sub_states;
        BLOCK(0x8012795C, 18);
        self->kind_byte() = kind_3;
        self->half_80() = mode_0_half_80;
        self->half_82() = 2 * mode_0_half_80;
        self->heading() = 0;
        self->set_up_code() = mode_0_code;
        CALL(resident_80041718(self, mode_0_code, 0), 0x801279A4, 2);
        CALL(search_ground_height(self), 0x801279AC, 7);
        self->sub_state_step() = SubStateStep::step_0;
        // Anything but 0 here skips the first table for good: a byte that already reads 1 at the
        // set-up leads to sub-state 2, where only 8 starts a table.
        self->mode_sub_state() = progress_800BF9D8 == 0 ? Mode0SubState::sub_state_1 : Mode0SubState::sub_state_2;
        // The set-up frame ends here, so the first test of the progress byte comes a frame later.
        // Mode 1 differs, as its set-up runs on into its waiting code.
        goto tail;

    table_501C_steps:
        BLOCK(0x801279C8, 11);
        step = self->sub_state_step();
        if (step == SubStateStep::step_0) goto table_501C_waiting;
        if (word(step) == word(one)) goto table_501C_playing;
        goto tail;

    table_501C_waiting:
        BLOCK(0x801279F4, 2);
        CALL(resident_8007778C(self), 0x801279FC, 4);
        // Only an exact 1 starts the table. The wait has no other way out, so a byte that passes 1
        // between two frames leaves the actor in this step.
        if (progress_800BF9D8 != start_value) goto tail;
        BLOCK(0x80127A0C, 4);
        CALL(resident_80040D68(self, table_8013501C), 0x80127A1C, 3);
        self->sequence_status() = sequence_status_2;
        // The step moves on only after the table has been handed over and the status set, so the
        // playing code first runs on the next frame with both in place.
        self->sub_state_step() = self->sub_state_step() + 1;
        goto tail;

    table_501C_playing:
        BLOCK(0x80127A28, 3);
        // The dispatcher tests this byte after the mode routine returns, and a nonzero value makes
        // it call resident_800518FC in the same frame.
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80127A34, 2);
        CALL(resident_80041098(self), 0x80127A3C, 8);
        if (self->sequence_status() == SequenceStatus::finished) {
            // The step has to return to 0 along with the change of sub-state, because sub-state 2
            // uses the same step byte and would otherwise begin in its playing step with no table
            // started.
            self->sub_state_step() = SubStateStep::step_0;
            self->mode_sub_state() = Mode0SubState::sub_state_2;
        }
        goto tail;

    later_sub_states:
        BLOCK(0x80127A5C, 3);
        if (sub_state != Mode0SubState::sub_state_2) goto tail;
        BLOCK(0x80127A68, 13);
        // The base register stays loaded for both progress reads in this sub-state, the one just
        // below and the one in the waiting step.
        base = area_number.address;
        value_255 = progress_255;
        // The test comes before the step is looked at, so it applies while waiting and while
        // playing alike.
        if (Cell<u8>{progress_800BF8DA.address, base.register_mask()} == value_255) {
            // The hand-over leaves a running table unfinished and skips this frame's resident_8004190C call.
            self->mode() = Mode::mode_1;
            self->sub_state_step() = SubStateStep::step_0;
            // Value 0 is the set-up in every mode's own numbering, so clearing the sub-state makes
            // mode 1 start with its set-up on the next frame.
            self->mode_sub_state() = Mode0SubState::set_up;
            goto finish;
        }
        step = self->sub_state_step();
        if (step == SubStateStep::step_0) goto replay_waiting;
        if (word(step) == word(one)) goto replay_playing;
        goto tail;

    replay_waiting:
        BLOCK(0x80127A9C, 2);
        CALL(resident_8007778C(self), 0x80127AA4, 4);
        // The value is tested, not a change to it. If the byte still reads 8 when the table has
        // finished, the next frame starts the table again.
        if (Cell<u8>{progress_800BF9D8.address, base.register_mask()} != replay_value) goto tail;
        BLOCK(0x80127AB4, 3);
        CALL(resident_80040D68(self, table_8013503C), 0x80127AC0, 4);
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;
        goto tail;

    replay_playing:
        BLOCK(0x80127AD0, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80127ADC, 2);
        CALL(resident_80041098(self), 0x80127AE4, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto tail;
        BLOCK(0x80127AF4, 1);
        // Only the step goes back. The sub-state stays at 2, which is what lets the table repeat.
        self->sub_state_step() = SubStateStep::step_0;
    tail:
        JOIN(0x80127AF8, 2);
        CALL(resident_8004190C(self), 0x80127B00);
    finish:
        BLOCK(0x80127B00, 8);
        return frame.ret();
    }
}

/// Mode 1: its table, which the value 10 starts; once the table has ended the actor goes to mode 2.
Answer mode_1() {
    // The set-up falls through into the wait, so the table can be started in the mode's very first
    // frame. Every path ends in the resident_8004190C call, the frame that hands over to mode 2
    // included.
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<FiveModeActor> self{s0};
    constexpr Int sub_state{s1}, one{s2};

    ROUTINE(0x80127B20, 11) {
        frame.open();
        self = a0;
        sub_state = self->mode_sub_state();
        one = 1;
        if (word(sub_state) == word(one)) goto waiting;
        BLOCK(0x80127B4C, 3);
        if (sub_state >= 2) goto later_sub_states;
        BLOCK(0x80127B58, 9);
        CALL(resident_80051B04(self->words_C0(1), set_up_a1, set_up_a2), 0x80127B7C, 12);
        self->kind_byte() = kind_3;
        self->half_80() = mode_1_half_80;
        self->half_82() = 2 * mode_1_half_80;
        self->set_up_code() = modes_1_to_4_code;
        CALL(resident_80041718(self, modes_1_to_4_code, 0), 0x80127BAC, 2);
        CALL(search_ground_height(self), 0x80127BB4, 4);
        self->mode_sub_state() = self->mode_sub_state() + 1;
    waiting:
        JOIN(0x80127BC4, 2);
        CALL(resident_8007778C(self), 0x80127BCC, 4);
        if (progress_800BF9D8 != mode_1_start_value) goto tail;
        BLOCK(0x80127BDC, 8);
        // This runs once per start of the table, because the sub-state leaves the wait in the same
        // block.
        progress_800BF9EB = progress_800BF9EB + 1;
        CALL(resident_80040D68(self, table_8013504C), 0x80127BFC, 5);
        self->sequence_status() = sequence_status_2;
        // The latch starts open, so the first frame that meets both conditions below makes the
        // call.
        self->call_latch() = 0;
        self->sub_state_step() = 0;
        self->mode_sub_state() = self->mode_sub_state() + 1;
        goto tail;

    later_sub_states:
        BLOCK(0x80127C10, 2);
        if (sub_state != Mode1SubState::sub_state_2) goto tail;
        BLOCK(0x80127C18, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80127C24, 2);
        CALL(resident_80041098(self), 0x80127C2C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto call_test;
        BLOCK(0x80127C3C, 4);
        // Mode, step and sub-state change together, so that mode 2 begins at its own set-up on the
        // next frame.
        self->mode() = Mode::mode_2;
        self->sub_state_step() = 0;
        self->mode_sub_state() = Mode1SubState::set_up;
        goto tail;

    call_test:
        BLOCK(0x80127C4C, 4);
        // With another value here the latch keeps its state: it is neither closed nor opened
        // again.
        if (self->byte_46() != byte_46_value) goto tail;
        BLOCK(0x80127C5C, 5);
        // The call is made when the half arrives at 2, not for as long as it stays there. With
        // byte +0x46 at 10 and halves of 1, 2, 2, 3, 2 on successive frames, the call happens on
        // the second and the fifth.
        if (self->record_38()->half_04() == call_half) goto latch_test;
        BLOCK(0x80127C70, 2);
        self->call_latch() = 0;
        goto tail;

    latch_test:
        BLOCK(0x80127C78, 3);
        if (self->call_latch() != 0) goto tail;
        BLOCK(0x80127C84, 4);
        self->call_latch() = one;
        CALL(resident_80074590(0, 0, 0), 0x80127C94, 2);
    tail:
        JOIN(0x80127C9C, 3);
        CALL(resident_8004190C(self), 0x80127CA8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_five_mode

BODY(stage_f, func_8012791C, stage_f_five_mode::mode_0());
BODY(stage_f, func_80127B20, stage_f_five_mode::mode_1());
