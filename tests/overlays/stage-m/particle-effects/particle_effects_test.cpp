/*
 * Drives two effect routines on a test machine: one ages fourteen small entries until none is
 * live, the other counts a single lifetime down. Both keep their progress in the record's state
 * byte, do their first step in the same call as the set-up, and go to the release routine in the
 * call after the one that ends them. The answers given for the random routine decide the ages and
 * the bytes, so the expected values follow from them.
 */
#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address age_entries = 0x80110540, tumble = 0x801113B4;
constexpr Address resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278, resident_8007A624 = 0x8007A624;
constexpr Record self = record(0), block = record(1);
constexpr Place state = self.u8(4), byte_01 = self.u8(1), lifetime = self.u8(7);

Place entry(int i) { return self.u8(0x50 + 4 * i); }
Place age(int i) { return self.u8(0x53 + 4 * i); }

/// Every age but entry 0's is spent.
Values only_entry_0_live(u8 age_0) {
    // An age with bit 7 set counts as spent, so 0xFF takes entries 1 to 13 out of the run and a
    // single draw is left for entry 0.
    Values ages{{age(0), age_0}};
    for (int i = 1; i < 14; ++i) ages += Values{{age(i), 0xFF}};
    return ages;
}

TEST(AgeingEntries, SetsUpFourteenAndAgesThemInTheSameCall) {
    Machine machine("stage-m-01");
    machine.given({{state, 0}}).given(fill(self + 0x50, 56, 0xEE));
    // Three draws for each entry's bytes, then one for each entry's ageing: bit 10 on every other entry.
    std::vector<s32> draws;
    // A byte keeps the low eight bits of its draw, so the 0x7F00 above them must vanish and the
    // numbers 1 to 42 show which draw went where.
    for (int i = 0; i < 42; ++i) draws.push_back(0x7F00 | (i + 1));
    // 0x3FF has the ten bits below bit 10 set and still adds no extra step, giving an age of 1,
    // where 0x400 gives 2.
    for (int i = 0; i < 14; ++i) draws.push_back(i % 2 ? 0x3FF : 0x400);
    size_t next = 0;
    // One draw too many makes at() throw, and the later size check catches one too few.
    machine.answer(resident_rand, [&](Machine&) { return draws.at(next++); });
    machine.call(age_entries, self);
    EXPECT_EQ(next, draws.size());
    Values after{{state, 1}};
    for (int i = 0; i < 14; ++i) after += Values(entry(i), {3 * i + 1, 3 * i + 2, 3 * i + 3, i % 2 ? 1 : 2});
    EXPECT_THAT(machine, HoldsOnly(after));
    EXPECT_EQ(machine.count(resident_8002B278), 1u);
}

TEST(AgeingEntries, RunsAgeTheLiveAndEndOnceNoneIsLeft) {
    const Answers extra{resident_rand, 0x400}, plain{resident_rand, 0};
    const Calls aged_once{{resident_rand}, {resident_8002B278, self}};
    // An age that reaches 22 is stored as 0xFF: 20 + 2 and 21 + 1 do, 19 + 2 does not. The run
    // that spends the last entry still makes the hand-on call and stays in state 1; the next run
    // finds none live and sets state 2.
    play({"stage-m-01", age_entries, {self}, {{state, 1}}},
         {
             {"twenty and the extra step is spent", only_entry_0_live(20), extra, aged_once, only({age(0), 0xFF})},
             {"twenty-one is spent with or without it", only_entry_0_live(21), plain, aged_once, only({age(0), 0xFF})},
             {"nineteen and the extra step lives on", only_entry_0_live(19), extra, aged_once, only({age(0), 21})},
             {"none live ends it without the hand-on", only_entry_0_live(0x80), {}, {}, only({state, 2})},
             {"state 2 releases it", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"so does state 3", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the last state", {state, 4}, {}, {}, only()},
         });
}

TEST(AgeingEntries, TheLastEntryIsSpentAfterElevenToTwentyTwoRuns) {
    for (const s32 draw : {0x400, 0}) {
        Machine machine("stage-m-01");
        machine.given({{state, 0}}).answer(resident_rand, draw);
        int runs = 0;
        // The state is still 0 before the first call, so the run count lets the loop start. With
        // the extra step 22 / 2 = 11 runs spend the entries, without it 22 runs do, and one more
        // run ends the effect.
        while (machine[state] == 1 || runs == 0) {
            machine.call(age_entries, self);
            ++runs;
        }
        // The run after the last spending ends the effect; the one after that releases it.
        EXPECT_EQ(runs, draw ? 12 : 23);
        EXPECT_EQ(machine.count(resident_8002B278), 0u);
        machine.call(age_entries, self);
        EXPECT_THAT(machine, Called({{resident_8007A624, self}}));
    }
}

// The three words are offsets from the block's own start. They land in the record as +0x3C, +0x34
// and +0x38, not in ascending order.
const Values resources{{mem.u32(0x800ECF88), block}, {block.u32(0x14), {0x100, 0x200, 0x300}}};

TEST(FixedLifetimeEffect, SetsUpForTwentyFiveRunsWithItsOwnAddressOrder) {
    Machine machine("stage-m-01");
    machine.given(resources).given({{state, 0}}).answer(resident_rand, 0x1F);
    machine.call(tumble, self);
    EXPECT_THAT(machine, Holds({{state, 1},
                                {lifetime, 24},
                                {byte_01, 1},
                                {self.u32(0x3C), block + 0x100},
                                {self.u32(0x34), block + 0x200},
                                {self.u32(0x38), block + 0x300},
                                {entry(0), {0x1F, 0x1F, 0x1F + 4}}}));
    // The set-up call has already used one of the 25 runs, leaving 24. These 23 calls bring the
    // lifetime to 1, and the call after them is the last.
    for (int run = 2; run < 25; ++run) machine.call(tumble, self);
    EXPECT_THAT(machine, Holds({{state, 1}, {lifetime, 1}}));
    machine.given({{byte_01, 0}}).call(tumble, self);
    EXPECT_THAT(machine, Stored({{lifetime, 0}, {state, 2}}));
    EXPECT_EQ(machine.count(resident_rand), 0u);
    machine.call(tumble, self);
    EXPECT_THAT(machine, Called({{resident_8007A624, self}}));
}

TEST(FixedLifetimeEffect, ALifetimeOfZeroWrapsAndRunsOn) {
    // The end is tested after the decrement, so a lifetime of 0 becomes 255 and the state stays 1.
    // The third byte gains 4 a run and wraps too: 0xFE becomes 2.
    play({"stage-m-01", tumble, {self}, {{state, 1}, {lifetime, 0}, {entry(0), {9, 9, 0xFE}}}, {resident_rand, 0x100}},
         {{"wraps", {}, {}, {{resident_rand}, {resident_rand}}, {{lifetime, 255}, {byte_01, 1}, {self.u8(0x52), 2}}}});
}

}  // namespace
}  // namespace test
