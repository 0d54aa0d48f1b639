/*
 * Checks the driver at 0x801141B4, which builds an object out of separately allocated segment
 * records and then runs it by variant. Set-up reads the segment count, heading and entry list of
 * the variant, takes the records and keeps their pointers from +0xC0 on. At life 1 a second table
 * chooses the routine that moves the segments, and a draw call follows. Life 3 releases the
 * object, and lives 2 and 4 do nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), first = record(1), second = record(2), third = record(3), list = record(4),
                 models = record(5), own_models = record(6);
constexpr Address driver = 0x801141B4, alloc = 0x8007AAE8, release = 0x8007A624, set_model = 0x80051B04,
                  swing = 0x801138F0, start_animation = 0x80077C40, update = 0x800517F8, animate = 0x80076D68,
                  update_jointed = 0x800518FC;
constexpr Place life = self.u8(4), variant = self.u8(3), count = self.u8(8), stack_count = mem.s16(0x800ED098),
                areas = mem.u16(0x800BFE56);

// Two jump tables of eight addresses, both indexed by variant: the first is for the last step of
// set-up, the second for the running object. Variant 8 is past the end of both. The two pointers
// after them are the bases to which model offsets are added.
const Values tables{
    {mem.u32(0x80109464),
     {0x801143F8, 0x80114408, 0x80114418, 0x801143F8, 0x801143F8, 0x801143F8, 0x801143F8, 0x80114418}},
    {mem.u32(0x80109484),
     {0x801144AC, 0x80114514, 0x801144E4, 0x801144F4, 0x80114504, 0x801145C4, 0x801145CC, 0x801145CC}},
    {mem.u32(0x800ECF88), models},
    {mem.u32(0x800ECFC8), own_models},
};
// Variant 1 has three segments and a heading of 90 degrees; its entries name the models 2, 0 and 1.
const Values variant_1{
    {variant, 1},
    {mem.u8(0x80129A34 + 2), 3},
    {mem.s16(0x80129A58 + 2), 90},
    {mem.u32(0x801299F0 + 4), list},
    {list.u16(0), {7, 1, 2, 3, 4, 5, 6, 2, 17, 11, 12, 13, 14, 15, 16, 0, 27, 21, 22, 23, 24, 25, 26, 1}},
    {models.u32(4), {0x100, 0x200, 0x300}},
    {own_models.u32(4), {0x400, 0x500, 0x600}},
    {stack_count, 3},
};

// A list entry is eight halfwords. The first goes to +6 of the segment, the next three to +0, +2
// and +4, the following three to +8, +0x0A and +0x0C, and the last is the model index at +0x38.
// Offsets start at the second word of the model block, so index 2 reads 0x300 and gives models +
// 0x300.
TEST(StageGSegmentedObject, SetUp) {
    // The free records are checked before the first is taken: with 2 left for 3 segments there is
    // no alloc call and life becomes 3, while exactly 3 are enough. Degrees become 4096ths of a
    // turn with the fraction dropped: 359 * 4096 / 360 is 4084.6, stored as 4084.
    play({"stage-g-01 stage-g-02", driver, {self}, {tables, variant_1}, {alloc, {first, second, third}}},
         {
             {"three segments from the list",
              {},
              {},
              {alloc, alloc, alloc},
              {{count, 3},
               {self.u8(9), 3},
               {life, 1},
               {self.s16(0x56), 1024},
               {self.u32(0xC0), {first, second, third}},
               {first.u16(0), {1, 2, 3, 7, 4, 5, 6}},
               {first.s16(0x38), 2},
               {first.u32(0x40), models + 0x300},
               {second.u16(6), 17},
               {second.u32(0x40), models + 0x100},
               {third.u16(0x0A), 25},
               {third.u32(0x40), models + 0x200},
               {self.u8(0x46), 1},
               {self.u8(0xBF), 1}}},
             {"one record too few: nothing is taken", {stack_count, 2}, {}, {}, only({{count, 3}, {life, 3}})},
             {"just enough", {stack_count, 3}, {}, {alloc, alloc, alloc}, {life, 1}},
             {"no segments",
              {mem.u8(0x80129A34 + 2), 0},
              {},
              {},
              only({{life, 1}, {self.s16(0x56), 1024}, {self.u8(0x46), 1}, {self.u8(0xBF), 1}})},
             {"-90 degrees", {mem.s16(0x80129A58 + 2), -90}, {}, {etc}, {self.s16(0x56), -1024}},
             {"359 degrees", {mem.s16(0x80129A58 + 2), 359}, {}, {etc}, {self.s16(0x56), 4084}},
             {"the first set-up step",
              {mem.u32(0x80109464 + 4), 0x801143F8},
              {},
              {etc},
              {{self.u8(0x46), 1}, {self.u8(0xBF), 0}}},
             {"a variant beyond the tables runs no set-up step",
              {{variant, 8}, {mem.u8(0x80129A34 + 16), 0}, {self.u8(0x46), 9}},
              {},
              {},
              {{life, 1}, {self.u8(0x46), 9}}},
         });
}

TEST(StageGSegmentedObject, AnimatedVariant) {
    // Given after variant_1, so its variant byte wins while the entry list and the model offsets
    // carry over. The per-variant tables differ in stride: the counts are 2 bytes apart, hence +
    // 14, and the list pointers 4, hence + 28.
    const Values variant_7{{variant, 7},
                           {mem.u8(0x80129A34 + 14), 1},
                           {mem.u32(0x801299F0 + 28), list},
                           {mem.u32(0x800ECFCC), 0x80170000}};
    // Bit 2 of the areas word, value 4, decides the form. While it is clear, the models come from
    // own_models and an animation is started. Once it is set, all three segments are still
    // allocated and linked, but the count is stored as 1 and no animation starts.
    play({"stage-g-01 stage-g-02", driver, {self}, {tables, variant_1, variant_7}, {alloc, first}},
         {
             {"its own models and an animation",
              {},
              {},
              {alloc, {start_animation, self, 0x80139F38, 4}},
              {{first.u32(0x40), own_models + 0x600},
               {self.s16(0xB8), {4096, 4096, 4096}},
               {self.u32(0x3C), 0x80170000},
               {count, 1}}},
             {"once area 2 has changed it keeps one segment to its count",
              {{areas, 4}, {mem.u8(0x80129A34 + 14), 3}},
              {{alloc, {first, second, third}}},
              {alloc, alloc, alloc},
              {{count, 1}, {self.u32(0xC8), third}, {self.u32(0x3C), 0}}},
         });
}

TEST(StageGSegmentedObject, RunningAndOtherStates) {
    // Variants 0 and 1 swing the second segment and copy its angle at +0x0A to the third, hence
    // 0x77 in both. The 9 at +0x38 outlives hiding, which only clears the pointer at +0x40, so
    // showing can pass it to set_model.
    const Values running{{life, 1},
                         {self.u32(0xC4), second},
                         {self.u32(0xC8), third},
                         {second.u16(0x0A), 0x77},
                         {second.u16(0x38), 9},
                         {second.u32(0x40), 0x80180000}};
    // For variants 0 and 1 the byte at +6 goes one way: 0 to 1 hides the segment when 0x800BF816
    // is set, 1 to 2 shows it when 0x800BF80F is set, and at 2 neither happens again. Variant 7
    // draws through update_jointed only while bit 2 of the areas word is clear.
    play({"stage-g-01 stage-g-02", driver, {self}, {tables, running}},
         {
             {"a segment routine, then the draw",
              {variant, 2},
              {},
              {{0x80113BC4, self}, {update, self}},
              only({self.u8(1), 1})},
             {"", {variant, 3}, {}, {{0x80113D08, self}, update}, only({self.u8(1), 1})},
             {"", {variant, 4}, {}, {{0x80113E4C, self}, update}, only({self.u8(1), 1})},
             {"", {variant, 5}, {}, {{0x80114024, self}, update}, only({self.u8(1), 1})},
             {"the draw alone", {variant, 6}, {}, {{update, self}}, only({self.u8(1), 1})},
             {"the animated variant",
              {variant, 7},
              {},
              {{animate, self}, {update_jointed, self}},
              only({self.u8(1), 1})},
             {"after area 2 has changed", {{variant, 7}, {areas, 4}}, {}, {update}, only({self.u8(1), 1})},
             {"beyond the tables", {variant, 8}, {}, {update}, only({self.u8(1), 1})},
             {"its own swing, hiding",
              {{variant, 0}, {mem.u8(0x800BF816), 1}},
              {},
              {{swing, self, second}, update},
              only({{third.u16(0x0A), 0x77}, {self.u8(6), 1}, {second.u32(0x40), 0}, {self.u8(1), 1}})},
             {"and showing",
              {{variant, 1}, {self.u8(6), 1}, {mem.u8(0x800BF80F), 1}},
              {},
              {swing, {set_model, second, 12, 9}, update},
              only({{third.u16(0x0A), 0x77}, {self.u8(6), 2}, {self.u8(1), 1}})},
             {"the first running body shows too",
              {{variant, 0}, {self.u8(6), 1}, {mem.u8(0x800BF80F), 1}},
              {},
              {swing, {set_model, second, 12, 9}, update},
              only({{third.u16(0x0A), 0x77}, {self.u8(6), 2}, {self.u8(1), 1}})},
             {"",
              {{variant, 0}, {self.u8(6), 2}, {mem.u8(0x800BF816), 1}},
              {},
              {swing, update},
              only({{third.u16(0x0A), 0x77}, {self.u8(1), 1}})},
             {"shown for good",
              {{variant, 1}, {self.u8(6), 2}, {mem.u8(0x800BF816), 1}},
              {},
              {swing, update},
              only({{third.u16(0x0A), 0x77}, {self.u8(1), 1}})},
             {"released", {life, 3}, {}, {{release, self}}, only()},
             {"ending", {life, 2}, {}, {}, only()},
             {"", {life, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
