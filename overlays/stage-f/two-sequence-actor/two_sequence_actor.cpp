// The triggered two-sequence actor: it faces 3072 and waits for its trigger, starts the sequence that the gate
// query chooses, and when it answers nonzero a second one after it, and makes a closing turn to 3072 before it waits
// again.
#include "game/progress.h"
#include "game/resources.h"
#include "game/stage-f/support.h"

namespace stage_f_two_sequence {
namespace {

using namespace stage_f;

struct TwoSequenceActor : Actor {
    // Set to 1 by the closing turn and the second sequence; the behaviour routine reads it after
    // the state body to decide whether resident_800518FC runs.
    FIELD(u8, request_byte, 0x01)
    FIELD(u8, sub_state_byte, 0x05)    // its sub-state of the active state
    FIELD(u8, sub_state_2_step, 0x06)  // its step within sub-state 2
};

// Values of the main state. The routines below only raise set_up to active; idle and resident_step
// are handled but not entered here, and idle runs nothing.
struct State {
    enum : u8 { set_up, active, idle, resident_step };
};

// The numbers matter: the state body also stores a plain 1 to enter closing_turn, both from the
// register `one` and from a step that has reached 1.
struct SubState {
    enum : u8 { waiting, closing_turn, second_sequence };
};

constexpr Address second_sequence_80134354 = 0x80134354, second_sequence_80134364 = 0x80134364;
constexpr u8 set_up_code = 23, trigger_event = 3, value_13 = 13;
// Headings wrap at 4096 (mask 0xFFF in the turning actor), so 3072 is three quarters of a turn.
constexpr s16 facing = 3072, set_up_height = -2720;
constexpr s32 resident_80041438_a2 = 256;

// This is the address that state_body declares in its ROUTINE, so the active state's call lands
// there.
constexpr Routine state_body_routine{0x80121E3C};

/// One active frame: the trigger, the sequences and the closing turn.
Answer state_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoSequenceActor> self{s1};
    // `step` sits in s0, which calls preserve, because it is stored after the turn call has
    // answered. `choice` reuses v1, so `sub_state` can't be read once the dispatch is over.
    constexpr Int one{s2}, step{s0}, sub_state{v1}, test{v0}, choice{v1};

    ROUTINE(0x80121E3C, 11) {
        frame.open();
        self = a0;
        one = 1;
        sub_state = self->sub_state_byte();
        test = sub_state < 2;
        if (word(sub_state) == word(one)) goto closing_turn;
        BLOCK(0x80121E68, 2);
        if (test == 0) goto later_sub_states;
        BLOCK(0x80121E70, 2);
        if (sub_state == SubState::waiting) goto waiting;
    later_sub_states:
        BLOCK(0x80121E78, 3);
        a0 = self;
        if (sub_state == SubState::second_sequence) goto second_sequence;
        // A sub-state above 2 changes nothing and only gets resident_8004190C.
        BLOCK(0x80121E84, 2);
        goto closing_b;

    waiting:
        BLOCK(0x80121E8C, 2);
        CALL(resident_8007778C(self), 0x80121E94, 2);
        // An answer of 0 skips even resident_8004190C, and the event is not looked at on that
        // frame.
        if (v0 == 0) goto finish;
        BLOCK(0x80121E9C, 4);
        if (self->event() != trigger_event) goto closing_b;
        BLOCK(0x80121EAC, 2);
        CALL(wide_choice(1), 0x80121EB4, 2);
        CALL(wide_test(), 0x80121EBC, 2);  // the gate query
        if (v0 != 0) goto gate_query_nonzero;
        BLOCK(0x80121EC4, 3);
        CALL(resident_80040D68(self, sequence_8013F730), 0x80121ED0, 2);
        // With no second sequence to play, sub-state 2 is bypassed and the closing turn follows
        // directly.
        self->sub_state_byte() = one;
        goto mark_started;

    gate_query_nonzero:
        BLOCK(0x80121ED8, 3);
        CALL(resident_80040D68(self, resident_800A3D18), 0x80121EE4, 2);
        self->sub_state_byte() = SubState::second_sequence;
    mark_started:
        JOIN(0x80121EEC, 4);
        // The step still reads 1 after an earlier run through sub-state 2, so it has to be cleared
        // before the next one.
        self->sub_state_2_step() = 0;
        self->sequence_status() = sequence_status_2;
        goto closing_b;

    closing_turn:
        BLOCK(0x80121EFC, 3);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x80121F08, 4);
        // The turn starts only when the sequence has finished, and is then asked for again on each
        // frame until the call answers nonzero.
        if (self->sequence_status() != SequenceStatus::finished) goto closing_a;
        BLOCK(0x80121F18, 3);
        CALL(resident_80041438(self, facing, resident_80041438_a2), 0x80121F24, 2);
        if (v0 == 0) goto closing_a;
        BLOCK(0x80121F2C, 2);
        self->sub_state_byte() = SubState::waiting;
        goto closing_a;

