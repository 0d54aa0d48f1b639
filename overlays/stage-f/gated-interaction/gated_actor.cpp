// The gated interaction actor: on its event it asks the gate query; where the query answers nonzero it plays two
// sequences, the second chosen by the variant byte that it copies at set-up, and sets that byte from 0 to 1 when
// they end.
#include "overlays/stage-f/gated-interaction/gated_actor.h"

namespace stage_f_gated_interaction {
namespace {

constexpr Address second_sequence_variant_0 = 0x80133F20, second_sequence_variant_nonzero = 0x80133F90;
constexpr s16 y_less_on_bit_0x80 = 25;
// The waiting handler at 0x80120EC8 has its body in sequence_start.cpp; the other two are defined
// below. Each address must match the name that its BODY line registers.
constexpr Routine start_on_event{0x80120EC8}, play_second_sequence{0x80120F38}, end_second_sequence{0x80120FA4};

// Dispatches on the main state, and while active on the sub-state too. A main state that matches
// none of the three tested values returns with the record unchanged.
Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<GatedActor> self{s1};
    constexpr Int state{s0}, sub_state{v1};
    constexpr Int progress_base{s0};

    ROUTINE(0x80120D64, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::active) goto active;
        BLOCK(0x80120D88, 3);
        if (state >= 2) goto past_set_up;
        BLOCK(0x80120D94, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80120D9C, 2);
        goto finish;
    past_set_up:
        BLOCK(0x80120DA4, 3);
        if (state == Life::handed_to_8007A624) goto call_8007A624;
        BLOCK(0x80120DB0, 2);
        goto finish;

    set_up:
        BLOCK(0x80120DB8, 6);
        CALL(resident_object_set_state_table(self, stage_f::stage_f_state_table, resident_800A3CD0), 0x80120DD0, 6);
        if (progress_800BFE56 & progress_800BFE56_bit_80) {
            BLOCK(0x80120DE8, 4);
            // Works on the low 16 bits, so a negative y stays correct: -10 becomes 65526 - 25 =
            // 65501, which is -35 as s16.
            self->y() = u16(self->y()) - y_less_on_bit_0x80;
        }
        JOIN(0x80120DF8, 4);
        CALL(resident_80041718(self, resident_80041718_a1, 0), 0x80120E08, 5);
        progress_base = area_number.address;
        {
            // s0 held the main state until progress_base took the register over, so the state is
            // read again from the record before it is raised by one.
            const u8 state_now = self->main_state();
            // Copied only during set-up: a later change of progress_800BF90F does not reach an
            // actor that is already active.
            self->variant_byte() = progress_800BF90F;
            self->main_state() = state_now + 1;
        }
        goto finish;

    active:
        BLOCK(0x80120E1C, 4);
        self->request_byte() = 1;
        CALL(resident_80077E7C(self), 0x80120E2C, 2);
        CALL(resident_80041098(self), 0x80120E34, 2);
        CALL(resident_8004190C(self), 0x80120E3C, 4);
        // Read once, after the three calls. A handler that changes the sub-state therefore takes
        // effect on the next run, and at most one handler runs per call. A value above 2 runs none
        // but still reaches after_sub_state.
        sub_state = self->active_sub_state();
        if (sub_state == SubState::first_sequence) goto first_sequence;
        BLOCK(0x80120E4C, 2);
        if (sub_state >= 2) goto past_first;
        BLOCK(0x80120E54, 2);
        if (sub_state == SubState::waiting) goto waiting;
        BLOCK(0x80120E5C, 2);
        goto after_sub_state;
    past_first:
        BLOCK(0x80120E64, 2);
        if (sub_state == SubState::second_sequence) goto second_sequence;
        BLOCK(0x80120E6C, 2);
        goto after_sub_state;
    waiting:
        BLOCK(0x80120E74, 2);
        CALL(start_on_event(self), 0x80120E7C, 2);
        goto after_sub_state;
    first_sequence:
        BLOCK(0x80120E84, 2);
        CALL(play_second_sequence(self), 0x80120E8C, 2);
        goto after_sub_state;
    second_sequence:
        BLOCK(0x80120E94, 2);
        CALL(end_second_sequence(self), 0x80120E9C);
    after_sub_state:
        BLOCK(0x80120E9C, 2);
        CALL(resident_800518FC(self), 0x80120EA4, 2);
        // Cleared after the handler, since start_on_event must still see the code. It is cleared
        // in every sub-state, so a code that comes while a sequence plays is not kept for the next
        // wait.
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80120EAC, 2);
        CALL(resident_8007A624(self), 0x80120EB4);
    finish:
        BLOCK(0x80120EB4, 5);
        return frame.ret();
    }
}

/// The first sequence is playing: when it ends, the second starts, chosen by the variant byte.
Answer play_second_sequence_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GatedActor> self{s0};

    ROUTINE(0x80120F38, 8) {
        frame.open();
        self = a0;
        // Until the flags equal the ended value, the routine returns without touching the record,
        // and behave() calls it again on the next active run.
        if (self->sequence_flags() != SequenceFlags::ended) goto finish;
        BLOCK(0x80120F58, 4);
        // Only 0 selects the first address: a variant of 1 or 5 alike gives 0x80133F90.
        if (self->variant_byte() != 0) goto variant_nonzero;
        BLOCK(0x80120F68, 2);
        a1 = second_sequence_variant_0;
        goto start;
    variant_nonzero:
        BLOCK(0x80120F70, 1);
        a1 = second_sequence_variant_nonzero;
    start:
        JOIN(0x80120F74, 4);
        CALL(resident_80040D68(self, a1), 0x80120F84, 4);
        self->sequence_status() = SequenceStatus::started;
        // Moves on only once the second sequence has been requested, so end_second_sequence tests
        // the flags from the next run on.
        self->active_sub_state() = SubState::second_sequence;
    finish:
        JOIN(0x80120F94, 4);
        return frame.ret();
    }
}

/// The second sequence is playing: when it ends, the actor waits again, and a variant byte of 0 becomes 1.
Answer end_second_sequence_body() {
    // Makes no calls, so it needs no stack frame and the record can stay in a0.
    constexpr Ref<GatedActor> self{a0};

    ROUTINE(0x80120FA4, 4) {
        if (self->sequence_flags() != SequenceFlags::ended) goto done;
        BLOCK(0x80120FB4, 4);
        // A nonzero variant is kept as it is: 0 becomes 1, but 2 stays 2.
        if (self->variant_byte() != 0) goto back_to_waiting;
        BLOCK(0x80120FC4, 1);
        // From here on, play_second_sequence picks the nonzero address for this actor. Only the
        // record's byte changes; progress_800BF90F is not written here.
        self->variant_byte() = 1;
    back_to_waiting:
        JOIN(0x80120FC8, 1);
        self->active_sub_state() = SubState::waiting;
    done:
        JOIN(0x80120FCC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_gated_interaction

BODY(stage_f, func_80120D64, stage_f_gated_interaction::behave());
BODY(stage_f, func_80120F38, stage_f_gated_interaction::play_second_sequence_body());
BODY(stage_f, func_80120FA4, stage_f_gated_interaction::end_second_sequence_body());
