// The variant-table actor's six-step sequence and its animation: while bit 2 of the main actor's +0x174 is set the
// sequence runs an optional start phase with a 16-call countdown, a wait on three flag bytes, calls of
// resident_80040B48(69) or resident_80074590(23, 0, 15), a wait for resident_80042728 and a wait for resident_80072E60
// before the four closing writes; beside it an animation of the state table at 0x8014AA00 runs with its point saved and
// put back.
#include "game/stage_objects.h"
#include "overlays/stage-d/variant-table-actor/variant_table_actor.h"

namespace stage_d::variant_table_actor {
namespace {

enum Step : u8 { begin, count_down, start_phase, wait_for_flags, wait_for_80042728, wait_for_80072E60, finished };
/// The animation state +0x05.
enum Animation : u8 { animation_0, animation_1, animation_2 };

// The step 6, finished, is outside the table, so a completed sequence goes straight to the
// animation.
constexpr u32 steps = 6;
constexpr Table<u32> step_cases{0x80109F2C};
constexpr Address state_table_8014AA00 = 0x8014AA00;
constexpr u8 start_871 = 9, skipped_start = wait_for_flags;
constexpr u16 start_countdown = 15, code_83A = 0x1400;
constexpr s32 value_71 = 71;

constexpr Ref<VariantTableActor> self{s0};
// Kept in s1, which calls preserve, because the value is used again after several of them.
constexpr Int animation{s1};

// Reads main_actor afresh, since a0 may have been overwritten by the calls of the sequence.
bool sequence_bit_set() { return (main_actor->byte_174() & sequence_bit) != 0; }

Answer six_step_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> main{a0};

