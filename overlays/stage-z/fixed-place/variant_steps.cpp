// The fixed-place object's step routines of its variants 0 and 2: waits on resident_8007778C, the trigger code and
// the object gate byte, and sequences picked by progress flags.
#include "game/compare_tree.h"
#include "overlays/stage-z/fixed-place/fixed_place.h"

namespace stage_z::fixed_place {
namespace {

// Steps index this table of handler addresses, 11 entries from 0 to 10. The CASE labels below are
// those addresses, so their order in the source does not tell which step number leads to which
// handler.
constexpr Table<Address> handler_table{0x801099A4};
constexpr u32 variant_0_steps = 11;
constexpr Address sequence_8013D90C = 0x8013D90C;
constexpr Address sequence_8013DFB8 = 0x8013DFB8, sequence_8013E000 = 0x8013E000, sequence_8013E028 = 0x8013E028,
                  sequence_8013E038 = 0x8013E038, sequence_8013E0B0 = 0x8013E0B0, sequence_8013E130 = 0x8013E130,
                  sequence_8013E1B0 = 0x8013E1B0;
// What byte_7A gets ahead of some sequences: 24 or 16 in variant 0, 17 or 6 in variant 2.
constexpr u8 value_24 = 24, value_16 = 16, value_17 = 17, value_6 = 6;
// Both must stay below variant_0_steps, or the range test would leave variant 0 with nothing but
// its tail.
constexpr u8 step_10 = 10, step_5 = 5;

/// (actor): variant 0's worker.
constexpr Routine work{0x801198B8};

/// (actor): one step of variant 0.
Answer variant_0_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FixedPlace> self{s0};
    constexpr Int step{v1}, sub_step{v1}, value{v0}, next{v0};

