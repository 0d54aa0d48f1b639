// The two-sequence response actor: on a trigger it plays its first sequence once, then, moved to a fixed point once
// progress byte 0x800BF9D5 reads 3, it answers every later trigger with a second sequence whose code the progress
// flags choose, and then calls resident_80041438 until it answers nonzero.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-f/support.h"

namespace stage_f_two_sequence_response {
namespace {

using namespace stage_f;

// Fields that the response actor lays over the common actor record by byte offset, so an offset
// may not move. Both modes use sub_state_byte, so a change of mode has to put it back to waiting.
// sequence_step counts only while the second mode is running.
struct ResponseActor : Actor {
    FIELD(u8, placement_pending, 0x03)  // in the second mode: the move to the fixed point is still to come
    FIELD(u8, sub_state_byte, 0x05)
    FIELD(u8, sequence_step, 0x06)
    FIELD(u8, mode, 0x5E)
};

// The mode goes one way: the behaviour routine moves from first_sequence to second_sequence and
// never back.
struct Mode {
    enum : u8 { first_sequence, second_sequence };
};

// An accepted trigger adds 1 to sub_state_byte to get from waiting to running, so the two values
// must stay adjacent and in this order.
struct SequenceState {
    enum : u8 { waiting, running };
};

// What the second mode does when the sequence status reads 255. The step is also advanced by
// adding 1, so the order of the values matters.
struct SecondStep {
    enum : u8 { choosing_code, waiting_80041438 };
};

constexpr u8 bit_02 = 0x02;  // in progress_800BFA45: the small progress test answers 3

// Compared for equality, not as a lower limit: a progress byte of 2 or 4 neither ends the first
// mode nor allows the move.
constexpr u8 allows_placement =
    3;  // the value of progress byte 0x800BF9D5 that ends the first mode and allows the placement
constexpr u8 accepted_trigger = 3, sequence_status_255 = 0xFF, byte_0_3 = 3, byte_0_9 = 9;
constexpr u8 byte_0B_64 = 64, code_53 = 53;
constexpr s32 resident_800519E0_a1 = 15;
constexpr s16 radius_value = 128, half_84_value = 192, half_86_value = 378;
constexpr s16 fixed_x = 7515, fixed_y = -2746, fixed_z = 14828;
constexpr Cell<u32> set_up_word = resource_ptr_table[28], resource_word = resource_ptr_table[14];
constexpr Address resident_800519E0_a3 = 0x80131A50, first_sequence_table = 0x80134E04,
                  coded_sequence_table = 0x80134FDC;
constexpr s32 resident_80041438_a1 = 0, resident_80041438_a2 = 256;

// The address through which the behaviour routine calls the second mode's frame. It must equal the
// address given to ROUTINE in second_sequence_frame_body.
constexpr Routine second_sequence_frame{0x801274C8};

/// One frame of the second mode: the move to the fixed point, the trigger, the sequence and its coded follow-up, and
/// the calls of resident_80041438 until it answers nonzero.
Answer second_sequence_frame_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ResponseActor> self{s0};
    constexpr Int sub_state{v1}, code{v1}, step{v1};

    ROUTINE(0x801274C8, 8) {
        frame.open();
        self = a0;
        // The move is tested before the sub-state, so it can come in the middle of a sequence.
        // Until the progress byte reads 3 the actor answers triggers from where it stands.
        // Clearing placement_pending makes the move happen once.
        if (self->placement_pending() != 1) goto by_sub_state;
        BLOCK(0x801274E8, 4);
        if (progress_800BF9D5 != allows_placement) goto by_sub_state;
        BLOCK(0x801274F8, 9);
        self->x() = fixed_x;
        self->y() = fixed_y;
        self->z() = fixed_z;
        self->placement_pending() = 0;
    by_sub_state:
        JOIN(0x8012751C, 4);
        sub_state = self->sub_state_byte();
        if (sub_state == SequenceState::running) goto running;
        BLOCK(0x8012752C, 2);
        // Any sub-state other than 0 or 1 does nothing for the frame.
        if (sub_state != SequenceState::waiting) goto finish;
        BLOCK(0x80127534, 2);
        CALL(gate_byte_test(self), 0x8012753C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80127544, 4);
        // The caller clears trigger_code at the end of each frame in its running state, so a code
        // that comes while the gate answers 0 or a sequence is running is dropped, not kept for
        // later.
        if (self->trigger_code() != accepted_trigger) goto finish;
        BLOCK(0x80127554, 4);
        self->kind_active_byte() = byte_0_3;
        CALL(resident_80042354(1, 1), 0x80127564, 4);
        CALL(resident_80040D68(self, resident_800A3D08), 0x80127574, 5);
        // The new status replaces a 255 left by an earlier sequence, which the running branch
        // could otherwise take for the end of this one.
        self->sequence_status() = sequence_status_2;
        // The previous pass leaves the step at waiting_80041438, so it has to go back for the code
        // to be chosen again.
        self->sequence_step() = SecondStep::choosing_code;
        self->sub_state_byte() = self->sub_state_byte() + 1;
        goto finish;

    running:
        BLOCK(0x80127588, 4);
        // Stored before resident_80077E7C gets the actor. The caller tests this byte after the
        // frame to decide on its call of resident_800518FC.
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x80127598, 2);
        CALL(resident_8004190C(self), 0x801275A0, 4);
        // Until the status reads 255 a running frame goes straight to resident_80041098; only at
        // 255 does sequence_step matter.
        if (self->sequence_status() != sequence_status_255) goto call_80041098;
        BLOCK(0x801275B0, 4);
        step = self->sequence_step();
        if (step == SecondStep::choosing_code) goto choose_code;
        BLOCK(0x801275C0, 2);
        if (step == SecondStep::waiting_80041438) goto call_80041438;
        BLOCK(0x801275C8, 2);
        goto call_80041098;

