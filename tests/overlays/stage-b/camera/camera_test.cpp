/*
 * Runs three camera routines of the stage-b-01 overlay on prepared memory and compares what they
 * leave behind. `play` takes the overlay, a start address, arguments and shared starting values,
 * followed by cases that add their own values and expectations. The first suite moves a target
 * height after the main actor, the second eases the view's height toward a target in shared
 * memory, and the last three drive the area routine. That routine picks its block by state and
 * then by zone, each through a jump table in memory, and its ascent block calls the routine that
 * the second suite tests alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routines get `self` as their argument but reach the main actor at its fixed address, which
// is why the foreign-state case expects 0x800E7E80 in a1.
constexpr Record self = record(0), player{0x800E7E80};
// Positions are 16.16 fixed point, so the upper half of a 32-bit word is the whole number.
// `view_y` at 0x1F8000D6 is the upper half of the word at 0x1F8000D4, which the eighth-step case
// checks at full precision.
constexpr int unit = 0x10000;
// `arrived` is more than a flag: the view routine's snap leaves 2, while the area cases expect 1
// or 0, so compare the exact number.
constexpr Place view_x = mem.s16(0x1F8000D2), view_y = mem.s16(0x1F8000D6), view_z = mem.s16(0x1F8000DA),
                distance = mem.s16(0x1F8000EE), player_z = player.s16(0x36), arrived = self.u8(0x66);

// The target is left alone while it lies 460 to 600 units past the main actor's height. Below the
// window, a gap of 8 units closes at once and leaves the old speed of 5 in place. At 9 units the
// speed grows by 16 instead, starting from 0 if it pointed the other way: 9 + 16 = 25, but -5
// gives 16. Downward speed stops at 80 units and upward speed at 22.
TEST(CameraTarget, MovesTowardItsWindow) {
    constexpr Place y = self.s32(0xC), speed = self.s32(0x18);
    // The target is at 0; these put the main actor so that one edge of the window is `gap` from there.
    const auto below = [&](int gap, int old) { return Values{{player.s32(0x30), gap - 460 * unit}, {speed, old}}; };
    // Here the gap is negative, because the target has to go up. A gap of 0 puts it exactly on the
    // edge, which still counts as inside the window and clears the speed.
    const auto above = [&](int gap, int old) { return Values{{player.s32(0x30), gap - 600 * unit}, {speed, old}}; };
    // The target starts at 0, so after one step its position equals the speed that moved it, and
    // one number can check both fields.
    const auto moves = [&](int by) { return only({{y, by}, {speed, by}}); };
    // A set byte at 0x145 gives the upper edge 256 units of slack and lifts the upward limit from
    // 22 to 96. A gap of -256 therefore changes nothing, -300 leaves -44 to move, and -400 would
    // leave -144 but is held to -96.
    const Values jumping{player.u8(0x145), 1};
    // 0x4FFFFF is one less than 80 units, so with a speed of 90 the gap itself becomes the step,
    // while a gap of 81 is cut to 80. In the small case 0x17E is negative and moves the lower edge
    // by 120 units: -116 + 120 = 4. Cases with `stops` end at an inner address and check the
    // registers there, and cases with `.start` begin at one, so those bodies must go on agreeing
    // about v0, v1, a1 and the stored speed.
    play({"stage-b-01", 0x80111D60, {self}},
         {
             {.name = "within", .given = above(0, 5), .holds = only({speed, 0}), .result = 1},
             {.name = "snaps", .given = below(8 * unit, 5), .holds = only({y, 8 * unit})},
             {.name = "small", .given = {below(-116 * unit, 5), {player.s16(0x17E), -1}}, .holds = only({y, 4 * unit})},
             {.name = "would overshoot",
              .given = below(0x4FFFFF, 90 * unit),
              .holds = {moves(0x4FFFFF), {v1, 0x4FFFFF}}},
             {.name = "far too fast", .given = below(81 * unit, 90 * unit), .holds = moves(80 * unit)},
             {.name = "speeds up", .given = below(9 * unit, 9 * unit), .holds = moves(25 * unit)},
             {.name = "turns round", .given = below(9 * unit, -5), .holds = moves(16 * unit)},
             {.name = "rises the rest", .given = above(-22 * unit, 5), .holds = moves(-22 * unit)},
             {.name = "rising too fast",
              .given = above(-23 * unit, -24 * unit),
              .holds = {moves(-22 * unit), {a2, -22 * unit}}},
             {.name = "leaves the addition to the host",
              .given = above(-23 * unit, 5),
              .holds = only({{speed, 0}, {v0, 0}, {v1, 0xFFFEA000}, {a0, self}, {a2, -22 * unit}}),
              .exit = 0x80111E0C},
             {.name = "a low jump", .given = {jumping, above(-256 * unit, 5)}, .holds = only()},
             {.name = "a high one",
              .given = {jumping, above(-300 * unit, 5)},
              .holds = {moves(-44 * unit), {v1, -44 * unit}}},
             {.name = "a very high one",
              .given = {jumping, above(-400 * unit, 5)},
              .holds = {moves(-96 * unit), {v1, -96 * unit}}},
             // What the next body finds on its way in.
             {.name = "hands the close over",
              .given = below(0x4FFFFF, 90 * unit),
              .answers = {0x80111EA0, stops},
              .holds = {{v0, 80 * unit}, {a1, 0x4FFFFF}},
              .exit = 0x80111EA0},
             {.name = "hands the speed-up over",
              .given = below(9 * unit, 9 * unit),
              .answers = {0x80111EAC, stops},
              .holds = {{v0, 25 * unit}, {v1, 16 * unit}, {speed, 25 * unit}},
              .exit = 0x80111EAC},
             {.name = "hands the rise over",
              .given = above(-23 * unit, 5),
              .answers = {0x80111E20, stops},
              .holds = {v0, 8 * unit},
              .exit = 0x80111E20},
             {.name = "entered with a speed", .given = {a1, 7}, .holds = moves(7), .start = 0x80111EA0},
             {.name = "entered to move", .given = {speed, 7}, .holds = moves(7), .start = 0x80111EAC},
         });
}

// A view within 10 units of its target lands on it and reports 2. At 11 units it moves an eighth
// of the way, 1.375 units, without reporting arrival. The lowest value that the target may ask for
// depends on the main actor's depth.
TEST(CameraView, EasesTowardTheTargetUnderALimit) {
    // The depth is the negated sum of the fields at 0x28 and 0x34: 5 and 6 give -11, which is also
    // the routine's result.
    constexpr Place target = mem.s16(0x1F8000E2), depth = mem.s32(0x1F800114);
    // The limit is -8000 at depth 12500 and -9000 at 14500. Both limit cases start the view within
    // 10 units of that value, so the snap shows the limit itself instead of a partial step.
    // Shaking moves the target from -6449 to -6450 and leaves the view alone, and a set byte at
    // 0x17A holds everything still.
    play({"stage-b-01", 0x80111EC8, {self}, {{target, -7000}, {view_y, -7010}}},
         {
             {"arrives",
              {{self.s32(0x28), 5}, {self.s32(0x34), 6}},
              {},
              {{0x8006D2AC, self},
               {0x8006D960, self, self + 8},
               {0x8006D654, self},
               {0x8006DA54, self, self + 8},
               {0x8006D02C, self}},
              only({{view_y, -7000}, {arrived, 2}, {depth, -11}}),
              -11},
             {.name = "an eighth",
              .given = {view_y, -7011},
              .holds = only({mem.s32(0x1F8000D4), -7011 * unit + 11 * unit / 8})},
             {.name = "the limit",
              .given = {{target, -9500}, {view_y, -7990}, {player_z, 12500}},
              .holds = {view_y, -8000}},
             {.name = "rises with depth",
              .given = {{target, -9500}, {view_y, -8995}, {player_z, 14500}},
              .holds = {view_y, -9000}},
             {.name = "shaking", .given = {{target, -6449}, {self.u8(0x76), 1}}, .holds = only({target, -6450})},
             {.name = "held", .given = {player.u8(0x17A), 1}, .holds = only()},
             // The limit is read twice before the view's height, and once more for the snap; the depth's terms stay
             // in the registers.
             {.name = "in order",
              .given = {{self.s32(0x28), 5}, {self.s32(0x34), 6}},
              .holds = {{a0, 0x1F8000D0}, {a1, 6}, {v1, 11}},
              .accesses = {etc, load(player_z), load(target), load(target), load(view_y), load(target),
                           store(view_y, -7000), etc}},
         });
}

// The top bit of `mode` is cleared in the case without a state, where 0xFF becomes 0x7F. The
// ascent and the glides store 0x80.
constexpr Place state = self.u8(3), zone = player.u8(0x2A), follow = self.u8(0x72), byte_74 = self.u8(0x74),
                half_56 = self.s16(0x56), half_26 = self.s16(0x26), held_y = self.s16(0x4A), mode = self.u8(0x64);
// Overwrites the jump table's slot for state 22, at 0x80109B3C + 88 = 0x80109B94. A case can thus
// choose its block while the state byte stays 22, and any state that the block stores shows up as
// a change.
Values in_state(Address block) { return {mem.u32(0x80109B3C + 4 * 22), block}; }
// Shared by the area suites. Cases that need another state or height give it again, and their
// value replaces this one.
const Values steering{{state, 22}, {view_y, -10000}};

// Pins the order of loads and stores, which the final memory can't show. The old mode has to be
// read before the state, and `follow` is cleared ahead of both.
TEST(AreaCamera, ReadsItsModeBeforeWhatItStoresFirst) {
    // `etc` stands for accesses that a case leaves open, so only the run between two of them is
    // fixed.
    play(
        {"stage-b-01", 0x80112068, {self}, steering},
        {
            {.name = "the state after the mode",
             .given = {state, 23},
             .accesses = {etc, store(follow, 0), load(mode), load(state), store(mode), etc}},
            {.name = "the ascent takes over",
             .given = {in_state(0x80112588), {zone, 2}},
             .accesses = {etc, load(mem.u32(0x80109B3C + 4 * 22)), load(mode), store(follow, 0), store(mode, 0x80),
                          etc}},
            // The ride reads the height twice before its step; the chute reads +0x8C and the view's x before the
            // stores that come first in their blocks.
            {.name = "levelling reads the height twice",
             .given = {in_state(0x80112630), {player.u8(0), 8}},
             .accesses = {etc, store(byte_74, 4), load(view_y), load(view_y), store(view_y, -9968), load(view_y), etc}},
            {.name = "the chute reads before it stores",
             .given = {in_state(0x801126C0), {player.u8(0x16A), 6}},
             .accesses = {etc, load(self.s16(0x8C)), store(follow, 64), store(self.s16(0x8C), 3), load(half_26),
                          store(half_26, 10), load(view_x), store(distance, -3750), etc}},
        });
}

// Runs each state block once and checks the next state, the camera settings it leaves and the
// registers that later code finds.
TEST(AreaCamera, RunsItsStates) {
    // Two blocks need 8 in the main actor's first byte; without it the carried block sets the
    // state to 0. The ascent needs zone 2, since zone 1 sends it back to state 21.
    const Values carried{player.u8(0), 8}, ascent{in_state(0x80112588), {zone, 2}};
    // Levelling moves the height by 32 toward -9900 without passing it: -9918 would reach -9886
    // and stops at -9900, while -9867 gets only to -9899. The chute adds 3 to the field at 0x8C up
    // to 128, so 126 ends at 128, and adds 10 to the one at 0x26. Once 0x16A is no longer 6, the
    // chute clears that second field and sets the state to 0.
    play({"stage-b-01", 0x80112068, {self}, steering},
         {
             {"no state, last bound",
              {{state, 23}, {mode, 0xFF}, {player.u8(0x61), 1}, {view_y, -6800}},
              {},
              {},
              only({{mode, 0x7F}, {follow, 64}, {byte_74, 2}, {held_y, -6800}, {v1, 0x1F8000D0}}),
              -6800},
             {"starts",
              {in_state(0x801120D8), {zone, 4}, {half_26, 1}, {byte_74, 1}},
              {},
              {},
              only({{state, 23}, {distance, -1750}, {half_56, 256}, {half_26, 0}, {byte_74, 0}}),
              2},
             {"near side",
              {in_state(0x801120E8), {zone, 1}, {view_z, 4413}},
              {},
              {},
              {{state, 22}, {arrived, 1}, {view_z, 4413}}},
             {"to the ascent", {in_state(0x801120E8), {zone, 2}}, {}, {}, {state, 23}},
             {"on it",
              {ascent, {player_z, 17000}},
              {},
              {{0x80111EC8, self}, {0x8006E464, self}},
              only({{mode, 0x80}, {follow, 2}})},
             {"back from it", {ascent, {zone, 1}}, {}, {}, only({{mode, 0x80}, {state, 21}})},
             {"carried low",
              {in_state(0x801125EC), carried, {zone, 5}},
              {},
              {},
              only({{half_26, -1800}, {half_56, -576}, {distance, -1750}})},
             {"carried on", {in_state(0x801125EC), carried, {zone, 6}}, {}, {}, only()},
             {"set down", in_state(0x801125EC), {}, {}, only({state, 0})},
             {"levels out",
              {in_state(0x80112630), carried},
              {},
              {},
              only({{view_y, -9968}, {distance, -2250}, {byte_74, 4}, {a0, 0x1F8000D0}})},
             {"from above", {in_state(0x80112630), carried, {view_y, -9918}}, {}, {}, {view_y, -9900}},
             {"from below", {in_state(0x80112630), carried, {view_y, -9867}}, {}, {}, {view_y, -9899}},
             {"chute",
              {in_state(0x801126C0), {player.u8(0x16A), 6}, {self.s16(0x8C), 126}, {half_26, 480}, {view_x, 7200}},
              {},
              {},
              only({{half_56, 256},
                    {follow, 64},
                    {self.s16(0x8C), 128},
                    {half_26, 490},
                    {distance, -3750},
                    {view_x, 7184},
                    {v1, 0x1F8000D0},
                    {a0, 0x1F8000D0}})},
             {"after it",
              {in_state(0x801126C0), {half_26, 500}},
              {},
              {},
              only({{half_56, 256}, {half_26, 0}, {state, 0}, {distance, -1750}})},
             // A state that the table sends elsewhere finds its slot in v1 and the main actor in a1.
             {.name = "a foreign state",
              .given = in_state(nowhere),
              .holds = {{v1, 0x80109B94}, {a1, 0x800E7E80}},
              .exit = nowhere},
         });
}

// State 22's block at 0x801120E8 dispatches again, this time on the zone, so each case has to fill
// a slot in both tables.
TEST(AreaCamera, FramesTheZones) {
    // Zone 44 uses slot 39, five less than its number, at 0x80109B9C + 156 = 0x80109C38. The
    // foreign case expects that address in v1.
    const auto in_zone = [](Address block, int z) {
        return Values{{mem.u32(0x80109B9C + 4 * 39), block}, {player_z, z}};
    };
    // Expects the main actor's position to be copied and the mode set to 0x80 before the first
    // call. The numbers 11, 22 and 9500 come from the shared values and the case's z, so this fits
    // cases at depth 9500. The `any` halves skip the fractions.
    const auto glides = [](int x, int y, int z) {
        return Calls{{0x8006E3F4, self, self + 8,
                      with({{mode, 0x80}, {self.s16(0xA), 11}, {self.s16(0xE), 22}, {self.s16(0x12), 9500}})},
                     {0x8006CEC4, 0x1F8000D0, halves({any, x, any, y, any, z}), 224}};
    };
    // These two bytes choose the room. With them, the blocks at 0x80112340 and 0x80112448 give
    // results other than their usual glide.
    const Values third_room{mem.u8(0x800BF816), {1, 2}};
    // Neighbouring depths fix the borders: 9499 makes no glide and 9500 does. In the third room
    // the main actor is itself put back from 12001 to 12000. The block at 0x80112448 keeps the
    // view between 12013 and 12682 there and reports arrival at the near end, but not at 12681.
    play({"stage-b-01",
          0x80112068,
          {self},
          {steering, in_state(0x801120E8), {zone, 44}, {player.s16(0x2E), 11}, {player.s16(0x32), 22}}},
         {
             {"far end", in_zone(0x8011219C, 15411), {}, {}, {follow, 2}},
             // The case finds the slot that it came through, the view's base and the usual distance.
             {.name = "leaves for its case",
              .given = in_zone(0x80002000, 15411),
              .holds = {{v1, 0x80109C38}, {a0, 0x1F8000D0}, {a2, -1750}},
              .exit = 0x80002000},
             {"no following", in_zone(0x8011232C, 0), {}, {}, {follow, 6}},
             {"short of the viewpoint", in_zone(0x801121C4, 9499), {}, {}, {a0, self}},
             {"viewpoint", in_zone(0x801121C4, 9500), {}, glides(6400, -9800, 9500)},
             {"upper level",
              {in_zone(0x80112238, 5161), {player.s16(0x32), -11001}},
              {},
              {},
              {{follow, 3}, {view_z, 5900}, {arrived, 1}}},
             {"lower level", in_zone(0x80112238, 5022), {}, {}, {{follow, 0}, {view_z, 5300}}},
             {"kept high",
              {in_zone(0x80112304, 0), {view_y, -9000}},
              {},
              {},
              {{view_y, -9130}, {held_y, -9130}, {byte_74, 2}}},
             {"kept up in front",
              {in_zone(0x8011252C, 4299), {view_y, -7000}},
              {},
              {},
              {{view_y, -7800}, {held_y, -7800}, {half_56, 0}}},
             {"not at the back",
              {in_zone(0x8011252C, 6300), {view_y, -7000}},
              {},
              {},
              {{view_y, -7000}, {half_56, 256}}},
             {"other rooms", in_zone(0x80112340, 9500), {}, glides(5468, -10933, 10205), {distance, -2248}},
             {"other rooms only", {in_zone(0x801123DC, 9500), third_room}, {}, glides(5468, -10933, 10205)},
             {"third room",
              {in_zone(0x80112340, 12001), third_room},
              {},
              {{0x8006E3F4, with({s0, 0x1F8000D0})}},
              {{player_z, 12000}, {self.s16(0x12), 12000}, {view_x, 4165}, {view_y, -10457}, {view_z, 11802}}},
             {"case 0x80112448", in_zone(0x80112448, 9500), {}, glides(4565, -11544, 11032), {distance, -2150}},
             {"room, near", {in_zone(0x80112448, 0), third_room}, {}, {}, {{view_z, 12013}, {arrived, 1}}},
             {"room, far", {in_zone(0x80112448, 0), third_room, {view_z, 13000}}, {}, {}, {view_z, 12682}},
             {"room, between", {in_zone(0x80112448, 0), third_room, {view_z, 12681}}, {}, {}, {arrived, 0}},
         });
}

}  // namespace
}  // namespace test
