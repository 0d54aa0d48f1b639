// Objects that wait for a trigger: the trigger, the table, and the hand-over when it has run out.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098;
constexpr Place sub_state = self.u8(6), flag_byte = self.u8(0x2B), table_status = self.u8(0x70);

// Rows for a whole cycle, with the ending left to the caller. Sub-states are written ahead of the
// calls they belong to, so the order is part of what is checked. The table is stepped first and
// its status read afterwards, so an end reached during a call is acted on in that same call.
Rows sub_state_cycle(Address table, const Calls& ending, const Values& ended) {
    return {
        {.name = "not triggered", .given = {flag_byte, 2}, .calls = {}, .holds = only()},
        {"triggered", {flag_byte, 3}, {}, {{resident_80042354, 1, 1, with({sub_state, 1})}}, only({sub_state, 1})},
        {"set up",
         {sub_state, 1},
         {},
         {{resident_object_set_state_table, self, 0x80140F7C, table, with({sub_state, 2})}},
         only({{sub_state, 2}, {table_status, 1}})},
        {"table running", {{sub_state, 2}, {table_status, 0xFE}}, {}, {{resident_80041098, self}}, only()},
        {"table ended", {{sub_state, 2}, {table_status, 0xFF}}, {}, Calls{{resident_80041098, self}} + ending, ended},
        {.name = "sub-state 3", .given = {sub_state, 3}, .calls = {}, .holds = only()}};
}

// The same four routines and tables are exercised in triggered_scripts_test.cpp, so a change in
// their behaviour has to be made in both places.
TEST(TriggeredStateTables, PlayTheirTablesOnceTriggered) {
    play({"stage-z-01", 0x801225CC, {self}}, sub_state_cycle(0x8013E820, {}, only({sub_state, 3})));
    play({"stage-z-01", 0x80122888, {self}}, sub_state_cycle(0x8013E868, {}, only({sub_state, 3})));
    play({"stage-z-01", 0x801226A4, {self}},
         sub_state_cycle(0x8013E8B0, {{resident_80042310, with({sub_state, 3})}}, only({sub_state, 3})));
    // The only one of the four that returns to sub-state 0, from which it can be triggered again.
    play({"stage-z-01", 0x80122A54, {self}},
         sub_state_cycle(0x8013ED98, {{resident_80042310, with({sub_state, 0})}}, only({sub_state, 0})));
}

