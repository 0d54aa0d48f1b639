/*
 * Checks the routine at 0x8011807C, which reads four two-bit values from one byte and writes a
 * changed arrangement to the object's byte at 0x5F. Its random draws are supplied by the tests,
 * which check both the result and how many draws it took.
 */
#include <array>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place fields = self.u8(0x5F), source_byte = mem.u8(0x800BFA15);
constexpr Address resident_rand = 0x8009A450;

/// The values of the four positions, position 0 first.
std::array<int, 4> positions(s64 byte) {
    return {int(byte >> 6 & 3), int(byte >> 4 & 3), int(byte >> 2 & 3), int(byte & 3)};
}

// Goes through the source bytes whose four values lie between 0 and 2. Each position must change
// and stay below 3.
TEST(ContestShuffle, EveryPositionChanges) {
    for (int source = 0; source < 256; ++source) {
        const auto before = positions(source);
        if (std::ranges::count(before, 3)) continue;
        for (const s32 draw : {0, 1, 0x12345, -7}) {
            Machine machine("stage-z-01");
            machine.given({{source_byte, source}, {fields, 0xEE}})
                .answer(resident_rand, {draw, draw + 1, draw + 2, draw + 3});
            EXPECT_EQ(machine.call(0x8011807C, self), 0);
            const auto after = positions(machine[fields]);
            for (int value = 0; value < 3; ++value) {
                const auto held = std::ranges::count(before, value);
                // Two positions can take the two remaining values, one each. With three or four
                // equal ones a repeat cannot be avoided, so the check is limited to pairs.
                if (held != 2) continue;
                // The two positions that held it take both other values.
                std::vector<int> taken;
                for (int position = 0; position < 4; ++position)
                    if (before[position] == value) taken.push_back(after[position]);
                EXPECT_NE(taken[0], taken[1]) << "source " << source;
            }
            for (int position = 0; position < 4; ++position) {
                EXPECT_NE(after[position], before[position]) << "source " << source << " position " << position;
                EXPECT_LT(after[position], 3);
            }
        }
    }
}

TEST(ContestShuffle, DrawsOncePerPairAndOncePerOtherPosition) {
    struct Case {
        int source, draws;
    };
    // 0x05 holds 0, 0, 1, 1: two pairs, two draws. 0x24 holds 0, 2, 1, 0: one pair and two single
    // values, three draws. Three or four equal values count position by position, so 0x15 and 0x00
    // take four.
    for (const Case c : {Case{0x00, 4}, Case{0x05, 2}, Case{0x24, 3}, Case{0x15, 4}}) {
        Machine machine("stage-z-01");
        machine.given({source_byte, c.source}).answer(resident_rand, 1);
        machine.call(0x8011807C, self);
        EXPECT_EQ(machine.count(resident_rand), c.draws) << c.source;
        EXPECT_THAT(machine, Holds({source_byte, c.source}));
    }
}

TEST(ContestShuffle, AThreeReadsTheCountThatIsNeverCleared) {
    // Position 0 holds 3, the others 0: the count of 3 starts from whatever the stack held.
    const Place count_of_three = (frame(56) + 0x13).u8(0);
    struct Case {
        int held, draws, fields;
    };
    // 0x55 reads as 1, 1, 1, 1 and 0x95 as 2, 1, 1, 1, so the stack byte affects position 0 alone.
    for (const Case c : {Case{0x00, 3, 0x55}, Case{0x01, 3, 0x95}, Case{0xFE, 4, 0x55}}) {
        Machine machine("stage-z-01");
        machine.given({{source_byte, 0xC0}, {count_of_three, c.held}}).answer(resident_rand, 0);
        machine.call(0x8011807C, self);
        EXPECT_EQ(machine.count(resident_rand), c.draws) << c.held;
        EXPECT_THAT(machine, Holds({fields, c.fields}));
    }
}

}  // namespace
}  // namespace test
