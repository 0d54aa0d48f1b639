/*
 * Checks a companion record that copies its parent's position and derives two values from the
 * height between the parent and a ground point. While running, the routine follows the parent's
 * display flag, copies the position, places the ground point, then stores and limits each value. A
 * negative value clears the display flag again, so the order of the stores matters. Other
 * lifecycle numbers set the record up, hand it on or leave it alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address shadow_companion_behaviour = 0x80112D80, resident_8007A624 = 0x8007A624;
// The halfwords from +0x48 are x, ground point y and z in whole units, followed by the two values.
constexpr Place lifecycle = self.u8(4), display_flag = self.u8(1), ground_point_y = self.s16(0x4A),
                first_value = self.s16(0x4E), second_value = self.s16(0x50);
// parent_y is the upper half of the position word at +0x30, so a parent_y of 300 is copied as 300
// << 16.
constexpr Place parent_y = parent.s16(0x32), base_offset = parent.s16(0x84), airborne = parent.u8(0xBF),
                view_y_offset = mem.s16(0x1F800240);

// The parent's flag at +1 has to be set here. With it clear, the routine only clears its own flag
// and computes nothing.
const Values running{{self.u32(0x10), parent}, {lifecycle, 1}, {parent.u8(1), 1}};

TEST(ShadowCompanion, ValuesFallAsTheParentRisesAboveTheGroundPoint) {
    // h is how far the ground point lies below the parent, as y grows downward. Every row fits 88
    // - ((h - 80) >> 2) for the first value, kept within 0 to 128, and 256 - ((h - 80) >> 2) for
    // the second, kept within 0 to 256.
    struct Row {
        const char* name;
        s32 h, first_value, second_value, display_flag;
    };
    // For h = 90 the shift gives 2, so the values are 86 and 254. For h = 79 it turns -1 into -1,
    // not 0, so the first is 89 and the second is cut from 257 to 256. At 436 the first is -1,
    // which is what clears the flag; an exact 0 at 435 keeps it.
    const Row rows[] = {
        {"on the ground", 90, 86, 254, 1},
        {"first value just reaches 0", 435, 0, 168, 1},
        {"first value below 0 clears the display flag", 436, 0, 167, 0},
        {"second value just reaches 0", 1107, 0, 0, 0},
        {"second value below 0", 1108, 0, 0, 0},
        {"ground point above the parent", -100, 128, 256, 1},
        {"shift rounds toward minus infinity", 79, 89, 256, 1},
    };
    for (const Row& row : rows) {
        play(
            {"stage-i-01", shadow_companion_behaviour, {self}, running + Values{{parent_y, 300}, {base_offset, row.h}}},
            {{.name = row.name,
              .calls = {},
              .holds = {{ground_point_y, 300 + row.h},
                        {first_value, row.first_value},
                        {second_value, row.second_value},
                        {display_flag, row.display_flag}}}});
    }
}

// The raw negative value reaches memory before the 0 that replaces it, so the stores are compared
// one by one and not just by their final values. The flag is set to 1 first, and a later clamp can
// then clear it.
TEST(ShadowCompanion, ANegativeValueIsClearedBeforeTheFlag) {
    // The stores of a running call in order: the copied position, the ground point, then each value with its clamp.
    const auto copied = [](s32 h) {
        return Values{{display_flag, 1},         {self.u32(0x2C), 0}, {self.u32(0x30), 300 << 16},
                      {self.u32(0x34), 0},       {self.s16(0x48), 0}, {self.s16(0x4C), 0},
                      {ground_point_y, 300 + h}, {self.s16(0x58), 0}, {self.u16(0x56), 0}};
    };
    play({"stage-i-01", shadow_companion_behaviour, {self}, running + Values{{parent_y, 300}}},
         {
             {.name = "first value below 0",
              .given = {base_offset, 436},
              .stores =
                  copied(436) + Values{{first_value, -1}, {first_value, 0}, {display_flag, 0}, {second_value, 167}}},
             {.name = "both values below 0",
              .given = {base_offset, 1108},
              .stores = copied(1108)
                        + Values{{first_value, -169},
                                 {first_value, 0},
                                 {display_flag, 0},
                                 {second_value, -1},
                                 {second_value, 0},
                                 {display_flag, 0}}},
         });
}

TEST(ShadowCompanion, CopiesTheParentAndPlacesAnAirborneParentsGroundPointByViewYOffset) {
    // The upper half of the y word is 0xFFF0, or -16, which agrees with the parent_y given in the
    // first row. The lower halves are not zero, so a copy of whole units alone would be noticed.
    const Values parent_position{{parent.u32(0x2C), {0x00120345, 0xFFF06789, 0x0034ABCD}}, {parent.u16(0x56), 0x0ABC}};
    // On the ground the point is -16 + 90 = 74. For the airborne parent it is 90 - 1568 - 800 =
    // -2278, far above the parent, so both values stop at their upper limits.
    play({"stage-i-01", shadow_companion_behaviour, {self}, fill(self, 0x60, 0xEE) + running + parent_position},
         {
             {.name = "on the ground",
              .given = {{parent_y, -16}, {base_offset, 90}},
              .calls = {},
              .holds = only({{display_flag, 1},
                             {self.u32(0x2C), {0x00120345, 0xFFF06789, 0x0034ABCD}},
                             {self.s16(0x48), {0x0012, 74, 0x0034, 86, 254}},
                             {self.u16(0x56), {0x0ABC, 0}}})},
             {.name = "airborne",
              .given = {{parent_y, 0}, {base_offset, 90}, {airborne, 1}, {view_y_offset, 800}},
              .holds = {{ground_point_y, 90 - 1568 - 800}, {first_value, 128}, {second_value, 256}, {display_flag, 1}}},
             {.name = "parent's display flag clear: only the flag follows",
              .given = {{parent.u8(1), 0}, {display_flag, 1}},
              .calls = {},
              .holds = only({display_flag, 0})},
         });
}

TEST(ShadowCompanion, LifeCycle) {
    // The record is filled with 0xEE so that fields set to 0, such as +0x0E and +0x54, differ from
    // what was there before.
    play({"stage-i-01", shadow_companion_behaviour, {self}, fill(self, 0x60, 0xEE)},
         {
             {.name = "set-up",
              .given = {lifecycle, 0},
              .calls = {},
              .holds = only({{lifecycle, 1}, {self.s16(0x0E), 0}, {self.s16(0x40), {200, 140}}, {self.s16(0x54), 0}}),
              .stores = {{self.s16(0x40), 200},
                         {lifecycle, 1},
                         {self.s16(0x54), 0},
                         {self.s16(0x42), 140},
                         {self.s16(0x0E), 0}}},
             {"handed to resident_8007A624 in 2", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624 in 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 and up untouched", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
