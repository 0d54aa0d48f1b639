/*
 * Drives one routine that sets up and then runs records of five kinds, 0 to 4. The record's
 * lifecycle byte picks the path: 0 sets up, 1 runs, 2 idles and 3 hands the record to
 * resident_8007A624. Set-up takes sub-records through resident_8007AAE8, fills them from the
 * kind's list and jumps through set_up_table to a block for the kind; running jumps through
 * running_table in the same way. Set-up rows start from two_sub_records and compare with placed,
 * so a row spells out only what its kind adds. Calls to other routines are compared as part of
 * each row's result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sub_record_0 = record(1), sub_record_1 = record(2), list = record(5),
                 resource_block = record(6);
// A record that finds too few entries on the object stack still stores number_of_sub_records but
// not count_copy: with 1 entry where 2 are needed, the first holds 2, the second stays untouched
// and lifecycle goes to 3.
constexpr Place lifecycle = self.u8(4), kind = self.u8(3), number_of_sub_records = self.u8(8), count_copy = self.u8(9);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_8007A624 = 0x8007A624, progress_800BF8BC = 0x800BF8BC,
                  stack_count = 0x800ED098, stack_ptr = 0x800E7E74;
// Both tables are indexed by kind and have five entries, so kind must be bounded before either
// jump. Kind 5 has a row in SetUp and another in Running for this.
constexpr Address set_up_table = 0x80109D50, running_table = 0x80109D68;

// Kind k's count and list, two sub-records in the list, and the shared resource block they point into.
Values two_sub_records(int k) {
    // Each list entry is eight halfwords. The first lands in the sub-record's fourth halfword, the
    // next six fill the places around it, and the last indexes the offsets that start at byte 4 of
    // the resource block: index 1 reads 0x100, so sub-record 0 gets resource_block + 0x100, while
    // index 0 gives sub-record 1 resource_block + 0x200. The 9s, 7s and 5s are there so that a
    // cleared byte can be told from one that was never written.
    return {{mem.u8(0x8014A1A4 + 2 * k), 2},
            {mem.u32(0x8014A190 + 4 * k), list},
            {list.s16(0), {-1, 10, 20, 30, 40, 50, 60, 1, 0, 11, 21, 31, 41, 51, 61, 0}},
            {mem.u32(0x800ECFA0), resource_block},
            {resource_block.u32(4), {0x200, 0x100}},
            {mem.s16(stack_count), 2},
            {mem.u32(set_up_table), {0x8012CB08, 0x8012CB4C, 0x8012CB94, 0x8012CBDC, 0x8012CC58}},
            {self.u8(0x0B), 9},
            {self.u8(0x0D), 9},
            {self.s16(0x54), {7, 7, 7}},
            {sub_record_0.u8(0x3F), 5},
            {sub_record_1.u8(0x3F), 5}};
}

// What the set-up leaves in the record and the two sub-records, before its kind's block.
Values placed() {
    // The halfword at +0x56 is left out on purpose. Set-up clears its neighbours at +0x54 and
    // +0x58, but the value between them comes from the kind's block, and it is still 7 when no
    // block runs.
    return {{lifecycle, 1},
            {number_of_sub_records, 2},
            {count_copy, 2},
            {self.u8(0x0B), 0},
            {self.u8(0x0D), 0},
            {self.s16(0x54), 0},
            {self.s16(0x58), 0},
            {self.u32(0xC0), {sub_record_0, sub_record_1}},
            {sub_record_0.s16(0), {10, 20, 30, -1, 40, 50, 60}},
            {sub_record_0.u32(0x40), resource_block + 0x100},
            {sub_record_1.s16(0), {11, 21, 31, 0, 41, 51, 61}},
            {sub_record_1.u32(0x40), resource_block + 0x200}};
}

// Rows wrapped in only() also fail on a store they don't list; the others compare just the places
// they name. That is why kinds 0 and 4 carry the full placed() result, and kinds 1 and 2 only
// their differences.
TEST(CompositeKinds, SetUp) {
    // The two answers are handed out in call order, so the first call yields sub_record_0 and the
    // second sub_record_1, which fixes the order of the pointers at +0xC0.
    play({"stage-d-03", 0x8012C910, {self}, {}, {resident_8007AAE8, {sub_record_0, sub_record_1}}},
         {
             {"kind 0 takes its sub-records and clears sub-record 0's byte +0x3F only",
              two_sub_records(0),
              {},
              {resident_8007AAE8, resident_8007AAE8},
              only(placed()
                   + Values{{self.s16(0x56), 0}, {self.u8(0x46), 1}, {self.u8(0xBF), 1}, {sub_record_0.u8(0x3F), 0}})},
             {"kind 1",
              two_sub_records(1) + Values{{kind, 1}},
              {},
              {resident_8007AAE8, resident_8007AAE8},
              {{self.s16(0x56), 2080}, {sub_record_1.u8(0x3F), 5}}},
             {"kind 2",
              two_sub_records(2) + Values{{kind, 2}},
              {},
              {resident_8007AAE8, resident_8007AAE8},
              {{self.s16(0x56), -1536}, {self.u8(0xBF), 1}}},
             {"kind 4 makes itself the pivot",
              two_sub_records(4) + Values{{kind, 4}},
              {},
              {resident_8007AAE8, resident_8007AAE8},
              only(placed()
                   + Values{{mem.u32(0x1F800218), self},
                            {self.s16(0x56), -1536},
                            {self.u8(0x0B), 3},
                            {self.u16(0x60), {13, 13495, 0x9050, 0x9058, 0x9750, 0x9758, 40, 40, 0}}})},
             {"kind 4 with 0x800BF8BC at 255",
              {{kind, 4}, {mem.u8(progress_800BF8BC), 255}},
              {},
              {},
              only({lifecycle, 3})},
             {"too few on the object stack",
              two_sub_records(0) + Values{{mem.s16(stack_count), 1}},
              {},
              {},
              only({{number_of_sub_records, 2}, {lifecycle, 3}})},
             {"no sub-records",
              two_sub_records(1) + Values{{kind, 1}, {mem.u8(0x8014A1A4 + 2), 0}, {mem.s16(stack_count), 0}},
              {},
              {},
              {{lifecycle, 1}, {count_copy, 0}, {self.s16(0x56), 2080}, {self.u8(0x46), 1}}},
             // Kind 5's count and list word lie in other tables' bytes.
             {"no such kind stops before a block",
              two_sub_records(0) + Values{{kind, 5}, {mem.u8(0x8014A1AE), 2}, {mem.u32(0x8014A1A4), list}},
              {},
              {resident_8007AAE8, resident_8007AAE8},
              {{lifecycle, 1}, {number_of_sub_records, 2}, {self.s16(0x56), 7}, {self.u8(0x46), 0}}},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"past the known states", {lifecycle, 4}, {}, {}, only()},
             {"final", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// Kind 3 with the progress byte at 255 keeps 8 of its 12 sub-records and pushes the other four
// back on the object stack.
TEST(CompositeKinds, Kind3GivesBackFourSubRecords) {
    // Values added later replace earlier ones for the same place: the 12 here overrides the count
    // of 2 from two_sub_records, at byte offset 2 * 3 = 6 of the count table.
    Values given =
        two_sub_records(3) + Values{{kind, 3}, {mem.u8(progress_800BF8BC), 255}, {mem.u8(0x8014A1A4 + 6), 12}};
    // The stack grows downward in four-byte entries. Four pushes take the pointer from 0x80001040
    // to 0x80001030 and the count from 12 to 16, because the answered calls do not lower the count
    // themselves.
    given = given + Values{{mem.s16(stack_count), 12}, {mem.u32(stack_ptr), 0x80001040}};
    // Twelve distinct addresses make the order visible: 0x80002800 is pushed first and ends up
    // highest, 0x80002B00 last and lowest.
    play({"stage-d-03",
          0x8012C910,
          {self},
          given,
          {resident_8007AAE8,
           {0x80002000, 0x80002100, 0x80002200, 0x80002300, 0x80002400, 0x80002500, 0x80002600, 0x80002700, 0x80002800,
            0x80002900, 0x80002A00, 0x80002B00}}},
         {{.name = "pushed in order, the last on top",
           .holds = {{number_of_sub_records, 8},
                     {count_copy, 8},
                     {self.s16(0x56), -1536},
                     {mem.s16(stack_count), 16},
                     {mem.u32(stack_ptr), 0x80001030},
                     {mem.u32(0x80001030), {0x80002B00, 0x80002A00, 0x80002900, 0x80002800}}}}});
}

// Covers lifecycle 1, where byte +1 is set to 1 for an unknown kind too.
TEST(CompositeKinds, Running) {
    // The first two are the routines that the other tests of this directory enter directly; here
    // only their arguments and their order matter.
    constexpr Address progress_byte_states = 0x8012C6DC, linked_part_motion = 0x8012BF34,
                      resident_800517F8 = 0x800517F8, resident_80051C8C = 0x80051C8C, resident_80081218 = 0x80081218;
    // The two words at the end are the eight bytes that kind 3 passes by pointer to
    // resident_80081218, so they are compared by content and not by address.
    const Values running = {{lifecycle, 1},
                            {self.u32(0xC4), sub_record_1},
                            {mem.u32(running_table), {0x8012CCE4, 0x8012CCF8, 0x8012CD0C, 0x8012CD54, 0x8012CDE8}},
                            {mem.u32(0x80109C70), {0x11223344, 0x55667788}}};
    // Kind 3 uploads when the halfword at 0x1F80017C is 4 or 0, and not when it is 6. Its set
    // number at +0x42 selects a block of 32 bytes: set 1 uploads from 0x80149EE4 + 32 and moves on
    // to 2, and set 2 wraps to 0. For kind 2, -3550 is the lowest position that still sets +0xBF;
    // at -3551 the byte is cleared.
    play(
        {"stage-d-03", 0x8012C910, {self}, running},
        {
            {"kind 0",
             {},
             {},
             {{progress_byte_states, self, sub_record_1}, {resident_800517F8, self}},
             only({self.u8(1), 1})},
            {"kind 1",
             {kind, 1},
             {},
             {{progress_byte_states, self, sub_record_1}, {resident_800517F8, self}},
             only({self.u8(1), 1})},
            {"kind 2 with ref_position +2 at -3550",
             {{kind, 2}, {mem.s16(0x1F800162), -3550}},
             {},
             {{progress_byte_states, self, sub_record_1}, {linked_part_motion, self}, {resident_800517F8, self}},
             only({{self.u8(1), 1}, {self.u8(0xBF), 1}})},
            {"kind 2 at -3551",
             {{kind, 2}, {mem.s16(0x1F800162), -3551}, {self.u8(0xBF), 1}},
             {},
             {progress_byte_states, linked_part_motion, resident_800517F8},
             {{self.u8(0xBF), 0}}},
            {"kind 3 uploads a colour set",
             {{kind, 3}, {self.s16(0x42), 1}, {mem.u16(0x1F80017C), 4}},
             {},
             {{0x8012A99C, self},
              {resident_80051C8C, self},
              {resident_80081218, words({0x11223344, 0x55667788}), 0x80149EE4 + 32}},
             only({{self.u8(1), 1}, {self.s16(0x42), 2}})},
            {"kind 3 wraps its colour sets",
             {{kind, 3}, {self.s16(0x42), 2}},
             {},
             {0x8012A99C, resident_80051C8C, resident_80081218},
             {{self.s16(0x42), 0}}},
            {"kind 3 between uploads",
             {{kind, 3}, {self.s16(0x42), 1}, {mem.u16(0x1F80017C), 6}},
             {},
             {0x8012A99C, resident_80051C8C},
             only({self.u8(1), 1})},
            {"kind 4", {kind, 4}, {}, {{0x8012AE84, self}, {resident_80051C8C, self}}, only({self.u8(1), 1})},
            {"no such kind", {kind, 5}, {}, {}, only({self.u8(1), 1})},
            {.name = "a foreign block", .given = {mem.u32(running_table), 0x80123450}, .calls = {}, .exit = 0x80123450},
        });
}

}  // namespace
}  // namespace test
