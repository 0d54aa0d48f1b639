// The sequenced per-frame routines of two kinds: a start, a count-down, a wait for resident_80072F14, a wait for
// conditions on the record, the main actor and progress bytes, and a wait for resident_80072E60 that ends the sequence;
// the first has steps of its step byte +0x06 besides, which can start the sequence over.
#include "overlays/stage-z/nine-kind-object/nine_kind_object.h"

using namespace stage_z_nine_kind;

namespace {

/// Values that the sub-states compare, write and pass on.

constexpr int byte_871_4 = 4, byte_871_7 = 7;
// Passed to resident_800735F4 at the end of each run of kind_f5_sequence, even once the sequence
// is over. The kind of block F6 makes no such call.
constexpr int closing_number = 87;
// In decimal 1281 and 1284: the high byte is 5 in both and the low byte is 1 or 4.
constexpr int half_83A_1281 = 0x0501, half_83A_1284 = 0x0504;  // into u16 0x800BF83A
// The 3 left in progress_800BF839 is nonzero, so from then on it holds back the sequences that
// want that byte at 0 before they enter their last wait.
constexpr int value_2 = 2, value_3 = 3;                        // into 0x800BF80F and 0x800BF839

/// Values of the step byte +0x06 in sub-state 4 of the kind of block F5.
enum StepByte : u8 { step_byte_0, step_byte_1 };

constexpr Ref<NineKindObject> self{s0};
// a0 is an argument register, so this pointer holds only up to the next call. Both sequences do
// their tests on the main actor before they call anything in that sub-state; a test added after a
// call would need the pointer loaded again.
constexpr Ref<MainActor> main{a0};

/// The count is tested as signed: 0 runs out, 0x8000 does not.
bool counted_down(Cell<s16> count) { return (count = s16(count - 1)) == -1; }

// The two kinds use it at different points: block F5 after its last wait has been answered, block
// F6 as it enters that wait.
void write_progress_bytes(int half_83A) {
    progress_800BF80F = value_2;
    progress_800BF839 = value_3;
    progress_800BF83A = half_83A;
}

/// The kind of block F5: the sequence with the steps of its step byte, which can start it over.
Answer kind_f5_sequence() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Table<u32> cases{0x80109CA0};
    constexpr Int s{v1}, answer{v0}, t{v1};
    // The order matters twice: the value indexes the jump table, and most moves are a plain
    // increment. The last value, over, has no block, so the sequence rests there.
    enum : u8 { starting, counting_down, awaiting_72F14, awaiting_conditions, stepping, awaiting_72E60, over };

