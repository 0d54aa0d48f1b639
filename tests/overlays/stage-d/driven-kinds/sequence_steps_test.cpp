/*
 * Runs stage D routines from set-up memory and checks the calls they make, the memory they leave
 * and, for the sequence routines, their answer. In each row the given values come first, then the
 * answers of the called routines, then the expected calls and memory. The line drawer works from a
 * selector byte. The two sequence routines keep their place in a step byte of their own record, so
 * a row enters a step by presetting that byte, and a sequence answers 1 at its end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned_actor = record(1), new_record = record(2);
constexpr Record main_actor{0x800E7E80};
// draw_shaded_line (stage D): "the segment drawer"
constexpr Address draw_shaded_line = 0x8013DD34, resident_8003CCA4 = 0x8003CCA4, resident_actor_alloc = 0x80072DDC,
                  resident_80042354 = 0x80042354, resident_object_set_state_table = 0x80040CDC,
                  resident_80041098 = 0x80041098, resident_80042310 = 0x80042310, resident_80040B48 = 0x80040B48;
// The step byte of the main actor sequence is at +0x78 and that of the three-step sequence at +6,
// so the two routines do not share progress within a record.
constexpr Place line_selector = self.u8(0x47), step = self.u8(0x78), marker = self.u8(0x70), step_06 = self.u8(6),
                progress_800BF9B5 = mem.u8(0x800BF9B5);
// Points are three packed 16-bit values in the routine's 64-byte stack frame, 8 bytes apart. A
// whole line uses the pair at +16 and +24, a piece of the divided line the pair at +32 and +40.
constexpr Record start = frame(64) + 16, end = frame(64) + 24, piece_start = frame(64) + 32, piece_end = frame(64) + 40;

// The line starts at the anchor at +0x4E, and the selector at +0x47 picks the end. With selector 0
// the end is 400 further along y: 32767 + 400 = 33167, which wraps to -32369 in 16 bits. With
// selector 2 the x is 10 + 5 = 15, while the y of 107 is the 7 at +0x84 plus 100 and takes nothing
// from the anchor's 32767. Selector 4 draws nothing.
TEST(AnchorLine, DrawsToTheEndThatItsSelectorPicks) {
    const Values anchor = {self.s16(0x4E), {10, 32767, -30}};
    play(
        {"stage-d-01", 0x80122974, {self}, anchor},
        {
            {"400 along y, kept to 16 bits",
             {},
             {},
             {{draw_shaded_line, start, end,
               with({{start.s16(0), {10, 32767, -30}}, {end.s16(0), {10, -32369, -30}}})}},
             only()},
            {"to the main actor",
             {{line_selector, 1}, {main_actor.s16(0x2E), {1, 0}}, {main_actor.s16(0x32), 2}, {main_actor.s16(0x36), 3}},
             {},
             {{draw_shaded_line, start, end, with({end.s16(0), {1, 2, 3}})}},
             only()},
            {"to the point offset by its own fields",
             {{line_selector, 2}, {self.s16(0x80), 5}, {self.s16(0x84), 7}},
             {},
             {{draw_shaded_line, start, end, with({end.s16(0), {15, 107, -30}})}},
             only()},
            {"handed over first, also when nothing is drawn",
             {{line_selector, 4}, {self.u8(1), 1}},
             {},
             {{resident_8003CCA4, self}},
             only()},
            {"not handed over otherwise", {{line_selector, 4}, {self.u8(1), 2}}, {}, {}, only()},
        });
}

// Selector 3 takes its end from the actor whose address is stored at 0x800BF868. The negative x
// matters: -9/8 must give -1, where an arithmetic shift right by 3 would give -2.
TEST(AnchorLine, ReachesTheSpawnedActorInEightPieces) {
    // x runs to -9 and z to 64: each piece ends at -9k/8 and 8k, rounded toward zero.
    const auto piece = [](s32 k, s32 x0, s32 x1) {
        // A piece starts where the one before it ended, so x0 of piece k equals x1 of piece k - 1.
        // The y of the start is left out of the check.
        return Call{
            draw_shaded_line, piece_start, piece_end,
            with({{piece_start.s16(0), x0}, {piece_start.s16(4), 8 * (k - 1)}, {piece_end.s16(0), {x1, 0, 8 * k}}})};
    };
    play({"stage-d-01",
          0x80122974,
          {self},
          {{line_selector, 3},
           {mem.u32(0x800BF868), spawned_actor},
           {spawned_actor.s16(0x2E), -9},
           {spawned_actor.s16(0x36), 64}}},
         {{"rounding toward zero, the last piece at the spawned actor",
           {},
           {},
           {piece(1, 0, -1), piece(2, -1, -2), piece(3, -2, -3), piece(4, -3, -4), piece(5, -4, -5), piece(6, -5, -6),
            piece(7, -6, -7), piece(8, -7, -9)},
           only()},
          {"eight pieces when the ends meet",
           {spawned_actor.s16(0x36), 0},
           {},
           {draw_shaded_line, draw_shaded_line, draw_shaded_line, draw_shaded_line, draw_shaded_line, draw_shaded_line,
            draw_shaded_line, draw_shaded_line},
           only()}});
}

// Step 1 polls resident_8006CDCC and moves on at the answer 1. Step 2 lowers the countdown first
// and leaves once it is negative, so a countdown of 30 lasts 31 calls: thirty reach 0 and the next
// one reaches -1. The step is already 3 when 0x8006E1E4 is called. Step 3 writes nothing and
// answers from main actor byte +0x1EE, at 0x800E806E.
TEST(MainActorSequenceStep, CallsWaitsCountsAndAnswers) {
    constexpr Place countdown = self.s16(0x40);
    play({"stage-d-01", 0x80122DF0, {self}},
         {
             {"step 0 makes three resident calls",
              {},
              {},
              {{0x8006E1C0, 7}, {0x8006CBA8, 0x800E7EAC}, {0x8006CC1C, 0x800E8008, 0x801494F0, 64}},
              only({step, 1}),
              0},
             {"waits while resident_8006CDCC answers 2",
              {step, 1},
              {{0x8006CDCC, 2}},
              {{0x8006CDCC, 0x800E8008}},
              only(),
              0},
             {"resident_8006CDCC answers 1",
              {step, 1},
              {{0x8006CDCC, 1}},
              {0x8006CDCC},
              only({{countdown, 30}, {step, 2}}),
              0},
             {"counts down", {{step, 2}, {countdown, 1}}, {}, {}, only({countdown, 0}), 0},
             {"the countdown over, one more resident call",
              {step, 2},
              {},
              {{0x8006E1E4, with({step, 3})}},
              only({{countdown, -1}, {step, 3}}),
              0},
             {"answers 0 while +0x1EE is not 3", {{step, 3}, {mem.u8(0x800E806E), 2}}, {}, {}, only(), 0},
             {"answers 1 once +0x1EE holds 3", {{step, 3}, {mem.u8(0x800E806E), 3}}, {}, {}, only(), 1},
             {"no such step", {{step, 4}, {mem.u8(0x800E806E), 3}}, {}, {}, only(), 0},
         });
    // This entry lies inside the routine that starts at 0x80122DF0, so the test has to supply s1 =
    // self itself. The countdown starts at 0 and falls to -1, which ends step 2 at once.
    play({"stage-d-01", 0x80122EA8, {self}, {{s1, self}, {step, 2}}},
         {{"entered at the start of step 2", {}, {}, {0x8006E1E4}, only({{countdown, -1}, {step, 3}}), 0}});
}

// The new record gets its kind byte and its behaviour address only when the allocation succeeds.
// An answer of 0 leads to the answer 0 with nothing written.
TEST(KindSevenSpawner, InstallsItsBehaviour) {
    play({"stage-d-01", 0x80122F5C, {self}},
         {
             {"spawns",
              {},
              {{resident_actor_alloc, new_record}},
              {{resident_actor_alloc, self, 0, 3, 16}},
              only({{new_record.u8(3), 7}, {new_record.u32(0x1C), 0x8012DA04}}),
              1},
             {"no record", {}, {{resident_actor_alloc, 0}}, {resident_actor_alloc}, only(), 0},
         });
}

// The step byte is advanced before the resident call of steps 0 and 1. In step 2 the marker must
// be read after resident_80041098 returns, because that call is what sets it to 0xFF in the ending
// row. The step then stays 2, so a further call repeats the closing calls and answers 1 again.
TEST(ThreeStepSequence, StartsOnItsTriggerAndReportsItsEnd) {
    play({"stage-d-01", 0x80122FAC, {self}},
         {
             {"waits", {self.u8(0x2B), 2}, {}, {}, only(), 0},
             {"takes its trigger",
              {self.u8(0x2B), 3},
              {},
              {{resident_80042354, 1, 1, with({step_06, 1})}},
              only({{step_06, 1}, {progress_800BF9B5, 1}}),
              0},
             {"starts its state sequence",
              {step_06, 1},
              {},
              {{resident_object_set_state_table, self, 0x8014E4EC, 0x801494FC, with({step_06, 2})}},
              only({{step_06, 2}, {marker, 1}}),
              0},
             {"runs it", {{step_06, 2}, {marker, 0xFE}}, {}, {{resident_80041098, self}}, only(), 0},
             {"ends, and does so again on every later call",
              {step_06, 2},
              {{resident_80041098, sets({marker, 0xFF})}},
              {resident_80041098, resident_80042310, {resident_80040B48, 66}},
              only({{marker, 0xFF}, {progress_800BF9B5, 2}}),
              1},
             {"no such step", {step_06, 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
