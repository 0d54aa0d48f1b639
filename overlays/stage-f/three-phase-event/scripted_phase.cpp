// The three-phase event actor's second phase: once progress bytes 0x800BF816 and 0x800BF817 allow it and the frame's
// event code is 3, it plays a sequence and turns back, or, once progress_800BF8D8 is 0xFF, runs the scripted event that
// moves progress byte 0x800BF9D6 on and hands over to the last phase.
#include "game/stage-f/support.h"
#include "game/stage_objects.h"
#include "overlays/stage-f/three-phase-event/event_actor.h"

namespace stage_f_three_phase_event {
namespace {

/// Values of EventActor::phase_sub_state in this phase.
struct SubState {
    // scripted_event must stay equal to trigger_event, 3, because the waiting state stores the
    // event code itself as the new sub-state.
    enum : u8 { set_up, waiting, closing_turn, scripted_event };
};
/// Values of EventActor::sub_state_step while the actor turns back.
struct Turn {
    // These values and the eight event steps share sub_state_step. phase_sub_state tells which
    // meaning applies, and the field is cleared whenever either run begins.
    enum : u8 { sequence_running, turning };
};
// The bound for the step table: a step of 8 or more goes to the closing calls without a table
// read.
constexpr u8 event_step_count = 8;
constexpr Table<u32> event_steps{0x801098E8};

constexpr Address event_sequence = 0x80133D7C, sequence_80133E94 = 0x80133E94, table_80133D64 = 0x80133D64,
                  table_80133D70 = 0x80133D70;
constexpr s16 place_x = 5500, place_y = -3340, place_z = 12000, place_heading = 1024;
constexpr u8 set_up_80041718_a1 = 49, step_0_80041718_a1 = 48;
constexpr s32 step_0_80041718_a2 = 4, turn_80041438_a2 = 256, wide_choice_value = 3;
constexpr u8 event_started_bit = 0x01;  // of event_start_bits

constexpr u8 main_actor_state_33 = 33;
constexpr u16 main_actor_6A_value = 0x2007;
constexpr s16 main_actor_x = 5600, main_actor_z = 11558;
constexpr s32 step_1_frames = 45, step_5_frames = 31, resident_8006CC1C_a2 = 24;
constexpr u8 value_2_of_800BF80F = 2, value_1_of_800BF80F = 1;
// All three values are at or above the 11 that the behaviour routine tests. Once 12 is written, an
// actor set up anew with progress_800BF8D8 nonzero therefore starts in the last phase.
constexpr u8 progress_step_12 = 12, progress_step_13 = 13, progress_step_14 = 14;

using stage_f::wide_choice;

// Two levels of state drive this phase: phase_sub_state selects waiting, the turn back or the
// event, and sub_state_step counts within the last two. The plain route loops back to set-up and
// can repeat. The event route runs its eight steps, at most one per call, and leaves for the last
// phase. Steps that finish go through advance; those still waiting go straight to closing.
Answer scripted_event_phase() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<EventActor> self{s1};
    // one and event share s0, so one is gone once the event code has been read; the code after
    // that read on the waiting path does not use it. resident_record takes the same register in
    // step 5.
    constexpr Int one{s0}, event{s0}, sub_state{v1}, step{v1}, sub_step{v1};
    constexpr Ref<Record800E8008> resident_record{s0};  // the record at 0x800E8008, for the second call of step 5