    ROUTINE(0x80119E24, 9) {
        frame.open();
        self = a0;
        step = self->step_index();
        // A step of 11 or more has no table entry, so the jump is skipped; the two calls of the
        // tail are still made.
        if (u32(step) >= variant_0_steps) goto tail;
        BLOCK(0x80119E48, 7);
        JUMP(handler_table[step])
        CASE(0x80119E64, 2) {
            // What resident_8007778C answers does not matter here: only the object gate byte does.
            CALL(resident_8007778C(self), 0x80119E6C, 5);
            // While the gate byte is nonzero the step index stays as it is, so the same handler
            // runs again on the next call.
            if (object_gate_byte != 0) goto tail;
            BLOCK(0x80119E80, 2);
            CALL(resident_80042354(1, 1), 0x80119E88, 4);
            CALL(resident_80040D68(self, sequence_8013D90C), 0x80119E98, 7);
            {
                const u8 index = self->step_index();
                self->sequence_status() = sequence_status_2;
                // Cleared together with the move to the next step, so that step begins at sub-step
                // 0 whatever byte +0x06 held before.
                self->sub_step() = 0;
                self->step_index() = index + 1;
            }
            goto tail;
        }
        CASE(0x80119EB4, 4) {
            self->request_flag() = 1;
            CALL(resident_80077E7C(self), 0x80119EC4, 4);
            // The sub-step is acted on only while the status reads awaited; on other passes just
            // the tail follows.
            if (self->sequence_status() != SequenceStatus::awaited) goto tail;
            BLOCK(0x80119ED4, 4);
            sub_step = s8(self->sub_step());
            // Sub-step 1 starts a sequence and sets sub-step 2. Sub-step 0 does the same or leaves
            // for step 10, and sub-step 2 leaves for step 5. Other values, negative ones included,
            // change nothing.
            if (sub_step == 1) {
                BLOCK(0x80119F0C, 5);
                value = value_16;
                if (progress_800BF8CD == progress_255) {
                    BLOCK(0x80119F20, 3);
                    value = value_24;
                }
                JOIN(0x80119F2C, 4);
                self->byte_7A() = value;
                a1 = sequence_8013D8C4;
                goto start_sequence;
            }
            RUN(0x80119EE4, 0x80119F04, section::pass_short_tree_of_three(sub_step));
            SELECT(sub_step)
            WHEN(0) {
                BLOCK(0x80119F3C, 5);
                next = step_10;
                // A word of 0x20 has its low four bits clear, so sequence_8013DFA8 starts and
                // sub-step 2 follows. With 0x21 bit 0 is set, and the object goes to step 10
                // without starting a sequence.
                if ((progress_800BF850 & 0xF) == 0) goto no_low_bits;
                BLOCK(0x80119F50, 1);
                // The worker reads this same byte +0x06 as its event_step, so a 0 here is also the
                // worker's first step.
                self->sub_step() = 0;
                goto set_step;
            }
            WHEN(2) {
                next = step_5;
                goto set_step;
            }
            else goto tail;
        no_low_bits:
            BLOCK(0x80119F54, 4);
            a1 = sequence_8013DFA8;
        start_sequence:
            // Shared by sub-steps 0 and 1: a1 must already hold the sequence address.
            JOIN(0x80119F64, 2);
            CALL(resident_80040D68(self, a1), 0x80119F6C, 4);
            self->sub_step() = 2;
            self->sequence_status() = sequence_status_2;
            goto tail;
        set_step:
            BLOCK(0x80119F7C, 2);
            // Only the step index changes on this path; the sequence status is left at awaited.
            self->step_index() = next;
            goto tail;
        }
        CASE(0x80119F84, 2) {
            CALL(resident_8007778C(self), 0x80119F8C, 2);
            // An answer of 0 leaves at once, without the two tail calls. A trigger code other than
            // 3 also keeps the step waiting, but still gets them.
            if (v0 == 0) goto out;
            BLOCK(0x80119F94, 4);
            if (self->trigger_code() != triggered) goto tail;
            BLOCK(0x80119FA4, 2);
            CALL(resident_80042354(1, 1), 0x80119FAC, 4);
            CALL(resident_80040D68(self, sequence_8013D8AC), 0x80119FBC, 6);
            self->sequence_status() = sequence_status_2;
            // Sub-step 1 is the one that picks byte_7A and starts sequence_8013D8C4, so this way
            // in passes over the test of the low four bits. The step is set to 1 outright, not
            // counted up.
            self->sub_step() = 1;
            self->step_index() = 1;
            goto tail;
        }
        CASE(0x80119FD4, 5) {
            if (object_gate_byte != 0) goto tail;
            BLOCK(0x80119FE8, 2);
            CALL(resident_80042354(1, 1), 0x80119FF0, 5);
            // Moves on under the same gate as the first handler, but starts no sequence and leaves
            // byte +0x06 alone.
            ++self->step_index();
            goto tail;
        }
        CASE(0x8011A004, 4) {
            self->request_flag() = 1;
            CALL(resident_80077E7C(self), 0x8011A014, 2);
            // This handler does not change the step itself, so leaving it is up to the worker or
            // to other code.
            CALL(work(self), 0x8011A01C);
        }
        END_JUMP
    tail:
        BLOCK(0x8011A01C, 2);
        CALL(resident_80041098(self), 0x8011A024, 2);
        CALL(resident_8004190C(self), 0x8011A02C);
    out:
        BLOCK(0x8011A02C, 4);
        return frame.ret();
    }
}

/// Variant 2's steps, byte +5.
enum Variant2Step : u8 { waiting, sequences };

/// (actor): one step of variant 2.
Answer variant_2_step() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FixedPlace> self{s0};
    constexpr Int step{s1}, W{v1}, sub_step{v1}, B{v1};

