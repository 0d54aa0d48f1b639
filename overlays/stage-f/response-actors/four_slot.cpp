// The four-slot response actor: on its trigger it starts the sequence table 0x8013F730 and the heading step, or, when
// the wide test answers nonzero, the slot response, which writes the result byte and starts a table by the slot among
// the four that the slot chooser finds free.
#include "overlays/stage-f/response-actors/response_actor.h"

namespace stage_f_response {
namespace {

// Idle is left only on the trigger, and both other states lead back to it.
struct State {
    enum : u8 { idle, heading_step, slot_response };
};

// The steps of the slot response: 0 starts the first sequence, 1 chooses the slot, 2 starts the
// closing sequence and 3 returns to idle. When no slot is free, step 1 starts the closing sequence
// itself and goes straight to 3.
struct SubState {
    enum : u8 { sub_state_0, sub_state_1, sub_state_2, sub_state_3 };
};

/// Each table of a pair, for the variant bit clear and set.
struct Pair {
    // The braced initialisers below fill these by position, so the table for a clear bit must stay
    // first.
    Address bit_clear, bit_set;
};

constexpr Pair sequence_801346F0{0x801346F0, 0x801346F8}, several_free_sequence{0x80134700, 0x80134710},
    sequence_80134720{0x80134720, 0x80134738};
// With r from 0 to 3, only bytes 0, 2, 4 and 6 are read.
constexpr Table<u8> slot_table{0x80134750};  // the result byte of slot value r is its byte 2 × r

// 255 also has the 0x80 bit set, so a choice must be compared with no_slot before its several_free
// bit is tested.
constexpr u8 no_slot = 0xFF, several_free = 0x80, slot_value_mask = 3;

/// A free slot (its bit of the slot bits clear, then its slot byte 0) adds one to the count and makes its value the
/// choice.
Answer count_free_slot(u8 slot_bit, Cell<u8> slot, u8 value) {
    // These are the same registers that choose_slot_body uses: the section updates its caller's
    // count and choice in place, and leaves both alone when the slot is taken.
    constexpr Int free_count{a0}, choice{v0};

    SECTION(0x00) {
        if ((slot_bits & slot_bit) != 0) return done();
        BLOCK(0x00, 4);
        if (slot != 0) return done();
        BLOCK(0x10, 2);
        free_count = free_count + 1;
        choice = value;
        return done();
    }
}

/// The slot that a response offers: 255 when none is free, else the value of the free one, or the smallest free value
/// with 0x80 added when two or more are free. Bits and bytes don't follow the values' order.
Answer choose_slot_body() {
    constexpr Int free_count{a0}, choice{v0};

    ROUTINE(0x80122E90, 6) {
        choice = no_slot;
        // A 255 here rules out all four slots. The choice is 255 already, and the jump passes over
        // the count test, since free_count has not been set on this path.
        if (progress_800BF925 == no_slot) goto answer;
        BLOCK(0x80122EA8, 6);
        free_count = 0;
        // The slots are tried from 3 down to 0 and each free one overwrites the choice, which is
        // what leaves the smallest. With 3 and 1 free the choice goes 3, then 1, the count reaches
        // 2 and the answer is 0x81.
        RUN(0x80122EC0, 0x80122ED0, count_free_slot(0x08, slot_3_byte, 3));
        JOIN(0x80122ED8, 5);
        RUN(0x80122EEC, 0x80122EFC, count_free_slot(0x02, slot_2_byte, 2));
        JOIN(0x80122F04, 5);
        RUN(0x80122F18, 0x80122F28, count_free_slot(0x04, slot_1_byte, 1));
        JOIN(0x80122F30, 5);
        RUN(0x80122F44, 0x80122F54, count_free_slot(0x01, slot_0_byte, 0));
        JOIN(0x80122F5C, 4);
        if (u8(free_count) >= 2) {
            BLOCK(0x80122F6C, 1);
            choice = choice | several_free;
        }
    answer:
        JOIN(0x80122F70, 2);
        return ret(u8(choice));
    }
}

/// The state routine of the four-slot actor.
Answer four_slot_state_routine_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    // s1 keeps its 1 across the resident calls, so it serves the later byte_01 writes and the
    // sub-state test. state and sub_state share v1, which works because state is not needed after
    // its dispatch.
    constexpr Int one{s1}, state{v1}, sub_state{v1}, slot_choice{a2};

