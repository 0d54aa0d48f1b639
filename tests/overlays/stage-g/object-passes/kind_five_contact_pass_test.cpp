/*
 * Checks a pass over the object list that looks for active objects of kind 5 near the record. A
 * cursor in memory counts down from the object count as objects are taken. A candidate must lie
 * within the summed reach, measured with resident_isqrt, and then within a vertical window; the
 * first candidate that fails either test ends the pass. A touch marks the record, and an object
 * not marked before is marked too and triggers two calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object_0 = record(1), object_1 = record(2), list = record(9);
constexpr Address kind_five_contact_pass = 0x80111FB4, resident_isqrt = 0x80084080, resident_800517F8 = 0x800517F8,
                  resident_8004ED94 = 0x8004ED94;
// The cursor is decremented before the object in hand is tested, so an abort on the first of two
// objects leaves it at 1, and a completed pass leaves it at 0.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F80015E), touch_mark = self.u8(0x29);

// Two kind-5 objects at (100, y 100, 0) with self at (100, 100, 0); reaches 10 each; vertical offsets 0 and extents 10.
Values kind_five(Record e) {
    // Byte 0 at 1 and byte 2 at 5 are what let an object through to the distance test; a row that
    // changes either one has the object passed over.
    return {{e.u8(0), 1}, {e.u8(2), 5}, {e.u16(0x2E), 100}, {e.u16(0x32), 100}, {e.s16(0x80), 10}, {e.s16(0x86), 10}};
}
// With reaches of 10 and 10, a distance of 20 is still a touch and 21 is a miss. The z halfwords
// at +0x36 are not set, so a row changes the distance through x alone.
const Values setting{{mem.u32(0x1F800158), list},
                     {count, 2},
                     {list.u32(0), {object_0, object_1}},
                     {self.u16(0x2E), 100},
                     {self.u16(0x32), 100},
                     {self.s16(0x80), 10},
                     {self.s16(0x86), 10}};
// The byte at +0x2B is both the mark and the test for an earlier touch: any nonzero value seen
// here, 1 or 3, suppresses these writes and the two calls.
const Values object_0_touch{{object_0.u8(0x2B), 1}, {object_0.u8(8), 2}};
const Values object_1_touch{{object_1.u8(0x2B), 1}, {object_1.u8(8), 2}};

TEST(StageGKindFiveContactPass, MarksTouchesAndTheFirstTouchOfEachObject) {
    // Passing over and missing differ: a wrong kind or an inactive object costs no square root and
    // the pass goes on, but a miss stops it before the second object. The square root comes before
    // the vertical test, so a vertical miss still shows one call. In the offset rows, 107 - 87 is
    // 20 and passes, while 107 - 86 is 21 and fails. The last row has a call set the cursor to 0,
    // which ends the pass after the current object, so the cursor must be read from memory again
    // after the calls.
    play({"stage-g-01 stage-g-08", kind_five_contact_pass, {self}, {setting, kind_five(object_0), kind_five(object_1)}},
         {
             {"an empty list", {count, 0}, {}, {}, only({object_pass_cursor, 0})},
             {"both touched for the first time",
              {},
              {},
              {{resident_isqrt, 0},
               {resident_800517F8, object_0},
               {resident_8004ED94, 47, 65},
               resident_isqrt,
               {resident_800517F8, object_1},
               resident_8004ED94},
              only({object_0_touch, object_1_touch, {touch_mark, 1}, {object_pass_cursor, 0}}),
              any,
              {{object_pass_cursor, 2},
               {object_pass_cursor, 1},
               {touch_mark, 1},
               object_0_touch,
               {object_pass_cursor, 0},
               {touch_mark, 1},
               object_1_touch}},
             {"touched before: only the record is marked",
              {{object_0.u8(0x2B), 1}, {object_1.u8(0x2B), 3}},
              {},
              {resident_isqrt, resident_isqrt},
              only({{touch_mark, 1}, {object_pass_cursor, 0}})},
             {"a miss ends the pass",
              {object_0.u16(0x2E), 121},
              {},
              {{resident_isqrt, 21 * 21}},
              only({object_pass_cursor, 1})},
             {.name = "the x difference is read first, the record before the object",
              .accesses = {etc, load(self.u16(0x2E)), load(object_0.u16(0x2E)), load(self.u16(0x36)),
                           load(object_0.u16(0x36)), resident_isqrt, etc}},
             {"at the summed reach",
              {object_0.u16(0x2E), 120},
              {},
              {resident_isqrt, resident_800517F8, resident_8004ED94, etc},
              {object_0_touch}},
             {"other kinds are passed over",
              {object_0.u8(2), 4},
              {},
              {resident_isqrt, resident_800517F8, resident_8004ED94},
              only({object_1_touch, {touch_mark, 1}, {object_pass_cursor, 0}})},
             {"inactive ones too",
              {object_0.u8(0), 2},
              {},
              {resident_isqrt, resident_800517F8, resident_8004ED94},
              {object_1_touch}},
             // h = 110 - the object's y must lie within 0 to 20.
             {"the object's y 10 less",
              {object_0.u16(0x32), 90},
              {},
              {resident_isqrt, resident_800517F8, resident_8004ED94, etc},
              {object_0_touch}},
             {"11 less ends the pass", {object_0.u16(0x32), 89}, {}, {resident_isqrt}, only({object_pass_cursor, 1})},
             {"the object's y 10 more",
              {object_0.u16(0x32), 110},
              {},
              {resident_isqrt, resident_800517F8, resident_8004ED94, etc},
              {object_0_touch}},
             {"11 more ends the pass", {object_0.u16(0x32), 111}, {}, {resident_isqrt}, only({object_pass_cursor, 1})},
             // With the record's vertical offset 5 and the object's 2, h = 107 - the object's y.
             {"the two vertical offsets move the window",
              {{self.u16(0x84), 5}, {object_0.u16(0x84), 2}, {object_0.u16(0x32), 87}},
              {},
              {resident_isqrt, resident_800517F8, resident_8004ED94, etc},
              {object_0_touch}},
             {"one more ends the pass",
              {{self.u16(0x84), 5}, {object_0.u16(0x84), 2}, {object_0.u16(0x32), 86}},
              {},
              {resident_isqrt},
              only({object_pass_cursor, 1})},
             {"the other end",
              {{self.u16(0x84), 5}, {object_0.u16(0x84), 2}, {object_0.u16(0x32), 107}},
              {},
              {etc},
              {object_0_touch}},
             {"past it",
              {{self.u16(0x84), 5}, {object_0.u16(0x84), 2}, {object_0.u16(0x32), 108}},
              {},
              {resident_isqrt},
              only({object_pass_cursor, 1})},
             {"resident_800517F8 may end the pass",
              {},
              {resident_800517F8, sets({object_pass_cursor, 0})},
              {resident_isqrt, resident_800517F8, resident_8004ED94},
              {object_pass_cursor, 0}},
         });
}

TEST(StageGKindFiveContactPass, StageG08EntersAtTheKindTest) {
    // The entry lies inside the loop, so the registers must hold what the loop would have set: the
    // record in s1, the object in s0 and the scratch base in s4, from which the cursor is 0x182
    // bytes away. The return address is read from the stack at offset 36, which is why both rows
    // leave at 0x80101234. The cursor is not set and counts as 0, so no further object is taken.
    play({"stage-g-08",
          0x80112020,
          {},
          {setting,
           kind_five(object_0),
           {{s1, self}, {s0, object_0}, {s3, 1}, {s4, 0x1F800000}, {stack.u32(36), 0x80101234}}}},
         {{.name = "the last object in hand",
           .calls = {resident_isqrt, {resident_800517F8, object_0}, {resident_8004ED94, 47, 65}},
           .holds = only({object_0_touch, {touch_mark, 1}}),
           .exit = 0x80101234},
          {.name = "another kind", .given = {object_0.u8(2), 6}, .calls = {}, .holds = only(), .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
