// The machine actor's contact test and next-action chooser, through stage M's own copies.
#include "tests/support/machine.h"

namespace test {
namespace {

// Runs the contact test and the action chooser by address on placed memory, then checks the
// returned value, the calls made and the bytes written. The contact cases start from two records
// that touch and alter the main actor's byte, the distance or the height. In the chooser cases an
// index in the record selects a pattern byte, the byte selects a case, and the case fixes the
// action kind and the next state. The last test keeps one machine for sixteen choices, so the
// index stored by one call feeds the next.
constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address proximity_test = 0x8010C948, choose_state = 0x8010CA34, resident_rand = 0x8009A450;
constexpr Place byte_144 = main_actor.u8(0x144), area_number = mem.u8(0x800BF870);
constexpr Place state = self.u8(5), sub_state = self.u8(6), action_kind = self.s16(0x64),
                pattern_index = self.u16(0x66), level = self.s16(0x6E);

// The machine actor's own extents, and a main actor with both vertical extents 0.
const Values touching{{byte_144, 1},         {main_actor.s16(0x80), 10},
                      {self.s16(0x80), 90},  {main_actor.u16(0x84), 0},
                      {self.u16(0x84), 170}, {main_actor.s16(0x86), 0}};

// The horizontal limit is the sum of both 0x80 halfwords and 290, here 10 + 90 + 290 = 390, and is
// inclusive. With these extents the record's y may exceed the main actor's by 0 to 770. In the
// wrap case 0xF000 and 0x1000 are 8192 apart in 16 bits, not 57344, and a root of 0x10005 counts
// as 5.
TEST(MachineContact, RadiiAndExtentsBoundTheContact) {
    play({"stage-m-01", proximity_test, {self}, touching},
         {
             {"no contact while the main actor's byte is 0", {byte_144, 0}, {}, {}, only(), 0},
             {"nor while it is 2", {byte_144, 2}, {}, {}, only(), 0},
             {"at the two radii plus 290", {main_actor.s16(0x2E), 390}, {}, {{math::isqrt, 390 * 390}}, only(), 1},
             {"one further", {main_actor.s16(0x36), 391}, {}, {{math::isqrt, 391 * 391}}, only(), 0},
             {"the difference wraps to 16 bits before squaring",
              {{main_actor.u16(0x2E), 0xF000}, {self.u16(0x2E), 0x1000}},
              {},
              {{math::isqrt, 8192 * 8192}},
              only(),
              0},
             {"only the low half of the root counts", {}, {math::isqrt, 0x10005}, {math::isqrt}, only(), 1},
             {"at the same y", {}, {}, {math::isqrt}, only(), 1},
             {"one above the main actor's upper bound", {main_actor.s16(0x32), 1}, {}, {math::isqrt}, only(), 0},
             {"at the lower bound", {self.s16(0x32), 770}, {}, {math::isqrt}, only(), 1},
             {"one below it", {self.s16(0x32), 771}, {}, {math::isqrt}, only(), 0},
         });
}

// Area 12's two rows, and a case table in the natural order but for byte 0, which leads to case 3.
constexpr u32 row_0 = 0x80130000, row_1 = 0x80130010;
// Row pointers lie in pairs from 0x8011A4FC, eight bytes for each area counted from 10, so area 12
// uses pair 2 and area 15 pair 5. Both pairs name the same rows, which leaves the level limit as
// the difference between the two areas. The level lies inside the filled 0x80 bytes, so it must be
// placed after the fill.
const Values patterns{fill(self, 0x80, 0xEE),
                      {mem.u32(0x8011A4FC + 2 * 8), {row_0, row_1}},
                      {mem.u32(0x8011A4FC + 5 * 8), {row_0, row_1}},
                      {mem.u8(row_0), {0, 1, 2, 3, 4, 5, 7, 9, 0, 1, 2, 3, 4, 5, 6, 2}},
                      {mem.u8(row_1), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
                      {mem.u32(0x80108FF0), {0x8010CB04, 0x8010CAE8, 0x8010CAF4, 0x8010CB04, 0x8010CB14}},
                      {area_number, 12},
                      {level, 3}};

// The low four bits of the index pick the byte: 0xFFFF reads position 15, where row 0 holds 2, and
// gives kind 3. The level cases use position 2 because row 0 holds 2 there and row 1 holds 1, so
// the resulting kind tells which row was read.
TEST(MachineNextAction, ThePatternByteLeadsThroughTheCaseTable) {
    // The state stored is also the value the routine returns, so each case gives it twice. A
    // position of -1 stands for index 0xFFFF, whose successor is stored as 0.
    const auto chosen = [](int position, int value, int next) {
        return only({{action_kind, value}, {pattern_index, position + 1}, {sub_state, 0}, {state, next}});
    };
    play({"stage-m-01", choose_state, {self}, patterns},
         {
             {"byte 0 goes where its word says", {pattern_index, 0}, {}, {}, chosen(0, 4, 2), 2},
             {"byte 1: kind 2, state 1", {pattern_index, 1}, {}, {}, chosen(1, 2, 1), 1},
             {"byte 2: kind 3, state 2", {pattern_index, 2}, {}, {}, chosen(2, 3, 2), 2},
             {"byte 4: kind 5, state 3 with the random bit",
              {pattern_index, 4},
              {resident_rand, 0x40},
              {resident_rand},
              chosen(4, 5, 3),
              3},
             {"byte 5 is kind 5 too, state 1 without the bit",
              {pattern_index, 5},
              {resident_rand, 0xBF},
              {resident_rand},
              chosen(5, 5, 1),
              1},
             {"index 16 reads byte 0 again", {pattern_index, 16}, {}, {}, chosen(16, 4, 2), 2},
             {"the index wraps at 16 bits", {pattern_index, 0xFFFF}, {}, {}, chosen(-1, 3, 2), 2},
             {"a level below 2 takes row 1", {{pattern_index, 2}, {level, 1}}, {}, {}, chosen(2, 2, 1), 1},
             {"elsewhere 2 is not below the limit", {{pattern_index, 2}, {level, 2}}, {}, {}, chosen(2, 3, 2), 2},
             {"in area 15 the limit is 3",
              {{pattern_index, 2}, {level, 2}, {area_number, 15}},
              {},
              {},
              chosen(2, 2, 1),
              1},
             {.name = "a word of its own leaves to the host",
              .given = {{pattern_index, 0}, {mem.u32(0x80108FF0), 0x80109000}},
              .exit = 0x80109000},
         });
}

TEST(MachineNextAction, SixteenChoicesReadOnePatternInOrder) {
    Machine machine("stage-m-01");
    const Record actor = machine.record();
    constexpr u32 row = 0x80130000;
    // Both pointers name one row, so the level cannot change the outcome. The row has no byte 4 or
    // 5, so no choice depends on the random routine.
    machine.given({{mem.u32(0x8011A4FC), {row, row}},
                   {mem.u8(row), {0, 1, 2, 3, 0, 1, 2, 3, 3, 2, 1, 0, 3, 2, 1, 0}},
                   {mem.u32(0x80108FF0), {0x8010CADC, 0x8010CAE8, 0x8010CAF4, 0x8010CB04, 0x8010CB14}},
                   {area_number, 10},
                   {actor.s16(0x6E), 3}});
    const int expected[16] = {1, 2, 3, 4, 1, 2, 3, 4, 4, 3, 2, 1, 4, 3, 2, 1};
    for (int step = 0; step < 16; ++step) {
        machine.call(choose_state, actor);
        EXPECT_EQ(machine[actor.s16(0x64)], expected[step]) << "choice " << step;
        // Kinds 1 and 2 lead to state 1, kinds 3 and 4 to state 2.
        EXPECT_EQ(machine[actor.u8(5)], expected[step] <= 2 ? 1 : 2) << "choice " << step;
    }
    // The index is masked when read, not when stored, so it ends at 16 rather than back at 0.
    EXPECT_EQ(machine[actor.u16(0x66)], 16);
}

}  // namespace
}  // namespace test
