/*
 * Drives the stage-a handler at 0x8013A9F8 and the small routines around it, checking what they
 * write, call and answer and in which order they touch memory. A play names a routine and its
 * shared starting values, and its rows add their own givens and expectations. The handler picks a
 * starting sub-state from progress bytes; sub-state 0 runs the five-step sequence, whose answer of
 * 2 leads to sub-state 2, which in turn leads to 3. The sequence and sub-states share +6 as their
 * step and +0x70 as the wait byte, where 255 lets a waiting step move on.
 */
#include "tests/overlays/stage-a/variant-handlers/variant_handler.h"

namespace test::variant_handlers {
namespace {

constexpr Address behaviour = 0x8013A9F8, five_step_sequence = 0x8013A7D4;
constexpr Place progress_800BF922 = mem.u8(0x800BF922), progress_800BFB04 = mem.u8(0x800BFB04),
                object_gate_byte = mem.u8(0x1F800137), word_800BF854 = mem.u32(0x800BF854);

// +6: the handler's phase in its sub-states 1 to 3, the five-step sequence's step, and the sub-state of the
// state-table sequence routines; byte_06 where rows serve more than one of them.
constexpr Place byte_06 = self.u8(6), step_06 = self.u8(6), sub_state_06 = self.u8(6);

// Either bit alone turns a start in sub-state 2 into sub-state 1. Later the 0x200 bit also selects
// the table of sub-state 1, and bit 4 the table of the sequence's step 1.
const Values bit_0x200_of_89E = {mem.u16(0x800BF89E), 0x200}, bit_4_of_881 = {mem.u8(0x800BF881), 4};

// Expected calls when a routine sets its first table: resident_80042354 must come before the table
// is set. Its counterpart at the end of a run is resident_80042310.
Calls opens(Address table) {
    return {{resident_80042354, 1, 2}, {resident_object_set_state_table, self, table_80148790, table}};
}
// Used as a given: step `at` with its wait over.
Values ended(int at) { return {{byte_06, at}, {wait_byte, 255}}; }
// Serves both ways. As an expectation it is the state right after a table was set; as a given it
// is a step still waiting, since 1 is not 255.
Values started(int at) { return {{byte_06, at}, {wait_byte, 1}}; }

TEST(ProgressDrivenObject, ChoosesTheStartingSubState) {
    // A list of numbers fills consecutive places of the same width, so halves_80 covers the
    // halfwords at +0x80, +0x82, +0x84 and +0x86.
    const Values after_set_up = {set_up, {self.u8(0x29), 0}, {heading, 2048}, {halves_80, {80, 160, 192, 342}}};
    // sub_state and +0x29 begin at 9, which no row expects, so a written 0 can be told from an
    // untouched byte. 0x800BF922 at 7 is neither 0 nor 255, so the other progress values decide:
    // 0x800BFB04 at 1 with both flag bits clear gives sub-state 2, and each of the last three rows
    // changes one of them and gets 1.
    play({"stage-a",
          behaviour,
          {self},
          {fresh, {sub_state, 9}, {self.u8(0x29), 9}, {progress_800BF922, 7}, {progress_800BFB04, 1}}},
         {
             {"0x800BF922 at 0",
              {progress_800BF922, 0},
              {},
              {{resident_800519E0, self, 15, 30, 0x80141524}, {0x80077C40, self, table_80148790, 0}},
              only({after_set_up, {sub_state, 0}})},
             {.name = "0x800BF922 at 255",
              .given = {progress_800BF922, 255},
              .holds = only({after_set_up, {sub_state, 3}, {y, -3870}, {z, 5634}})},
             {.name = "sub-state 2", .holds = {sub_state, 2}},
             {.name = "0x800BFB04 clear", .given = {progress_800BFB04, 0}, .holds = {sub_state, 1}},
             {.name = "bit 0x200 of 0x800BF89E", .given = bit_0x200_of_89E, .holds = {sub_state, 1}},
             {.name = "bit 4 of 0x800BF881", .given = bit_4_of_881, .holds = {sub_state, 1}},
         });
    // With 0x800BF922 at 255 run_gate keeps its 1, while trigger_byte is still cleared. When the
    // sequence answers 2, {2, 1} also puts 1 in the phase byte after sub_state: sub-state 2 then
    // begins by waiting on the table the sequence has just set, instead of setting its own. {3, 0}
    // makes sub-state 3 begin at phase 0.
    play({"stage-a", behaviour, {self}, {{main_state, 1}, {run_gate, 1}, {trigger_byte, 1}}},
         {
             {"resident_8007778C answers 0",
              {},
              {},
              {{resident_8007778C, self},
               {resident_8004190C, self},
               {five_step_sequence, self},
               {resident_800518FC, self}},
              only({{run_gate, 0}, {trigger_byte, 0}})},
             {.name = "0x800BF922 at 255", .given = {progress_800BF922, 255}, .holds = only({trigger_byte, 0})},
             {.name = "five-step sequence answering 2",
              .answers = {five_step_sequence, 2},
              .holds = {sub_state, {2, 1}}},
             {.name = "sub-state 2, +0x70 at 255", .given = {{sub_state, 2}, ended(1)}, .holds = {sub_state, {3, 0}}},
         });
}

TEST(ProgressDrivenObject, MarksEachStoreAtItsOwnInstruction) {
    // Listed in ascending instruction order. main_state is stored last of the shared set-up, and
    // the choice of sub_state follows it.
    const Values set_up_stores = {{self.u32(0x3C), 14, marked(0x8013AA8C)},  {kind_active_byte, 9, marked(0x8013AA94)},
                                  {halves_80, 80, marked(0x8013AA9C)},       {self.s16(0x82), 160, marked(0x8013AAA4)},
                                  {self.s16(0x84), 192, marked(0x8013AAAC)}, {self.s16(0x86), 342, marked(0x8013AAB4)},
                                  {heading, 2048, marked(0x8013AABC)},       {self.s16(0x54), 0, marked(0x8013AACC)},
                                  {self.s16(0x58), 0, marked(0x8013AAD0)},   {trigger_byte, 0, marked(0x8013AAD4)},
                                  {self.u8(0x29), 0, marked(0x8013AAD8)},    {main_state, 1, marked(0x8013AAE0)}};
    // The three starts share the set-up stores but write sub_state at three different
    // instructions, so the address shows which branch ran.
    play({"stage-a", behaviour, {self}, {fresh, {progress_800BF922, 7}, {progress_800BFB04, 1}}},
         {
             {.name = "0x800BF922 at 0",
              .given = {progress_800BF922, 0},
              .stores = {set_up_stores, {sub_state, 0, marked(0x8013AB18)}}},
             {.name = "sub-state 2", .stores = {set_up_stores, {sub_state, 2, marked(0x8013AB58)}}},
             {.name = "sub-state 1",
              .given = {progress_800BFB04, 0},
              .stores = {set_up_stores, {sub_state, 1, marked(0x8013AB60)}}},
         });
    // {1, 1} fills main_state and sub_state. The handler makes the stores of sub-state 1 in its
    // own body, at 0x8013AC94 to 0x8013ACAC, not in the separate routine at 0x8013AF48.
    // trigger_byte and run_gate are cleared after the sub-state's work, so a sub-state can still
    // read the trigger.
    play({"stage-a", behaviour, {self}, {{main_state, {1, 1}}, ended(1)}},
         {{.name = "writes 0x800BF854",
           .stores = {{phase, 2, marked(0x8013AC94)},
                      {object_gate_byte, 2, marked(0x8013ACA0)},
                      {word_800BF854, 1, marked(0x8013ACAC)},
                      {trigger_byte, 0, marked(0x8013AE10)},
                      {run_gate, 0, marked(0x8013AE28)}}}});
    // The five words at 0x8010A394 are the entry addresses for steps 0 to 4, so they must be in
    // memory before the routine can branch. The wait byte is stored at 0x8013A978, past the entry
    // of step 2 at 0x8013A8E8, so step 1 finishes in code that lies within step 2's range.
    play({"stage-a",
          five_step_sequence,
          {self},
          {{mem.u32(0x8010A394), {0x8013A814, 0x8013A858, 0x8013A8E8, 0x8013A97C, 0x8013A9B8}}, ended(1)}},
         {{.name = "step 1",
           .stores = {{step_06, 2, marked(0x8013A87C)},
                      {self.u8(0xBF), 0, marked(0x8013A8E4)},
                      {wait_byte, 1, marked(0x8013A978)}}}});
}

TEST(ProgressDrivenObject, RunsTheFiveStepSequence) {
    // Step 1 writes +0xBF and step 2 reads it on a later call, so it carries the choice of table
    // from one step to the next.
    constexpr Place sequence_choice = self.u8(0xBF), byte_1EE = main_actor.u8(0x1EE);
    // Calls of a step that follows a finished table: resident_80041098 runs first, as it does
    // while waiting, and the next table is set without another resident_80042354.
    const auto goes_on = [](Address table) {
        return Calls{{resident_80041098, self}, {resident_object_set_state_table, self, table_80148790, table}};
    };
    // The last number of a row is the routine's answer. Step 2 goes back to step 0 and answers 2
    // when 0x800BFB04 is set and +0xBF is 0; if either differs it sets 0x8014766C and goes on to
    // step 3. Step 4 waits for +0x1EE of the main actor to be 3 instead of watching +0x70. Step 5
    // has no entry in the table of addresses and does nothing, so the word is written once.
    play({"stage-a",
          five_step_sequence,
          {self},
          {mem.u32(0x8010A394), {0x8013A814, 0x8013A858, 0x8013A8E8, 0x8013A97C, 0x8013A9B8}}},
         {
             {"0x800BF80F set", {progress_800BF80F, 1}, {}, {}, only(), 0},
             {"step 0", {}, {}, opens(0x80147604), only(started(1)), 0},
             {"+0x70 not 255", started(1), {}, {resident_80041098}, only(), 0},
             {"step 1, table 0x80147644",
              {ended(1), {sequence_choice, 1}},
              {},
              goes_on(0x80147644),
              only({started(2), {sequence_choice, 0}}),
              0},
             {"step 1, table 0x80147664",
              {ended(1), bit_4_of_881},
              {},
              goes_on(0x80147664),
              only({started(2), {sequence_choice, 1}}),
              0},
             {"step 2 answering 2", {ended(2), {progress_800BFB04, 1}}, {}, goes_on(0x801476AC), only(started(0)), 2},
             {"step 2, 0x800BFB04 clear", ended(2), {}, goes_on(0x8014766C), only(started(3)), 0},
             {"step 2, +0xBF 1",
              {ended(2), {progress_800BFB04, 1}, {sequence_choice, 1}},
              {},
              goes_on(0x8014766C),
              only(started(3)),
              0},
             {"step 3",
              ended(3),
              {},
              {resident_80041098, resident_80042310},
              only({{step_06, 4}, {object_gate_byte, 2}}),
              0},
             {"+0x1EE not 3", {{step_06, 4}, {byte_1EE, 2}}, {}, {}, only(), 0},
             {"writes 0x800BF854", {{step_06, 4}, {byte_1EE, 3}}, {}, {}, only({{step_06, 5}, {word_800BF854, 1}}), 0},
             {"step 5", {step_06, 5}, {}, {}, only(), 0},
         });
}

TEST(ProgressDrivenObject, RunsSubStatesOneToThreeWithinItsBehaviourAndAlone) {
    const Calls closes = {{resident_80041098, self}, resident_80042310};
    // These rows must hold both for the separate routine and for the handler, so they expect just
    // what the two have in common.
    const Rows sub_state_1_rows = {
        {"0x800BF80F set", {progress_800BF80F, 1}, {}, {}, only()},
        {"table 0x8014767C", {}, {}, opens(0x8014767C), only(started(1))},
        {"table 0x80147694", bit_0x200_of_89E, {}, opens(0x80147694), only(started(1))},
        {"+0x70 not 255", started(1), {}, {resident_80041098}, only()},
        {"writes 0x800BF854", ended(1), {}, closes, only({{byte_06, 2}, {object_gate_byte, 2}, {word_800BF854, 1}})},
    };
    // The last row is not wrapped in only(), because the handler also moves sub_state on to 3 when
    // this phase ends, which the separate routine does not do.
    const Rows sub_state_2_rows = {
        {"0x800BF80F set", {progress_800BF80F, 1}, {}, {}, only()},
        {"starts its table", {}, {}, opens(0x801478E4), only(started(1))},
        {"+0x70 not 255", started(1), {}, {resident_80041098}, only()},
        {"ends", ended(1), {}, closes, {byte_06, 0}},
    };
    // The rows that start with trigger_byte at 3 are not wrapped in only(): the handler clears
    // that byte afterwards and the separate routine leaves it. When this sub-state ends it returns
    // to phase 0 and waits for the next trigger of 3.
    const Rows sub_state_3_rows = {
        {"trigger byte not 3", {}, {}, {}, only()},
        {"table 0x8014791C", {trigger_byte, 3}, {}, opens(0x8014791C), started(1)},
        {"table 0x80147924", {{trigger_byte, 3}, {mem.u8(0x800BF928), 255}}, {}, opens(0x80147924), started(1)},
        {"+0x70 not 255", started(1), {}, {resident_80041098}, only()},
        {"ends", ended(1), {}, closes, only({byte_06, 0})},
    };
    // Goes up once per pair, so the order of the pairs below must stay that of sub-states 1, 2 and
    // 3.
    int sub_state_number = 1;
    for (const auto& [alone, rows] :
         {std::pair{0x8013AF48, sub_state_1_rows}, {0x8013B058, sub_state_2_rows}, {0x8013B110, sub_state_3_rows}}) {
        play({"stage-a", alone, {self}}, rows);
        // The three routines listed last are the handler's own calls around a sub-state. They are
        // named here because the shared rows list just the calls of the sub-state itself.
        play({"stage-a",
              behaviour,
              {self},
              {main_state, {1, sub_state_number++}},
              {},
              {resident_8007778C, resident_8004190C, resident_800518FC}},
             rows);
    }
    // The answer is checked apart from the shared rows, as it belongs to the separate routine: 1
    // on the call that ends the phase, otherwise 0.
    play({"stage-a", 0x8013B058, {self}},
         {{.name = "not ended", .result = 0}, {.name = "ends", .given = ended(1), .result = 1}});
}

TEST(VariantHandlerRoutines, MarkTheStoresOfTheSequenceAndHopRoutines) {
    play({"stage-a", 0x8013AF48, {self}},
         {
             {.name = "starts its table",
              .stores = {{sub_state_06, 1, marked(0x8013AF9C)}, {wait_byte, 1, marked(0x8013B000)}}},
             // the word is written in the block that the last call returns to, which runs on into the exit
             {.name = "writes 0x800BF854",
              .given = ended(1),
              .stores = {{sub_state_06, 2, marked(0x8013B02C)},
                         {object_gate_byte, 2, marked(0x8013B038)},
                         {word_800BF854, 1, marked(0x8013B040)}}},
         });
    play({"stage-a", 0x8013B058, {self}},
         {
             // +0x70 is written in the last block of the start, after the call
             {.name = "starts its table",
              .stores = {{sub_state_06, 1, marked(0x8013B0AC)}, {wait_byte, 1, marked(0x8013B0D0)}}},
             {.name = "ends", .given = ended(1), .stores = {{sub_state_06, 0, marked(0x8013B0F0)}}},
         });
    play({"stage-a", 0x8013B110, {self}},
         {
             {.name = "starts its table",
              .given = {trigger_byte, 3},
              .stores = {{sub_state_06, 1, marked(0x8013B15C)}, {wait_byte, 1, marked(0x8013B1A8)}}},
             {.name = "ends", .given = ended(1), .stores = {{sub_state_06, 0, marked(0x8013B1C8)}}},
         });
    constexpr Place vertical_speed = self.s16(0x4A), gravity = self.s16(0x50);
    // In the second row speed and gravity are left unset, so the object already stands at the
    // landing height. z still moves by -8 before the landing stores set the speed to 0 and y to
    // -3870.
    play({"stage-a", 0x8013A6A8, {self}}, {
                                              {.name = "step 0",
                                               .stores = {{step, 1, marked(0x8013A700)},
                                                          {vertical_speed, -6144, marked(0x8013A708)},
                                                          {gravity, 512, marked(0x8013A714)}}},
                                              {.name = "reaches -3870",
                                               .given = {{step, 2}, {y, -3870}},
                                               .stores = {{self.u32(0x30), any, marked(0x8013A788)},
                                                          {z, -8, marked(0x8013A794)},
                                                          {vertical_speed, 0, marked(0x8013A7AC)},
                                                          {y, -3870, marked(0x8013A7B4)}}},
                                          });
}

// Call 1 sets the speed to -6144 and the gravity to 512, and calls 2 to 26 make 25 moves. Each
// move uses the speed before gravity is added, so the speeds sum to 25 * -6144 + 512 * (0 + 1 +
// ... + 24) = -153600 + 153600 = 0, and y is back at its starting height exactly on call 26.
TEST(HopStep, LandsOnTheTwentySixthCall) {
    Machine machine("stage-a");
    machine.given({y, -3870});
    for (int call = 1; call <= 26; ++call) {
        EXPECT_EQ(machine.call(0x8013A6A8, self), call == 26) << call;
        // The speed climbs by 512 a call and is 0 after call 13, so call 14 is the first to leave
        // it above zero. That is where rising turns to falling and the second call, with 100 and
        // 8, is made.
        const Calls call_80041768 = {{resident_80041768, self, call == 1 ? 99 : 100, call == 1 ? 0 : 8}};
        EXPECT_THAT(machine, Called(call == 1 || call == 14 ? call_80041768 : Calls{})) << call;
    }
    // 25 moves of -8 give z -200. The step stays at 2 after landing; the routine does not reset
    // it.
    EXPECT_THAT(machine, Holds({{y, -3870}, {z, -200}, {step, 2}}));
}

TEST(HopStep, MovesInTheOrderOfItsReads) {
    // fine_y is the 32-bit position whose upper half, at +0x32, is y.
    constexpr Place vertical_speed = self.s16(0x4A), gravity = self.s16(0x50), fine_y = self.u32(0x30);
    // Speed -512 plus gravity 512 gives the 0 stored in both rows. Falling stores the position
    // before it reads y, so the landing check sees the height after the move.
    play({"stage-a", 0x8013A6A8, {self}, {{vertical_speed, -512}, {gravity, 512}}},
         {
             // the new speed is tested as it was stored, not read again
             {.name = "rising",
              .given = {step, 1},
              .accesses = {load(step), load(vertical_speed), load(fine_y), load(gravity), load(z), store(fine_y),
                           store(vertical_speed, 0), store(z), etc}},
             {.name = "falling",
              .given = {step, 2},
              .accesses = {load(step), load(vertical_speed), load(fine_y), load(z), store(fine_y), load(vertical_speed),
                           store(z), load(gravity), load(y), store(vertical_speed, 0), etc}},
         });
}

TEST(VariantHandlerRoutines, ReadEachValueBeforeTheStoresThatPrecedeItsUse) {
    const Values given = {{mem.u32(0x800ECF90), 14}, {mem.u32(0x800ECFD0), 30}};
    // main_state is read before +0x54 is stored, although its own store comes after all the other
    // set-up stores.
    play(
        {"stage-a", 0x8013A9F8, {self}, given},
        {{.name = "set up", .accesses = {etc, store(heading, 2048), load(main_state), store(self.s16(0x54), 0), etc}}});
    // The byte at +0x28 is read before +3 is written, though its new value is stored after that.
    play({"stage-a", 0x8013AE78, {self}, {}, {0x80072DDC, other}},
         {{.name = "spawns",
           .accesses = {etc, store(other.u32(0x1C)), load(other.u8(0x28)), store(other.u8(3), 26), etc}}});
    // The position record lies 0x10 into the routine's 40-byte stack frame. Both coordinates are
    // read before the first store into it, and the constant 5613 is stored ahead of them.
    const Record stack_position = frame(40) + 0x10;
    play({"stage-a", 0x8013AEE0, {self}, at_point(main_actor, 7, 100, 9)},
         {{.name = "passes the position",
           .accesses = {save(ra), load(main_actor.u16(0x2E)), load(main_actor.u16(0x32)),
                        store(stack_position.u16(0xA), 5613), store(stack_position.u16(2), 7),
                        store(stack_position.u16(6), -100), etc}}});
}

TEST(SmallStepRoutines, DoTheirWorkInOneRun) {
    constexpr Address resident_actor_alloc = 0x80072DDC;
    play({"stage-a", 0x8013AE4C, {self}},
         {
             {"0x800BFB28 at 0", {}, {}, {}, only({code_byte, 10}), 1},
             {"0x800BFB28 at 1", {mem.u8(0x800BFB28), 1}, {}, {}, only({code_byte, 15}), 1},
         });
    // With no actor the routine answers 0 and neither writes nor makes its second call. +0x28
    // starts at 1 and ends at 0x81, which shows that bit 0x80 is added and the other bits are
    // kept.
    play({"stage-a", 0x8013AE78, {self}, {other.u8(0x28), 1}},
         {
             {"none allocated", {}, {}, {{resident_actor_alloc, self, 2, 3, 16}}, only(), 0},
             {"spawns",
              {},
              {resident_actor_alloc, other},
              {resident_actor_alloc, {0x8004D604, 80, 1}},
              only({{other.u32(0x1C), 0x801280D0}, {other.u8(3), 26}, {other.u8(0x28), 0x81}}),
              1},
         });
    // The main actor is at 7, 100, 9: the first coordinate is passed as it is, the second negated
    // to -100, and the third is replaced by 5613. The halfwords marked any are not checked.
    play({"stage-a", 0x8013AEE0, {self}, at_point(main_actor, 7, 100, 9)},
         {{"passes the position",
           {},
           {},
           {{0x80070F00, self, 1, halves({any, 7, any, -100, any, 5613})}, {0x800708B4, 3}},
           only(),
           1}});
    // The routine reaches the variant byte through the pointer at 0x1F800214, so that word must
    // point at a record before the call.
    play({"stage-a", 0x8013AF30, {self}, {mem.u32(0x1F800214), other}},
         {{.name = "variant 0", .result = 1}, {.name = "variant 1", .given = {other.u8(3), 1}, .result = 0}});
}

TEST(SmallStepRoutines, MarkTheirStoresAtTheirOwnInstructions) {
    play({"stage-a", 0x8013AE4C, {self}}, {{.name = "chooses", .stores = {{code_byte, 10, marked(0x8013AE6C)}}}});
    // +0x28 is not given a value here, so adding the bit yields 0x80 rather than the 0x81 of the
    // test above.
    play({"stage-a", 0x8013AE78, {self}, {}, {0x80072DDC, other}},
         {{.name = "spawns",
           .stores = {{other.u32(0x1C), any, marked(0x8013AEB0)},
                      {other.u8(3), 26, marked(0x8013AEBC)},
                      {other.u8(0x28), 0x80, marked(0x8013AEC8)}}}});
}

}  // namespace
}  // namespace test::variant_handlers
