/*
 * Runs a routine that keeps fourteen four-byte pieces in one record, and checks it from set-up to
 * hand-over. State 0 draws the pieces and angles at random and goes straight on to the first
 * ageing step; state 1 ages them until the countdown runs out; states 2 and 3 pass the record to a
 * resident routine.
 */
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address tumble = 0x80111980, resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr Record self = record(0), block = record(1);
constexpr Place state = self.u8(4), run_flag = self.u8(1), countdown = self.u8(7), angles = self.u16(0x48);

Place piece(int i) { return self.u8(0x50 + 4 * i); }

const Values model_block{{mem.u32(0x800ECF88), block}, {block.u32(0x14), {0x100, 0x200, 0x300}}};

TEST(TumblingCluster, SetsUpAndTumblesOnceInTheSameCall) {
    Machine machine("stage-j-01");
    // The 56 bytes are fourteen pieces of four; set-up writes three of each, so the fourth must
    // still be 0xEE.
    machine.given(model_block).given({{state, 0}, {self.u8(5), 9}}).given(fill(self + 0x50, 56, 0xEE));
    std::vector<s32> draws;
    // The high bits must be masked off: piece 3 draws 0x303, 0x7FE3 and 0x400F and ends as 15 +
    // 96, 3 and 3 + 4.
    for (int i = 0; i < 14; ++i) draws.insert(draws.end(), {0x300 + i, 0x7FE0 | i, 0x4000 | (5 * i)});
    // The first three start the angles; 0x0380 then adds 7 to one and -0x0200 takes 2 from the
    // next.
    draws.insert(draws.end(), {0x1000, 0x0FF0, 0x0123, 0x0380, -0x0200});
    size_t next = 0;
    machine.answer(resident_rand, [&](Machine&) { return draws.at(next++); });
    machine.call(tumble, self);
    EXPECT_EQ(next, draws.size());
    // Heights take bases 0, 48, 96, 96 by the place in each four; the angles +0x48 and +0x4A move once, by an
    // arithmetic shift of the draw; the angle +0x4C keeps its start.
    Values after{{state, 1},
                 {self.u8(5), 0},
                 {countdown, 19},
                 {run_flag, 1},
                 {angles, {0x1000 + 7, 0x0FF0 - 2, 0x0123}},
                 {self.u32(0x3C), block + 0x100},
                 {self.u32(0x34), block + 0x300},
                 {self.u32(0x38), block + 0x200}};
    const int bases[4] = {0, 48, 96, 96};
    for (int i = 0; i < 14; ++i) after += Values(piece(i), {(5 * i & 0x7F) + bases[i % 4], i, (i & 0x1F) + 4, 0xEE});
    EXPECT_THAT(machine, HoldsOnly(after));
}

TEST(TumblingCluster, NineteenAgeingCallsThenItEnds) {
    Machine machine("stage-j-01");
    machine.given(model_block).answer(resident_rand, 0x1F);  // the oldest start
    // The set-up call ages too, so a start of 31 gains 4 nineteen times and reaches 107.
    for (int call = 0; call < 19; ++call) machine.call(tumble, self);
    EXPECT_THAT(
        machine,
        Holds({{state, 1}, {countdown, 1}, {piece(0), {0x1F, 0x1F, 107}}, {piece(13), {0x1F + 48, 0x1F, 107}}}));

    machine.given({{run_flag, 0}});
    // This twentieth call takes the countdown from 1 to 0, and that moves the state to 2.
    machine.call(tumble, self);
    EXPECT_THAT(machine, Stored({{countdown, 0}, {state, 2}}));
    EXPECT_EQ(machine.count(resident_rand), 0u);
}

TEST(TumblingCluster, EndStatesHandTheRecordToResident8007A624) {
    play({"stage-j-01", tumble, {self}}, {
                                             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
                                             {"state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
                                             {"state 4", {state, 4}, {}, {}, only()},
                                         });
}

}  // namespace
}  // namespace test
