/*
 * Checks the routine at 0x8010A248, which moves a record along with the main actor. State 0 sets
 * up and runs on into the follow work in the same call, state 1 goes straight to it, and state 2
 * returns with nothing changed. The follow work depends on the main actor's tag: 9 copies the
 * position, sets bit 7 of the flags and makes two calls, while the other tag tried just clears
 * that bit.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80}, stack_point = frame(40) + 16;
constexpr Place state = self.u8(2), flags = self.u8(0x64), tag = main_actor.u8(0x2A);
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4;

TEST(StageUMainActorFollow, SetsUpThenFollowsOnTagNine) {
    // The stack halfwords are planted where the routine's 40-byte frame holds its point, so they
    // can be recognised in the second call: 0x1111 is paired with 3082, 0x2222 with -5464 and
    // 0x3333 with 4801.
    const Values main_at{{main_actor.u16(0x2E), {100, 0, 0xF800, 0, 300}},
                         {tag, 9},
                         {stack_point.u16(0), {0x1111, 0, 0x2222, 0, 0x3333}}};
    const Values copied{{self.u16(0x0A), {100, 0, 0xF800, 0, 300}}};
    // a2 reaches resident_8006E3F4 as it came.
    const Calls followed{{resident_8006E3F4, self, 0x800E7EAC, 0x5A5A, with({flags, 0xB5})},
                         {resident_8006CEC4, 0x1F8000D0, halves({0x1111, 3082, 0x2222, -5464, 0x3333, 4801}), 224}};
    // In the set-up row bit 7 is cleared first and set later, so 0x35 is stored before 0xB5, which
    // is 0x35 | 0x80.
    play({"stage-u", 0x8010A248, {self, 0, 0x5A5A}, main_at + Values{{flags, 0x35}, {self.u16(0x56), 512}}},
         {
             {.name = "sets up, and follows at once",
              .given = {state, 0},
              .calls = followed,
              .holds = only({{state, 1},
                             {self.u16(0x56), 0},
                             {mem.s16(0x1F8000EE), -2750},
                             {mem.s16(0x1F8000D2), {3082, 0, -5464, 0, 4801}},
                             {flags, 0xB5},
                             copied}),
              .stores = {{self.u16(0x56), 0},
                         {mem.s16(0x1F8000EE), -2750},
                         {state, 1},
                         {mem.s16(0x1F8000D2), 3082},
                         {mem.s16(0x1F8000D6), -5464},
                         {mem.s16(0x1F8000DA), 4801},
                         {flags, 0x35},
                         {flags, 0xB5},
                         {self.u16(0x0A), 100},
                         {self.u16(0x0E), 0xF800},
                         {self.u16(0x12), 300}}},
             {"follows", {{state, 1}, {flags, 0xB5}}, {}, followed, only({copied, {flags, 0xB5}})},
             {.name = "another tag only clears bit 7",
              .given = {{state, 1}, {flags, 0xB5}, {tag, 8}},
              .calls = {},
              .holds = only({flags, 0x35}),
              .stores = {{flags, 0x35}}},
             {"set up with another tag", {{state, 0}, {tag, 8}}, {}, {}, {{state, 1}, {flags, 0x35}}},
             {"state 2 returns at once", {state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
