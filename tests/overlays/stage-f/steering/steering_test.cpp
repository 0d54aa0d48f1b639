/*
 * Checks two steering routines that turn an input direction into a speed, a limit and a heading,
 * and the reader that takes that direction from the pad. They meet in two bytes of the actor: the
 * reader stores input_direction and input_level, and both steering routines read them, with bit
 * 0x80 of the direction meaning no input. The steering tests share one speed table, over which a
 * row lays its own values.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), pad{0x800ECF48};
// A row names the answer of a resident call as well as its arguments, so an answer of 0x10 from
// resident_angle_approach must become the new heading.
constexpr Address steer_with_turnaround = 0x8010D0B4, steer = 0x8010D49C, read_input_direction = 0x8010DAB4,
                  resident_angle_approach = 0x800776F8, resident_atan2 = 0x80085690;
// In the rows below, steering is 0 while the actor moves, 2 after a stop and 4 during a
// turnaround; turnaround_heading keeps the direction that a stop then gives the actor.
constexpr Place speed = self.s16(0x44), heading = self.u16(0x56), speed_table_index = self.u8(0x6D),
                turnaround_count = self.s16(0x96), input_direction = self.u8(0x147), steering = self.u8(0x149),
                input_level = self.s8(0x14B), speed_limit = self.s16(0x15E), fast_mode = self.u8(0x165),
                turnaround_heading = self.u16(0x172), flag_bits_174 = self.u8(0x174), view_yaw = mem.u16(0x1F8000F2),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF84D = mem.u8(0x800BF84D);

// Entry 1 of the speed table: start 400, acceleration 80, limit 2000, brake 800; entry 3 brakes by 4.
const Values profiles{{mem.s16(0x800A455C + 8), {400, 80, 2000, 800}},
                      {mem.s16(0x800A455C + 24), {40, 8, 200, 4}},
                      {speed_table_index, 1}};

Call turned(int target, int from, int step) { return {resident_angle_approach, target, from, step}; }

/// A row that checks only what it holds.
Row expect(const char* name, const Values& given, const Values& holds) {
    return {.name = name, .given = given, .holds = holds};
}

// The table's 400, 80, 2000 and 800 are scaled by 5/4 before use. Above the limit the step down is
// the scaled brake less 576: 1000 - 576 = 424 takes 3000 to 2576, and 2600 ends at 2500 because
// 2176 would undershoot the limit. Flag value 0x20 selects entry 3, whose brake of 4 scales to 5,
// so the step is 5 - 576 = -571 and 1000 becomes 1571.
TEST(SteeringWithTurnaround, TakesFiveQuartersOfTheProfile) {
    // Start 500, acceleration 100, limit 2500, brake 1000, deceleration above the limit 424.
    const Values with_input{{input_direction, 0}, {heading, 0}};
    // The target angle is the input direction times 32 less the view yaw, in a circle of 0x1000:
    // 0x20 * 32 - 0x100 = 0x300. From a stop the start speed is added without a clamp, 2400 + 500
    // = 2900, while a moving actor gains 100 and is held at 2500. Fast mode raises the gain to 300
    // and the limit to 2500 * 19 / 16 = 2968, but with both progress bytes set the gain stays at
    // 100 and the limit becomes 0xC0F.
    play({"stage-f-01", steer_with_turnaround, {self}, profiles + Values{{speed, 1000}}},
         {
             {"no input brakes",
              {input_direction, 0x80},
              {},
              {},
              only({{speed, 0}, {speed_limit, 2500}, {steering, 2}})},
             {"and keeps the speed above 0",
              {{input_direction, 0x80}, {speed, 1500}},
              {},
              {},
              only({{speed, 500}, {speed_limit, 2500}})},
             {"a stop ends a turnaround",
              {{input_direction, 0x80}, {steering, 4}, {turnaround_heading, 0x123}},
              {},
              {},
              only({{speed, 0}, {speed_limit, 2500}, {steering, 2}, {heading, 0x123}})},
             {"speeds up toward the input",
              with_input,
              {resident_angle_approach, 0x10},
              {turned(0, 0, 0x80)},
              only({{speed, 1100}, {speed_limit, 2500}, {heading, 0x10}})},
             {"from below the start speed", with_input + Values{{speed, -5}}, {}, {turned(0, 0, 0x80)}, {{speed, 500}}},
             expect("held at the limit", with_input + Values{{speed, 2450}}, {{speed, 2500}}),
             expect("slows above it", with_input + Values{{speed, 3000}}, {{speed, 2576}}),
             expect("down to it", with_input + Values{{speed, 2600}}, {{speed, 2500}}),
             {"from a stop, unclamped",
              with_input + Values{{speed, 2400}, {steering, 2}},
              {},
              {turned(0, 0, 0x80)},
              {{speed, 2900}, {steering, 0}}},
             {"against the view",
              {{input_direction, 0x20}, {heading, 0}, {view_yaw, 0x100}},
              {},
              {turned(0x300, 0, 0x80)},
              {}},
             expect("the fast-mode flag", with_input + Values{{fast_mode, 1}}, {{speed, 1300}, {speed_limit, 2968}}),
             expect("input level 1", with_input + Values{{input_level, 1}}, {{speed_limit, 0xF13}}),
             expect("input level 2", with_input + Values{{input_level, 2}}, {{speed_limit, 0x1553}}),
             expect("input level 3", with_input + Values{{input_level, 3}}, {{speed_limit, 2500}}),
             {.name = "reads the input level once",
              .given = with_input + Values{{input_level, 2}},
              .accesses = {etc, load(fast_mode), load(input_level, 2), store(speed_limit, 0x1553),
                           load(input_direction), etc}},
             expect("the fixed profile entry", with_input + Values{{flag_bits_174, 0x20}},
                    {{speed, 1571}, {speed_limit, 250}}),
             expect("bytes 0x800BF816 and 0x800BF84D",
                    with_input + Values{{progress_800BF816, 1}, {progress_800BF84D, 1}, {fast_mode, 1}},
                    {{speed, 1100}, {speed_limit, 0xC0F}}),
             expect("byte 0x800BF816 alone", with_input + Values{{progress_800BF816, 1}}, {{speed_limit, 2500}}),
         });
}

// Opposite means that target minus heading, modulo 0x1000, lies strictly between 0x600 and 0xA00.
// For target 0x600, headings 0xFFF and 0xC01 give 0x601 and 0x9FF and start a turnaround, while 0
// and 0xC00 give 0x600 and 0xA00 and only turn.
TEST(SteeringWithTurnaround, TurnsAroundWhenTheTargetIsOpposite) {
    // The input points to 0x800 while the actor heads for 0.
    const Values opposite{{input_direction, 0x40}, {heading, 0}};
    // The exit speed is the limit of 2500, so the threshold is 1875: 2000 starts a turnaround and
    // brakes by 1000 in the same frame, while 1874 loses only the acceleration of 100 and goes on
    // turning. When braking would take 900 below 0, the actor leaves at 2500 with steering 0. That
    // exit does not depend on the target still being opposite; with input 0 the speeds are the
    // same, but resident_angle_approach is called as well.
    play({"stage-f-01", steer_with_turnaround, {self}, profiles + opposite},
         {
             {"at 3/4 of the exit speed or more: starts",
              {speed, 2000},
              {},
              {},
              only({{speed, 1000},
                    {speed_limit, 2500},
                    {steering, 4},
                    {turnaround_count, 1},
                    {turnaround_heading, 0x800}})},
             expect("far above it", {speed, 9000}, {{turnaround_count, 2}, {speed, 8000}}),
             {"below 3/4 of the exit speed: slows and turns",
              {speed, 1874},
              {},
              {turned(0x800, 0, 0x80)},
              {{speed, 1774}, {steering, 0}}},
             {"not below 0", {{speed, 50}, {steering, 2}}, {}, {turned(0x800, 0, 0x80)}, {{speed, 0}, {steering, 2}}},
             {"braking", {{speed, 1500}, {steering, 4}}, {}, {}, only({{speed, 500}, {speed_limit, 2500}})},
             {"the turnaround ends",
              {{speed, 900}, {steering, 4}},
              {},
              {},
              only({{speed, 2500}, {speed_limit, 2500}, {steering, 0}, {heading, 0x800}})},
             expect("no brake", {{speed, 2000}, {mem.s16(0x800A455C + 14), 0}}, {{turnaround_count, 1}, {speed, 2000}}),
             {"0x600 is not opposite", {input_direction, 0x30}, {}, {turned(0x600, 0, 0x80)}, {{steering, 0}}},
             expect("0x601 is", {{input_direction, 0x30}, {heading, 0xFFF}, {speed, 2000}}, {{steering, 4}}),
             expect("0x9FF is", {{input_direction, 0x30}, {heading, 0xC01}, {speed, 2000}}, {{steering, 4}}),
             {"0xA00 is not", {{input_direction, 0x30}, {heading, 0xC00}}, {}, {turned(0x600, 0xC00, 0x80)}, {}},
             {"no longer opposite: the turnaround ends while turning",
              {{input_direction, 0}, {speed, 900}, {steering, 4}},
              {},
              {turned(0, 0, 0x80)},
              {{speed, 2500}, {steering, 0}}},
             {"no longer opposite: still braking",
              {{input_direction, 0}, {speed, 1500}, {steering, 4}},
              {},
              {turned(0, 0, 0x80)},
              {{speed, 500}, {steering, 4}}},
         });
}

// steer uses the table values unscaled and turns by 0x40 where the other routine turns by 0x80.
// Input 0x40 gives target 0x800, which is 0x700 away from heading 0x100 and so opposite, yet the
// actor speeds up to 1080 and a leftover steering value of 4 becomes 0.
TEST(SimpleSteering, UsesTheProfileAsItIs) {
    const Values with_input{{input_direction, 0}, {heading, 0x100}};
    // The step down is again the brake less 576, here 224, so 2300 becomes 2076. Fast mode takes
    // 19/16 of gain and limit, 80 to 95 and 2000 to 2375, and overrides input level 2, which alone
    // gives 0x110F.
    play({"stage-f-01", steer, {self}, profiles + Values{{speed, 1000}}},
         {
             {"no input brakes", {input_direction, 0x80}, {}, {}, only({{speed, 200}, {speed_limit, 2000}})},
             {"to a stop",
              {{input_direction, 0xA0}, {speed, 300}, {heading, 9}},
              {},
              {},
              only({{speed, 0}, {speed_limit, 2000}, {steering, 2}})},
             {"speeds up and turns slowly",
              with_input,
              {resident_angle_approach, 0xC0},
              {turned(0, 0x100, 0x40)},
              only({{speed, 1080}, {speed_limit, 2000}, {heading, 0xC0}})},
             expect("from a stop, unclamped", with_input + Values{{speed, 1900}, {steering, 2}},
                    {{speed, 2300}, {steering, 0}}),
             {"an opposite target, no turnaround",
              with_input + Values{{input_direction, 0x40}, {steering, 4}},
              {},
              {turned(0x800, 0x100, 0x40)},
              {{speed, 1080}, {steering, 0}}},
             expect("slows above the limit", with_input + Values{{speed, 2300}}, {{speed, 2076}}),
             expect("the fast-mode flag", with_input + Values{{fast_mode, 1}, {input_level, 2}},
                    {{speed, 1095}, {speed_limit, 2375}}),
             expect("input level 1", with_input + Values{{input_level, 1}}, {{speed_limit, 0xC0F}}),
             expect("input level 2", with_input + Values{{input_level, 2}}, {{speed_limit, 0x110F}}),
             {.name = "reads the input level once",
              .given = with_input + Values{{input_level, 3}},
              .accesses = {etc, load(fast_mode), load(input_level, 3), load(mem.s16(0x800A455C + 12)),
                           store(speed_limit, 2000), etc}},
             expect("bytes 0x800BF816 and 0x800BF84D change nothing",
                    with_input + Values{{progress_800BF816, 1}, {progress_800BF84D, 1}}, {{speed_limit, 2000}}),
         });
}

// Directions run in a circle of 0x80: the four buttons lie 0x20 apart, and two neighbours give the
// value halfway, as 0x20 with 0x40 gives 0x10. Without a usable direction the old one is kept and
// marked with bit 0x80, so 0x23 becomes 0xA3, and the level drops to 0.
TEST(InputDirection, ReadsTheButtonsOrTheAxes) {
    // The axes are used in the rows where kind is 7 and one of them is not 0; kind 4, or both axes
    // at 0, falls back to the buttons.
    const Place buttons = pad.u16(0xC), kind = pad.u16(0), axis_x = pad.s8(0xA), axis_y = pad.s8(0xB);
    // Buttons give level 3. The play starts from direction 0x23 and level 7, which no pressed row
    // expects, so both stores must happen.
    const auto pressed = [&](int bits, int angle) {
        return Row{
            .name = "buttons", .given = {buttons, bits}, .holds = only({{input_direction, angle}, {input_level, 3}})};
    };
    // resident_atan2 takes y before x, and its answer is divided by 32 and cut to seven bits:
    // 0x1C00 gives 0xE0 and then 0x60, and 0x1005 gives 0x80 and then 0. The axes are loaded a
    // second time for the call, after the level is stored, and the access row fixes that order.
    play({"stage-f-01", read_input_direction, {self}, {{input_direction, 0x23}, {input_level, 7}}},
         {
             pressed(0x20, 0x00),
             pressed(0x60, 0x10),
             pressed(0x40, 0x20),
             pressed(0xC0, 0x30),
             pressed(0x80, 0x40),
             pressed(0x90, 0x50),
             pressed(0x10, 0x60),
             pressed(0x30 | 0x100, 0x70),
             {"none", {}, {}, {}, only({{input_direction, 0xA3}, {input_level, 0}})},
             {"left and right", {buttons, 0xA0}, {}, {}, only({{input_direction, 0xA3}, {input_level, 0}})},
             {"up and down", {buttons, 0x50}, {}, {}, only({{input_direction, 0xA3}, {input_level, 0}})},
             {"three", {buttons, 0x70}, {}, {}, only({{input_direction, 0xA3}, {input_level, 0}})},
             {"the axes",
              {{kind, 7}, {axis_x, 0}, {axis_y, -64}, {pad.u8(8), 2}, {pad.u8(9), 5}, {buttons, 0x20}},
              {resident_atan2, 0x1C00},
              {{resident_atan2, -64, 0}},
              only({{input_direction, 0x60}, {input_level, 5}})},
             {.name = "reads each level once, then the axes as the call takes them",
              .given = {{kind, 7}, {axis_y, -64}, {pad.u8(8), 2}, {pad.u8(9), 5}},
              .accesses = {load(axis_x), load(axis_y), load(kind), load(pad.u8(8)), load(pad.u8(9)),
                           store(input_level, 5), load(axis_y), load(axis_x), resident_atan2, etc}},
             {"axes without levels",
              {{kind, 7}, {axis_x, 1}},
              {resident_atan2, 0x1005},
              {{resident_atan2, 0, 1}},
              only({{input_direction, 0}, {input_level, 0}})},
             {"a pad of another kind",
              {{kind, 4}, {axis_x, 5}, {buttons, 0x40}},
              {},
              {},
              only({{input_direction, 0x20}, {input_level, 3}})},
             {"axes at 0", {{kind, 7}, {buttons, 0x40}}, {}, {}, only({{input_direction, 0x20}, {input_level, 3}})},
         });
}

}  // namespace
}  // namespace test
