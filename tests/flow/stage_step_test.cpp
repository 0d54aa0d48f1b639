/*
 * Checks stage_step, the call that ends each stage pass and runs pausing, the pause menus and the
 * area entry routines. In state 0 it watches for a pause or a state-6 request; in other states it
 * runs what the state selects. The menus and the area handler work by writing state, cursor and
 * overlay_sub_state, which the next call picks up. Resuming clears both state and pause, so the
 * pass sequences run in full again.
 */
#include "tests/flow/controller.h"

namespace test::controller {
namespace {

constexpr Address run_three_entry_menu = 0x801084F8, run_default_area_handler = 0x80108624,
                  resident_80050970 = 0x80050970;
constexpr Place cursor = mem.u8(0x800BF808), allowed = mem.u8(0x800BF81E);

// Closing stores of a stage_step that was not cut short. Of allowed just bit 1 survives: 3 becomes
// 2, and 0xFD becomes 0.
Values pass_ended(int still_allowed = 0) { return {{mem.u8(0x1F800232), 0}, {allowed, still_allowed}}; }
// Shared by the three ways of resuming: state 2, entry 1 of the two-entry menu and the closing
// area handler. They go together with a call of resident_80050970.
Values resume_stores() { return {{state, 0}, {pause, 0}, {mem.u8(0x800BF819), 8}}; }

TEST(StageStep, WatchesForThePauseAndTheState6Request) {
    // Meets every condition of the state-6 request, so a case has to spoil one value to see it
    // refused. Bit 1 of allowed is set as well, to show that it outlasts the pass.
    const Values ready{
        game_data(),  {progress_800BF89C, 4}, {scratch_1F80019B, 1}, {pad, 0x100}, {mem.u16(0x1F800176), 0x100},
        {allowed, 3}, {mem.u8(0x800E7E84), 1}};
    const Values paused{{state, 1}, {pause, 1}, {cursor, 0}, {mem.u8(0x800BF84A), 0}, pass_ended(2)};
    // With byte 0x800BF4F8 set, the pad still holds the request's button, yet the result is state
    // 1: the pause is decided before the request.
    play({"stage-z-03", stage_step, {}, ready},
         {{.name = "nothing asked", .given = {{pad, up}, {allowed, 0xFD}}, .calls = {}, .stores = pass_ended()},
          {.name = "start", .given = {pad, start}, .calls = {{0x8001CF78, 0}, {0x80074BF8, 0}}, .stores = paused},
          {.name = "byte 0x800BF4F8, without resident_8001CF78",
           .given = {{mem.u8(0x800BF4F8), 1}, {mem.u8(0x800BE0E4), 4}},
           .calls = {0x80074BF8},
           .stores = paused},
          {.name = "state-6 request",
           .calls = {},
           .stores = {{state, 6}, {pause, 1}, {overlay_sub_state, 0}, pass_ended(2)}}});

    // Each value alone, added to the ready set, makes stage_step return at once. Even the stores
    // of pass_ended are left out, so allowed keeps its value.
    for (const Values& obstacle : std::initializer_list<Values>{{progress_800BF80F, 1},
                                                                {mem.u8(0x800BF84C), 1},
                                                                {progress_800BF89C, 2},
                                                                {scratch_1F80019B, 0},
                                                                {allowed, 0},
                                                                {mem.u8(0x800E7E84), 2},
                                                                {progress_800BF80D, -1},
                                                                {mem.u8(0x1F800137), 1},
                                                                {progress_800BF839, 1},
                                                                {mem.u8(0x800BF818), 1},
                                                                {mem.u8(0x800BF818), 3}})
        play({"stage-z-03", stage_step, {}, ready},
             {{.name = "direct return", .given = obstacle, .calls = {}, .stores = {}}});
}

TEST(StageStep, RunsWhatItsStateSelects) {
    // State 7 stores 1 in 0x1F800134 and in top_mode, so the top loop goes through set-up B again.
    // Starting at 0x80108F24 resumes without the pass_ended stores, since that entry is not part
    // of a stage_step.
    play({"stage-z-03", stage_step, {}, game_data()},
         {{"pause menu", {state, 1}, {}, {{resident_8007E9C8, 0x808080, 0, 4}, run_three_entry_menu}},
          {.name = "resumes",
           .given = {state, 2},
           .calls = {resident_80050970},
           .stores = {resume_stores(), pass_ended()}},
          {"call entry 0x801082C0", {state, 3}, {}, {0x8007B45C}},
          {"call entry 0x801082D0", {state, 4}, {}, {{0x8007BF20, 0, 1}}},
          {.name = "restarts",
           .given = {state, 7},
           .calls = {0x80074BC4},
           .stores = {{mem.u8(0x1F800134), 1}, {top_mode, {1, 0, 0, 0}}, pass_ended()}},
          {"call entry 0x80108480", {state, 8}, {}, {{0x8007BF20, 1, 1}}},
          {"overlay A", {state, 10}, {}, {0x80121040}},
          {.name = "no such state", .given = {state, 12}, .calls = {}, .stores = pass_ended()},
          {.name = "resumed from outside",
           .calls = {resident_80050970},
           .stores = resume_stores(),
           .start = 0x80108F24}});
}

TEST(StageStep, EntersTheAreasEntryRoutine) {
    constexpr Place progress_800BF9C3 = mem.u8(0x800BF9C3);
    // Areas 5 and 20 need bit 0x80 of progress_800BF9C3 for their own routine; 0x7F has every
    // other bit set and still gets the default handler. Area 3 has no such condition. The handlers
    // receive 0x800BF870, the address of the area byte.
    play({"stage-z-03", stage_step, {}, {game_data(), {state, 6}, {progress_800BF9C3, 0x80}}},
         {{"area 3", {{area, 3}, {progress_800BF9C3, 0}}, {}, {{0x8011185C, 0x800BF870}}},
          {"area 5", {area, 5}, {}, {{0x8010A704, 0x800BF870}}},
          {"area 20", {area, 20}, {}, {{0x80110938, 0x800BF870}}},
          {"area 5, gate bit clear",
           {{area, 5}, {progress_800BF9C3, 0x7F}},
           {},
           {{run_default_area_handler, 0x800BF870}}},
          {"area 20, gate bit clear", {{area, 20}, {progress_800BF9C3, 0}}, {}, {run_default_area_handler}},
          {"another area", {area, 4}, {}, {run_default_area_handler}}});
}

TEST(StageStep, TwoEntryMenuResetsOrResumes) {
    constexpr Address resident_8007EF60 = 0x8007EF60;
    // Cross is tested before the directions and up before down, so up with down at the top entry
    // does nothing rather than moving down. A cursor of 2 matches neither entry. The argument 21
    // goes with a move and 17 with resuming, while the reset makes no such call.
    play({"stage-z-03", stage_step, {}, {game_data(), {state, 5}}},
         {{.name = "entry 0 goes to the reset mode, and hides down",
           .given = {pad, cross | down},
           .calls = {{resident_8007EF60, 0}, 0x80074BC4},
           .stores = {levels(4, 0, 0), pass_ended()}},
          {.name = "entry 1 resumes",
           .given = {{pad, cross}, {cursor, 1}},
           .calls = {{resident_8007EF60, 1}, resident_80050970, {resident_80074590, 17, 0, 0}},
           .stores = {resume_stores(), pass_ended()}},
          {"no such entry", {{pad, cross}, {cursor, 2}}, {}, {resident_8007EF60}, only()},
          {"down", {pad, down}, {}, {resident_8007EF60, {resident_80074590, 21, 0, 0}}, only({cursor, 1})},
          {"up", {{pad, up}, {cursor, 1}}, {}, {resident_8007EF60, {resident_80074590, 21}}, only({cursor, 0})},
          {"up at the top", {pad, up | down}, {}, {resident_8007EF60}, only()},
          {"down at the bottom", {{pad, down}, {cursor, 1}}, {}, {resident_8007EF60}, only()}});
}

TEST(ThreeEntryMenu, MovesClosesAndChooses) {
    constexpr Address resident_8007EAE4 = 0x8007EAE4, resident_8005082C = 0x8005082C;
    // The new state is run by the next stage_step. Pause goes from 1 to 2, which also drops the
    // one call that a plain pause lets through.
    const auto chosen = [](int new_state, int new_cursor) -> Values {
        return {{state, new_state}, {overlay_sub_state, 0}, {cursor, new_cursor}, {pause, 2}};
    };
    // The entries lead to states 3, 4 and 5. The third leaves the cursor at 1, so the two-entry
    // menu opens on the entry that resumes. Start is tested before cross and, like circle, selects
    // state 2.
    play({"stage-z-03", run_three_entry_menu, {}, game_data()},
         {{"up hides down",
           {{pad, up | down}, {cursor, 1}},
           {},
           {resident_8007EAE4, {resident_80074590, 21, 0, 0}},
           only({cursor, 0})},
          {"up at the top", {pad, up}, {}, {resident_8007EAE4}, only()},
          {"down", {{pad, down}, {cursor, 1}}, {}, {resident_8007EAE4, {resident_80074590, 21}}, only({cursor, 2})},
          {"down at the bottom", {{pad, down}, {cursor, 2}}, {}, {resident_8007EAE4}, only()},
          {"start hides cross", {pad, start | cross}, {}, {resident_8007EAE4, {0x80074BF8, 1}}, only({state, 2})},
          {.name = "circle", .given = {pad, circle}, .stores = {state, 2}},
          {.name = "first",
           .given = {pad, cross},
           .calls = {resident_8007EAE4, {resident_80074590, 17, 0, 0}},
           .stores = chosen(3, 0)},
          {.name = "second",
           .given = {{pad, cross}, {cursor, 1}},
           .calls = {resident_8007EAE4, {resident_8005082C, 0, 0, 0}, {resident_80074590, 17}},
           .stores = chosen(4, 0)},
          {.name = "third",
           .given = {{pad, cross}, {cursor, 2}},
           .calls = {resident_8007EAE4, resident_8005082C, resident_80074590},
           .stores = chosen(5, 1)}});
}

// A state-6 request clears overlay_sub_state, and the handler then counts it up from pass to pass
// until the polling sub-state 3, which ends by clearing it again.
TEST(DefaultAreaHandler, WaitsStartsAndPolls) {
    constexpr Address resident_800346BC = 0x800346BC;
    // Pause must already be 2 when 0x8007AC6C is called, so the store has to stay ahead of that
    // call. Polling lasts until resident_800346BC returns nonzero, and the same pass then resumes
    // the stage.
    play({"stage-z-03", run_default_area_handler, {0x800BF870}, game_data()},
         {{"waits", {overlay_sub_state, 1}, {}, {}, only({overlay_sub_state, 2})},
          {.name = "starts",
           .given = {overlay_sub_state, 2},
           .calls = {{resident_80050894, 0}, {0x8007AC6C, with({pause, 2})}},
           .stores = {{overlay_sub_state, 3}, {pause, 2}}},
          {"polls", {overlay_sub_state, 3}, {}, {{resident_800346BC, 0x800BF870}}, only()},
          {.name = "closes",
           .given = {overlay_sub_state, 3},
           .answers = {resident_800346BC, 1},
           .calls = {resident_800346BC, resident_80050970},
           .stores = {{overlay_sub_state, 0}, resume_stores()}},
          {"no such sub-state", {overlay_sub_state, 4}, {}, {}, only()}});
}

}  // namespace
}  // namespace test::controller
