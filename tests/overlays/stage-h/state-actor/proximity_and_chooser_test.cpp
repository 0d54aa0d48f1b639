/*
 * Checks two routines that the pause and dash tests only answer for: the contact test between a
 * record and the main actor, and the chooser of the next state. The contact test compares a
 * horizontal distance with the summed reaches, then a height difference with a window. The chooser
 * takes a byte from a 16-byte list picked by area and counter, sends it through a table of code
 * addresses, and stores a pattern value and a state. Stage J's copies run against tables of their
 * own, which shows what depends on the table and what on the code.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address resident_rand = 0x8009A450;
constexpr Place contact_gate = main_actor.u8(0x144), area = mem.u8(0x800BF870);
constexpr Place state = self.u8(5), sub_state = self.u8(6), pattern_value = self.s16(0x64),
                pattern_cursor = self.u16(0x66), counter_6E = self.s16(0x6E);

// The reaches give a limit of 10 + 20 + 290 = 320. The top of the height window is 240 - 140 =
// 100, and its bottom is -880. With both records at the origin contact holds, so a row needs to
// change just the value it is testing.
const Values touching{{contact_gate, 1},           {main_actor.s16(0x80), 10}, {self.s16(0x80), 20},
                      {main_actor.u16(0x84), 140}, {self.u16(0x84), 140},      {main_actor.s16(0x86), 240}};

// The squares of the x and z differences go to the root as one sum. For 30000 and -30000 the
// difference of 60000 becomes -5536 in 16 bits, hence 5536 * 5536, still far beyond 320. The
// window is tested as one unsigned sum, so a height below the bottom wraps to a large number and
// fails the same comparison as one above the top. Raising the record's +0x84 from 140 to 200 moves
// the bottom from -880 to -940.
const Rows proximity_rows = {
    {"the gate closed", {contact_gate, 2}, {}, {}, only(), 0},
    {"at the summed reaches plus 290", {main_actor.s16(0x2E), 320}, {}, {{math::isqrt, 320 * 320}}, only(), 1},
    {"one further", {main_actor.s16(0x36), 321}, {}, {{math::isqrt, 321 * 321}}, only(), 0},
    {"the difference is taken in 16 bits",
     {{main_actor.s16(0x2E), 30000}, {self.s16(0x2E), -30000}},
     {},
     {{math::isqrt, 5536 * 5536}},
     only(),
     0},
    {"only the low half of the root counts", {}, {math::isqrt, 0x10005}, {math::isqrt}, only(), 1},
    {"at the upper bound", {main_actor.s16(0x32), 100}, {}, {math::isqrt}, only(), 1},
    {"above it", {main_actor.s16(0x32), 101}, {}, {math::isqrt}, only(), 0},
    {"at the lower bound", {self.s16(0x32), 880}, {}, {math::isqrt}, only(), 1},
    {"below it the sum wraps", {self.s16(0x32), 881}, {}, {math::isqrt}, only(), 0},
    // The record's own +0x84 cancels from the upper bound and only widens the lower; its +0x86 is not read.
    {"a larger +0x84, at the upper bound",
     {{self.u16(0x84), 200}, {self.s16(0x86), 5000}, {main_actor.s16(0x32), 100}},
     {},
     {math::isqrt},
     only(),
     1},
    {"a larger +0x84, above it", {{self.u16(0x84), 200}, {main_actor.s16(0x32), 101}}, {}, {math::isqrt}, only(), 0},
    {"a larger +0x84, at its lower bound",
     {{self.u16(0x84), 200}, {self.s16(0x32), 940}},
     {},
     {math::isqrt},
     only(),
     1},
    {"a larger +0x84, below it", {{self.u16(0x84), 200}, {self.s16(0x32), 941}}, {}, {math::isqrt}, only(), 0},
};

// One set of rows runs against three stages' copies at different addresses, so a change to a row
// has to hold for all three.
TEST(Proximity, ReachesAndExtentsBoundTheContact) {
    play({"stage-h-01", 0x8010E550, {self}, touching}, proximity_rows);
    play({"stage-o-04", 0x8010DC20, {self}, touching}, proximity_rows);
    play({"stage-j-01", 0x8010BFA8, {self}, touching}, proximity_rows);
}

// Area 12's lists, and a case table in the natural order but for byte 0, which leads to the fourth block.
constexpr u32 first_list = 0x80130000, second_list = 0x80130010;
// An area has two list pointers in eight bytes, which puts area 15's pair 24 bytes after area
// 12's: 0x8011F034 and 0x8011F04C. Filling the record with 0xEE makes a stray store visible. The
// counter of 5 selects the first list unless a row lowers it.
const Values patterns{fill(self, 0x80, 0xEE),
                      {mem.u32(0x8011F034), {first_list, second_list}},
                      {mem.u32(0x8011F04C), {first_list, second_list}},
                      {mem.u8(first_list), {0, 1, 2, 3, 4, 5, 7, 9, 0, 1, 2, 3, 4, 5, 6, 2}},
                      {mem.u8(second_list), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
                      {mem.u32(0x8010903C), {0x8010E70C, 0x8010E6E4, 0x8010E6F0, 0x8010E6FC, 0x8010E71C}},
                      {area, 12},
                      {counter_6E, 5}};

// The counter picks the list: below 2 it is the second one, and in area 15 the limit is 3. A
// counter of 2 is tried on both sides of that difference, giving value 1 from the second list and
// value 2 from the first.
TEST(NextState, ThePatternByteLeadsThroughTheCaseTable) {
    // The full cursor is stored one higher, sub_state is cleared, and the chosen state is also the
    // return value.
    const auto chosen = [](int position, int value, int next) {
        return only({{pattern_value, value}, {pattern_cursor, position + 1}, {sub_state, 0}, {state, next}});
    };
    // Bytes of 4 and above share the random case, which stores value 5 and takes state 3 when bit
    // 6 of the answer is set, else 1. The answer 0xBF has the other low bits set to prove that
    // they do not count. A cursor of 0xFFFF reads position 15 and then wraps to 0.
    play({"stage-h-01", 0x8010E63C, {self}, patterns},
         {
             {"byte 0 goes where its word says", {pattern_cursor, 0}, {}, {}, chosen(0, 4, 2), 2},
             {"byte 1", {pattern_cursor, 1}, {}, {}, chosen(1, 1, 1), 1},
             {"byte 2", {pattern_cursor, 2}, {}, {}, chosen(2, 2, 1), 1},
             {"byte 3", {pattern_cursor, 3}, {}, {}, chosen(3, 3, 2), 2},
             {"byte 4, random, with the bit",
              {pattern_cursor, 4},
              {resident_rand, 0x40},
              {resident_rand},
              chosen(4, 5, 3),
              3},
             {"byte 5 is random too", {pattern_cursor, 5}, {resident_rand, 0xBF}, {resident_rand}, chosen(5, 5, 1), 1},
             {"so is byte 9", {pattern_cursor, 7}, {resident_rand, 0x40}, {resident_rand}, chosen(7, 5, 3), 3},
             {"the counter below 2 takes the second list",
              {{pattern_cursor, 2}, {counter_6E, 1}},
              {},
              {},
              chosen(2, 1, 1),
              1},
             {"in area 15 the limit is 3",
              {{pattern_cursor, 2}, {counter_6E, 2}, {area, 15}},
              {},
              {},
              only({{pattern_value, 1}, {pattern_cursor, 3}, {sub_state, 0}, {state, 1}}),
              1},
             {"elsewhere 2 is not below it", {{pattern_cursor, 2}, {counter_6E, 2}}, {}, {}, chosen(2, 2, 1), 1},
             {"only the low 4 bits of the cursor count",
              {pattern_cursor, 0xFFFF},
              {},
              {},
              only({{pattern_value, 2}, {pattern_cursor, 0}, {sub_state, 0}, {state, 1}}),
              1},
         });
}

// Stage J's copy reads its lists from 0x8011BC80 and its case table from 0x80108FDC: area 11's lists here, and the
// case table in the natural order.
const Values stage_j_patterns{fill(self, 0x80, 0xEE),
                              {mem.u32(0x8011BC88), {first_list, second_list}},
                              {mem.u8(first_list), {0, 1, 2, 3, 4, 5, 7, 9, 0, 1, 2, 3, 4, 5, 6, 2}},
                              {mem.u8(second_list), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
                              {mem.u32(0x80108FDC), {0x8010C13C, 0x8010C148, 0x8010C154, 0x8010C164, 0x8010C174}},
                              {area, 11},
                              {counter_6E, 5}};

// In the natural order byte n gives value n + 1 for 0 to 3, so the same list byte leads to another
// value than in stage H: byte 2 gives 3 here and 2 there.
TEST(NextState, StageJReadsItsOwnTablesAndIsEnteredAtTheRandomCase) {
    const auto chosen = [](int position, int value, int next) {
        return only({{pattern_value, value}, {pattern_cursor, position + 1}, {sub_state, 0}, {state, next}});
    };
    // Cursor 0x10 reads position 0 but is stored as 0x11, so the mask applies to the lookup and
    // not to the stored cursor. Position 15 of the second list holds 3, which gives value 4 and
    // state 2.
    play({"stage-j-01", 0x8010C094, {self}, stage_j_patterns},
         {
             {"byte 0", {pattern_cursor, 0x10}, {}, {}, chosen(0x10, 1, 1), 1},
             {"byte 2", {pattern_cursor, 2}, {}, {}, chosen(2, 3, 2), 2},
             {"byte 3", {pattern_cursor, 3}, {}, {}, chosen(3, 4, 2), 2},
             {"byte 4, random, with the bit",
              {pattern_cursor, 4},
              {resident_rand, 0x40},
              {resident_rand},
              chosen(4, 5, 3),
              3},
             {"byte 6, random, without it",
              {pattern_cursor, 14},
              {resident_rand, 0xBF},
              {resident_rand},
              chosen(14, 5, 1),
              1},
             {"the counter below 2 takes the second list",
              {{pattern_cursor, 15}, {counter_6E, 1}},
              {},
              {},
              chosen(15, 4, 2),
              2},
             {.name = "a word of its own leaves to it",
              .given = {{pattern_cursor, 0}, {mem.u32(0x80108FDC), 0x80109000}},
              .exit = 0x80109000},
         });
    // Entering in the middle of the routine skips the code that normally prepares it, so the
    // record and the return address on the stack are supplied by hand.
    const Values open{fill(self, 0x80, 0xEE), {s0, self}, {stack.u32(20), 0x80109000}};
    // The cursor and sub_state are missing from the changes because they are stored before the
    // jump into a case; this block writes the value and the state, then returns through the
    // stacked address.
    play({"stage-j-01", 0x8010C174, {}, open}, {
                                                   {.name = "the random case: with the bit",
                                                    .answers = {resident_rand, 0x40},
                                                    .calls = {resident_rand},
                                                    .holds = only({{pattern_value, 5}, {state, 3}}),
                                                    .result = 3,
                                                    .exit = 0x80109000},
                                                   {.name = "without it",
                                                    .answers = {resident_rand, 0xFFBF},
                                                    .calls = {resident_rand},
                                                    .holds = only({{pattern_value, 5}, {state, 1}}),
                                                    .result = 1,
                                                    .exit = 0x80109000},
                                               });
}

TEST(NextState, StageJReadsItsOwnTables) {
    constexpr u32 list = 0x80130000;
    // The list pointers start with area 10, so area 12 lies two pairs of eight bytes in. With the
    // first word changed, byte 3 now reaches the block at 0x8010C154, which the natural order
    // gives to byte 2, and so stores 3 where the test above expects 4.
    play({"stage-j-01",
          0x8010C094,
          {self},
          {{mem.u32(0x8011BC80 + 8 * 2), {list, list}},
           {mem.u8(list), {3, 4}},
           {mem.u32(0x80108FDC), {0x8010C164, 0x8010C13C, 0x8010C148, 0x8010C154, 0x8010C174}},
           {area, 12},
           {counter_6E, 5}}},
         {
             {"byte 3 through the case table",
              {pattern_cursor, 0},
              {},
              {},
              only({{pattern_value, 3}, {pattern_cursor, 1}, {sub_state, 0}, {state, 2}}),
              2},
             {"byte 4 at the second entry",
              {pattern_cursor, 1},
              {resident_rand, 0x40},
              {resident_rand},
              only({{pattern_value, 5}, {pattern_cursor, 2}, {sub_state, 0}, {state, 3}}),
              3},
         });
}

}  // namespace
}  // namespace test
