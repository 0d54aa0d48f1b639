/*
 * Runs stage B routines at fixed addresses and checks the calls, field values, results and memory
 * access order that come out. The linked-record routine places `self` round its parent and then
 * acts on the byte `step`, either through a direct dispatch or through a table of addresses in
 * memory. Its two helpers, the input check and the half turn, are tested alone as well as through
 * it, and a driver test shows how the dispatch argument is picked. The last two tests cover a
 * separate circular placement that works on the same records.
 */
#include "tests/overlays/stage-b/large-record-motions/records.h"

namespace test::motions {
namespace {

// count_and_check_input is an entry point in its own test but an answered call when
// linked_record_step runs. Table rows therefore show none of its effects: table step 2 leaves
// `counter` at 0, not 1.
constexpr Address resident_80062A30 = 0x80062A30, count_and_check_input = 0x801131E0, linked_record_step = 0x801133CC;
// countdown and counter rename the shared halfwords at +0x40 and +0x42. The seven-state tests give
// the same two halfwords other names, because that routine uses them for its own counts.
constexpr Place turn_rate = self.s16(0x154), tick_half = mem.u16(0x1F80017C), countdown = half_40, counter = half_42;
constexpr int bit_0x10 = 0x10, bit_0x20 = 0x20, bit_0x40 = 0x40, bit_0x80 = 0x80;
// The list fills adjacent halfwords: 0x20 at 0x1F80016C and 0x80 at 0x1F80016E, which the row
// names call mask B. Their effect depends on `side`: on side 0, 0x20 leads to state 55 and 0x80 to
// state 168, and on side 1 the two swap.
const Values masks{mem.u16(0x1F80016C), {bit_0x20, bit_0x80}},
    cleared_with_4{{step, 0}, {turn_rate, 0}, {counter, 0}, {kind_active_byte, 4}};
// state_61 and state_61_133 differ only in the last argument of the second call: the input check
// and the table steps pass 129, direct step 3 passes 133.
const Calls state_52{{resident_object_change_state, self, 52, 0}, {resident_80062A30, self, linked, 0}},
    state_61{{resident_object_change_state, self, 61, 0}, {resident_80062A30, self, linked, 129}},
    state_61_133{{resident_object_change_state, self, 61, 0}, {resident_80062A30, self, linked, 133}},
    state_55{{resident_object_change_state, self, 55, 0}};

// Rows with two bits set fix the priority: state 55 wins over state 168, state 168 over bit 0x10,
// and bit 0x10 over bit 0x40. Reordering the tests in the routine would break one of them.
TEST(LinkedRecordSteps, TheCountAndInputCheckRequestsStates) {
    // Row fields stand in the order name, given, answers, calls, holds, result. The counter goes
    // up before it is compared, so the base value 5 becomes 6 and input is heeded, while 4 becomes
    // 5 and the same 0x20 is ignored. With no input, 149 to 150 still answers 1, and 150 to 151
    // writes the byte at 0x800BF840.
    play({"stage-b-01", count_and_check_input, {self, linked}, {masks, {step, 3}, {counter, 5}, {turn_rate, 9}}},
         {
             {"state 55", {input_bits, bit_0x20 | bit_0x80}, {}, state_55, only(cleared_with_4)},
             {"mask B on side 1", {{input_bits, bit_0x80}, {side, 1}}, {}, state_55, only(cleared_with_4)},
             {"counter below 6", {{input_bits, bit_0x20}, {counter, 4}}, {}, {}, only({counter, 5})},
             {"state 168",
              {input_bits, bit_0x80 | bit_0x10},
              {},
              {{resident_object_change_state, self, 168, 0}},
              {step, 6}},
             {"state 168 from side 1",
              {{input_bits, bit_0x20}, {side, 1}},
              {},
              {{resident_object_change_state, self, 168, 0}},
              {step, 6}},
             {"bit 0x10", {input_bits, bit_0x10 | bit_0x40}, {}, state_52, {step, 5}},
             {"bit 0x40", {input_bits, bit_0x40}, {}, state_61, {step, 5}},
             {"counts", {counter, 149}, {}, {}, only({{counter, 150}, {v1, 0x800C0000}}), 1},
             {"counter at 151 writes 72",
              {counter, 150},
              {},
              {},
              only({{counter, 151}, {mem.u8(0x800BF840), 72}, {v1, 0x800C0000}}),
              72},
         });
}

// A half turn is 2048 units, and the end needs the counter to go past it: 2000 + 48 = 2048 keeps
// turning, 2000 + 49 = 2049 ends.
TEST(LinkedRecordSteps, AHalfTurnEndsPastHalfATurn) {
    // The kind byte starts at 0xFF so that the bits cleared at the end show: 3 is what remains of
    // it. The 5 at +0x140 is the base from which the final heading is taken.
    const Values half_turning{
        {step, 1}, {turn_rate, 48}, {counter, 2000}, {kind_active_byte, 0xFF}, {self.s16(0x140), 5}},
        ended{{step, 3}, {turn_rate, 0}, {counter, 0}, {kind_active_byte, 3}};
    // While turning, the heading moves by the rate, down when +0x15C equals `side` and up when it
    // differs. At the end `side` flips and the heading is set afresh from +0x140, which drops any
    // overshoot: 5 + 2048 = 2053 on reaching side 1, and plain 5 on reaching side 0.
    play({"stage-b-01", 0x8011604C, {self}, half_turning},
         {
             {.name = "+0x15C equal to the side turns the heading down",
              .holds = only({{counter, 2048}, {heading, -48}}),
              .result = 0},
             {.name = "+0x15C unlike the side turns it up",
              .given = {self.u8(0x15C), 1},
              .holds = {heading, 48},
              .result = 0},
             {.name = "to side 1",
              .given = {turn_rate, 49},
              .holds = only({ended, {side, 1}, {self.u8(0x149), {3, 3}}, {heading, 2053}, {v1, 3}, {a0, 3}}),
              .result = 1},
             {.name = "to side 0",
              .given = {{turn_rate, 49}, {side, 1}},
              .holds = only({ended, {side, 0}, {self.u8(0x149), {2, 2}}, {heading, 5}})},
         });
    // The same half turn reached through step 1 of the dispatcher. The last argument of
    // resident_80062A30 reports the outcome: 69 while the turn goes on, 133 on the run that ends
    // it.
    play(
        {"stage-b-01", linked_record_step, {self, linked, 0, 0}, {half_turning, {self.u32(0x10), parent}}},
        {
            {"half turn under way", {}, {}, {resident_80076D68, {resident_80062A30, self, linked, 69}}, {heading, -48}},
            {"half turn ended",
             {turn_rate, 49},
             {},
             {resident_80076D68, {resident_80062A30, self, linked, 133}},
             ended},
        });
}

// Final values alone can't show a load that has moved across a store, so these rows fix the order
// of accesses. `etc` stands for a stretch of accesses that the row doesn't spell out.
TEST(LinkedRecordSteps, ReadsEachFieldBeforeTheStoresThatPrecedeItsOwn) {
    constexpr Place byte_15C = self.u8(0x15C), base_heading = self.s16(0x140), byte_149 = self.u8(0x149);
    const Values half_turning{{step, 1}, {turn_rate, 49}, {counter, 2000}, {kind_active_byte, 0xFF}, {base_heading, 5}};
    // Both bytes that decide the direction are read before the new counter is stored.
    const Accesses stepped = {load(counter), load(turn_rate), load(side), load(byte_15C), store(counter)};
    // The kind byte is loaded ahead of the three stores that clear the motion, though its own
    // store comes last.
    const Accesses ended = {load(kind_active_byte), store(counter, 0), store(step, 3), store(turn_rate, 0),
                            store(kind_active_byte, 3)};
    // The two ends differ in order: towards side 1 `side` is stored before the base heading is
    // read, towards side 0 after it.
    const Rows rows = {
        {.name = "to side 1",
         .accesses = {etc, stepped, etc, store(side, 1), load(base_heading), store(byte_149, 3), etc, ended, etc}},
        {.name = "to side 0",
         .given = {side, 1},
         .accesses = {etc, stepped, etc, load(base_heading), store(side, 0), store(byte_149, 2), etc, ended, etc}},
    };
    // One set of rows serves both entries, so the half turn must keep the same order whether it is
    // entered directly or through the dispatcher.
    play({"stage-b-01", 0x8011604C, {self}, half_turning}, rows);
    play({"stage-b-01", linked_record_step, {self, linked, 0, 0}, {half_turning, {self.u32(0x10), parent}}}, rows);
    // One handler address for each of the steps 0 to 6, four bytes apart. Step 2 therefore finds
    // its slot at 0x80109C5C + 8 = 0x80109C64, the value that the last row expects in v1.
    const Values table{mem.u32(0x80109C5C),
                       {0x8011360C, 0x8011361C, 0x8011362C, 0x80113658, 0x801136C4, 0x80113730, 0x801137E0}};
    // Bit 0x40 in flag_word selects the table, and the first row clears it to reach the direct
    // dispatch instead. In table step 3 the new countdown and step are stored before resident_rand
    // is called, while step 4 calls it first because the countdown it stores depends on the
    // answer.
    play({"stage-b-01",
          linked_record_step,
          {self, linked, 0, 0},
          {linked_to(), table, masks, {flag_word, 0x40}},
          {},
          {math::sin, math::cos}},
         {
             {.name = "direct step 2",
              .given = {{step, 2}, {turn_rate, 1}, {counter, 1}, {flag_word, 0}},
              .accesses = {etc, load(step), load(kind_active_byte), store(step, 0), etc}},
             {.name = "table step 2",
              .given = {{step, 2}, {counter, 9}},
              .accesses = {etc, resident_object_change_state, load(step), store(countdown, 90), store(step, 3), etc}},
             {.name = "table step 3, countdown out",
              .given = {{step, 3}, {countdown, 1}},
              .accesses = {etc, store(countdown, 0), load(step), store(countdown, 90), store(step, 4), resident_rand,
                           etc}},
             {.name = "table step 4, countdown out",
              .given = {{step, 4}, {countdown, 1}},
              .accesses = {etc, resident_rand, load(counter), store(countdown), etc}},
             // A step that the table sends elsewhere finds its slot in v1.
             {.name = "a step of no block here",
              .given = {{step, 2}, {counter, 9}, {mem.u32(0x80109C5C + 8), nowhere}},
              .holds = {v1, 0x80109C64},
              .exit = nowhere},
         });
}

// Placement round the parent comes before the step's own work, so rows without `only` may move the
// record as well.
TEST(LinkedRecordSteps, TheDirectDispatch) {
    // The final list names sine and cosine as calls that the rows leave out. Without a linked
    // record the routine stops early: it sets y to 2000 + 40 and clears +0x160, but makes no call.
    // A tick_half of 2 suppresses the resident_80074590 call that 0 lets through. `.start`
    // replaces the entry address for a single row.
    play({"stage-b-01",
          linked_record_step,
          {self, linked, 0, 0},
          {linked_to(), {self.u8(0x160), 1}},
          trigonometry(),
          {math::sin, math::cos}},
         {
             {"step 0",
              {},
              {},
              {0x80063098, resident_80076D68, {resident_80062A30, self, linked, 69}},
              only({round_the_parent(), {self.u8(0x160), 0}})},
             {"direct step 2",
              {{step, 2}, {turn_rate, 1}, {counter, 1}, {self.u8(0x5E), 1}},
              {},
              {{resident_object_change_state, self, 41, 4}},
              {cleared_with_4, {self.u8(0x5E), 0}}},
             {"direct step 3", {step, 3}, {}, {state_61_133, {resident_80074590, 39, -3, -70}, resident_80076D68}},
             {"no call due", {{step, 3}, {tick_half, 2}}, {}, {state_61_133, resident_80076D68}},
             {"no linked record",
              {{step, 4}, {self.u32(0x158), 0}},
              {},
              {},
              only({{y, 2040}, {self.u8(0x160), 0}, {v1, 40}}),
              2040},
             {.name = "the short step routine",
              .calls = {state_61_133, {resident_80074590, 39, -3, -70}},
              .start = 0x80115FE0},
             {.name = "the short step routine, no call due",
              .given = {tick_half, 2},
              .calls = {state_61_133},
              .holds = {a0, 39},
              .result = 2,
              .start = 0x80115FE0},
         });
    // A third argument other than 0 places the record and runs no step. The cosine's angle is the
    // heading plus 2048, wrapped to a signed halfword: 0x7800 + 0x800 = 0x8000, which is -32768.
    // That is eight whole turns of 4096, so the cosine is 4096 and t0 holds 4096 * 100.
    play({"stage-b-01", linked_record_step, {self, linked, 1, 0}, {linked_to(), {heading, 0x7800}}},
         {{"placed only", {}, {}, {{math::cos, -32768}, {math::sin, -32768, with({t0, 4096 * 100})}}}});
}

// Steps 2 to 4 form a waiting loop: 2 enters 3, and then 3 and 4 take turns as the countdown runs
// out. Steps 5 and 6 follow the input and fall back to step 3 once their bits are gone.
TEST(LinkedRecordSteps, TheTableDispatch) {
    // Falling back sets the counter to 8, already past the check's threshold of 6, so input is
    // heeded on the next run. Coming from step 2 the counter starts at 0, and the first five runs
    // ignore it.
    const Values table{mem.u32(0x80109C5C),
                       {0x8011360C, 0x8011361C, 0x8011362C, 0x80113658, 0x801136C4, 0x80113730, 0x801137E0}},
        table_step_3{{step, 3}, {counter, 8}, {countdown, 90}};
    const Calls waits{{count_and_check_input, self, linked}, resident_80076D68};
    // Step 2 stores a countdown of 90 and runs on into step 3 in the same call, hence 89. In step
    // 4's row the later {countdown, 180} overrides the 90 inside table_step_3. Step 1 has
    // flag_word at 0 and still uses the table, since bit 0x10 of 0x800BFE56 selects it too.
    play(
        {"stage-b-01",
         linked_record_step,
         {self, linked, 0, 0},
         {linked_to(), table, masks, {flag_word, 0x40}},
         {},
         {math::sin, math::cos}},
        {
            {"table step 0", {}, {}, {0x80063098, resident_80076D68}},
            {"table step 1, bit 0x10 of 0x800BFE56 set",
             {{step, 1}, {flag_word, 0}, {progress_800BFE56, 0x10}},
             {},
             {0x80063158, resident_80076D68}},
            {"table step 2",
             {{step, 2}, {counter, 9}},
             {},
             {{resident_object_change_state, self, 41, 4}, waits},
             {{step, 3}, {countdown, 89}, {counter, 0}}},
            {"table step 3",
             {{step, 3}, {countdown, 1}},
             {resident_rand, 1},
             {resident_rand, {resident_object_change_state, self, 39, 0}, waits},
             {{step, 4}, {countdown, 90}}},
            {"the other way",
             {{step, 3}, {countdown, 1}},
             {resident_rand, 2},
             {resident_rand, {resident_object_change_state, self, 40, 0}, waits}},
            {"table step 4",
             {{step, 4}, {countdown, 1}},
             {resident_rand, 7},
             {resident_rand, {resident_object_change_state, self, 41, 4}, waits},
             {table_step_3, {countdown, 180}}},
            {"bit 0x10",
             {{step, 5}, {input_bits, bit_0x10}},
             {},
             {resident_80076D68, {resident_80074590, 39, -5, -70}, state_52}},
            {"bit 0x40",
             {{step, 5}, {input_bits, bit_0x40}},
             {},
             {resident_80076D68, {resident_80074590, 39, -3, -70}, state_61}},
            {"table step 5, neither bit",
             {step, 5},
             {},
             {resident_80076D68, {resident_object_change_state, self, 41, 4}},
             table_step_3},
            {"table step 6, mask B on side 0", {{step, 6}, {input_bits, bit_0x80}}, {}, {resident_80076D68}, {step, 6}},
            {"table step 6, no bit of 0xF0",
             {step, 6},
             {},
             {{resident_object_change_state, self, 169, 0}},
             table_step_3},
            {"table step 6 into state 55",
             {{step, 6}, {input_bits, bit_0x80}, {side, 1}},
             {},
             state_55,
             cleared_with_4},
            {"table step 6, bit 0x10", {{step, 6}, {input_bits, bit_0x10}}, {}, state_52, {step, 5}},
            {"table step 6, bit 0x40", {{step, 6}, {input_bits, bit_0x40}}, {}, state_61, {step, 5}},
        });
}

// The driver's answer isn't the step routine's: it is 1 with no answer given for the step, and 0
// where the step answers 1.
TEST(LinkedRecordSteps, TheDriverChoosesTheDispatchByTheLinkedRecord) {
    // linked +2 must be 1 for the step to run at all, and +3 then sets the fourth argument: 97
    // passes 0, 98 passes 1. In the third row the step itself sets bit 0x40 and the answer turns
    // to 0, so flag_word must be read after the call.
    play({"stage-b-01", 0x80115EF0, {self, 7}, {linked_to(), {linked.u8(2), {1, 97}}}},
         {
             {"the direct dispatch", {}, {}, {{linked_record_step, self, linked, 7, 0, with({v0, 1})}}, {v1, 0}, 1},
             {"the table dispatch",
              {linked.u8(3), 98},
              {linked_record_step, 1},
              {{linked_record_step, self, linked, 7, 1, with({v0, 0})}},
              {},
              0},
             {"flag bits 0x40", {}, {linked_record_step, sets({flag_word, 0x40})}, {linked_record_step}, {v1, 0x40}, 0},
             {"bit 0x10 of 0x800BFE56 set",
              {progress_800BFE56, 0x10},
              {linked_record_step, 1},
              {linked_record_step},
              {},
              0},
             {"+2 other than 1", {linked.u8(2), 2}, {}, {}, {v1, 2}, 0},
         });
}

// One Machine is called eleven times, because the angle and its rate have to carry over from call
// to call.
TEST(CircularPlacement, EndsOnceTheAnglePassesBelowMinus1023) {
    constexpr Place angle = self.s16(0x56), byte_147 = self.u8(0x147);
    Machine machine("stage-b-01");
    // +0x147, +6 and +0x61 start at 1 so that their clearing at the end can be seen.
    machine.given({linked_to(), {kind_active_byte, 0xFF}, {byte_147, 1}, {sub_state, 1}, {self.u8(0x61), 1}})
        .answer(trigonometry());
    // The rate starts at 256 and loses 32 before each move until it reaches 32: moves of 224, 192,
    // 160 and so on down to 32, which then repeats. The tenth call leaves -992, still inside the
    // limit.
    for (const int stored : {-224, -416, -576, -704, -800, -864, -896, -928, -960, -992}) {
        machine.call(0x80113FA4, self);
        // The sine call finds the cosine's product with the radius in a1.
        EXPECT_THAT(machine,
                    Called({{math::cos, stored + 2048}, {math::sin, stored + 2048, 2048 * 100}, resident_80076D68}));
    }
    // The place is the same after all ten calls, since the sine and cosine answers are fixed
    // whatever the angle.
    EXPECT_THAT(machine, Holds(round_the_parent()));
    // The eleventh move gives -992 - 32 = -1024, past the limit, so the motion ends without
    // placing the record again.
    machine.call(0x80113FA4, self);
    EXPECT_THAT(machine, Called({resident_80076D68}));
    // The final angle is brought into the range of one turn: -1024 + 4096 = 3072.
    EXPECT_THAT(machine, Holds({{kind_active_byte, 3},
                                {state, {4, 0, 0}},
                                {angle, 3072},
                                {self.s16(0x140), 3072},
                                {self.u8(0x2A), 1},
                                {byte_147, 0},
                                {self.u8(0x149), {2, 2}},
                                {self.u8(0x61), 0}}));
}

// The circular placement reads +7 again at its start, takes the placement angle from the angle that it has just
// stored, and reads the kind byte before the stores that end the motion.
TEST(CircularPlacement, ReadsWhereItsCodeDoes) {
    constexpr Place angle = self.s16(0x56);
    const Values start = {linked_to(), {kind_active_byte, 0xFF}, {self.u8(7), 0}};
    // The second row ends in one call: the rate goes from 64 to 32, and -1000 - 32 = -1032 lies
    // below -1023.
    play({"stage-b-01", 0x80113FA4, {self}, start, trigonometry()},
         {
             {.name = "starts",
              .accesses = {etc, load(self.u8(7)), load(self.u8(7)), store(self.u16(0x154), 0x100), store(angle, 0),
                           store(self.u8(7), 1), etc, store(angle), load(self.u32(0x10)), math::cos, etc}},
             {.name = "ends",
              .given = {{self.u8(7), 1}, {self.u16(0x154), 64}, {angle, -1000}},
              .accesses = {etc, store(angle), load(kind_active_byte), store(self.u8(0x149), 2), etc,
                           store(kind_active_byte, 3), etc}},
         });
}

}  // namespace
}  // namespace test::motions
