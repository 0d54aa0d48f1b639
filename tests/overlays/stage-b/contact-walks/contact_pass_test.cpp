/*
 * Checks the routine that runs a whole contact pass for the main actor, and a shorter routine that
 * does the closing step alone. The pass makes one call, jumps through a table by the actor's state
 * byte to choose the list walks, runs six fixed walks and then closes with position limits,
 * trigger checks or neither. Rows patch the table word in use and list the expected calls.
 */
#include "tests/overlays/stage-b/contact-walks/lists.h"

namespace test::contacts {
namespace {

constexpr Address apply_position_limits = 0x8010AEA8, check_triggers = 0x8010B024;

TEST(ContactPass, RunsTheWalksThatTheMainActorsStateByteAsksFor) {
    // Index 8 matches the state byte of 8 set below, so start(x) replaces the word at 0x80109A88 +
    // 4 * 8 = 0x80109AA8.
    constexpr CaseWord start{0x80109A88, 8};
    constexpr Place held = main_actor.u32(0x158);
    const Call call_8002288C = {0x8002288C, main_actor}, call_80022760 = {0x80022760, main_actor},
               first_list = {0x8010F1CC, main_actor}, second_list = {0x8010F75C, main_actor};
    const Calls rest = {0x80022554, 0x8010FBEC, 0x8010FF6C, 0x8010E0FC, 0x8010E9AC, 0x8010EDB0};
    // The gate byte starts at 1, which keeps the trigger checks out of rows that are not about
    // them. State 9 bypasses the table, and then a set +0x158 does not hold back the second list.
    play({"stage-b-01", 0x80110608, {}, {{main_actor.u8(0), 8}, {object_gate_byte, 1}, start(0x80110694)}},
         {
             {"beyond the table",
              {{main_actor.u8(0), 9}, {held, 1}},
              {},
              {call_8002288C, call_80022760, first_list, second_list, rest}},
             {"+0x158 holding a record",
              {start(0x80110668), {held, other}},
              {},
              {call_8002288C, call_80022760, first_list, rest}},
             {"no walks of its own", start(0x80110658), {}, {call_8002288C, call_80022760, rest}},
             {"the second list only", start(0x80110678), {}, {call_8002288C, second_list, rest}},
             {"0x800BF816 set: the position limits",
              {progress_800BF816, 1},
              {},
              {call_8002288C, rest, {apply_position_limits, main_actor}}},
             {"0x800BF816 clear: the trigger checks",
              {object_gate_byte, 0},
              {},
              {call_8002288C, rest, {check_triggers, main_actor}}},
             {.name = "foreign case",
              .given = start(nowhere),
              .calls = {call_8002288C},
              .result = nowhere,
              .exit = nowhere},
         });
}

TEST(ContactPass, ClosesOnItsOwn) {
    // 0x800BF816 is decided first: when set, the limits run even with the gate byte at 1.
    play({"stage-b-01", 0x80110900, {mover}},
         {
             {"0x800BF816 set: the position limits",
              {{progress_800BF816, 1}, {object_gate_byte, 1}},
              {},
              {{apply_position_limits, mover}}},
             {"0x800BF816 clear: the trigger checks", {}, {}, {{check_triggers, mover}}},
             {"the gate byte set", {object_gate_byte, 1}, {}, {}},
         });
}

}  // namespace
}  // namespace test::contacts