// These objects do more than the plain cycle: they write progress bytes, pick between tables, or
// wait on a byte other than +0x2B.
TEST(TriggeredStateTables, SetMainState3HandOnOrTakeState7) {
    constexpr Place main_state = self.u8(4), state = self.u8(5), progress_800BFA11 = mem.u8(0x800BFA11);
    // The progress byte is already 1 when resident_80042354 is called, here with 1, 3, 1 instead
    // of 1, 1. At the end main state 3 is set besides the usual sub-state 3.
    play({"stage-z-01", 0x801223FC, {self}},
         {{"triggered",
           {flag_byte, 3},
           {},
           {{resident_80042354, 1, 3, 1, with({{sub_state, 1}, {progress_800BFA11, 1}})}},
           only({{sub_state, 1}, {progress_800BFA11, 1}})},
          {"set up",
           {sub_state, 1},
           {},
           {{resident_object_set_state_table, self, 0x80140F7C, 0x8013E798}},
           only({{sub_state, 2}, {table_status, 1}})},
          {"table running", {{sub_state, 2}, {table_status, 0}}, {}, {{resident_80041098, self, any, 1}}, only()},
          {"table ended",
           {{sub_state, 2}, {table_status, 0xFF}},
           {},
           {resident_80041098, {resident_80042310, with({sub_state, 3})}},
           only({{sub_state, 3}, {main_state, 3}})}});
    const Values byte_92E_at_255{{mem.u8(0x800BF92E), 0xFF}};
    // Byte 0x800BFB02 at 0x80 swaps the table at 0x8013EBD0 for the one at 0x8013EC00. The plain
    // ending starts with state 4 to show that it is left alone; only with byte 0x800BF92E at 255
    // does the state become 7. Both endings return to sub-state 0.
    play({"stage-z-01", 0x80122780, {self}},
         {{"triggered", {flag_byte, 3}, {}, {{resident_80042354, 1, 1}}, only({sub_state, 1})},
          {"set up",
           {sub_state, 1},
           {},
           {{resident_object_set_state_table, self, 0x80140F7C, 0x8013EBD0}},
           only({{sub_state, 2}, {table_status, 1}})},
          {"set up for the other table",
           {{sub_state, 1}, {mem.u8(0x800BFB02), 0x80}},
           {},
           {{resident_object_set_state_table, self, 0x80140F7C, 0x8013EC00}}},
          {"table ended",
           {{sub_state, 2}, {table_status, 0xFF}, {state, 4}},
           {},
           {resident_80041098, {resident_80042310, with({sub_state, 0})}},
           only({sub_state, 0})},
          {"table ended with 0x800BF92E at 255",
           {byte_92E_at_255, {sub_state, 2}, {table_status, 0xFF}},
           {},
           {resident_80041098, resident_80042310},
           only({{sub_state, 0}, {state, 7}})}});
    constexpr Place byte_80F = mem.u8(0x800BF80F), progress_800BF9C3 = mem.u8(0x800BF9C3), counter = mem.u8(0x800BF9CA);
    // Shared by three routines that start as soon as byte 0x800BF80F is 0, whatever +0x2B holds.
    // The counter begins at 9 on purpose: 0x80122960 raises it only below 9, so the same rows,
    // which allow no other change, fit all three. At the end both state 9 and sub-state 0 are in
    // place before resident_80042310 runs.
    const Rows after_byte_80F{
        {.name = "while byte 0x800BF80F is set", .given = {byte_80F, 1}, .calls = {}, .holds = only()},
        {"0x800BF80F clear",
         {{progress_800BF9C3, 5}, {counter, 9}},
         {},
         {{resident_80042354, 1, 1, with({sub_state, 1})}},
         only({{sub_state, 1}, {progress_800BF9C3, 0}})},
        {"table ended",
         {{sub_state, 2}, {table_status, 0xFF}},
         {},
         {resident_80041098, {resident_80042310, with({{state, 9}, {sub_state, 0}})}},
         only({{state, 9}, {sub_state, 0}})}};
    play({"stage-z-01", 0x80122B24, {self}}, after_byte_80F);
    play({"stage-z-01", 0x80122BFC, {self}}, after_byte_80F);
    play({"stage-z-01", 0x80122960, {self}}, after_byte_80F);
    // The counter stops at 9: 0 becomes 1 and 8 becomes 9, while a value already above, such as
    // 200, is neither raised nor pulled down. Set-up is tested apart from the shared rows because
    // each of the three routines has its own table.
    play({"stage-z-01", 0x80122960, {self}},
         {{.name = "the counter raised", .given = {counter, 0}, .holds = {counter, 1}},
          {.name = "the counter raised to 9", .given = {counter, 8}, .holds = {counter, 9}},
          {.name = "the counter left at 200", .given = {counter, 200}, .holds = {counter, 200}},
          {"set up", {sub_state, 1}, {}, {{resident_object_set_state_table, self, 0x80140F7C, 0x8013ED18}}}});
    play({"stage-z-01", 0x80122B24, {self}},
         {{"set up", {sub_state, 1}, {}, {{resident_object_set_state_table, self, 0x80140F7C, 0x8013EDD0}}}});
    play({"stage-z-01", 0x80122BFC, {self}},
         {{"set up", {sub_state, 1}, {}, {{resident_object_set_state_table, self, 0x80140F7C, 0x8013EE10}}}});
}

