/*
 * Plays one entry, 0x8012E918, through the whole life of a scenery object. With life 0 it builds
 * the parts listed for its variant, with 1 it runs, with 2 it does nothing and with 3 it ends.
 * Building stores the part addresses from self +0xC0 on, and the sequence of variant 6 later works
 * on the second of them. Sub-states advance on a progress byte, a counter or the answer of a
 * called routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2);
constexpr Place variant = self.u8(3), life = self.u8(4), sub_state = self.u8(5), wait_counter = self.s16(0x40),
                object_stack_count = mem.s16(0x800ED098), progress_800BF818 = mem.u8(0x800BF818);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_800517F8 = 0x800517F8;

// The variant indexes both a count table with 2-byte entries and a table of list addresses with
// 4-byte entries, filled here for variant 3. A list entry is eight halves: the first goes to part
// +0x06, the next three to +0x00, three more to +0x08, and the last is the id passed to
// 0x80051B04. The last two tables hold code addresses, one picked by variant after building and
// one by sub_state while running.
const Values tables{{mem.u8(0x8013F300 + 2 * 3), 2},
                    {mem.u32(0x8013F2E0 + 4 * 3), 0x80150000},
                    {mem.s16(0x80150000), {-1, 1, 2, 3, 4, 5, 6, 40, 0, 11, 12, 13, 14, 15, 16, 41}},
                    {mem.u32(0x80109E98), {0x8012EAD4, 0x8012EAEC, 0x8012EAF8, 0x8012EAEC}},
                    {mem.u32(0x80109EB8), {0x8012EB90, 0x8012EBB8, 0x8012EBD8, 0x8012EC0C, 0x8012EC28}}};

TEST(SceneryClass, IsBuiltFromItsList) {
    // The second byte at +0x08 is written only once building goes ahead. When the object stack
    // holds too few entries, only the first byte, the part count, is left there and life becomes
    // 3.
    const Values built{{self.u8(8), {2, 2}},
                       {self.u32(0xC0), {part0, part1}},
                       {part0.s16(0), {1, 2, 3, -1, 4, 5, 6}},
                       {part1.s16(0), {11, 12, 13, 0, 14, 15, 16}},
                       {self.s16(0x54), {0, -375, 0}},
                       {life, 1}};
    // Two free entries are just enough for two parts; with 1 nothing is allocated. A count of 0 is
    // no failure: life still becomes 1 and the step chosen by variant still runs. Variant 0 keeps
    // the answer of 0x80074590 in self +0x60, where the end of the object looks for it.
    play({"stage-z-02",
          0x8012E918,
          {self},
          tables + Values{{variant, 3}, {object_stack_count, 2}},
          {resident_8007AAE8, {part0, part1}}},
         {{"built, with +0x56 of case 0x8012EAEC",
           {},
           {},
           {resident_8007AAE8,
            {resident_80051B04, part0, 12, 40},
            resident_8007AAE8,
            {resident_80051B04, part1, 12, 41}},
           only(built)},
          {.name =
               "reads object_stack_count, then its own part count, and each part word again before resident_80051B04",
           .accesses = {etc,
                        load(object_stack_count),
                        load(self.u8(8)),
                        etc,
                        store(part0.s16(0xC), 6),
                        load(self.u32(0xC0)),
                        load(mem.s16(0x8015000E)),
                        {resident_80051B04, part0, 12, 40},
                        etc}},
          {"object_stack_count below the part count",
           {object_stack_count, 1},
           {},
           {},
           only({{self.u8(8), 2}, {life, 3}})},
          {"no parts",
           {{mem.u8(0x8013F306), 0}, {variant, 1}},
           {},
           {},
           only({{life, 1}, {self.u8(8), {0, 0}}, {self.s16(0x56), -375}})},
          {"case 0x8012EAF8",
           {{variant, 2},
            {mem.u8(0x8013F304), 2},
            {mem.u32(0x8013F2E8), 0x80150000},
            {self.s16(0x2E), {13121, 0, 0, 0, 400}}},
           {},
           {etc, {0x80040C00, 87}},
           {{self.u8(0x46), 1}, {self.u8(0xBF), 1}, {part1.s16(0), {-1, -12224, 6000}}}},
          {"keeps the answer of resident_80074590",
           {{variant, 0}, {mem.u8(0x8013F300), 0}},
           {{0x80074590, 77}},
           {{0x80074590, 132, 0, 0}},
           {{self.u32(0x60), 77}}}});
}

TEST(SceneryClass, RunsItsSequence) {
    // +0xC4 is the second part slot, the part that the sequence hands to its routines. Variant 6
    // runs the sequence; variant 5 goes directly to the closing call.
    const Values running = tables + Values{{life, 1}, {variant, 6}, {self.u32(0xC4), part1}};
    const Calls closing{{resident_800517F8, self}};
    const Values byte_01_set{self.u8(1), 1};
    // The sub-state 0 row copies part1 +0x0A to +0x0E. Leaving sub-state 1 clears wait_counter, so
    // the count in sub-state 2 starts from 0. The counter goes up in every run of sub-state 2, but
    // 0x80073194 is asked only from a counter of 24 on: 23 becomes 24 without a call, 24 becomes
    // 25 with one. An answer of 0 keeps counting and 1 moves on. A sub_state of 6 lies beyond the
    // five table entries and must only close.
    play({"stage-z-02", 0x8012E918, {self}, running},
         {{"other variants only close", {variant, 5}, {}, closing, only(byte_01_set)},
          {"sub-state 0",
           {part1.s16(0x0A), 99},
           {},
           {{0x80072FE0, self, part1}, {resident_800517F8, self}},
           only({byte_01_set, {sub_state, 1}, {part1.s16(0x0E), 99}})},
          {"waits for byte 0x800BF818 to read 2",
           {{sub_state, 1}, {progress_800BF818, 1}},
           {},
           closing,
           only(byte_01_set)},
          {"byte 0x800BF818 at 2",
           {{sub_state, 1}, {progress_800BF818, 2}, {wait_counter, 8}},
           {},
           closing,
           only({byte_01_set, {wait_counter, 0}, {sub_state, 2}})},
          {"counting", {{sub_state, 2}, {wait_counter, 23}}, {}, closing, only({byte_01_set, {wait_counter, 24}})},
          {"resident_80073194 answering 0",
           {{sub_state, 2}, {wait_counter, 24}},
           {{0x80073194, 0}},
           {{0x80073194, self, part1}, {resident_800517F8, self}},
           only({byte_01_set, {wait_counter, 25}})},
          {"resident_80073194 answering 1",
           {{sub_state, 2}, {wait_counter, 30}},
           {{0x80073194, 1}},
           {0x80073194, resident_800517F8},
           only({byte_01_set, {wait_counter, 31}, {sub_state, 3}})},
          {"byte 0x800BF818 at 3",
           {{sub_state, 3}, {progress_800BF818, 3}},
           {},
           closing,
           only({byte_01_set, {sub_state, 4}})},
          {"resident_8007302C answering 1",
           {sub_state, 4},
           {{0x8007302C, 1}},
           {{0x8007302C, self, part1}, {resident_800517F8, self}},
           only({byte_01_set, {sub_state, 5}})},
          {"past the table", {sub_state, 6}, {}, closing, only(byte_01_set)}});
}

TEST(SceneryClass, Ends) {
    // Both ending rows have 77 in +0x60, yet only variant 0 passes it to 0x80074AF0, so the
    // variant decides and not the stored value. That call has to come before self is given to
    // 0x8007A624.
    play({"stage-z-02", 0x8012E918, {self}, {{life, 3}, {self.u32(0x60), 77}}},
         {{"with the answer it keeps", {variant, 0}, {}, {{0x80074AF0, 77}, {0x8007A624, self}}, only()},
          {"without", {variant, 4}, {}, {{0x8007A624, self}}, only()},
          {"dormant", {life, 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
