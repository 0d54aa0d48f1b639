// Variants 2 and 3 of the four-variant scripted actor: from their places they answer the trigger with a sequence and a
// second sequence that the gate query chooses, and turn to 1024; progress_800BFA2C at 10 sends variant 2 into a closing
// sequence after which it becomes variant 3.
#include "game/stage-f/sub_kind_actor.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/four-variant-actor/four_variant_actor.h"

namespace stage_f_four_variant {
namespace {

// Not the same as LaterStep::closing_sequence: this is the sequence's address, that one is step
// number 3.
constexpr Address closing_sequence = 0x8013413C;
constexpr s16 heading_1024 = 1024;

/// The steps of variants 2 and 3; step 3 is variant 2's only.
struct LaterStep {
    // Here step 2 holds the whole answer to a trigger: first sequence, gate query, second sequence
    // and turn, told apart by the sub-step.
    enum : u8 { placing, waiting, second_sequence_and_turn, closing_sequence };
};

// closing_value is compared with progress_800BFA2C. The value_7A numbers go into the code byte
// before sequence_80134020: 3 from variant 2, 9 or 10 from variant 3.
constexpr u8 closing_value = 10, value_7A_3 = 3, value_7A_10 = 10, value_7A_9 = 9;

/// What the kind/active byte +0 is given when the turn of step 2 is done (the trigger gives it the event code).
constexpr u8 turn_done_value = 9;

/// Variant 2.
Answer variant_2() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ScriptedActor> self{s0};
    // step and event share s1. The waiting path overwrites the step with the event, while the
    // closing step leaves it alone because it needs the value at its end.
    constexpr Int step{s1}, event{s1}, one{s2}, test{v0}, read{v0};