    ROUTINE(0x8011A03C, 9) {
        frame.open();
        self = a0;
        step = self->step_index();
        // Steps above 1 match neither branch and get only the call of resident_8004190C.
        if (step == waiting) goto wait_for_trigger;
        BLOCK(0x8011A060, 2);
        a0 = self;
        if (step == sequences) goto sequences_step;
        BLOCK(0x8011A068, 2);
        goto tail;

    wait_for_trigger:
        BLOCK(0x8011A070, 2);
        CALL(resident_8007778C(self), 0x8011A078, 2);
        if (v0 == 0) goto out;
        BLOCK(0x8011A080, 4);
        if (self->trigger_code() != triggered) goto tail;
        BLOCK(0x8011A090, 2);
        CALL(resident_80042354(1, 3), 0x8011A098, 7);
        W = progress_800BF850;
        // The low three bits are the follower list's member bits. With 0x80000005 they are
        // nonzero, so the top bit is dropped, 0x00000005 is stored and sub-step 2 follows; with
        // 0x80000000 the word is left alone and sub-step 0 follows.
        if ((W & 7) != 0) {
            BLOCK(0x8011A0B4, 7);
            progress_800BF850 = W & 0x7FFFFFFF;
            CALL(resident_80040D68(self, sequence_8013DFB8), 0x8011A0D0, 3);
            self->sub_step() = 2;
        } else {
            BLOCK(0x8011A0DC, 4);
            CALL(resident_80040D68(self, sequence_8013E000), 0x8011A0EC, 1);
            self->sub_step() = 0;
        }
        JOIN(0x8011A0F0, 6);
        {
            const u8 index = self->step_index();
            self->sequence_status() = sequence_status_2;
            self->step_index() = index + 1;
        }
        goto tail;

    sequences_step:
        BLOCK(0x8011A108, 2);
        // The step is 1 on this path, so the flag gets 1, as in variant 0.
        self->request_flag() = step;
        CALL(resident_80077E7C(self), 0x8011A110, 2);
        CALL(resident_80041098(self), 0x8011A118, 4);
        if (self->sequence_status() != SequenceStatus::awaited) goto tail;
        BLOCK(0x8011A128, 4);
        sub_step = s8(self->sub_step());
        if (sub_step == 1) {
            BLOCK(0x8011A1B8, 2);
            // The cycle closes here: the object waits for the trigger code again.
            self->step_index() = waiting;
            goto tail;
        }
        RUN(0x8011A138, 0x8011A158, section::pass_short_tree_of_three(sub_step));
        SELECT(sub_step)
        WHEN(0) {
            BLOCK(0x8011A160, 4);
            B = progress_800BF92B;
            // 255 and other nonzero values share a sequence and differ in byte_7A, 17 against 6; 0
            // has a sequence of its own and leaves byte_7A alone. All three ways end in sub-step
            // 1.
            if (B == 255) {
                BLOCK(0x8011A170, 5);
                self->byte_7A() = value_17;
                CALL(resident_80040D68(self, sequence_8013E028), 0x8011A184, 2);
                goto to_sub_step_1;
            }
            BLOCK(0x8011A18C, 2);
            if (B == 0) {
                BLOCK(0x8011A194, 4);
                a1 = sequence_8013E038;
            } else {
                BLOCK(0x8011A1A4, 5);
                self->byte_7A() = value_6;
                a1 = sequence_8013E028;
            }
            goto start_sequence;
        }
        WHEN(2) {
            BLOCK(0x8011A1C0, 6);
            W = progress_800BF850;
            if ((W & 7) != 0) {
                BLOCK(0x8011A1D8, 7);
                // Bit 0x10 is what the follow phase tests as hand_over_needed. The last follower
                // to have joined clears it and sets 0x20, so this store is the signal between the
                // two objects.
                progress_800BF850 = W | 0x10;
                signal_byte = 0;
                CALL(resident_80040D68(self, sequence_8013E0B0), 0x8011A1F4, 2);
                // Goes past the store of sub-step 1, so sub-step 2 is run again once the status
                // reads awaited. The member bits are then tested afresh, and only when all three
                // are clear does the object go on to the choice below.
                goto playing_again;
            }
            BLOCK(0x8011A1FC, 6);
            // All three low bits are needed: 0x0F passes, 0x05 does not.
            if ((progress_800BFA4D & 7) == 7) {
                JOIN(0x8011A214, 3);
                a1 = sequence_8013E130;
                goto start_sequence;
            }
            BLOCK(0x8011A220, 3);
            a1 = sequence_8013E1B0;
        }
        else goto tail;
    start_sequence:
        JOIN(0x8011A22C, 2);
        CALL(resident_80040D68(self, a1), 0x8011A234);
    to_sub_step_1:
        BLOCK(0x8011A234, 2);
        self->sub_step() = 1;
        JOIN(0x8011A23C, 1);
    playing_again:
        JOIN(0x8011A240, 1);
        self->sequence_status() = sequence_status_2;
    tail:
        JOIN(0x8011A244, 2);
        CALL(resident_8004190C(self), 0x8011A24C);
    out:
        BLOCK(0x8011A24C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::fixed_place

BODY(stage_z, func_80119E24, stage_z::fixed_place::variant_0_step());
BODY(stage_z, func_8011A03C, stage_z::fixed_place::variant_2_step());
