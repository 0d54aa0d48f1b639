// Variants 0 and 1 of the four-variant scripted actor: variant 0 turns to 3072 after its sequences and gives way to
// variant 1 once progress byte 0x800BF9D7 reads 2 or more; variant 1 runs the script that writes 3 to that byte.
#include "overlays/stage-f/four-variant-actor/four_variant_actor.h"

namespace stage_f_four_variant {
namespace {

// Both belong to variant 1: the first opens its step 3, the second plays in step 4 before it
// becomes variant 2.
constexpr Address sequence_80134030 = 0x80134030, sequence_801340D4 = 0x801340D4;
// Each heading is both the one set at placing and the one turned back to after a sequence.
constexpr s16 variant_0_heading = 3072, variant_1_heading = 1024;

// What variant 1 writes and waits for.
constexpr u8 main_actor_state_33 = 33, value_818 = 6, awaited_817 = 6, progress_9D7_3 = 3;
// Put in the main actor's half_6A during step 3 and set back to 0 when step 4 starts its sequence.
constexpr u16 value_6A = 0x2006;

/// Variant 0: waits for its trigger, plays the sequence that the gate query chooses, and turns to 3072.
Answer variant_0() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ScriptedActor> self{s0};
    // The s registers keep their values across calls under the MIPS convention, which event and
    // sub_step_value rely on. Those two share s1, so a path may use just one of them. The v
    // registers do not survive a call.
    constexpr Int event{s1}, sub_step_value{s1}, one{s2}, two{s3}, step{v1}, test{v0};

    ROUTINE(0x80120FD4, 13) {
        frame.open();
        self = a0;
        one = 1;
        two = 2;
        // Tested before the step, so the change to variant 1 happens from any step, even in the
        // middle of a sequence. Step 0 makes variant 1 place itself on its first run.
        if (progress_800BF9D7 >= 2) {
            BLOCK(0x80121008, 4);
            self->variant_byte() = Variant::variant_1;
            self->variant_step() = Step::placing;
            goto finish;
        }
        BLOCK(0x80121018, 4);
        step = self->variant_step();
        // Worked out before the first branch and used after it: with step 1 already gone, 0 here
        // means step 2 or higher.
        test = step < 2;
        if (word(step) == word(one)) goto waiting;
        BLOCK(0x80121028, 2);
        if (test == 0) goto later_steps;
        BLOCK(0x80121030, 2);
        if (step == Step::placing) goto placing;
    later_steps:
        BLOCK(0x80121038, 2);
        test = 3;
        if (word(step) == word(two)) goto turning;
        BLOCK(0x80121040, 2);
        a0 = self;
        if (word(step) == word(test)) goto sequence;
        BLOCK(0x80121048, 2);
        goto short_closing;

    placing:
        BLOCK(0x80121050, 7);
        self->heading() = variant_0_heading;
        // Clears the top bit of the flag byte and leaves the other seven; variant 1 sets that bit
        // when it places itself.
        self->flag_byte_28() = self->flag_byte_28() & 0x7F;
        self->variant_step() = self->variant_step() + 1;
    // Placing falls through to here, so the actor can already answer a trigger in the run that
    // places it.
    waiting:
        JOIN(0x8012106C, 2);
        CALL(resident_8007778C(self), 0x80121074, 2);
        // A zero answer skips even the closing call to 8004190C, whereas an event other than 3
        // still gets it.
        if (v0 == 0) goto finish;
        BLOCK(0x8012107C, 4);
        event = self->event();
        if (event != trigger_event) goto short_closing;
        BLOCK(0x8012108C, 2);
        CALL(wide_choice(1), 0x80121094, 2);
        CALL(wide_test(), 0x8012109C, 2);  // the gate query
        if (v0 != 0) goto gate_query_nonzero;
        BLOCK(0x801210A4, 3);
        CALL(resident_80040D68(self, sequence_8013F730), 0x801210B0, 2);
        // The zero answer plays one sequence and then turns back. The nonzero answer goes to step
        // 3, which plays two sequences before the turn.
        self->variant_step() = Step::turning_back;
        goto sequence_started;

    gate_query_nonzero:
        BLOCK(0x801210B8, 4);
        CALL(resident_80040D68(self, resident_800A3D18), 0x801210C8, 1);
        // The event is known to be 3 here, so this selects step 3, the two-sequence step.
        self->variant_step() = event;
    sequence_started:
        JOIN(0x801210CC, 4);
        // Step 3 counts its stages here and leaves the count at 1 when it ends, so each trigger
        // must set it back to 0.
        self->sub_step() = 0;
        self->sequence_status() = sequence_status_2;
        goto short_closing;

    turning:
        BLOCK(0x801210DC, 3);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x801210E8, 4);
        a0 = self;
        // Until the sequence is finished the step does no more than set the request byte and make
        // the closing calls.
        if (self->sequence_status() != SequenceStatus::finished) goto full_closing;
        BLOCK(0x801210F8, 3);
        CALL(resident_80041438(self, variant_0_heading, turn_call_a2), 0x80121104, 2);
        // The turn call is repeated on each run until it answers nonzero; then the step goes back
        // to 1 to wait for another trigger.
        if (v0 == 0) goto full_closing;
        BLOCK(0x8012110C, 2);
        self->variant_step() = one;
        goto full_closing;

