/*
 * Runs single frames of a cruising step that eases speed, height and heading and then decides
 * whether to hand over to another state. The result is that next state, with 0 meaning keep
 * cruising. Within a frame the order is fixed: sequence set-up, height, heading, zone check,
 * countdown, and only then the distance and the random picks. A state from the zone check ends the
 * frame before the countdown is touched. Later rows rely on the shared cruising values, whose
 * countdown of 50 keeps the distance code from running.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), block = record(2);
constexpr Address cruise_step = 0x80117290, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_rand = 0x8009A450;
constexpr Address resident_80077CFC = 0x80077CFC, zone_check = 0x80117188, resident_800781E0 = 0x800781E0;
constexpr Place variant = self.u8(3), step = self.u8(7), x = self.s16(0x2E), y = self.s16(0x32);
constexpr Place countdown = self.u16(0x42), sequence = self.u8(0x46), speed = self.s16(0x4E);
constexpr Place heading = self.u16(0x56), climb = self.s16(0x58), target = self.u16(0x64);
constexpr Place flag_half = self.u16(0x66), bob_phase = self.u16(0x70), main_17E = mem.s16(0x800E7FFE);

// A cruising frame with the countdown far from its end; sines and cosines answer 0 unless a row says otherwise.
const Values cruising{{step, 1},
                      {variant, 5},
                      {countdown, 50},
                      {speed, 112},
                      {self.u32(0xC4), linked},
                      {mem.u32(0x80109884), {0x80117380, 0x801173D8, 0x801173E0, 0x801173E8, 0x801173F0}}};
// No turn and no bob: with variant 5, past the five height rules, y then keeps its value.
const Answers level{{resident_sin, 0}, {resident_cos, 0}};

// Set-up falls through into the normal cruise in the same frame. The pointer in linked + 0x40 and
// the sequence id must both be written before resident_80077CFC is called; when the id already
// holds 2, neither the pointer write nor the call happens. A step beyond 1 skips the motion and
// the zone check but still lowers the countdown.
TEST(StageECruiseStep, TheFirstFrameStartsSequence2) {
    const Values not_set_up{{step, 0}, {self.u16(0x54), 0x1234}, {mem.u32(0x800ECFC4), block}, {block.u32(8), 0x300}};
    play({"stage-e-01", cruise_step, {self}, cruising + not_set_up, level},
         {
             {"once",
              {},
              {},
              {{resident_80077CFC, self, 0x80139B24, 2, 6, with({{linked.u32(0x40), block + 0x300}, {sequence, 2}})},
               resident_cos,
               etc},
              {{step, 1}, {self.u16(0x54), 0}, {sequence, 2}}},
             {"not while the sequence id holds 2",
              {sequence, 2},
              {},
              {resident_cos, etc},
              {{step, 1}, {linked.u32(0x40), 0}}},
             {"any other step only counts down", {{step, 2}, {countdown, 50}}, {}, {etc}, only({countdown, 49}), 0},
         });
}

TEST(StageECruiseStep, SpeedAndHeightEaseTowardTheirTargets) {
    // The bob is the cosine / 32, so shifting a gap left by 5 makes the routine see exactly that
    // gap.
    const auto bobbing = [](s32 cosine) { return Answers{{resident_sin, 0}, {resident_cos, cosine}}; };
    // Speed closes a sixteenth of its gap to 112: from 0 it gains 7, and from 200 it loses 5,
    // because -88 / 16 is rounded toward zero. Height has a dead band: a gap of 31 leaves climb at
    // 0, while 32 gives a climb of 16 and moves y by one. The bob phase advances by the draw >> 9,
    // so 0x7600 adds 0x3B.
    play({"stage-e-02", cruise_step, {self}, cruising + Values{y, -5000}, level},
         {
             {"the speed stays", {}, {}, {etc}, {speed, 112}, 0},
             {"from rest", {speed, 0}, {}, {etc}, {speed, 7}},
             {"from above, toward zero", {speed, 200}, {}, {etc}, {speed, 195}},
             {"a gap of 31 is too small", {}, bobbing(31 << 5), {etc}, {{y, -5000}, {climb, 0}}},
             {"a gap of 32 moves one", {}, bobbing(32 << 5), {etc}, {{y, -4999}, {climb, 16}}},
             {"and -32 back", {}, bobbing(-32 << 5), {etc}, {{y, -5001}, {climb, -16}}},
             {"the bob advances by the draw",
              {bob_phase, 0x0100},
              {resident_rand, 0x7600},
              {{resident_cos, 0x0100}, resident_rand, etc},
              {bob_phase, 0x0100 + 0x3B}},
         });
}

TEST(StageECruiseStep, TheVariantChoosesTheHeightRule) {
    // Each row starts 32 more or less than the rule's height, and moves one toward it.
    const auto near = [](s32 rule, s32 at_x, s32 height, s32 side) {
        // A gap of 32 is the smallest that moves y, so a rule height wrong by even one unit
        // towards y leaves it still and fails the row.
        return Values{{variant, rule}, {x, at_x}, {y, height + 32 * side}};
    };
    // Only variant 0 is checked against x. Its height is flat at -7116 up to x 14868, reaches
    // -6350 at 15464 and is -6348 from 15465, so both edges are tested on either side. Variants 1
    // to 4 use fixed heights.
    play({"stage-e-01", cruise_step, {self}, cruising, level},
         {
             {"before the ramp", near(0, 14867, -7116, -1), {}, {etc}, {y, -7116 - 31}},
             {"at its start", near(0, 14868, -7116, 1), {}, {etc}, {y, -7116 + 31}},
             {"its last step", near(0, 15464, -6350, -1), {}, {etc}, {y, -6350 - 31}},
             {"and from below", near(0, 15464, -6350, 1), {}, {etc}, {y, -6350 + 31}},
             {"past its end", near(0, 15465, -6348, -1), {}, {etc}, {y, -6348 - 31}},
             {"the rule of -5487", near(1, 0, -5487, 1), {}, {etc}, {y, -5487 + 31}},
             {"of -7123", near(2, 0, -7123, -1), {}, {etc}, {y, -7123 - 31}},
             {"of -5121", near(3, 0, -5121, 1), {}, {etc}, {y, -5121 + 31}},
             {"of -5272", near(4, 0, -5272, -1), {}, {etc}, {y, -5272 - 31}},
         });
}

TEST(StageECruiseStep, TheHeadingTurnsTowardItsAim) {
    // The sine is asked for target - heading, 0x400 - 0x100 = 0x300, and 4096 / 32 adds 0x80.
    // Setting flag_half adds 0x800 to the aim.
    play({"stage-e-01",
          cruise_step,
          {self},
          cruising + Values{{target, 0x0400}, {heading, 0x0100}},
          {{resident_sin, 4096}, {resident_cos, 0}}},
         {
             {"toward the target heading",
              {},
              {},
              {resident_cos, resident_rand, {resident_sin, 0x0300}, {zone_check, self}, etc},
              {heading, 0x0180}},
             {"or half a turn from it", {flag_half, 1}, {}, {etc, {resident_sin, 0x0B00}, etc}, {heading, 0x0180}},
         });
}

TEST(StageECruiseStep, TheZoneCheckOrTheCountdownEndsTheCruise) {
    // Near and far classes allow the next state, the middle one makes it 1.
    const Values tables{
        {mem.u8(0x80135C18), 1}, {mem.u8(0x80135BF8), 1}, {mem.u8(0x80135C28), 9}, {mem.u8(0x80135C28 + 3), 0}};
    // The distance is answered directly, so these rows need no matching positions; only the "near"
    // row sets coordinates, to check the differences 120 - 20 and -30 - 10.
    const auto at = [](s32 distance) {
        return Answers{{resident_sin, 0}, {resident_cos, 0}, {resident_800781E0, distance}};
    };
    // The countdown is lowered first and then tested as a signed halfword: 1 to 0 and 0 to 0xFFFF
    // both draw, while 0x8000 to 0x7FFF does not. The distance classes end at 300, 900 and 1600.
    // The first resident_rand call of a frame belongs to the bob, so in {0, 0, 3} the second value
    // makes the first pick and the third selects entry 3 of the last table, which holds 0. A first
    // pick of 0 gives state 1 without a second draw.
    play({"stage-e-01", cruise_step, {self}, cruising + tables + Values{countdown, 1}, level},
         {
             {"a state from the zone check",
              {countdown, 50},
              {zone_check, 4},
              {etc, zone_check},
              only({countdown, 50}),
              4},
             {"its low half counts", {countdown, 50}, {zone_check, 0x40000}, {etc, zone_check}, {countdown, 49}, 0},
             {"near",
              {{x, 120}, {self.s16(0x36), -30}, {mem.s16(0x1F800160), 20}, {mem.s16(0x1F800164), 10}},
              at(300),
              {etc, zone_check, {resident_800781E0, 100, -40, 120}, resident_rand, resident_rand},
              {countdown, 0},
              9},
             {"the middle", {}, at(301), {etc, resident_800781E0, resident_rand}, {}, 1},
             {"its end", {}, at(900), {etc}, {}, 1},
             {"far", {}, at(901), {etc}, {}, 9},
             {"its end", {}, at(1600), {etc}, {}, 9},
             {"too far draws nothing", {}, at(1601), {etc, resident_800781E0}, {}, 1},
             {"main_actor +0x17E bit 0x0200 makes the first pick 0",
              {main_17E, 0x0200},
              at(300),
              {etc, resident_800781E0},
              {},
              1},
             {"a state of 0 keeps cruising", {}, {at(300), {resident_rand, {0, 0, 3}}}, {etc}, {}, 0},
             {"a spent countdown draws again", {countdown, 0}, at(300), {etc}, {countdown, 0xFFFF}, 9},
             {"a countdown that wraps does not",
              {countdown, 0x8000},
              at(300),
              {etc, zone_check},
              {countdown, 0x7FFF},
              0},
         });
}

TEST(StageECruiseStep, StepsThenMeasuresTheDistanceInTheGamesOrder) {
    // The heading is loaded twice, once for the angle and again after the sine to be updated, so
    // keeping it in a local would fail this row. The countdown is read only after the zone check
    // returns, and main_17E only after the distance is known.
    play({"stage-e-01", cruise_step, {self}, cruising + Values{countdown, 1}, level},
         {{.name = "the aim before the heading; x, reference x, z, reference z",
           .accesses = {etc, load(flag_half), load(target), load(heading), resident_sin, load(heading), store(heading),
                        zone_check, load(countdown), store(countdown), load(x), load(mem.s16(0x1F800160)),
                        load(self.s16(0x36)), load(mem.s16(0x1F800164)), resident_800781E0, load(main_17E), etc}}});
}

TEST(StageECruiseStep, TheResultBlockIsAnEntryWhereItIsShared) {
    // Only the low half of v1 becomes the result, sign-extended: 0x8005 is 32773 - 65536 = -32763.
    play({"stage-e-04 stage-e-26", 0x801175A8, {}, {v1, 0x18005}},
         {{"the low half, signed", {}, {}, {etc}, {}, -32763}});
}

}  // namespace
}  // namespace test
