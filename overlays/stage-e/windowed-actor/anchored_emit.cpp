// The anchored actor's emit sequence: sequence 9 for 46 steps, then sequence 12 for 45, during whose last 40 it
// emits a child from its linked record every step.
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

enum EmitStep : u8 { starting, first_phase, second_phase };
constexpr u8 sequence_9 = 9, sequence_12 = 12;
constexpr s32 value_10 = 10, value_7 = 7;
// Both phases test the countdown as it was before the decrement, so 45 lets 45 calls pass and the
// 46th, which finds 0, ends the phase.
constexpr u16 phase_steps = 45;
constexpr s16 emit_steps = 40;  // the second phase emits once its countdown is below this

// Answers 0 until the second phase has run out, then 1. Counted from a fresh start that is the
// 92nd call: 46 of the first phase, 45 of the second and the one that finds 0.
Answer emit_sequence_body() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<WindowedActor> self{s0};
    constexpr Int answer{s1}, p{v0};
    constexpr Var<u8> step{v1};
    constexpr Var<u16> old{v1};
    constexpr LocalRecord<ShortVector> position{0x10}, vector{0x18};

    ROUTINE(0x80119104, 9) {
        frame.open();
        self = a0;
        answer = 0;
        step = self->step();
        if (step == first_phase) goto first_phase_step;
        BLOCK(0x80119128, 3);
        if (step >= 2) goto later_steps;
        BLOCK(0x80119134, 2);
        if (step == starting) goto start;
        BLOCK(0x8011913C, 2);
        goto finish;
    later_steps:
        BLOCK(0x80119144, 2);
        if (step == second_phase) goto emit;
        BLOCK(0x8011914C, 2);
        goto finish;
    start:
        BLOCK(0x80119154, 4);
        // With the sequence already at 9 it is not started again; the countdown is loaded either
        // way.
        if (self->sequence_id() == sequence_9) goto started;
        BLOCK(0x80119164, 12);
        self->sequence_id() = sequence_9;
        p = windowed_sequence_block;
        // The block holds offsets from its own start: the word at index entry_1 + 1 is added to
        // the block's address.
        self->linked()->sequence_data() = p + Table<u32>{u32(p)}[entry_1 + 1];
        CALL(resident_80077CFC(self, stage_e_data_80139B24, sequence_9, value_10), 0x80119194);
    started:
        BLOCK(0x80119194, 5);
        self->step_countdown() = phase_steps;
        // Falls through, so the call that starts the sequence also counts as the first step of the
        // first phase.
        ++self->step();
    first_phase_step:
        JOIN(0x801191A8, 6);
        old = self->step_countdown();
        self->step_countdown() = old - 1;
        if (s16(u16(old)) > 0) goto finish;
        BLOCK(0x801191C0, 6);
        self->step_countdown() = phase_steps;
        if (self->sequence_id() == sequence_12) goto second_phase;
        BLOCK(0x801191D8, 12);
        self->sequence_id() = sequence_12;
        p = windowed_sequence_block;
        self->linked()->sequence_data() = p + Table<u32>{u32(p)}[entry_1 + 1];
        CALL(resident_80077CFC(self, stage_e_data_80139B24, sequence_12, value_7), 0x80119208);
    second_phase:
        BLOCK(0x80119208, 5);
        ++self->step();
        goto finish;
    emit:
        BLOCK(0x8011921C, 6);
        old = self->step_countdown();
        self->step_countdown() = old - 1;
        // The old value is read as signed: after 0 the field wraps to 65535, which reads as -1, so
        // a further call answers 1 again.
        if (s16(u16(old)) > 0) goto emitting_step;
        BLOCK(0x80119234, 2);
        answer = 1;
        goto finish;
    emitting_step:
        BLOCK(0x8011923C, 5);
        // Tests the value just stored: old values 45 to 41 store 44 to 40 and emit nothing, while
        // 40 to 1 store 39 to 0 and reach the spawn call, 40 times in all.
        if (s16(u16(old - 1)) >= emit_steps) goto finish;
        BLOCK(0x80119250, 46);
        fill_emit_triples(self, position, vector);
        CALL(spawn_emitted_child(0, self, sp + 0x10, sp + 0x18), 0x80119308, 1);
    finish:
        JOIN(0x8011930C, 5);
        v0 = answer;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80119104, stage_e::windowed::emit_sequence_body());
