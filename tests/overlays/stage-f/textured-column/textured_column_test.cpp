/*
 * Checks a column actor: a set-up that builds its part from a table, a dispatcher that refreshes
 * the heading on each call once built, and a drawer that sends the column out as textured quads.
 * Set-up leaves the texture values and the width in self from 0x60 on, and the height in the part
 * at 0x3A. The drawer reads them there and finds the part through self + 0xC0, so it relies on a
 * set-up that got its part. A Machine is driven by hand where store order, old contents or the
 * number of calls matter.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address column_actor = 0x8011B030, set_up = 0x8011AE24, heading_then_800517F8 = 0x8011B0E0,
                  draw_column = 0x8011AB3C;
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_800517F8 = 0x800517F8, resident_80077EBC = 0x80077EBC,
                  resident_8007A624 = 0x8007A624, resident_8003B320 = 0x8003B320;
// The count is signed, so -1 is refused just as 0 is. The heading is the angle negated in 16 bits:
// 1 gives 0xFFFF, 0x100 gives 0xFF00, and 0 stays 0.
constexpr Place state = self.u8(4), object_stack_count = mem.s16(0x800ED098), scratchpad_angle = mem.u16(0x1F8000F2);

// Distinct values show where each entry goes: 1 to 3 to self from 0x88, 4 to 6 from 0x54, 8 to 11
// from 0x80, and 300 to the part as its height at 0x3A and again at 0x16.
const Values setup_table{{mem.u16(0x801330FC), {1, 2, 3, 4, 5, 6, 300, 8, 9, 10, 11}}};

// By the time resident_800517F8 runs, the heading must have replaced the table's 5 at 0x56. The y
// at 0x32 loses the height: 100 - 300 = -200, stored as 0xFF38. With a stack count of 0 or less no
// part is asked for, and state 3 makes the dispatcher hand the record to resident_8007A624 on its
// next call.
TEST(TexturedColumn, SetUpBuildsItsPart) {
    play({"stage-f-01",
          set_up,
          {self},
          setup_table
              + Values{{object_stack_count, 1}, {self.u16(0x32), 100}, {scratchpad_angle, 1}, {self.u8(0x2B), 7}},
          {{resident_8007AAE8, part}}},
         {
             {"a stack count of 1",
              {},
              {},
              {resident_8007AAE8, {resident_800517F8, self, with({self.u16(0x56), 0xFFFF})}},
              only({{self.u8(8), 1},
                    {self.u8(9), 1},
                    {self.u8(0), 1},
                    {self.u8(0xB), 2},
                    {state, 1},
                    {self.u16(0x60), {15, 0x343F, 0xE400, 0xE40F, 0xF400, 0xF40F, 80}},
                    {self.u8(0x2B), 0},
                    {self.u32(0xC0), part},
                    {self.u16(0x88), {1, 2, 3}},
                    {self.u16(0x54), {4, 0xFFFF, 6}},
                    {self.u16(0x80), {8, 9, 10, 11}},
                    {self.u16(0x50), 512},
                    {self.u8(0x47), 3},
                    {self.u16(0x78), 320},
                    {self.u16(0x32), 0xFF38},
                    {part.u16(2), 320},
                    {part.u16(6), 0xFFFF},
                    {part.u16(0x16), 300},
                    {part.u16(0x3A), 300}})},
             {"an angle of 0 gives heading 0", {scratchpad_angle, 0}, {}, {etc}, {self.u16(0x56), 0}},
             {"an empty stack", {object_stack_count, 0}, {}, {}, only({{self.u8(8), 1}, {state, 3}})},
             {"a negative stack", {object_stack_count, -1}, {}, {}, only({{self.u8(8), 1}, {state, 3}})},
         });
}

// Comparing memory before and after would miss both the order and the stores of 0 over 0. Offset
// 0x56 is stored twice, first from the table and last with the heading; the other way round the
// heading would be lost.
TEST(TexturedColumn, SetUpStoresInTheGamesOrder) {
    Machine machine("stage-f-01");
    machine.given(setup_table + Values{{object_stack_count, 1}, {self.u16(0x32), 100}, {scratchpad_angle, 1}})
        .answer(resident_8007AAE8, part);
    machine.call(set_up, self);
    EXPECT_THAT(
        machine,
        Stored(
            {{self.u8(8), 1},          {self.u8(9), 1},          {self.u8(0), 1},          {self.u8(0xB), 2},
             {self.u16(0x60), 15},     {self.u16(0x62), 0x343F}, {self.u16(0x64), 0xE400}, {self.u16(0x66), 0xE40F},
             {self.u16(0x68), 0xF400}, {self.u16(0x6A), 0xF40F}, {self.u8(0x29), 0},       {self.u8(0x2B), 0},
             {self.u8(0x5E), 0},       {self.u8(0xBF), 0},       {self.u16(0x6C), 80},     {self.u16(0x6E), 0},
             {self.u16(0x7C), 0},      {self.u16(0x7E), 0},      {self.u16(0x7A), 0},      {state, 1},
             {self.u32(0xC0), part},   {part.u16(6), 0xFFFF},    {part.u16(0), 0},         {part.u16(4), 0},
             {part.u16(8), 0},         {part.u16(0xA), 0},       {part.u16(0xC), 0},       {part.u32(0x40), 0},
             {self.u16(0x88), 1},      {self.u16(0x8A), 2},      {self.u16(0x8C), 3},      {self.u16(0x54), 4},
             {self.u16(0x56), 5},      {self.u16(0x58), 6},      {part.u16(0x3A), 300},    {self.u16(0x80), 8},
             {self.u16(0x82), 9},      {self.u16(0x84), 10},     {self.u16(0x86), 11},     {part.u16(2), 320},
             {self.u16(0x4A), 0},      {self.u16(0x50), 512},    {part.u16(0x16), 300},    {part.u16(0x12), 0},
             {self.u8(0x47), 3},       {self.u16(0x78), 320},    {self.u16(0x32), 0xFF38}, {self.u16(0x56), 0xFFFF}}));
}

TEST(TexturedColumn, ClearsItsFieldsAtSetUp) {
    Machine machine("stage-f-01");
    // Filling both records with 0xEE makes a missing store visible, since on zeroed memory these
    // fields would look cleared either way. The 0x44 bytes of the part just take in its cleared
    // word at 0x40.
    machine.given(setup_table + Values{{object_stack_count, 1}, fill(self, 0x100, 0xEE), fill(part, 0x44, 0xEE)})
        .answer(resident_8007AAE8, part);
    machine.call(set_up, self);
    EXPECT_THAT(machine, Holds({{self.u8(0x29), 0},
                                {self.u8(0x5E), 0},
                                {self.u8(0xBF), 0},
                                {self.u16(0x4A), 0},
                                {self.u16(0x6E), 0},
                                {self.u16(0x7A), {0, 0, 0}},
                                {part.u16(0), 0},
                                {part.u16(4), 0},
                                {part.u16(8), {0, 0, 0}},
                                {part.u16(0x12), 0},
                                {part.u32(0x40), 0}}));
}

// The with() checks fix the order in state 1: the heading is stored before resident_800517F8 runs,
// and self.u8(1) is set before resident_80077EBC runs.
TEST(TexturedColumn, Dispatcher) {
    play({"stage-f-01", column_actor, {self}, {{scratchpad_angle, 0x100}, {self.u8(0x2B), 4}}},
         {
             {"set-up", {}, {}, {{set_up, self}}, only()},
             {"built",
              {state, 1},
              {},
              {{resident_800517F8, self, with({self.u16(0x56), 0xFF00})},
               {resident_80077EBC, self, with({self.u8(1), 1})}},
              only({{self.u16(0x56), 0xFF00}, {self.u8(1), 1}, {self.u8(0x2B), 0}})},
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

// This entry lies past the test of state: state is 0, yet set-up isn't called, and self.u8(1)
// stays as it was.
TEST(TexturedColumn, TakesTheHeadingFromTheAngleForAnOutsideCaller) {
    play({"stage-f-01", heading_then_800517F8, {self}, {{scratchpad_angle, 2}, {state, 0}}},
         {{"heading only", {}, {}, {{resident_800517F8, self}}, only({self.u16(0x56), 0xFFFE})}});
}

// The packet at 0x1F800000 and the four vertices after it, as the drawer hands them over.
constexpr Place command = mem.u8(0x1F800007);
// Vertices lie 8 bytes apart, each starting with x, y and z as halfwords: vertex(3, 1) is
// 0x1F800028 + 24 + 2 = 0x1F800042.
Place vertex(int i, int coordinate) { return mem.s16(0x1F800028 + 8 * i + 2 * coordinate); }

// The four texture halfwords from 0x64 hold the texture column in the low byte and the row in the
// high byte, so 0xE40F is column 15 of row 0xE4. The closing 80, at 0x6C, is the width, half of it
// on either side of x = 0.
const Values column{
    {self.u32(0xC0), part}, {self.u16(0x60), {15, 0x343F, 0xE400, 0xE40F, 0xF400, 0xF40F, 80}}, {part.u16(0x3A), 300}};

// The cap spans y 300 to 350, leans out to z 20 and takes texture rows 0xF4 to 0xFE. The segments
// then step down from 300 by 80 each, the seventh ending at -260. They reuse the same vertices, so
// the z of 20 has to be put back to 0 or they would lean like the cap.
TEST(TexturedColumn, DrawsACapThenSegments) {
    Machine machine("stage-f-01");
    machine.given(column);
    machine.call(draw_column, self);
    // A wrong count stops the test here, because the list below passes over the middle calls with
    // etc and can't tell how many there were.
    ASSERT_EQ(machine.count(resident_8003B320), 8);  // 300 is 3 segments of 80, four more and the cap
    EXPECT_THAT(machine, Called({{resident_8003B320, 0x1F800000, 0x1F800028, 0,
                                  with({{command, 0x2D},
                                        {mem.u16(0x1F800016), 15},
                                        {mem.u16(0x1F80000E), 0x343F},
                                        {mem.u16(0x1F80000C), 0xF400},
                                        {mem.u16(0x1F800014), 0xF40F},
                                        {mem.u16(0x1F80001C), 0xFE00},
                                        {mem.u16(0x1F800024), 0xFE0F},
                                        {vertex(0, 0), -40},
                                        {vertex(1, 0), 40},
                                        {vertex(2, 0), -40},
                                        {vertex(3, 0), 40},
                                        {vertex(0, 1), 300},
                                        {vertex(1, 1), 300},
                                        {vertex(2, 1), 350},
                                        {vertex(3, 1), 350},
                                        {vertex(0, 2), 0},
                                        {vertex(2, 2), 20},
                                        {vertex(3, 2), 20}})},
                                 {resident_8003B320, with({{mem.u16(0x1F80000C), 0xE400},
                                                           {mem.u16(0x1F800014), 0xE40F},
                                                           {mem.u16(0x1F80001C), 0xF400},
                                                           {mem.u16(0x1F800024), 0xF40F},
                                                           {vertex(0, 1), 220},
                                                           {vertex(2, 1), 300},
                                                           {vertex(2, 2), 0},
                                                           {vertex(3, 2), 0}})},
                                 {resident_8003B320, with({{vertex(1, 1), 140}, {vertex(3, 1), 220}})},
                                 etc,
                                 {resident_8003B320, with({{vertex(0, 1), -260}, {vertex(2, 1), -180}})}}));
    EXPECT_THAT(machine,
                Holds({{self.u16(0x60), {15, 0x343F, 0xE400, 0xE40F, 0xF400, 0xF40F, 80}}, {part.u16(0x3A), 300}}));
}

TEST(TexturedColumn, SegmentsFollowTheHeight) {
    struct Case {
        u16 height;
        int quads;
    };
    // The count is height / 80 rounded down, plus 5, so 79 still gives 5 and 80 gives 6. The
    // height is unsigned: 0xFFB0 is 65456, and 65456 / 80 = 818, plus 5 is 823.
    for (const Case& c : {Case{0, 5}, Case{79, 5}, Case{80, 6}, Case{100, 6}, Case{300, 8}, Case{0xFFB0, 823}}) {
        Machine machine("stage-f-01");
        machine.given(column + Values{{part.u16(0x3A), c.height}});
        machine.call(draw_column, self);
        EXPECT_EQ(machine.count(resident_8003B320), c.quads) << c.height;
    }
}

// Halving -81 must give -40, where an arithmetic shift would give -41. The cap's far edge, 32767 +
// 50, wraps to -32719 in a 16-bit vertex. Its texture row is the near row plus 10, kept to one
// byte: 0xF8 + 10 = 0x102 becomes 0x02.
TEST(TexturedColumn, HalfWidthRoundsTowardZeroAndRowsWrap) {
    play({"stage-f-01", draw_column, {self}, column + Values{{part.u16(0x3A), 32767}}},
         {
             {"width 81",
              {self.u16(0x6C), 81},
              {},
              {{resident_8003B320, with({{vertex(0, 0), -40}, {vertex(1, 0), 40}, {vertex(2, 1), -32719}})}, etc}},
             {"width -81",
              {self.u16(0x6C), -81},
              {},
              {{resident_8003B320, with({{vertex(0, 0), 40}, {vertex(1, 0), -40}})}, etc}},
             {"rows wrap within a byte",
              {self.u16(0x68), 0xF800},
              {},
              {{resident_8003B320, with({{mem.u8(0x1F80001D), 0x02}})}, etc}},
         });
}

}  // namespace
}  // namespace test