    ROUTINE(0x80120344, 9) {
        frame.open();
        self = a0;
        sub_state = self->phase_sub_state();
        one = 1;
        if (word(sub_state) == word(one)) goto waiting;
        BLOCK(0x80120368, 3);
        if (sub_state >= 2) goto past_waiting;
        BLOCK(0x80120374, 2);
        if (sub_state == SubState::set_up) goto set_up;
        BLOCK(0x8012037C, 2);
        goto closing;
    past_waiting:
        BLOCK(0x80120384, 3);
        if (sub_state == SubState::closing_turn) goto closing_turn;
        BLOCK(0x80120390, 2);
        if (sub_state == SubState::scripted_event) goto event_step;
        BLOCK(0x80120398, 2);
        goto closing;

    set_up:
        BLOCK(0x801203A0, 11);
        self->x() = place_x;
        self->y() = place_y;
        self->z() = place_z;
        self->heading() = place_heading;
        self->set_up_code() = set_up_80041718_a1;
        CALL(resident_80041718(self, set_up_80041718_a1, 0), 0x801203CC, 4);
        self->phase_sub_state() = self->phase_sub_state() + 1;

    // Set-up runs on into this test, so the actor can be triggered on the frame that places it, or
    // places it again after a turn.
    waiting:
        JOIN(0x801203DC, 5);
        // Leaving through finish skips the two closing calls as well, so on a frame stopped by one
        // of these three gates neither of them runs.
        if (event_active == 0) goto finish;
        BLOCK(0x801203F0, 5);
        if (event_number != allowing_800BF817) goto finish;
        BLOCK(0x80120404, 2);
        CALL(resident_8007778C(self), 0x8012040C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80120414, 4);
        if ((event = self->event_code()) != trigger_event) goto closing;
        BLOCK(0x80120424, 2);
        CALL(wide_choice(wide_choice_value), 0x8012042C, 5);
        // Any value other than 0xFF takes the plain route, which comes back to waiting. The event
        // can therefore still start on a later trigger, once the progress has reached 0xFF.
        if (progress_800BF8D8 != progress_255) goto plain;
        BLOCK(0x80120440, 7);
        event_start_bits = event_start_bits | event_started_bit;
        CALL(resident_80040D68(self, event_sequence), 0x8012045C, 2);
        // event holds 3 here, the value of SubState::scripted_event.
        self->phase_sub_state() = event;
        goto started;
    plain:
        BLOCK(0x80120464, 3);
        CALL(resident_80040D68(self, stage_f::sequence_8013F730), 0x80120470, 2);
        self->phase_sub_state() = SubState::closing_turn;
    started:
        JOIN(0x80120478, 4);
        // Both routes need this: 0 is the running sequence for the turn back and step 0 for the
        // event. The turn leaves the field at 1, so a second trigger would otherwise begin part of
        // the way in.
        self->sub_state_step() = 0;
        self->sequence_status() = sequence_status_2;
        goto closing;

    closing_turn:
        BLOCK(0x80120488, 3);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x80120494, 4);
        step = self->sub_state_step();
        if (step == Turn::sequence_running) goto awaiting_sequence_end;
        BLOCK(0x801204A4, 2);
        if (word(step) == word(one)) goto turn;
        BLOCK(0x801204AC, 2);
        goto closing;
    awaiting_sequence_end:
        BLOCK(0x801204B4, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto closing;
        BLOCK(0x801204C4, 2);
        self->sub_state_step() = one;
        goto closing;
    turn:
        BLOCK(0x801204CC, 3);
        // The target is the heading that set-up gives, 1024. The call is repeated each frame until
        // it answers nonzero.
        CALL(resident_80041438(self, place_heading, turn_80041438_a2), 0x801204D8, 2);
        if (v0 == 0) goto closing;
        BLOCK(0x801204E0, 2);
        // Returning to set-up, not to waiting, puts the actor back at its exact place and heading
        // before the next trigger is accepted.
        self->phase_sub_state() = SubState::set_up;
        goto closing;

    event_step:
        BLOCK(0x801204E8, 5);
        if (u32(step = self->sub_state_step()) >= event_step_count) goto closing;
        BLOCK(0x801204FC, 7);
        JUMP(event_steps[step])
        CASE(0x80120518, 4) {
            self->request_byte() = one;
            CALL(resident_80077E7C(self), 0x80120528, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto closing;
            BLOCK(0x80120538, 4);
            // Cleared here because step 1 only adds to the counter and never resets it.
            self->event_frame_counter() = 0;
            CALL(resident_80041718(self, step_0_80041718_a1, step_0_80041718_a2), 0x80120548, 10);
            progress_800BF860 = self;
            main_actor->state() = main_actor_state_33;
            main_actor->sub_state() = 0;
            goto advance;
        }
        CASE(0x80120570, 4) {
            self->request_byte() = one;
            CALL(resident_80077E7C(self), 0x80120580, 9);
            // The counter is raised before the test: it reads 1 on the first frame of this step
            // and 45 on the forty-fifth, which is the frame that advances.
            if (s16(++self->event_frame_counter()) < step_1_frames) goto closing;
            BLOCK(0x801205A4, 8);
            // Stays at 1 through the following steps until the last step of the event sets it back
            // to 0.
            progress_800BF850 = one;
            main_actor->half_6A() = main_actor_6A_value;
            // Step 2 begins by reading this, so it has to be 0 before the advance.
            self->event_sub_step() = 0;
            goto advance;
        }
        CASE(0x801205C4, 4) {
            self->request_byte() = one;
            CALL(resident_80077E7C(self), 0x801205D4, 4);
            // Two waits inside one step: first for 2 in 0x800BF80F, then for 1. The first ends at
            // closing, not at advance, so sub_state_step stays at 2 while the sub-step moves from
            // 0 to 1.
            sub_step = self->event_sub_step();
            if (sub_step == 0) goto sub_step_0_wait;
            BLOCK(0x801205E4, 2);
            if (word(sub_step) == word(one)) goto sub_step_1_wait;
            BLOCK(0x801205EC, 2);
            goto closing;
        sub_step_0_wait:
            BLOCK(0x801205F4, 5);
            if (progress_800BF80F != value_2_of_800BF80F) goto closing;
            BLOCK(0x80120608, 7);
            main_actor->half_6A() = 0;
            self->event_sub_step() = self->event_sub_step() + 1;
            goto closing;
        sub_step_1_wait:
            BLOCK(0x80120624, 4);
            if (progress_800BF80F != value_1_of_800BF80F) goto closing;
            BLOCK(0x80120634, 5);
            record_800E8008->byte_64() = 7;
            CALL(resident_8006CBD0(record_800E8008, table_80133D64), 0x80120648, 3);
            goto advance;
        }
        CASE(0x80120654, 5) {
            // The third wait on the same byte, which has to show 2, 1 and 0 in that order, each
            // value on a frame when its own wait runs.
            if (progress_800BF80F != 0) goto closing;
            BLOCK(0x80120668, 5);
            progress_800BF9D6 = progress_step_12;
            goto advance;
        }
        CASE(0x8012067C, 5) {
            // Step 3 wrote 12, and nothing in this routine writes 13: the event stands still here
            // until another routine moves the progress on.
            if (progress_800BF9D6 != progress_step_13) goto closing;
            BLOCK(0x80120690, 3);
            // The counter still holds the 45 from step 1. Without this reset step 5 would pass its
            // limit of 31 on its first frame.
            self->event_frame_counter() = 0;
            goto advance;
        }
        CASE(0x8012069C, 9) {
            if (s16(++self->event_frame_counter()) < step_5_frames) goto closing;
            BLOCK(0x801206C0, 6);
            record_800E8008->byte_64() = 7;
            CALL(resident_8006CBA8(scratch_1F8000DC), 0x801206D8, 5);
            // This overwrites one in s0, which is harmless on this path because advance and
            // closing do not read it.
            resident_record = record_800E8008;
            CALL(resident_8006CC1C(resident_record, table_80133D70, resident_8006CC1C_a2), 0x801206EC, 3);
            goto advance;
        }
        CASE(0x801206F8, 3) {
            CALL(resident_8006CDCC(record_800E8008), 0x80120704, 2);
            // The answer must be exactly 1; any other value, zero or not, keeps the step waiting.
            // The main actor is moved and the sequence started once, on the frame that passes.
            if (word(v0) != word(one)) goto closing;
            BLOCK(0x8012070C, 10);
            main_actor->x() = main_actor_x;
            main_actor->z() = main_actor_z;
            CALL(resident_80040D68(self, sequence_80133E94), 0x80120734, 6);
            // Step 7 waits for finished, so the mark left by the opening sequence must be replaced
            // before that step first runs.
            self->sequence_status() = sequence_status_2;
            goto advance;
        }
        CASE(0x8012074C, 6) {
            // Written before the status test, so it is renewed on each frame of the final
            // sequence, including the one that ends it.
            main_actor->byte_01() = one;
            if (self->sequence_status() != SequenceStatus::finished) goto closing;
            BLOCK(0x80120764, 5);
            progress_800BF9D6 = progress_step_14;
            progress_800BF850 = 0;
            self->phase() = Phase::last;
            self->sub_state_step() = 0;
            self->phase_sub_state() = SubState::set_up;
            // Goes to closing and not to advance, which would raise the step just cleared from 0
            // to 1. The last phase takes over on the next active frame.
            goto closing;
        }
        END_JUMP

    advance:
        BLOCK(0x80120778, 4);
        self->sub_state_step() = self->sub_state_step() + 1;
    closing:
        JOIN(0x80120788, 2);
        CALL(resident_80041098(self), 0x80120790, 2);
        CALL(resident_8004190C(self), 0x80120798);
    finish:
        BLOCK(0x80120798, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_phase_event

BODY(stage_f, func_80120344, stage_f_three_phase_event::scripted_event_phase());
