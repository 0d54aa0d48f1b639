// Kinds of the nine-kind class that step the main actor through object states and show the progress count
// (progress_number_text); the variant picks the sequence.
#include "game/compare_tree.h"
#include "overlays/stage-z/kind-dispatcher/state_226_sequence.h"

namespace stage_z::kind_object {
namespace {

using state_226_sequence::main;

// Each frame the variant byte picks one of four paths: sequence A, the state-226 sequence, or the
// progress count alone, either plain or with a resident_80074590 call while the state byte is 0.
// Sequence A is a routine of its own that keeps its place in the record's state byte and waits
// first for the main actor's state to read 0, then for the record's timer. self and state are
// fixed registers, s0 and v1, used by both routines here, so each saves s0 in its frame and reads
// state afresh from the record.
constexpr Ref<KindObject> self{s0};
constexpr Int state{v1};

constexpr int value_1555 = 1555, value_1555_a1 = -50;

/// The low bits of frame_counter that must be clear for the tail's call of resident_800310F4.
constexpr u16 tail_call_mask = 0xF;

/// Main-actor sequence A: three object states of the main actor, the second and third each after the timer runs out;
/// the progress count shown once they are done.
Answer main_actor_sequence_a_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Table<u32> steps{0x80109F78};
    constexpr int step_count = 5, resident_80074BF8_argument = 11;
    constexpr int state_189 = 189, state_190 = 190, state_191 = 191, timer_before_191 = 12;

    ROUTINE(0x80131988, 11) {
        frame.open();
        self = a0;
        main = main_actor;
        state = self->state();
        // A state of 5 or more is outside the table and goes to the tail, where only the periodic
        // call is left.
        if (word(state) >= step_count) goto tail;
        BLOCK(0x801319B4, 7);
        JUMP(steps[state])
        CASE(0x801319D0, 7) {
            ++self->state();
            progress_800BF841 = 0;
            CALL(resident_80074BF8(resident_80074BF8_argument), 0x801319EC, 3);
            CALL(resident_800310F4(value_1555, value_1555_a1), 0x801319F8);
        }
        CASE(0x801319F8, 4) {
            if (main->state() != 0) goto call_800310F4;
            BLOCK(0x80131A08, 9);
            state_226_sequence::set_timer_and_advance();
            CALL(resident_object_change_state(main, state_189, state_226_sequence::state_argument), 0x80131A2C, 7);
            state_226_sequence::set_main_actor_bytes();
        }
        CASE(0x80131A48, 7) {
            // The timer is lowered before the test, so a timer of 3 lets the change through on the
            // third pass. A timer of 0 would wrap to 65535 and keep waiting.
            if (u16(--self->timer()) != 0) goto call_800310F4;
            BLOCK(0x80131A64, 4);
            CALL(resident_object_change_state(main, state_190, state_226_sequence::state_argument), 0x80131A74, 5);
            main->sub_state() = 0;
            // With 12, eleven passes leave 11 down to 1, and the twelfth reaches 0 and changes the
            // main actor to state 191.
            self->timer() = timer_before_191;
            goto next_step;
        }
        CASE(0x80131A88, 7) {
            if (u16(--self->timer()) != 0) goto call_800310F4;
            BLOCK(0x80131AA4, 4);
            CALL(resident_object_change_state(main, state_191, state_226_sequence::state_argument), 0x80131AB4, 2);
            main->sub_state() = 0;
        next_step:
            JOIN(0x80131ABC, 4);
            ++self->state();
        }
        CASE(0x80131ACC, 2) {
            // This step does not advance the state byte, so it repeats on later frames and the
            // count stays shown.
            CALL(progress_number_text(self), 0x80131AD4, 2);
            CALL(resident_800517F8(self), 0x80131ADC, 2);
            self->byte_01() = 1;
        }
        END_JUMP
    tail:
        JOIN(0x80131AE4, 1);
    call_800310F4:
        JOIN(0x80131AE8, 5);
        // True on one frame in 16: frame_counter 32 makes the call, 33 to 47 do not. The waiting
        // steps above jump here too.
        if ((frame_counter & tail_call_mask) == 0) {
            BLOCK(0x80131AFC, 2);
            CALL(resident_800310F4(value_1555, value_1555_a1), 0x80131B04);
        }
        BLOCK(0x80131B04, 5);
        return frame.ret();
    }
}

Answer step_main_actor_states() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int variant{v1};
    constexpr Routine main_actor_sequence_a{0x80131988};
    constexpr int state_226 = 226, value_146 = 146;
    enum Variant : u8 { sequence_a, sequence_b, variant_2, variant_3 };

    ROUTINE(0x80131B18, 10) {
        frame.open();
        self = a0;
        // s2 is a register that callees preserve, so the 1 outlasts the calls below; it is stored
        // into both byte_01 and the state byte.
        s2 = 1;
        variant = self->variant_byte();
        RUN(0x80131B40, 0x80131B6C, section::pass_tree_of_four(variant));
        SELECT(variant)
        WHEN(sequence_a) {
            BLOCK(0x80131B74, 2);
            CALL(main_actor_sequence_a(self), 0x80131B7C, 2);
        }
        WHEN(sequence_b) {
            BLOCK(0x80131B84, 5);
            main = main_actor;
            // state and variant are both v1, so this load replaces the variant; nothing after it
            // in this branch reads the variant.
            state = self->state();
            RUN(0x80131B98, 0x80131C30, state_226_sequence::change_state_and_show_progress_count(state, state_226));
            BLOCK(0x80131C38, 3);
            self->byte_01() = s2;
        }
        // Variant 2 enters variant 3's branch past the state test, so it shows the count without
        // the call with 146 and leaves the state byte alone.
        WHEN(variant_2) goto show_progress_count;
        WHEN(variant_3) {
            BLOCK(0x80131C44, 4);
            if (self->state() == 0) {
                BLOCK(0x80131C54, 4);
                self->state() = s2;
                CALL(resident_80074590(value_146, 0, 0), 0x80131C64);
            }
        show_progress_count:
            BLOCK(0x80131C64, 2);
            CALL(progress_number_text(self), 0x80131C6C, 2);
            CALL(resident_800517F8(self), 0x80131C74, 1);
            self->byte_01() = s2;
        }
        JOIN(0x80131C78, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::kind_object

BODY(stage_z, func_80131988, kind_object::main_actor_sequence_a_body());
BODY(stage_z, func_80131B18, kind_object::step_main_actor_states());