// Checks the stores themselves as well as the values left behind. Each marked address lies inside
// the routine under test, and within a row the addresses rise in the order listed; for example,
// 0x80122460 is 0x64 bytes past the entry at 0x801223FC.
TEST(TriggeredStateTables, MarkTheirStoresWhereTheGameMakesThem) {
    constexpr Place main_state = self.u8(4), state = self.u8(5), progress_800BFA11 = mem.u8(0x800BFA11),
                    progress_800BF9C3 = mem.u8(0x800BF9C3), counter = mem.u8(0x800BF9CA);
    // Sub-state 2 with status 0xFF is the ending for every routine here, so rows reuse it and add
    // what they need.
    const Values table_ended{{sub_state, 2}, {table_status, 0xFF}};
    play({"stage-z-01", 0x801223FC, {self}},
         {{.name = "triggered",
           .given = {flag_byte, 3},
           .stores = {{sub_state, 1, marked(0x80122460)}, {progress_800BFA11, 1, marked(0x80122468)}}},
          {.name = "set up",
           .given = {sub_state, 1},
           .stores = {{sub_state, 2, marked(0x80122490)}, {table_status, 1, marked(0x80122498)}}},
          {.name = "table ended",
           .given = table_ended,
           .stores = {{sub_state, 3, marked(0x801224C4)}, {main_state, 3, marked(0x801224CC)}}}});
    play({"stage-z-01", 0x80122888, {self}},
         {{.name = "triggered", .given = {flag_byte, 3}, .stores = {{sub_state, 1, marked(0x801228E4)}}},
          {.name = "table ended", .given = table_ended, .stores = {{sub_state, 3, marked(0x80122948)}}}});
    // On this ending, state 7 is marked ahead of the return to sub-state 0.
    play({"stage-z-01", 0x80122780, {self}},
         {{.name = "set up",
           .given = {sub_state, 1},
           .stores = {{sub_state, 2, marked(0x801227F4)}, {table_status, 1, marked(0x80122840)}}},
          {.name = "table ended with 0x800BF92E at 255",
           .given = table_ended + Values{{mem.u8(0x800BF92E), 0xFF}},
           .stores = {{state, 7, marked(0x8012286C)}, {sub_state, 0, marked(0x80122874)}}}});
    // The counter is not given here, so its store is 0 + 1 = 1, placed between the sub-state and
    // the cleared progress byte.
    play({"stage-z-01", 0x80122960, {self}},
         {{.name = "0x800BF80F clear",
           .stores = {{sub_state, 1, marked(0x801229C8)},
                      {counter, 1, marked(0x801229E8)},
                      {progress_800BF9C3, 0, marked(0x801229F0)}}},
          {.name = "table ended",
           .given = table_ended,
           .stores = {{state, 9, marked(0x80122A34)}, {sub_state, 0, marked(0x80122A3C)}}}});
    // Unlike 0x80122960, this routine has no counter store to mark between its two.
    play({"stage-z-01", 0x80122BFC, {self}},
         {{.name = "0x800BF80F clear",
           .stores = {{sub_state, 1, marked(0x80122C64)}, {progress_800BF9C3, 0, marked(0x80122C70)}}},
          {.name = "set up",
           .given = {sub_state, 1},
           .stores = {{sub_state, 2, marked(0x80122C90)}, {table_status, 1, marked(0x80122C98)}}}});
}

// Guards the increment at the end of the table. A routine that remembered sub-state 2 across the
// call, or stored a fixed 3, would pass the cycle above but fail here, where 7 has to become 8.
TEST(TriggeredStateTables, TheSubStateThatTheTableLeavesIsTheOneThatMovesOn) {
    play({"stage-z-01",
          0x801225CC,
          {self},
          {{sub_state, 2}, {table_status, 0xFF}},
          {{resident_80041098, sets({sub_state, 7}, 0)}}},
         {{"moved on from where the table left it", {}, {}, {resident_80041098}, {sub_state, 8}}});
}

}  // namespace
}  // namespace test
