/*
 * Calls two stage-z routines on a prepared machine and checks the arguments they pass on, or the
 * bytes and calls that follow.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);

TEST(LinkWordRoutines, HandsEachLinkWordOn) {
    Machine machine("stage-z");
    // Fourteen words are laid down for thirteen calls, so 113 must stay unused; the zero at index
    // 2 is still handed on.
    machine.given({self.u32(0xC0), {100, 101, 0, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113}});
    EXPECT_EQ(machine.call(0x801145A0, self), 1);
    EXPECT_EQ(machine.count(0x80051B04), 13u);
    for (u32 i = 0; i < 13; ++i) {
        EXPECT_EQ(machine.at_call(i, a0), i == 2 ? 0 : 100 + i);
        EXPECT_EQ(machine.at_call(i, a1), 33);
        EXPECT_EQ(machine.at_call(i, a2), i);
    }
}

TEST(LinkWordRoutines, ActsOnTheTwoBytesItWatches) {
    const Calls action{{0x80027144, 0x4444, self + 0x2C, 1792, 8}, {0x80074590, 12, 0, 0}};
    // 0x81 acts like 1 and 0x80 like 0, so bit 7 of +0x29 has no effect.
    play({"stage-z", 0x80114934, {self}, {{self.u32(0xC0), linked}, {linked.u32(0x40), 0x4444}}},
         {{"+0x29 at 0", {}, {}, {}, only(), 128},
          {"+0x29 at 0x80", {self.u8(0x29), 0x80}, {}, {}, only(), 128},
          {"+0x29 at 0x81", {self.u8(0x29), 0x81}, {}, action, only({self.u8(4), 3}), 3},
          {"+0x29 at 1", {self.u8(0x29), 1}, {}, action, only({self.u8(4), 3}), 3},
          {"+0x5F set", {self.u8(0x5F), 2}, {}, action, only({self.u8(4), 3}), 3}});
}

}  // namespace
}  // namespace test
