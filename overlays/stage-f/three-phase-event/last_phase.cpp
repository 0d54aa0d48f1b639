// The three-phase event actor's last phase: once progress bytes 0x800BF816 and 0x800BF817 allow it and the frame's
// event code is 3, it plays a sequence chosen by the gate query; on a nonzero answer a second one follows, picked by
// the progress.
#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/three-phase-event/event_actor.h"

namespace stage_f_three_phase_event {
namespace {

/// Values of EventActor::phase_sub_state in this phase.
struct SubState {
    // two_sequences must stay equal to trigger_event, 3: the waiting state stores the event code
    // itself as the new sub-state, and the second sequence may take the same register as its
    // parameter.
    enum : u8 { set_up, waiting, plain_sequence, two_sequences };
};
/// Values of EventActor::sub_state_step while two sequences play.
struct Pair {
    enum : u8 { first_running, second_running };
};

constexpr Address positive_sequence = 0x80133ED4, other_sequence = 0x80133EBC;
constexpr s16 place_x = 5500, place_y = -3340, place_y_bit_80 = -3372, place_z = 12000, place_heading = 1024;
constexpr u8 set_up_80041718_a1 = 23;
constexpr u8 positive_parameter = 6, parameter_2 = 2;

using stage_f::wide_choice, stage_f::wide_test;

// Set-up places the actor and ends the frame, so waiting begins on the next one. A trigger leads
// to one sequence or to a pair, and both routes return to waiting, not to set-up, which lets the
// phase answer further events for as long as it lasts. This phase never changes EventActor::phase.
Answer last_phase() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<EventActor> self{s0};
    // sub_state and event share s1, so reading the event code destroys the sub-state. status and
    // parameter share v0 in the same way.
    constexpr Int sub_state{s1}, event{s1}, one{s2}, two{s3}, pair_step{v1}, status{v0}, parameter{v0};

    ROUTINE(0x801207AC, 11) {
        frame.open();
        self = a0;
        sub_state = self->phase_sub_state();
        one = 1;
        two = 2;
        if (word(sub_state) == word(one)) goto waiting;
        BLOCK(0x801207D8, 3);
        if (sub_state >= 2) goto past_waiting;
        BLOCK(0x801207E4, 2);
        if (sub_state == SubState::set_up) goto set_up;
        BLOCK(0x801207EC, 2);
        goto closing;
    past_waiting:
        BLOCK(0x801207F4, 2);
        if (word(sub_state) == word(two)) goto plain_sequence;
        BLOCK(0x801207FC, 2);
        if (sub_state == SubState::two_sequences) goto two_sequences;
        BLOCK(0x80120804, 2);
        goto closing;

    set_up:
        BLOCK(0x8012080C, 9);
        self->x() = place_x;
        self->z() = place_z;
        // With the bit set the actor is placed 32 units further toward negative y, at -3372 where
        // it would otherwise be at -3340.
        if (progress_800BFE56 & progress_800BFE56_bit_80) {
            BLOCK(0x80120830, 3);
            self->y() = place_y_bit_80;
            goto placed;
        }
        BLOCK(0x8012083C, 2);
        self->y() = place_y;
    placed:
        JOIN(0x80120844, 6);
        self->heading() = place_heading;
        self->set_up_code() = set_up_80041718_a1;
        CALL(resident_80041718(self, set_up_80041718_a1, 0), 0x8012085C, 5);
        self->phase_sub_state() = self->phase_sub_state() + 1;
        goto closing;

    waiting:
        BLOCK(0x80120870, 4);
        // This gate and the two after it leave through finish, which also skips the two closing
        // calls. An event code other than 3 still goes through them.
        if (event_active == 0) goto finish;
        BLOCK(0x80120880, 4);
        if (event_number != allowing_800BF817) goto finish;
        BLOCK(0x80120890, 2);
        CALL(resident_8007778C(self), 0x80120898, 2);
        // Unlike in the exchange phase, the answer matters here: zero ends the frame before the
        // event code is looked at.
        if (v0 == 0) goto finish;
        BLOCK(0x801208A0, 4);
        if ((event = self->event_code()) != trigger_event) goto closing;
        BLOCK(0x801208B0, 2);
        CALL(wide_choice(one), 0x801208B8, 2);
        CALL(wide_test(), 0x801208C0, 3);  // the gate query
        a0 = self;
        // The test uses the gate query's answer, still in v0; a0 is already loaded for whichever
        // start call follows.
        if (v0 != 0) goto answered_nonzero;
        BLOCK(0x801208CC, 2);
        CALL(resident_80040D68(self, stage_f::sequence_8013F730), 0x801208D4, 2);
        self->phase_sub_state() = two;
        goto started;
    answered_nonzero:
        BLOCK(0x801208DC, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x801208EC, 1);
        // The event code has just been tested as 3, which is also the value of two_sequences.
        self->phase_sub_state() = event;
    started:
        JOIN(0x801208F0, 4);
        // The pair reads this as its step, and 0 means that the first sequence is running. It must
        // be cleared at each start, since an earlier pair leaves it at 1.
        self->sub_state_step() = 0;
        self->sequence_status() = sequence_status_2;
        goto closing;

    plain_sequence:
        BLOCK(0x80120900, 3);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x8012090C, 3);
        if (self->sequence_status() != SequenceStatus::finished) goto closing;
        BLOCK(0x80120918, 2);
        // Back to waiting, with the place and heading from set-up left as they are.
        self->phase_sub_state() = one;
        goto closing;