    choose_code:
        BLOCK(0x801275D0, 4);
        // Each code is loaded before the test that may accept it, so the first test that jumps
        // fixes the answer. With progress_800BF8D8 at 0 the code is 11. With it at progress_255,
        // progress_800BFAC4 at 0, progress_800BFAC5 at 1 and progress_800BF934 at 0, the tests
        // pass 11, 12 and 13 and stop at 15. If none jumps, 17 remains.
        code = 11;
        if (progress_800BF8D8 == 0) goto coded_sequence;
        BLOCK(0x801275E0, 4);
        code = 12;
        if (progress_800BF8D8 != progress_255) goto coded_sequence;
        BLOCK(0x801275F0, 5);
        code = 13;
        if ((progress_800BFAC4 | progress_800BFAC5) == 0) goto coded_sequence;
        BLOCK(0x80127604, 4);
        code = 15;  // there is no code 14
        if (progress_800BF934 != progress_255) goto coded_sequence;
        BLOCK(0x80127614, 4);
        code = 16;
        if (progress_800BF8DD != progress_255) goto coded_sequence;
        BLOCK(0x80127624, 2);
        code = 17;
    coded_sequence:
        JOIN(0x8012762C, 5);
        // The code is not an argument of the next call, which gets the actor and the table, so it
        // is stored in the record first.
        self->result_byte() = code;
        CALL(resident_80040D68(self, coded_sequence_table), 0x80127640, 5);
        self->sequence_status() = sequence_status_2;
        // The step is read again from the record because code and step share register v1. At 1,
        // the next status of 255 leads to resident_80041438 instead of a second choice of code.
        self->sequence_step() = self->sequence_step() + 1;
        goto call_80041098;

    call_80041438:
        BLOCK(0x80127654, 4);
        CALL(resident_80041438(self, resident_80041438_a1, resident_80041438_a2), 0x80127664, 2);
        // An answer of 0 leaves step and sub-state alone, so the call is repeated next frame if
        // the status still reads 255.
        if (v0 == 0) goto call_80041098;
        BLOCK(0x8012766C, 2);
        // Undoes the value 3 stored when the trigger was accepted. The mode stays second_sequence,
        // so a later trigger starts the whole pass again with a freshly chosen code.
        self->kind_active_byte() = byte_0_9;
        self->sub_state_byte() = SequenceState::waiting;
    call_80041098:
        // Each path of the running branch meets here, the frame that ends the pass included.
        JOIN(0x80127674, 2);
        CALL(resident_80041098(self), 0x8012767C);
    finish:
        BLOCK(0x8012767C, 4);
        return frame.ret();
    }
}

