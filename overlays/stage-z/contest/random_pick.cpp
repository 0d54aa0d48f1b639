// The first object's draw: once the shared counter reads 4 it draws two random numbers into the choice byte and
// plays two sequences, the second chosen by the progress byte 0x800BF92A.
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

// Sub-state 1 covers both sequences, and second_sub_state tells which of the two is running. A
// sub-state other than 0 or 1 goes straight to the frame's end.
enum SubState : u8 { waiting_for_counter, running_sequences };
/// Which sequence is running, in sub-state 1.
enum Running : u8 { first_running, second_running };

constexpr u8 counter_4 = 4;

/// (actor): the random pick, then its two sequences.
Answer random_pick_phase() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ContestObject> self{s0};
    constexpr Int sub_state{a0}, second_sub_state{v1}, flags_base{s1};

    ROUTINE(0x80117D6C, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == waiting_for_counter) {
            BLOCK(0x80117DA0, 6);
            flags_base = area_number.address;
            // Until the counter reads 4 nothing is written. The jump also skips the two resident
            // calls near the end, which are made in sub-state 1 alone.
            if (shared_counter != counter_4) goto out;
            BLOCK(0x80117DB8, 2);
            CALL(resident_rand(), 0x80117DC0, 3);
            // The low two bits are stored first because the second draw overwrites v0. With draws
            // of 6 and 5 the byte is 6 & 3 = 2 here, then 2 | (2 << 4) = 0x22.
            contest_choice = v0 & 3;
            CALL(resident_rand(), 0x80117DCC, 18);
            {
                const s32 remainder = modulo_by<3>(v0);
                // Clears away an old 1, 3 or 90, the values that the members in
                // signalled_sequences.cpp wait for.
                signal_byte = 0;
                contest_choice = contest_choice | (remainder << 4);
            }
            CALL(resident_80040D68(self, 0x8013D37C), 0x80117E14, 7);
            self->second_sub_state() = first_running;
            self->sequence_status() = sequence_status_2;
            ++self->sub_state();
            goto out;
        }
        JOIN(0x80117D90, 2);
        if (sub_state != running_sequences) {
            BLOCK(0x80117D98, 2);
            goto out;
        }
        BLOCK(0x80117E30, 4);
        // While a sequence is still running, only the two calls after this block are made.
        if (self->sequence_status() == SequenceStatus::finished) {
            BLOCK(0x80117E40, 4);
            second_sub_state = self->second_sub_state();
            PASS(0x80117E50, 2, second_sub_state != second_running);
            PASS(0x80117E58, 2, second_sub_state == first_running);
            if (second_sub_state == first_running) {
                BLOCK(0x80117E60, 5);
                // The progress byte is read when the first sequence ends, not at the draw, so a
                // change in between still counts.
                if (progress_800BF92A != 0) {
                    BLOCK(0x80117E74, 3);
                    a1 = 0x8013D424;
                } else {
                    BLOCK(0x80117E80, 2);
                    a1 = 0x8013D39C;
                }
                JOIN(0x80117E88, 2);
                CALL(resident_80040D68(self, a1), 0x80117E90, 6);
                self->sequence_status() = sequence_status_2;
                ++self->second_sub_state();
            } else if (second_sub_state == second_running) {
                BLOCK(0x80117EA8, 5);
                // Both states go back to 0 with the phase change, so nothing of this phase stays
                // in them. The two calls below still run in this pass.
                self->second_sub_state() = 0;
                self->sub_state() = 0;
                ++self->phase();
            }
        }
        JOIN(0x80117EBC, 2);
        CALL(resident_8004190C(self), 0x80117EC4, 2);
        CALL(resident_80041098(self), 0x80117ECC);
    out:
        BLOCK(0x80117ECC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

BODY(stage_z, func_80117D6C, stage_z::contest::random_pick_phase());
