/*
 * Checks the flight of a thrown object, from the swing on its parent's arm to its last bounce.
 * Flight state 0 swings and throws; state 1 goes to target 0 and lands there; state 2 goes to
 * another target and is thrown on from it to target 2, where state 3 lands. The parent steers this
 * through its +0x05 byte, which starts the swing and the throw, and its +0x03 byte, which names
 * the target. The last landing sets the mode at +0x5E to 1, so that the object's behaviour rests
 * it from then on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Two linked records play different parts: the object's own, at +0xC0, receives the spin in
// flight, while the parent's, at +0xC4, supplies the angle of the swing.
constexpr Record self = record(0), parent = record(1), linked_record = record(2), parent_linked_record = record(3);
constexpr Address swing_and_fly = 0x8012B49C, resident_8007778C = 0x8007778C, resident_80077EFC = 0x80077EFC,
                  resident_8006CBA8 = 0x8006CBA8;
constexpr Address resident_80074590 = 0x80074590, resident_80042354 = 0x80042354, resident_8006E1C0 = 0x8006E1C0,
                  resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310;
// The sub-state counts landings, but from different starts: state 1 spends sub-state 0 on the way
// to the target, while state 3 can land from sub-state 0.
constexpr Place flight_state = self.u8(5), flight_sub_state = self.u8(6), progress_800BF9D6 = mem.u8(0x800BF9D6);
// Each target is three halves, x, y and z, or 6 bytes. Target 1 therefore starts at byte 6 and
// target 2 at byte 12.
constexpr Address thrown_object_targets = 0x801361E4;

// Target 0 at (1000, 500, 0), target 1 at (2000, 400, 0), target 2 at (3000, 300, 0).
const Values setting = {{self.u32(0x10), parent},
                        {self.u32(0xC0), linked_record},
                        {parent.u32(0xC4), parent_linked_record},
                        {mem.s16(thrown_object_targets), {1000, 500, 0, 2000, 400, 0, 3000, 300, 0}}};

TEST(ThrownObjectFlight, SwingsByTheSwingAngleUntilTheThrow) {
    // x starts at 7 and stays there: the swing moves y and z alone. The radius of 100 is given for
    // the rows after the first frame.
    const Values on_arm = {
        {flight_state, 0},     {flight_sub_state, 1},    {self.u16(0x2E), 7},     {self.s16(0x64), 100},
        {self.u16(0x86), 200}, {parent.u16(0x32), 1000}, {parent.u16(0x36), 500}, {parent_linked_record.u16(0xC), 0}};
    // The first frame takes the radius from z, 500 - 420 = 80, and moves nothing. After that the
    // centre is y 1000 - 200 = 800 and z 500, with radius * sin taken from y and radius * cos from
    // z. Angle 0 gives (800, 500 - 100) and angle 1024 gives (800 - 100, 500). While the parent's
    // +0x05 is 0 the object is left where it is.
    play({"stage-f-01", swing_and_fly, {self}, setting + on_arm},
         {
             {"the first frame takes the radius",
              {{flight_sub_state, 0}, {self.u16(0x36), 420}},
              {},
              {{resident_8007778C, self}},
              only({{self.s16(0x64), 80}, {flight_sub_state, 1}})},
             {"a waiting parent leaves it", {parent.u8(5), 0}, {}, {resident_8007778C}, only()},
             {"on the circle about the parent's y less +0x86",
              {parent.u8(5), 1},
              {},
              {resident_8007778C, {math::sin, 0}, {math::cos, 0}},
              only({{self.u16(0x32), 800}, {self.u16(0x36), 400}})},
             {"a quarter turn on",
              {{parent.u8(5), 1}, {parent_linked_record.u16(0xC), 1024}},
              {},
              {resident_8007778C, {math::sin, 1024}, {math::cos, 1024}},
              only({{self.u16(0x32), 700}, {self.u16(0x36), 500}})},
             {"another flight state does nothing", {flight_state, 4}, {}, {}, only()},
         });
}

// A parent byte +0x05 of 2 lets go of the object. The swing still places it first, so the throw
// starts from that frame's point on the circle.
TEST(ThrownObjectFlight, IsThrownAtTheParentsTarget) {
    // Thrown from (0, 500, 0): the targets lie along x from it.
    const Values throwing = {{flight_state, 0},
                             {flight_sub_state, 1},
                             {self.s16(0x64), 0},
                             {self.u16(0x86), 0},
                             {parent.u8(5), 2},
                             {parent.u16(0x32), 500},
                             {parent_linked_record.u16(0xC), 0},
                             {mem.s16(thrown_object_targets), {1000, 500, 0, 2000, 500, 0}}};
    // The first sine and cosine belong to the swing. The next atan2, cosine and sine give the
    // heading, and the square root gives the level distance that the second atan2 needs for the
    // pitch. Moving the aim ahead of the swing would aim from the previous frame's position.
    const Calls throw_calls = {resident_8007778C,
                               math::sin,
                               math::cos,
                               {resident_80074590, 15, 0, 0},
                               math::atan2,
                               math::cos,
                               math::sin,
                               math::isqrt,
                               math::atan2,
                               math::sin,
                               {resident_80042354, 1, 1},
                               {resident_8006E1C0, 8},
                               {resident_8006CBA8, self + 0x2C}};
    // A direction of full length is 256. The targets lie straight along x at the object's own
    // height, so the whole length goes to +0x48, and both the y and z parts are 0.
    const Values aimed_ahead = {
        {self.s16(0x48), 256}, {self.s16(0x4A), 0}, {self.s16(0x4C), 0}, {self.s16(0x56), 0}, {flight_sub_state, 0}};
    // The parent's +0x03 picks the target, the speeds and the flight state together. Target 0 gets
    // the higher, slower throw and state 1; the other target shown gets the flatter, faster one
    // and state 2.
    play({"stage-f-01", swing_and_fly, {self}, setting + throwing},
         {
             {"at target 0, with a vertical speed of -0x3A00 and a speed of 0x740",
              {parent.u8(3), 0},
              {},
              throw_calls,
              aimed_ahead
                  + Values{{self.s16(0x60), -0x3A00},
                           {self.s16(0x62), 480},
                           {self.s16(0x52), 0x60},
                           {self.s16(0x44), 0x740},
                           {flight_state, 1}}},
             {"at another target, with a vertical speed of -0x2800 and a speed of 0x1000",
              {parent.u8(3), 1},
              {},
              throw_calls,
              aimed_ahead
                  + Values{{self.s16(0x60), -0x2800},
                           {self.s16(0x62), 480},
                           {self.s16(0x52), 0x60},
                           {self.s16(0x44), 0x1000},
                           {flight_state, 2}}},
         });
}

TEST(ThrownObjectFlight, LandsAndBouncesOnTarget0) {
    // A thrown speed of 0 holds x and z still, so that what happens to y comes from the vertical
    // speed alone. Negative vertical speeds climb, since y grows downward.
    const Values flying = {{flight_state, 1},
                           {self.s16(0x44), 0},
                           {self.s16(0x62), 480},
                           {self.s16(0x52), 0x60},
                           {linked_record.u16(0xC), 0x100},
                           {self.u32(0x2C), 1000 << 16},
                           {self.u32(0x30), 500 << 16}};
    // Each frame adds 480 to the vertical speed and then moves y by the new speed times 256. From
    // 0x2700 that would be 0x28E0, so the limit of 0x2800 applies before y moves. Landing puts y
    // back on the target's 500 and bounces with -0x1400, then with a weaker -0xE00 and half the
    // spin. The x test passes once x is no longer above the target's, as 990 is against 1000, and
    // the object then snaps to the target's x and z.
    play({"stage-f-01", swing_and_fly, {self}, setting + flying},
         {
             {"with a negative vertical speed, it flies on",
              {{flight_sub_state, 1}, {self.s16(0x60), -0x1000}},
              {},
              {{resident_80077EFC, self}, {resident_8006CBA8, self + 0x2C}},
              {{self.u8(1), 1},
               {flight_sub_state, 1},
               {linked_record.u16(0xC), 0x160},
               {self.s16(0x60), -0x1000 + 480}}},
             {"the first landing on it keeps the spin",
              {{flight_sub_state, 1}, {self.s16(0x60), 0}},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{flight_sub_state, 2},
               {self.s16(0x60), -0x1400},
               {self.s16(0x44), 512},
               {self.u16(0x32), 500},
               {self.s16(0x52), 0x60}}},
             {"the vertical speed is clamped on the first arc",
              {{flight_sub_state, 1}, {self.s16(0x60), 0x2700}, {self.u32(0x30), 0}},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{self.s16(0x60), 0x2800}, {self.u32(0x30), 0x2800 * 256}}},
             {"reaching its x, it takes the target's x and z",
              {{flight_sub_state, 0}, {self.s16(0x60), -0x1000}, {self.u32(0x2C), 990 << 16}, {self.u32(0x36), 5}},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{flight_sub_state, 1}, {self.u16(0x2E), 1000}, {self.u16(0x36), 0}}},
             {"a later landing halves the spin",
              {{flight_sub_state, 2}, {self.s16(0x60), 0}},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{flight_sub_state, 3}, {self.s16(0x60), -0xE00}, {self.s16(0x52), 0x30}}},
             {"the last landing ends the flight, whatever 0x800BF9D6 holds",
              {{flight_sub_state, 3}, {self.s16(0x60), 0}, {progress_800BF9D6, 8}},
              {},
              {resident_80077EFC, resident_8006E1E4, resident_80042310, resident_8006CBA8},
              {{flight_sub_state, 4}, {self.u8(0), 1}, {flight_state, 0}, {self.u8(0x5E), 1}}},
         });
}

TEST(ThrownObjectFlight, IsThrownOnFromTheChosenTarget) {
    // z starts at 9 so that taking over the target's z of 0 shows. x equals target 1's, which
    // already counts as having arrived.
    const Values flying = {{flight_state, 2},
                           {parent.u8(3), 1},
                           {self.s16(0x44), 0},
                           {self.s16(0x52), 0},
                           {self.u32(0x2C), 2000 << 16},
                           {self.u32(0x30), 400 << 16},
                           {self.u32(0x34), 9 << 16}};
    // At 2010 the target's x of 2000 is still ahead, so the flight goes on. On arrival the new aim
    // covers 1000 in x and about -100 in y: the sine of that pitch is near -0.1, which times 256
    // and rounded down gives -26. +0x48 keeps the full 256, as it is not shortened for the pitch.
    // Flight state 3 takes over on the next frame.
    play({"stage-f-01", swing_and_fly, {self}, setting + flying},
         {
             {"with the target's x below its x, on",
              {self.u32(0x2C), 2010 << 16},
              {},
              {{resident_80077EFC, self}, {resident_8006CBA8, self + 0x2C}},
              {{flight_state, 2}, {self.u8(1), 1}}},
             {"there, it is aimed at target 2, 0x800BF9D6 moves from 7 to 8, and resident_8006CBA8 is not called",
              {progress_800BF9D6, 7},
              {},
              {resident_80077EFC, math::atan2, math::cos, math::sin, math::isqrt, math::atan2, math::sin},
              {{progress_800BF9D6, 8},
               {self.u16(0x2E), 2000},
               {self.u16(0x36), 0},
               {self.s16(0x48), 256},
               {self.s16(0x4A), -26},
               {self.s16(0x60), -0x1400},
               {self.s16(0x62), 480},
               {self.s16(0x44), 0x1800},
               {flight_state, 3}}},
         });
}

// Climbing does not prevent a landing in flight state 3; y at or past the target's is enough.
TEST(ThrownObjectFlight, LandsOnTarget2ByHeightAlone) {
    // The speed becomes -0x2000 + 480 = -0x1E20, which lifts the object by about 30. From 340 that
    // leaves y near 310, still past the target's 300, so it lands while climbing.
    const Values flying = {{flight_state, 3},
                           {self.s16(0x44), 0},
                           {self.s16(0x52), 0x40},
                           {self.s16(0x60), -0x2000},
                           {self.u32(0x30), 340 << 16}};
    // Three landings end this flight, at sub-state 3, where state 1 ends at 4. The spin halves
    // from the second landing on, 0x40 to 0x20. Progress value 8, which the throw from the chosen
    // target sets, makes the ending quiet, and resident_8006CBA8 is left out as well; flight state
    // 1 pays no heed to it.
    play({"stage-f-01", swing_and_fly, {self}, setting + flying},
         {
             {"with a negative vertical speed, it lands at once, once it has moved",
              {flight_sub_state, 0},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{flight_sub_state, 1}, {self.s16(0x60), -0x1400}, {self.s16(0x44), 512}, {self.u16(0x32), 300}}},
             {"a later landing",
              {flight_sub_state, 1},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{flight_sub_state, 2}, {self.s16(0x60), -0xE00}, {self.s16(0x52), 0x20}}},
             {"the last landing ends the flight",
              {flight_sub_state, 2},
              {},
              {resident_80077EFC, resident_8006E1E4, resident_80042310, resident_8006CBA8},
              {{flight_sub_state, 3}, {self.u8(0), 1}, {flight_state, 0}, {self.u8(0x5E), 1}}},
             {"with 0x800BF9D6 at 8, it ends without the three resident calls",
              {{flight_sub_state, 2}, {progress_800BF9D6, 8}},
              {},
              {resident_80077EFC},
              {{flight_sub_state, 3}, {self.u8(0), 1}, {flight_state, 0}, {self.u8(0x5E), 1}}},
             {"with y below the target's, it flies on",
              {{flight_sub_state, 1}, {self.u32(0x30), 200 << 16}},
              {},
              {resident_80077EFC, resident_8006CBA8},
              {{flight_sub_state, 1}}},
         });
}

// Pins the order of loads and stores, which the end values in the other tests cannot show. Between
// the listed steps, etc lets further accesses pass.
TEST(ThrownObjectFlight, ReadsInTheGamesOrder) {
    // Laid over the target table so that its halves can be named by offset: 6 is target 1's x, and
    // 12, 14 and 16 are target 2's x, y and z.
    const Record entry = Record{thrown_object_targets};
    const Values swinging = {{flight_state, 0}, {flight_sub_state, 1}, {parent.u8(5), 1}};
    // y moves twice in such a frame: by the thrown speed along the direction's y part at +0x4A,
    // and then by the vertical speed. The word is stored after the first move and loaded again for
    // the second, so the two cannot be merged into one store.
    const Values arcing = {{flight_state, 1}, {flight_sub_state, 1}, {self.s16(0x60), -0x1000}};
    // x is already at target 1, so this one frame both snaps the object there and aims it at
    // target 2.
    const Values onward = {{flight_state, 2},
                           {parent.u8(3), 1},
                           {self.u32(0x2C), 2000 << 16},
                           {self.u32(0x30), 400 << 16},
                           {progress_800BF9D6, 7}};
    // Target 2's z and x are read for the heading before the square root, and its y after it for
    // the pitch. The snap to target 1 has to come earlier still, since the aim reads the object's
    // x and z back from memory.
    play({"stage-f-01", swing_and_fly, {self}, setting},
         {
             {.name = "the angle of the parent's linked record and the radius once, before the two calls",
              .given = swinging,
              .accesses = {etc, load(parent.u32(0xC4)), load(parent_linked_record.u16(0xC)), load(self.u16(0x64)),
                           math::sin, load(parent.u16(0x32)), load(self.u16(0x86)), store(self.u16(0x32)), math::cos,
                           load(parent.u16(0x36)), store(self.u16(0x36)), etc}},
             {.name = "the climb reads the word, the speed, then the direction; the clamp tests the new speed",
              .given = arcing,
              .accesses = {etc, store(linked_record.u16(0xC)), load(self.u32(0x30)), load(self.u16(0x44)),
                           load(self.u16(0x4A)), store(self.u32(0x30)), load(self.u16(0x60)), load(self.u16(0x62)),
                           store(self.u16(0x60)), load(self.u32(0x30)), load(self.u16(0x60)), store(self.u32(0x30)),
                           etc}},
             {.name = "the aim reads the target's half before the object's",
              .given = onward,
              .accesses = {etc, load(entry.u16(6)), load(self.u16(0x2E)), etc, load(entry.u16(16)),
                           load(self.u16(0x36)), load(entry.u16(12)), load(self.u16(0x2E)), math::atan2, etc,
                           math::isqrt, load(entry.u16(14)), load(self.u16(0x32)), math::atan2, etc}},
         });
}

}  // namespace
}  // namespace test
