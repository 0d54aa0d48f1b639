/*
 * Checks two routines that take their positions and signals from other records. run_follower
 * places the actor anew by the mode byte at +0x5E, and run_countdown walks byte +5 through a wait,
 * a handover to resident_8004BD64 that lasts until the parent's byte at +0xBF is set, a second
 * countdown that moves y, and an end. Both find those records through pointers in the actor, its
 * parent and the main actor, which must all be set before a play.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part = record(2), linked = record(3), second = record(4),
                 record_D0 = record(5), record_DC = record(6);
constexpr Address run_follower = 0x80116764, run_countdown = 0x80116A0C;
constexpr Address resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_8004BD64 = 0x8004BD64, resident_80074590 = 0x80074590,
                  resident_8003116C = 0x8003116C;
constexpr Place call_flag = self.u8(1), state = self.u8(4), sub_state = self.u8(5), placement = self.u8(0x5E),
                x = self.u16(0x2E), y = self.u16(0x32), z = self.u16(0x36), heading = self.u16(0x56),
                countdown = self.u16(0x40), part_0C = second.u16(0x0C), signal = parent.u8(0xBF);
constexpr Place sequence = self.u8(5);  // the countdown variant's word for +5
constexpr Record main_actor{0x800E7E80};

// Mode 0 takes its height from part and mode 2 takes linked's plus 20, so the two differ here,
// 2000 against 500.
const Values records{{self.u32(0x10), parent},   {self.u32(0xC4), second}, {parent.u32(0xC0), part},
                     {parent.u32(0xD0), linked}, {parent.u16(0x56), 2000}, {part.u16(0x2C), {1000, 0, 2000, 0, 3000}},
                     {linked.u16(0x30), 500}};

// Modes 0 and 2 add distance * cos / 4096 to x and subtract distance * sin / 4096 from z. With
// distance 120, a cosine of 2048 gives 1000 + 60 and a sine of -4096 gives 3000 + 120. Mode 2 also
// turns the heading back by a quarter circle, 2000 - 1024 = 976.
TEST(Follower, PlacesItselfByItsMode) {
    const Values linked_records{
        {main_actor.u32(0xD0), record_D0}, {main_actor.u32(0xDC), record_DC}, {main_actor.u16(0x56), 0x345}};
    // The midpoint rounds toward zero: (3 - 4) / 2 is 0 and -7 / 2 is -3, stored as 0xFFFD; y
    // gains 32 on top. In sub-state 1 of mode 2 the value at +0x0C drops by 64 a frame but not
    // below 2048, so 2050 ends at 2048 and moves on to sub-state 2.
    play({"stage-f-01", run_follower, {self}, records + linked_records},
         {
             {"mode 0: 50 along the parent's heading",
              {},
              {{resident_cos, 4096}, {resident_sin, 4096}},
              {{resident_cos, 2000}, {resident_sin, 2000}, {resident_8007778C, self}},
              only({{x, 1050}, {y, 2000}, {z, 2950}, {heading, 2000}})},
             {"mode 1: the midpoint of the main actor's two records",
              {{placement, 1}, {record_D0.s32(0x2C), {3, 7, -7}}, {record_DC.s32(0x2C), {-4, 0, 0}}, {call_flag, 1}},
              {},
              {resident_8007778C, resident_800517F8},
              only({{x, 0}, {y, 3 + 32}, {z, 0xFFFD}, {heading, 0x345}})},
             {"mode 2: 120 along the parent's heading",
              {placement, 2},
              {{resident_cos, 2048}, {resident_sin, -4096}},
              {{resident_cos, 2000}, {resident_sin, 2000}, resident_8007778C},
              only({{x, 1060}, {y, 520}, {z, 3120}, {heading, 976}})},
             {"mode 2, sub-state 1: +0x0C reaches 2048",
              {{placement, 2}, {sub_state, 1}, {part_0C, 2050}},
              {},
              {resident_cos, resident_sin, resident_8007778C},
              {{part_0C, 2048}, {sub_state, 2}}},
             {"+0x0C at 2048 already",
              {{placement, 2}, {sub_state, 1}, {part_0C, 2048}},
              {},
              {resident_cos, resident_sin, resident_8007778C},
              {{part_0C, 2048}, {sub_state, 1}}},
             {"+0x0C steps down by 64",
              {{placement, 2}, {sub_state, 1}, {part_0C, 4096}},
              {},
              {resident_cos, resident_sin, resident_8007778C},
              {{part_0C, 4032}, {sub_state, 1}}},
             {"mode 2 in sub-state 2",
              {{placement, 2}, {sub_state, 2}},
              {},
              {resident_cos, resident_sin, resident_8007778C}},
             {"no placement in sub-state 3", {{placement, 2}, {sub_state, 3}}, {}, {resident_8007778C}, only()},
             // The flag's test leaves it in v0, over resident_8007778C's answer.
             {"mode 5", {placement, 5}, {{resident_8007778C, 7}}, {resident_8007778C}, only(), 0},
         });
}

// A countdown ends in the frame that takes it to exactly -1: 0 becomes 0xFFFF and moves on, while
// 0x8000 and 0xFFF0 are negative already and simply count on. The 16 set for the second countdown
// therefore lasts 17 frames, and y gains 10 in each, the last included, 170 in all.
TEST(Countdown, WaitsMovesAndSignals) {
    const Values start = records
                         + Values{{mem.u32(0x80109594), {0x80116A50, 0x80116A64, 0x80116A90, 0x80116ADC, 0x80116B28}},
                                  {main_actor.u32(0xD0), record_D0},
                                  {main_actor.u32(0xDC), record_DC},
                                  {y, 100}};
    // The access row fixes that y is loaded after resident_8004BD64 returns, so the 32 comes off
    // whatever height that call leaves. At the end, state 3 and the cleared signal byte must be
    // stored before resident_8003116C is called.
    play(
        {"stage-f-01", run_countdown, {self}, start},
        {
            {"the first frame", {}, {}, {}, only({{countdown, 11}, {sequence, 1}})},
            {"the wait", {{sequence, 1}, {countdown, 5}}, {}, {}, only({countdown, 4})},
            {"the wait ends",
             {{sequence, 1}, {countdown, 0}},
             {},
             {},
             only({{countdown, 0xFFFF}, {sequence, 2}, {call_flag, 1}})},
            {"a countdown that wraps", {{sequence, 1}, {countdown, 0x8000}}, {}, {}, only({countdown, 0x7FFF}), 0x7FFF},
            {"a negative countdown", {{sequence, 1}, {countdown, 0xFFF0}}, {}, {}, only({countdown, 0xFFEF}), 0xFFEF},
            {"handed to resident_8004BD64, y less 32",
             {sequence, 2},
             {},
             {{resident_8004BD64, self, 0, record_DC, record_D0, 0}},
             only({{y, 68}, {call_flag, 1}})},
            {.name = "the parent's signal byte set",
             .given = {{sequence, 2}, {signal, 1}},
             .calls = {resident_8004BD64},
             .holds = only({{y, 68}, {countdown, 16}, {sequence, 3}, {call_flag, 1}}),
             .accesses = {etc, resident_8004BD64, load(self.u16(0x32)), load(self.u32(0x10)), store(self.u16(0x32), 68),
                          etc}},
            {"y gains 10", {{sequence, 3}, {countdown, 5}}, {}, {}, only({{countdown, 4}, {y, 110}, {call_flag, 1}})},
            {"the second countdown ends",
             {{sequence, 3}, {countdown, 0}},
             {},
             {{resident_80074590, 2, 14, 0, with({sequence, 4})}},
             only({{countdown, 0xFFFF}, {sequence, 4}, {y, 110}, {call_flag, 1}})},
            {"the end",
             {{sequence, 4}, {signal, 1}},
             {},
             {{resident_8003116C, 2050, halves({any, 8750, any, -2560, any, 10110}), -50,
               with({{state, 3}, {signal, 0}})},
              {resident_80074590, 56, 5, 0}},
             only({{state, 3}, {signal, 0}, {call_flag, 1}})},
            {"past the end", {sequence, 7}, {}, {}, only({call_flag, 1})},
        });
}

}  // namespace
}  // namespace test