/// The behaviour routine: sets the actor up until resident_800519E0 answers 0, then plays the mode's sequences.
Answer two_sequence_response() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ResponseActor> self{s0};
    constexpr Int state{v1}, test{v0}, mode{v1}, sub_state{v1};

    ROUTINE(0x80127690, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        // Computed before the first branch and used after it: a state of 2 or more goes to
        // later_states, where only state_3 has work to do.
        test = state < 2;
        if (state == Life::running) goto running;
        BLOCK(0x801276B0, 2);
        if (test == 0) goto later_states;
        BLOCK(0x801276B8, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x801276C0, 2);
        goto finish;

    later_states:
        BLOCK(0x801276C8, 3);
        if (state == Life::state_3) goto call_8007A624;
        BLOCK(0x801276D4, 2);
        goto finish;

    set_up:
        BLOCK(0x801276DC, 11);
        CALL(resident_800519E0(self, resident_800519E0_a1, set_up_word, resident_800519E0_a3), 0x80127708, 2);
        // A nonzero answer leaves main_state unchanged, so the same call is made again on the next
        // frame and none of the fields below are set yet.
        if (v0 != 0) goto finish;
        BLOCK(0x80127710, 7);
        self->resource() = resource_word;
        CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x8012772C, 23);
        self->byte_0B() = byte_0B_64;
        self->kind_active_byte() = byte_0_9;
        self->record_radius() = radius_value;
        self->half_82() = 2 * radius_value;
        self->half_84() = half_84_value;
        self->half_86() = half_86_value;
        self->placement_pending() = 1;
        // Any nonzero progress byte skips the first sequence here, while the move needs exactly 3.
        // With the byte at 1 the actor starts in the second mode but keeps placement_pending at 1
        // and stays where it is.
        self->mode() = progress_800BF9D5 != 0 ? Mode::second_sequence : Mode::first_sequence;
        CALL(search_ground_height(self), 0x80127788, 9);
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        self->set_up_code() = code_53;
        CALL(resident_80041718(self, code_53, 0), 0x801277AC, 5);
        // Drops any code already in the record, so that the first running frame doesn't answer it.
        self->trigger_code() = 0;
        self->main_state() = self->main_state() + 1;
        goto finish;

    running:
        BLOCK(0x801277C0, 4);
        mode = self->mode();
        if (mode == Mode::second_sequence) goto second_mode;
        BLOCK(0x801277D0, 2);
        if (mode != Mode::first_sequence) goto tail;
        BLOCK(0x801277D8, 4);
        // Tested before the sub-state, so the first mode ends at once when the byte reads 3, even
        // with its sequence running.
        if (progress_800BF9D5 == allows_placement) goto move_on;
        BLOCK(0x801277E8, 4);
        sub_state = self->sub_state_byte();
        if (sub_state == SequenceState::waiting) goto waiting;
        BLOCK(0x801277F8, 2);
        if (sub_state == SequenceState::running) goto first_running;
        BLOCK(0x80127800, 2);
        goto tail;

    move_on:
        BLOCK(0x80127808, 6);
        // The second mode reads the same byte; left at running, it would go on without an accepted
        // trigger. placement_pending is still 1 from the set-up, so the move follows on the next
        // frame.
        self->sub_state_byte() = SequenceState::waiting;
        self->mode() = Mode::second_sequence;
        goto tail;

    waiting:
        BLOCK(0x80127820, 2);
        CALL(gate_byte_test(self), 0x80127828, 2);
        if (v0 == 0) goto tail;
        BLOCK(0x80127830, 4);
        if (self->trigger_code() != accepted_trigger) goto tail;
        BLOCK(0x80127840, 3);
        CALL(resident_80042354(1, 1), 0x8012784C, 4);
        CALL(resident_80040D68(self, first_sequence_table), 0x8012785C, 4);
        self->sequence_status() = sequence_status_2;
        self->sub_state_byte() = self->sub_state_byte() + 1;
        goto tail;

    first_running:
        BLOCK(0x8012786C, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8012787C, 2);
        CALL(resident_8004190C(self), 0x80127884, 4);
        if (self->sequence_status() != sequence_status_255) goto call_80041098;
        BLOCK(0x80127894, 3);
        // The first sequence is over after one playing, whatever the progress byte reads; the
        // second mode takes over on the next frame.
        self->sub_state_byte() = SequenceState::waiting;
        self->mode() = Mode::second_sequence;
        self->placement_pending() = 1;
    call_80041098:
        JOIN(0x801278A0, 2);
        CALL(resident_80041098(self), 0x801278A8, 2);
        goto tail;

    second_mode:
        BLOCK(0x801278B0, 2);
        CALL(second_sequence_frame(self), 0x801278B8);
    tail:
        BLOCK(0x801278B8, 4);
        // Must come after the mode's work, which reads the code. Every frame of the running state
        // passes here, whatever its mode.
        self->trigger_code() = 0;
        if (self->byte_01() == 0) goto finish;
        BLOCK(0x801278C8, 2);
        CALL(resident_800518FC(self), 0x801278D0, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x801278D8, 2);
        CALL(resident_8007A624(self), 0x801278E0);
    finish:
        BLOCK(0x801278E0, 4);
        return frame.ret();
    }
}

/// The small progress test that lies beside the actor: 3 when bit 0x02 of progress_800BFA45 is set, else 2.
Answer small_progress_test() {
    ROUTINE(0x801278F8, 6) {
        // The answer 2 is loaded before the test and stands if the bit is clear: 0x05 gives 2,
        // 0x06 gives 3.
        v0 = 2;
        if ((progress_800BFA45 & bit_02) == 0) goto finish;
        BLOCK(0x80127910, 1);
        v0 = 3;
    finish:
        JOIN(0x80127914, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_two_sequence_response

BODY(stage_f, func_801274C8, stage_f_two_sequence_response::second_sequence_frame_body());
BODY(stage_f, func_80127690, stage_f_two_sequence_response::two_sequence_response());
BODY(stage_f, func_801278F8, stage_f_two_sequence_response::small_progress_test());
