/*
 * Tests the step that makes the arm length spring to a target and settle there. State 0 or 4
 * starts a bounce, 1 moves out to the first target, 2 and 3 swing around it in opposite
 * directions, and -1 is idle. At a reversal the stored next speed takes over, and a smaller one of
 * opposite sign is prepared, so the motion dies out when the next speed is 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place bounce_speed = self.s16(0x4A), next = self.s16(0x4E), acceleration = self.s16(0x50),
                length = self.s16(0x68), target = self.s16(0x6A), bounce_state = self.s16(0x76);

// The rest length is 100, so state 0 aims at 130 and continues in state 1, while state 4 aims at
// 100 itself and goes straight to state 2. Both start with speed 8, next speed -8 and acceleration
// -2.
TEST(SwingingObjectBounce, MovesTheArmLengthToItsTarget) {
    const Values table{{mem.u32(0x80109E6C), {0x8012DBD4, 0x8012DC20, 0x8012DC60, 0x8012DC98, 0x8012DBD4}},
                       {self.s16(0x66), 100}};
    // State 1 keeps its speed: 100 + 8 = 108, and 122 + 8 = 130 arrives. In state 2 a length still
    // above the target adds the acceleration, 8 - 2 = 6. Going from 132 to 128 crosses it: the
    // speed becomes -8, the next one 8 - 2 = 6, and the acceleration changes sign. In state 3, 128
    // + 4 = 132 crosses back with a next speed of 0, so the length is set to 130 and the state to
    // -1.
    play(
        {"stage-z-02", 0x8012DBA0, {self}, table},
        {{"starts toward rest + 30",
          {{bounce_state, 0}, {length, 100}},
          {},
          {},
          only({{bounce_speed, 8}, {next, -8}, {acceleration, -2}, {bounce_state, 1}, {target, 130}})},
         {"starts toward rest",
          {{bounce_state, 4}, {length, 130}},
          {},
          {},
          only({{bounce_speed, 8}, {next, -8}, {acceleration, -2}, {bounce_state, 2}, {target, 100}})},
         {"approaches",
          {{bounce_state, 1}, {length, 100}, {target, 130}, {bounce_speed, 8}, {next, -8}, {acceleration, -2}},
          {},
          {},
          only({length, 108})},
         {"arrives",
          {{bounce_state, 1}, {length, 122}, {target, 130}, {bounce_speed, 8}, {next, -8}, {acceleration, -2}},
          {},
          {},
          only({{length, 130}, {bounce_state, 2}})},
         {"above the target",
          {{bounce_state, 2}, {length, 140}, {target, 130}, {bounce_speed, 8}, {next, -8}, {acceleration, -2}},
          {},
          {},
          only({{length, 148}, {bounce_speed, 6}})},
         {.name = "reads its length back with the target, and the next speed before the acceleration",
          .given = {{bounce_state, 2}, {length, 140}, {target, 130}, {bounce_speed, 8}, {next, -8}, {acceleration, -2}},
          .accesses = {load(bounce_state), load(mem.u32(0x80109E74)), load(length), load(bounce_speed),
                       store(length, 148), load(acceleration), load(length), load(target), store(bounce_speed, 6),
                       load(bounce_state), load(next), load(acceleration), etc}},
         {"reverses",
          {{bounce_state, 2}, {length, 132}, {target, 130}, {bounce_speed, -4}, {next, -8}, {acceleration, -2}},
          {},
          {},
          only({{length, 128}, {bounce_speed, -8}, {next, 6}, {acceleration, 2}, {bounce_state, 3}})},
         {"rests",
          {{bounce_state, 3}, {length, 128}, {target, 130}, {bounce_speed, 4}, {next, 0}, {acceleration, 2}},
          {},
          {},
          only({{length, 130}, {bounce_speed, 0}, {next, 0}, {acceleration, 0}, {bounce_state, -1}})},
         {"idle", {{bounce_state, -1}, {next, 0}}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
