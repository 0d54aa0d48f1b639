/*
 * Checks how an idle actor passes its time and what makes it leave that state. The idle routine
 * uses the sub-state at +6: a delay is counted down first, then table entries are cycled through.
 * In both it calls choose_form and, if that answers 0, test_trigger. choose_form, played directly
 * in the second test, can itself put the actor in run state 2 with targets and steps for the
 * approach, while a trigger answer of 1 starts an oscillation and sets run state 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(2), link_record = record(3);
constexpr Address choose_form = 0x801332C4, test_trigger = 0x80133700, start_oscillation = 0x80133610,
                  resident_80074590 = 0x80074590;
constexpr Place sub_state = self.u8(6), counter = mem.u16(0x1F80017C);

// The delay at +0x40 is decremented first and then tested as a signed 16-bit number: 1 becomes 0,
// 0 becomes 0xFFFF and 0x8001 becomes 0x8000, and all three end the delay. choose_form's answer
// counts by its low 16 bits, so 0x10001 is a change and skips test_trigger, while 0x10000 is none.
// A trigger answer of 2 changes nothing.
TEST(IndexedActor, IdleState) {
    // Entries are three halfwords, so entry 7, the last, lies 7 * 6 = 42 bytes in; after it the
    // position at +0x7A returns to 0.
    const Values idle_table = {{mem.s16(0x8014A684), {1, 2, 3}}, {mem.s16(0x8014A684 + 42), {7, 8, 9}}};
    play({"stage-d-03", 0x80132954, {self}, idle_table},
         {
             {"counts its start delay down",
              {self.u16(0x40), 2},
              {},
              {{{choose_form, self}}, {{test_trigger, self}}},
              only({self.u16(0x40), 1})},
             {"start delay over",
              {self.u16(0x40), 1},
              {},
              {choose_form, test_trigger},
              only({{self.u16(0x40), 0}, {sub_state, 1}})},
             {"start delay from 0",
              {},
              {},
              {choose_form, test_trigger},
              only({{self.u16(0x40), 0xFFFF}, {sub_state, 1}})},
             {"start delay from 0x8001",
              {self.u16(0x40), 0x8001},
              {},
              {choose_form, test_trigger},
              only({{self.u16(0x40), 0x8000}, {sub_state, 1}})},
             {"cycles the idle table",
              {{sub_state, 1}, {counter, 0x10}},
              {},
              {choose_form, test_trigger},
              only({{self.s16(0xB8), {1, 2, 3}}, {self.u16(0x7A), 1}})},
             {"last idle entry",
              {{sub_state, 1}, {self.u16(0x7A), 7}},
              {},
              {choose_form, test_trigger},
              only({{self.s16(0xB8), {7, 8, 9}}, {self.u16(0x7A), 0}})},
             {"between idle table steps", {{sub_state, 1}, {counter, 0x11}}, {}, {choose_form, test_trigger}, only()},
             {"form changed", {sub_state, 2}, {choose_form, 0x10000 + 1}, {choose_form}, only()},
             {"triggered",
              {{sub_state, 2}, {self.u16(0x6C), 1}},
              {{choose_form, 0x10000}, {test_trigger, 1}},
              {choose_form, test_trigger, {start_oscillation, self, 0}},
              only({{self.u8(5), 3}, {sub_state, 0}, {self.u16(0x6C), 0}})},
             {"triggered while the parent's +0x78 is set",
              {sub_state, 2},
              {test_trigger, 2},
              {choose_form, test_trigger},
              only()},
         });
}

// The link record's angle at +8 is held against the mean of the parent's two halfwords at +0x64:
// with (0 + 100) / 2 = 50, an angle of 50 picks form 1 and 49 picks form 0. The choice is reversed
// when the index differs from the parent's byte +0x62, and for index 5 regardless. In the two
// reversed rows 50 therefore picks form 0, which +0x62 already holds, so nothing is written and
// the answer is 0.
TEST(IndexedActor, FormChoice) {
    // Byte +1 is set here because a form change calls resident_80074590 only then; the row that
    // clears it changes form without the call.
    const Values parent_and_link = {
        {self.u32(0x10), parent}, {parent.u32(0xC4), link_record}, {parent.s16(0x64), {0, 100}}, {self.u8(1), 1}};
    // Run state 2 hands over to the approach routine, which reads the targets from +0x64, the
    // steps from +0x4E and +0x50, and the direction from +6.
    const Values growing = {{self.u8(5), 2},
                            {self.u16(0x64), {0x1000, 0x1000}},
                            {self.s16(0x4E), {0x30, 0x48}},
                            {self.u8(6), 0},
                            {self.u16(0x62), 1}};
    // The steps are negative and the direction is 1, so the approach tests for falling to its
    // target instead of rising to it.
    const Values shrinking = {{self.u8(5), 2},
                              {self.u16(0x64), {0xC00, 0x999}},
                              {self.s16(0x4E), {-0x30, -0x48}},
                              {self.u8(6), 1},
                              {self.u16(0x62), 0}};
    // The parent's +0x78 of 3 arrives at +0x68 as 1 even when the form stays, and test_trigger
    // answers 2 while that is set. Index 0x41 returns earlier, leaving +0x68 unwritten.
    play(
        {"stage-d-03", 0x801332C4, {self}, parent_and_link},
        {
            {"bits 0xC0 set", {{self.u8(3), 0x41}, {parent.s16(0x78), 1}}, {}, {}, only(), 0},
            {"form 1 at the mean", {link_record.s16(8), 50}, {}, {{{resident_80074590, 0x90, 0, 0}}}, only(growing), 1},
            {"form unchanged",
             {{link_record.s16(8), 50}, {self.u16(0x62), 1}, {parent.s16(0x78), 3}},
             {},
             {},
             only({self.u16(0x68), 1}),
             0},
            {"form 0 below the mean, byte +1 clear",
             {{link_record.s16(8), 49}, {self.u16(0x62), 1}, {self.u8(1), 0}},
             {},
             {},
             only(shrinking),
             1},
            {"an angle above 0x800 is taken as negative",
             {{link_record.s16(8), 0x801}, {self.u16(0x62), 1}},
             {},
             {{{resident_80074590, 0x91, 0, 0}}},
             only(shrinking)},
            {"0x800 is not", {link_record.s16(8), 0x800}, {}, {resident_80074590}, only(growing)},
            {"the mean rounds toward zero",
             {{parent.s16(0x64), {-3, 0}}, {link_record.s16(8), -1}},
             {},
             {resident_80074590},
             only(growing)},
            {"a variant other than the parent's variant number takes it the other way",
             {{link_record.s16(8), 50}, {self.u8(3), 2}, {parent.u8(0x62), 1}},
             {},
             {},
             only(),
             0},
            {"variant 5 too", {{link_record.s16(8), 50}, {self.u8(3), 5}, {parent.u8(0x62), 5}}, {}, {}, only(), 0},
        });
    play({"stage-d-03", 0x801332C4, {self}},
         {{.name = "answers 0 at its return", .calls = {}, .holds = only(), .result = 0, .start = 0x8013342C}});
}

}  // namespace
}  // namespace test
