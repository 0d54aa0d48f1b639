/*
 * Calls very small routines of several resident modules and checks their registers, answers,
 * stores and, for one, its cycles.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(BiosCalls, LeaveToTheDispatcherWithTheCallersArguments) {
    // The stub jumps to the table with ra still naming the caller, so the BIOS function returns
    // straight there.
    const auto stub = [](const char* name, Address start, Address table, int function) {
        return Row{.name = name,
                   .holds = only({{t1, function}, {t2, table}, {a0, {1, 2, 3, 4}}, {ra, caller}}),
                   .exit = table,
                   .start = start};
    };
    play({"resident-02 resident-07", 0, {1, 2, 3, 4}},
         {stub("seek", 0x800808C0, 0xB0, 0x33), stub("read", 0x800808D0, 0xB0, 0x34),
          stub("close", 0x800808F0, 0xB0, 0x36), stub("next file", 0x80080900, 0xB0, 0x43),
          stub("delete", 0x80080910, 0xB0, 0x45), stub("card load", 0x8009BAA0, 0xA0, 0xAC)});
}

TEST(FixedAnswers, EachModuleGivesItsOwn) {
    EXPECT_EQ(Machine("resident-01").call(0x8006031C), 0);
    EXPECT_EQ(Machine("resident-10").call(0x80043918), 3);
    EXPECT_EQ(Machine("resident-12").call(0x8005B614), 1);
    EXPECT_EQ(Machine("resident-13").call(0x8005B174), 0);
    EXPECT_EQ(Machine("resident-14").call(0x80053624), 1);
    EXPECT_EQ(Machine("resident-11").call(0x8005379C, self), 0);
    EXPECT_EQ(Machine("resident-11").set(self.u8(0x79), 255).call(0x8005379C, self), 1);
}

TEST(HalfwordBitSet, SetsItsBitsAndWaitsFortyPasses) {
    // 0x12345 joined with the stored 0x8000 gives 0x1A345, and setting bits 0x12 gives 0x1A357,
    // whose low half 0xA357 is stored.
    Machine machine("resident-07");
    machine.given({{v0, 0x12345}, {v1, self}, {self.u16(10), 0x8000}}).call(0x8009C060);
    EXPECT_THAT(machine, Stored({self.u16(10), 0xA357}));
    EXPECT_THAT(machine, Holds({{t0, 0}, {t7, 0x8000}, {t8, 0x1A345}, {t9, 0x1A357}, {v0, 0x12345}}));
    // Forty passes of 3 cycles and 8 cycles around them make 128.
    EXPECT_EQ(machine.cycles(), 6 + 40 * 3 + 2);
}

}  // namespace
}  // namespace test
