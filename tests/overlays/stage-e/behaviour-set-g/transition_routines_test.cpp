/*
 * Tests two routines that wait for their own conditions and then make the same request through
 * shared progress bytes. Each compares the actor's +0x7C with progress_800BF871 first, passes
 * through a waiting state on a match or skips it otherwise, and makes the request from sub-state
 * 2. Sub-state 3 marks it as made. The rows run with two module sets, so the routines must behave
 * alike at the same addresses in both.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address transition_80125214 = 0x80125214, transition_80125304 = 0x80125304;

/// The request, as both transitions arm it: the actor's +0x7A OR 0x100 is written over a first 0x100.
const Values requested = {{progress_800BF83A, 0x70E}, {sub_state_05, 3},      {kind_active_byte, 2},
                          {progress_800BF839, 3},     {progress_800BF80F, 2}, {object_gate_byte, 2}};
// With +0x7A seeded as 0x60E the final value is 0x60E | 0x100 = 0x70E. Both writes to
// progress_800BF83A are listed because the end values alone would not show the first one, nor that
// object_gate_byte is set between them.
const Values request_stores = {{sub_state_05, 3},         {kind_active_byte, 2},      {progress_800BF839, 3},
                               {progress_800BF80F, 2},    {progress_800BF83A, 0x100}, {object_gate_byte, 2},
                               {progress_800BF83A, 0x70E}};

// On a match the routine waits in sub-state 1 until the group bytes differ, and sub-state 2 then
// needs them equal again, with main_byte_05 at 0. The halfword 256 + 7 does not match the byte 7,
// although their low bytes agree.
TEST(SetGTransitionRoutines, Transition80125214WaitsOnTheGroupBytes) {
    const Rows rows = {
        {"+0x7C matches",
         {{match_for_800BF871, 7}, {progress_800BF871, 7}},
         {},
         {},
         only({{sub_state_05, 1}, {kind_active_byte, 2}})},
        {"+0x7C differs in its high byte",
         {{match_for_800BF871, 256 + 7}, {progress_800BF871, 7}},
         {},
         {},
         only({sub_state_05, 2})},
        {"the group bytes match", {sub_state_05, 1}, {}, {}, only()},
        {"the group bytes differ",
         {{sub_state_05, 1}, {group_byte, 5}},
         {},
         {},
         only({{sub_state_05, 2}, {kind_active_byte, 1}})},
        {.name = "they match, the main actor's +5 is 0",
         .given = {sub_state_05, 2},
         .holds = only(requested),
         .stores = request_stores},
        {"they match, +5 is not 0", {{sub_state_05, 2}, {main_byte_05, 3}}, {}, {}, only()},
        {"they differ", {{sub_state_05, 2}, {group_byte, 5}}, {}, {}, only()},
        {"requested", {sub_state_05, 3}, {}, {}, only()},
    };
    for (const char* modules : {"stage-e-01", "stage-e-07"}) {
        play({modules, transition_80125214, {self}, {{value_for_800BF83A, 0x60E}}}, rows);
    }
}

TEST(SetGTransitionRoutines, Transition80125304WaitsOnItsFiveTests) {
    // Holds all that the request needs, with the blocking bytes left at 0. Each later row adds one
    // value that must stop it; a value given after ready replaces the one inside it, as flag_29
    // does.
    const Values ready = {{sub_state_05, 2}, both_29_set};
    const Rows rows = {
        {"+0x7C matches", {{match_for_800BF871, 7}, {progress_800BF871, 7}}, {}, {}, only({sub_state_05, 1})},
        {"+0x7C differs", {progress_800BF871, 7}, {}, {}, only({sub_state_05, 2})},
        {"waits for byte 0x800BF80F", {{sub_state_05, 1}, {progress_800BF80F, 2}}, {}, {}, only()},
        {"byte 0x800BF80F is 0", {sub_state_05, 1}, {}, {}, only({sub_state_05, 2})},
        {.name = "all five hold", .given = ready, .holds = only(requested), .stores = request_stores},
        {"+0x17B set", {ready, {main_byte_17B, 1}}, {}, {}, only()},
        {"byte 0x800BF80D set", {ready, {mem.s8(0x800BF80D), -1}}, {}, {}, only()},
        {"byte 0x800BF839 set", {ready, {progress_800BF839, 1}}, {}, {}, only()},
        {"the actor's +0x29 clear", {ready, {flag_29, 0}}, {}, {}, only()},
        {"the main actor's +0x29 clear", {ready, {main_flag_29, 0}}, {}, {}, only()},
    };
    for (const char* modules : {"stage-e-01", "stage-e-07"}) {
        play({modules, transition_80125304, {self}, {{value_for_800BF83A, 0x60E}}}, rows);
    }
}

}  // namespace
}  // namespace test::set_g
