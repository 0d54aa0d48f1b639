/*
 * Checks how heights are computed and how an object's level state follows from them. A rule index
 * leads to a fixed height, a ramp or the height held in a triple; two further routines give a
 * lower and an upper level by variant. The state routine compares y with those two levels and
 * changes the state bytes when y is at or below the lower one or above the upper one. Smaller
 * numbers are higher up, so above means less than. Some paths end at an address where the host
 * carries on, and there the registers it needs are checked instead of a result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), triple = record(1);
constexpr Address target_height = 0x80119CD4, ramp_tail = 0x80119D18, ramp_start = 0x80119CFC;
constexpr Address lower_level = 0x80119FC8, upper_level = 0x80119FF8, update_level_state = 0x8011A0A0;
constexpr Address upper_test = 0x8011A100, state_tail = 0x8011A0EC;
constexpr Place variant = self.u8(3), main_state_05 = self.u8(5), sub_state = self.u8(6), y = self.s16(0x32);
constexpr Place progress_800BF8BF = mem.u8(0x800BF8BF);

TEST(StageELevelHeights, TheRuleTableLeadsToTheFixedHeightsOrTheRampRule) {
    // Rule 1 reads the second word, which is why v1 ends at 0x801099CC + 4. The index is compared
    // unsigned: -1 counts as far past the five rules and takes the own height, 0xE000 read as
    // signed, which is -8192.
    const Values rules{mem.u32(0x801099CC), {ramp_start, 0x80119D58, 0x80119D60, 0x80119D68, 0x80119D70}};
    play({"stage-e-01", target_height, {0, triple}, rules + Values{triple.u16(6), 0xE000}},
         {
             {.name = "the start of the ramp rule is the host's", .given = {a0, 0}, .exit = ramp_start},
             {"rule 1", {a0, 1}, {}, {}, {v1, 0x801099D0}, -5487},
             {"rule 2", {a0, 2}, {}, {}, {}, -7123},
             {"rule 3", {a0, 3}, {}, {}, {}, -5121},
             {"rule 4", {a0, 4}, {}, {}, {}, -5272},
             {"past the rules the own height", {a0, 5}, {}, {}, {}, -8192},
             {"an index that is negative as a word", {a0, -1}, {}, {}, {}, -8192},
         });
}

TEST(StageELevelHeights, TheRampGrowsFromItsStartAndStopsAtItsEnd) {
    // v1 is the position and v0 the outcome of the test against the ramp's end; with v0 at 0 the
    // position no longer matters and the result is the end height -6348.
    const auto at = [](s32 x) { return Values{{v0, 1}, {v1, x}}; };
    // a2 holds the rise in 64ths. At 15000 it is 0x2A73 = 10867, and 10867 / 64 drops to 169, so
    // the height is -7116 + 169 = -6947. The division rounds toward zero: below the start,
    // 0xFFFFFFAD is -83 and gives -1, hence -7117. A plain arithmetic shift would give -2.
    play({"stage-e-01", ramp_tail, {}},
         {
             {"one below its start", at(14867), {}, {}, {{a0, 0x1B71A285}, {a2, 0xFFFFFFAD}}, -7117},
             {"at its start", at(14868), {}, {}, {a2, 0}, -7116},
             {"one further", at(14869), {}, {}, {}, -7115},
             {"within", at(15000), {}, {}, {a2, 0x2A73}, -6947},
             {"its last step", at(15464), {}, {}, {}, -6350},
             {"past its end", {{v0, 0}, {v1, 15000}}, {}, {}, {a0, 0x1B710000}, -6348},
         });
}

TEST(StageELevelHeights, TheLevelsOfTheTwoAnchoredVariants) {
    play({"stage-e-01", lower_level, {self}}, {
                                                  {"variant 3", {variant, 3}, {}, {}, {v1, 3}, -5121},
                                                  {"variant 4", {variant, 4}, {}, {}, {}, -4736},
                                                  {"any other keeps the comparison's 4", {variant, 0}, {}, {}, {}, 4},
                                                  {"and 255 as well", {variant, 255}, {}, {}, {}, 4},
                                              });
    // For variant 4 the byte has to be exactly 255 to bring the upper level down to the lower one,
    // -4736; 254 still gives -7000.
    play({"stage-e-01", upper_level, {self}},
         {
             {"variant 3", {variant, 3}, {}, {}, {}, -6394},
             {"variant 4 with byte 0x800BF8BF at 255", {{variant, 4}, {progress_800BF8BF, 255}}, {}, {}, {}, -4736},
             {"at 254", {{variant, 4}, {progress_800BF8BF, 254}}, {}, {}, {{a0, 254}, {v1, 255}}, -7000},
             {"at 0", {variant, 4}, {}, {}, {}, -7000},
             {"any other", {variant, 5}, {}, {}, {v1, 0x800C0000}, 4},
         });
}

TEST(StageELevelHeights, TheLevelStateFollowsTheHeight) {
    const Values lower{{main_state_05, 1}, {sub_state, 0}};
    // The state bytes start at 7 and 9, values the routine does not write here, so both a store
    // and a missing store are visible.
    const auto change = [](s32 height) { return Values{{y, height}, {main_state_05, 7}, {sub_state, 9}}; };
    // The result is 1 just when the state changes to the lower level, so an object already in main
    // state 1 gets 0. For variants other than 3 and 4, a1 gives the upper level and a2 the lower,
    // as signed low halves: 0x12000 becomes 8192 and 0xFFFF becomes -1. With y at -2, a1's 0 and
    // a2's -1 are both larger, so the upper exit is taken.
    play({"stage-e-01", update_level_state, {self, 0, 0}, {variant, 3}},
         {
             {"at the lower level", change(-5121), {}, {}, only(lower), 1},
             {"just above it", change(-5122), {}, {}, only(), 0},
             {"at the upper level", change(-6394), {}, {}, only(), 0},
             {.name = "above it the host goes on with main state 2",
              .given = change(-6395),
              .holds = only({{v0, 7}, {v1, 2}}),
              .exit = state_tail},
             {"already on the lower level", {{y, -5000}, {main_state_05, 1}}, {}, {}, only(), 0},
             {"variant 4 with byte 0x800BF8BF at 255 has no middle",
              change(-4736) + Values{{variant, 4}, {progress_800BF8BF, 255}},
              {},
              {},
              only(lower),
              1},
             {.name = "one above",
              .given = change(-4737) + Values{{variant, 4}, {progress_800BF8BF, 255}},
              .exit = state_tail},
             {"with that byte not 255, the middle", change(-4737) + Values{variant, 4}, {}, {}, only(), 0},
             {.name = "and above the upper level",
              .given = change(-7001) + Values{variant, 4},
              .holds = {v1, 2},
              .exit = state_tail},
             {"other variants take the low half of a2",
              change(8192) + Values{{variant, 0}, {a2, 0x00012000}},
              {},
              {},
              only(lower),
              1},
             {.name = "and of a1",
              .given = change(-2) + Values{{variant, 0}, {a2, 0x0000FFFF}, {a1, 0x7FFF0000}},
              .exit = state_tail},
         });
}

TEST(StageELevelHeights, TheUpperTestStandsAloneWhereOnlyItIsHeld) {
    // This entry comes after the variant was loaded, so v0 has to carry the same 3 as the record.
    // The lower level is not tested here.
    play({"stage-e-04", upper_test, {self}, {{variant, 3}, {v0, 3}}},
         {
             {.name = "above the upper level", .given = {y, -6395}, .holds = {v1, 2}, .exit = state_tail},
             {"below it", {y, -6000}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
