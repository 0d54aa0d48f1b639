/*
 * Drives the routine at 0x8012D908 through a swing that dies away. State 0 asks for a direction
 * twice and sets the first speed, the next speed, the acceleration and the state. Later states add
 * the speed to the angle and the acceleration to the speed, and a crossing of 0 swaps in the next
 * speed and makes its successor smaller. When that successor is 0 the swing ends in state -1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place next_speed = self.s16(0x48), swing_speed = self.s16(0x4C), swing_acceleration = self.s16(0x52),
                swing_angle = self.s16(0x58), swing_state = self.s16(0x74), contact_flag = self.u8(0x29);
constexpr Address resident_turn_direction = 0x80077768;

// The state indexes these five words, so state 1 reads 0x80109E58. Byte +0x2B is multiplied by 16
// for the direction call: 4 becomes the 64 in `asked`.
const Values table{{mem.u32(0x80109E54), {0x8012D954, 0x8012DA78, 0x8012DAE8, 0x8012DA40, 0x8012DAB0}},
                   {self.u8(0x2B), 4},
                   {self.s16(0x56), 300}};

TEST(SwingingObjectSwing, StartsFromThePush) {
    // Both questions carry the same arguments, but the answers may differ: 1 and then 0 starts the
    // object in state 4, just as a plain 0 does.
    const Calls asked{{resident_turn_direction, 64, 300, 0}, {resident_turn_direction, 64, 300, 0}};
    // An angle of 200 leaves no first speed, yet the next speed and acceleration are still set up
    // for the way back.
    play({"stage-z-02", 0x8012D908, {self}, table + Values{{swing_state, 0}}},
         {{"toward its lean",
           {swing_angle, 16},
           {resident_turn_direction, 1},
           asked,
           only({{next_speed, -24}, {swing_speed, 17}, {swing_acceleration, -2}, {swing_state, 1}})},
          {"against it",
           {swing_angle, -16},
           {resident_turn_direction, {1, 0}},
           asked,
           only({{swing_speed, -21}, {next_speed, 24}, {swing_acceleration, 2}, {swing_state, 4}})},
          {"too far to push",
           {swing_angle, 200},
           {resident_turn_direction, 1},
           asked,
           only({{next_speed, -24}, {swing_speed, 0}, {swing_acceleration, -2}, {swing_state, 1}})},
          {"with the contact flag set",
           {{swing_angle, 0}, {contact_flag, 1}},
           {resident_turn_direction, 0},
           asked,
           only({{swing_speed, -19}, {next_speed, 24}, {swing_acceleration, 4}, {swing_state, 4}})}});
}

// On a reversal the next speed becomes the speed, and its negation plus the old acceleration
// becomes the new next speed: -24 gives 24 - 2 = 22. With 2 and 2 the sum is -2 + 2 = 0, so the
// swing stops.
TEST(SwingingObjectSwing, SwaysAndStops) {
    // The check for a next speed of 0 does not depend on a table entry: state 7 has none, yet its
    // angle is cleared and its state becomes -1.
    play(
        {"stage-z-02", 0x8012D908, {self}, table},
        {{"positive swing",
          {{swing_state, 1}, {swing_angle, 10}, {swing_speed, 5}, {next_speed, -24}, {swing_acceleration, -2}},
          {},
          {},
          only({{swing_angle, 15}, {swing_speed, 3}})},
         {.name = "reads its angle back, and the next speed before the acceleration",
          .given = {{swing_state, 1}, {swing_angle, 10}, {swing_speed, 5}, {next_speed, -24}, {swing_acceleration, -2}},
          .accesses = {load(swing_state), load(mem.u32(0x80109E58)), load(swing_angle), load(swing_speed),
                       store(swing_angle, 15), load(swing_acceleration), load(swing_angle), store(swing_speed, 3),
                       load(swing_state), load(next_speed), load(swing_acceleration), etc}},
         {"reverses",
          {{swing_state, 1}, {swing_angle, 2}, {swing_speed, -3}, {next_speed, -24}, {swing_acceleration, -2}},
          {},
          {},
          only({{swing_angle, -1}, {swing_speed, -24}, {next_speed, 22}, {swing_acceleration, 2}, {swing_state, 2}})},
         {"approach from below",
          {{swing_state, 3}, {swing_angle, -2}, {swing_speed, 2}, {next_speed, -24}, {swing_acceleration, -2}},
          {},
          {},
          only({{swing_angle, 0}, {swing_speed, 0}, {swing_state, 1}})},
         {"stops",
          {{swing_state, 2}, {swing_angle, -1}, {swing_speed, 2}, {next_speed, 2}, {swing_acceleration, 2}},
          {},
          {},
          only({{swing_angle, 0}, {swing_speed, 0}, {next_speed, 0}, {swing_acceleration, 0}, {swing_state, -1}})},
         {"idle", {{swing_state, -1}, {next_speed, 0}}, {}, {}, only()},
         {"a state beyond the table",
          {{swing_state, 7}, {next_speed, 0}, {swing_angle, 9}},
          {},
          {},
          only({{swing_angle, 0}, {swing_state, -1}})}});
}

}  // namespace
}  // namespace test
