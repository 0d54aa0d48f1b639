/*
 * Checks four small object routines that share one life cycle, kept in the state byte at +4: state
 * 0 sets the object up and runs it at once, state 1 runs it, states 2 and 3 hand it to
 * resident_8007A624, and higher states do nothing. The first test plays the shared end states
 * against all four, and the others take each kind's set-up, run and end condition in turn. Rows
 * give the starting memory, the answers of called routines, the expected calls and the memory
 * afterwards. Two tests drive a Machine run by run instead, to count a whole life.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address run_parent_follower = 0x80113594, run_data_address_object = 0x8011369C,
                  run_two_call_object = 0x80113754, run_growing_object = 0x801138FC;
constexpr Address resident_8002B278 = 0x8002B278, resident_80031744 = 0x80031744, resident_80031220 = 0x80031220,
                  resident_8007A624 = 0x8007A624;
// The state byte is unsigned: 0x80 counts as a high state, not as a negative one below 2.
constexpr Place main_state = self.u8(4);

TEST(StateByteObjects, States2AndAboveOfEveryKind) {
    for (const Address routine :
         {run_parent_follower, run_data_address_object, run_two_call_object, run_growing_object}) {
        SCOPED_TRACE(routine);
        // The object is filled with 0x11 so that a stray write shows up against only(), which
        // allows no change beyond those listed.
        play({"stage-l-01", routine, {self}, fill(self, 0x80, 0x11)},
             {
                 {"state 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
                 {"state 3 too", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                 {"state 4", {main_state, 4}, {}, {}, only()},
                 {"state 0x80", {main_state, 0x80}, {}, {}, only()},
             });
    }
}

// ---- the parent follower ----

const Values with_parent{{self.u32(0x10), parent}, {parent.u16(0x2E), {7, 0, 8, 0, 9}}};

TEST(ParentFollower, SetsUpAndKeepsToARunningParent) {
    // The follower copies every other halfword of its parent: +0x2E, +0x32 and +0x36 (7, 8, 9)
    // land at +0x2C, +0x2E and +0x30, skipping the zeros between. With a running parent the
    // countdown at +5 stays put. The word at +0x34 is refreshed from +0x38 before the parent's
    // state is looked at, so it changes even in the run that ends the object, while the copy and
    // the call are skipped. The ra values pin the call site, since ra holds the address execution
    // returns to.
    play({"stage-l-01 stage-l-02", run_parent_follower, {self}, with_parent},
         {
             {.name = "set-up, with the data address 0x8011B030",
              .given = {{main_state, 0}, {parent.u8(4), 1}},
              .calls = {{resident_8002B278, self, parent, with({ra, 0x8011367C})}},
              .stores = {{self.s16(0x48), 176},
                         {self.s16(0x4A), 176},
                         {main_state, 1},
                         {self.u8(5), 10},
                         {self.u32(0x34), 0},
                         {self.u32(0x38), 0x8011B030},
                         {self.u32(0x34), 0x8011B030},
                         {self.u16(0x2C), 7},
                         {self.u16(0x2E), 8},
                         {self.u16(0x30), 9}}},
             {.name = "a data address of its own stays",
              .given = {{main_state, 1}, {self.u8(5), 3}, {self.u32(0x38), 0x80120000}},
              .calls = {{resident_8002B278, self, parent}},
              .holds = only({{self.u32(0x34), 0x80120000}, {self.u16(0x2C), {7, 8, 9}}})},
             {.name = "a parent in state 2 ends it and leaves the countdown",
              .given = {{main_state, 1}, {self.u8(5), 3}, {self.u32(0x38), 0x80120000}, {parent.u8(4), 2}},
              .calls = {},
              .holds = only({{self.u32(0x34), 0x80120000}, {main_state, 2}})},
             {.name = "a parent's state byte is unsigned: 0x80 ends it too",
              .given = {{main_state, 1}, {self.u8(5), 3}, {self.u32(0x38), 0x80120000}, {parent.u8(4), 0x80}},
              .calls = {},
              .holds = only({{self.u32(0x34), 0x80120000}, {main_state, 2}})},
         });
}

TEST(ParentFollower, WithoutAParentLastsTenRuns) {
    Machine machine("stage-l-01");
    // No parent is given, so the call below receives 0 in its place.
    machine.given({{main_state, 0}});
    for (int run = 1; run <= 10; ++run) {
        machine.call(run_parent_follower, self);
        EXPECT_THAT(machine, Called({{resident_8002B278, self, 0}}));
        // The set-up run stores 10 and already counts down, so run 1 leaves 9 and run 10 leaves 0.
        EXPECT_EQ(machine[self.u8(5)], 10 - run);
    }
    // Run 11 takes the byte from 0 to 0xFF and ends the object without making the call, so ten
    // runs draw on the countdown but the state changes on the eleventh.
    machine.call(run_parent_follower, self);
    EXPECT_THAT(machine, Called({}));
    EXPECT_THAT(machine, Holds({{main_state, 2}, {self.u8(5), 0xFF}}));
}

// ---- the data address object ----

TEST(DataAddressObject, RunsWhileItsWordHoldsAnAddress) {
    // Each run copies the word at +0x40 to +0x3C and goes on only if it is nonzero. The last row
    // leaves +0x40 at 0 with an old address in +0x3C, so the copy must clear that address before
    // state 2 is set. The second argument, 0x4321, is passed on to resident_8002B278, whose answer
    // of 0 brings the second call.
    play({"stage-l-01 stage-l-02", run_data_address_object, {self, 0x4321}},
         {
             {"set-up, and the resident_80031744 where resident_8002B278 answers 0",
              {main_state, 0},
              {resident_8002B278, 0},
              {{resident_8002B278, self, 0x4321, with({ra, 0x80113724})},
               {resident_80031744, self, with({ra, 0x80113734})}},
              only({{self.u32(0x40), 0x8011CE48},
                    {self.u32(0x50), 0x8011CE30},
                    {main_state, 1},
                    {self.u32(0x3C), 0x8011CE48}})},
             {"an answer of 1 needs no resident_80031744",
              {{main_state, 1}, {self.u32(0x40), 0x80120010}},
              {resident_8002B278, 1},
              {{resident_8002B278, self}},
              only({self.u32(0x3C), 0x80120010})},
             {"a cleared word +0x40 ends it",
              {{main_state, 1}, {self.u32(0x3C), 0x80120010}},
              {},
              {},
              only({{self.u32(0x3C), 0}, {main_state, 2}})},
         });
}

// ---- the two-call object ----

TEST(TwoCallObject, MakesTwoCallsAndSetsByte1ThirtyRuns) {
    // The 0xEE fill makes the clearing of +0x48 and +0x4C visible, and the first call must already
    // find both words 0. The set-up run counts as run 1 in the byte at +7, so the object ends when
    // that byte reaches 30. From 0xFF it wraps to 0 and the object goes on.
    play({"stage-l-01 stage-l-02", run_two_call_object, {self}, fill(self + 0x48, 8, 0xEE)},
         {
             {"set-up: both calls before the state",
              {main_state, 0},
              {},
              {{resident_80031220, 3845, self + 0x2C, 0,
                with({{self.u32(0x48), 0}, {self.u32(0x4C), 0}, {main_state, 0}, {ra, 0x801137C0}})},
               {resident_80031220, 3846, self + 0x2C, 0, with({{main_state, 0}, {ra, 0x801137D0}})}},
              only({{self.u32(0x48), 0}, {self.u32(0x4C), 0}, {main_state, 1}, {self.u8(7), 1}, {self.u8(1), 1}})},
             {"run 29", {{main_state, 1}, {self.u8(7), 28}}, {}, {}, only({{self.u8(7), 29}, {self.u8(1), 1}})},
             {"run 30 ends it and still sets byte +1",
              {{main_state, 1}, {self.u8(7), 29}},
              {},
              {},
              only({{self.u8(7), 30}, {main_state, 2}, {self.u8(1), 1}})},
             {"the counter wraps",
              {{main_state, 1}, {self.u8(7), 0xFF}},
              {},
              {},
              only({{self.u8(7), 0}, {self.u8(1), 1}})},
         });
}

// ---- the growing object ----

TEST(GrowingObject, GrowsAfterTheCallUntilItPasses500) {
    // The halfword at +0x50 is the size and the one at +0x52 the step added to it. The call comes
    // before the addition, so on the first run it sees 50 while memory ends at 60. The limit is a
    // signed comparison: 32760 + 10 wraps to -32766, which is not above 500.
    play({"stage-l-01 stage-l-02", run_growing_object, {self, 0x4321}},
         {
             {"set-up and the first run",
              {main_state, 0},
              {},
              {{resident_8002B278, self, 0x4321, with({{self.s16(0x50), 50}, {ra, 0x80113968}})}},
              only({{self.s16(0x50), {60, 10}}, {main_state, 1}})},
             {"500 keeps it",
              {{main_state, 1}, {self.s16(0x50), {490, 10}}},
              {},
              {{resident_8002B278, self}},
              only({self.s16(0x50), 500})},
             {"501 ends it",
              {{main_state, 1}, {self.s16(0x50), {491, 10}}},
              {},
              {{resident_8002B278, self}},
              only({{self.s16(0x50), 501}, {main_state, 2}})},
             {"a size that wraps negative does not",
              {{main_state, 1}, {self.s16(0x50), {32760, 10}}},
              {},
              {{resident_8002B278, self}},
              only({self.s16(0x50), -32766})},
         });
}

TEST(GrowingObject, EndsOnRun46) {
    Machine machine("stage-l-01");
    machine.given({{main_state, 0}});
    int runs = 0;
    // The state is still 0 before the first call, so the runs == 0 test lets the loop start.
    while (runs == 0 || machine[main_state] == 1) {
        machine.call(run_growing_object, self);
        ++runs;
    }
    // Run n leaves 50 + 10 * n: run 45 gives 500, which stays, and run 46 gives 510, which ends
    // it.
    EXPECT_EQ(runs, 46);
    EXPECT_EQ(machine[self.s16(0x50)], 510);
}

}  // namespace
}  // namespace test
