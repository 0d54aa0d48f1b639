/*
 * Plays small step routines that act on one actor and report through their result, mostly 0 or 1.
 * Two of them create a child and wait for it, one derives a height from the actor's z, one tests a
 * zone around the record at 0x800E7E80, and one makes a resident call while z lies in a band. The
 * rows concentrate on the edges of these ranges and on missing children.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), child = record(1), arch_record = record(2), main = Record{0x800E7E80};
// spawn_carried_prop (stage F's child steps): "make the child"
constexpr Address resident_80041718 = 0x80041718, spawn_carried_prop = 0x8012C770, resident_80041A1C = 0x80041A1C,
                  resident_8002AE0C = 0x8002AE0C;
constexpr Place child_word = self.u32(0x14), step = self.u8(0x78);

TEST(TableSteps, ChildSteps) {
    // The result is 1 whether or not a child was made. A failed spawn still overwrites the child
    // word, so the stale 5 becomes 0 and later steps can recognise that there is no child.
    play({"stage-f-01", 0x80125AE0, {self}},
         {
             {"made",
              {},
              {spawn_carried_prop, child},
              {{resident_80041718, self, 40, 8}, {spawn_carried_prop, self, 1}},
              only({child_word, child}),
              1},
             {"none made", {child_word, 5}, {}, {resident_80041718, spawn_carried_prop}, only({child_word, 0}), 1},
         });
    // Step 0 writes 1 to the child's +0x05 before the resident call, then moves to step 1, which
    // returns 1 once the child's +0x5E is 0. Without a child the call is still made, and the wait
    // counts as finished at once, so the sequence can't hang.
    play({"stage-f-01", 0x80125B20, {self}, {{child_word, child}, {child.u8(0x5E), 3}}},
         {
             {"started",
              {},
              {},
              {{resident_80041718, self, 25, 4, with({child.u8(5), 1})}},
              only({{child.u8(5), 1}, {step, 1}}),
              0},
             {"the child's +0x5E not yet 0", {step, 1}, {}, {}, only(), 0},
             {"the child's +0x5E at 0", {{step, 1}, {child.u8(0x5E), 0}}, {}, {}, only(), 1},
             {"step 2", {{step, 2}, {child_word, 0}}, {}, {}, only(), 0},
             {"no child to start", {child_word, 0}, {}, {{resident_80041718, self, 25, 4}}, only({step, 1}), 0},
             {"no child to wait for", {{step, 1}, {child_word, 0}}, {}, {}, only(), 1},
         });
}

TEST(TableSteps, ArchHeight) {
    // The band from 9376 to 11934 is mapped to angles 0 to 2048, rounded down: z 10000 gives 624 *
    // 2048 / 2558 = 499. The height is -3340 plus the sine times 128 / 4096, so 4096 gives -3212
    // and 2000 gives -3278. The record receives 1, z and the height plus 140.
    const auto arch = [](const char* name, s32 z, s32 angle, s32 sine, s32 y) {
        return Row{name,
                   {self.u16(0x36), z},
                   {math::sin, sine},
                   {{resident_80041A1C, self, 1}, {math::sin, angle}},
                   only({{self.u16(0x32), y}, {arch_record.u16(0x60), {1, u16(z), u16(y + 140)}}})};
    };
    // Outside the band just the first half at +0x60 is cleared; the two 9s behind it and the
    // actor's height of 55 must survive.
    const auto off = [](const char* name, s32 z) {
        return Row{name, {self.u16(0x36), z}, {}, {{resident_80041A1C, self, 1}}, only({arch_record.u16(0x60), 0})};
    };
    play({"stage-f-01",
          0x80125CA0,
          {self},
          {{mem.u32(0x800BF864), arch_record}, {self.u16(0x32), 55}, {arch_record.u16(0x60), {9, 9, 9}}}},
         {arch("the band's start", 9376, 0, 0, -3340), arch("its end", 11934, 2048, 0, -3340),
          arch("its middle", 10655, 1024, 4096, -3212), arch("inside, before its middle", 10000, 499, 2000, -3278),
          off("short of it", 9375), off("past it", 11935), off("a negative z", 40000)});
}

TEST(TableSteps, ZoneTest) {
    // With w 100 and h 200 the zone runs from x 8888 to 10888 and from z 8855 to 12455.
    const Values in_state_2_inside = {
        {main.u8(5), 2}, {main.u16(0x80), {100, 200}}, {main.u16(0x2E), 10000}, {main.u16(0x36), 10000}};
    // No record is passed, as the routine reads 0x800E7E80 directly. State 2 is required and both
    // far edges count as inside. One unit short of x, 8887 - 8888 wraps to a large unsigned number
    // and fails the same range test.
    play({"stage-f-01", 0x80125D68, {}, in_state_2_inside},
         {
             {.name = "inside", .holds = only(), .result = 1},
             {.name = "another state", .given = {main.u8(5), 3}, .result = 0},
             {.name = "at the far x", .given = {main.u16(0x2E), 10888}, .result = 1},
             {.name = "past the far x", .given = {main.u16(0x2E), 10889}, .result = 0},
             {.name = "short of x, wrapped", .given = {main.u16(0x2E), 8887}, .result = 0},
             {.name = "at the far z", .given = {main.u16(0x36), 12455}, .result = 1},
             {.name = "past the far z", .given = {main.u16(0x36), 12456}, .result = 0},
             {.name = "a negative h", .given = {main.u16(0x82), -1900}, .result = 0},
         });
}

TEST(TableSteps, PointCall) {
    const Values actor = {{self.u16(0x2E), 700}, {self.u16(0x36), 11742}};
    // The band from 9568 to 11742 includes both ends. A nonzero second argument passes the actor's
    // own x, 700 here, while 0 passes 9650; the height is -2560 in both cases. Outside the band
    // the result is 0 without a call, otherwise it is the answer of resident_8002AE0C.
    play({"stage-f-01", 0x80125DD8, {self, 1}, actor},
         {
             {.name = "short of the band", .given = {self.u16(0x36), 9567}, .calls = {}, .result = 0},
             {.name = "past the band", .given = {self.u16(0x36), 11743}, .calls = {}, .result = 0},
             {.name = "the actor's x",
              .answers = {resident_8002AE0C, 5},
              .calls = {{resident_8002AE0C, halves({700, -2560, 11742}), 96, 1}},
              .holds = only(),
              .result = 5},
             {.name = "the fixed x",
              .given = {{a1, 0}, {self.u16(0x36), 9568}},
              .calls = {{resident_8002AE0C, halves({9650, -2560, 9568}), 96, 1}}},
         });
}

}  // namespace
}  // namespace test
