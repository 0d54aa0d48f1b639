/*
 * Checks how the timer display routine splits the timer word, counted at 30 to the second, into
 * digits, and what it draws from them in three modules. Each drawn item is one call to
 * resident_8007E6DC, so the expected picture is an ordered list of calls with the coordinates and
 * attribute that memory holds at each. timer_and_label fixes the calls for one timer value, and
 * counter() supplies those that follow for the item count. The last test enters the routine
 * midway, on a frame filled in by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address start_timer_display = 0x8010F8CC, resident_8007E6DC = 0x8007E6DC;
constexpr Record drawing_frame = frame(112);
// The midway test reaches these two blocks as stack + 16 and stack + 24, so a changed offset here
// has to be changed there too.
constexpr Record block = drawing_frame + 16, place = drawing_frame + 24;
constexpr Place timer_word = mem.s32(0x800BF858), item_count = mem.u16(0x800BFA26), attribute = block.u16(2),
                x = place.u16(0), y = place.u16(2);

/// Digit value v is drawn with the descriptor word 0x1000 + v; the timer digits stand at 11 to 15, the separators at 16
/// and 17.
const Values descriptors{
    {mem.u8(0x801187C0), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {mem.u32(0x80017334),
     {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006, 0x1007, 0x1008, 0x1009, 0x100A, 0x100B}},
    {mem.u32(0x80017760), {0x2000, 0x2001, 0x2002}},
    {mem.u32(0x8011FC44), 0x3000},
    {mem.u16(0x801187B0), {11, 12, 13, 14, 15, 16, 17}},
    {mem.u32(0x800ECF58), 0x7000},
    {mem.u32(0x800ECF80), 0x7010}};

TEST(StageITimerDisplay, SplitsTheTimer) {
    struct Split {
        // The digit loop below reads these through a pointer to minutes, so the five have to stay
        // adjacent, in drawing order and of one type.
        s32 timer_word, minutes, tens, units, tenths, hundredths;
    };
    // 12345 / 30 is 411 seconds with 15 left over: 6 minutes, 51 seconds and 15 * 100 / 30 = 50
    // hundredths. Division rounds towards zero, so 1 gives 3 hundredths and -1 gives -3. Minutes
    // are one digit value, not split into tens: 18000 gives 10, drawn with descriptor 0x100A.
    for (const Split& split : {Split{0, 0, 0, 0, 0, 0},
                               {1, 0, 0, 0, 0, 3},
                               {2, 0, 0, 0, 0, 6},
                               {3, 0, 0, 0, 1, 0},
                               {1799, 0, 5, 9, 9, 6},
                               {12345, 6, 5, 1, 5, 0},
                               {18000, 10, 0, 0, 0, 0},
                               {-1, 0, 0, 0, 0, -3}}) {
        for (const char* module : {"stage-i-01", "stage-i-02", "stage-i-09"}) {
            Machine machine(module);
            machine.given({descriptors, {timer_word, split.timer_word}});
            machine.call(start_timer_display);
            // The counter takes the first three words over afterwards.
            EXPECT_THAT(machine, Holds({drawing_frame.s32(76), {split.tenths, split.hundredths}}))
                << module << " " << split.timer_word;
            // The first five calls draw the digits, so the second argument of call i less 0x1000
            // is digit i. The negative timer is left out because -3 has no entry in the
            // descriptors.
            for (u32 i = 0; i < 5 && split.timer_word >= 0; ++i)
                EXPECT_EQ(machine.at_call(i, a1) - 0x1000, (&split.minutes)[i]) << split.timer_word << " digit " << i;
        }
    }
}

/// The timer row of 12345 (6:51.50), the icon and the label.
const Calls timer_and_label{
    {resident_8007E6DC, place, 0x1006, 0x7000, block,
     with({{x, 11}, {y, 208}, {attribute, 0x28DE}, {block.u16(0), 0}})},
    {resident_8007E6DC, place, 0x1005, 0x7000, block, with({x, 12})},
    {resident_8007E6DC, place, 0x1001, 0x7000, block, with({x, 13})},
    {resident_8007E6DC, place, 0x1005, 0x7000, block, with({x, 14})},
    {resident_8007E6DC, place, 0x1000, 0x7000, block, with({{x, 15}, {place.u32(4), 0}})},
    {resident_8007E6DC, place, 0x2002, 0x7000, block, with({{x, 16}, {attribute, 0}})},
    {resident_8007E6DC, place, 0x2001, 0x7000, block, with({{x, 17}, {attribute, 0}})},
    {resident_8007E6DC, place, 0x3000, 0x7010, block, with({{x, 128}, {y, 16}, {attribute, 0}, {place.u32(4), 0}})},
    {resident_8007E6DC, place, 0x2000, 0x7000, block, with({{x, 144}, {y, 16}, {attribute, 0x289E}})}};

/// The counter digits drawn, each with its x.
Calls counter(std::initializer_list<std::pair<u32, u32>> drawn) {
    Calls calls;
    for (auto [digit, at] : drawn)
        calls += Calls{
            {resident_8007E6DC, place, 0x1000 + digit, 0x7000, block, with({{x, at}, {y, 16}, {attribute, 0x289E}})}};
    return calls;
}

// The count is aligned to the right, with units at x 192, tens at 176 and hundreds at 160. A zero
// is skipped only before the first drawn digit, and the units are drawn even for 0.
TEST(StageITimerDisplay, DrawsTheCounterWithoutLeadingZeros) {
    const Rows rows{
        {"one digit", {item_count, 7}, {}, timer_and_label + counter({{7, 192}})},
        {"two digits", {item_count, 40}, {}, timer_and_label + counter({{4, 176}, {0, 192}})},
        {"a zero between", {item_count, 105}, {}, timer_and_label + counter({{1, 160}, {0, 176}, {5, 192}})},
        {"a count of 0", {item_count, 0}, {}, timer_and_label + counter({{0, 192}})},
        {"a count of 999", {item_count, 999}, {}, timer_and_label + counter({{9, 160}, {9, 176}, {9, 192}})},
    };
    // The timer word stays at 12345 because timer_and_label spells out its digits.
    play({"stage-i-01", start_timer_display, {}, {descriptors, {timer_word, 12345}}}, rows);
    play({"stage-i-02", start_timer_display, {}, {descriptors, {timer_word, 12345}}}, rows);
    play({"stage-i-09", start_timer_display, {}, {descriptors, {timer_word, 12345}}}, rows);
}

TEST(StageITimerDisplay, TheSecondaryEntryDrawsTheCounterAfterTheLabel) {
    // Entered after the label, with the frame open and the label's x in place.
    const Values open{{stack.u16(24), 144}, {stack.u16(26), 16}, {stack.u16(18), 0x289E}};
    // Only x is expected, since y and the attribute come from the values in open.
    play({"stage-i-09", 0x8010FB44, {}, descriptors + open},
         {{"a count of 40",
           {item_count, 40},
           {},
           {{resident_8007E6DC, stack + 24, 0x1004, 0x7000, stack + 16, with({stack.u16(24), 176})},
            {resident_8007E6DC, stack + 24, 0x1000, 0x7000, stack + 16, with({stack.u16(24), 192})}},
           {}}});
}

}  // namespace
}  // namespace test
