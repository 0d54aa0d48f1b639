/*
 * Checks how a frame count is split into minutes, seconds and fractions and then drawn as images.
 * The first test compares the five split values on the routine's stack with the images drawn for
 * them. The second follows all thirteen draws of one count in order: five values, two fixed images
 * and six marks. Image tables filled with recognisable words let an expected image be read back as
 * its value.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address start_counter_digits = 0x801121AC, resident_8007E6DC = 0x8007E6DC;
// The split values and the two draw arguments lie in the routine's own stack frame of 112 bytes,
// so these offsets hold for that frame size.
constexpr Record frame_of_draw = frame(112);
constexpr Record attributes = frame_of_draw + 16, position = frame_of_draw + 24;
constexpr Place display_count = mem.s32(0x800BF858), marks_without_0x8000 = mem.u32(0x800BF85C),
                scratch_1F80017C = mem.u16(0x1F80017C), digits = frame_of_draw.s32(64), attribute = attributes.u16(2),
                position_0 = position.u16(0);

/// Each value v is drawn with the image word 0x1000 + v, and the marks with the pair at 0x80100000.
const Values images{{mem.u8(0x8013C3B4), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                    {mem.u32(0x80017334),
                     {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008, 0x1009, 0x100A, 0x100B}},
                    {mem.u32(0x80017768), 0x2001},
                    {mem.u32(0x80017764), 0x2002},
                    {mem.u32(0x80140E44), 0x80100000},
                    {mem.u16(0x8013C3A4), {11, 12, 13, 14, 15, 16, 17}},
                    {mem.u16(0x8013C398), {21, 22, 23, 24, 25, 26}},
                    {mem.u32(0x800ECF58), 0x7000},
                    {mem.u32(0x800ECF80), 0x7010}};

TEST(CounterDigits, SplitsTheCount) {
    struct Split {
        // The order of the five values matters: the loop over the draws walks them from minutes
        // on.
        s32 count, minutes, tens, units, tenths, hundredths_digit;
    };
    // A minute is 1800 frames and a second 30. 12345 leaves 1545 after 6 minutes, 45 after 5 tens,
    // 15 after 1 second and nothing after 5 tenths. 1799 leaves 2 frames, which give the digit 6.
    // For -1 the quotients are 0 and the last digit -3, so division rounds toward zero.
    for (const Split& split : {Split{12345, 6, 5, 1, 5, 0},
                               {1799, 0, 5, 9, 9, 6},
                               {1800, 1, 0, 0, 0, 0},
                               {18000, 10, 0, 0, 0, 0},
                               {-1, 0, 0, 0, 0, -3}}) {
        Machine machine("stage-z");
        machine.given({images, {display_count, split.count}});
        machine.call(start_counter_digits);
        EXPECT_THAT(machine,
                    Holds({digits, {split.minutes, split.tens, split.units, split.tenths, split.hundredths_digit}}))
            << split.count;
        // Taking 0x1000 off the image word gives the value back. The negative count is left out,
        // as -3 has no image in the tables.
        for (u32 i = 0; i < 5 && split.count >= 0; ++i)
            EXPECT_EQ(machine.at_call(i, a1) - 0x1000, (&split.minutes)[i]) << split.count << " value " << i;
    }
}

TEST(CounterDigits, DrawsValuesImagesAndMarks) {
    // All draws share one position and one attribute record on the stack, so their contents are
    // checked at the moment of each call.
    const Calls values{
        {resident_8007E6DC, position, 0x1006, 0x7000, attributes,
         with({{position_0, 11}, {attribute, 0x28DE}, {position.u16(2), 208}})},
        {resident_8007E6DC, position, 0x1005, 0x7000, attributes, with({position_0, 12})},
        {resident_8007E6DC, position, 0x1001, 0x7000, attributes, with({position_0, 13})},
        {resident_8007E6DC, position, 0x1005, 0x7000, attributes, with({position_0, 14})},
        {resident_8007E6DC, position, 0x1000, 0x7000, attributes, with({{position_0, 15}, {position.u32(4), 0}})},
        {resident_8007E6DC, position, 0x2001, 0x7000, attributes, with({{position_0, 16}, {attribute, 0}})},
        {resident_8007E6DC, position, 0x2002, 0x7000, attributes, with({{position_0, 17}, {attribute, 0}})}};
    // The first marks, as many as the count says, have attribute 0 and the rest 0x8000.
    auto marks = [&](u32 image, u32 without) {
        Calls calls{values};
        for (u32 j = 0; j < 6; ++j)
            calls += Calls{{resident_8007E6DC, position, image, 0x7010, attributes,
                            with({{position_0, 21 + j}, {attribute, j < without ? 0 : 0x8000}})}};
        return calls;
    };
    // Scratchpad values 4 and 20 select the first image of the pair, 5, 15 and 19 the one four
    // bytes on.
    play({"stage-z", start_counter_digits, {}, {images, {display_count, 12345}}},
         {{"no mark without 0x8000", {scratch_1F80017C, 4}, {}, marks(0x80100000, 0)},
          {"two marks without 0x8000", {{scratch_1F80017C, 5}, {marks_without_0x8000, 2}}, {}, marks(0x80100004, 2)},
          {"all six without 0x8000", {{scratch_1F80017C, 15}, {marks_without_0x8000, 6}}, {}, marks(0x80100004, 6)},
          {"more than all", {{scratch_1F80017C, 19}, {marks_without_0x8000, 40}}, {}, marks(0x80100004, 6)},
          {"a negative count reads as large",
           {{scratch_1F80017C, 20}, {marks_without_0x8000, -1}},
           {},
           marks(0x80100000, 6)}});
}

}  // namespace
}  // namespace test