    ROUTINE(0x80138C70, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        // With the bit clear the sequence keeps its step and its countdown, and goes on from there
        // when the bit is set again.
        if (!(main->byte_174() & sequence_bit)) goto animate;
        BLOCK(0x80138CA0, 5);
        v1 = self->sequence_step();
        if (!(u32(v1) < steps)) goto animate;
        BLOCK(0x80138CB4, 7);
        JUMP(step_cases[v1])
        CASE(0x80138CD0, 5) {
            if (progress_800BF871 != start_871) goto no_start_phase;
            BLOCK(0x80138CE4, 9);
            self->kind_active_byte() = 2;
            self->half_50() = start_phase_50;
            self->sequence_step() = self->sequence_step() + 1;
            CALL(resident_80072EFC(self), 0x80138D08, 3);
            self->countdown() = start_countdown;
            goto animate;
        no_start_phase:
            BLOCK(0x80138D14, 2);
            self->sequence_step() = skipped_start;
            goto animate;
        }
        CASE(0x80138D1C, 7) {
            v0 = self->countdown() - 1;
            self->countdown() = v0;
            // The countdown runs through 0 to -1: from 15, the first call leaves 14, the fifteenth
            // 0 and the sixteenth -1, which ends the step. The cast is needed to compare as signed
            // what the record stores as 0xFFFF.
            if (s16(v0) != -1) goto animate;
            BLOCK(0x80138D38, 3);
            self->sequence_step() = self->sequence_step() + 1;
            goto animate;
        }
        CASE(0x80138D44, 2) {
            CALL(resident_80072F14(self), 0x80138D4C, 2);
            if (v0 == 0) goto animate;
            BLOCK(0x80138D54, 7);
            self->kind_active_byte() = 1;
            self->sequence_step() = self->sequence_step() + 1;
            progress_800BF871 = 0;
            goto animate;
        }
        CASE(0x80138D70, 4) {
            if (self->flag_byte_29() == 0) goto animate;
            BLOCK(0x80138D80, 4);
            if (main->flag_29() == 0) goto animate;
            BLOCK(0x80138D90, 4);
            if (main->byte_17B() != 0) goto animate;
            BLOCK(0x80138DA0, 4);
            // A gate byte that is already nonzero is kept, whereas the four-step sequence writes 2
            // without looking.
            if (object_gate_byte == 0) {
                BLOCK(0x80138DB0, 1);
                object_gate_byte = 2;
            }
            JOIN(0x80138DB4, 4);
            // With this byte at 0 the step goes from 3 to 4, which waits for resident_80042728.
            // Otherwise it goes from 3 to 5, and resident_80074590 is called at once without that
            // wait.
            if (progress_800BF8F9 != 0) goto byte_8F9_set;
            BLOCK(0x80138DC4, 4);
            CALL(resident_80040B48(value_69), 0x80138DD4, 4);
            self->sequence_step() = self->sequence_step() + 1;
            goto animate;
        byte_8F9_set:
            BLOCK(0x80138DE4, 6);
            self->sequence_step() = self->sequence_step() + 2;
            goto call_80074590;
        }
        CASE(0x80138DFC, 2) {
            CALL(resident_80042728(), 0x80138E04, 2);
            if (v0 == 0) goto animate;
            BLOCK(0x80138E0C, 2);
            // Moves from 4 to 5 and falls into the call that the other path reaches by its jump.
            self->sequence_step() = self->sequence_step() + 1;
        call_80074590:
            JOIN(0x80138E14, 4);
            CALL(resident_80074590(value_23, 0, value_15), 0x80138E24, 2);
            goto animate;
        }
        CASE(0x80138E2C, 2) {
            CALL(resident_80072E60(self), 0x80138E34, 2);
            if (v0 == 0) goto animate;
            BLOCK(0x80138E3C, 14);
            self->sequence_step() = self->sequence_step() + 1;
            closing_writes(code_83A);
        }
        END_JUMP_WITH_WORD

    animate:
        // All paths of the sequence meet here, so the animation gets its turn on every call,
        // whether or not a step was done.
        JOIN(0x80138E74, 5);
        animation = self->animation_state();
        if (animation == animation_1) goto call_8005308C;
        BLOCK(0x80138E88, 2);
        if (animation == animation_0) goto animation_state_0;
        BLOCK(0x80138E90, 2);
        if (animation == animation_2) goto call_80041098;
        BLOCK(0x80138E98, 2);
        goto close;

    animation_state_0:
        BLOCK(0x80138EA0, 5);
        // The animation can start only with the bit clear and progress_800BF8F9 at 0, so it does
        // not begin while the sequence is advancing.
        if (sequence_bit_set()) goto close;
        BLOCK(0x80138EB4, 6);
        if (progress_800BF8F9 != 0) goto close;
        // The mask keeps the bytes +0x29 and +0x2B of the word, so either one being nonzero is
        // enough. It leaves out +0x28, where the behaviour's set-up sets 0x80 and would otherwise
        // make the test pass.
        v1 = 0xFF00FF00;
        BLOCK(0x80138ECC, 3);
        if ((self->word_28() & v1) == 0) goto close;
        BLOCK(0x80138ED8, 2);
        self->animation_state() = animation_1;
        goto close;

    call_8005308C:
        BLOCK(0x80138EE0, 4);
        CALL(resident_8005308C(1), 0x80138EF0, 3);
        if (v0 == 0) goto close;
        BLOCK(0x80138EFC, 5);
        // The bit is tested again because it may have been set since state 0. In that case the
        // animation returns to state 0 without saving the point or installing the table.
        if (sequence_bit_set()) goto bit_2_set;
        BLOCK(0x80138F10, 10);
        // Moves from 1 to 2. The point is saved before the table is installed, so the values put
        // back at the end are those from before the animation.
        self->animation_state() = self->animation_state() + 1;
        // The copies of y and z stay in a2 and a3, where the call finds them.
        self->saved_point_x() = self->point_x();
        a2 = self->point_y();
        self->saved_point_y() = a2;
        a3 = self->point_z();
        self->saved_point_z() = a3;
        CALL(resident_80042354(1, 1), 0x80138F38, 5);
        CALL(resident_object_set_state_table(self, 0, state_table_8014AA00), 0x80138F4C, 2);
        // animation still holds the 1 read before the state was raised, so the marker becomes 1,
        // after the install call. State 2 then waits for it to read finished.
        self->animation_marker() = animation;
        goto close;
    bit_2_set:
        BLOCK(0x80138F54, 3);
        self->animation_state() = animation_0;
        CALL(resident_80040B48(value_69), 0x80138F60, 2);
        goto close;

    call_80041098:
        BLOCK(0x80138F68, 2);
        CALL(resident_80041098(self), 0x80138F70, 4);
        if (self->animation_marker() != SequenceStatus::finished) goto close;
        BLOCK(0x80138F80, 2);
        CALL(resident_80042310(self), 0x80138F88, 8);
        self->animation_state() = animation_0;
        self->byte_46() = 0;
        // Puts back all three halves of the point, undoing whatever was written to them while the
        // animation ran. State 0 can then start it again.
        self->point_x() = self->saved_point_x();
        self->point_y() = self->saved_point_y();
        self->point_z() = self->saved_point_z();

    close:
        JOIN(0x80138FA8, 3);
        CALL(resident_800735F4(self, value_71), 0x80138FB4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::variant_table_actor

BODY(stage_d, func_80138C70, stage_d::variant_table_actor::six_step_sequence());
