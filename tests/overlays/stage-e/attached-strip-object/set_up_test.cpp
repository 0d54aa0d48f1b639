/*
 * Checks the set-up routine at 0x80129394, which state 0 calls before it decides an arrival. With
 * a nonzero object stack count it allocates the part, copies an entry chosen by mode into the
 * object and the part, then branches by type to set the arrival keys, a companion or a change to
 * mode 3, and ends with the transform call. The fields it leaves are the starting state for the
 * ride, motion and swing routines.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), companion = record(2);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_actor_alloc_alt = 0x8007A980, transform_update = 0x801291F4;
constexpr Address entries = 0x80140000;  // three entries of eleven halves
constexpr Place type = self.u8(3), mode = self.u8(0x47), y = self.s16(0x32), object_stack_count = mem.s16(0x800ED098);
// The first key is the one whose match attaches the main actor in state 0, and the second the one
// that does not. Both are looked at there only if +0x76 is set.
constexpr Place arrival_enabled = self.s16(0x76), first_key = self.s16(0x74), second_key = self.s16(0x72);

// The 18 words at 0x80109CC4 are the branch targets for types 0 to 17, and type 18 is past them.
// The pointers at 0x80137924 all lead to the same three entries, so the rows differ by mode: an
// entry is 22 bytes, and modes 0, 1 and 2 read +0, +22 and +44, while mode 3 reads the first
// again. The distinct numbers show which entry was copied.
const Values tables{
    {mem.u32(0x80109CC4),
     {0x8012994C, 0x8012966C, 0x80129688, 0x80129700, 0x80129784, 0x80129810, 0x80129890, 0x801298F4, 0x801298FC,
      0x80129920, 0x8012994C, 0x8012994C, 0x8012994C, 0x8012994C, 0x8012994C, 0x8012994C, 0x8012994C, 0x8012994C}},
    {mem.u32(0x80137924), {entries, entries, entries, entries, entries, entries, entries, entries, entries, entries}},
    {mem.u16(entries), {1, 2, 3, 4, 5, 6, 500, 7, 8, 9, 10}},
    {mem.u16(entries + 22), {11, 12, 13, 14, 15, 16, 600, 17, 18, 19, 20}},
    {mem.u16(entries + 44), {21, 22, 23, 24, 25, 26, 301, 27, 28, 29, 30}},
    {object_stack_count, 1},
    {y, 1000},
    {self.u8(0x2A), 9},
};
// Successful answers used by default; the failed companion row replaces the second with 0.
const Answers allocations{{resident_8007AAE8, part}, {resident_actor_alloc_alt, companion}};

/// What every set-up with a part writes, whatever the entry.
const Values fixed{{self.u8(0xB), 2},           {self.u8(9), 1},
                   {self.u8(0x29), 0},          {self.u8(0x2B), 0},
                   {self.u8(0x5E), 0},          {self.u8(0xBF), 0},
                   {self.s16(0x60), 15},        {self.s16(0x64), {-7168, -7152, -3072, -3056, 80, 0}},
                   {self.u16(0x7A), {0, 0, 0}}, {self.u16(0x40), {0, 0}},
                   {self.u16(0xE), 0},          {self.u32(0xC0), part},
                   {part.s16(6), -1},           {part.u16(8), {0, 0, 0}},
                   {part.u32(0x40), 0},         {self.u16(0x4A), 0},
                   {self.u16(0x50), 512},       {part.u16(0x12), 0}};
// Builds the expected copy of one entry. Its seventh half, the size, lands in the part twice:
// +0x3A is the length that travel changes, while +0x16 is the base that scrolling adds its offset
// to.
Values from_entry(int base, u16 size) {
    return {{self.s16(0x88), {base + 1, base + 2, base + 3}},
            {self.s16(0x54), {base + 4, base + 5, base + 6}},
            {part.u16(0x3A), size},
            {self.s16(0x80), {base + 7, base + 8, base + 9, base + 10}},
            {part.u16(0x16), size},
            {part.u16(0), 0},
            {part.u16(4), 0}};
}
// The companion's +3 is left open because it varies with the row's type; the spawn test in the
// trips tests gives type 3 and expects 3.
const Values companion_made{{companion.u32(0x1C), 0x80127E94},
                            {companion.u8(2), 22},
                            {companion.u32(0x10), self},
                            {companion.u8(3), any},
                            {companion.u8(0x2A), 9}};

// In modes 0 and 1 self +0x70 gets the sum of both entries' sizes, 500 + 600 = 1100, from which a
// mirrored object later subtracts its partner's length. Type 2 swaps its keys 11 and 9 between
// those modes. Mode 2 halves its size, 301 / 2 = 150, rounding down. A failed companion allocation
// leaves the companion untouched but still sets the keys, and an object stack count of 0 stops
// before any allocation.
TEST(AttachedObject, SetsUpByTypeAndMode) {
    const Calls spawned{{resident_8007AAE8}, {resident_actor_alloc_alt, 2, 4, 0}, {transform_update, self}};
    const Calls no_companion{{resident_8007AAE8}, {transform_update, self}};
    play({"stage-e-20", 0x80129394, {self}, tables, allocations},
         {
             {"mode 0, with a companion and no arrival",
              {type, 1},
              {},
              spawned,
              only({fixed,
                    from_entry(0, 500),
                    {self.u8(8), 1},
                    {self.u8(0), 1},
                    {self.s16(0x62), 0x3FBF},
                    {part.u16(2), 320},
                    {self.u16(0x70), 1100},
                    {self.u16(0x78), 320},
                    companion_made,
                    {arrival_enabled, 0}})},
             {"the keys of type 2 in mode 0",
              {type, 2},
              {},
              no_companion,
              {{first_key, 11}, {arrival_enabled, 1}, {second_key, 9}}},
             {"the keys of type 2 in mode 1, with a companion",
              {{type, 2}, {mode, 1}},
              {},
              spawned,
              {from_entry(10, 600),
               {self.u16(0x70), 1100},
               {first_key, 9},
               {arrival_enabled, 1},
               {second_key, 11},
               companion_made}},
             {"a failed companion still keys",
              {type, 3},
              {resident_actor_alloc_alt, 0},
              spawned,
              {{arrival_enabled, 1}, {first_key, 8}, {second_key, 10}, {companion.u32(0x1C), 0}}},
             {"a key that never matches", {type, 4}, {}, spawned, {{first_key, -1}, {second_key, 7}}},
             {"the keys of type 5 in mode 1", {{type, 5}, {mode, 1}}, {}, spawned, {{first_key, 12}, {second_key, 13}}},
             {"mode 2: half its size, no mirror total and no arrival",
              {{type, 3}, {mode, 2}},
              {},
              no_companion,
              {from_entry(20, 301), {part.u16(2), 150}, {self.u16(0x78), 150}, {self.u8(0), 1}, {arrival_enabled, 0}}},
             {"types 7 and 8 take 0x3F7F at +0x62",
              {{type, 7}, {mode, 2}},
              {},
              no_companion,
              {{self.s16(0x62), 0x3F7F}}},
             {"mode 3, from the first entry, keyed by its type",
              {{type, 9}, {mode, 3}},
              {},
              no_companion,
              {from_entry(0, 500),
               {part.u16(2), 320},
               {mode, 3},
               {arrival_enabled, 1},
               {first_key, 13},
               {y, 500},
               {second_key, 0}}},
             {"put into mode 3, with a companion",
              {type, 6},
              {},
              spawned,
              {{mode, 3}, {y, 500}, {arrival_enabled, 0}, companion_made}},
             {"put into mode 3", {{type, 8}, {mode, 1}}, {}, no_companion, {{mode, 3}, {y, 400}, {arrival_enabled, 0}}},
             {"a type past the table",
              {type, 18},
              {},
              no_companion,
              {{arrival_enabled, 0}, {first_key, 0}, {mode, 0}, {y, 1000}}},
             {"object_stack_count 0", {object_stack_count, 0}, {}, {}, only({{self.u8(8), 1}, {self.u8(4), 3}})},
         });
}

}  // namespace
}  // namespace test
