/*
 * Plays the routine at 0x801344AC one row at a time and checks the calls it makes and the values
 * it leaves. The byte at self+6 picks a case through a table of addresses: a wait on the progress
 * byte, a timed wait, two timed moves, a placement, a bounce and an end. The base values apply
 * afresh to each row, with the row's own values laid over them, so a row can be read or changed
 * without the one before it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// main_actor sits at a fixed address, while self is passed in and the linked records are reached
// through the pointers stored from self+0xC0.
constexpr Record self = record(0), linked_0 = record(1), linked_1 = record(2), main_actor = Record{0x800E7E80};
constexpr Address resident_800782F0 = 0x800782F0;
// y_word has 16 fraction bits, so +0x32, which some rows set alone, is its whole part. half_1C6
// receives that upper half, rounded down: -644437 is about -9.83 units, which gives -10, or
// 0xFFF6. z_word and +0x36 overlap in the same way.
constexpr Place phase = self.u8(6), linked_count = self.u8(8), frame_timer = self.u16(0x40), y_word = self.s32(0x30),
                z_word = self.s32(0x34), angle_54 = self.u16(0x54), speed = self.s16(0x4A),
                acceleration = self.s16(0x50), progress = mem.u8(0x800BF9DD), half_1C6 = main_actor.u16(0x1C6);
// The table has entries for phases 0 to 7, the last two alike, so phase 8 is the first value past
// its end and must change nothing. The two words from self+0xC0 are the pointers to the linked
// records.
const Values started = {
    {mem.u32(0x80109E6C),
     {0x801344EC, 0x80134560, 0x80134588, 0x801345DC, 0x801346B8, 0x8013475C, 0x801347B0, 0x801347B0}},
    {self.u32(0xC0), {linked_0, linked_1}}};

// Progress must equal 14 exactly: 13 and 15 both leave everything alone. The halfword at +0x1CA
// takes self+0x36 plus 300 in 16 bits, so 0xFFF0 gives 284. The timer is lowered before it is
// compared with 0, so a timer of 1 ends the wait and a timer of 0 wraps to 0xFFFF and keeps
// waiting. The frame that ends the first move still moves y by the full amount.
TEST(TimedMoveSequence, WaitsAndMovesInY) {
    play({"stage-d-16", 0x801344AC, {self}, started},
         {
             {"beyond the table", {phase, 8}, {}, {}, only()},
             {"not yet", {progress, 13}, {}, {}, only()},
             {"past it", {progress, 15}, {}, {}, only()},
             {"the progress byte reaches 14",
              {{progress, 14},
               {mem.u8(0x800BF870), 6},
               {self.u16(0x2E), 100},
               {self.u16(0x32), 200},
               {self.u16(0x36), 0xFFF0}},
              {},
              {{{resident_800782F0, 6, 1}}},
              only({{frame_timer, 60},
                    {phase, 1},
                    {main_actor.u8(0x1EC), 10},
                    {main_actor.u16(0x1C2), 100},
                    {half_1C6, 200},
                    {main_actor.u16(0x1CA), 284}})},
             {"first wait", {{phase, 1}, {frame_timer, 2}}, {}, {}, only({frame_timer, 1})},
             {"first wait ends", {{phase, 1}, {frame_timer, 1}}, {}, {}, only({{frame_timer, 90}, {phase, 2}})},
             {"a timer at 0 wraps", {{phase, 1}, {frame_timer, 0}}, {}, {}, only({frame_timer, 0xFFFF})},
             {"first moving stage",
              {{phase, 2}, {frame_timer, 5}, {y_word, 0}},
              {},
              {},
              only({{frame_timer, 4}, {y_word, -644437}, {half_1C6, 0xFFF6}})},
             {"first moving stage ends, moving still",
              {{phase, 2}, {frame_timer, 1}, {y_word, 0x10000}},
              {},
              {},
              only({{frame_timer, 60}, {phase, 3}, {y_word, 0x10000 - 644437}, {half_1C6, 0xFFF7}})},
         });
}

// A linked angle moves by 2 toward 0 the shorter way round a circle of 0x1000, and the result
// loses its lowest bit. Thus 3 becomes 1 and then 0, 0x801 becomes 0x803 and then 0x802, and 1
// wraps to 0xFFF and then 0xFFE. Exactly half a circle, 0x800, goes down, and an angle already at
// 0 is left there.
TEST(TimedMoveSequence, SecondStageEasesTheLinkedAngles) {
    // Starting angle_54 at 0xFFE shows its wrap in every row: adding 4 gives 0x1002, which is kept
    // as 2.
    const Values second_stage = started + Values{{phase, 3}, {frame_timer, 5}, {angle_54, 0xFFE}, {linked_count, 2}};
    // Only the first row pins the movement, -14.75 units in y and -4.5 in z; the others accept any
    // value there and concentrate on the angles. This stage leaves its timer at 0 when it ends,
    // unlike the earlier ones, which load a new count.
    play({"stage-d-16", 0x801344AC, {self}, second_stage},
         {
             {"no linked records",
              {{linked_count, 0}, {linked_0.u16(8), 3}},
              {},
              {},
              only({{frame_timer, 4}, {angle_54, 2}, {y_word, -966656}, {z_word, -294912}, {half_1C6, 0xFFF1}})},
             {"eases toward 0 both ways",
              {{linked_0.u16(8), 3}, {linked_1.u16(8), 0x801}},
              {},
              {},
              only({{frame_timer, 4},
                    {angle_54, 2},
                    {y_word, any},
                    {z_word, any},
                    {half_1C6, any},
                    {linked_0.u16(8), 0},
                    {linked_1.u16(8), 0x802}})},
             {"1 wraps, 0x800 goes down, 0 stays",
              {{linked_0.u16(8), 1}, {linked_1.u16(8), 0x800}},
              {},
              {},
              only({{frame_timer, 4},
                    {angle_54, 2},
                    {y_word, any},
                    {z_word, any},
                    {half_1C6, any},
                    {linked_0.u16(8), 0xFFE},
                    {linked_1.u16(8), 0x7FE}})},
             {"ends, moving still",
              {{frame_timer, 1}, {linked_1.u16(8), 0xFFE}},
              {},
              {},
              only({{frame_timer, 0},
                    {phase, 4},
                    {angle_54, 2},
                    {y_word, any},
                    {z_word, any},
                    {half_1C6, any},
                    {linked_1.u16(8), 0}})},
         });
}

// Phase 4 places the record and runs the first bounce in the same call, so y already includes the
// speed of 24 and the speed is already down to 20. A bounce adds the old speed to y before
// changing it: with -16 and -4, y goes from 100 to 84 and the speed to -20. The next one reaches
// -24, below the limit of -23, which sets the speed to 24 and moves on to phase 6.
TEST(TimedMoveSequence, PlacesBouncesAndEnds) {
    // 0xFF0 plus 0x20 is 0x1010, which overflows the circle and so exposes both the add and the
    // later mask to 0x010. The halfwords 0x111 and 0x222 then replace the angles of as many linked
    // records as the count allows.
    const Values placing =
        started + Values{{mem.u16(0x8014A76C), {0x111, 0x222}}, {linked_0.u16(8), 0xFF0}, {angle_54, 0x20}};
    play({"stage-d-16", 0x801344AC, {self}, placing},
         {
             {"placed, then one bounce",
              {{phase, 4}, {linked_count, 2}},
              {},
              {},
              only({{self.u16(0x2E), 14405},
                    {self.u16(0x32), u16(-1940 + 24)},
                    {self.u16(0x36), 4470},
                    {angle_54, 0},
                    {linked_0.u16(8), 0x111},
                    {linked_1.u16(8), 0x222},
                    {speed, 20},
                    {acceleration, -4},
                    {phase, 5}})},
             {"placed with no linked records still adds to linked record 0's angle",
              {{phase, 4}, {linked_count, 0}},
              {},
              {},
              only({{self.u16(0x2E), 14405},
                    {self.u16(0x32), any},
                    {self.u16(0x36), 4470},
                    {angle_54, 0},
                    {linked_0.u16(8), 0x010},
                    {speed, 20},
                    {acceleration, -4},
                    {phase, 5}})},
             {.name = "the placement reads the word at +0xC0 once for the add and once for the mask",
              .given = {{phase, 4}, {linked_count, 0}},
              .accesses = {etc, load(self.u32(0xC0)), load(linked_0.u16(8)), load(angle_54),
                           store(linked_0.u16(8), 0x1010), load(self.u32(0xC0)), load(linked_0.u16(8)),
                           store(linked_0.u16(8), 0x010), store(self.u16(0x2E)), etc}},
             {"bounces",
              {{phase, 5}, {speed, -16}, {acceleration, -4}, {self.u16(0x32), 100}},
              {},
              {},
              only({{speed, -20}, {self.u16(0x32), 84}})},
             {"below -23 the speed goes back to 24",
              {{phase, 5}, {speed, -20}, {acceleration, -4}, {self.u16(0x32), 100}},
              {},
              {},
              only({{speed, 24}, {acceleration, -8}, {self.u16(0x32), 80}, {phase, 6}})},
             {"the end",
              {{phase, 6}, {self.u8(5), 1}},
              {},
              {},
              only({{self.u8(0), 1}, {progress, 15}, {phase, 0}, {self.u8(5), 2}})},
         });
}

}  // namespace
}  // namespace test
