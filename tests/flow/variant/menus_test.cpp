/*
 * Runs two menu routines and the two drawing routines they call, checking calls, stores and
 * results against expected ones. Both menus work on the shared mode record: step 0 arms the
 * countdown, and step 1 counts it down before it looks at the pad. The result tells the caller how
 * the pass ended: 0 to go on, 1 for time up, 2 for a choice and 3 for going back.
 */
#include "tests/flow/variant/variant_record.h"

namespace test {
namespace {

constexpr Address draw_menu_picture = 0x80106690, draw_menu_items = 0x80106824, resident_80074590 = 0x80074590;

TEST(VariantMenus, CountDownAndReadThePad) {
    for (const int set : {0, 1}) {
        // Set 0 owns selections 0 and 1 and set 1 owns 2 and 3, while the drawing routine is
        // handed the position within the pair, 0 or 1.
        const int left = 2 * set, right = left + 1;
        const auto drawn = [&](int selected) {
            return Calls{{draw_menu_picture, 0}, {draw_menu_items, set, selected}};
        };
        // Step 0 runs on into step 1 within the same call, hence the stores of 450 and then 449. A
        // press of left puts step back to 0 even if the selection stays, so the next call arms the
        // countdown again. Overlapping pad bits pin the priority: 0x40A0 holds right (0x20), left
        // (0x80) and cross (0x4000), and right wins.
        play(
            {"flow-variant",
             set == 0 ? 0x8010696C : 0x80106AC4,
             {},
             {mode_record(), {step, 1}, {countdown, 10}, {selection, left}}},
            {{.name = "arms",
              .given = {step, 0},
              .calls = drawn(0),
              .result = 0,
              .stores = {{step, 1}, {countdown, 450}, {countdown, 449}}},
             {.name = "no such step", .given = {step, 2}, .calls = {}, .holds = only(), .result = 0},
             {.name = "time is up before the pad is read", .given = {{countdown, 1}, {pad, 0x4000}}, .result = 1},
             {.name = "right goes first",
              .given = {pad, 0x40A0},
              .calls = {drawn(0), {resident_80074590, 21, 0, 0}},
              .result = 0,
              .stores = {{countdown, 9}, {selection, right}, {step, 0}}},
             {.name = "left",
              .given = {{pad, 0x80}, {selection, right}},
              .calls = {drawn(1), {resident_80074590, 21, 0, 0}},
              .holds = {{selection, left}, {step, 0}}},
             {.name = "already there", .given = {pad, 0x80}, .calls = drawn(0), .holds = {step, 0}},
             {.name = "start", .given = {pad, 0x2008}, .calls = {drawn(0), {resident_80074590, 17, 0, 0}}, .result = 2},
             {.name = "cross", .given = {pad, 0x4000}, .result = 2},
             {.name = "only the second has a way back",
              .given = {pad, 0x2000},
              .calls = set == 0 ? drawn(0) : Calls{drawn(0), {resident_80074590, 20, -9, 0}},
              .result = 3 * set}});
    }
}

TEST(VariantMenus, SecondaryEntryMovesTheSelection) {
    Machine machine("flow-variant");
    // This entry is called directly, so the test itself has to supply s0, s1 and the stack word at
    // 24.
    machine.given({mode_record(), {selection, 3}, {s0, 2}, {s1, 0x1F800000}, {stack.u32(24), caller}});
    EXPECT_EQ(machine.call(0x80106B98, modes), 0);
    EXPECT_THAT(machine, Called({{resident_80074590, 21, 0, 0}}));
    EXPECT_THAT(machine, Stored({{selection, 2}, {step, 0}}));
}

TEST(VariantMenus, PictureIsTwoSpritesInSlot2047) {
    constexpr Record packets = record(1), table = record(2);
    // Each block takes 32 bytes: a sprite of one tag and four words, then at +20 a packet of one
    // tag and two words that links back to the sprite.
    const auto sprite_pair = [](Record sprite, int x, int width, Address next) {
        return Values{{sprite.u32(0), next | 0x04000000},
                      {sprite.u8(7), 0x65},
                      {sprite.u16(8), {x, -8, 0, 0x7FE8, width, 240}},
                      {sprite.u32(20), sprite.address | 0x02000000}};
    };
    Machine machine("flow-variant");
    machine.given({{mem.u32(0x800BF544), packets}, {mem.u32(0x800ED8C8), table}, {table.u32(0x1FFC), 0x1234}});
    machine.given(fill(packets, 64, 0xEE)).call(draw_menu_picture);
    EXPECT_THAT(machine, Called({{0x80083DE0, packets + 20, 0, 0, 154, 0}, {0x80083DE0, packets + 52, 0, 0, 156, 0}}));
    // The chain from slot 2047 (0x1FFC / 4) runs +52, +32, +20, +0 and then the old 0x1234, so a
    // walk meets each block's second packet before its sprite.
    EXPECT_THAT(machine, HoldsOnly({sprite_pair(packets, 0, 256, 0x1234),
                                    sprite_pair(packets + 32, 256, 64, packets + 20),
                                    {table.u32(0x1FFC), packets + 52},
                                    {mem.u32(0x800BF544), packets + 64}}));
}

TEST(VariantMenus, ShadeChoiceGivesOneItemTheShade80) {
    // The selected item gets shade 0 and the other one 80. Item words come from entry 142 + 2 *
    // set + position, so set 1 uses 3 and 4.
    const auto item = [](int x, int item_word, int shade) {
        return Call{0x8007E1B8, halves({x, 180, 0, 0}), item_word, 99, halves({0x400 | shade, 0})};
    };
    play({"flow-variant",
          draw_menu_items,
          {},
          {{mem.s16(0x80107704), {10, 11, -12, 13}},
           {mem.u32(0x80017334 + 4 * 142), {1, 2, 3, 4}},
           {mem.u32(0x800ECF58), 99}}},
         {{.name = "first menu, right",
           .given = {a0, {0, 1}},
           .calls = {{0x8007E998, 11, 176, 4}, item(90, 1, 80), item(230, 2, 0)}},
          {.name = "second menu, left",
           .given = {a0, {1, 0}},
           .calls = {{0x8007E998, -12, 176, 4}, item(90, 3, 0), item(230, 4, 80)}}});
}

}  // namespace
}  // namespace test
