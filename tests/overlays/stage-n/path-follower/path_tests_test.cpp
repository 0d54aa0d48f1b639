/*
 * Checks two small tests on a path follower: one that settles an outcome once, from the lean or
 * from two marked nodes, and one that tells whether the current node lies past node 832. The first
 * is guarded by one_shot_test, which is set together with the outcome and stops later calls from
 * deciding again.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address test_lean_and_lane = 0x8010E834, beyond_node_832 = 0x8010E820, query_path_first_timing = 0x8010C060;
constexpr Address node_at(u32 i) { return 0x80111B48 + 48 * i; }
constexpr Address here = node_at(9), behind = node_at(8);

constexpr Place outcome = self.u8(7), current_node = self.u32(0x60), segment_distance = self.s16(0x6A),
                lean = self.s16(0x6E);
constexpr Place path_flags = self.u8(0x72), one_shot_test = mem.s8(0x800BF80D);
constexpr Place here_flags = mem.u16(here + 6), behind_flags = mem.u16(behind + 6);

// 0xEE is a value the routine does not write here, so an untouched outcome shows up. Only bit 0 of
// 0xF1 puts the follower on lane A.
const Values undecided = {
    {one_shot_test, 0}, {outcome, 0xEE}, {current_node, here}, {segment_distance, 300}, {path_flags, 0xF1}};
const Values both_marked = {{here_flags, 0x8000}, {behind_flags, 0x8000}};
const Values left_alone = {{outcome, 0xEE}, {one_shot_test, 0}};

TEST(PathFollowerLeanAndLaneTest, DecidesOnceOnTheLeanOrTwoMarkedNodes) {
    // A lean beyond 682 either way gives outcome 0, two marked nodes give outcome 1. The walk
    // starts at 300 - 1000 = -700, and is made only when the current node is marked. Any nonzero
    // one_shot_test, -128 included, ends the call before the node pointer is used, so 0xDEAD0000
    // does no harm.
    play({"stage-n", test_lean_and_lane, {self}, undecided},
         {
             {"682 is within", {lean, 682}, {}, {}, only()},
             {"-682 is within", {lean, -682}, {}, {}, only()},
             {"683 leans too far", {lean, 683}, {}, {}, only({{outcome, 0}, {one_shot_test, 1}})},
             {"-683 too", {lean, -683}, {}, {}, only({{outcome, 0}, {one_shot_test, 1}})},
             {"decided: nothing is read further",
              {{one_shot_test, 1}, {lean, 2000}, {current_node, 0xDEAD0000}},
              {},
              {},
              only()},
             {"decided at -128, read as signed", {{one_shot_test, -128}, {lean, 2000}}, {}, {}, only()},
             {"lane B is not tested", both_marked + Values{{path_flags, 0xF0}}, {}, {}, only()},
             {"current node not marked", {behind_flags, 0x8000}, {}, {}, only()},
             {"marked here and 1000 behind",
              both_marked + Values{{here_flags, 0xFFFF}},
              {query_path_first_timing, behind},
              {{query_path_first_timing, here, -700, frame(72) + 48, frame(72) + 16, with({ra, 0x8010E8C4})}},
              only({{outcome, 1}, {one_shot_test, 1}})},
             {"marked here only",
              {here_flags, 0x8000},
              {query_path_first_timing, behind},
              {query_path_first_timing},
              left_alone},
             {"bit 15 alone marks",
              {{here_flags, 0x8000}, {behind_flags, 0x7FFF}},
              {query_path_first_timing, behind},
              {query_path_first_timing},
              left_alone},
         });
}

TEST(PathFollowerBeyondNode832, ComparesTheNodeWithNode832Unsigned) {
    // The row with node 0 is the one that proves the comparison unsigned: node addresses have the
    // top bit set, so as signed numbers they are negative and 0 would count as beyond them.
    // 0xFFFFFFFF gives 1 either way.
    play({"stage-n", beyond_node_832, {self}},
         {
             {"node 832", {current_node, node_at(832)}, {}, {}, only({v1, node_at(832)}), 0},
             {"node 833", {current_node, node_at(833)}, {}, {}, only({v1, node_at(833)}), 1},
             {"one byte past 832", {current_node, node_at(832) + 1}, {}, {}, {}, 1},
             {"none yet", {current_node, 0}, {}, {}, only({v1, 0}), 0},
             {"above the sign bit's half", {current_node, 0xFFFFFFFF}, {}, {}, {}, 1},
         });
}

}  // namespace
}  // namespace test