    two_sequences:
        BLOCK(0x80120920, 3);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x8012092C, 4);
        // One test serves both sequences; the step read below tells which of them has ended.
        if ((status = self->sequence_status()) != SequenceStatus::finished) goto closing;
        BLOCK(0x8012093C, 4);
        pair_step = self->sub_state_step();
        if (pair_step == Pair::first_running) goto second_sequence;
        BLOCK(0x8012094C, 2);
        if (word(pair_step) == word(one)) goto pair_done;
        BLOCK(0x80120954, 2);
        goto closing;
    pair_done:
        BLOCK(0x8012095C, 2);
        self->phase_sub_state() = one;
        goto closing;
    second_sequence:
        BLOCK(0x80120964, 5);
        // The byte is taken as signed, so 1 to 127 choose the positive sequence, while 0 and 0x80
        // to 0xFF go the other way.
        if (s8(progress_800BF937) <= 0) goto not_positive;
        BLOCK(0x80120978, 4);
        parameter = positive_parameter;
        a1 = positive_sequence;
        goto set_parameter;
    not_positive:
        BLOCK(0x80120988, 6);
        a1 = other_sequence;
        // The test reuses the status byte that has just read as finished.
        if (progress_800BF8DC != word(status)) goto take_parameter_2;
        BLOCK(0x801209A0, 2);
        // s1 still holds the sub-state on this path, since the event code is read into it only
        // while waiting.
        parameter = sub_state;  // 3: the value of the sub-state
        goto set_parameter;
    take_parameter_2:
        BLOCK(0x801209A8, 1);
        parameter = parameter_2;
    set_parameter:
        JOIN(0x801209AC, 3);
        // The parameter is stored before the start call, so the routine that starts the sequence
        // finds the new value in the record.
        self->sequence_parameter() = parameter;
        CALL(resident_80040D68(self, a1), 0x801209B8, 7);
        // Replaces the finished mark of the first sequence; were it left in place, the next frame
        // would take the second sequence as ended too.
        self->sequence_status() = sequence_status_2;
        self->sub_state_step() = self->sub_state_step() + 1;

    closing:
        JOIN(0x801209D4, 2);
        CALL(resident_80041098(self), 0x801209DC, 2);
        CALL(resident_8004190C(self), 0x801209E4);
    finish:
        BLOCK(0x801209E4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_three_phase_event

BODY(stage_f, func_801207AC, stage_f_three_phase_event::last_phase());
