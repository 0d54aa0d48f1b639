/*
 * Runs one actor's routines in stage-d-01 on prepared memory and checks the calls and stores they
 * make. The driver at 0x8011CBD0 takes the lifecycle byte from 0 up to 3. The phase routines talk
 * to the rest through the actor's record: a phase sets the request byte at +1, the helper at
 * 0x8011CD14 acts on it, and the end phase of kind 0 writes lifecycle 2, which the driver turns
 * into 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// The phases that wait on action_status go on when it reads 255; rows that start an action expect
// 2 there.
constexpr Place lifecycle = self.u8(4), kind = self.u8(3), phase = self.u8(5), action_status = self.u8(0x70),
                switch_request = self.u8(1), switch_state = self.u8(7);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80077E7C = 0x80077E7C,
                  resident_actor_alloc = 0x80072DDC, spawn_child = 0x8011C610;

TEST(TwoKindActor, Driver) {
    // Memory that a row does not state reads 0, so the first two rows run lifecycle 0: with 3 in
    // 0x800BF89C nothing is stored, with 4 the set-up moves lifecycle to 1. The shared word 0x4444
    // comes back at +0x3C. Kind 2 still reaches 0x8011CD14 and still has +0x2B cleared.
    play({"stage-d-01", 0x8011CBD0, {self}, {mem.u32(0x800ECFA4), 0x4444}},
         {
             {"waits for byte 0x800BF89C", {mem.u8(0x800BF89C), 3}, {}, {}, only()},
             {"is set up",
              {mem.u8(0x800BF89C), 4},
              {},
              {},
              only({{self.u8(0x0B), 64},
                    {self.s16(0x80), {100, 200, 192, 336}},
                    {self.u8(0), 1},
                    {self.u32(0x3C), 0x4444},
                    {lifecycle, 1}})},
             {"another kind runs no phase routine",
              {{lifecycle, 1}, {kind, 2}, {self.u8(0x2B), 3}},
              {},
              {{0x8011CD14, self, with({self.u8(0x2B), 0})}},
              only({self.u8(0x2B), 0})},
             {"ending", {lifecycle, 2}, {}, {}, only({lifecycle, 3})},
             {"ended", {lifecycle, 3}, {}, {{0x8007A624, self}}, only()},
         });
    // The request byte is left as it is. When 0x800519E0 answers nonzero the state stays 0, so the
    // same request can be tried again on the next call.
    play({"stage-d-01", 0x8011CD14, {self}},
         {
             {"switches on", {switch_request, 1}, {}, {{0x800519E0, self, 15, 0, 0x8014BFB4}}, only({switch_state, 1})},
             {"resident_800519E0 answers nonzero: it stays off",
              {switch_request, 1},
              {0x800519E0, 1},
              {0x800519E0},
              only()},
             {"switches off", {switch_state, 1}, {}, {{0x8007ADDC, self}}, only({switch_state, 0})},
             {"no such state", {{switch_state, 2}, {switch_request, 1}}, {}, {}, only()},
         });
}

TEST(TwoKindActor, Kind0Phases) {
    // One routine address per phase, four bytes each, so phase 4 is read from phases + 16. A row
    // supplies the entry for the phase it runs.
    constexpr Address phases = 0x8010990C;
    // The dispatcher makes these two calls in this order even for phase 11, which selects no
    // routine.
    const Calls tail = {{0x80041098, self}, {0x8004190C, self}};
    // The end phase makes both spawn_child calls and sets lifecycle 2 even when
    // resident_actor_alloc answers 0; the companion's fields are checked in the row that gets one.
    // The trigger needs +0x2B at 3: at 2 the phase stays 1 although 0x8007778C answers 1.
    play({"stage-d-01", 0x8011C674, {self}},
         {
             {"no such phase", {phase, 11}, {}, tail, only()},
             {"the end without a companion",
              {{phase, 4}, {mem.u32(phases + 16), 0x8011C938}, {action_status, 255}},
              {resident_actor_alloc, 0},
              {resident_80077E7C, {resident_actor_alloc, 0, 3, 2, 3}, {spawn_child, 0, 0}, {spawn_child, 0, 1}, etc},
              only({{switch_request, 1}, {mem.u8(0x800BF9E5), 2}, {mem.u8(0x800BF9EF), 1}, {lifecycle, 2}})},
             {"the end with one",
              {{phase, 4}, {mem.u32(phases + 16), 0x8011C938}, {action_status, 255}},
              {resident_actor_alloc, companion},
              {resident_80077E7C, resident_actor_alloc, spawn_child, spawn_child, etc},
              {{companion.u32(0x1C), 0x80145230},
               {companion.u8(3), 129},
               {companion.s16(0x2E), {14426}},
               {companion.s16(0x32), -2444},
               {companion.s16(0x36), 6145}}},
             {"the first state table",
              {{phase, 1},
               {mem.u32(phases + 4), 0x8011C71C},
               {mem.u8(0x800BF816), 1},
               {mem.u8(0x800BF817), 1},
               {self.u8(0x2B), 3}},
              {0x8007778C, 1},
              {0x8007778C, {0x80042354, 1, 3}, {resident_object_set_state_table, self, 0x8014DC2C, 0x80148924}, etc},
              only({{mem.u32(0x800BF860), self}, {mem.u8(0x800BF9E1), 1}, {phase, 2}, {action_status, 2}})},
             {"+0x2B at 2: the trigger does not fire",
              {{phase, 1},
               {mem.u32(phases + 4), 0x8011C71C},
               {mem.u8(0x800BF816), 1},
               {mem.u8(0x800BF817), 1},
               {self.u8(0x2B), 2},
               {mem.u8(0x800BF9EB), 5}},
              {0x8007778C, 1},
              {0x8007778C, 0x8004190C},
              only()},
             {"+0x70 at 255, byte 0x800BFAD8 at 0",
              {{phase, 2}, {mem.u32(phases + 8), 0x8011C888}, {action_status, 255}},
              {},
              {{resident_80077E7C, self}, {0x8006E1E4, self}, tail},
              only({{switch_request, 1}, {mem.u8(0x800BF9EB), 2}, {phase, 3}})},
         });
}

TEST(TwoKindActor, Kind1StateTables) {
    // Applies to all rows below; a row that names phase again replaces the 1 given here.
    const Values trigger = {{phase, 1}, {self.u8(0x2B), 3}};
    const Values second_branch = {mem.u8(0x800BF8BC), 255};
    // In the first branch +0x7A starts from 17, becomes 18 with 0x800BF8BA at 255 and 19 with
    // 0x800BF8BB at 255 as well. Phase 2 goes back to 1 once the action status is 255, so kind 1
    // can be triggered again.
    play({"stage-d-01", 0x8011CA04, {self}, trigger},
         {
             {"the first branch, neither byte 255",
              {mem.u8(0x800BF8BA), 0},
              {0x8007778C, 1},
              {0x8007778C, 0x80042354, {resident_object_set_state_table, self, 0x8014DC2C, 0x80148C7C}, 0x8004190C},
              only({{self.u8(0x7A), 17}, {action_status, 2}, {phase, 2}})},
             {"the first branch, both bytes 255",
              {{mem.u8(0x800BF8BA), 255}, {mem.u8(0x800BF8BB), 255}},
              {0x8007778C, 1},
              {etc},
              {self.u8(0x7A), 19}},
             {"the first branch, 0x800BF8BA at 255",
              {mem.u8(0x800BF8BA), 255},
              {0x8007778C, 1},
              {etc},
              {self.u8(0x7A), 18}},
             {"the second branch, the others 0",
              second_branch,
              {0x8007778C, 1},
              {0x8007778C, 0x80042354, {resident_object_set_state_table, self, 0x8014DC2C, 0x80148CC4}, 0x8004190C},
              {self.u8(0x7A), 0}},
             {"the second branch, 0x800BFB2B nonzero",
              {second_branch, {mem.u8(0x800BFB2B), 7}},
              {0x8007778C, 1},
              {etc},
              {self.u8(0x7A), 1}},
             {"the second branch, 0x800BF902 at 255",
              {second_branch, {mem.u8(0x800BF902), 255}},
              {0x8007778C, 1},
              {etc},
              {self.u8(0x7A), 3}},
             {"the second branch, 0x800BF9EA nonzero",
              {second_branch, {mem.u8(0x800BF902), 5}, {mem.u8(0x800BF9EA), 1}},
              {0x8007778C, 1},
              {etc},
              {self.u8(0x7A), 2}},
             {"+0x70 at 255",
              {{phase, 2}, {action_status, 255}},
              {},
              {resident_80077E7C, 0x8004190C},
              only({{phase, 1}, {switch_request, 1}})},
             {"no such phase", {phase, 3}, {}, {0x8004190C}, only()},
         });
}

}  // namespace
}  // namespace test