    ROUTINE(0x80128694, 10) {
        frame.open();
        self = a0;
        s = self->sub_state_05();
        main = main_actor;
        if (word(s) < over) {
            BLOCK(0x801286BC, 7);
            JUMP(cases[s])
            CASE(0x801286D8, 5) {
                // Only a 4 in progress_800BF871 plays the opening part. Any other value goes
                // straight to sub-state 3 and leaves the active byte and +0x50 alone.
                if (progress_800BF871 == byte_871_4) {
                    BLOCK(0x801286EC, 8);
                    self->sub_state_05() = counting_down;
                    self->active_byte() = ActorFlag::flag_0x02;
                    self->half_50() = value_50;
                    CALL(resident_80072EFC(self), 0x8012870C, 3);
                    self->countdown_42() = countdown_start;
                } else {
                    BLOCK(0x80128718, 2);
                    self->sub_state_05() = awaiting_conditions;
                }
            }
            CASE(0x80128720, 8) {
                // From 15 the count goes 14, 13 and so on to 0 and then -1, so this takes 16
                // frames, counted from the one after the start.
                if (counted_down(self->countdown_42())) {
                    BLOCK(0x80128740, 2);
                    BLOCK(0x8012889C, 1);
                    JOIN(0x801288A0, 2);
                    ++self->sub_state_05();
                    JOIN(0x801288A8, 2);
                }
            }
            CASE(0x80128748, 2) {
                CALL(resident_80072F14(self), 0x80128750, 2);
                if (answer) {
                    BLOCK(0x80128758, 8);
                    self->active_byte() = ActorFlag::bit_0x01;
                    ++self->sub_state_05();
                    // Replaces the 4 that sub-state 0 looks for. When the sequence starts over
                    // later, it therefore skips the count-down, unless something has written 4
                    // again.
                    progress_800BF871 = byte_871_7;
                }
            }
            CASE(0x80128778, 4) {
                // A failed test changes nothing in the sub-state, so the same tests are made again
                // on the next frame.
                if (!self->flag_29()) goto closing_call;
                BLOCK(0x80128788, 4);
                if (!main->flag_29()) goto closing_call;
                BLOCK(0x80128798, 4);
                if (main->byte_17B()) goto closing_call;
                BLOCK(0x801287A8, 2);
                CALL(resident_80040B48(120), 0x801287B0, 5);
                // This byte picks the way on: 0 leads to the steps of the step byte, nonzero
                // toward the end of the sequence, which also needs progress_800BF80D and
                // progress_800BF839 at 0. While either is set the sequence stays here, and the
                // call above is repeated on each frame that passes the first three tests.
                if (!progress_800BFA11) {
                    BLOCK(0x801287C4, 5);
                    ++self->sub_state_05();
                    goto closing;
                }
                BLOCK(0x801287D8, 5);
                if (progress_800BF80D != 0) goto closing_call;
                BLOCK(0x801287EC, 4);
                if (progress_800BF839 != 0) goto closing_call;
                BLOCK(0x801287FC, 6);
                // Goes from 3 to 5 by name, since an increment would land in the stepping
                // sub-state.
                self->sub_state_05() = awaiting_72E60;
                object_gate_byte = 2;
                progress_800BF81E = 0;
                // Loaded for the call below, which finds it in a1 although its argument list shows
                // only the object.
                a1 = progress_flags;
                CALL(resident_80073260(self), 0x80128814, 2);
            }
            CASE(0x8012881C, 4) {
                // Step 0 makes its calls once and sets the gate byte to 0; step 1 then waits for
                // the way back to the start. Other values do nothing.
                t = self->step_byte_06();
                if (t == step_byte_0) {
                    BLOCK(0x8012883C, 4);
                    self->step_byte_06() = step_byte_1;
                    CALL(resident_8004ED94(43, 65), 0x8012884C, 4);
                    CALL(resident_80074590(25, 0, 15), 0x8012885C, 3);
                    object_gate_byte = 0;
                } else {
                    BLOCK(0x8012882C, 2);
                    if (t == step_byte_1) {
                        BLOCK(0x80128868, 4);
                        if (self->flag_29()) goto closing_call;
                        BLOCK(0x80128878, 6);
                        // Only bit 0 of byte_147 counts: with byte_5F at 1, a byte_147 of 6 gives
                        // 0 and waits, while 7 gives 1 and passes. A byte_5F above 1 could not
                        // match.
                        if (self->byte_5F() != (main->byte_147() & 1)) goto closing_call;
                        BLOCK(0x80128890, 3);
                        // The step byte has to go back to 0 here, or the next visit to this
                        // sub-state would skip the calls of step 0.
                        self->step_byte_06() = step_byte_0;
                        self->sub_state_05() = starting;
                    } else {
                        BLOCK(0x80128834, 2);
                    }
                }
            }
            CASE(0x801288B0, 2) {
                CALL(resident_80072E60(self), 0x801288B8, 2);
                if (answer) {
                    BLOCK(0x801288C0, 10);
                    // Moves to over, so the progress bytes below are written a single time.
                    ++self->sub_state_05();
                    write_progress_bytes(half_83A_1281);
                }
            }
            END_JUMP_WITH_WORD
        }
    closing:
        JOIN(0x801288E8, 1);
        a0 = self;
    closing_call:
        JOIN(0x801288EC, 2);
        CALL(resident_800735F4(self, closing_number), 0x801288F4, 4);
        return frame.ret();
    }
}

