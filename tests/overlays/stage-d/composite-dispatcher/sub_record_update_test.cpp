/*
 * Exercises the routine at 0x8012E8A8, which walks the sub-records listed from +0xC0 of an actor
 * and places each one relative to its parent. A play sets up memory, runs the routine and compares
 * the calls made and the values left behind. The words at +0x2C of a sub-record go in as an offset
 * and come out with the parent's position added, so a parent has to be placed before its children.
 * The tests cover the whole loop, entries into the middle of it, and the order of its loads.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), p2 = record(3), p3 = record(4);
// Work areas in the PlayStation's scratchpad, 0x20 bytes apart. In the special case sp1 stands in
// for the parent's +0x18 as the first argument of resident_80084110.
constexpr u32 sp0 = 0x1F800000, sp1 = 0x1F800020;
constexpr Address resident_80085480 = 0x80085480, resident_80051794 = 0x80051794, resident_80084A80 = 0x80084A80,
                  resident_80085050 = 0x80085050, resident_80084EB0 = 0x80084EB0, resident_80084110 = 0x80084110,
                  resident_80084220 = 0x80084220, resident_80084470 = 0x80084470;

/// Four sub-records: 0 on the actor, 1 on 0, 2 on 1, 3 on 2.
const Values chain = {{self.u8(8), 4},
                      {self.u32(0xC0), {p0, p1, p2, p3}},
                      {self.s16(0x2E), 10},
                      {self.s16(0x32), -20},
                      {self.s16(0x36), 30},
                      {self.s16(0x56), 0x321},
                      {p0.s16(6), -1},
                      {p1.s16(6), 0},
                      {p2.s16(6), 1},
                      {p3.s16(6), 2},
                      {p0.s16(0xC), 0x111},
                      {p1.s16(0xC), 0x222},
                      {p0.s32(0x2C), {0x10000, 0, -1}},
                      {p1.s32(0x2C), {1, 2, 3}},
                      {p2.s32(0x2C), {100, 200, 300}},
                      {p3.s32(0x2C), {-5, -5, -5}}};

// Sums down the chain. The first word of sub-record 0 is 0x10000 + 10 = 0x1000A; sub-record 1 adds
// 1, sub-record 2 adds 100 for 0x1006F, and sub-record 3 takes off 5 for 0x1006A.
const Values placed = {{p0.s32(0x2C), {0x1000A, -20, 29}},
                       {p1.s32(0x2C), {0x1000B, -18, 32}},
                       {p2.s32(0x2C), {0x1006F, 182, 332}},
                       {p3.s32(0x2C), {0x1006A, 177, 327}}};

// The parent index at +6 picks what is added: -1 means the actor's halves at +0x2E, +0x32 and
// +0x36. With sub-record 2 moved onto the actor, its words become 100 + 10, 200 - 20 and 300 + 30,
// and sub-record 3 follows to 105, 175 and 325.
TEST(CompositeSubRecordUpdate, Chain) {
    // With +0x60 at 3, sub-record 1 is built by resident_80051794 and resident_80084A80 instead of
    // resident_80085480, sub-record 3 becomes special too, and resident_80085050 takes +0xC of
    // sub-record 1 (0x222) instead of sub-record 0 (0x111). The positions stay the same.
    play({"stage-d-03 stage-d-04 stage-d-17 stage-d-18 stage-d-38", 0x8012E8A8, {self}, chain},
         {
             {"no sub-records", {self.u8(8), 0}, {}, {{resident_80085480, self + 0x54, self + 0x98}}, only()},
             {"sub-record 2 special, sub-record 3 ordinary",
              {},
              {},
              {{resident_80085480, self + 0x54, self + 0x98},
               {resident_80085480, p0 + 8, sp0},
               {resident_80084110, self + 0x98, sp0, p0 + 0x18},
               {resident_80084220, p0, p0 + 0x2C},
               {resident_80085480, p1 + 8, sp0},
               {resident_80084110, p0 + 0x18, sp0, p1 + 0x18},
               {resident_80084220, p1, p1 + 0x2C},
               {resident_80085480, p2 + 8, sp0},
               {resident_80051794, sp1},
               {resident_80085050, 0x111, sp1},
               {resident_80084EB0, 0x321, sp1},
               {resident_80084110, sp1, sp0, p2 + 0x18},
               {resident_80084470, p1 + 0x18, p2, p2 + 0x2C},
               {resident_80085480, p3 + 8, sp0},
               {resident_80084110, p2 + 0x18, sp0, p3 + 0x18},
               {resident_80084220, p3, p3 + 0x2C}},
              only(placed)},
             {"the variant bits",
              {self.u16(0x60), 3},
              {},
              {resident_80085480,
               resident_80085480,
               resident_80084110,
               resident_80084220,
               {resident_80051794, sp0},
               {resident_80084A80, p1 + 8, sp0},
               resident_80084110,
               resident_80084220,
               resident_80085480,
               resident_80051794,
               {resident_80085050, 0x222, sp1},
               resident_80084EB0,
               resident_80084110,
               resident_80084470,
               resident_80085480,
               resident_80051794,
               {resident_80085050, 0x222, sp1},
               resident_80084EB0,
               {resident_80084110, sp1, sp0, p3 + 0x18},
               {resident_80084470, p2 + 0x18, p3, p3 + 0x2C}},
              only(placed)},
             {"a special sub-record on the actor takes the root case",
              {p2.s16(6), -1},
              {},
              {etc},
              only({{p0.s32(0x2C), {0x1000A, -20, 29}},
                    {p1.s32(0x2C), {0x1000B, -18, 32}},
                    {p2.s32(0x2C), {110, 180, 330}},
                    {p3.s32(0x2C), {105, 175, 325}}})},
         });
}

TEST(CompositeSubRecordUpdate, SecondaryEntries) {
    // Registers as the loop holds them at index 0: s3 is the index and s0 is the actor plus 4
    // times that index, so a case that enters at another index has to change both together.
    const Values held = chain + Values{{s1, self}, {s0, self}, {s3, 0}, {s5, sp0}, {s6, sp0}, {s4, sp1}};
    // Entering at the root case skips the first call on the actor's own +0x54, but the loop still
    // runs through all four sub-records.
    play({"stage-d-03 stage-d-04 stage-d-17", 0x8012E8A8, {self}, held},
         {{"the root case",
           {},
           {},
           {{resident_80085480, p0 + 8, sp0}, {resident_80084110, self + 0x98, sp0, p0 + 0x18}, etc},
           only(placed),
           any,
           any_stores(),
           {etc},
           caller,
           0x8012E918}});
    // Index 2 with parent index 1 in s2 and the parent itself in v0. The count of 3 ends the loop
    // after this sub-record, and as sub-record 1 was not placed here, its raw words are added: 100
    // + 1, 200 + 2, 300 + 3.
    play({"stage-d-03 stage-d-04 stage-d-17",
          0x8012E8A8,
          {self},
          held + Values{{s0, self + 8}, {s3, 2}, {s2, 1}, {v0, p1}, {self.u8(8), 3}}},
         {{"the special case from its second angle",
           {},
           {},
           {{resident_80085050, 0x222, sp1}, resident_80084EB0, resident_80084110, resident_80084470},
           only({{p2.s32(0x2C), {101, 202, 303}}}),
           any,
           any_stores(),
           {etc},
           caller,
           0x8012E9EC}});
    // Index 1 on parent 0, with a count of 2 to stop after it. The sum uses the unplaced words of
    // sub-record 0: 1 + 0x10000, 2 + 0, 3 - 1.
    play(
        {"stage-d-04 stage-d-17", 0x8012E8A8, {self}, held + Values{{s0, self + 4}, {s3, 1}, {s2, 0}, {self.u8(8), 2}}},
        {{"the ordinary case's builder",
          {},
          {},
          {{resident_80084A80, p1 + 8, sp0}, resident_80084110, resident_80084220},
          only({{p1.s32(0x2C), {0x10001, 2, 2}}}),
          any,
          any_stores(),
          {etc},
          caller,
          0x8012EA70}});
}

// Each sub-record's word and its parent index are read once before its case, and each call that takes the
// sub-record and its position words reads the sub-record once, after the parent where it takes one.
TEST(CompositeSubRecordUpdate, ReadsEachSubRecordOnceForACall) {
    // The pointer at +0xC0 is loaded afresh before each of the three calls, and once more ahead of
    // the parent index.
    const Accesses root = {load(self.u32(0xC0)), load(p0.u16(6)),   load(self.u32(0xC0)), resident_80085480,
                           load(self.u32(0xC0)), resident_80084110, load(self.u32(0xC0)), resident_80084220};
    // Sub-record 2 has parent index 1, so its parent comes from 0xC0 + 4 * 1 = 0xC4 and the
    // sub-record itself from 0xC8.
    const Accesses special = {etc, load(self.u32(0xC4)), load(self.u32(0xC8)), resident_80084470, etc};
    const Accesses ordinary = {load(self.u32(0xC0)), load(self.u32(0xC4)), resident_80084110, etc};
    play({"stage-d-03", 0x8012E8A8, {self}, chain},
         {{.name = "in turn",
           .accesses = {resident_80085480, load(self.u8(8)), root, etc, resident_80085480, ordinary,
                        load(self.u32(0xC8)), load(p2.u16(6)), special}}});
}

}  // namespace
}  // namespace test
