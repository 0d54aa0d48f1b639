/*
 * Calls the overlay code at 0x80110800 on a test machine and checks what it stores in one record
 * and which resident routines it calls. The byte at +4 picks the work of a call: 0 sets up, 1
 * follows the parent and emits, 2 fades, 3 hands the record to a release routine. The value lists
 * build on one another with +, where a later value replaces an earlier one for the same place, and
 * the cases lay their own differences on top. One test keeps a single machine over many calls,
 * because the emission countdown carries over from run to run.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_rand = 0x8009A450, resident_80031220 = 0x80031220, resident_8007A624 = 0x8007A624;
// The record keeps x, y and z as adjacent halfwords at +0x2C, +0x2E and +0x30, while the parent's
// values that end up in them sit four bytes apart at +0x2E, +0x32 and +0x36.
constexpr Place byte_01 = self.u8(1), state = self.u8(4), level_a = self.u8(5), level_b = self.u8(6),
                emission_countdown = self.u8(7), x = self.s16(0x2C), y = self.s16(0x2E), z = self.s16(0x30),
                spin = self.u16(0x4E), level_source = parent.u16(0xB8);

// A sub-entry takes 8 bytes: the phase, the stage at +1 and a word at +4. Indices 0 to 3 cover
// +0x50 to +0x6F, and the set-up test fills just 0x70 bytes of the record, so an index of 4 would
// point past them.
Place phase(int i) { return self.u8(0x50 + 8 * i); }
Place stage(int i) { return self.u8(0x51 + 8 * i); }
Place handle(int i) { return self.u32(0x54 + 8 * i); }

// The parent's 11, 22 and 33 differ from the record's own position, so a copy from the parent
// shows. No state is given here, which the countdown test relies on: its first call finds state 0
// and sets up.
const Values linked{{self.u32(0x10), parent},
                    {x, 1000},
                    {y, -500},
                    {z, 2000},
                    {parent.u16(0x2E), 11},
                    {parent.u16(0x32), 22},
                    {parent.u16(0x36), 33},
                    {level_source, 0x1234},
                    {spin, 100}};
/// Running, with the emission some runs away and bit 7 of every sub-entry's phase clear.
const Values running = linked + Values{{state, 1}, {emission_countdown, 5}};
/// What every running step that emits nothing leaves, besides the sub-entries.
const Values followed{{emission_countdown, 4}, {level_a, 0x48}, {x, 11}, {y, 22}, {z, 33}, {spin, 55}, {byte_01, 1}};

// A step adds 4 to a phase, and the running values leave the phases at 0, hence 4. The stages are
// missing from the list because bit 7 stays clear after the step, so none of them moves.
Values sub_entries_stepped() {
    Values values;
    for (int i = 0; i < 4; ++i) values = values + Values{{phase(i), 4}};
    return values;
}

TEST(ParentEmitter, SetUpReturnsBeforeTheFirstStep) {
    // The 0xEE fill makes a stored 0 differ from what was there before, so a forgotten clear would
    // show. The state is put back to 0 after the fill, or the call would not reach the set-up. The
    // phases start 34 apart (0, 34, 68, 102), which spreads the sub-entries over the lower half of
    // the cycle. The last list is the order of the stores: the sub-entries in turn, then the
    // record's own fields.
    play({"stage-m-01", 0x80110800, {self}, fill(self, 0x70, 0xEE) + Values{{state, 0}}},
         {{"set-up",
           {},
           {},
           {},
           only({{state, 1},
                 {level_a, 0},
                 {level_b, 0},
                 {emission_countdown, 10},
                 {spin, 0},
                 {phase(0), 0},
                 {phase(1), 34},
                 {phase(2), 68},
                 {phase(3), 102},
                 {stage(0), 0},
                 {stage(1), 0},
                 {stage(2), 0},
                 {stage(3), 0},
                 {handle(0), 0},
                 {handle(1), 0},
                 {handle(2), 0},
                 {handle(3), 0}}),
           any,
           {{phase(0), 0},
            {stage(0), 0},
            {handle(0), 0},
            {phase(1), 34},
            {stage(1), 0},
            {handle(1), 0},
            {phase(2), 68},
            {stage(2), 0},
            {handle(2), 0},
            {phase(3), 102},
            {stage(3), 0},
            {handle(3), 0},
            {state, 1},
            {level_a, 0},
            {level_b, 0},
            {emission_countdown, 10},
            {spin, 0}}}});
}

TEST(ParentEmitter, RunningFollowsTheParentAndRaisesLevelB) {
    // The expected level A of 0x48 is 0x1234 shifted right by 6. The same shift turns 0x4000 into
    // 0x100, whose low byte is 0. The spin loses 45 a step: 100 becomes 55, and 10 becomes -35,
    // stored as 0xFFDD. Level B gains 12 a step until it reaches 132, and a value that does not
    // change may be left out of the expected list.
    play({"stage-m-02", 0x80110800, {self}, running},
         {
             {"a step",
              {},
              {},
              {},
              only(followed + sub_entries_stepped() + Values{{level_b, 12}}),
              any,
              {{phase(0), 4},
               {phase(1), 4},
               {phase(2), 4},
               {phase(3), 4},
               {spin, 55},
               {emission_countdown, 4},
               {level_b, 12},
               {level_a, 0x48},
               {x, 11},
               {y, 22},
               {z, 33},
               {byte_01, 1}}},
             {"120 rises to 132",
              {level_b, 120},
              {},
              {},
              only(followed + sub_entries_stepped() + Values{{level_b, 132}})},
             {"and 132 stays", {level_b, 132}, {}, {}, only(followed + sub_entries_stepped())},
             {"the parent's level keeps only its low byte", {level_source, 0x4000}, {}, {}, {{level_a, 0}}},
             {"the spin wraps", {spin, 10}, {}, {}, {{spin, 0xFFDD}}},
         });
}

TEST(ParentEmitter, EmitsAroundItselfWhenTheCountdownIsOut) {
    const Values emitting = running + Values{{emission_countdown, 0}};
    // The draws go to x, y, z and the next countdown, in that order. The low nine bits count for
    // the position, so 0x200 acts as 0, and the low two bits count for the countdown, which
    // becomes 3 plus them: 0x12 gives 5, and 3 gives 6.
    const Answers draws{resident_rand, {0x1FF, 0, 0x200, 0x12}};
    // The emission is placed around the position held before the step copies the parent's: x is
    // 1000 + 511 - 256 = 1255, y is -500 - 0 - 200 = -700 and z is 2000 + 0 - 256 = 1744.
    // Afterwards x is already 11.
    const Calls four_draws_and_emission{resident_rand,
                                        resident_rand,
                                        resident_rand,
                                        {resident_80031220, 3075, halves({1255, -700, 1744}), -30},
                                        resident_rand};
    play({"stage-m-01", 0x80110800, {self}, emitting, draws},
         {
             {"no margin: the y offset -200", {}, {}, four_draws_and_emission, {{emission_countdown, 5}, {x, 11}}},
             {"a margin of 0 counts as none", {margin, 0}, {}, four_draws_and_emission, {{emission_countdown, 5}}},
             {"nor does a negative one", {margin, -8}, {}, four_draws_and_emission, {}},
             {"a margin sets the y offset",
              {margin, 40},
              {},
              {resident_rand,
               resident_rand,
               resident_rand,
               {resident_80031220, 3075, halves({1255, -500 + 96, 1744}), -30},
               resident_rand},
              {}},
             {"the ends of the spread",
              {},
              {resident_rand, {0, 0x1FF, 0x1FF, 3}},
              {resident_rand,
               resident_rand,
               resident_rand,
               {resident_80031220, 3075, halves({744, -500 - 511 - 200, 2255}), -30},
               resident_rand},
              {{emission_countdown, 6}}},
         });
}

// Set-up leaves a countdown of 10, which ten runs bring to 0, and the run that finds 0 emits. A
// draw of 1 then sets 3 + 1 = 4, so four quiet runs pass before the next emission. The call count
// covers the latest call, which is why it is back at 0 on the run after an emission.
TEST(ParentEmitter, FirstEmissionOnTheEleventhRunAndThenEveryFourToSeven) {
    Machine machine("stage-m-01");
    machine.given(linked).answer({resident_rand, 1});
    machine.call(0x80110800, self);  // set-up
    for (int run = 1; run <= 10; ++run) {
        machine.call(0x80110800, self);
        EXPECT_EQ(machine.count(resident_80031220), 0u) << "run " << run;
    }
    machine.call(0x80110800, self);
    EXPECT_EQ(machine.count(resident_80031220), 1u);
    for (int run = 1; run <= 4; ++run) {
        machine.call(0x80110800, self);
        EXPECT_EQ(machine.count(resident_80031220), 0u) << "run " << run << " after";
    }
    machine.call(0x80110800, self);
    EXPECT_EQ(machine.count(resident_80031220), 1u);
}

TEST(ParentEmitter, EntriesCycleByTheirPhase) {
    const Values sub_entry_0_only = running + Values{{phase(1), 16}, {phase(2), 16}, {phase(3), 16}};
    // Bit 7 is tested after 4 has been added, in a byte: 124 becomes 128 and has it, 252 becomes 0
    // and does not. Recycling while running keeps the low seven bits of the new phase, so 200 + 4
    // = 204 becomes 76 and the cycle stays in step. While fading the phase becomes 0 instead, and
    // stage 3 and the handle of 77 stay as they were.
    play({"stage-m-01", 0x80110800, {self}, sub_entry_0_only},
         {
             {"bit 7 of the phase set, stage 0 moves on", {phase(0), 124}, {}, {}, {{phase(0), 128}, {stage(0), 1}}},
             {"252 wraps to 0 and nothing else", {phase(0), 252}, {}, {}, {{phase(0), 0}, {stage(0), 0}}},
             {"stages 1 and 2 are left alone",
              {{phase(0), 200}, {stage(0), 2}},
              {},
              {},
              {{phase(0), 204}, {stage(0), 2}}},
             {"stage 3 recycles the sub-entry",
              {{phase(0), 200}, {stage(0), 3}, {handle(0), 77}},
              {},
              {},
              {{phase(0), 76}, {stage(0), 0}, {handle(0), 0}, {phase(1), 20}}},
             {"so does a negative stage",
              {{phase(0), 200}, {stage(0), 0x80}, {handle(0), 77}},
              {},
              {},
              {{phase(0), 76}, {stage(0), 0}, {handle(0), 0}}},
             {"fading, a finished sub-entry stops at phase 0",
              {{state, 2}, {level_a, 40}, {level_b, 40}, {phase(0), 200}, {stage(0), 3}, {handle(0), 77}},
              {},
              {},
              only({{level_a, 38},
                    {level_b, 35},
                    {phase(0), 0},
                    {phase(1), 20},
                    {phase(2), 20},
                    {phase(3), 20},
                    {spin, 55},
                    {byte_01, 1}})},
         });
}

TEST(ParentEmitter, FadesIntoItsReleaseState) {
    // A fading step takes 2 from level A and 5 from level B. Level B is stored first and then
    // raised to 10 if it fell below, so 14 is written as 9 and then as 10. Level A is compared as
    // an unsigned byte after the subtraction: 4 becomes 2 and ends the fade, but 1 becomes 255 and
    // does not. The step that sets state 3 returns before the sub-entries and byte_01 are touched.
    play({"stage-m-01", 0x80110800, {self}, linked},
         {
             {"level A below 3 sets state 3, the sub-entries untouched",
              {{state, 2}, {level_a, 4}, {level_b, 14}},
              {},
              {},
              only({{level_a, 2}, {level_b, 10}, {state, 3}}),
              any,
              {{level_a, 2}, {level_b, 9}, {level_b, 10}, {state, 3}}},
             {"level B stops at 10", {{state, 2}, {level_a, 90}, {level_b, 14}}, {}, {}, {{level_b, 10}, {state, 2}}},
             {"level A of 3 keeps the state",
              {{state, 2}, {level_a, 5}, {level_b, 15}},
              {},
              {},
              {{level_a, 3}, {level_b, 10}, {state, 2}, {byte_01, 1}, {phase(0), 4}}},
             {"level A of 1 wraps and the fade goes on",
              {{state, 2}, {level_a, 1}, {level_b, 200}},
              {},
              {},
              {{level_a, 255}, {level_b, 195}, {state, 2}, {byte_01, 1}, {phase(0), 4}}},
             {"the release state calls resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"another state does nothing", {state, 4}, {}, {}, only()},
         });
}

TEST(ParentEmitter, EnteredInTheSubEntryLoop) {
    // As the game flow controller's enter step calls it, as the entry of the overlay of area 20: a0 at sub-entry 0, v1
    // the stage to bump, the loop's registers set as the entering code left them.
    // The epilogue takes the caller's s0, s1 and return address from that frame.
    const Values registers{{s0, self},
                           {s1, parent},
                           {a0, self + 0x50},
                           {a1, self + 0x70},
                           {a2, 1},
                           {v1, 5},
                           {stack.u32(0x18), {0x80105550, 0x80105660, 0x80109000}}};
    // The stage of 5 in v1 is stored as 6 in sub-entry 1, one past the sub-entry a0 points at, and
    // the loop goes on to 2 and 3, so phases 0 and 1 keep their values. The code after the loop
    // then runs as in a normal step. At the exit the three words from stack + 0x18 are in s0, s1
    // and the return address, and sp has moved up by 40.
    play({"stage-m-01", 0x80110938, {}, running + registers}, {{.name = "sub-entry 1's stage, then sub-entries 2 and 3",
                                                                .holds = only(followed
                                                                              + Values{{stage(1), 6},
                                                                                       {phase(2), 4},
                                                                                       {phase(3), 4},
                                                                                       {level_b, 12},
                                                                                       {s0, 0x80105550},
                                                                                       {s1, 0x80105660},
                                                                                       {sp, stack + 40}}),
                                                                .exit = 0x80109000}});
}

}  // namespace
}  // namespace test