/// The kind of block F6: the same sequence without the step byte's steps; its sub-state 0 goes to sub-state 3 when
/// progress_800BF9C3 is nonzero, and its sub-state 3 writes 1284 to the half 0x800BF83A.
Answer kind_f6_sequence() {
    // s1 is saved as well, because sub-state 3 keeps progress_page in it over a call.
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u32> cases{0x80109CB8};
    constexpr Int s{v1}, answer{v0};
    enum : u8 { starting, counting_down, awaiting_72F14, awaiting_conditions, awaiting_72E60, over };

    ROUTINE(0x80128904, 11) {
        frame.open();
        self = a0;
        s = self->sub_state_05();
        main = main_actor;
        // Once over, this kind returns without any call.
        if (word(s) >= over) goto finish;
        BLOCK(0x80128930, 7);
        JUMP(cases[s])
        CASE(0x8012894C, 5) {
            if (progress_800BF9C3 != 0) {
                // The new sub-state travels in v0 to the shared store, which writes v0 as it
                // stands; the advance path loads it with the current value plus 1 instead.
                v0 = awaiting_conditions;
                goto store_sub_state;
            }
            BLOCK(0x80128960, 6);
            self->sub_state_05() = counting_down;
            // -1024 is 0xFC00 as a half. This kind counts in +0x40, not +0x42, and does not touch
            // the active byte in any sub-state.
            self->half_50() = -value_50;
            CALL(resident_80072EFC(self), 0x80128978, 3);
            self->countdown_40() = countdown_start;
        }
        CASE(0x80128984, 8) {
            if (counted_down(self->countdown_40())) {
                BLOCK(0x801289A4, 2);
                goto advance;
            }
        }
        CASE(0x801289AC, 2) {
            CALL(resident_80072F14(self), 0x801289B4, 2);
            // Both waits share one tail: a nonzero answer in v0 raises the sub-state by 1, from 2
            // to 3 here and from 4 to 5 after resident_80072E60.
            goto advance_when_done;
        }
        CASE(0x801289BC, 4) {
            // All five tests have to pass in the same frame. A failed one leaves the sub-state at
            // 3, to be tried again on the next frame.
            if (!self->flag_29()) goto finish;
            BLOCK(0x801289CC, 4);
            if (!main->flag_29()) goto finish;
            BLOCK(0x801289DC, 4);
            if (main->byte_17B()) goto finish;
            BLOCK(0x801289EC, 5);
            if (progress_800BF80D != 0) goto finish;
            BLOCK(0x80128A00, 4);
            if (progress_800BF839 != 0) goto finish;
            BLOCK(0x80128A10, 5);
            ++self->sub_state_05();
            s1 = progress_page;  // kept over the call
            CALL(resident_80073260(self), 0x80128A24, 7);
            // Written right after the call, while the last wait is still ahead, so
            // progress_800BF839 is nonzero during that wait.
            write_progress_bytes(half_83A_1284);
        }
        CASE(0x80128A40, 2) {
            CALL(resident_80072E60(self), 0x80128A48);
        advance_when_done:
            BLOCK(0x80128A48, 2);
            if (answer) {
            advance:
                JOIN(0x80128A50, 3);
                v0 = self->sub_state_05() + 1;
            store_sub_state:
                JOIN(0x80128A5C, 1);
                self->sub_state_05() = v0;
            }
        }
        END_JUMP
    finish:
        JOIN(0x80128A60, 5);
        return frame.ret();
    }
}

}  // namespace

// The driver calls both routines by these addresses, so the bodies have to stay bound to them.
BODY(stage_z, func_80128694, kind_f5_sequence());
BODY(stage_z, func_80128904, kind_f6_sequence());
