/*
 * Plays three set-up routines of the stage F overlay against prepared memory and prepared answers,
 * then compares the calls they make and the values they leave. A set-up first compares
 * object_stack_count with the number of parts it needs; too few records end it with state 3 and no
 * call. Otherwise it alternates resident_8007AAE8, whose answers are the part records, with
 * resident_80051B04 for the part just taken, and links the parts from self +0xC0 on. The filled
 * helper turns a table row into the halves expected in a part.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part_0 = record(1), part_1 = record(2), part_2 = record(3);
constexpr Address set_up_counter_driven = 0x80115A2C, set_up_three_parts = 0x80116538, set_up_follower = 0x80116634;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04;
constexpr Place part_count = self.u8(8), part_count_copy = self.u8(9), state = self.u8(4),
                object_stack_count = mem.s16(0x800ED098), progress_800BF8DC = mem.u8(0x800BF8DC);

const Answers parts{resident_8007AAE8, {part_0, part_1, part_2}};

// Part table entries: the values for +0x06, +0x00, +0x02, +0x04.
const Values part_tables{{mem.u16(0x80133030), {0xFFFF, 1, 2, 3, 0, 4, 5, 6, 1, 7, 8, 9}},
                         {mem.u16(0x80133048), {0xFFFF, 11, 12, 13, 0, 14, 15, 16}}};

// The arguments follow the order of a table row, which starts with the half for +0x06. The row
// 0xFFFF, 1, 2, 3 becomes filled(part, -1, 1, 2, 3): 1, 2, 3 at +0x00 to +0x04 and 0xFFFF at
// +0x06. The halves at +0x08 to +0x0C are expected to be zero.
Values filled(Record part, int half_06, int half_00, int half_02, int half_04) {
    return {
        {part.u16(6), half_06}, {part.u16(0), {u32(half_00), u32(half_02), u32(half_04)}}, {part.u16(8), {0, 0, 0}}};
}

TEST(PartSetUps, ObjectStackCountBelowThePartCount) {
    // The 0x77 is a marker: a set-up that gives up stores part_count but must leave the copy at
    // +0x09 alone. The row with -1 needs a signed comparison, since 0xFFFF read as unsigned would
    // pass for 65535 records.
    const Values start{{object_stack_count, 2}, {state, 1}, {part_count_copy, 0x77}};
    for (const Address set_up : {set_up_counter_driven, set_up_three_parts}) {
        play({"stage-f-01", set_up, {self}, start},
             {
                 // The comparison stays in v0 and the end state in v1.
                 {"object_stack_count 2", {}, {}, {}, only({{part_count, 3}, {state, 3}, {v1, 3}}), 1},
                 {"a negative object_stack_count",
                  {object_stack_count, -1},
                  {},
                  {},
                  only({{part_count, 3}, {state, 3}, {v1, 3}}),
                  1},
             });
    }
    // The follower needs two records, so the count of 2 that stops the other set-ups is just
    // enough here and 1 fails.
    play({"stage-f-01", set_up_follower, {self}, start},
         {
             {"two are enough for the follower",
              {},
              parts,
              {resident_8007AAE8, resident_80051B04, resident_8007AAE8, resident_80051B04},
              {{part_count, 2}, {state, 1}}},
             {"one is not", {object_stack_count, 1}, {}, {}, only({{part_count, 2}, {state, 3}})},
         });
}

TEST(PartSetUps, TakeAndFillTheirParts) {
    // Filling self with 0xEE makes stores of zero visible and leaves untouched halves reading
    // 0xEEEE. The five halves from +0x2E put 10, 20 and 30 at +0x2E, +0x32 and +0x36.
    const Values start = part_tables + fill(self, 0xCC, 0xEE)
                         + Values{{object_stack_count, 3}, {state, 1}, {self.u16(0x2E), {10, 0, 20, 0, 30}}};
    // On success 10, 20 and 30 are packed into the neighbouring halves at +0x4E. With 0x800BF8DC
    // at 255 the parts are still taken and filled, but state ends as 3 and +0x4E keeps its marker.
    play({"stage-f-01", set_up_counter_driven, {self}, start, parts},
         {
             {"the counter-driven variant",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part_0, 12, 32},
               resident_8007AAE8,
               {resident_80051B04, part_1, 12, 33},
               resident_8007AAE8,
               {resident_80051B04, part_2, 12, 34}},
              filled(part_0, -1, 1, 2, 3) + filled(part_1, 0, 4, 5, 6) + filled(part_2, 1, 7, 8, 9)
                  + Values{{self.u32(0xC0), {part_0, part_1, part_2}},
                           {part_count, 3},
                           {part_count_copy, 3},
                           {self.u8(0x0B), 0},
                           {self.u8(0x0D), 0},
                           {self.u16(0x54), {0, 0, 0}},
                           {self.u8(0x2B), 0},
                           {self.u16(0x4E), {10, 20, 30}},
                           {state, 1}}},
             {"once byte 0x800BF8DC reads 255",
              {progress_800BF8DC, 255},
              {},
              {resident_8007AAE8, resident_80051B04, resident_8007AAE8, resident_80051B04, resident_8007AAE8,
               resident_80051B04},
              filled(part_2, 1, 7, 8, 9) + Values{{state, 3}, {self.u16(0x4E), {0xEEEE, 0xEEEE, 0xEEEE}}}},
         });
    // part_0 +0x06 must already hold 0xFFFF when resident_80051B04 runs. self +0x0B keeps its 0xEE
    // here, while the counter-driven set-up clears it.
    play({"stage-f-01", set_up_three_parts, {self}, start + fill(part_0, 0x40, 0xEE), parts},
         {
             {"three parts without a table",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part_0, 12, 51, with({part_0.u16(6), 0xFFFF})},
               resident_8007AAE8,
               {resident_80051B04, part_1, 12, 52},
               resident_8007AAE8,
               {resident_80051B04, part_2, 12, 53}},
              filled(part_0, -1, 0, 0, 0) + filled(part_2, -1, 0, 0, 0)
                  + Values{{self.u32(0xC0), {part_0, part_1, part_2}},
                           {part_0.u8(0x3F), 0},
                           {part_2.u8(0x3F), 0},
                           {part_count, 3},
                           {part_count_copy, 3},
                           {self.u8(0x0D), 4},
                           {self.u8(0xBF), 0},
                           {self.u8(0x0B), 0xEE}}},
         });
    // The rows come from the table at 0x80133048, directly after the twelve halves (24 bytes) at
    // 0x80133030. part_1 can't use filled because its +0x0C ends as 4096 instead of 0. The word at
    // +0xC8 keeps 0xEEEEEEEE, so just two links are written.
    play({"stage-f-01", set_up_follower, {self}, start, parts},
         {
             {"the follower",
              {},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part_0, 12, 37},
               resident_8007AAE8,
               {resident_80051B04, part_1, 12, 38}},
              filled(part_0, -1, 11, 12, 13)
                  + Values{{part_1.u16(6), 0},
                           {part_1.u16(0), {14, 15, 16}},
                           {part_1.u16(0x0C), 4096},
                           {self.u32(0xC0), {part_0, part_1, 0xEEEEEEEE}},
                           {part_count, 2},
                           {part_count_copy, 2},
                           {self.u8(0x2B), 0},
                           {state, 1}}},
         });
}

}  // namespace
}  // namespace test
