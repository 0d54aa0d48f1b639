/*
 * Tests small helpers from one fixture: choosing a depth from three or four corners, linking a
 * quad into a depth-ordered table, copying a block and separating two overlapping actors. Each
 * helper is called at its address with records as arguments, then judged by its result and the
 * memory it changed. Edge cases sit one step either side of a limit.
 */
#include <algorithm>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr const char* fixture = "game-helpers";
constexpr Record first = record(0), second = record(1), third = record(2);

TEST(Depth, PicksTheFarthestOrNearestCornerWhereverItLies) {
    Machine machine(fixture);
    for (const int corners : {3, 4}) {
        const Address start = corners == 3 ? 0x80100000 : 0x80100100;
        // The values must start sorted for next_permutation to visit every order. With three
        // corners the fourth value stays 160 as bait: reading it would give 160 / 4 = 40 instead
        // of 120 / 4 = 30.
        int depths[] = {40, 80, 120, 160};
        do {
            machine.given({first.s32(0), {depths[0], depths[1], depths[2], depths[3]}});
            machine.call(start, 1, first, second);
            EXPECT_EQ(machine[second.s32(0)], 10 * corners);
            machine.call(start, 2, first, second);
            EXPECT_EQ(machine[second.s32(0)], 10);
        } while (std::next_permutation(depths, depths + corners));
    }
}

TEST(Depth, OtherModesTakeTheAverage) {
    Machine machine(fixture);
    // The averages come from the coprocessor and are stored as they are, without the division by 4
    // that modes 1 and 2 show.
    machine.answer({{gte::avsz3, 33}, {gte::avsz4, 44}});
    machine.call(0x80100000, 3, first, second);
    EXPECT_EQ(machine[second.s32(0)], 33);
    machine.call(0x80100100, 0, first, second);
    EXPECT_EQ(machine[second.s32(0)], 44);
}

TEST(Quad, IsLinkedWhenItTouchesTheScreenAndHasASlot) {
    const Place depth = third.s32(0), tag = first.u32(0), point2 = first.u32(32), point3 = first.u32(44);
    // No corner is on the 320 by 240 screen by itself: point3 supplies the column (319) and point2
    // the row (239). Depth 1500 goes to slot 1262 = 1500 / 2 + 512. A linked quad yields the
    // address after its 52 bytes, one tag and twelve words; a rejected one yields its own address,
    // so its space can be used again. The depth cell becomes the slot, or -1 if out of range, but
    // stays untouched when the quad is off screen.
    const Values scene = {{first.u32(8), xy(-1, -1)},
                          {first.u32(20), xy(320, 240)},
                          {point2, xy(-5, 239)},
                          {point3, xy(319, 300)},
                          {depth, 1500},
                          {second.u32(4 * 1262), 0x1234}};
    // clang-format off
    play({fixture, 0x80100200, {first, second, third}, scene}, {
        {.name = "column and row from different corners", .result = first + 52,
         .stores = {{depth, 1262}, {tag, 0x0C001234}, {second.u32(4 * 1262), first}}},
        {.name = "no column", .given = {point3, xy(320, 0)}, .holds = only(), .result = first},
        {.name = "within the margin", .given = {{point3, xy(320, 0)}, {margin, 1}}, .result = first + 52},
        {.name = "no row", .given = {point2, xy(0, 240)}, .holds = only(), .result = first},
        {.name = "last slot", .given = {depth, 4095}, .holds = {second.u32(4 * 2047), first}},
        {.name = "too far", .given = {depth, 4096}, .holds = only({depth, -1}), .result = first},
        {.name = "too near", .given = {depth, 3}, .holds = only({depth, -1}), .result = first},
    });
    // clang-format on
}

TEST(Copy, MovesTheRoundsAndTheTailFromAnyAlignment) {
    for (const u32 skew : {0, 2}) {
        Machine machine(fixture);
        for (u32 i = 0; i < 48; ++i) machine.set(first.u8(i), i + 1);
        machine.call(0x80100400, 0, second, first + skew);
        // The copy is 36 bytes long; the four bytes after it must still be 0.
        for (u32 i = 0; i < 40; ++i) EXPECT_EQ(machine[second.u8(i)], i < 36 ? i + skew + 1 : 0) << i;
    }
}

TEST(Copy, ChoosesWholeWordsByTheSourceAlone) {
    Machine machine(fixture);
    // Only the destination is misaligned here, and the first eight words are still stored whole.
    // The last one covers bytes 34 to 37 and so touches the aligned words at 32 and 36.
    machine.call(0x80100400, 0, second + 2, first);
    Values words;
    for (u32 i = 0; i < 8; ++i) words += {second.u32(2 + 4 * i), 0};
    // The last word goes by halves: the left one, then the right one.
    EXPECT_THAT(machine, Stored(words + Values{{second.u32(36), any}, {second.u32(32), any}}));
}

TEST(Contact, StacksActorsThatOverlapInHeight) {
    // y is the upper half of the 16.16 value fine_y, so moving the actor also clears the fraction,
    // such as the 7 in the second row.
    const Place y = first.s16(0x32), fine_y = first.s32(0x30);
    // The first actor comes to rest at -130 or -30 around the second one's -100. The result is the
    // distance moved: from -125 to -130 gives 5, mere touching gives 0, and -1 means no contact
    // and no store.
    const Values scene = {{first.s16(0x84), {10, 30}}, {second.s16(0x84), {20, 70}}, {second.s16(0x32), -100}};
    // clang-format off
    play({fixture, 0x80100500, {first, second}, scene}, {
        {.name = "clear above", .given = {y, -131}, .holds = only(), .result = -1},
        {.name = "above", .given = {fine_y, -125 * 65536 + 7}, .holds = {fine_y, -130 * 65536}, .result = 5},
        {.name = "level counts as below", .given = {y, -100}, .holds = {y, -30}, .result = 70},
        {.name = "touching below", .given = {y, -30}, .holds = {y, -30}, .result = 0},
        {.name = "clear below", .given = {y, -29}, .holds = only(), .result = -1},
    });
    // clang-format on
}

}  // namespace
}  // namespace test
