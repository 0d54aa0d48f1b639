/*
 * Checks the routines that give a new object its parts. Each needs enough entries on the object
 * stack, then takes records from resident_8007AAE8, copies a placement template into each and
 * passes it to resident_80051B04 with a model number. The templates hold numbers that tell part
 * and half apart, so a swapped or shifted copy shows. Some of what the set-ups leave, such as the
 * factor 2048 and the half at 0x60, is what the launcher and type 4 tests work from.
 */
#include "tests/overlays/stage-e/behaviour-set-a/set_a.h"

namespace test::set_a {
namespace {

constexpr Record part0 = record(4), part1 = record(5), part2 = record(6), part3 = record(7), part4 = record(8),
                 list = record(9);
// Compared with the number of parts wanted: 1 is too few for two parts and 4 for five, while
// exactly 2 and 5 are enough.
constexpr Place object_stack_count = mem.s16(0x800ED098);
// Handed out in this order, one for each call, so part i is the record from call i, counted from
// 0.
const Answers parts{resident_8007AAE8, {part0, part1, part2, part3, part4}};

/// Template halves (h0, h1, h2, h3) of part i: (10i + 1, 10i + 2, 10i + 3, 10i + 4).
Values placement_of(Place first, u32 stride, int count) {
    // With stride 8 the templates are packed. With stride 10 each has a fifth half at +8 for its
    // model number, which this function leaves for the test to fill.
    Values all;
    for (int i = 0; i < count; ++i)
        all +=
            Values{{Place{first.kind, first.index + stride * i, 2}, {10 * i + 1, 10 * i + 2, 10 * i + 3, 10 * i + 4}}};
    return all;
}

// The order changes in the copy: h0 goes to +6, and h1 to h3 go to +0, +2 and +4. Part 1 thus gets
// 11 at +6 and 12, 13, 14 at its start.
Values placed(Record part, int i) {
    return {{part.u16(6), 10 * i + 1}, {part.s16(0), {10 * i + 2, 10 * i + 3, 10 * i + 4}}};
}

TEST(PartSetUps, RefuseWithTooFewEntriesOnTheObjectStack) {
    // A refusal makes no calls. It still writes the wanted part count, and main_state gets 3, the
    // value the paired launcher and the strip object also end with.
    const Values refused{{self.u8(8), 2}, {main_state, 3}};
    play({"stage-e-01", 0x80113D44, {self}, {object_stack_count, 1}}, {{"type 0", {}, {}, {}, only(refused), 0}});
    play({"stage-e-01", 0x80113EB8, {self}, {object_stack_count, 1}}, {{"paired", {type, 1}, {}, {}, only(refused)}});
    play({"stage-e-01", 0x80114380, {self}, {object_stack_count, 4}},
         {{"type 4", {}, {}, {}, only({{self.u8(8), 5}, {main_state, 3}})}});
    play({"stage-e-01", 0x80115278, {self}, {object_stack_count, 1}}, {{"launcher", {}, {}, {}, only(refused)}});
}

TEST(PartSetUps, GiveAType0ObjectTwoPartsAndItsFactors) {
    // The 0xEE bytes make sure that the zeros and the 4096s expected below were written, not left
    // over from empty memory.
    const Values given{{object_stack_count, 2},
                       placement_of(mem.u16(0x80135B30), 8, 2),
                       fill(part0, 0x40, 0xEE),
                       fill(part1, 0x40, 0xEE)};
    const Values unit{{part0.s16(0x38), {4096, 4096, 4096}},
                      {part1.s16(0x38), {4096, 4096, 4096}},
                      {part0.s16(8), {0, 0, 0}},
                      {part1.s16(8), {0, 0, 0}}};
    // In the second row 0x8004B354 sets the part count to 0, and no part is taken. The loop must
    // therefore use the count as it stands after that call. The result is still 1.
    play({"stage-e-01", 0x80113D44, {self}, given},
         {
             {"two parts",
              {},
              parts,
              {{0x8004B354, self, 1},
               resident_8007AAE8,
               {resident_80051B04, part0, 12, 22},
               resident_8007AAE8,
               {resident_80051B04, part1, 12, 23}},
              {placed(part0, 0),
               placed(part1, 1),
               unit,
               {self.u32(0xC0), {part0, part1}},
               {self.u8(8), {2, 2}},
               {self.u8(0x0B), 0},
               {self.u8(0x0D), 2},
               {self.s16(0xB8), {5376, 5376, 5376}}},
              1},
             {"no parts after all", {}, {0x8004B354, sets({self.u8(8), 0}, 0)}, {0x8004B354}, {}, 1},
         });
}

TEST(PartSetUps, GivePairedObjectsTheModelsOfTheirType) {
    // Both types' pointers, at 0x80135B60 and 0x80135B64, lead to this one list in the rows, so
    // the placements agree and the model numbers tell the types apart.
    const Values given{{object_stack_count, 2}, placement_of(list.u16(0), 8, 2), {part1.u8(0x3F), 0}};
    const Rows rows{
        {"type 1",
         {{type, 1}, {mem.u32(0x80135B60), list}},
         parts,
         {resident_8007AAE8, {resident_80051B04, part0, 12, 28}, resident_8007AAE8, {resident_80051B04, part1, 12, 29}},
         {placed(part0, 0), placed(part1, 1), {part1.u8(0x3F), 240}, {self.u8(0x0D), 4}}},
        {"type 2",
         {{type, 2}, {mem.u32(0x80135B64), list}},
         parts,
         {resident_8007AAE8, {resident_80051B04, part0, 12, 35}, resident_8007AAE8, {resident_80051B04, part1, 12, 36}},
         {placed(part0, 0), placed(part1, 1), {part1.u8(0x3F), 240}}},
    };
    play({"stage-e-01", 0x80113EB8, {self}, given}, rows);
}

// The start 777 from 0x36 is kept at 0x60, which the type 4 steps measure their speed from. The
// byte at 0x46 must be cleared, because approach sequence B does nothing while it is 1.
TEST(PartSetUps, GiveType4FivePartsAndKeepItsStartAsTheTarget) {
    Values models;
    // Template i has its model number, 40 + i, in the fifth half.
    for (int i = 0; i < 5; ++i) models += Values{{mem.s16(0x80135B6C + 10 * i + 8), 40 + i}};
    const Values given{{object_stack_count, 5},
                       placement_of(mem.u16(0x80135B6C), 10, 5),
                       models,
                       {self.s16(0x36), 777},
                       {self.u8(0x46), 1}};
    // A part gets its model before the next record is taken, so the two calls alternate.
    const Calls offset_0{
        resident_8007AAE8, {resident_80051B04, part0, 12, 40}, resident_8007AAE8, {resident_80051B04, part1, 12, 41},
        resident_8007AAE8, {resident_80051B04, part2, 12, 42}, resident_8007AAE8, {resident_80051B04, part3, 12, 43},
        resident_8007AAE8, {resident_80051B04, part4, 12, 44}};
    // The models move on by 17 only if both bytes are 255: 40 becomes 57 and 44 becomes 61. The
    // first and last rows each have just one of the bytes at 255.
    play({"stage-e-01", 0x80114380, {self}, given},
         {
             {"model offset 0",
              {{mem.u8(0x800BF908), 255}, {mem.u8(0x800BF907), 254}},
              parts,
              offset_0,
              {placed(part0, 0),
               placed(part4, 4),
               {part0.u8(0x3F), 14},
               {part4.u8(0x3F), 14},
               {self.u8(0x46), 0},
               {self.s16(0x54), {0, 1024, 0}},
               {self.s16(0x60), 777},
               {self.u8(9), 5}}},
             {"both bytes 255: the models 17 on",
              {{mem.u8(0x800BF908), 255}, {mem.u8(0x800BF907), 255}},
              parts,
              {resident_8007AAE8, {resident_80051B04, part0, 12, 57}, etc, {resident_80051B04, part4, 12, 61}}},
             {"0x800BF907 alone", {mem.u8(0x800BF907), 255}, parts, offset_0},
         });
}

TEST(PartSetUps, PlaceTheLauncherWithPart0AtFactor2048) {
    const Values given{{object_stack_count, 2},
                       placement_of(mem.u16(0x80135BD4), 10, 2),
                       {mem.s16(0x80135BDC), 5},
                       {mem.s16(0x80135BE6), 6},
                       {self.u8(0x29), 1}};
    // The 13 at 0x60 is h2 of template 1, 10 * 1 + 3, the half meant for part 1's +2. The launcher
    // later uses it as the base for that offset. Part 0's 2048 is at 0x3A, the launcher's factor.
    play({"stage-e-01", 0x80115278, {self}, given},
         {{"two parts",
           {},
           parts,
           {resident_8007AAE8, {resident_80051B04, part0, 12, 5}, resident_8007AAE8, {resident_80051B04, part1, 12, 6}},
           {placed(part0, 0),
            {part0.s16(0x38), {4096, 2048, 4096}},
            {part1.s16(0x38), {4096, 4096, 4096}},
            {self.s16(0x60), 13},
            {self.s16(0x2E), 13924},
            {self.s16(0x32), -2000},
            {self.s16(0x36), 9664},
            {self.u8(0), 1},
            {self.s16(0x80), {88, 176}},
            {self.s16(0xB8), {4096, 4096, 4096}},
            {self.u8(0x29), 0},
            {self.u8(0x0D), 0}}},
          // The part is read from its link before the model from the template.
          {.name = "the order of the model call's reads",
           .answers = parts,
           .accesses = {etc, load(self.u32(0xC0)), load(mem.s16(0x80135BDC)), resident_80051B04, etc}}});
}

}  // namespace
}  // namespace test::set_a