    ROUTINE(0x80122F88, 9) {
        frame.open();
        self = a0;
        one = 1;
        state = self->state();
        if (word(state) == word(one)) goto heading_step;
        RUN(0x80122FAC, 0x80122FD0, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(State::idle) {
            BLOCK(0x80122FD8, 3);
            CALL(resident_8007778C(self), 0x80122FE4, 2);
            // A zero answer skips both tail calls as well, and the trigger code goes unread in
            // this call.
            if (v0 == 0) goto finish;
            BLOCK(0x80122FEC, 4);
            if (self->trigger_code() != trigger_code) goto short_tail;
            BLOCK(0x80122FFC, 2);
            CALL(wide_choice(1), 0x80123004, 2);
            CALL(wide_test(), 0x8012300C, 2);
            if (v0 != 0) goto wide_test_nonzero;
            BLOCK(0x80123014, 3);
            CALL(resident_80040D68(self, sequence_8013F730), 0x80123020, 2);
            self->state() = State::heading_step;
            goto clear_sub_state;

        wide_test_nonzero:
            BLOCK(0x80123028, 3);
            CALL(resident_80040D68(self, resident_800A3D18), 0x80123034, 2);
            self->state() = State::slot_response;
        clear_sub_state:
            JOIN(0x8012303C, 4);
            // Shared by both responses, though only the slot response reads the sub-state; it has
            // to begin at 0.
            self->sub_state() = 0;
            self->sequence_status() = sequence_status_2;
            goto short_tail;
        }
        WHEN(State::slot_response) goto slot_response;
        else goto short_tail;

    heading_step:
        BLOCK(0x8012304C, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x80123058, 4);
        // Two waits in turn: first for the status to read finished, then for resident_80041438,
        // called once per pass, to answer nonzero. Only then does the actor go idle.
        if (self->sequence_status() != SequenceStatus::finished) goto long_tail;
        BLOCK(0x80123068, 3);
        CALL(resident_80041438(self, four_slot_heading, resident_80041438_a2), 0x80123074, 2);
        if (v0 == 0) goto long_tail;
        BLOCK(0x8012307C, 2);
        self->state() = State::idle;
        goto long_tail;

    slot_response:
        BLOCK(0x80123084, 2);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x8012308C, 4);
        // This gate stands before each sub-state. The steps that start a sequence write
        // sequence_status_2, and the next step runs only when the status reads finished.
        if (self->sequence_status() != SequenceStatus::finished) goto long_tail;
        BLOCK(0x8012309C, 4);
        sub_state = self->sub_state();
        if (word(sub_state) == word(one)) goto choosing;
        RUN(0x801230AC, 0x801230D8, section::pass_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(SubState::sub_state_0) {
            BLOCK(0x801230E0, 7);
            // This 0 remains the result when no slot turns out to be free, since that path does
            // not write the byte again.
            self->result_byte() = 0;
            if (variant_bit_set()) {
                BLOCK(0x801230FC, 2);
                a1 = sequence_801346F0.bit_set;
                goto start_801346F0;
            }
            BLOCK(0x80123104, 1);
            a1 = sequence_801346F0.bit_clear;
        start_801346F0:
            JOIN(0x80123108, 2);
            CALL(resident_80040D68(self, word(a1)), 0x80123110, 6);
            self->sequence_status() = sequence_status_2;
            self->sub_state() = u8(self->sub_state() + 1);
            goto long_tail;
        }
        WHEN(SubState::sub_state_2) goto at_sub_state_2;
        WHEN(SubState::sub_state_3) goto at_sub_state_3;
        else goto long_tail;

    choosing:
        BLOCK(0x80123128, 2);
        // The slots are looked at once per response, after the first sequence has finished. A slot
        // that is taken or freed later does not alter the choice.
        CALL(choose_slot(self), 0x80123130, 4);
        slot_choice = u8(v0);
        if (slot_choice == no_slot) goto no_slot_free;
        BLOCK(0x80123140, 10);
        // The mask drops the 0x80 mark: 0x82 and 0x02 both read byte 4 of the table and differ
        // only in the sequence started next.
        self->result_byte() = slot_table[(slot_choice & slot_value_mask) * 2];
        if ((slot_choice & several_free) == 0) goto one_slot;
        BLOCK(0x80123168, 6);
        if (variant_bit_set()) {
            BLOCK(0x80123180, 2);
            a1 = several_free_sequence.bit_set;
            goto start_slot;
        }
        BLOCK(0x80123188, 2);
        a1 = several_free_sequence.bit_clear;
        goto start_slot;

    one_slot:
        BLOCK(0x80123190, 6);
        if (variant_bit_set()) {
            BLOCK(0x801231A8, 2);
            a1 = sequence_801346F0.bit_set;
            goto start_slot;
        }
        BLOCK(0x801231B0, 1);
        a1 = sequence_801346F0.bit_clear;
    start_slot:
        JOIN(0x801231B4, 6);
        CALL(resident_80040D68(self, word(a1)), 0x801231CC, 4);
        self->sub_state() = SubState::sub_state_2;
        self->sequence_status() = sequence_status_2;
        goto long_tail;

    no_slot_free:
        BLOCK(0x801231DC, 6);
        if (variant_bit_set()) {
            BLOCK(0x801231F4, 2);
            a1 = sequence_80134720.bit_set;
            goto start_80134720_no_slot;
        }
        BLOCK(0x801231FC, 1);
        a1 = sequence_80134720.bit_clear;
    start_80134720_no_slot:
        JOIN(0x80123200, 2);
        CALL(resident_80040D68(self, word(a1)), 0x80123208, 5);
        // Skips sub-state 2, which would start this same sequence a second time.
        self->sub_state() = SubState::sub_state_3;
        self->sequence_status() = sequence_status_2;
        goto long_tail;

    at_sub_state_2:
        BLOCK(0x8012321C, 6);
        if (variant_bit_set()) {
            BLOCK(0x80123234, 2);
            a1 = sequence_80134720.bit_set;
            goto start_80134720;
        }
        BLOCK(0x8012323C, 1);
        a1 = sequence_80134720.bit_clear;
    start_80134720:
        JOIN(0x80123240, 4);
        CALL(resident_80040D68(self, word(a1)), 0x80123250, 5);
        self->sequence_status() = sequence_status_2;
        self->sub_state() = SubState::sub_state_3;
        goto long_tail;

    at_sub_state_3:
        BLOCK(0x80123264, 1);
        // The closing sequence has finished by now; a new trigger can be taken from the next call
        // on.
        self->state() = State::idle;
    long_tail:
        // Run in the heading step and the slot response only: idle goes by the short tail, even in
        // the call that starts a response.
        JOIN(0x80123268, 2);
        CALL(resident_80041098(self), 0x80123270);
    short_tail:
        BLOCK(0x80123270, 2);
        CALL(resident_8004190C(self), 0x80123278);
    finish:
        BLOCK(0x80123278, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_response

BODY(stage_f, func_80122E90, stage_f_response::choose_slot_body());
BODY(stage_f, func_80122F88, stage_f_response::four_slot_state_routine_body());
