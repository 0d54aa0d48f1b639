#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place next = self.s16(0x48), speed = self.s16(0x4C), acceleration = self.s16(0x52), angle = self.s16(0x58),
                state = self.s16(0x74), contact = self.u8(0x29);
constexpr Address resident_turn_direction = 0x80077768;

const Values table{{mem.u32(0x80109E54), {0x8012D954, 0x8012DA78, 0x8012DAE8, 0x8012DA40, 0x8012DAB0}},
                   {self.u8(0x2B), 4},
                   {self.s16(0x56), 300}};

TEST(SwingingObjectSwing, StartsFromThePush) {
    const Calls asked{{resident_turn_direction, 64, 300, 0}, {resident_turn_direction, 64, 300, 0}};
    play({"stage-z-02", 0x8012D908, {self}, table + Values{{state, 0}}},
         {{"toward its lean",
           {angle, 16},
           {resident_turn_direction, 1},
           asked,
           only({{next, -24}, {speed, 17}, {acceleration, -2}, {state, 1}})},
          {"against it",
           {angle, -16},
           {resident_turn_direction, {1, 0}},
           asked,
           only({{speed, -21}, {next, 24}, {acceleration, 2}, {state, 4}})},
          {"too far to push",
           {angle, 200},
           {resident_turn_direction, 1},
           asked,
           only({{next, -24}, {speed, 0}, {acceleration, -2}, {state, 1}})},
          {"while touched",
           {{angle, 0}, {contact, 1}},
           {resident_turn_direction, 0},
           asked,
           only({{speed, -19}, {next, 24}, {acceleration, 4}, {state, 4}})}});
}

TEST(SwingingObjectSwing, SwaysAndStops) {
    play({"stage-z-02", 0x8012D908, {self}, table},
         {{"forward",
           {{state, 1}, {angle, 10}, {speed, 5}, {next, -24}, {acceleration, -2}},
           {},
           {},
           only({{angle, 15}, {speed, 3}})},
          {.name = "reads its angle back, and the next speed before the acceleration",
           .given = {{state, 1}, {angle, 10}, {speed, 5}, {next, -24}, {acceleration, -2}},
           .accesses = {load(state), load(mem.u32(0x80109E58)), load(angle), load(speed), store(angle, 15),
                        load(acceleration), load(angle), store(speed, 3), load(state), load(next), load(acceleration),
                        etc}},
          {"turns",
           {{state, 1}, {angle, 2}, {speed, -3}, {next, -24}, {acceleration, -2}},
           {},
           {},
           only({{angle, -1}, {speed, -24}, {next, 22}, {acceleration, 2}, {state, 2}})},
          {"comes back from below",
           {{state, 3}, {angle, -2}, {speed, 2}, {next, -24}, {acceleration, -2}},
           {},
           {},
           only({{angle, 0}, {speed, 0}, {state, 1}})},
          {"stops",
           {{state, 2}, {angle, -1}, {speed, 2}, {next, 2}, {acceleration, 2}},
           {},
           {},
           only({{angle, 0}, {speed, 0}, {next, 0}, {acceleration, 0}, {state, -1}})},
          {"idle", {{state, -1}, {next, 0}}, {}, {}, only()},
          {"a state beyond the table", {{state, 7}, {next, 0}, {angle, 9}}, {}, {}, only({{angle, 0}, {state, -1}})}});
}

}  // namespace
}  // namespace test