    ROUTINE(0x8012168C, 10) {
        frame.open();
        self = a0;
        step = self->variant_step();
        one = 1;
        test = step < 2;
        if (word(step) == word(one)) goto waiting;
        BLOCK(0x801216B4, 2);
        if (test == 0) goto later_steps;
        BLOCK(0x801216BC, 2);
        if (step == LaterStep::placing) goto placing;
    later_steps:
        BLOCK(0x801216C4, 3);
        // Loaded for the comparison after next, which picks out step 3; steps above 3 get just the
        // closing call.
        test = 3;
        if (step == LaterStep::second_sequence_and_turn) goto second_sequence;
        BLOCK(0x801216D0, 2);
        a0 = self;
        if (word(step) == word(test)) goto closing_sequence_step;
        BLOCK(0x801216D8, 2);
        goto short_closing;

    placing:
        BLOCK(0x801216E0, 14);
        self->heading() = heading_1024;
        self->x() = 8772;
        self->y() = -2688;
        self->z() = 14338;
        // Clears the top flag bit, which the closing step sets again when it hands over to variant
        // 3.
        self->flag_byte_28() = self->flag_byte_28() & 0x7F;
        self->variant_step() = self->variant_step() + 1;
    waiting:
        JOIN(0x80121718, 2);
        CALL(resident_8007778C(self), 0x80121720, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80121728, 5);
        a0 = self;
        // Looked at before the event, so at 10 the closing sequence wins over a trigger that is
        // present in the same run. It still needs the nonzero answer from 8007778C above.
        if (progress_800BFA2C != closing_value) goto trigger;
        BLOCK(0x8012173C, 3);
        CALL(resident_80040D68(self, closing_sequence), 0x80121748, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_step() = 0;
        self->variant_step() = LaterStep::closing_sequence;
        goto short_closing;

    trigger:
        BLOCK(0x80121760, 4);
        event = self->event();
        if (event != trigger_event) goto short_closing;
        BLOCK(0x80121770, 2);
        CALL(wide_choice(1), 0x80121778, 4);
        // The first sequence is the same for both answers. The gate query is made later, once this
        // sequence has finished.
        CALL(resident_80040D68(self, resident_800A3D18), 0x80121788, 8);
        // Loaded after the call because v0 does not survive one.
        read = self->variant_step();
        self->kind_active_byte() = event;
        self->sequence_status() = sequence_status_2;
        self->sub_step() = 0;
        // Goes from 1 to 2, the step that plays the second sequence.
        self->variant_step() = read + 1;
        goto short_closing;

    second_sequence:
        BLOCK(0x801217A8, 3);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x801217B4, 2);
        CALL(resident_80041098(self), 0x801217BC, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto short_closing;
        BLOCK(0x801217CC, 4);
        // Reached with a finished sequence: 0 means the first one, so the second is chosen; 1
        // means the second one, so the turn begins.
        read = self->sub_step();
        if (read == 0) goto choose_second_sequence;
        BLOCK(0x801217DC, 2);
        a0 = self;
        if (word(read) == word(one)) goto turn_back;
        BLOCK(0x801217E4, 2);
        goto short_closing;

    choose_second_sequence:
        BLOCK(0x801217EC, 2);
        CALL(wide_test(), 0x801217F4, 2);  // the gate query
        // Sets the address for a zero answer ahead of the branch; the nonzero path replaces it.
        // This must not disturb v0, which still holds the answer.
        a1 = stage_f::sequence_8013F780;
        if (v0 != 0) goto gate_query_nonzero;
        BLOCK(0x801217FC, 2);
        goto start_second_sequence;

    gate_query_nonzero:
        BLOCK(0x80121804, 4);
        // Only the nonzero answer changes the code byte; with a zero answer it keeps its earlier
        // value.
        self->code_byte() = value_7A_3;
        a1 = sequence_80134020;
    start_second_sequence:
        JOIN(0x80121814, 4);
        CALL(resident_80040D68(self, word(a1)), 0x80121824, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_step() = self->sub_step() + 1;
        goto short_closing;

    turn_back:
        BLOCK(0x8012183C, 3);
        CALL(resident_80041438(self, heading_1024, turn_call_a2), 0x80121848, 2);
        // The turn is asked for again on each run until it answers nonzero. Then +0 changes from
        // the event code 3 to 9 and the actor waits again.
        if (v0 == 0) goto short_closing;
        BLOCK(0x80121850, 3);
        self->kind_active_byte() = turn_done_value;
        self->variant_step() = one;
        goto short_closing;

    closing_sequence_step:
        BLOCK(0x8012185C, 2);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x80121864, 2);
        CALL(resident_80041098(self), 0x8012186C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto short_closing;
        BLOCK(0x8012187C, 5);
        read = self->flag_byte_28();
        // step is known to be 3 here, which is also the number of variant 3, so the step register
        // doubles as the new variant. Renumbering either enum would break this store.
        self->variant_byte() = step;
        // Variant 3 starts from its own placing step on the next run, which moves the actor to a
        // new position.
        self->variant_step() = LaterStep::placing;
        self->flag_byte_28() = read | 0x80;
    short_closing:
        JOIN(0x80121890, 2);
        CALL(resident_8004190C(self), 0x80121898);
    finish:
        BLOCK(0x80121898, 6);
        return frame.ret();
    }
}

/// Variant 3: it answers only while event_active is set and event_number is 6.
Answer variant_3() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ScriptedActor> self{s0};
    // event and sub_step_value share s1, and step, place_y and value_7A share v1. status sits in
    // s2 so that it outlives the gate query, after which it is compared again.
    constexpr Int event{s1}, sub_step_value{s1}, status{s2}, one{s3}, step{v1}, test{v0}, place_y{v1}, value_7A{v1};
    constexpr u8 awaited_817 = 6;

    ROUTINE(0x801218B0, 11) {
        frame.open();
        self = a0;
        step = self->variant_step();
        one = 1;
        test = step < 2;
        if (word(step) == word(one)) goto waiting;
        BLOCK(0x801218DC, 2);
        if (test == 0) goto later_steps;
        BLOCK(0x801218E4, 2);
        if (step == LaterStep::placing) goto placing;
    later_steps:
        BLOCK(0x801218EC, 3);
        a0 = self;
        if (step == LaterStep::second_sequence_and_turn) goto second_sequence;
        BLOCK(0x801218F8, 2);
        goto short_closing;

    placing:
        BLOCK(0x80121900, 10);
        self->x() = 1816;
        self->z() = 6248;
        place_y = -2688;
        // The set bit changes the height from -2688 to -2720, a difference of 32; x and z stay as
        // they are. It is read at placing, so a later change of the bit does not move the actor.
        if ((progress_800BFE56 & progress_800BFE56_bit_80) != 0) {
            BLOCK(0x80121928, 1);
            place_y = -2720;
        }
        JOIN(0x8012192C, 9);
        self->y() = place_y;
        self->heading() = heading_1024;
        // Sets the top flag bit, where variant 2 clears it in the same step.
        self->flag_byte_28() = self->flag_byte_28() | 0x80;
        self->variant_step() = self->variant_step() + 1;
    waiting:
        JOIN(0x80121950, 5);
        // Both tests must pass before the event is read. Otherwise the run ends without the
        // closing call, and the dispatcher clears any event that was waiting.
        if (event_active == 0) goto finish;
        BLOCK(0x80121964, 5);
        if (event_number != awaited_817) goto finish;
        BLOCK(0x80121978, 2);
        CALL(resident_8007778C(self), 0x80121980, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80121988, 4);
        event = self->event();
        if (event != trigger_event) goto short_closing;
        BLOCK(0x80121998, 2);
        CALL(wide_choice(1), 0x801219A0, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x801219B0, 8);
        // Here test carries the step, 1, so that the store below makes it 2.
        test = self->variant_step();
        self->kind_active_byte() = event;
        self->sequence_status() = sequence_status_2;
        self->sub_step() = 0;
        self->variant_step() = test + 1;
        goto short_closing;

    second_sequence:
        BLOCK(0x801219D0, 2);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x801219D8, 2);
        CALL(resident_80041098(self), 0x801219E0, 4);
        // Kept in a register of its own because its value is used once more after the gate query.
        status = self->sequence_status();
        if (status != SequenceStatus::finished) goto short_closing;
        BLOCK(0x801219F0, 4);
        sub_step_value = self->sub_step();
        if (sub_step_value == 0) goto choose_second_sequence;
        BLOCK(0x80121A00, 2);
        a0 = self;
        if (word(sub_step_value) == word(one)) goto turn_back;
        BLOCK(0x80121A08, 2);
        goto short_closing;

    choose_second_sequence:
        BLOCK(0x80121A10, 2);
        CALL(wide_test(), 0x80121A18, 2);  // the gate query
        if (v0 == 0) goto gate_query_zero;
        BLOCK(0x80121A20, 5);
        value_7A = value_7A_9;
        // status is known to equal SequenceStatus::finished here, so this compares
        // progress_800BF91B with that constant. A match gives code byte 10, any other value gives
        // 9.
        if (word(u8(progress_800BF91B)) == word(status)) {
            BLOCK(0x80121A34, 1);
            value_7A = value_7A_10;
        }
        JOIN(0x80121A38, 4);
        self->code_byte() = value_7A;
        a1 = sequence_80134020;
        goto start_second_sequence;

    gate_query_zero:
        BLOCK(0x80121A48, 1);
        // The zero answer leaves the code byte as it was and picks the same sequence as variant 2
        // does.
        a1 = stage_f::sequence_8013F780;
    start_second_sequence:
        // Both answers meet here with the address in a1. The sub-step goes from 0 to 1, so the
        // next finished status leads to the turn.
        JOIN(0x80121A4C, 4);
        CALL(resident_80040D68(self, word(a1)), 0x80121A5C, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_step() = self->sub_step() + 1;
        goto short_closing;

    turn_back:
        BLOCK(0x80121A74, 3);
        CALL(resident_80041438(self, heading_1024, turn_call_a2), 0x80121A80, 2);
        if (v0 == 0) goto short_closing;
        BLOCK(0x80121A88, 2);
        self->kind_active_byte() = turn_done_value;
        // The sub-step is known to be 1, so this goes back to waiting. Variant 3 never writes the
        // variant byte, so it goes on answering triggers from here.
        self->variant_step() = sub_step_value;
    short_closing:
        JOIN(0x80121A90, 2);
        CALL(resident_8004190C(self), 0x80121A98);
    finish:
        BLOCK(0x80121A98, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_four_variant

BODY(stage_f, func_8012168C, stage_f_four_variant::variant_2());
BODY(stage_f, func_801218B0, stage_f_four_variant::variant_3());