    sequence:
        BLOCK(0x80121114, 2);
        self->request_byte() = one;
        CALL(resident_80077E7C(self), 0x8012111C, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto full_closing;
        BLOCK(0x8012112C, 4);
        // The finished status is met twice in this step. At sub-step 0 the first sequence has
        // ended and the second is started; at sub-step 1 the second has ended and the turn begins.
        sub_step_value = self->sub_step();
        if (word(sub_step_value) == word(one)) goto turn;
        BLOCK(0x8012113C, 2);
        if (sub_step_value != 0) goto full_closing;
        BLOCK(0x80121144, 6);
        // The same sequence is started with other code bytes elsewhere: variant 2 writes 3 and
        // variant 3 writes 9 or 10.
        self->code_byte() = 0;
        CALL(resident_80040D68(self, sequence_80134020), 0x8012115C, 5);
        self->sequence_status() = two;
        self->sub_step() = self->sub_step() + 1;
        goto full_closing;

    turn:
        BLOCK(0x80121170, 2);
        CALL(resident_80041438(self, variant_0_heading, turn_call_a2), 0x80121178, 2);
        if (v0 == 0) goto full_closing;
        BLOCK(0x80121180, 1);
        // The sub-step is known to be 1 on this path, so the write returns the actor to waiting.
        self->variant_step() = sub_step_value;
    full_closing:
        // Steps 2 and 3 come here for both closing calls; the other paths that close enter one
        // label lower and skip 80041098.
        JOIN(0x80121184, 2);
        CALL(resident_80041098(self), 0x8012118C);
    short_closing:
        BLOCK(0x8012118C, 2);
        CALL(resident_8004190C(self), 0x80121194);
    finish:
        BLOCK(0x80121194, 7);
        return frame.ret();
    }
}

// Jump targets for steps 0 to 4.
constexpr Table<u32> variant_1_steps{0x80109908};

/// Variant 1: from its place it waits, while event_active is set and event_number is 6, for event code 3,
/// then either turns to 1024 or plays the script that writes 3 to progress_800BF9D7 and gives way to variant 2.
Answer variant_1() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ScriptedActor> self{s0};
    // event and one share s1, which works because the waiting path and the turning step never both
    // run in one call. step, sub_step_value and read share v1 in the same way.
    constexpr Int event{s1}, one{s1}, step{v1}, sub_step_value{v1}, read{v1};

