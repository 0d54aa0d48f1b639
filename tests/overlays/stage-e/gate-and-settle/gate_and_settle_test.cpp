/*
 * Checks two small routines of one overlay: a gate that answers 1 only while a position, an area
 * key and several flag bytes all agree, and a step that moves a height by 8 until it settles. The
 * gate's cases start from a passing state and spoil one condition at a time.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place ref_position_x = mem.u16(0x1F800160), area_key = mem.u8(0x1F800207);

TEST(StageGate, AnswersOneInsideTheWindowWhenEveryConditionHolds) {
    // Both ends of the window, 20720 and 21215, are inside it. The bit numbers in the names are
    // masks: 0xFB sets the whole byte except mask 4 and still passes.
    play({"stage-e-02", 0x80112784, {}, {{area_key, 10}, {ref_position_x, 20720}}},
         {
             {.name = "at the window's start", .calls = {}, .holds = only(), .result = 1},
             {.name = "at its end", .given = {ref_position_x, 21215}, .result = 1},
             {.name = "before it", .given = {ref_position_x, 20719}, .result = 0},
             {.name = "after it", .given = {ref_position_x, 21216}, .result = 0},
             {.name = "a negative x", .given = {ref_position_x, 0x8000}, .result = 0},
             {.name = "the area key at 9", .given = {area_key, 9}, .result = 0},
             {.name = "or 11", .given = {area_key, 11}, .result = 0},
             {.name = "bit 4 of 0x800BF881 set", .given = {mem.u8(0x800BF881), 4}, .result = 0},
             {.name = "its other bits", .given = {mem.u8(0x800BF881), 0xFB}, .result = 1},
             {.name = "bit 0x200 of 0x800BF89E set", .given = {mem.u16(0x800BF89E), 0x200}, .result = 0},
             {.name = "bit 0x100 of it", .given = {mem.u16(0x800BF89E), 0x100}, .result = 1},
             {.name = "byte 0x800BF873 set", .given = {mem.u8(0x800BF873), 1}, .result = 0},
             {.name = "byte 0x800BF9FF set", .given = {mem.u8(0x800BF9FF), 3}, .result = 0},
         });
}

TEST(HeightSettle, SettlesEightAtATime) {
    // The sum is cut to 16 bits before it is compared with -6834: 32760 + 8 wraps to -32768, which
    // lies below the limit and so has not settled. A start past the limit, such as 0, is pulled
    // back to -6834.
    const struct {
        int from, to, settled;
    } steps[] = {{-6900, -6892, 0}, {-6843, -6835, 0}, {-6842, -6834, 1}, {0, -6834, 1}, {32760, -32768, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.from);
        play({"stage-e-02", 0x80112DA0, {self}, {self.s16(0x32), s.from}},
             {{.name = "steps", .calls = {}, .holds = only({self.s16(0x32), s.to}), .result = s.settled}});
    }
}

}  // namespace
}  // namespace test
