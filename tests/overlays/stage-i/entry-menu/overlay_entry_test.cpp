/*
 * Checks the entry menu that "stage-i-02" runs and what the overlay does with its answer. The
 * entry routine keeps a sub-state: 0 sets the menu up, 1 calls the menu each time and acts on a
 * nonzero answer, and 2 does nothing. Answers 2 and 3 write progress bytes before the three
 * closing writes, while answer 1 only closes. The menu reads the pad and the cursor byte, and
 * returns 0 as long as nothing is chosen. Its rows are shared with "stage-n", which differs in its
 * address and its text table.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record modes = record(0);
constexpr Address menu = 0x80110560, resident_80074590 = 0x80074590, resident_800793C4 = 0x800793C4,
                  resident_80079374 = 0x80079374, resident_8007E998 = 0x8007E998, resident_8005019C = 0x8005019C;
constexpr Place overlay_sub_state = modes.u16(0x50), enter_step_state = modes.u8(0x6B),
                pause_state = mem.u8(0x1F800136), object_gate_byte = mem.u8(0x1F800137),
                menu_cursor = mem.u8(0x800BF808), pad_buttons = mem.u16(0x800E7E68);
constexpr const char* holder = "stage-i-02";

// The sub-state goes back to 0, so the next entry starts with the set-up again.
const Values closing{{enter_step_state, 0}, {pause_state, 0}, {overlay_sub_state, 0}};

TEST(StageIOverlayEntry, TheEntrySetsUpThenActsOnTheMenusAnswer) {
    // The scene starts in sub-state 1 with the pause and step bytes nonzero, so rows can show both
    // that closing clears them and that answer 0 leaves them alone.
    const Values scene{{mem.u32(0x1F800138), modes}, {overlay_sub_state, 1}, {enter_step_state, 6}, {pause_state, 1}};
    play({holder, 0x80110938, {}, scene},
         {
             {"set-up",
              {{overlay_sub_state, 0}, {menu_cursor, 2}},
              {},
              {},
              only({{overlay_sub_state, 1}, {pause_state, 1}, {menu_cursor, 0}})},
             {"another sub-state", {overlay_sub_state, 2}, {}, {}, only()},
             {"no answer yet", {}, {menu, 0}, {menu}, only()},
             {.name = "answer 1",
              .answers = {menu, 1},
              .holds = only(closing),
              .stores = {{enter_step_state, 0}, {pause_state, 0}, {overlay_sub_state, 0}}},
             {.name = "answer 2",
              .given = {mem.u16(0x800BFA26), 12},
              .answers = {menu, 2},
              .stores = Values{{object_gate_byte, 2},
                               {mem.u8(0x800BF80F), 2},
                               {mem.u8(0x800BF80D), 3},
                               {mem.u8(0x800BF839), 0},
                               {mem.u8(0x800BF871), 5},
                               {mem.u16(0x800BFA26), 0}}
                        + closing},
             {.name = "answer 3",
              .given = {mem.u8(0x800BF9C3), 0x80},
              .answers = {menu, 3},
              .stores = Values{{object_gate_byte, 2},
                               {mem.u8(0x800BF839), 3},
                               {mem.u8(0x800BF80F), 2},
                               {mem.u8(0x800BF80D), 0},
                               {mem.u16(0x800BF83A), 0x1403},
                               {mem.u8(0x800BF9C3), 2}}
                        + closing},
         });
}

// The two routines are also played on their own, without the menu or the closing writes, so only
// the bytes belonging to each answer appear.
TEST(StageIOverlayEntry, TheSettersWriteTheAnswersProgressBytes) {
    play({holder, 0x80110A34}, {{.name = "answer 2",
                                 .result = 5,
                                 .stores = {{object_gate_byte, 2},
                                            {mem.u8(0x800BF80F), 2},
                                            {mem.u8(0x800BF80D), 3},
                                            {mem.u8(0x800BF839), 0},
                                            {mem.u8(0x800BF871), 5}}}});
    play({holder, 0x80110A68}, {{.name = "answer 3",
                                 .result = 0x800BF808,
                                 .stores = {{object_gate_byte, 2},
                                            {mem.u8(0x800BF80F), 2},
                                            {mem.u8(0x800BF839), 3},
                                            {mem.u8(0x800BF80D), 0},
                                            {mem.u16(0x800BF83A), 0x1403}}}});
}

// resident_800793C4 writes 130, 100 and 110: the column stands at the smallest, x 100.
const Values texts{mem.u32(0x800A29BC), {0x11, 0x22, 0x33}};
// The measuring call returns its three x values through the pointer in its third argument, as
// signed words; its own return value is 0.
const Answers measured{resident_800793C4, sets({behind(a2).s32(0), {130, 100, 110}}, 0)};

// Text rows stand 20 apart from y 80, and only the row at the cursor gets 2 instead of 0. The mark
// sits 16 left of the column, 100 - 16 = 84, and at 84 + 20 * cursor, so 104 for entry 1. The box
// starts 32 left of the column, at 68.
Calls drawn(int at_cursor) {
    return {{resident_800793C4, words({0x11, 0x22, 0x33}), 3, any, 0x22},
            {resident_80079374, 100, 80, at_cursor == 0 ? 2 : 0, 0x11, 0},
            {resident_80079374, 100, 100, at_cursor == 1 ? 2 : 0, 0x22, 0},
            {resident_80079374, 100, 120, at_cursor == 2 ? 2 : 0, 0x33, 0},
            {resident_8007E998, 84, 84 + 20 * at_cursor, 0},
            {resident_8005019C, halves({68, 76, 168, 64}), 0, 1, 1}};
}
// This call is expected only when the cursor really changes, and it comes before the drawing.
const Calls moved{{resident_80074590, 21, 0, 0}};

// Confirming returns the cursor plus 1, so entry 1 answers 2. The tests run in priority order:
// 0x4000 beats 0x1000, and 0x40 beats 0x10. The cursor stops at 0 and 2 without wrapping, and a
// move takes effect in the same pass, so the drawing already shows the new entry.
const Rows menu_rows = {
    {"confirm", {{pad_buttons, 0x4000}, {menu_cursor, 1}}, {}, {}, only(), 2},
    {"confirm wins over bit 0x1000", {{pad_buttons, 0x5000}, {menu_cursor, 2}}, {}, {}, only(), 3},
    {"bit 0x1000 answers 1 at once", {pad_buttons, 0x1000}, {}, {}, only(), 1},
    {"nothing pressed", {menu_cursor, 1}, {}, drawn(1), only(), 0},
    {"bit 0x40: the next entry",
     {{pad_buttons, 0x40}, {menu_cursor, 1}},
     {},
     moved + drawn(2),
     only({menu_cursor, 2}),
     0},
    {"bit 0x40 at entry 2", {{pad_buttons, 0x40}, {menu_cursor, 2}}, {}, drawn(2), only(), 0},
    {"bit 0x10: the previous entry",
     {{pad_buttons, 0x10}, {menu_cursor, 1}},
     {},
     moved + drawn(0),
     only({menu_cursor, 0}),
     0},
    {"bit 0x10 at entry 0", {pad_buttons, 0x10}, {}, drawn(0), only(), 0},
    {"bit 0x40 wins over bit 0x10",
     {{pad_buttons, 0x50}, {menu_cursor, 1}},
     {},
     moved + drawn(2),
     only({menu_cursor, 2}),
     0},
};

TEST(StageIOverlayEntry, TheMenuAnswersAConfirmedEntryOrMovesTheCursorAndDraws) {
    play({holder, menu, {}, texts, measured}, menu_rows);
}

// Stage N holds the same menu, over the three texts from the 68th.
TEST(StageIOverlayEntry, StageNsMenuReadsItsOwnTexts) {
    // Only the address of the text pointers changes, so the same measurements and expected calls
    // hold for this copy.
    play({"stage-n", 0x80111484, {}, {mem.u32(0x800A2964), {0x11, 0x22, 0x33}}, measured}, menu_rows);
}

TEST(StageIOverlayEntry, TheColumnTakesTheSmallestSignedX) {
    // With -20 as the smallest x the mark goes to -36 and the box to -52. The box stays centred on
    // 152 in both cases: 68 + 168 / 2 and -52 + 408 / 2. The last row expects the mark at y 124,
    // which is 84 + 20 * 2.
    play(
        {holder, menu, {}, texts},
        {
            {"a negative x",
             {},
             {resident_800793C4, sets({behind(a2).s32(0), {5, -20, 3}}, 0)},
             {etc, {resident_8007E998, -36, 84, 0}, {resident_8005019C, halves({-52, 76, 408, 64}), 0, 1, 1}},
             {},
             0},
            {"the last is the smallest",
             {},
             {resident_800793C4, sets({behind(a2).s32(0), {50, 40, 30}}, 0)},
             {etc, {resident_8007E998, 14, 84, 0}, etc},
             {},
             0},
            // Other code may leave the cursor out of range: the mark stays on the last entry.
            {"a cursor out of range", {menu_cursor, 200}, measured, {etc, {resident_8007E998, 84, 124, 0}, etc}, {}, 0},
        });
}

}  // namespace
}  // namespace test
