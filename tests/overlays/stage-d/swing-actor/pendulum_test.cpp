/*
 * Checks one step of a damped pendulum, which moves the angle in the linked record by the speed in
 * the actor's own record and returns 1 once it has come to rest.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1);
constexpr Place speed = self.s16(0x44), angle = linked_record.u16(0xC);

TEST(Pendulum, Steps) {
    // A step first takes 10 off the speed's size, then moves the angle, then adds gravity: 50
    // becomes 40, the angle 100 becomes 140, and 40 - 30 leaves 10. Angles are read modulo 4096,
    // so 0xFF00 counts as 3840, but are stored unwrapped, as 4140 shows. Reaching or crossing zero
    // with a damped speed below 140 returns 1 and stores neither speed nor angle.
    play({"stage-d-03", 0x80131F34, {self}, {{self.u32(0xC0), linked_record}}},
         {
             {"still at rest", {angle, 0x3000}, {}, {}, only(), 1},
             {"low side gravity", {{speed, 50}, {angle, 100}}, {}, {}, only({{speed, 10}, {angle, 140}}), 0},
             {"a speed of 5 damps to 0", {{speed, 5}, {angle, 100}}, {}, {}, only({{speed, -30}, {angle, 100}}), 0},
             {"no gravity beyond -149", {{speed, -160}, {angle, 1000}}, {}, {}, only({{speed, -150}, {angle, 850}}), 0},
             {"gravity at -149", {{speed, -139}, {angle, 1000}}, {}, {}, only({{speed, -159}, {angle, 871}}), 0},
             {"high side gravity", {{speed, -50}, {angle, 0xFF00}}, {}, {}, only({{speed, -10}, {angle, 3800}}), 0},
             {"no gravity from 150", {{speed, 160}, {angle, 3000}}, {}, {}, only({{speed, 150}, {angle, 3150}}), 0},
             {"rests below 140", {{speed, -149}, {angle, 100}}, {}, {}, only(), 1},
             {"crosses at 140", {{speed, -150}, {angle, 100}}, {}, {}, only({{speed, -140}, {angle, u16(-40)}}), 0},
             {"rests at zero from the low side", {{speed, -110}, {angle, 100}}, {}, {}, only(), 1},
             {"crosses high", {{speed, 150}, {angle, 4000}}, {}, {}, only({{speed, 140}, {angle, 4140}}), 0},
             {"rests high", {{speed, 149}, {angle, 4000}}, {}, {}, only(), 1},
             {.name = "reads the link, the speed, then the angle",
              .given = {{speed, 50}, {angle, 100}},
              .accesses = {load(self.u32(0xC0)), load(speed), load(angle), etc}},
             {.name = "reads the link again before it stores the speed and the angle",
              .given = {{speed, 50}, {angle, 100}},
              .accesses = {etc, load(angle), load(self.u32(0xC0)), store(speed, 10), store(angle, 140)}},
         });
}

}  // namespace
}  // namespace test
