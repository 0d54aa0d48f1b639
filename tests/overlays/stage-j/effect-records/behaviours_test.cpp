/*
 * Runs five effect behaviours of one shape on a seeded record. State 0 sets the record up and goes
 * straight on to its first frame, state 1 runs a frame, states 2 and 3 hand the record to
 * resident_8007A624, and higher states do nothing. A frame that leaves the effect alive raises
 * live_flag and returns 1; one that ends it returns the new state and leaves the flag alone. Most
 * rows test a single run, and the last test follows one record through its whole life.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590;
constexpr Place live_flag = self.u8(1), state = self.u8(4), counter = self.u8(7), model = self.u32(0x34),
                next_model = self.u32(0x38);
constexpr u32 some_model = 0x80104000, some_address = 0x80104000;

// The five entries share these outer states, so one set of rows serves them all. The answer of
// resident_8007A624 is passed on as the result, while an inert state returns 0. Filling the record
// with 0xEE keeps a stray read of it from passing as a zero.
TEST(EffectBehaviours, HandBackTheirRecordOnceEndedAndIgnoreHigherStates) {
    for (const Address entry : {0x80113904, 0x80113AC0, 0x80113D4C, 0x80113DDC, 0x80113F84})
        play({"stage-j-01 stage-j-05", entry, {self}, {fill(self, 0x60, 0xEE), {self.u32(0x10), parent}}},
             {
                 {.name = "ended",
                  .given = {state, 2},
                  .answers = {resident_8007A624, 0x4321},
                  .calls = {{resident_8007A624, self}},
                  .result = 0x4321,
                  .stores = {}},
                 {.name = "ended, state 3",
                  .given = {state, 3},
                  .answers = {resident_8007A624, 7},
                  .calls = {{resident_8007A624, self}},
                  .result = 7,
                  .stores = {}},
                 {.name = "inert", .given = {state, 7}, .calls = {}, .result = 0, .stores = {}},
             });
}

TEST(EffectBehaviours, TableFramesStartAtAFixedPointAndReadTheTableFromItsSecondEntry) {
    constexpr Place table = mem.u8(0x8011EAE0), word_40 = self.u32(0x40), copy_of_40 = self.u32(0x3C);
    // Entries are two bytes wide and the counter picks one, so entry 255 lies at 0x8011EAE0 + 2 x
    // 255 = 0x8011ECDE. The counter is raised before the read: set up stores 0, then 1, and so
    // fetches 12 and 13. The byte wraps from 255 to 0, which is the one way to reach 10 and 11.
    const Values frames = {{table, {10, 11, 12, 13}}, {mem.u8(0x8011ECDE), {98, 99}}};
    play({"stage-j-01 stage-j-05", 0x80113904, {self}, frames},
         {
             {.name = "set up",
              .calls = {{resident_80074590, 0x8B, 0, 0}},
              .result = 1,
              .stores = {{word_40, 0x8011EABC},
                         {self.u32(0x50), 0x8011EA8C},
                         {self.s16(0x2C), 4832},
                         {self.s16(0x2E), -1004},
                         {state, 1},
                         {self.s16(0x30), 4512},
                         {self.u32(0x48), 0},
                         {self.u32(0x4C), 0},
                         {counter, 0},
                         {copy_of_40, 0x8011EABC},
                         {counter, 1},
                         {self.u32(0x54), 12},
                         {self.u32(0x58), 13},
                         {live_flag, 1}}},
             {.name = "the last entry",
              .given = {{state, 1}, {counter, 254}, {word_40, some_address}},
              .holds = only({{copy_of_40, some_address}, {counter, 255}, {self.u32(0x54), {98, 99}}, {live_flag, 1}}),
              .result = 1},
             {.name = "wraps to the first",
              .given = {{state, 1}, {counter, 255}, {word_40, some_address}},
              .holds = {{counter, 0}, {self.u32(0x54), {10, 11}}}},
             {.name = "ends when +0x40 is 0",
              .given = {{state, 1}, {counter, 4}, {copy_of_40, some_address}},
              .holds = only({{copy_of_40, 0}, {counter, 5}, {self.u32(0x54), {0, 0}}, {state, 2}}),
              .result = 2},
         });
}

// A frame copies +0x38 to +0x34 and, when it finds 0 there, restarts both at 0x8011C114. The count
// is tested before it is lowered, so a count of 0 becomes 255 and ends the effect; that last run
// still lowers +0x2E by 130.
TEST(EffectBehaviours, EffectsTakeTheModelDataThatTheirLastDrawLeft) {
    play({"stage-j-01 stage-j-05", 0x80113AC0, {self}, {self.s16(0x2E), 1000}},
         {
             {.name = "set up and restarted",
              .holds = only({{state, 1},
                             {counter, 39},
                             {model, 0x8011C114},
                             {next_model, 0x8011C114},
                             {self.s16(0x2E), 870},
                             {live_flag, 1}}),
              .result = 1},
             {.name = "the next frame",
              .given = {{state, 1}, {counter, 5}, {next_model, some_model}},
              .holds = only({{model, some_model}, {counter, 4}, {self.s16(0x2E), 870}, {live_flag, 1}}),
              .result = 1},
             {.name = "ends on a count of 0, restarted all the same",
              .given = {{state, 1}, {counter, 0}},
              .holds = only(
                  {{model, 0x8011C114}, {next_model, 0x8011C114}, {counter, 255}, {self.s16(0x2E), 870}, {state, 2}}),
              .result = 2},
         });
    // This behaviour does not restart: a +0x38 of 0 ends it, even in the run that sets it up. The
    // fill makes state 0xEE, so the first row has to give state 0 itself.
    play({"stage-j-01 stage-j-05", 0x80113D4C, {self}, {fill(self, 0x60, 0xEE)}},
         {
             {.name = "set up, its sequence already over",
              .given = {{state, 0}, {next_model, 0}},
              .holds = only({{state, 2}, {counter, 0}, {self.s16(0x48), {384, 384}}, {model, 0}}),
              .result = 2},
             {.name = "the next frame",
              .given = {{state, 1}, {next_model, some_model}},
              .holds = only({{model, some_model}, {live_flag, 1}}),
              .result = 1},
         });
}

// x and z come from the parent, y from the record's own +0x4E. Half 50 drops by 409 a run while it
// is above -4095: from 4096, twenty runs lead to -4084, the next to -4493, and there it stays. The
// parent's state is compared unsigned, so 200 counts as ended, though as a signed byte it would be
// below 2.
TEST(EffectBehaviours, ParentPlacedEffectsStartAtTheirParentAndLowerHalf50UntilItEnds) {
    constexpr Place half_50 = self.s16(0x50), parent_state = parent.u8(4);
    const Values given = {
        {self.u32(0x10), parent}, {parent.s16(0x2E), 300}, {parent.s16(0x36), -700}, {self.s16(0x4E), -50}};
    play({"stage-j-01 stage-j-05", 0x80113DDC, {self}, given},
         {
             {.name = "set up",
              .result = 1,
              .stores = {{state, 1},
                         {half_50, 4096},
                         {self.s16(0x2C), 300},
                         {self.s16(0x2E), -50},
                         {self.s16(0x30), -700},
                         {half_50, 3687},
                         {live_flag, 1}}},
             {"last step", {{state, 1}, {half_50, -4094}}, {}, {}, only({{half_50, -4503}, {live_flag, 1}}), 1},
             {"past it", {{state, 1}, {half_50, -4095}}, {}, {}, only({live_flag, 1}), 1},
             {"parent below state 2",
              {{state, 1}, {half_50, 0}, {parent_state, 1}},
              {},
              {},
              only({{half_50, -409}, {live_flag, 1}}),
              1},
             {"parent ended", {{state, 1}, {parent_state, 2}}, {}, {}, only({state, 3}), 3},
             {"parent in state 200", {{state, 1}, {parent_state, 200}}, {}, {}, only({state, 3}), 3},
         });
}

// Ages 0 to 7 are the eight live runs; the ninth raises the counter to 8 and ends the effect
// without touching live_flag.
TEST(EffectBehaviours, AgingEffectsLiveEightRuns) {
    play({"stage-j-01 stage-j-05", 0x80113F84, {self}, {fill(self, 0x60, 0xEE)}},
         {
             {.name = "set up as age 0",
              .given = {state, 0},
              .holds = only({{self.u32(0x48), {0, 0}}, {state, 1}, {counter, 0}, {live_flag, 1}}),
              .result = 1},
             {"age 7", {{state, 1}, {counter, 6}}, {}, {}, only({{counter, 7}, {live_flag, 1}}), 1},
             {"age 8 ends it", {{state, 1}, {counter, 7}}, {}, {}, only({{counter, 8}, {state, 2}}), 2},
         });
}

// The counts that the steps give over a whole life.
TEST(EffectBehaviours, ALoweringEffectLivesFortyOneRuns) {
    Machine machine("stage-j-01");
    machine.given({{self.s16(0x2E), 6000}});
    int runs = 0;
    // Memory carries over from call to call, starting at state 0. The first run leaves a count of
    // 39, the fortieth 0, and the forty-first ends it: 41 x 130 = 5330. The limit of 100 keeps the
    // loop finite if state 2 is not reached.
    while (machine[state] < 2 && runs < 100) {
        machine.call(0x80113AC0, self);
        ++runs;
    }
    EXPECT_EQ(runs, 41);
    EXPECT_EQ(machine[self.s16(0x2E)], 6000 - 5330);
}

}  // namespace
}  // namespace test
