/*
 * Runs the menu routine at 0x80106478 one pass at a time and compares its calls and stores with
 * those in each row. The sub-mode selects what a pass does: 0 to 2 are the opening splash, 3 to 5
 * the menus A to C, 6 the hand-over, and 7 and 8 the polling of two operations. Every row starts
 * afresh from the state that play_menu gives, with its own values on top, so no row depends on the
 * one before it.
 */
#include "tests/flow/controller.h"

namespace test::controller {
namespace {

constexpr Address resident_8001CF2C = 0x8001CF2C, resident_8007BF20 = 0x8007BF20;
// The menus reuse fields of the mode record: the cursor is the step and the status is the state
// byte. A list that starts at sub_mode therefore sets the cursor too.
constexpr Place cursor = step, status = state, splash_countdown = modes.u16(0x5C),
                progress_800BF84A = mem.u8(0x800BF84A);

// The sub-mode is only a default; a row that gives its own replaces it.
void play_menu(int first_sub_mode, const Rows& rows) {
    play({.modules = "stage-z-03",
          .start = 0x80106478,
          .given = {game_data(), {sub_mode, first_sub_mode}},
          .ignore = {0x80075A80}},
         rows);
}

// What a confirmation leaves behind in menus A and B, whichever entry was chosen. The cursor goes
// back to 0, so the next menu opens on its first entry.
Values confirmation_tail_stores() { return {{status, 0}, {cursor, 0}, {overlay_sub_state, 0}}; }

// The countdown starts at 330 and drops by one before the button is looked at. Pass 60 takes it
// from 271 to 270, which is still too early; pass 61 takes it to 269, and the button ends the
// splash.
TEST(MenuMode, OpensWithASplashThatAButtonEndsFromItsSixtyFirstPass) {
    // The signed case starts from 0 and stores 0xFFFF. Read as -1 that is below the limit, so the
    // splash ends; read as 65535 it would count as too early. Sub-mode 2 does not wait for another
    // pass: it sets the cursor to 1, moves to sub-mode 3 and already calls menu A's 0x8007ED5C
    // with that cursor. Sub-mode 9 is just past the nine table entries and stores nothing.
    play_menu(
        1, {{.name = "set-up",
             .given = {sub_mode, 0},
             .calls = {resident_8001CF2C, {0x80075CEC, 0x47FF}, {0x800750D8, 44, 0, modes}, 0x8004D8B0},
             .stores = {{splash_countdown, 330}, {sub_mode, 1}, {mem.u8(0x1F800206), 0}}},
            {.name = "too early",
             .given = {{splash_countdown, 271}, {pad, up}},
             .calls = {{0x8007E8DC, 160, 112, 0, 378}},
             .stores = {splash_countdown, 270}},
            {.name = "cut short",
             .given = {{splash_countdown, 270}, {pad, up}},
             .stores = {{splash_countdown, 269}, {sub_mode, 2}}},
            {.name = "no button", .given = {splash_countdown, 2}, .stores = {splash_countdown, 1}},
            {.name = "runs out", .given = {splash_countdown, 1}, .holds = {sub_mode, 2}},
            {.name = "the time is signed", .given = {pad, up}, .stores = {{splash_countdown, 0xFFFF}, {sub_mode, 2}}},
            {.name = "runs on into the first menu",
             .given = {sub_mode, 2},
             .calls = {resident_8001CF2C, {0x800750A4, 4}, {0x8007ED5C, 1}},
             .stores = {{cursor, 1}, {status, 0}, {sub_mode, 3}, {overlay_sub_state, 0}},
             .accesses = {etc,
                          {0x800750A4, 4},
                          load(mem.u32(0x1F800138)),
                          store(cursor, 1),
                          store(status, 0),
                          load(sub_mode),
                          store(sub_mode, 3),
                          store(overlay_sub_state, 0),
                          etc}},
            {"no such step", {sub_mode, 9}, {}, {}, only()}});
}

// A pass looks at the confirmation first, then at up, then at down. This is why entry 1 can reset
// the cursor to 0 and down still moves it to 1, and why up hides down even at the top, where it
// moves nothing.
TEST(MenuMode, MenuAHasTwoEntries) {
    constexpr Address resident_8007ED5C = 0x8007ED5C;
    // A cursor of 2 fits neither entry, yet its confirmation still clears the three fields and
    // leaves the sub-mode alone. The last row enters at menu A's own address, past the start of
    // the routine, so it has to put the caller at stack offset 20 itself.
    play_menu(3, {{.name = "entry 0 starts operation B",
                   .given = {pad, cross},
                   .calls = {{resident_8007ED5C, 0}, 0x80078824, {resident_80074590, 17, 0, 0}},
                   .stores = {{sub_mode, 8}, {progress_800BF84A, 0}, confirmation_tail_stores()}},
                  {.name = "entry 1 opens menu B, and down in the same pass",
                   .given = {{pad, cross | down}, {cursor, 1}},
                   .calls = {resident_8007ED5C, {resident_80074590, 17}, {resident_80074590, 21, 0, 0}},
                   .stores = {{sub_mode, 4}, confirmation_tail_stores(), {cursor, 1}}},
                  {.name = "no such entry", .given = {{pad, cross}, {cursor, 2}}, .stores = confirmation_tail_stores()},
                  {.name = "up", .given = {{pad, up}, {cursor, 1}}, .stores = {cursor, 0}},
                  {"up at the top hides down", {pad, up | down}, {}, {resident_8007ED5C}, only()},
                  {"down at the bottom", {{pad, down}, {cursor, 1}}, {}, {resident_8007ED5C}, only()},
                  {.name = "through its own export",
                   .given = {{pad, down}, {stack.u32(20), caller}},
                   .calls = {resident_8007ED5C, resident_80074590},
                   .stores = {cursor, 1},
                   .start = 0x801065B8}});
}

// Cross wins over circle when both are down, as entry 0 shows. Going back clears the cursor before
// down is looked at: from 2 it goes to 0 and then to 1, whereas down alone would be stopped at 2.
TEST(MenuMode, MenuBHasThreeEntries) {
    constexpr Address resident_8007EE74 = 0x8007EE74;
    play_menu(4, {{.name = "entry 0 goes on to the stage mode",
                   .given = {pad, cross | circle},
                   .calls = {{resident_8007EE74, 0}, resident_8001CF2C, {resident_80074590, 17, 0, 0}},
                   .stores = {{top_mode, {2, 1, 0}}, confirmation_tail_stores()}},
                  {.name = "entry 1 starts operation A",
                   .given = {{pad, cross}, {cursor, 1}},
                   .calls = {{resident_8007EE74, 1}, resident_8001CF2C, resident_80074590},
                   .stores = {{sub_mode, 7}, {progress_800BF84A, 0}, confirmation_tail_stores()}},
                  {.name = "entry 2 opens menu C",
                   .given = {{pad, cross}, {cursor, 2}},
                   .calls = {resident_8007EE74, resident_80074590},
                   .stores = {{sub_mode, 5}, confirmation_tail_stores()}},
                  {.name = "back, and down in the same pass",
                   .given = {{pad, circle | down}, {cursor, 2}},
                   .calls = {resident_8007EE74, {resident_80074590, 20, -9, 0}, {resident_80074590, 21}},
                   .stores = {{cursor, 0}, {status, 0}, {sub_mode, 3}, {cursor, 1}}},
                  {.name = "up", .given = {{pad, up}, {cursor, 2}}, .stores = {cursor, 1}},
                  {.name = "down", .given = {{pad, down}, {cursor, 1}}, .stores = {cursor, 2}},
                  {"down at the bottom", {{pad, down}, {cursor, 2}}, {}, {resident_8007EE74}, only()}});
}

// Unlike in menus A and B, confirming entry 0 ends the pass's work on the cursor, so down is lost.
// Circle does nothing here; the way back is entry 1, with the same call that circle makes in menu
// B. Sub-mode 6 hands over in a pass of its own.
TEST(MenuMode, MenuCGoesOnOrBack) {
    constexpr Address resident_8007EF60 = 0x8007EF60;
    play_menu(5, {{.name = "entry 0 hides down",
                   .given = {pad, cross | down},
                   .calls = {resident_8007EF60, resident_8001CF2C},
                   .stores = {sub_mode, 6}},
                  {.name = "entry 1 goes back",
                   .given = {{pad, cross}, {cursor, 1}},
                   .calls = {{resident_8007EF60, 1}, {resident_80074590, 20, -9, 0}},
                   .stores = {{cursor, 0}, {status, 0}, {sub_mode, 4}}},
                  {"no way back", {pad, circle}, {}, {resident_8007EF60}, only()},
                  {.name = "down",
                   .given = {pad, down},
                   .calls = {resident_8007EF60, {resident_80074590, 21}},
                   .stores = {cursor, 1}},
                  {.name = "up", .given = {{pad, up}, {cursor, 1}}, .stores = {cursor, 0}},
                  {.name = "the hand-over", .given = {sub_mode, 6}, .stores = levels(4, 0, 0)}});
}

// Both sub-modes poll the same resident routine, with 0 as the first argument for operation A and
// 129 for B. The status must be read after that call: in the status 7 row it is 0 before and is
// set by the answer.
TEST(MenuMode, PollsTheTwoOperations) {
    // The rows for operation B override the 7 given here with 8. The codes are not shared: A
    // returns to menu B on status 2, while B goes to menu B on 9 and to menu A on 1. Where the row
    // stores {4, 0, 0} from sub_mode on, the middle 0 is the cursor.
    play_menu(7, {{"operation A, status 3", {status, 3}, {}, {{resident_8007BF20, 0, 1}}, only()},
                  {.name = "operation A, status 7",
                   .answers = {resident_8007BF20, sets({status, 7})},
                   .calls = {resident_8007BF20, {0x8007B3F4, modes}},
                   .stores = {{mem.u8(0x1F800134), 1}, levels(1, 0, 0)}},
                  {.name = "operation A, status 2", .given = {status, 2}, .stores = {{sub_mode, 4}, {cursor, 1}}},
                  {"operation B, no status", {sub_mode, 8}, {}, {{resident_8007BF20, 129, 1}}, only()},
                  {.name = "operation B, status 9",
                   .given = {{sub_mode, 8}, {status, 9}},
                   .stores = {{status, 0}, {sub_mode, {4, 0, 0}}}},
                  {.name = "operation B, status 1",
                   .given = {{sub_mode, 8}, {status, 1}},
                   .stores = {{sub_mode, 3}, {cursor, 1}}}});
}

}  // namespace
}  // namespace test::controller
