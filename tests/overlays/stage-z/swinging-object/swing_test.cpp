#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place next = self.s16(0x48), swing_speed = self.s16(0x4C), acceleration = self.s16(0x52),
                angle = self.s16(0x58), swing_state = self.s16(0x74), contact = self.u8(0x29);
constexpr Address resident_turn_direction = 0x80077768;

const Values table{{mem.u32(0x80109E54), {0x8012D954, 0x8012DA78, 0x8012DAE8, 0x8012DA40, 0x8012DAB0}},
                   {self.u8(0x2B), 4},
                   {self.s16(0x56), 300}};

TEST(SwingingObjectSwing, StartsFromThePush) {
    const Calls asked{{resident_turn_direction, 64, 300, 0}, {resident_turn_direction, 64, 300, 0}};
    play({"stage-z-02", 0x8012D908, {self}, table + Values{{swing_state, 0}}},
         {{"toward its lean",
           {angle, 16},
           {resident_turn_direction, 1},
           asked,
           only({{next, -24}, {swing_speed, 17}, {acceleration, -2}, {swing_state, 1}})},
          {"against it",
           {angle, -16},
           {resident_turn_direction, {1, 0}},
           asked,
           only({{swing_speed, -21}, {next, 24}, {acceleration, 2}, {swing_state, 4}})},
          {"too far to push",
           {angle, 200},
           {resident_turn_direction, 1},
           asked,
           only({{next, -24}, {swing_speed, 0}, {acceleration, -2}, {swing_state, 1}})},
          {"with the contact flag set",
           {{angle, 0}, {contact, 1}},
           {resident_turn_direction, 0},
           asked,
           only({{swing_speed, -19}, {next, 24}, {acceleration, 4}, {swing_state, 4}})}});
}

TEST(SwingingObjectSwing, SwaysAndStops) {
    play({"stage-z-02", 0x8012D908, {self}, table},
         {{"positive swing",
           {{swing_state, 1}, {angle, 10}, {swing_speed, 5}, {next, -24}, {acceleration, -2}},
           {},
           {},
           only({{angle, 15}, {swing_speed, 3}})},
          {.name = "reads its angle back, and the next speed before the acceleration",
           .given = {{swing_state, 1}, {angle, 10}, {swing_speed, 5}, {next, -24}, {acceleration, -2}},
           .accesses = {load(swing_state), load(mem.u32(0x80109E58)), load(angle), load(swing_speed), store(angle, 15),
                        load(acceleration), load(angle), store(swing_speed, 3), load(swing_state), load(next),
                        load(acceleration), etc}},
          {"reverses",
           {{swing_state, 1}, {angle, 2}, {swing_speed, -3}, {next, -24}, {acceleration, -2}},
           {},
           {},
           only({{angle, -1}, {swing_speed, -24}, {next, 22}, {acceleration, 2}, {swing_state, 2}})},
          {"approach from below",
           {{swing_state, 3}, {angle, -2}, {swing_speed, 2}, {next, -24}, {acceleration, -2}},
           {},
           {},
           only({{angle, 0}, {swing_speed, 0}, {swing_state, 1}})},
          {"stops",
           {{swing_state, 2}, {angle, -1}, {swing_speed, 2}, {next, 2}, {acceleration, 2}},
           {},
           {},
           only({{angle, 0}, {swing_speed, 0}, {next, 0}, {acceleration, 0}, {swing_state, -1}})},
          {"idle", {{swing_state, -1}, {next, 0}}, {}, {}, only()},
          {"a state beyond the table",
           {{swing_state, 7}, {next, 0}, {angle, 9}},
           {},
           {},
           only({{angle, 0}, {swing_state, -1}})}});
}

}  // namespace
}  // namespace test
