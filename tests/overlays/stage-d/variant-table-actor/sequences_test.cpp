/*
 * Checks two step machines that keep their position in the actor's +6 byte, one entered at
 * 0x80138B04 and one at 0x80138C70. Both go through a start phase, a wait on resident_80072F14, a
 * wait for flags and a closing wait that ends in the same kind of writes; the second adds a
 * countdown and jumps through a table. The second also drives an animation state in +5, which has
 * its own test. A row gives memory and call answers, then the calls and writes expected from one
 * run.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14, resident_80074590 = 0x80074590,
                  resident_80072E60 = 0x80072E60, resident_80040B48 = 0x80040B48, resident_80042728 = 0x80042728,
                  resident_800735F4 = 0x800735F4, resident_8005308C = 0x8005308C, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310;
// The main actor's places are offsets from 0x800E7E80: 0x800E7EA9 is its +0x29, 0x800E7FF4 its
// +0x174 and 0x800E7FFB its +0x17B.
constexpr Place kind_active_byte = self.u8(0), animation = self.u8(5), step = self.u8(6), flag_byte = self.u8(0x29),
                progress_871 = mem.u8(0x800BF871), gate = mem.u8(0x1F800137), progress_8F9 = mem.u8(0x800BF8F9),
                main_29 = mem.u8(0x800E7EA9), main_17B = mem.u8(0x800E7FFB), byte_174 = mem.u8(0x800E7FF4);

// Both sequences close with the same three bytes and differ in the halfword at 0x800BF83A: 0x0813
// after four steps, 0x1400 after six.
Values closing_writes(u16 code_83A) {
    return {{mem.u8(0x1F800236), 1}, {mem.u8(0x800BF839), 1}, {mem.u8(0x800BF80F), 2}, {mem.u16(0x800BF83A), code_83A}};
}

// With progress_871 at 10 the start phase runs; at 9 it is skipped and step goes straight to 2.
// The six-step sequence turns the other way: there 9 starts and 10 skips, to step 3.
TEST(VariantTableActor, FourStepSequence) {
    // Step 2 moves on with both bytes set and main_17B clear. One row sets main_17B and another
    // leaves out flag_byte; both expect no call and no write.
    const Values flags_set = {{flag_byte, 1}, {main_29, 1}};
    play({"stage-d-54", 0x80138B04, {self}},
         {
             {"start phase",
              {progress_871, 10},
              {},
              {{resident_80072EFC, self}},
              only({{kind_active_byte, 2}, {step, 1}, {self.u16(0x50), 1024}})},
             {"no start phase", {progress_871, 9}, {}, {}, only({step, 2})},
             {"resident_80072F14 not done", {step, 1}, {}, {{resident_80072F14, self}}, only()},
             {"resident_80072F14 done",
              {{step, 1}, {progress_871, 10}},
              {resident_80072F14, 1},
              {resident_80072F14},
              only({{kind_active_byte, 1}, {step, 2}, {progress_871, 0}})},
             {"flags set",
              flags_set + Values{{step, 2}, {gate, 7}},
              {},
              {{resident_80074590, 23, 0, 15}},
              only({{step, 3}, {gate, 2}})},
             {"the main actor's +0x17B set", flags_set + Values{{step, 2}, {main_17B, 1}}, {}, {}, only()},
             {"the actor's +0x29 clear", {{step, 2}, {main_29, 1}}, {}, {}, only()},
             {"closing waits", {step, 3}, {}, {{resident_80072E60, self}}, only()},
             {.name = "the closing writes",
              .given = {step, 3},
              .answers = {resident_80072E60, 1},
              .stores = Values{{step, 4}} + closing_writes(0x0813)},
             {"finished", {step, 4}, {}, {}, only()},
             {"beyond", {step, 200}, {}, {}, only()},
         });
}

// These runs begin inside the routine, so the registers it would have loaded by then must be given
// by hand, with s0 holding the actor.
TEST(VariantTableActor, FourStepSequenceEntries) {
    play({"stage-d-54", 0x80138B74, {}, {{s0, self}, {s1, 1}, {s2, 2}}},
         {{"start phase",
           {},
           {},
           {{resident_80072EFC, self}},
           only({{kind_active_byte, 2}, {step, 1}, {self.u16(0x50), 1024}})}});
    // progress_871 at 3 skips the start phase just as 9 does, so the skip is not tied to the value
    // next to the limit.
    play({"stage-d-54", 0x80138B30, {}, {{s0, self}, {s1, 1}, {s2, 2}, {v1, 0}, {progress_871, 3}}},
         {{"step 0", {}, {}, {}, only({step, 2})}});
}

// One jump address for each of steps 0 to 5; step 6 has none and does nothing more. The foreign
// case word row replaces the word for step 2, at 0x80109F2C + 4 * 2 = 0x80109F34, and expects the
// run to leave through it.
const Values six_cases = {mem.u32(0x80109F2C),
                          {0x80138CD0, 0x80138D1C, 0x80138D44, 0x80138D70, 0x80138DFC, 0x80138E2C}};
// This call comes last even while the steps wait; only the row that jumps out through a foreign
// case word goes without it.
const Calls closed = {{resident_800735F4, self, 71}};

// Step 1 tests the count in +0x40 before taking one off. A stored 1 becomes 0 and the step stays;
// a stored 0 wraps to 0xFFFF and the step moves to 2. The 15 stored by the start phase therefore
// lasts sixteen runs of step 1.
TEST(VariantTableActor, SixStepSequence) {
    // Bit 0x04 is given to the whole table because the steps stand still without it. At step 3
    // progress_8F9 picks the way: clear leads to step 4 with gate set to 2, set leads directly to
    // step 5 and leaves gate alone.
    play({"stage-d-54", 0x80138C70, {self}, six_cases + Values{{byte_174, 4}}},
         {
             {"waits for bit 0x04 of +0x174", {{byte_174, 0}, {step, 1}, {self.u16(0x40), 5}}, {}, closed, only()},
             {"start phase",
              {progress_871, 9},
              {},
              Calls{{resident_80072EFC, self}} + closed,
              only({{kind_active_byte, 2}, {self.u16(0x50), 1024}, {step, 1}, {self.u16(0x40), 15}})},
             {"no start phase", {progress_871, 10}, {}, closed, only({step, 3})},
             {"counting", {{step, 1}, {self.u16(0x40), 1}}, {}, closed, only({self.u16(0x40), 0})},
             {"counted out", {{step, 1}, {self.u16(0x40), 0}}, {}, closed, only({{self.u16(0x40), 0xFFFF}, {step, 2}})},
             {.name = "the count is tested as stored, unread",
              .given = {{step, 1}, {self.u16(0x40), 1}},
              .accesses = {etc, load(self.u16(0x40)), store(self.u16(0x40), 0), load(animation), etc}},
             {"resident_80072F14 done",
              {step, 2},
              {resident_80072F14, 1},
              Calls{resident_80072F14} + closed,
              only({{kind_active_byte, 1}, {step, 3}})},
             {"flags set, resident_80040B48(69)",
              {{step, 3}, {flag_byte, 1}, {main_29, 1}},
              {},
              Calls{{resident_80040B48, 69}} + closed,
              only({{gate, 2}, {step, 4}})},
             {"flags set, byte 0x800BF8F9 set",
              {{step, 3}, {flag_byte, 1}, {main_29, 1}, {gate, 5}, {progress_8F9, 1}},
              {},
              Calls{{resident_80074590, 23, 0, 15}} + closed,
              only({step, 5})},
             {"the main actor's +0x17B set",
              {{step, 3}, {flag_byte, 1}, {main_29, 1}, {main_17B, 1}},
              {},
              closed,
              only()},
             {"resident_80042728 answers",
              {step, 4},
              {resident_80042728, 1},
              Calls{{resident_80042728, 0x800E7E80}, {resident_80074590, 23, 0, 15}} + closed,
              only({step, 5})},
             {"the closing writes",
              {step, 5},
              {resident_80072E60, 1},
              Calls{resident_80072E60} + closed,
              only(Values{{step, 6}} + closing_writes(0x1400))},
             {"finished", {step, 6}, {}, closed, only()},
             {.name = "a foreign case word",
              .given = {{mem.u32(0x80109F2C + 4 * 2), 0x80100000}, {step, 2}},
              .calls = {},
              .holds = only(),
              .exit = 0x80100000},
         });
}

// Animation goes from 0 to 1 when +0x29 or +0x2B is raised, to 2 once resident_8005308C answers,
// and back to 0 when +0x70 reads 255. Entering 2 saves the point from +0x60 in +0xB8, and leaving
// it copies the saved point back.
TEST(VariantTableActor, SixStepAnimation) {
    const Values point = {{self.u16(0x60), {1, 2, 3}}};
    // Bit 0x04 of byte_174 is left out, so the steps wait and add no writes of their own. The row
    // that sets it puts step at 6, where the sequence is finished, for the same reason.
    play({"stage-d-54", 0x80138C70, {self}, six_cases + point},
         {
             {"+0x2B raised", {self.u8(0x2B), 1}, {}, closed, only({animation, 1})},
             {"+0x29 raised", {flag_byte, 1}, {}, closed, only({animation, 1})},
             {"not while byte 0x800BF8F9 is set", {{flag_byte, 1}, {progress_8F9, 1}}, {}, closed, only()},
             {"starts",
              {animation, 1},
              {resident_8005308C, 1},
              Calls{{resident_8005308C, 1},
                    {resident_80042354, 1, 1, 2, 3},
                    {resident_object_set_state_table, self, 0, 0x8014AA00}}
                  + closed,
              only({{animation, 2}, {self.u16(0xB8), {1, 2, 3}}, {self.u8(0x70), 1}})},
             {.name = "the point is read once, for its copy and the call",
              .given = {animation, 1},
              .answers = {resident_8005308C, 1},
              .accesses = {etc, load(self.u16(0x60)), store(self.u16(0xB8), 1), load(self.u16(0x62)),
                           store(self.u16(0xBA), 2), load(self.u16(0x64)), store(self.u16(0xBC), 3), resident_80042354,
                           etc}},
             {"resident_8005308C answers 0", {animation, 1}, {}, Calls{resident_8005308C} + closed, only()},
             {"bit 0x04 of +0x174 set",
              {{animation, 1}, {byte_174, 4}, {step, 6}},
              {resident_8005308C, 1},
              Calls{resident_8005308C, {resident_80040B48, 69}} + closed,
              only({animation, 0})},
             {"+0x70 not yet 255",
              {{animation, 2}, {self.u8(0x70), 1}},
              {},
              Calls{{resident_80041098, self}} + closed,
              only()},
             {"+0x70 reads 255",
              {{animation, 2}, {self.u8(0x70), 255}, {self.u16(0xB8), {7, 8, 9}}, {self.u8(0x46), 1}},
              {},
              Calls{{resident_80041098, self}, {resident_80042310, self}} + closed,
              only({{animation, 0}, {self.u8(0x46), 0}, {self.u16(0x60), {7, 8, 9}}})},
             {"animation state 3", {animation, 3}, {}, closed, only()},
         });
    // Taken as a mask on the little-endian word at +0x28, 0xFF00FF00 covers bits 8 to 15 and 24 to
    // 31, which are +0x29 and +0x2B, the two bytes that raise the animation.
    play({"stage-d-54", 0x80138ECC, {}, point + Values{{s0, self}, {s1, 0}, {v1, 0xFF00FF00}, {self.u8(0x2B), 1}}},
         {{"entered at the word test", {}, {}, closed, only({animation, 1})}});
}

}  // namespace
}  // namespace test
