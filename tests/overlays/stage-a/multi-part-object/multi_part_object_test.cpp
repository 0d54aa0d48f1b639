/*
 * Runs the stage-a guest code that builds and drives an object made of several part records, and
 * compares its calls, stores and registers with the expected ones. The entry at 0x8011D144
 * switches on the main state at +0x04: 0 builds the parts, 1 runs the routine of the variant at
 * +0x03. Those routines, 0x8011CD00 and 0x8011CEA4, are also run directly and switch on a second
 * state at +0x05. They share guest memory: progress bytes that release the states, and a hand-over
 * word through which the object receives its parent.
 */
#include <vector>

#include "tests/support/machine.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), dial_record = record(2), list = record(3);
/// The parent that the hand-over word holds before the object takes it.
constexpr Record handed_over_parent = record(4);
// Parts start at record 10, so the seven used here take records 10 to 16 and cannot coincide with
// the named records 0 to 4.
constexpr Record part(int index) { return record(10 + index); }
constexpr Address resident_80051B04 = 0x80051B04, resident_8007AAE8 = 0x8007AAE8, resident_80074590 = 0x80074590;
// The hand-over word is zero while no parent is waiting. A nonzero value is copied to +0x10 as the
// parent, and the word is then cleared.
constexpr Place main_state = self.u8(4), state = self.u8(5), hand_over_word = mem.u32(0x800BF860),
                progress_800BFA46 = mem.u8(0x800BFA46);
constexpr Place progress_800BF8DE = mem.u8(0x800BF8DE), progress_800BF8DF = mem.u8(0x800BF8DF),
                progress_800BFA3A = mem.u8(0x800BFA3A);
// A build of 2 parts goes ahead with 2 in the stack count and is refused with 1. In state 3 of
// variant 0, resident_80074590 is called with the pacing counter at 0 and not at 4.
constexpr Place object_stack_count = mem.s16(0x800ED098), pacing_counter = mem.u16(0x1F80017C);

const Values built{self.u32(0xC0), {part(0), part(1), part(2), part(3), part(4), part(5), part(6)}};
// The dial value is reached in three loads: +0x10 of the object gives the parent, +0x38 of the
// parent the dial record, and +0x02 of that the value, 6 here.
const Values turned{{self.u32(0x10), parent}, {parent.u32(0x38), dial_record}, {dial_record.u16(2), 6}};
// Jump table indexed by the state, four bytes an entry: state 4 reads at 0x80109B78 + 16, state 10
// at 0x80109B78 + 40. Entries 5 to 9 are not given, so no case may start in those states.
const Values variant_0_state_table{{mem.u32(0x80109B78), {0x8011CD44, 0x8011CD88, 0x8011CDC0, 0x8011CDE4, 0x8011CE94}},
                                   {mem.u32(0x80109B78 + 40), 0x8011CE60}};

/// The marks of all the guest's stores of the last run, the frame's saves among them, in order.
std::vector<Address> store_marks(const Machine& machine) {
    std::vector<Address> marks;
    for (const ScriptedHost::Write& write : machine.host().writes)
        if (write.by_guest) marks.push_back(write.mark);
    return marks;
}

