/*
 * Runs the bob routine at 0x8010A668 one call at a time and checks the calls, values and result it
 * leaves. The state byte at +7 picks one of seven code addresses in a table, and that step moves y
 * by the old speed before it stores the new one. A larger y is higher: rises add the speed, falls
 * subtract it until y meets a rest height below the level.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// leap (0x8010A668) is stage L's "bob-at-level routine". Stage L names +0x148 only "the flag".
constexpr Address resident_80058304 = 0x80058304, resident_8003116C = 0x8003116C, resident_800312D4 = 0x800312D4,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80, leap = 0x8010A668;
// The s16 at +0x32 is the upper half of the 16.16 number at +0x30. A step changes fine_y by speed
// * 256, so a speed of 256 is one whole unit a call.
constexpr Place bob_state = self.u8(7), fine_y = self.s32(0x30), y = self.s16(0x32), launch_parameter = self.u16(0x4A),
                vertical_speed = self.s16(0x50), height_term = self.s16(0x62), flag_148 = self.u8(0x148),
                level_height = mem.s16(0x1F80019E), area_number = mem.u8(0x800BF870), frame_tick = mem.u16(0x1F80017C);

// Stage L's table of the bob states, as the overlay's data holds it.
const Values table{
    {mem.u32(0x80108FC0), {0x8010A6D8, 0x8010A744, 0x8010A780, 0x8010A7D0, 0x8010A7D0, 0x8010A8E0, 0x8010A924}},
    {level_height, 100},
    {area_number, 3},
    {frame_tick, 1}};

// Leaves no fraction, so a row can sit exactly on a limit: at(80) stores 5242880 and y reads 80.
Values at(int whole_y) { return {{fine_y, whole_y * 65536}}; }

TEST(BobAtLevel, RunsItsStatesInStageL) {
    // The launch adds half of launch_parameter - 12800, held to 0..1536, to 5120: 12802 gives
    // 5121. The rest height is 100 - 20 = 80, yet y stands at the level's 100 during a landing
    // call. The flag is set when y less half the height term is above the level: -3 halves to -1,
    // so y 99 gives 100 and no flag, where rounding down to -2 would give 101 and set it.
    play({"stage-l-01", leap, {self, 0}, table},
         {
             {"bit 0 of +0x145 set: does nothing",
              {fill(self, 0x190, 0), {self.u8(0x145), 1}, {bob_state, 0}},
              {},
              {},
              only(),
              1},
             {"launch at the lowest speed",
              {{bob_state, 0}, {launch_parameter, 45568}, at(0)},
              {},
              {{resident_80058304, self, 2}},
              {{vertical_speed, 5120 - 384}, {bob_state, 1}}},
             {"launch at the highest speed",
              {{bob_state, 0}, {launch_parameter, 15872}, at(0)},
              {},
              {{resident_80058304, self, 2}},
              {{vertical_speed, 6656 - 384}}},
             {"launch, in between",
              {{bob_state, 0}, {launch_parameter, 12802}, at(0)},
              {},
              {etc},
              {{vertical_speed, 5121 - 384}}},
             {"turning point in area 14",
              {{bob_state, 2}, {area_number, 14}, {vertical_speed, 0}, at(300)},
              {},
              {{resident_800312D4, 3853, self + 0x2C, -10}},
              {{bob_state, 3}, {vertical_speed, 384}}},
             {"settles exactly at the rest height, area 14",
              {{bob_state, 3}, {area_number, 14}, {vertical_speed, 0}, at(80)},
              {},
              {{resident_800312D4, 3846, self + 0x2C, -10, with({y, 100})}},
              {{y, 80}, {bob_state, 6}, {vertical_speed, 0}}},
             {"one unit above: no settling",
              {{bob_state, 3}, {vertical_speed, 0}, at(81)},
              {},
              {},
              {{y, 81}, {bob_state, 3}, {vertical_speed, 384}}},
             {"the fall is capped after the step that used the old speed",
              {{bob_state, 3}, {vertical_speed, 3900}, at(300)},
              {},
              {},
              {{fine_y, 300 * 65536 - 3900 * 256}, {vertical_speed, 4096}}},
             {"resting: falls back and settles, area 0, the state kept",
              {{bob_state, 6}, {area_number, 0}, {vertical_speed, 256}, at(81)},
              {},
              {{resident_8003116C, 269, self + 0x2C, -10, with({y, 100})}},
              {{y, 80}, {bob_state, 6}, {vertical_speed, 0}}},
             {"settles into the bob",
              {{bob_state, 4}, {vertical_speed, 0}, at(80), {self.u8(0x14A), 2}},
              {},
              {},
              {{bob_state, 5}}},
             {"bob turns at 1536",
              {{bob_state, 5}, {vertical_speed, 1408}, at(80)},
              {},
              {},
              {{bob_state, 4}, {vertical_speed, 0}}},
             {"no state: only the flag", {{bob_state, 7}, at(99), {height_term, -3}}, {}, {}, only({flag_148, 0}), 1},
             {"flag, half rounded toward zero",
              {{bob_state, 7}, at(100), {height_term, -3}},
              {},
              {},
              only({flag_148, 1}),
              1},
             {"a foreign table word leaves the routine",
              {{bob_state, 1}, {mem.u32(0x80108FC4), 0x80120000}},
              {},
              {},
              {},
              any,
              any_stores(),
              {etc},
              0x80120000},
         });
}

TEST(BobAtLevel, TrailsBehindWhileResting) {
    const Values resting{
        {bob_state, 6}, at(80), {self.s16(0x2E), 1000}, {self.s16(0x36), 2000}, {self.s16(0x56), 1024}};
    // From the tick test on, s1 holds the trail mask in place of a1.
    const auto trail = [](s32 mask) {
        // The point lies 100 units from the record at heading 1024 + 2048 = 3072, three quarters
        // of a 4096 turn. There the cosine is 0 and the sine -1, so x stays 1000 and z becomes
        // 2100.
        return Calls{
            {resident_cos, 3072, with({s1, mask})},
            {resident_sin, 3072, with({s1, mask})},
            {resident_8003116C, 8, points_to({{pointee.s16(2), 1000}, {pointee.s16(6), 130}, {pointee.s16(10), 2100}}),
             -80, with({s1, mask})}};
    };
    // The tick is tested against the mask: 4 & 3 is 0 and trails, 6 & 3 is 2 and doesn't, and 4 &
    // 7 is 4, so with a1 set the trail waits for 8.
    play({"stage-l-02", leap, {self, 0}, table + resting},
         {
             {"on every fourth tick", {frame_tick, 4}, {}, trail(3)},
             {"not on others", {frame_tick, 6}, {}, {}},
             {"every eighth with a1 set", {{frame_tick, 4}, {a1, 1}}, {}, {}},
             {"on the eighth", {{frame_tick, 8}, {a1, 1}}, {}, trail(7)},
             {"only while resting", {{frame_tick, 4}, {bob_state, 5}, {vertical_speed, 0}}, {}, {}},
         });
}

TEST(BobAtLevel, EntersAtTheFlowTargetInTheFirstModule) {
    // Entry is past the routine's start, so the row must supply what the registers hold by then:
    // the record in s0, the second argument in s1 and the rest depth -20 in s2.
    play(
        {"stage-l-01", 0x8010A704, {}, table + at(0) + Values{{s0, self}, {s1, 0}, {s2, -20}, {bob_state, 0}}},
        {{"lowest launch speed", {}, {}, {}, {{vertical_speed, 5120 - 384}, {bob_state, 1}, {fine_y, 5120 * 256}}, 1}});
}

}  // namespace
}  // namespace test
