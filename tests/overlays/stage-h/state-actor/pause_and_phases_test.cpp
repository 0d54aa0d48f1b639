/*
 * Calls stage routines by address on an emulated machine and checks the calls, stores and return
 * values that result. In play, the setup values hold for the whole table and a row lays its own
 * over them, so rows do not build on one another; unlisted changes fail where a row says only().
 * The pause is driven by sub_state and a timer: it starts, counts down while turning to a
 * reference point, and ends on contact or at zero. The second routine walks a phase byte at +0x78
 * through a start, a rise of two bytes and a test of +0x79.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), path_object = record(1);
constexpr Address resident_80041768 = 0x80041768, resident_80074590 = 0x80074590, resident_800782B0 = 0x800782B0,
                  resident_angle_approach = 0x800776F8;
constexpr Address proximity_test = 0x8010E550, choose_state = 0x8010E63C;
constexpr Place progress_800BF809 = mem.u8(0x800BF809), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);
constexpr Place kind_active_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), state_count = self.u8(7);
constexpr Place timer = self.s16(0x40), heading = self.s16(0x56), pattern = self.s16(0x64);

// State, count and pattern all begin nonzero because the two endings clear different ones: contact
// zeroes state_count and leaves pattern at 3, while running out of time zeroes state and pattern
// and leaves state_count at 9.
const Values in_pause{{state, 4},   {sub_state, 1}, {state_count, 9}, {heading, 0x200},
                      {pattern, 3}, {ref_x, 500},   {ref_z, -7}};
// The first answer has bits above the low half on purpose. The pause must cut 0x1F123 to the
// signed half 0xF123, which is -0xEDD, before passing it on as the first argument in turned.
const Answers facing{{resident_800782B0, 0x1F123}, {resident_angle_approach, 0x345}};
const Calls turned{{resident_800782B0, self + 0x2C, 500, -7}, {resident_angle_approach, -0xEDD, 0x200, 128}};

// The start stores 90 without counting in the same frame. A timer of 30 still counts without the
// contact test and 29 is the first value tested, so the 61 frames from 90 down to 30 ignore
// contact.
TEST(Pause, StartsCountsDownAndEndsOnContactLate) {
    // The calls out of the routine are recorded and answered, not run: choose_state itself would
    // store +0x64 and +0x66, which the contact row does not list. State 1 and sub_state 1 there
    // are therefore the pause's own stores.
    play({"stage-h-01", 0x8010FCF0, {self}, in_pause, facing},
         {
             {"while 0x800BF809 is set", {progress_800BF809, 1}, {}, {}, only()},
             {"the start",
              {sub_state, 0},
              {},
              {{resident_80041768, self, 11, 4}, {resident_80074590, 138, 0, 0}},
              only({{timer, 90}, {sub_state, 1}})},
             {"beyond the pause", {sub_state, 2}, {}, {}, only()},
             {"early on contact is not tested", {timer, 30}, {}, turned, only({{timer, 29}, {heading, 0x345}})},
             {"late it is",
              {timer, 29},
              {},
              Calls{{proximity_test, self}} + turned,
              only({{timer, 28}, {heading, 0x345}})},
             {"contact neither counts nor turns",
              {timer, 29},
              {proximity_test, 1},
              {{proximity_test, self},
               {resident_80041768, self, 3, 4, with({{kind_active_byte, 2}})},
               {choose_state, self}},
              only({{kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {state_count, 0}})},
             {"the last frame still turns",
              {timer, 1},
              {},
              Calls{{proximity_test, self}, {resident_80041768, self, 0, 10}} + turned,
              only({{timer, 0}, {state, 0}, {sub_state, 0}, {pattern, 0}, {heading, 0x345}})},
         });
}

// Final memory cannot show this order. The sub-state is loaded after the call to 0x80074590, so a
// value left there by the callee would be the one read, and the timer is stored before the
// sub-state moves on.
TEST(Pause, TheStartReadsItsSubStateBeforeItStoresTheTimer) {
    play({"stage-h-01", 0x8010FCF0, {self}, {sub_state, 0}},
         {{.name = "the start",
           .accesses = {etc, 0x80074590, load(sub_state), store(timer, 90), store(sub_state, 1), etc}}});
}

// The two addresses are stage J's contact test and chooser, which the proximity and next-state
// tests call directly. The resident routine at 0x80041768 is the same one for both stages.
TEST(Pause, StageJsCopyTestsAndChoosesThroughItsOwnRoutines) {
    play({"stage-j-01", 0x8010D748, {self}, in_pause, facing},
         {{"contact",
           {timer, 29},
           {0x8010BFA8, 1},
           {{0x8010BFA8, self}, {resident_80041768, self, 3, 4, with({{kind_active_byte, 2}})}, {0x8010C094, self}},
           only({{kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {state_count, 0}})}});
}

constexpr Place phase = self.u8(0x78), byte_79 = self.u8(0x79), flags_0D = self.u8(0x0D);
constexpr Place byte_18 = self.u8(0x18), byte_19 = self.u8(0x19), byte_1A = self.u8(0x1A);

TEST(ThreePhaseStep, StartsRaisesAndTestsByte79) {
    // The three bytes begin at 128 and +0x47 at 5 so that the start's 16s and 0 show up as
    // changes. Flags of 0x41 must become 0x43: bit 1 is set and the others stay.
    const Values given{
        {mem.u32(0x1F800254), path_object}, {flags_0D, 0x41}, {self.u8(0x47), 5}, fill(self + 0x18, 3, 128)};
    // The start writes +0x1A, +0x19 and +0x18 in falling order and the phase last. A null path
    // pointer skips just the two stores through it. The result becomes 1 when phase 2 finds +0x79
    // at exactly 1; 2 gives 0.
    play({"stage-h-01", 0x80111044, {self}, given},
         {
             {.name = "phase 0",
              .calls = {{resident_80041768, self, 2, 6}, {resident_80074590, 129, 0, 0}},
              .holds = only({{path_object.u8(5), 0},
                             {path_object.u8(4), 2},
                             {self.u8(0x47), 0},
                             {byte_18, {16, 16, 16}},
                             {flags_0D, 0x43},
                             {phase, 1}}),
              .result = 0,
              .stores = {{path_object.u8(5), 0},
                         {path_object.u8(4), 2},
                         {self.u8(0x47), 0},
                         {byte_1A, 16},
                         {byte_19, 16},
                         {byte_18, 16},
                         {flags_0D, 0x43},
                         {phase, 1}}},
             {"with no path object nothing is written through it",
              {mem.u32(0x1F800254), 0},
              {},
              {{resident_80041768, self, 2, 6}, {resident_80074590, 129, 0, 0}},
              only({{self.u8(0x47), 0}, {byte_18, {16, 16, 16}}, {flags_0D, 0x43}, {phase, 1}}),
              0},
             {"the phase past its last does nothing", {phase, 3}, {}, {}, only(), 0},
             {"phase 2 with +0x79 at 1", {{phase, 2}, {byte_79, 1}}, {}, {{resident_80041768, self, 0, 4}}, only(), 1},
             {"phase 2 with +0x79 at 2", {{phase, 2}, {byte_79, 2}}, {}, {}, only(), 0},
         });
}

TEST(ThreePhaseStep, ThePhaseIsReadBeforeTheFlagsAreStored) {
    // From 120 one more rise of 8 gives 0x80, which ends the phase. Flags of 0xFF become 0xFD, so
    // bit 1 alone is cleared.
    play({"stage-h-01", 0x80111044, {self}, {{phase, 1}, {byte_18, 120}, {flags_0D, 0xFF}}},
         {{.name = "+0x18 at 0x80",
           .accesses = {etc, load(flags_0D), load(phase), store(flags_0D, 0xFD), store(phase, 2), etc}}});
}

TEST(ThreePhaseStep, Bytes18And1ARiseByEightTo0x80) {
    // Unlike the tables, this test keeps one machine across calls, so each call continues from the
    // bytes the last one left.
    Machine machine("stage-h-01");
    const Record record = machine.record();
    machine.given({{record.u8(0x78), 1}, {record.u8(0x0D), 0x43}, {record.u8(0x18), {16, 16, 16}}});
    // Thirteen calls take the bytes from 16 to 120 with no other change, and +0x19 stays at 16
    // throughout.
    for (int value = 24; value <= 120; value += 8) {
        EXPECT_EQ(machine.call(0x80111044, record), 0);
        EXPECT_THAT(machine, HoldsOnly({{record.u8(0x18), {u32(value), 16, u32(value)}}}));
    }
    // The fourteenth call reaches 0x80, and in that same call the flag bit is cleared, the phase
    // becomes 2 and the resident routine is called.
    EXPECT_EQ(machine.call(0x80111044, record), 0);
    EXPECT_THAT(machine, Called({{resident_80041768, record, 4, 4}}));
    EXPECT_THAT(machine, Holds({{record.u8(0x18), {0x80, 16, 0x80}}, {record.u8(0x0D), 0x41}, {record.u8(0x78), 2}}));
}

}  // namespace
}  // namespace test
