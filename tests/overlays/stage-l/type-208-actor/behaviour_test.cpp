/*
 * Checks the behaviour of one actor type in its two sub-kinds: sub-kind 0 moves along an angle and
 * drops pulsing records, and a nonzero sub-kind swells with a sine. The state byte leads from
 * set-up (0) through the live state (1) to the ended states (2 and 3), from which the record is
 * handed to resident_8007A624. A live moving tick moves, probes for an obstacle, runs the slope
 * and fall step and counts its timers down. The tests play the whole behaviour first, then the
 * slope and fall step, and lastly the steps that also exist as separate routines.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The routines named alone are played from stage-l-02. In stage-l-01 the behaviour does the same
// work within itself, so its expected calls name the resident routines and not these. A change to
// a shared step therefore has to hold for both forms.
constexpr Address type_208_behaviour = 0x80117600, slope_and_fall_step = 0x801174E0, set_up_alone = 0x80117ADC,
                  test_for_obstacle_alone = 0x80117BE0, move_alone = 0x80117C78, spawn_type_208_actor = 0x80117960;
constexpr Address resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760, resident_80049674 = 0x80049674,
                  resident_80049250 = 0x80049250, resident_800468AC = 0x800468AC, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624,
                  resident_80074590 = 0x80074590;
// Signedness matters here: speed, probe_distance and the two size halves go negative in the rows
// below, and life_timer reaches -1 after a hit.
constexpr Place activity_byte_00 = self.u8(0), sub_kind = self.u8(3), state = self.u8(4),
                ground_code_29 = self.u8(0x29), x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34),
                speed = self.s16(0x44), vertical_speed = self.s16(0x4A), heading = self.u16(0x56),
                pulse_phase = self.u16(0x5A), obstacle_flag = self.u8(0x5F), movement_angle = self.u16(0x60),
                slope_angle = self.u16(0x62), life_timer = self.s16(0x64), call_timer = self.s16(0x66),
                probe_distance = self.s16(0x80), size_half_84 = self.s16(0x84), size_half_86 = self.s16(0x86),
                obstacle_bits = self.u8(0xBE);
// These globals lie in the scratchpad and are shared with the routines called. The set-up takes
// the heading from angle_half_1A0, and the slope and fall step takes both angle halves once the
// ground query has answered with a nonzero code.
constexpr Place tick_half = mem.u16(0x1F80017C), angle_half_1A0 = mem.u16(0x1F8001A0),
                angle_half_1A2 = mem.u16(0x1F8001A2), projectile_active_flag = mem.u8(0x1F80025A);

TEST(Type208Actor, DispatchesOnItsState) {
    // projectile_active_flag starts at 1 so that its clearing can be seen. An ended moving record
    // clears it, but an ended pulsing record must leave it as it is, because pulsing records are
    // dropped and end while the moving one may still be running.
    play({"stage-l-01", type_208_behaviour, {self}, {{projectile_active_flag, 1}}},
         {
             {"state 4 and above: nothing", {state, 4}, {}, {}, only()},
             {"state 255: nothing", {state, 255}, {}, {}, only()},
             {"a moving record that has ended clears projectile_active_flag and calls resident_8007A624",
              {state, 2},
              {},
              {{resident_8007A624, self, with({ra, 0x80117944})}},
              only({projectile_active_flag, 0})},
             {"so does one in state 3, the other ended state",
              {state, 3},
              {},
              {{resident_8007A624, self}},
              only({projectile_active_flag, 0})},
             {"a pulsing record only calls resident_8007A624",
              {{state, 2}, {sub_kind, 1}},
              {},
              {{resident_8007A624, self}},
              only()},
         });
}

// The set-up, in the behaviour's state 0 and as a routine of its own in any state.
const Values dirty{{ground_code_29, 9}, {obstacle_flag, 9},          {self.u8(0x2B), 9},  {self.u8(0x5E), 9},
                   {self.u8(0xBF), 9},  {self.u16(0x54), {9, 9, 9}}, {vertical_speed, 9}, {slope_angle, 9},
                   {call_timer, 9},     {angle_half_1A0, 0x345}};
// Written whether or not resident_8004766C accepts the record. Byte +0x0D is the exception in this
// group: it becomes 1, not 0.
const Values set_up_cleared{{ground_code_29, 0}, {obstacle_flag, 0}, {self.u8(0x2B), 0},          {self.u8(0x5E), 0},
                            {self.u8(0xBF), 0},  {self.u8(0x0D), 1}, {self.u16(0x54), {0, 0, 0}}, {vertical_speed, 0}};
// Written after acceptance only. In the refused row slope_angle and call_timer keep the 9 from
// dirty, and the heading is not taken from the scratchpad.
const Values started{{state, 1},         {heading, 0x345},  {movement_angle, 0x345}, {life_timer, 300},
                     {slope_angle, 0},   {call_timer, 0},   {probe_distance, 70},    {self.s16(0x82), 140},
                     {size_half_84, 20}, {size_half_86, 40}};
// The sub-kind's own bytes are set even for a refused record, as the last row shows. That row also
// uses sub-kind 7 and expects the same values as sub-kind 1, so anything nonzero is set up as
// pulsing. State 3 leads to the ended branch at the next call.
const Rows set_up_rows{
    {"moving: accepted by resident_8004766C, heading from 0x1F8001A0",
     {sub_kind, 0},
     {resident_8004766C, 1},
     {{resident_8004766C, self}, {resident_80049760, self}},
     only({set_up_cleared, started, {activity_byte_00, 2}, {self.u8(0x0B), 0xFF}})},
    {"pulsing: the routine at +0x7C and byte +0x0B",
     {sub_kind, 1},
     {resident_8004766C, 1},
     {{resident_8004766C, self}, {resident_80049760, self}},
     only({set_up_cleared, started, {activity_byte_00, 1}, {self.u8(0x0B), 22}, {self.u32(0x7C), 0x80111FD8}})},
    {"refused: state 3 at once, no resident_80049760",
     {sub_kind, 7},
     {resident_8004766C, 0},
     {{resident_8004766C, self}},
     only({set_up_cleared, {state, 3}, {activity_byte_00, 1}, {self.u8(0x0B), 22}, {self.u32(0x7C), 0x80111FD8}})},
};

TEST(Type208Actor, SetsUp) {
    play({"stage-l-01", type_208_behaviour, {self}, dirty + Values{{state, 0}}}, set_up_rows);
    // State 6 replaces state 0 here: the separate routine does its work without looking at the
    // state, so the same rows must hold.
    play({"stage-l-02", set_up_alone, {self}, dirty + Values{{state, 6}}}, set_up_rows);
}

// The moving sub-kind, with the slope-and-fall step and the spawner stubbed.
const Values moving{{state, 1},
                    {x, 0x10000},
                    {y, 0x30000},
                    {z, 0x20000},
                    {speed, 100},
                    {vertical_speed, 2},
                    {movement_angle, 0x200},
                    {probe_distance, 70},
                    {life_timer, 50},
                    {call_timer, 5},
                    {ground_code_29, 3},
                    {tick_half, 1},
                    {obstacle_bits, 4}};
// Fixed answers whatever the angle, so the expected positions follow from these two numbers, and
// the angle itself is checked as a call argument.
const Answers trig{{resident_cos, 0x800}, {resident_sin, 0x400}};

TEST(Type208Actor, RunsAlongItsAngle) {
    // x gains cosine times speed: 0x800 * 100 = 0x32000, added to 0x10000. z loses sine times
    // speed: 0x400 * 100 = 0x19000, taken from 0x20000. y gains the vertical speed times 4096: 2 *
    // 0x1000. The products are not shifted down.
    const Values moved{{x, 0x42000}, {y, 0x32000}, {z, 0x7000}};
    // The heading is copied from movement_angle, both timers drop by one, and the ground code is
    // left at 0 when the tick ends.
    const Values ticked{{heading, 0x200}, {call_timer, 4}, {life_timer, 49}, {ground_code_29, 0}};
    // The base scene has an odd tick_half, so no pulsing record is spawned unless a row asks for
    // one; 6 does, because its bit 0 is clear. On a hit the flag becomes obstacle_bits with bit 0
    // set (4 gives 5) and life_timer is set to 0. The slope step and resident_8004766C still run,
    // then the usual countdown takes the timer to -1 and the record ends, so the end test must
    // accept 0 and below. Negating a probe distance of -32768 gives 32768, which wraps back to
    // -32768 in 16 bits.
    play({"stage-l-01", type_208_behaviour, {self}, moving, trig},
         {
             {"moves by the full products, falls, probes ahead, then the slope and fall step, resident_8004766C and "
              "heading",
              {},
              {},
              {{resident_cos, 0x200},
               {resident_sin, 0x200},
               {resident_800468AC, self, 70, 0, 0x200, with({ra, 0x801177F8})},
               {slope_and_fall_step, self},
               {resident_8004766C, self}},
              only({moved, ticked})},
             {"a negative speed negates the probe distance",
              {speed, -100},
              {},
              {resident_cos, resident_sin, {resident_800468AC, self, -70, 0, 0x200}, etc}},
             {"speed 0 keeps the probe distance",
              {speed, 0},
              {},
              {resident_cos, resident_sin, {resident_800468AC, self, 70, 0, 0x200}, etc}},
             {"the negated distance is cut to 16 bits",
              {{speed, -100}, {probe_distance, -32768}},
              {},
              {resident_cos, resident_sin, {resident_800468AC, self, -32768, 0, 0x200}, etc}},
             {"a hit keeps the flag with bit 0 and ends the record in the same tick",
              {},
              {resident_800468AC, 1},
              {resident_cos, resident_sin, resident_800468AC, slope_and_fall_step, resident_8004766C},
              only({moved,
                    {heading, 0x200},
                    {call_timer, 4},
                    {ground_code_29, 0},
                    {obstacle_flag, 5},
                    {life_timer, -1},
                    {activity_byte_00, 2},
                    {state, 2}})},
             {"with the obstacle flag set: no move and no probe, but y still changes",
              {obstacle_flag, 1},
              {},
              {slope_and_fall_step, resident_8004766C},
              only({{y, 0x32000}, ticked})},
             {"on an even tick it drops a pulsing record",
              {tick_half, 6},
              {},
              {resident_cos,
               resident_sin,
               resident_800468AC,
               slope_and_fall_step,
               resident_8004766C,
               {spawn_type_208_actor, self, 1, 0, with({ra, 0x8011784C})}}},
             {"the periodic call when its timer has run down",
              {call_timer, 0},
              {},
              {resident_cos,
               resident_sin,
               resident_800468AC,
               slope_and_fall_step,
               resident_8004766C,
               {resident_80074590, 139, 0, 0}},
              {{call_timer, 20}}},
             {"a negative timer calls too",
              {call_timer, -3},
              {},
              {etc, {resident_80074590, 139, 0, 0}},
              {{call_timer, 20}}},
             {"a timer of 1 counts down to 0 without the call",
              {call_timer, 1},
              {},
              {resident_cos, resident_sin, resident_800468AC, slope_and_fall_step, resident_8004766C},
              {{call_timer, 0}}},
             {"its life runs out",
              {life_timer, 1},
              {},
              {etc},
              {{life_timer, 0}, {activity_byte_00, 2}, {state, 2}, {ground_code_29, 0}}},
         });
}

TEST(Type208Actor, MakesThePeriodicCallOnTheFirstTickAndEvery21st) {
    Machine machine("stage-l-01");
    const Record actor = machine.record();
    // These offsets are the state, life_timer and call_timer of the fresh record. A life of 300
    // outlasts the 43 ticks, and the odd tick_half keeps the spawner out.
    machine.given({{actor.u8(4), 1}, {actor.s16(0x64), 300}, {actor.s16(0x66), 0}, {tick_half, 1}});
    std::vector<int> calling_ticks;
    for (int t = 1; t <= 43; ++t) {
        machine.call(type_208_behaviour, actor);
        // The count covers the latest call only, so each tick is judged by itself.
        if (machine.count(resident_80074590) != 0) calling_ticks.push_back(t);
    }
    // The tick that makes the call sets the timer to 20 without counting it down. Ticks 2 to 21
    // bring it to 0, and tick 22 finds it run down and calls again, which gives a period of 21 and
    // not 20.
    EXPECT_EQ(calling_ticks, (std::vector<int>{1, 22, 43}));
}

TEST(Type208Actor, Pulses) {
    // The phase grows by 136 a tick before it is used. Below 1024 it is the angle itself; from
    // there the angle is 1024 + phase / 4, so 888 + 136 = 1024 gives 1280 and 4080 gives 2044. At
    // 4096 the record ends before the sine, the sizes, the life timer and the ground code are
    // touched. The half at +0x84 is the one at +0x86 plus 20: 400 gives 420, and -1 gives 19.
    play({"stage-l-01",
          type_208_behaviour,
          {self},
          {{state, 1}, {sub_kind, 1}, {life_timer, 100}, {ground_code_29, 5}},
          {resident_sin, 2048}},
         {
             {"the first tick: phase 136, angle 136",
              {pulse_phase, 0},
              {},
              {{resident_sin, 136, with({ra, 0x801178D0})}, {resident_8007778C, self}},
              only({{pulse_phase, 136},
                    {size_half_86, 400},
                    {size_half_84, 420},
                    {life_timer, 99},
                    {ground_code_29, 0}})},
             {"the last phase that is its own angle",
              {pulse_phase, 887},
              {},
              {{resident_sin, 1023}, resident_8007778C},
              {{pulse_phase, 1023}}},
             {"past it the curve goes at a quarter pace from 1280",
              {pulse_phase, 888},
              {},
              {{resident_sin, 1280}, resident_8007778C}},
             {"phase 1088: angle 1296", {pulse_phase, 952}, {}, {{resident_sin, 1296}, resident_8007778C}},
             {"phase 4080 still pulses", {pulse_phase, 3944}, {}, {{resident_sin, 2044}, resident_8007778C}},
             {"phase 4096 ends it and nothing else happens",
              {pulse_phase, 3960},
              {},
              {},
              only({{pulse_phase, 4096}, {activity_byte_00, 2}, {state, 2}})},
             {"a negative sine shifts arithmetically",
              {pulse_phase, 0},
              {resident_sin, -1},
              {resident_sin, resident_8007778C},
              {{size_half_86, -1}, {size_half_84, 19}}},
             {"its life can run out first",
              {{pulse_phase, 0}, {life_timer, 1}},
              {},
              {resident_sin, resident_8007778C},
              only({{pulse_phase, 136},
                    {size_half_86, 400},
                    {size_half_84, 420},
                    {life_timer, 0},
                    {activity_byte_00, 2},
                    {state, 2},
                    {ground_code_29, 0}})},
         });
}

TEST(Type208Actor, EndsOnTick31OfItsPulse) {
    Machine machine("stage-l-01");
    const Record actor = machine.record();
    // A life of 300 is far longer than the pulse, so it must be the phase that ends the record.
    machine.given({{actor.u8(4), 1}, {actor.u8(3), 1}, {actor.s16(0x64), 300}});
    int ticks = 0;
    // The bound of 40 stops the loop should the record never leave state 1.
    while (machine[actor.u8(4)] == 1 && ticks < 40) {
        machine.call(type_208_behaviour, actor);
        ++ticks;
    }
    // 30 * 136 = 4080 still pulses, and 31 * 136 = 4216 has passed 4096.
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(machine.count(resident_8007778C), 0u);  // the last tick makes no resident_8007778C call
}

TEST(Type208Actor, SlopeAndFallStep) {
    // The angles in the record differ from the scratchpad halves, so a row shows which pair was
    // used: 0x222 is the old slope and 0x444 the new one.
    const Values slope_scene{{size_half_86, 40},   {size_half_84, 20},      {movement_angle, 0x111},
                             {slope_angle, 0x222}, {angle_half_1A0, 0x333}, {angle_half_1A2, 0x444},
                             {speed, 200},         {life_timer, 50}};
    // The ground code is the low byte of the query's answer, so 0x100 counts as 0 and 0x302 as 2.
    // Only code 0 lets the record fall, by 48 a step up to 768. Code 2 stores the angles and sets
    // life_timer to 0 but skips the push, and answers 1 instead of its code. Other codes push and
    // answer the code itself. A code already set on entry skips the query, so the push then
    // follows the old slope.
    play({"stage-l-01", slope_and_fall_step, {self}, slope_scene},
         {
             {"ground code 0: the vertical speed grows by 48",
              {vertical_speed, 100},
              {resident_80049250, 0x100},
              {{resident_80049250, self, 0, 20, with({ra, 0x80117520})}},
              only({vertical_speed, 148}),
              0},
             {"the ground query gets +0x86 minus +0x84, signed",
              {{size_half_86, 10}, {vertical_speed, 0}},
              {},
              {{resident_80049250, self, 0, -10}}},
             {"and cut to 16 bits",
              {{size_half_86, 32767}, {size_half_84, -1}, {vertical_speed, 0}},
              {},
              {{resident_80049250, self, 0, -32768}}},
             {"768 stays", {vertical_speed, 720}, {}, {resident_80049250}, only({vertical_speed, 768}), 0},
             {"769 is clamped", {vertical_speed, 721}, {}, {resident_80049250}, only({vertical_speed, 768}), 0},
             {"ground code 2 ends the record and answers 1",
              {},
              {resident_80049250, 0x302},
              {resident_80049250, {resident_80049674, self}},
              only({{ground_code_29, 2}, {movement_angle, 0x333}, {slope_angle, 0x444}, {life_timer, 0}}),
              1},
             {"any other code takes the angle halves and pushes along the new slope",
              {},
              {{resident_80049250, 0x103}, {resident_sin, 1024}},
              {resident_80049250, resident_80049674, {resident_sin, 0x444, with({ra, 0x801175A8})}},
              only({{ground_code_29, 3},
                    {movement_angle, 0x333},
                    {slope_angle, 0x444},
                    {speed, 199},
                    {vertical_speed, 256}}),
              3},
             {"a nonzero ground code on entry: the push without a query",
              {ground_code_29, 7},
              {resident_sin, 1024},
              {{resident_sin, 0x222}},
              only({{speed, 199}, {vertical_speed, 256}}),
              7},
         });
}

// The push is the sine shifted right by 10, so -23552 gives -23, and -1 gives -1 where a division
// would give 0. For a positive speed it is subtracted: 130 - 1 = 129 is stored, but 129 - 1 = 128
// is not. Otherwise it is added: -1000 - 23 = -1023 is stored and -1024 is not. A refused speed
// keeps its old value, yet the vertical speed still becomes 256; the 9 on entry makes that write
// visible.
TEST(Type208Actor, SlopePushKeepsTheSpeedWithinItsRange) {
    // sine 1024 gives a push of 1, against a positive speed; sine -23552 gives -23, kept for a speed of 0 or less.
    play({"stage-l-01", slope_and_fall_step, {self}, {{ground_code_29, 1}, {vertical_speed, 9}}},
         {
             {"129 is taken",
              {speed, 130},
              {resident_sin, 1024},
              {resident_sin},
              only({{speed, 129}, {vertical_speed, 256}}),
              1},
             {"128 is refused, but the vertical speed is set",
              {speed, 129},
              {resident_sin, 1024},
              {resident_sin},
              only({vertical_speed, 256}),
              1},
             {"-1023 is taken",
              {speed, -1000},
              {resident_sin, -23552},
              {resident_sin},
              only({{speed, -1023}, {vertical_speed, 256}}),
              1},
             {"-1024 is refused",
              {speed, -1001},
              {resident_sin, -23552},
              {resident_sin},
              only({vertical_speed, 256}),
              1},
             {"speed 0 takes the push as it is",
              {speed, 0},
              {resident_sin, 200 << 10},
              {resident_sin},
              only({{speed, 200}, {vertical_speed, 256}})},
             {"1023 is taken from below",
              {speed, 0},
              {resident_sin, 1023 << 10},
              {resident_sin},
              only({{speed, 1023}, {vertical_speed, 256}})},
             {"a small negative sine shifts arithmetically",
              {speed, -500},
              {resident_sin, -1},
              {resident_sin},
              {{speed, -501}}},
         });
}

// Plays the obstacle test and the move as separate routines, which return what the behaviour uses
// inside its tick: the obstacle flag and the ground code.
TEST(Type208Actor, StepsOfTheirOwn) {
    const Values probing{
        {speed, 5}, {probe_distance, 70}, {movement_angle, 0x200}, {obstacle_bits, 0x80}, {life_timer, 50}};
    // The hit row joins bit 0 to obstacle_bits: 0x80 gives 0x81, which is both stored and
    // returned. Here life_timer stays at 0, because the countdown that takes it to -1 belongs to
    // the behaviour's tick. In the last row the probe would answer 1, but a flag already set must
    // prevent the call, so 6 comes back unchanged.
    play({"stage-l-02", test_for_obstacle_alone, {self}, probing},
         {
             {"a free way", {}, {}, {{resident_800468AC, self, 70, 0, 0x200, with({ra, 0x80117C44})}}, only(), 0},
             {"a negative speed", {speed, -5}, {}, {{resident_800468AC, self, -70, 0, 0x200}}, only(), 0},
             {"a hit",
              {},
              {resident_800468AC, 1},
              {resident_800468AC},
              only({{obstacle_flag, 0x81}, {life_timer, 0}}),
              0x81},
             {"the flag already set: no probe, the flag as it was",
              {obstacle_flag, 6},
              {resident_800468AC, 1},
              {},
              only(),
              6},
         });
    const Values moving_alone{{x, 0x10000},       {y, 0x30000},         {z, 0x20000},
                              {speed, -2},        {vertical_speed, -1}, {movement_angle, 0x300},
                              {ground_code_29, 4}};
    // With speed -2 both products change sign: x loses 2 * 0x800 = 0x1000 and z gains 2 * 0x400 =
    // 0x800. A vertical speed of -1 lowers y by 0x1000. The obstacle flag blocks x and z and both
    // trigonometric calls, but not the y step, so a blocked record keeps falling or rising.
    play(
        {"stage-l-02", move_alone, {self}, moving_alone, trig},
        {
            {"moves and falls; answers the ground code",
             {},
             {},
             {{resident_cos, 0x300, with({ra, 0x80117CAC})}, {resident_sin, 0x300, with({ra, 0x80117CC4})}},
             only({{x, 0x10000 - 0x1000}, {z, 0x20000 + 0x800}, {y, 0x30000 - 0x1000}}),
             4},
            {"with the obstacle flag set: only the y step", {obstacle_flag, 1}, {}, {}, only({y, 0x30000 - 0x1000}), 4},
        });
}

}  // namespace
}  // namespace test
