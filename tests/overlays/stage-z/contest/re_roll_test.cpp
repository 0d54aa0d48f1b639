/*
 * Checks the routine at 0x801189B4, which redraws contest_choice in one of two ways, depending on
 * its second argument. With -1 it moves the count on and draws a new pick; with 0 or 1 it takes an
 * entry from a table of five.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Place contest_choice = mem.u8(0x800BF9BC);
constexpr Address resident_rand = 0x8009A450;

TEST(ContestReRoll, CountsOnOrPicksAnEntry) {
    const Values table{mem.u8(0x8010989C), {0x40, 0x50, 0x60, 0x70, 0x80}};
    // The count is the low two bits plus 1, wrapping at 4: 0x23 goes from 3 to 0, and 5 % 3 = 2
    // gives 0x20. The answer is the new choice as a signed value, so 0xF2 comes back as -14.
    play({"stage-z-01", 0x801189B4, {0, u32(-1)}, table}, {
                                                              {"the count wraps",
                                                               {contest_choice, 0x23},
                                                               {resident_rand, 5},
                                                               {resident_rand},
                                                               only({contest_choice, 0x20}),
                                                               0x20},
                                                              {"the high bits go",
                                                               {contest_choice, 0xFF},
                                                               {resident_rand, 7},
                                                               {resident_rand},
                                                               only({contest_choice, 0x10}),
                                                               0x10},
                                                              {"a negative draw",
                                                               {contest_choice, 0x01},
                                                               {resident_rand, -4},
                                                               {resident_rand},
                                                               only({contest_choice, 0xF2}),
                                                               -14},
                                                          });
    // Here the answer is the remainder, not the choice. A draw of 8 selects entry 8 % 5 = 3, which
    // is 0x70, and the old count 3 is kept, giving 0x73. A draw of -2 has no entry, so the
    // remainder itself is stored as 0xFE.
    for (const u32 selector : {0u, 1u}) {
        play({"stage-z-01", 0x801189B4, {0x12345, selector}, table},
             {
                 {"an entry",
                  {contest_choice, 0x23},
                  {resident_rand, 8},
                  {resident_rand},
                  only({contest_choice, 0x73}),
                  3},
                 {"entry 0", {}, {resident_rand, 10}, {resident_rand}, only({contest_choice, 0x40}), 0},
                 {"a negative draw", {}, {resident_rand, -2}, {resident_rand}, only({contest_choice, 0xFE}), -2},
             });
    }
}

}  // namespace
}  // namespace test
