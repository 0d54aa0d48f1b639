/*
 * Enters the single routines directly by address, so neither a state byte nor a table of bodies
 * stands between the test and the code it checks. The routines make an actor, set its fields,
 * attach it to the main actor or its parent, and close it. Their expected effects match those of
 * the bodies run through 0x8012DA04, less the step of the state from 0 to 1. Some cases begin in
 * the middle of a routine; these must seed the registers that the skipped part would have filled.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked = record(2), spawned = record(3);
constexpr Place type = self.u8(3), life_cycle = self.u8(4), attach_sub_state = self.u8(5), byte_01 = self.u8(1),
                progress_800BF9DD = mem.u8(0x800BF9DD), progress_800BF9B5 = mem.u8(0x800BF9B5);
constexpr Address resident_80077B38 = 0x80077B38, resident_8004BD64 = 0x8004BD64, resident_8004D4C4 = 0x8004D4C4,
                  resident_8004B0D8 = 0x8004B0D8, resident_actor_alloc = 0x80072DDC;
constexpr u32 main_actor = 0x800E7E80;

// Attaching reads the parent through +0x10 and the set-up writes the linked record through +0xC0,
// so both pointers must be seeded. The values are distinct to show which field reached a call or a
// store.
const Values parented = {{self.u32(0x10), parent},
                         {parent.u8(1), 7},
                         {parent.u32(0xD0), 0xD0D0},
                         {parent.u32(0xDC), 0xDCDC},
                         {self.u32(0xC0), linked},
                         {mem.u32(0x800ECF80), 0xABCD},
                         {mem.u32(main_actor + 0xD0), 0x1D0},
                         {mem.u32(main_actor + 0xDC), 0x1DC}};

// The new record gets type 2 and, in +0x1C, the address 0x8012DA04, which is the entry point that
// dispatches on type and state.
TEST(SingleCases, Spawner) {
    // The routine returns what resident_actor_alloc answered. With an answer of 0 it must skip
    // both stores, since they would otherwise go to addresses 3 and 0x1C.
    play({"stage-d-03 stage-d-34", 0x8012DF08, {0x80123450}},
         {
             {"makes a type-2 actor",
              {},
              {{resident_actor_alloc, spawned}},
              {{resident_actor_alloc, 0x80123450, 128, 3, 16}},
              only({{spawned.u8(3), 2}, {spawned.u32(0x1C), 0x8012DA04}}),
              spawned},
             {"resident_actor_alloc answers 0", {}, {{resident_actor_alloc, 0}}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(SingleCases, SetUps) {
    // Five of the seven stores write 0 over bytes that are 0 already, so the list of changes names
    // two fields while the ordered list of stores names all seven. The expected result, 0xF0,
    // equals the value stored last.
    play({"stage-d-03", 0x8012E034, {self}}, {{"stores its set-up fields",
                                               {},
                                               {},
                                               {},
                                               only({{self.u8(0xB), 0x10}, {self.u8(8), 0xF0}}),
                                               0xF0,
                                               {{self.u8(0xB), 0x10},
                                                {self.u8(0xD), 0},
                                                {self.u16(0x5C), 0},
                                                {self.u16(0x5A), 0},
                                                {self.u8(0x47), 0},
                                                {self.u16(0x60), 0},
                                                {self.u8(8), 0xF0}}}});
    // Type 3 puts 182 in the linked record's +8, type 4 puts -182, and type 2 leaves it alone. The
    // last case starts at 0x8012E098 with self in s0, past the question to 0x80051B70; although
    // its type is 3, no store to the linked record is expected from there on.
    play({"stage-d-03", 0x8012E05C, {self}, parented},
         {
             {"type 3",
              {type, 3},
              {{0x80051B70, 0}},
              {{0x80051B70, self, 12, 79}, {0x800517F8, self}},
              only({{linked.s16(8), 182}})},
             {"type 4", {type, 4}, {{0x80051B70, 0}}, {etc}, only({{linked.s16(8), -182}})},
             {"type 2", {type, 2}, {{0x80051B70, 0}}, {0x80051B70, 0x800517F8}, only()},
             {"resident_80051B70 answers nonzero", {type, 3}, {{0x80051B70, 1}}, {0x80051B70}, only()},
             {"from the resident_800517F8 call",
              {{type, 3}, {s0, self}},
              {},
              {{0x800517F8, self}},
              only(),
              any,
              any_stores(),
              {etc},
              caller,
              0x8012E098},
         });
}

TEST(SingleCases, Closing) {
    // Type 5 in state 0 is chosen on purpose: the dispatcher closes type 2 in state 2, but this
    // routine looks at neither byte.
    play({"stage-d-03 stage-d-04 stage-d-62", 0x8012DFF8, {self}, {{type, 5}, {life_cycle, 0}}},
         {{"closes whatever its type",
           {},
           {},
           {{resident_8004D4C4, 29, 1}, {resident_8004B0D8, self}},
           only({{life_cycle, 3}})}});
    // Starting at 0x8012E014 skips the call to resident_8004D4C4. The record is then taken from
    // s0, so that register has to be seeded.
    play({"stage-d-04 stage-d-62", 0x8012DFF8, {self}, {{s0, self}}}, {{"from the second call",
                                                                        {},
                                                                        {},
                                                                        {{resident_8004B0D8, self}},
                                                                        only({{life_cycle, 3}}),
                                                                        any,
                                                                        any_stores(),
                                                                        {etc},
                                                                        caller,
                                                                        0x8012E014}});
}

TEST(SingleCases, Attaching) {
    // The gate byte works as in the dispatched body: 8 waits, 9 starts without following yet, and
    // 11 closes after one more attach call.
    play({"stage-d-03", 0x8012DE34, {self}, parented},
         {
             {"waits for the gate", {progress_800BF9DD, 8}, {}, {}, only()},
             {"starts on the main actor",
              {progress_800BF9DD, 9},
              {},
              {{resident_80077B38, self, 0x8014C808, 15}},
              only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {64, 0, -32}}})},
             {"closes at 11 and stays attached",
              {{attach_sub_state, 1}, {progress_800BF9DD, 11}},
              {},
              {{resident_8004BD64, self, 2, 0x1DC, 0x1D0, self + 0x60}},
              only({{byte_01, 1}, {life_cycle, 3}})},
         });
    // Sub-state 0 is set up and followed in one pass and ends as 1. Sub-state 2 expects no call
    // and no store.
    play({"stage-d-03", 0x8012DF50, {self}, parented},
         {{"row B in one pass",
           {},
           {},
           {{resident_80077B38, self, 0x8014C808, 2}, {resident_8004BD64, self, 1, 0xDCDC, 0, self + 0x60}},
           only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {32, 16, 0}}, {byte_01, 7}})},
          {"another sub-state", {attach_sub_state, 2}, {}, {}, only()}});
    // With progress at 5 from the beginning, a single pass goes through everything: start, attach
    // call, copy of the parent's byte +1, the two closing calls, then state 3. With 6 the pass
    // ends after the copy.
    play({"stage-d-03 stage-d-04 stage-d-62", 0x8012E10C, {self}, parented},
         {
             {"attached and closed in one pass",
              {progress_800BF9B5, 5},
              {},
              {{resident_80077B38, self, 0x8014C808, 17},
               {resident_8004BD64, self, 2, 0, 0xD0D0, self + 0x60},
               {resident_8004D4C4, 14, 1},
               {resident_8004B0D8, self}},
              only({{attach_sub_state, 1},
                    {self.u32(0x3C), 0xABCD},
                    {self.s16(0x60), {-200, 32, 0}},
                    {byte_01, 7},
                    {life_cycle, 3}})},
             {"6 does not close it",
              {{progress_800BF9B5, 6}, {attach_sub_state, 1}},
              {},
              {resident_8004BD64},
              only({{byte_01, 7}})},
         });
    // Row E has the same shape as row D but closes at 6, passes 35 to the closing call, and starts
    // with 14 and the offsets -200, 48, 0. The start case leaves progress unseeded, which does not
    // close it.
    play({"stage-d-03", 0x8012E1E4, {self}, parented},
         {
             {"row E, closed at 6",
              {{progress_800BF9B5, 6}, {attach_sub_state, 1}},
              {},
              {resident_8004BD64, {resident_8004D4C4, 35, 1}, resident_8004B0D8},
              only({{byte_01, 7}, {life_cycle, 3}})},
             {"row E starts",
              {},
              {},
              {{resident_80077B38, self, 0x8014C808, 14}, resident_8004BD64},
              only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {-200, 48, 0}}, {byte_01, 7}})},
         });
}

// Each case here names the address where it starts as its last value, after the place where
// control must leave, which is the caller.
TEST(SingleCases, SecondaryEntries) {
    // These are the registers a routine holds once its opening has run: the record in s0 and a0,
    // its parent in s1.
    const Values held = parented + Values{{s0, self}, {s1, parent}, {a0, self}};
    // This routine keeps the record itself in s1, so the shared register values do not fit. The
    // gate byte is not seeded, and the start still happens because 0x8012DE84 lies behind that
    // check.
    play({"stage-d-03", 0x8012DE34, {self}, parented + Values{{s1, self}}},
         {{"after the gate",
           {},
           {},
           {{resident_80077B38, self, 0x8014C808, 15}},
           only({{attach_sub_state, 1}, {self.u32(0x3C), 0xABCD}, {self.s16(0x60), {64, 0, -32}}}),
           any,
           any_stores(),
           {etc},
           caller,
           0x8012DE84}});
    // The attach call is already behind this entry. What remains is the copy of the parent's 7,
    // read through s1, and the comparison of progress with 5, which is why both are seeded.
    play({"stage-d-03", 0x8012E10C, {self}, held + Values{{progress_800BF9B5, 5}}},
         {{"after resident_8004BD64",
           {},
           {},
           {{resident_8004D4C4, 14, 1}, resident_8004B0D8},
           only({{byte_01, 7}, {life_cycle, 3}}),
           any,
           any_stores(),
           {etc},
           caller,
           0x8012E194}});
    // Progress is left unseeded: at 0x8012E1B4 the comparison has been passed, so the closing
    // calls and state 3 follow whatever it holds.
    play({"stage-d-04 stage-d-62", 0x8012E10C, {self}, held}, {{"the closing tail",
                                                                {},
                                                                {},
                                                                {{resident_8004D4C4, 14, 1}, {resident_8004B0D8, self}},
                                                                only({{life_cycle, 3}}),
                                                                any,
                                                                any_stores(),
                                                                {etc},
                                                                caller,
                                                                0x8012E1B4}});
    // Both closing calls lie before 0x8012E2A0, so just the store of state 3 is left.
    play({"stage-d-03", 0x8012E1E4, {self}, held},
         {{"the last store", {}, {}, {}, only({{life_cycle, 3}}), any, any_stores(), {etc}, caller, 0x8012E2A0}});
}

}  // namespace
}  // namespace test
