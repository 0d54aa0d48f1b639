// The sliding block: its placements by progress byte 0x800BF9C5, its slide and drop, its rest, and its colours.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760,
                  resident_8004130C = 0x8004130C;
// zone_push_test and slide_test play push_if_in_current_zone and slide themselves; here their
// answers and effects are chosen by the case.
constexpr Address resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C, push_if_in_current_zone = 0x8012B118,
                  slide = 0x8012A634;
constexpr Address resident_8006CBA8 = 0x8006CBA8, resident_80077EBC = 0x80077EBC, resident_80074590 = 0x80074590,
                  resident_8004D4C4 = 0x8004D4C4;
constexpr Address resident_8004B0D8 = 0x8004B0D8, resident_8007A624 = 0x8007A624;
// The sub-state says which stretch of the block's course is running, while the progress byte lies
// outside the record and decides where a later set-up places the block. The two must move on
// together.
constexpr Place main_state = self.u8(4), placement_sub_state = self.u8(0x5E), progress = mem.u8(0x800BF9C5);
constexpr Place colour_countdown = self.s16(0x0E), colour_index = self.s16(0x42), colour_value = self.u16(0x5C);

// The twelve values at 0x8013F170 are four positions of x, y and z. The tables at 0x8013F188 and
// 0x8013F1A0 share the colour index: the first is added to 189 and the second is the number of
// runs to hold that colour. Index 1 gives 189 + 1 = 190 and a hold of 40.
const Values tables{{mem.u32(0x80109DA8), {0x8012B500, 0x8012B55C, 0x8012B5CC, 0x8012B640, 0x8012B658}},
                    {mem.s16(0x8013F170), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                    {mem.s16(0x8013F188), {0, 1, 2}},
                    {mem.u16(0x8013F1A0), {30, 40, 50}}};

TEST(SlidingBlock, IsPlacedByProgressByte800BF9C5) {
    // +0x28 starts at 0x80 so that the cases can tell placement 0, which clears it, from placement
    // 1, which keeps it.
    const Scene scene{"stage-z-01", 0x8012B210, {self}, {tables, {self.u32(0xC0), linked}, {self.u8(0x28), 0x80}}};
    const Calls rest{
        {resident_8004766C, self}, {resident_80049760, self}, {resident_8004130C, self, 0}, {resident_800517F8, self}};
    // A nonzero resident_80051B70 leaves the record untouched. Otherwise progress 0, 1 and 3 lead
    // to sub-states 0, 2 and 3 with the first three positions, and 4 or more leads to sub-state 4
    // with the last. That is why progress 5 still starts at 10. This last placement also passes 49
    // instead of 58 and has its own extents.
    play(
        scene,
        {{"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 58}}, only()},
         {"progress 0",
          {},
          {},
          {resident_80051B70, rest},
          {{main_state, 1},
           {placement_sub_state, 0},
           {self.u8(0x28), 0},
           {self.u8(0xD), 8},
           {self.u8(3), 0x40},
           {self.u8(0x2A), 8},
           {self.s16(0x2E), 1},
           {self.s16(0x32), 2},
           {self.s16(0x36), 3},
           {self.u16(0x80), {159, 318, 160, 320}},
           {linked.u8(0x3F), 50}}},
         {"progress 1",
          {progress, 1},
          {},
          {resident_80051B70, rest},
          {{placement_sub_state, 2}, {self.s16(0x2E), 4}, {self.u8(0x28), 0x80}}},
         {"progress 3", {progress, 3}, {}, {resident_80051B70, rest}, {{placement_sub_state, 3}, {self.s16(0x2E), 7}}},
         {"progress 5, of 4 or more",
          {progress, 5},
          {},
          {{resident_80051B70, self, 12, 49}, rest},
          {{placement_sub_state, 4},
           {self.u8(2), 31},
           {self.s16(0x2E), 10},
           {self.u16(0x80), {56, 112, 320, 320}},
           {linked.u16(0x0A), 0x800}}}});
}

TEST(SlidingBlock, SlidesDropsAndRests) {
    // y starts at -9000, short of both -8100 and -6349, so a drop finishes only where a case moves
    // it there.
    const Scene scene{
        "stage-z-01", 0x8012B210, {self}, {tables, {main_state, 1}, {self.s16(0x36), 8000}, {self.s16(0x32), -9000}}};
    // Sub-state 0 calls slide only when the zone push answers 1, and moves on once slide has left
    // phase 2 in +0x05. Sub-state 1 calls slide even when the push answers 0, so a drop under way
    // is not interrupted. Reaching y -8100 writes progress 1 and hands the block to state 3;
    // reaching -6349 from sub-state 2 writes progress 2 and moves it to the third position to
    // rest. At rest the colour index advances when its countdown is 0, and 11 wraps to 0. State 2
    // clears the speed and returns to state 1 in the same run.
    play(scene,
         {{"zone test fails",
           {},
           {},
           {resident_8007778C, {push_if_in_current_zone, self}},
           only({{self.u8(0x5F), 0}, {self.u8(0x29), 0}})},
          {"waiting",
           {},
           {push_if_in_current_zone, 1},
           {resident_8007778C, push_if_in_current_zone, {slide, self}},
           only({{self.u8(0x5F), 0}, {self.u8(0x29), 0}})},
          {"the slide started",
           {},
           {{push_if_in_current_zone, 1}, {slide, [](Machine& m) { m.set(self.u8(5), 2); }}},
           {resident_8007778C, push_if_in_current_zone, slide, {resident_8006CBA8, self + 0x2C}},
           {{mem.u8(0x1F800137), 2}, {mem.u8(0x800BF841), 1}, {mem.u8(0x800E806C), 8}, {placement_sub_state, 1}}},
          {"slide and drop",
           {{placement_sub_state, 1}, {self.s16(0x36), 7000}},
           {},
           {resident_8007778C, push_if_in_current_zone, slide, resident_8006CBA8},
           {{self.u8(0xD), 4}, {main_state, 1}}},
          {"slide and drop reaching y -8100",
           {{placement_sub_state, 1}, {self.s16(0x32), -8100}, {mem.u8(0x1F800137), 2}},
           {},
           {resident_8007778C, push_if_in_current_zone, slide, resident_8006CBA8},
           {{progress, 1}, {mem.u8(0x1F800137), 0}, {main_state, 3}}},
          {"slide from placement 1 reaching y -6349",
           {{placement_sub_state, 2}, {self.s16(0x32), -6349}},
           {},
           {{resident_80077EBC, self}, slide, {resident_80074590, 50, -5, 0}, resident_800517F8},
           {{progress, 2}, {placement_sub_state, 3}, {self.s16(0x2E), 7}, {self.u8(1), 1}}},
          {"resting",
           {placement_sub_state, 3},
           {},
           {resident_80077EBC, resident_800517F8},
           {{self.u8(1), 1}, {colour_countdown, 40}, {colour_index, 1}, {colour_value, (190 << 6) | 47}}},
          {"colour held",
           {{placement_sub_state, 3}, {colour_countdown, 5}},
           {},
           {resident_80077EBC, resident_800517F8},
           {{colour_countdown, 4}}},
          {"colour wraps",
           {{placement_sub_state, 3}, {colour_index, 11}},
           {},
           {resident_80077EBC, resident_800517F8},
           {{colour_index, 0}, {colour_countdown, 30}, {colour_value, (189 << 6) | 47}}},
          {"progress 5",
           {{placement_sub_state, 4}, {progress, 5}},
           {},
           {resident_80077EBC, resident_800517F8},
           {{main_state, 1}}},
          {"progress 6",
           {{placement_sub_state, 4}, {progress, 6}},
           {},
           {resident_80077EBC, {resident_8004D4C4, 136, 1}, {resident_8004B0D8, self}, resident_800517F8},
           {{main_state, 3}}},
          {"re-arm",
           {{main_state, 2}, {self.s16(0x44), 900}, {colour_countdown, 2}},
           {},
           {resident_8007778C, push_if_in_current_zone, resident_800517F8, {resident_80074590, 50, -5, 0}},
           {{main_state, 1}, {self.u8(0), 1}, {self.s16(0x44), 0}, {colour_countdown, 1}}},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
}

}  // namespace
}  // namespace test
