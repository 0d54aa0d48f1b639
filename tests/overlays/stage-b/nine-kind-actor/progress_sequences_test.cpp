/*
 * Checks two sequences driven by the progress byte at 0x800BF818, and the actor that builds its
 * parts from descriptors and runs the longer one. In both sequences a state either waits for a
 * value of that byte or repeats a resident call until it answers nonzero. The longer sequence
 * exists in three modules, and one set of rows is played on all three copies. The last test covers
 * the actor around it, whose set-up links the part that the sequence later receives.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The part names run against the record numbers: part 1 is record 1 and part 0 is record 2. Record
// 3 is no actor; its memory serves as the descriptor data.
constexpr Record self = record(0), part_1_record = record(1), part_0_record = record(2), descriptors = record(3);
constexpr Place main_state = self.u8(4), state = self.u8(5), run_counter = self.u16(0x40),
                progress_800BF818 = mem.u8(0x800BF818);
constexpr Address resident_80072FE0 = 0x80072FE0, resident_80073194 = 0x80073194, resident_8007302C = 0x8007302C,
                  resident_800517F8 = 0x800517F8;

TEST(ProgressSequences, TheShortSequenceOnPartZero) {
    constexpr Record part_0 = record(1);  // linked at +0xC0
    // The byte at +0xBF is worked out afresh on a run: it is 0 when 0x800BF871 holds 6 and 1
    // otherwise.
    constexpr Place progress_871_differs = self.u8(0xBF), counter_40 = self.u16(0x40);
    // The table has six words, for states 0 to 5. In state 2 the counter must already be 8 before
    // resident_80073194 is called: a run that finds 7 just stores 8. Progress 2 clears the counter
    // on the way in, so a leftover such as 5 can't shorten the wait.
    play({"stage-b-01",
          0x8011A8A0,
          {self},
          {{self.u32(0xC0), part_0},
           {mem.u32(0x80109DE8), {0x8011A900, 0x8011A92C, 0x8011A94C, 0x8011A984, 0x8011A9A0, 0x8011A9C4}}}},
         {
             {"advances and calls resident_80072FE0",
              {part_0.u16(0x0A), 77},
              {},
              {{resident_80072FE0, self, part_0}, {resident_800517F8, self}},
              only({{state, 1}, {self.u16(0x5A), 77}, {progress_871_differs, 1}, {self.u8(1), 1}})},
             {"waits",
              {{state, 1}, {progress_871_differs, 1}, {mem.u8(0x800BF871), 6}},
              {},
              {resident_800517F8},
              {{state, 1}, {progress_871_differs, 0}}},
             {"progress byte 2",
              {{state, 1}, {progress_800BF818, 2}, {counter_40, 5}},
              {},
              {resident_800517F8},
              {{state, 2}, {counter_40, 0}}},
             {"state 2 counts the counter", {{state, 2}, {counter_40, 7}}, {}, {resident_800517F8}, {counter_40, 8}},
             {"resident_80073194 answers",
              {{state, 2}, {counter_40, 8}},
              {resident_80073194, 1},
              {{resident_80073194, self, part_0}, resident_800517F8},
              {state, 3}},
             {"waits at state 3", {{state, 3}, {progress_800BF818, 2}}, {}, {resident_800517F8}, {state, 3}},
             {"progress byte 3", {{state, 3}, {progress_800BF818, 3}}, {}, {resident_800517F8}, {state, 4}},
             {"calls resident_8007302C",
              {state, 4},
              {},
              {{resident_8007302C, self, part_0}, resident_800517F8},
              {state, 4}},
             {"resident_8007302C answers", {state, 4}, {resident_8007302C, 1}, {etc}, {state, 5}},
             {"at state 5", {state, 5}, {}, {resident_800517F8}, {state, 5}},
         });
}

TEST(ProgressSequences, TheMultiPartActorsSequenceInItsThreeCopies) {
    constexpr Address resident_800730C8 = 0x800730C8, resident_80074590 = 0x80074590;
    // Raised on leaving state 0, lowered when resident_80073194 answers, and raised again when
    // state 3 is left for either branch.
    constexpr Place flag_5e = self.u8(0x5E);
    // State 3 is a fork. Progress 3 leads through state 4 to 5, where the sequence rests. Progress
    // 7 leads through 6, 7 and 8 and back to 3 with the progress byte cleared, so that branch can
    // run again. On entry to it the byte has to be 0 by the time resident_80074590 is called.
    // State 6 loads the counter with 24 and state 7 counts it down, leaving when it reaches 0;
    // entered with 0 it wraps to 0xFFFF and stays.
    const Rows rows = {
        {"advances and calls resident_80072FE0",
         {part_1_record.u16(0x0A), 77},
         {},
         {{resident_80072FE0, self, part_1_record}},
         only({{state, 1}, {part_1_record.u16(0x0E), 77}, {flag_5e, 1}})},
        {"waits", {state, 1}, {}, {}, only()},
        {"progress byte 2",
         {{state, 1}, {progress_800BF818, 2}, {run_counter, 5}},
         {},
         {},
         only({{state, 2}, {run_counter, 0}})},
        {"state 2 counts the run counter", {{state, 2}, {run_counter, 23}}, {}, {}, only({run_counter, 24})},
        {"calls resident_80073194",
         {{state, 2}, {run_counter, 24}},
         {},
         {{resident_80073194, self, part_1_record}},
         only({run_counter, 25})},
        {"resident_80073194 answers",
         {{state, 2}, {run_counter, 24}, {flag_5e, 1}},
         {resident_80073194, 1},
         {etc},
         {{state, 3}, {flag_5e, 0}}},
        {"waits at state 3", {{state, 3}, {progress_800BF818, 2}}, {}, {}, only()},
        {"progress byte 3", {{state, 3}, {progress_800BF818, 3}}, {}, {}, only({{state, 4}, {flag_5e, 1}})},
        {"progress byte 7",
         {{state, 3}, {progress_800BF818, 7}},
         {},
         {{resident_80074590, 23, 0, 0, with({progress_800BF818, 0})}},
         {{state, 6}, {flag_5e, 1}}},
        {"calls resident_8007302C", {state, 4}, {}, {{resident_8007302C, self, part_1_record}}, only()},
        {"resident_8007302C answers", {state, 4}, {resident_8007302C, 1}, {etc}, only({state, 5})},
        {"at state 5", {state, 5}, {}, {}, only()},
        {"answers at state 6",
         {state, 6},
         {resident_8007302C, 1},
         {{resident_8007302C, self, part_1_record}},
         only({{state, 7}, {run_counter, 24}})},
        {"at 0 it wraps to 0xFFFF", {state, 7}, {}, {}, only({run_counter, -1})},
        {"counts down to 0", {{state, 7}, {run_counter, 1}}, {}, {}, {state, 8}},
        {"calls resident_800730C8", {state, 8}, {}, {{resident_800730C8, self, part_1_record}}, only()},
        {"resident_800730C8 answers",
         {{state, 8}, {progress_800BF818, 7}},
         {resident_800730C8, 1},
         {resident_800730C8, {resident_80074590, 24, 0, 0}},
         only({{state, 3}, {progress_800BF818, 0}})},
        {"state 9", {state, 9}, {}, {}, only()},
    };
    // The copies sit at different addresses and read their case tables from different places, so
    // both addresses are given for each module.
    const struct {
        const char* module;
        Address start, table;
    } copies[] = {{"stage-b-01", 0x80119FA8, 0x80109DC4},
                  {"stage-e-01", 0x80113554, 0x80109734},
                  {"stage-f-01", 0x8011545C, 0x80109504}};
    for (const auto& [module, at, table] : copies) {
        // The cases lie at the same distances from the start in the three copies: state 0 is at
        // 0x80119FE8 in stage-b-01 and at 0x80113594 in stage-e-01. The list is in state order,
        // not address order: state 5, which does nothing, has the highest address. The nine
        // entries end at state 8, so the row for state 9 falls outside the table.
        const Values cases = {
            mem.u32(table),
            {at + 0x40, at + 0x68, at + 0x88, at + 0xC8, at + 0x11C, at + 0x1AC, at + 0x134, at + 0x150, at + 0x180}};
        play({module, at, {self, part_1_record}, cases}, rows);
    }
}

// With room for its parts the actor allocates and sets up one part before it allocates the next,
// so the two answers of resident_8007AAE8 are used in order. The count is stored at +8 first and
// then compared with object_stack_count; equal is enough, and a shortfall goes to main state 3
// with no part allocated.
TEST(ProgressSequences, TheMultiPartActorIsBuiltFromItsDescriptors) {
    constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04;
    constexpr Place kind = self.u8(3), object_stack_count = mem.s16(0x800ED098);
    // The counts at 0x80141310 are two bytes apart, one part for kinds 0 and 1 and two for kind 2,
    // with 9s as decoys between them. A descriptor is eight halfwords: the first goes to the
    // part's +6, the next three to +0, +2 and +4, three more to +8 onwards, and the last is passed
    // to resident_80051B04. So 1 to 7 and -8 are stored as 2, 3, 4, 1, 5, 6, 7, with -8 as the
    // argument.
    play({"stage-b-01",
          0x8011A164,
          {self},
          {{mem.u32(0x80141304), {descriptors, descriptors, descriptors}},
           {mem.u8(0x80141310), {1, 9, 1, 9, 2, 9}},
           {object_stack_count, 2},
           {descriptors.s16(0), {1, 2, 3, 4, 5, 6, 7, -8, 11, 12, 13, 14, 15, 16, 17, 18}}},
          {resident_8007AAE8, {part_0_record, part_1_record}}},
         {
             {"kind 2",
              {{kind, 2}, {self.u8(0x46), 9}, {self.u8(0x0B), 9}, {self.u16(0x54), {9, 9, 9}}},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part_0_record, 12, -8},
               resident_8007AAE8,
               {resident_80051B04, part_1_record, 12, 18}},
              only({{main_state, 1},
                    {self.u8(8), {2, 2, 0, 0, 0, 4}},
                    {self.u16(0x54), {0, 0, 0}},
                    {self.u32(0xC0), {part_0_record, part_1_record}},
                    {self.u8(0x46), 0},
                    {self.u8(0xBF), 1},
                    {part_0_record.s16(0), {2, 3, 4, 1, 5, 6, 7}},
                    {part_1_record.s16(0), {12, 13, 14, 11, 15, 16, 17}}})},
             {"kind 0", {}, {}, {resident_8007AAE8, resident_80051B04}, {part_0_record.u8(0x3F), 16}},
             {"kind 1", {kind, 1}, {}, {resident_8007AAE8, resident_80051B04}, {part_0_record.u8(0x3F), 48}},
             {"object_stack_count below the count",
              {{kind, 2}, {object_stack_count, 1}},
              {},
              {},
              only({{self.u8(8), 2}, {main_state, 3}})},
             {.name = "the count of parts is read again after object_stack_count",
              .given = {{kind, 2}, {object_stack_count, 1}},
              .accesses = {etc, store(self.u8(8), 2), load(object_stack_count), load(self.u8(8), 2),
                           store(main_state, 3), etc}},
             {"sets +0x01", {main_state, 1}, {}, {{resident_800517F8, self}}, only({self.u8(1), 1})},
             {"runs its sequence",
              {{kind, {2, 1}}, {self.u32(0xC4), part_1_record}},
              {},
              {{0x80119FA8, self, part_1_record}, resident_800517F8}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}},
         });
}

}  // namespace
}  // namespace test
