/*
 * Runs a controller that creates sets of objects and, later, makes one call when two values in
 * memory agree. State 0 creates set 0 and moves to state 1, which on each run asks whether a set
 * is wanted, creates it if so, calls its follow-up and then tests for the one-shot call. State 3
 * passes the record to another routine, and the other tested states do nothing. The last test lets
 * the creation itself run, on a table made by the test.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), created = record(1), table = record(2);
constexpr Address spawn_table = 0x8010A7E0, resident_80026AD0 = 0x80026AD0, resident_80026A68 = 0x80026A68,
                  resident_8008DE74 = 0x8008DE74;
// The value at 0x800BED80 is compared with its sign, so -11 does not pass for 11.
constexpr Place main_state = self.u8(4), object_set = self.u8(3), count = self.s16(8),
                progress_800BF850 = mem.u32(0x800BF850), resident_800BED80 = mem.s16(0x800BED80);

TEST(ObjectSetController, CreatesItsSetsAndMakesTheOneShotCall) {
    // Any nonzero answer of resident_80026AD0 creates the set named by the byte at 3, as the
    // answers 1 and 2 show. The one-shot call needs 11 at 0x800BED80 and the word at 0x800BF850
    // armed. That word still holds 3 during the call and is cleared after it, so the next run does
    // not repeat the call. Rows that end in an empty store list also catch a 0 written over a 0,
    // which the final memory cannot show.
    play({"stage-k", 0x8010A958, {self}},
         {
             {"sets up",
              {progress_800BF850, 7},
              {},
              {{spawn_table, self, 0, with({main_state, 1})},
               {0x800752B4, 0},
               {0x80075D24, 0x1FFF, with({progress_800BF850, 7})}},
              only({{main_state, 1}, {progress_800BF850, 0}}),
              any,
              {{main_state, 1}, {progress_800BF850, 0}}},
             {"running", {main_state, 1}, {}, {{resident_80026AD0, self}, {resident_80026A68, self}}, only()},
             {"a set is asked for",
              {{main_state, 1}, {object_set, 5}},
              {resident_80026AD0, 1},
              {{resident_80026AD0, self}, {spawn_table, self, 5}, {resident_80026A68, self}},
              only()},
             {"set 0 is asked for again",
              {main_state, 1},
              {resident_80026AD0, 2},
              {{resident_80026AD0, self}, {spawn_table, self, 0}, {resident_80026A68, self}},
              only()},
             {.name = "the one-shot call",
              .given = {{main_state, 1}, {resident_800BED80, 11}, {progress_800BF850, 3}},
              .calls = {{resident_80026AD0, self},
                        {resident_80026A68, self},
                        {resident_8008DE74, 11, 127, 540, with({{s0, 0x800BF808}, {progress_800BF850, 3}})}},
              .holds = only({progress_800BF850, 0}),
              .stores = {{progress_800BF850, 0}}},
             {"not armed",
              {{main_state, 1}, {resident_800BED80, 11}},
              {},
              {{resident_80026AD0, self}, {resident_80026A68, self}},
              only(),
              any,
              {}},
             {"another value",
              {{main_state, 1}, {resident_800BED80, 12}, {progress_800BF850, 3}},
              {},
              {{resident_80026AD0, self}, {resident_80026A68, self}},
              only()},
             {"a value below zero",
              {{main_state, 1}, {resident_800BED80, -11}, {progress_800BF850, 3}},
              {},
              {{resident_80026AD0, self}, {resident_80026A68, self}},
              only()},
             {"state 2", {main_state, 2}, {}, {}, only(), any, {}},
             {"beyond", {main_state, 4}, {}, {}, only(), any, {}},
             {"far beyond", {main_state, 0xFF}, {}, {}, only(), any, {}},
             {"state 3 calls resident_8007ADD0", {main_state, 3}, {}, {{0x8007ADD0, self}}, only()},
         });
}

TEST(ObjectSetController, SetZeroEmptiesTheListAndListsNothing) {
    // The creation runs: set 0 is walked from the stage's own table, and its objects stay out of the list.
    play({"stage-k",
          0x8010A958,
          {self},
          {{main_state, 1}, {count, 4}, {mem.u32(0x80115448), table}, {table.u8(0), {1, 2, 3, 6}}, {table.u8(16), 255}},
          {{resident_80026AD0, 1}, {spawn_table, runs}, {0x80072DDC, created}}},
         {{"creates",
           {},
           {},
           {resident_80026AD0, spawn_table, {0x80072DDC, self, 1, 2, 3}, resident_80026A68},
           {{count, 0}, {self.u32(0x0C), 0}, {created.u8(3), 6}}}});
}

}  // namespace
}  // namespace test
