/*
 * Runs a single behaviour routine whose byte +4 picks the main state and, in main state 1, whose
 * byte +5 picks a step. The progress byte 0x800BFA2C moves the script on: 12 places the actor, 13
 * starts the following and 16 ends it. Placing returns the main state to 0 but leaves the step at
 * 2, so the set-up runs once more and the script then resumes in the waiting step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), followed = record(2);
constexpr Address behaviour = 0x80117680;
constexpr Address resident_8004BEC4 = 0x8004BEC4, resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8,
                  resident_80051614 = 0x80051614, resident_8007A624 = 0x8007A624;
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), step = self.u8(5), follow_phase = self.u8(6),
                progress = mem.u8(0x800BFA2C), flag_6E = mem.u8(0x800E7EEE), main_17E = mem.u16(0x800E7FFE),
                main_byte_01 = mem.u8(0x800E7E81), word_860 = mem.u32(0x800BF860);

// Main state 1 is the only one shown to read the step, so the two bytes are set together.
Values scripted_step(int at_step) { return {{main_state, 1}, {step, at_step}}; }

TEST(ScriptedActor, SetsItselfUp) {
    // A nonzero answer from resident_80051B70 means nothing is stored, so main state 0 is tried
    // again on the next call. The main state is the last store of a successful set-up, and +0x56
    // must already hold 1024 when resident_800517F8 runs.
    play({"stage-f-01", behaviour, {self}},
         {
             {"not yet", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 11}}, only()},
             {"with main_actor +0x6E set, resident_8004BEC4 first",
              {flag_6E, 1},
              {resident_80051B70, 1},
              {{resident_8004BEC4, self}, resident_80051B70},
              only()},
             {.name = "set up, in the order of its stores",
              .calls = {resident_80051B70, {resident_800517F8, self, with({self.u16(0x56), 1024})}},
              .holds = only(
                  {{self.s16(0x88), {-90, 0, 0}}, {self.u16(0x54), {0, 1024, 0}}, {word_860, self}, {main_state, 1}}),
              .result = 1,
              .stores = {{self.s16(0x88), -90},
                         {self.u16(0x8A), 0},
                         {self.u16(0x8C), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x56), 1024},
                         {word_860, self},
                         {main_state, 1}}},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(ScriptedActor, StepsFollowsAndEnds) {
    // The followed record is reached in two hops, through the word at +0x10 and then the parent's
    // +0xDC. The five halves fill +0x2C to +0x34, so the position is 100, 0xFFF0 and 300 with a
    // zero half between each.
    const Values parent_and_followed{{self.u32(0x10), parent},
                                     {parent.u8(1), 7},
                                     {parent.u32(0xDC), followed},
                                     {followed.u16(0x2C), {100, 0, 0xFFF0, 0, 300}}};
    // Byte +1 has a different source in each step: step 0 copies the main actor's 5, step 2 writes
    // 1 and the following copies the parent's 7. The first follow call only clears the angles and
    // sets the phase to 1; the position is copied from the next call on. Its middle value gets 50
    // added in 16 bits, so 0xFFF0 becomes 0x0022. Step 1 runs the same following code as step 3.
    // Progress 16 is tested before any of that, so the ending call leaves byte +1 alone.
    play({"stage-f-01", behaviour, {self}, parent_and_followed + Values{{main_byte_01, 5}}},
         {
             {"the main actor with bit 0x200 of +0x17E", scripted_step(0) + Values{{main_17E, 0x0200}}, {}, {}, only()},
             {"calling resident_80051614",
              scripted_step(0),
              {},
              {{resident_80051614, self, self + 0x88, 0, 0, with({byte_01, 5})}},
              only({byte_01, 5})},
             {"placed at 12",
              scripted_step(0) + Values{{progress, 12}},
              {},
              {resident_80051614, {resident_800517F8, self, with({step, 2})}},
              only({{byte_01, 5},
                    {self.u16(0x2E), 8700},
                    {self.u16(0x32), -2500},
                    {self.u16(0x36), 13522},
                    {main_state, 0},
                    {step, 2}})},
             // The step that 13 leads to, 3, is in v0 either way.
             {"waiting to follow", scripted_step(2), {}, {}, only({byte_01, 1}), 3},
             {"follow at 13", scripted_step(2) + Values{{progress, 13}}, {}, {}, only({{byte_01, 1}, {step, 3}})},
             {"the first follow",
              scripted_step(3) + Values{{self.u16(0x88), {1, 2, 3}}, {self.u16(0x58), 4}},
              {},
              {{resident_800517F8, self}},
              only({{byte_01, 7}, {self.u16(0x88), {0, 0, 0}}, {self.u16(0x58), 0}, {follow_phase, 1}})},
             {"following",
              scripted_step(3) + Values{{follow_phase, 1}},
              {},
              {resident_800517F8},
              only({{byte_01, 7}, {self.u16(0x2E), 100}, {self.u16(0x32), 0x0022}, {self.u16(0x36), 300}})},
             {"follow phase 2",
              scripted_step(1) + Values{{follow_phase, 2}},
              {},
              {resident_800517F8},
              only({byte_01, 7})},
             {"the end at 16", scripted_step(3) + Values{{progress, 16}}, {}, {}, only({main_state, 3})},
             {"step 4", scripted_step(4), {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
