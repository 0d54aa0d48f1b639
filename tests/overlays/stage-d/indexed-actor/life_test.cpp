/*
 * Follows an actor through set-up and end, which are joined by the byte of bits at 0x800BF9CC. The
 * end routine sets the bit of the actor's index, and a set-up that finds this bit goes to state 3
 * instead of state 1. Otherwise set-up places the actor from a table, takes a variant from the
 * index and fills both the actor and its linked record. The end routine later reads that variant
 * to choose its arguments. One test enters set-up part-way through.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1), companion = record(2);
constexpr Address spawn_flag_gated_actor = 0x801252C0, resident_80051B70 = 0x80051B70, derive_extents = 0x80133774,
                  resident_80048750 = 0x80048750, resident_800518FC = 0x800518FC, resident_80027144 = 0x80027144,
                  resident_80074590 = 0x80074590, resident_80040B48 = 0x80040B48, resident_8004ED94 = 0x8004ED94;
// The byte has room for indexes 0 to 7: index 3 is 1 << 3 = 0x08. For index 8 the bit falls
// outside, so set-up carries on even with 0xFF there; for index 9 the end routine leaves the byte
// alone but still counts.
constexpr Place state = self.u8(4), index = self.u8(3), ended = mem.u8(0x800BF9CC), ended_count = mem.u8(0x800BFA31);

// The position table, six bytes an index: index n stands at (n, 100 + n, 200 + n).
Values position_table() {
    Values places;
    // At this spacing n = 6 falls on 0x8014A6D8, the address where sway_test.cpp places its launch
    // entries.
    for (u32 n = 0; n < 8; ++n) places = places + Values{{mem.u16(0x8014A6B4 + 6 * n), {n, 100 + n, 200 + n}}};
    return places;
}

// What a completed set-up leaves whatever the variant. The 20 at +0x40 is the start delay that the
// idle state counts down, zeros at +0x2B and +0x76 leave the sway at rest with no request, and
// state 1 sends the behaviour routine on to its run states.
const Values common_set_up = {{self.u16(0xB8), {0x1000, 0x1000, 0x1000}},
                              {self.u16(0x40), 20},
                              {self.u16(0x68), 0},
                              {self.u16(0x6C), 0},
                              {self.u16(0x76), {0, 0, 0}},
                              {self.u8(0x29), 0},
                              {self.u8(0x2B), 0},
                              {self.u8(0x5E), {0, 0}},
                              {state, 1},
                              {self.u8(0), 1}};
// Filling with 0xEE means an expected zero must really have been written. The 0x20 bytes from
// +0x5E reach +0x7D, which takes in the flags and halfwords that set-up clears there.
const Values dirty = fill(self + 0x5E, 0x20, 0xEE) + fill(self + 0x29, 3, 0xEE) + fill(self + 0xB8, 6, 0xEE);

// Indexes 0 and 5 take variant 1 and pass 4 to resident_80051B70; 2 and 3 take variant 0 and pass
// 5; 6 and 8 make no such call, and index 6 keeps its +0x62 and +0x6A. Indexes 0 and 2 request a
// companion, index 0 even when it has already ended. A nonzero answer from resident_80051B70 stops
// set-up with the state still 0, so the behaviour routine will call set-up again.
TEST(IndexedActor, SetUp) {
    // 0x0777 marks the linked record's first value. At index 6 no variant overwrites it, yet the
    // third value still becomes a copy of it.
    const Values given =
        position_table() + dirty + Values{{self.u32(0xC0), linked_record}, {linked_record.u16(0x38), 0x0777}};
    // A nonzero answer from resident_80048750 copies the halfword at 0x1F8001A0 to +0x56, and the
    // next one to +0x58 without its top four bits, so 0xF123 arrives as 0x123. Index 3 keeps its
    // +0x58, and an answer of 0 keeps both fields. derive_extents works from the linked record's
    // values, so these have to be in place before it is called.
    play({"stage-d-03", 0x8013272C, {self}, given},
         {
             {"ended before",
              {{index, 0}, {ended, 0x01}},
              {spawn_flag_gated_actor, companion},
              {{{spawn_flag_gated_actor, self, 0, 0}}},
              only({{self.u16(0x2E), 0},
                    {self.u16(0x32), 100},
                    {self.u16(0x36), 200},
                    {self.u32(0x14), companion},
                    {state, 3}})},
             {"ended before, no companion",
              {{index, 4}, {ended, 0x10}},
              {},
              {},
              only({{self.u16(0x2E), 4}, {self.u16(0x32), 104}, {self.u16(0x36), 204}, {state, 3}})},
             {"variant 1",
              {{index, 0}, {mem.u16(0x1F8001A0), 0x345}, {mem.u16(0x1F8001A2), 0xF123}},
              {{spawn_flag_gated_actor, companion}, {resident_80048750, 1}},
              {spawn_flag_gated_actor,
               {resident_80051B70, self, 12, 4},
               {derive_extents, self},
               {resident_80048750, self},
               {resident_800518FC, self}},
              common_set_up
                  + Values{{self.u16(0x62), 1},
                           {linked_record.u16(0x38), {0x1000, 0x1000, 0x1000}},
                           {self.u16(0x64), {0x1000, 0x1000}},
                           {self.u16(0x6A), 0},
                           {self.u16(0x56), {0x345, 0x123}}}},
             {"variant 0 keeps +0x58 at index 3",
              {{index, 3}, {mem.u16(0x1F8001A0), 0x345}, {self.u16(0x58), 0x99}},
              {resident_80048750, 1},
              {{resident_80051B70, self, 12, 5}, derive_extents, resident_80048750, resident_800518FC},
              common_set_up
                  + Values{{self.u16(0x62), 0},
                           {linked_record.u16(0x38), {0xC00, 0x999, 0xC00}},
                           {self.u16(0x64), {0xC00, 0x999}},
                           {self.u16(0x6A), 1},
                           {self.u16(0x56), {0x345, 0x99}},
                           {self.u16(0x2E), 3}}},
             {"index 5 takes variant 1, resident_80048750 answering 0",
              {{index, 5}, {self.u16(0x56), {7, 8}}},
              {},
              {{resident_80051B70, self, 12, 4}, derive_extents, resident_80048750, resident_800518FC},
              common_set_up + Values{{self.u16(0x62), 1}, {self.u16(0x56), {7, 8}}}},
             {"index 6 makes no resident_80051B70 call",
              {{index, 6}, {self.u16(0x62), 7}, {self.u16(0x6A), 7}},
              {},
              {derive_extents, resident_80048750, resident_800518FC},
              common_set_up
                  + Values{{self.u16(0x62), 7}, {self.u16(0x6A), 7}, {linked_record.u16(0x38), {0x0777, 0, 0x0777}}}},
             {"index 8 finds no bit",
              {{index, 8}, {ended, 0xFF}},
              {},
              {derive_extents, resident_80048750, resident_800518FC},
              {{state, 1}}},
             {"resident_80051B70 refuses",
              {index, 2},
              {{spawn_flag_gated_actor, 0}, {resident_80051B70, 1}},
              {spawn_flag_gated_actor, {resident_80051B70, self, 12, 5}},
              only({{self.u16(0x2E), 2}, {self.u16(0x32), 102}, {self.u16(0x36), 202}})},
         });
}

// From 0x801327F8 the index is taken from v1 and the actor from a0, so both are seeded. Index 3
// gets no resident_80051B70 call there, unlike in a full set-up, because its own test lies before
// that address.
TEST(IndexedActor, SetUpEntries) {
    const Values given = position_table() + Values{{s0, self}, {self.u32(0xC0), linked_record}};
    play({"stage-d-03", 0x8013272C, {self}, given},
         {
             {.name = "at the companion request",
              .given = {index, 2},
              .answers = {spawn_flag_gated_actor, companion},
              .calls = {{spawn_flag_gated_actor, self, 0, 2}, {resident_80051B70, self, 12, 5}, etc},
              .holds = {{self.u32(0x14), companion}, {state, 1}},
              .start = 0x801327A8},
             {.name = "at the index 0 test, index 0",
              .given = {{v1, 0}, {a0, self}},
              .calls = {{resident_80051B70, self, 12, 4}, etc},
              .start = 0x801327F8},
             {.name = "at the index 0 test, another",
              .given = {{v1, 3}, {a0, self}},
              .calls = {derive_extents, resident_80048750, resident_800518FC},
              .holds = {{self.u8(0), 1}, {state, 1}},
              .start = 0x801327F8},
         });
}

// The ended bit and count depend on resident_80040B48: a negative answer leaves both untouched,
// while +0x32 still drops and the state still becomes 3. The drop is 100 for variant 0 and 150 for
// variant 1. The count is a byte, so 255 wraps to 0, and the row that reaches 10 expects one
// further call, to resident_8004ED94.
TEST(IndexedActor, End) {
    const Values given = {
        {state, 2}, {self.u32(0xC0), linked_record}, {linked_record.u32(0x40), 0x80123450}, {self.u16(0x32), 1000}};
    // Follows both resident_80027144 calls, whose last arguments differ by 8: 52 and 60 for
    // variant 0, 36 and 44 for variant 1.
    const Call call_12 = {resident_80074590, 12, 0, 0};
    play({"stage-d-03", 0x80133184, {self}, given},
         {
             {"variant 0",
              {{index, 3}, {ended_count, 4}},
              {},
              {{resident_80027144, 0x80123450, self + 0x2C, 0x700, 52},
               call_12,
               {resident_80027144, 0x80123450, self + 0x2C, 0x700, 60},
               call_12,
               {resident_80040B48, 127}},
              only({{self.u16(0x32), 900}, {ended, 0x08}, {ended_count, 5}, {state, 3}})},
             {"variant 1, tenth end",
              {{self.u16(0x62), 1}, {index, 0}, {ended, 0x02}, {ended_count, 9}},
              {},
              {{resident_80027144, any, any, 0xA00, 36},
               call_12,
               {resident_80027144, any, any, 0xA00, 44},
               call_12,
               resident_80040B48,
               {resident_8004ED94, 110, 65}},
              only({{self.u16(0x32), 850}, {ended, 0x03}, {ended_count, 10}, {state, 3}})},
             {"the ended count wraps",
              {{ended_count, 255}, {index, 9}},
              {},
              {resident_80027144, call_12, resident_80027144, call_12, resident_80040B48},
              only({{self.u16(0x32), 900}, {ended_count, 0}, {state, 3}})},
             {"resident_80040B48 answers negative",
              {},
              {resident_80040B48, -1},
              {resident_80027144, call_12, resident_80027144, call_12, resident_80040B48},
              only({{self.u16(0x32), 900}, {state, 3}})},
         });
}

}  // namespace
}  // namespace test