    ROUTINE(0x801211B0, 11) {
        frame.open();
        self = a0;
        step = self->variant_step();
        // Keeps the index inside the five-entry jump table; a larger step gets just the closing
        // call.
        if (u32(step) >= 5) goto short_closing;
        BLOCK(0x801211DC, 6);
        JUMP(variant_1_steps[step])
        CASE(0x801211F4, 14) {
            self->x() = 1816;
            self->y() = -2688;
            self->z() = 6248;
            self->heading() = variant_1_heading;
            self->flag_byte_28() = self->flag_byte_28() | 0x80;
            self->variant_step() = self->variant_step() + 1;
            goto waiting;
        }
        CASE(0x801212C4, 4) {
            one = 1;
            self->request_byte() = one;
            CALL(resident_80077E7C(self), 0x801212D4, 2);
            // Unlike variant 0, this call comes before the status is tested, so the test sees
            // whatever status the call leaves.
            CALL(resident_80041098(self), 0x801212DC, 4);
            a0 = self;
            if (self->sequence_status() != SequenceStatus::finished) goto short_closing;
            BLOCK(0x801212EC, 3);
            CALL(resident_80041438(self, variant_1_heading, turn_call_a2), 0x801212F8, 2);
            if (v0 == 0) goto short_closing;
            BLOCK(0x80121300, 2);
            self->variant_step() = Step::waiting;
            goto short_closing;
        }
        CASE(0x80121308, 4) {
            self->request_byte() = 1;
            CALL(resident_80077E7C(self), 0x80121318, 2);
            CALL(resident_80041098(self), 0x80121320, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto short_closing;
            BLOCK(0x80121330, 4);
            sub_step_value = self->sub_step();
            // One sub-step per run: 0 starts the sequence, 1 sets the main actor's state, 2 writes
            // 0x800BF818 and half_6A, and 3 waits for 0x800BF80F to read 1.
            if (sub_step_value == 1) goto write_main_actor;
            BLOCK(0x80121340, 2);
            if (sub_step_value >= 2) goto later_sub_steps;
            BLOCK(0x80121348, 2);
            if (sub_step_value != 0) goto short_closing;
            BLOCK(0x80121350, 4);
            a1 = sequence_80134030;
            goto start_sequence;

        write_main_actor:
            BLOCK(0x80121360, 8);
            main_actor->state() = main_actor_state_33;
            main_actor->sub_state() = 0;
            self->sub_step() = self->sub_step() + 1;
            goto short_closing;

        later_sub_steps:
            BLOCK(0x80121380, 3);
            if (sub_step_value == 2) goto write_800BF818;
            BLOCK(0x8012138C, 2);
            if (sub_step_value != 3) goto short_closing;
            BLOCK(0x80121394, 5);
            read = progress_800BF80F;
            if (read != 1) goto short_closing;
            BLOCK(0x801213A8, 10);
            progress_800BF9D7 = progress_9D7_3;
            // read is known to be 1 here, and the next line reuses its register for the step, so
            // this store has to come first.
            progress_800BF9D9 = read;
            read = self->variant_step();
            self->sub_step() = 0;
            // Goes from step 3 to step 4. The variant byte stays at 1 until step 4 has played its
            // sequence.
            self->variant_step() = read + 1;
            goto short_closing;

        write_800BF818:
            BLOCK(0x801213D0, 8);
            progress_800BF818 = value_818;
            main_actor->half_6A() = value_6A;
            self->sub_step() = self->sub_step() + 1;
            goto short_closing;
        }
        CASE(0x801213F0, 4) {
            sub_step_value = self->sub_step();
            if (sub_step_value == 0) goto at_sub_step_0;
            BLOCK(0x80121400, 2);
            a0 = self;
            if (sub_step_value == 1) goto at_sub_step_1;
            BLOCK(0x80121408, 2);
            goto short_closing;

        at_sub_step_0:
            BLOCK(0x80121410, 7);
            // Written on every run at sub-step 0, including those where the two tests below hold
            // the sequence back.
            main_actor->byte_01() = 1;
            if (progress_800BF80F != 0) goto short_closing;
            BLOCK(0x8012142C, 5);
            a1 = sequence_801340D4;
            // Step 3 left 0x800BF9D9 at 1 and saw 0x800BF80F at 1; the last sequence starts once
            // both read 0.
            if (progress_800BF9D9 != 0) goto short_closing;
            BLOCK(0x80121440, 2);
            main_actor->half_6A() = 0;
            goto start_sequence;

        at_sub_step_1:
            BLOCK(0x8012146C, 3);
            main_actor->byte_01() = sub_step_value;
            CALL(resident_80041098(self), 0x80121478, 4);
            if (self->sequence_status() != SequenceStatus::finished) goto short_closing;
            BLOCK(0x80121488, 2);
            self->variant_byte() = Variant::variant_2;
            // Variant 2 counts its own steps, so it must start from 0 in order to place itself on
            // the next run.
            self->variant_step() = Step::placing;
            goto short_closing;
        }
        // The waiting code lies outside the cases because it is reached both from the table, for
        // step 1, and by falling on from placing.
        ALSO(0x8012122C);
        END_JUMP

    waiting:
        JOIN(0x8012122C, 5);
        // While either of these two tests fails the run ends without the closing call, and the
        // event is not looked at. The dispatcher then clears it, so a trigger that arrives too
        // early is lost.
        if (event_active == 0) goto finish;
        BLOCK(0x80121240, 5);
        if (event_number != awaited_817) goto finish;
        BLOCK(0x80121254, 2);
        CALL(resident_8007778C(self), 0x8012125C, 2);
        if (v0 == 0) goto finish;
        BLOCK(0x80121264, 4);
        event = self->event();
        if (event != trigger_event) goto short_closing;
        BLOCK(0x80121274, 2);
        CALL(wide_choice(1), 0x8012127C, 2);
        CALL(wide_test(), 0x80121284, 2);  // the gate query
        a0 = self;
        if (v0 != 0) goto gate_query_nonzero;
        BLOCK(0x8012128C, 3);
        CALL(resident_80040D68(self, sequence_8013F730), 0x80121298, 3);
        self->variant_step() = Step::turning_back;
        goto sequence_started;

    gate_query_nonzero:
        BLOCK(0x801212A4, 3);
        CALL(resident_80040D68(self, resident_800A3CD0), 0x801212B0, 1);
        // The event is 3 here, which selects the script step.
        self->variant_step() = event;
    sequence_started:
        JOIN(0x801212B4, 4);
        self->sub_step() = 0;
        self->sequence_status() = sequence_status_2;
        goto short_closing;

    start_sequence:
        // Shared by the starts in steps 3 and 4. The caller must have put the sequence address in
        // a1, and must be at sub-step 0 so that the addition gives 1.
        JOIN(0x80121448, 3);
        CALL(resident_80040D68(self, word(a1)), 0x80121454, 6);
        self->sequence_status() = sequence_status_2;
        self->sub_step() = self->sub_step() + 1;
        goto short_closing;

    short_closing:
        JOIN(0x80121490, 2);
        CALL(resident_8004190C(self), 0x80121498);
    finish:
        BLOCK(0x80121498, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_four_variant

BODY(stage_f, func_80120FD4, stage_f_four_variant::variant_0());
BODY(stage_f, func_801211B0, stage_f_four_variant::variant_1());