TEST(MultiPartObject, IsBuiltFromItsDescriptions) {
    // Count bytes lie two apart, so variant 1 finds its 2 at 0x80145326. A list holds five halves
    // for a part: the first goes to +0x06, the next three to +0x00, +0x02 and +0x04, and the fifth
    // is passed to resident_80051B04. {-1, 1, 2, 3, -40} thus becomes {1, 2, 3, -1} and a call
    // with -40. part(1) is filled with 0xEE so that the zeros expected from +0x08 on show as
    // stores.
    const Values tables{{mem.u8(0x80145324), {1, 0, 2}},
                        {mem.u32(0x8014531C), {list, list}},
                        {object_stack_count, 2},
                        {list.s16(0), {-1, 1, 2, 3, -40, 0, 4, 5, 6, 41}},
                        fill(part(1), 16, 0xEE)};
    // resident_8007AAE8 answers with the next part record at each call. In the variant 1 case 0x31
    // becomes 0x29: bit 0x10 is cleared, which lets the flag bits be applied afresh, and bit 0x08
    // is set. A refused build has already stored the part count at +0x08, so that store stays, and
    // main state 3 follows without a part being allocated.
    play({"stage-a", 0x8011D144, {self}, tables, {resident_8007AAE8, {part(0), part(1)}}},
         {
             {"variant 1 with 0x800BF8DE at 255",
              {{self.u8(3), 1}, {progress_800BF8DE, 255}, {progress_800BFA46, 0x31}},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part(0), 12, -40},
               resident_8007AAE8,
               {resident_80051B04, part(1), 12, 41}},
              only({{main_state, 1},
                    {self.u8(8), {2, 2}},
                    {self.u8(0x0D), 4},
                    {self.u32(0xC0), {part(0), part(1)}},
                    {progress_800BFA46, 0x29},
                    {part(0).s16(0), {1, 2, 3, -1}},
                    {part(0).u8(0x3F), 80},
                    {part(1).s16(0), {4, 5, 6, 0, 0, 0, 0}},
                    {a0, 0x800BF870},
                    {v1, part(0)}}),
              80},
             {"variant 0",
              {progress_800BF8DE, 255},
              {},
              {resident_8007AAE8, resident_80051B04},
              {{part(0).u8(0x3F), 40}, {progress_800BFA46, 0}}},
             {"object_stack_count below the part count",
              {{self.u8(3), 1}, {object_stack_count, 1}},
              {},
              {},
              only({{self.u8(8), 2}, {main_state, 3}}),
              3},
             {"runs variant 0", {{main_state, 1}, {self.u8(1), 1}}, {}, {{0x8011CD00, self}, {0x800517F8, self}}},
             {"runs variant 1", {{main_state, 1}, {self.u8(3), 1}}, {}, {{0x8011CEA4, self}}, {}, 0},
             {"runs nothing", {{main_state, 1}, {self.u8(3), 2}}, {}, {}, only({a0, 1}), 0},
             {"main state 2", {main_state, 2}, {}, {}, only({a0, 2}), 3},
             {"main state 3", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

// The set-up reads the part count back after storing it, its main state and variant among the first stores, the
// count again before the descriptions, and its +0x0D with the variant; the first field of a part goes through
// the new record.
TEST(MultiPartObject, IsSetUpInTheOrderOfItsInstructions) {
    const Values tables{{mem.u8(0x80145324), {1, 0, 2}}, {mem.u32(0x8014531C), {list, list}}, {object_stack_count, 2}};
    // The pointer to the new part is stored at +0xC0 before its description is read, and the
    // second field reloads it from there. +0x0D is stored twice, first 0 and later 4.
    play({"stage-a", 0x8011D144, {self}, tables, {resident_8007AAE8, {part(0), part(1)}}},
         {{.name = "variant 0", .accesses = {load(main_state),         load(self.u8(3)),
                                             load(mem.u8(0x80145324)), store(self.u8(8), 1),
                                             load(object_stack_count), load(self.u8(8)),
                                             load(main_state),         store(self.u8(9), 1),
                                             load(self.u8(3)),         store(self.u8(0x0D), 0),
                                             store(self.u8(0x0B), 0),  store(main_state, 1),
                                             load(self.u8(8)),         load(mem.u32(0x8014531C)),
                                             resident_8007AAE8,        store(self.u32(0xC0), part(0)),
                                             load(list.s16(0)),        store(part(0).s16(6)),
                                             load(self.u32(0xC0)),     load(list.s16(2)),
                                             store(part(0).s16(0)),    etc,
                                             load(self.u8(0x0D)),      load(self.u8(3)),
                                             store(self.u8(0x0D), 4),  etc}}});
}

TEST(MultiPartObject, Variant0FollowsTheProgressBytes) {
    // State 0 goes to 1, or straight to 10 when 0x800BF8DF is 255, and to 11 when 0x800BF8DE is
    // 255 as well. From 1 the path is 2, 3, 10, 11, held at each step until a progress byte or the
    // hand-over word allows it. Entering state 2 clears the hand-over word, so the stale 9 in that
    // case is not mistaken for a parent.
    play({.modules = "stage-a",
          .start = 0x8011CD00,
          .arguments = {self},
          .given = {variant_0_state_table, built, turned},
          .ignore = {0x8007778C}},
         {
             // A way out leaves the registers that the case tested in and readied.
             {"state 0", {}, {}, {}, only({{state, 1}, {a0, 0x800BF870}, {v1, 0}}), 1},
             {"0x800BF8DF at 255", {progress_800BF8DF, 255}, {}, {{resident_80051B04, part(0), 12, 44}}, {state, 10}},
             {"both bytes at 255", {{progress_800BF8DF, 255}, {progress_800BF8DE, 255}}, {}, {}, {state, 11}},
             {"awaits progress 2", {state, 1}, {}, {}, only({{v1, 0}, {a0, 26}}), 2},
             {"progress 2 reached",
              {{state, 1}, {progress_800BFA3A, 2}, {hand_over_word, 9}},
              {},
              {{resident_80074590, 26, 27, 0}, {resident_80051B04, part(0), 12, 44}},
              only({{state, 2}, {hand_over_word, 0}})},
             {"waits for its parent", {state, 2}, {}, {}, only({v1, 0}), 0x800BF808},
             {"takes its parent",
              {{state, 2}, {hand_over_word, handed_over_parent}},
              {},
              {},
              only({{state, 3}, {hand_over_word, 0}, {self.u32(0x10), handed_over_parent}})},
             {"follows the dial", {state, 3}, {}, {{resident_80074590, 26, 14, -30}}, only({part(1).u16(8), 3584})},
             {"between resident_80074590 calls", {{state, 3}, {pacing_counter, 4}}, {}, {}, {a0, 26}, 4},
             {"progress 10 reached", {{state, 3}, {progress_800BFA3A, 10}}, {}, {}, only({state, 10})},
             {"state 4 does nothing", {state, 4}, {}, {}, only({v1, 0x80109B78 + 16}), 0x8011CE94},
             {"0x800BF8DE at 255",
              {{state, 10}, {progress_800BF8DE, 255}},
              {},
              {{resident_80051B04, part(0), 12, 47}},
              {state, 11}},
             {"past the table", {state, 11}, {}, {}, only(), 0x80110000},
         });
}

TEST(MultiPartObject, Variant0MarksEachStoreWithItsOwnInstruction) {
    Machine machine("stage-a");
    machine.given({variant_0_state_table, built, turned, {state, 2}, {hand_over_word, handed_over_parent}})
        .ignore({0x8007778C});
    machine.call(0x8011CD00, self);
    EXPECT_EQ(store_marks(machine), (std::vector<Address>{0x8011CD04, 0x8011CD08, 0x8011CDD8, 0x8011CDE0, 0x8011CE90}));

    // The second run changes the state and the progress byte alone. The jump table given before
    // must still be in memory, since state 3 is reached through it.
    machine.given({{state, 3}, {progress_800BFA3A, 10}});
    machine.call(0x8011CD00, self);
    EXPECT_EQ(store_marks(machine), (std::vector<Address>{0x8011CD04, 0x8011CD08, 0x8011CE0C, 0x8011CE2C, 0x8011CE34}));
}

TEST(MultiPartObject, Variant1NeedsAllFourFlagBits) {
    // Cleared when the parent is taken and raised to 1 by the pass that calls resident_80074590. A
    // dial value of 1, or bit 0x20, leaves it alone.
    constexpr Place periodic_call = self.s16(0x60);
    const Calls call_800779D0{{0x800779D0, self, 350, 60, 20}};
    // Flag bit n of 0x800BFA46 applies part(4 - n) with the number 52 - n, lowest bit first: 5 has
    // bits 0 and 2, so part(4) gets 52 and part(2) gets 50. Bit 0x10 then records that the flags
    // were applied, 5 becoming 0x15, and a pass that finds it set applies nothing. State 0 moves
    // on in the pass that applies all four bits, 15 becoming 0x1F; a pass that starts from 0x1F
    // stays in state 0.
    play({"stage-a", 0x8011CEA4, {self}, {built, turned, {hand_over_word, handed_over_parent}}},
         {
             {"two",
              {progress_800BFA46, 5},
              {},
              {call_800779D0, {resident_80051B04, part(4), 12, 52}, {resident_80051B04, part(2), 12, 50}},
              only({{progress_800BFA46, 0x15}, {a0, 0}, {v1, 0x15}}),
              0x800C0000},
             // The 12 readied for a1 in the tests' delay slots stays there when no flag bit is set.
             {"none",
              {progress_800BFA46, 0},
              {},
              call_800779D0,
              only({{progress_800BFA46, 0x10}, {a0, 0}, {a1, 12}, {v1, 0x10}}),
              0x800C0000},
             {"four",
              {progress_800BFA46, 15},
              {},
              {call_800779D0,
               resident_80051B04,
               {resident_80051B04, part(3), 12, 51},
               resident_80051B04,
               {resident_80051B04, part(1), 12, 49}},
              only({{progress_800BFA46, 0x1F}, {hand_over_word, 0}, {state, 1}})},
             // A way out leaves what the state tested in and readied, and the 1 kept in a1 since the dispatch.
             {"flags applied already",
              {progress_800BFA46, 0x1F},
              {},
              call_800779D0,
              only({{v1, 0x800BF870}, {a1, 1}}),
              16},
             {"no parent yet", {{state, 1}, {hand_over_word, 0}}, {}, call_800779D0, only({v1, 0}), 0x800BF808},
             {"past the last state", {state, 3}, {}, call_800779D0, only({{v1, 3}, {a1, 1}}), 2},
             {"takes its parent",
              {{state, 1}, {periodic_call, 1}},
              {},
              call_800779D0,
              only({{state, 2}, {hand_over_word, 0}, {self.u32(0x10), handed_over_parent}, {periodic_call, 0}})},
             {"dial value 1",
              {{state, 2}, {dial_record.u16(2), 1}},
              {},
              call_800779D0,
              only({{part(6).u16(8), 2048}, {part(5).u16(8), 1024}, {a0, 26}, {v1, part(5)}}),
              0},
             {"dial value past 1",
              {state, 2},
              {},
              {call_800779D0, {resident_80074590, 26, 14, -30}},
              {periodic_call, 1}},
             {"bit 0x20 ends the dial phase",
              {{state, 2}, {progress_800BFA46, 0x20}},
              {},
              call_800779D0,
              only({{part(5).u16(8), 1792}, {state, 10}, {a0, parent}, {a1, 1}}),
              10},
             // The state is read between the clearing of the hand-over word and that of +0x60.
             {.name = "taken, in the order of its instructions",
              .given = {state, 1},
              .accesses = {etc, store(self.u32(0x10), handed_over_parent), store(hand_over_word, 0), load(state),
                           store(periodic_call, 0), store(state, 2), etc}},
         });
}

TEST(MultiPartObject, ItsFlagBitStepAppliesOneBitByNumber) {
    // 0x19 has bits 0, 3 and 4 set. The routine answers with the tested bit but has parts for
    // numbers 0 to 3 alone, so number 4 answers 1 without a call. A MIPS variable shift uses the
    // low five bits of its amount, so 32 tests bit 0 and answers 1, yet 32 itself matches no part.
    play({"stage-a", 0x8011D3A0, {self}, {built, {progress_800BFA46, 0x19}}},
         {
             {"bit set", {a1, 3}, {}, {{resident_80051B04, part(1), 12, 49}}, only(), 1},
             {"bit clear", {a1, 2}, {}, {}, only(), 0},
             {"a flag number past the four", {a1, 4}, {}, {}, only(), 1},
             {"the shift wraps", {a1, 32}, {}, {}, only(), 1},
             {.name = "reads the flags before it saves ra",
              .given = {a1, 3},
              .accesses = {load(progress_800BFA46), save(ra), load(self.u32(0xC4)), resident_80051B04, etc}},
         });
}

}  // namespace
}  // namespace test