    second_sequence:
        BLOCK(0x80121F34, 2);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x80121F3C, 4);
        // This test serves twice: at step 0 it waits for the first sequence to end, at step 1 for
        // the second.
        if (self->sequence_status() != SequenceStatus::finished) goto closing_a;
        BLOCK(0x80121F4C, 4);
        step = self->sub_state_2_step();
        if (step == 0) goto start_second;
        BLOCK(0x80121F5C, 2);
        a0 = self;
        if (word(step) == word(one)) goto closing_turn_after_second;
        BLOCK(0x80121F64, 2);
        goto closing_a;

    start_second:
        BLOCK(0x80121F6C, 5);
        choice = progress_800BF934;
        // A value of 255 picks the first table and also writes 13 into the code byte; any other
        // value leaves that byte alone.
        if (choice != progress_255) goto other_sequence;
        BLOCK(0x80121F80, 4);
        self->code_byte() = value_13;
        a1 = second_sequence_80134354;
        goto start;

    other_sequence:
        BLOCK(0x80121F90, 1);
        a1 = second_sequence_80134364;
    start:
        JOIN(0x80121F94, 3);
        CALL(resident_80040D68(self, word(a1)), 0x80121FA0, 6);
        // Replaces the finished status left by the first sequence. Otherwise the next frame could
        // take the second one as ended and begin the turn at once.
        self->sequence_status() = sequence_status_2;
        self->sub_state_2_step() = self->sub_state_2_step() + 1;
        goto closing_a;

    closing_turn_after_second:
        BLOCK(0x80121FB8, 3);
        CALL(resident_80041438(self, facing, resident_80041438_a2), 0x80121FC4, 2);
        if (v0 == 0) goto closing_a;
        BLOCK(0x80121FCC, 1);
        // The step is 1 here, which is closing_turn, not waiting: the actor passes through
        // sub-state 1 and its turn test before it can be triggered again.
        self->sub_state_byte() = step;
    closing_a:
        // Both sequence sub-states leave through here, while the waiting path joins at closing_b
        // and so skips resident_80041098, even on the frame that starts a sequence.
        JOIN(0x80121FD0, 2);
        CALL(resident_80041098(self), 0x80121FD8);
    closing_b:
        BLOCK(0x80121FD8, 2);
        CALL(resident_8004190C(self), 0x80121FE0);
    finish:
        BLOCK(0x80121FE0, 6);
        return frame.ret();
    }
}

/// The behaviour routine: sets the actor up, then runs its active frames.
Answer two_sequence_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<TwoSequenceActor> self{s0};
    constexpr Int state{v1}, test{v0};

    ROUTINE(0x80121FF8, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        test = state < 2;
        if (state == State::active) goto active;
        BLOCK(0x80122018, 2);
        if (test == 0) goto later_states;
        BLOCK(0x80122020, 2);
        if (state == State::set_up) goto set_up;
        BLOCK(0x80122028, 2);
        goto finish;

    later_states:
        BLOCK(0x80122030, 3);
        if (state == State::idle) goto finish;
        BLOCK(0x8012203C, 2);
        if (state == State::resident_step) goto call_8007A624;
        BLOCK(0x80122044, 2);
        goto finish;

    set_up:
        BLOCK(0x8012204C, 5);
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x80122060, 6);
        self->set_up_code() = set_up_code;
        CALL(resident_80041718(self, set_up_code, 0), 0x80122078, 10);
        self->heading() = facing;
        self->half_58() = 0;
        self->half_54() = 0;
        // With the bit clear, y keeps the value it already had.
        if ((progress_800BFE56 & progress_800BFE56_bit_80) != 0) {
            BLOCK(0x801220A0, 2);
            self->y() = set_up_height;
        }
        JOIN(0x801220A8, 4);
        // The state body first runs on the next call, since set-up ends this one.
        self->main_state() = self->main_state() + 1;
        goto finish;

    active:
        BLOCK(0x801220B8, 2);
        CALL(state_body_routine(self), 0x801220C0, 4);
        if (self->request_byte() != 0) {
            BLOCK(0x801220D0, 2);
            CALL(resident_800518FC(self), 0x801220D8);
        }
        BLOCK(0x801220D8, 2);
        // Cleared on each active frame, used or not, so an event 3 that arrives during a sequence
        // or the turn is dropped rather than kept for later.
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x801220E0, 2);
        CALL(resident_8007A624(self), 0x801220E8);
    finish:
        BLOCK(0x801220E8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_two_sequence

BODY(stage_f, func_80121E3C, stage_f_two_sequence::state_body());
BODY(stage_f, func_80121FF8, stage_f_two_sequence::two_sequence_actor());
