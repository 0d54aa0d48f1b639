/*
 * Runs four effect routines of module stage-q-01 one call at a time and checks how each moves
 * through its life. They share the state byte at +4: 0 sets up and does the first step in the same
 * call, 1 is the running state, 3 hands the record to resident_8007A624, and 4 does nothing. State
 * 2 differs: the thrown points run out, the sprite chain fades, and the sphere and the spiral are
 * handed over as in state 3. A call that does a step leaves 1 in frame_flag.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_cos = 0x80083F50, resident_80074590 = 0x80074590,
                  resident_8007A624 = 0x8007A624;
constexpr Address running_counter = 0x1F80017C;
constexpr Place state = self.u8(4), frame_flag = self.u8(1);

// ---- the thrown points ----

constexpr Address run_thrown_points = 0x8010CD68;

// The 28 distances are packed halves from +0x50 to +0x87, so a 32-bit access at +0x50 covers
// distance(0) as its low half and distance(1) as its high half.
Place distance(int i) { return self.u16(0x50 + 2 * i); }

/// Every random value is 0x5000 + the call's number, so the distance it refills is 800 + the number.
Reply counting_random() {
    // The count lives inside the lambda, which is why it is mutable, and it starts at 0. The
    // 0x5000 part must not show up in a distance, so these replies also check that the high bits
    // are masked off.
    return [n = 0u](Machine&) mutable -> Word { return 0x5000 + n++; };
}

TEST(ThrownPoints, SetUpFillsTheDistancesAndRunsTheFirstFrame) {
    Machine machine("stage-q-01");
    machine.answer(resident_rand, counting_random());
    // One call does both parts: random calls 0 to 27 fill the distances, then the first frame
    // takes 102 from each.
    machine.call(run_thrown_points, self);
    // The countdown of 60 overlays the first two distances: 59 and 0 both go negative at once and are refilled.
    EXPECT_THAT(
        machine,
        Holds(
            {{state, 1}, {frame_flag, 1}, {self.u16(0x4E), 0x4000}, {distance(0), 800 + 28}, {distance(1), 800 + 29}}));
    // The other 26 keep their first fill less one step, so distance(2) is 802 - 102 = 700.
    for (int i = 2; i < 28; ++i) EXPECT_EQ(machine[distance(i)], u32(800 + i - 102)) << i;
    // 28 fills plus the two refills of the overlaid distances.
    EXPECT_EQ(machine.count(resident_rand), 30);
}

// The order within a call is countdown, then the step of 102, then the sign test. 102 lands on 0
// and stays, while 101 gives -1 and is refilled or, once the countdown is over, set to 0. The
// counting row therefore expects four random calls, for distances 0, 1, 3 and 27. In state 2 the
// 300 has to become 198; a countdown still running would make it 197.
TEST(ThrownPoints, NegativeDistancesRefillWhileTheCountdownLasts) {
    // Every distance is 0x0303 but these; a refill is 800 + 0x123.
    const Values points = fill(self + 0x50, 56, 0x03)
                          + Values{{distance(2), 102}, {distance(3), 101}, {distance(4), 500}, {distance(27), 0}};
    // The reply 0x7123 gives 800 + 291 = 1091, and an untouched 0x0303 shrinks from 771 to 669.
    constexpr u32 refill = 800 + 0x123, shrunk = 0x0303 - 102;
    play({"stage-q-01", run_thrown_points, {self}, points, {{resident_rand, 0x7123}}},
         {
             // The countdown word 0x00010005 is 5 in the first distance and 1 in the second. A distance that lands
             // on 0 has not gone negative.
             {"counting",
              {{state, 1}, {self.u32(0x50), 0x00010005}},
              {},
              {resident_rand, resident_rand, resident_rand, resident_rand},
              {{state, 1},
               {frame_flag, 1},
               {distance(0), refill},
               {distance(1), refill},
               {distance(2), 0},
               {distance(3), refill},
               {distance(4), 398},
               {distance(5), shrunk},
               {distance(27), refill}}},
             // A countdown that reads 0 ends the refills in the same call: the expired points go to 0 at once.
             {"last count",
              {{state, 1}, {self.u32(0x50), 0}},
              {},
              {},
              {{state, 2},
               {distance(0), 0},
               {distance(1), 0},
               {distance(2), 0},
               {distance(3), 0},
               {distance(4), 398},
               {distance(5), shrunk},
               {distance(27), 0}}},
             // State 2: nothing is refilled, and the countdown is not counted down.
             {"state 2",
              {{state, 2}, {distance(0), 300}, {distance(1), 50}},
              {},
              {},
              {{state, 2},
               {frame_flag, 1},
               {distance(0), 198},
               {distance(1), 0},
               {distance(3), 0},
               {distance(4), 398},
               {distance(27), 0}}},
         });
}

TEST(ThrownPoints, EndedOrBeyondTheLifecycle) {
    play({"stage-q-01", run_thrown_points, {self}},
         {
             {"handed to resident_8007A624", {state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"4", {state, 4}, {}, {}, only()},
             {"255", {state, 255}, {}, {}, only()},
         });
}

// ---- the sprite chain effect ----

constexpr Address run_sprite_chain_effect = 0x8010D5D8, fallback_data_word = 0x8010E548, periodic_a1_table = 0x80109070;
constexpr Place fade_gate = self.u8(5), fade_calls = self.u8(6), scale_s1 = self.s32(0x50), scale_s2 = self.s32(0x54);

TEST(SpriteChainLife, SetUpThenTurnsTheAnglesFromTheCounter) {
    Machine machine("stage-q-01");
    // The 0xEE bytes cover +0x48 to +0x4D, the three angles, so a missed write cannot pass for a
    // result.
    machine.given({{mem.u16(running_counter), 0x1234}, {self.u32(0x38), 0x80120000}, fill(self + 0x48, 6, 0xEE)})
        .answer(resident_cos, {0x0FE0, -0x300, 0x0040});
    machine.call(run_sprite_chain_effect, self);
    // The arguments are the counter 0x1234 shifted three ways: right by 7 is 0x24, right by 4 is
    // 0x123 and left by 1 is 0x2468.
    EXPECT_THAT(machine, Called({{resident_cos, 0x24}, {resident_cos, 0x123}, {resident_cos, 0x2468}}));
    // Each cosine has its own shift, and the shift keeps the sign: 0x0FE0 >> 5 is 127, -0x300 >> 7
    // is -6 and 0x0040 >> 6 is 1.
    EXPECT_THAT(machine, Holds({{state, 1},
                                {frame_flag, 1},
                                {scale_s1, 256},
                                {scale_s2, 256},
                                {self.s16(0x4E), 120},
                                {self.u32(0x34), 0x80120000},
                                {self.s16(0x48), 0x0FE0 >> 5},
                                {self.s16(0x4A), -0x300 >> 7},
                                {self.s16(0x4C), 0x0040 >> 6}}));
}

// The counter is taken as unsigned: 45000 is 45 * 1000 and 65520 is 45 * 1456, but read as signed
// halves neither would divide by 45. The periodic calls come before the three cosines.
TEST(SpriteChainLife, EveryFortyFifthCounterValueMakesThePeriodicCallAndAnEmptyDataWordFallsBack) {
    // The entries are signed bytes two apart. Bits 10 and 11 of the random value fit as the index:
    // 0x0400 picks entry 1, which is -3, and 0x7C00 picks entry 3, which is -20.
    const Values table{{mem.s8(periodic_a1_table), 7},
                       {mem.s8(periodic_a1_table + 2), -3},
                       {mem.s8(periodic_a1_table + 4), 12},
                       {mem.s8(periodic_a1_table + 6), -20}};
    const Calls angles{{resident_cos}, {resident_cos}, {resident_cos}};
    play({"stage-q-01", run_sprite_chain_effect, {self}, table + Values{{state, 1}}, {{resident_cos, 0}}},
         {
             {"counter 0",
              {mem.u16(running_counter), 0},
              {resident_rand, 0},
              {{resident_rand}, {resident_80074590, 56, 7, 0}, angles}},
             {"counter 45000",
              {mem.u16(running_counter), 45000},
              {resident_rand, 0x0400},
              {{resident_rand}, {resident_80074590, 56, -3, 0}, angles}},
             {"counter 65520",
              {mem.u16(running_counter), 65520},
              {resident_rand, 0x7C00},
              {{resident_rand}, {resident_80074590, 56, -20, 0}, angles}},
             {"counter 44", {mem.u16(running_counter), 44}, {}, angles},
             {"counter 65535", {mem.u16(running_counter), 65535}, {}, angles},
             {"+0x38 zero: the fallback", {self.u32(0x38), 0}, {}, {etc}, {{self.u32(0x34), fallback_data_word}}},
             {"+0x38 copied", {self.u32(0x38), 0x80120010}, {}, {etc}, {{self.u32(0x34), 0x80120010}}},
         });
}

// Each call takes 16 from both scales, so 256 reaches 0 on the sixteenth call and the state moves
// on one call later. The end depends on the call count and not on the scales. A count of 255 wraps
// to 0, which is below the end, so the fade goes on. A gate of 0 is opened and fades in the same
// call.
TEST(SpriteChainLife, FadesForSeventeenCallsThenEnds) {
    play({"stage-q-01", run_sprite_chain_effect, {self}, {{state, 2}, {scale_s1, 256}, {scale_s2, 256}}},
         {
             {"sets the gate",
              {fade_gate, 0},
              {},
              {},
              only({{fade_gate, 1}, {scale_s1, 240}, {scale_s2, 240}, {fade_calls, 1}, {frame_flag, 1}})},
             {"open",
              {fade_gate, 1},
              {},
              {},
              only({{scale_s1, 240}, {scale_s2, 240}, {fade_calls, 1}, {frame_flag, 1}})},
             {"a gate of 2 stops the fade", {fade_gate, 2}, {}, {}, only()},
             // The first scale stops at 0; the second goes on below it.
             {"low scales", {{fade_gate, 1}, {scale_s1, 10}, {scale_s2, 10}}, {}, {}, {{scale_s1, 0}, {scale_s2, -6}}},
             {"sixteenth call", {{fade_gate, 1}, {fade_calls, 15}}, {}, {}, {{fade_calls, 16}, {state, 2}}},
             {"seventeenth call", {{fade_gate, 1}, {fade_calls, 16}}, {}, {}, {{fade_calls, 17}, {state, 3}}},
             {"count wraps", {{fade_gate, 1}, {fade_calls, 255}}, {}, {}, {{fade_calls, 0}, {state, 2}}},
         });
}

TEST(SpriteChainLife, EndedOrBeyondTheLifecycle) {
    play({"stage-q-01", run_sprite_chain_effect, {self}},
         {
             {"handed to resident_8007A624", {state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"4", {state, 4}, {}, {}, only()},
         });
}

// ---- the ring sphere and the segment spiral ----

constexpr Address ease_sphere_radius = 0x8010DE2C, ease_visible_length = 0x8010DEE0;
constexpr Place radius = self.u16(0x4E), visible_length = self.u32(0x58);

// Below 470 the radius gains a quarter of its distance to 500, rounded down: 469 gains 31 / 4 = 7.
// From 470 on it gains 6, so 469 and 470 both give 476. Set-up drops the old 77 and eases from 0,
// hence 125. The state changes once the new radius is 1000, which 994 reaches and 993 misses by
// one.
TEST(RingSphereLife, EasesTowardFiveHundredThenStepsBySixToStateTwo) {
    play({"stage-q-01", ease_sphere_radius, {self}, {state, 1}},
         {
             {"set up", {{state, 0}, {radius, 77}}, {}, {}, only({{state, 1}, {frame_flag, 1}, {radius, 125}})},
             {"469", {radius, 469}, {}, {}, only({{frame_flag, 1}, {radius, 476}})},
             {"470", {radius, 470}, {}, {}, only({{frame_flag, 1}, {radius, 476}})},
             // A negative radius takes the quarter rule with its unsigned bits in the sum.
             {"-100", {radius, 0xFF9C}, {}, {}, only({{frame_flag, 1}, {radius, 50}})},
             {"993", {radius, 993}, {}, {}, only({{frame_flag, 1}, {radius, 999}})},
             {"994", {radius, 994}, {}, {}, only({{frame_flag, 1}, {radius, 1000}, {state, 2}})},
             {"state 2 too", {state, 2}, {}, {{{resident_8007A624, self}}}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"4", {state, 4}, {}, {}, only()},
         });
}

// Each call adds an eighth of the distance to 0x1000, rounded down. From 0xFF9 the distance is 7
// and the gain 0, so the length rests there. At 0x1008 the difference 0xFFFFFFF8 shifts to
// 0x1FFFFFFF, and the sum is 0x20001007. Set-up starts from 0, which gives 0x200.
TEST(SegmentSpiralLife, ApproachesHex1000AndNeverLeavesStateOne) {
    play({"stage-q-01", ease_visible_length, {self}, {state, 1}},
         {
             {"set up",
              {{state, 0}, {visible_length, 0x777}},
              {},
              {},
              only({{state, 1}, {frame_flag, 1}, {visible_length, 0x200}})},
             {"0xFF8", {visible_length, 0xFF8}, {}, {}, only({{frame_flag, 1}, {visible_length, 0xFF9}})},
             {"0xFF9 stays", {visible_length, 0xFF9}, {}, {}, only({{frame_flag, 1}, {visible_length, 0xFF9}})},
             {"0x1000", {visible_length, 0x1000}, {}, {}, only({{frame_flag, 1}, {visible_length, 0x1000}})},
             // Above 0x1000 the difference is shifted unsigned.
             {"0x1008", {visible_length, 0x1008}, {}, {}, only({{frame_flag, 1}, {visible_length, 0x20001007}})},
             {"state 2 too", {state, 2}, {}, {{{resident_8007A624, self}}}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"4", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
