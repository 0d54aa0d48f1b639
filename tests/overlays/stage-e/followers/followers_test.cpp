/*
 * Checks two routines that place a record from a position reached through its parent, and the
 * timed sequence one of them runs. The sequenced follower waits for a progress bit, calls the
 * sequence each frame until it answers 1, then settles, copying the position in all of these
 * states. The plain follower has just setup and following. The sequence keeps its step, move count
 * and countdown in the follower's own record, but moves a separate record at a fixed address.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), link = record(2), moved_record{0x800E8008};
constexpr Address follow_after_sequence = 0x801132B8, follow_plainly = 0x801133F4, run_sequence = 0x801130CC;
constexpr Address resident_8004B354 = 0x8004B354, resident_8004B374 = 0x8004B374, resident_8007778C = 0x8007778C,
                  resident_8006CC1C = 0x8006CC1C, resident_8006CDCC = 0x8006CDCC;
// The two counters in bytes 5 and 6 are nested: main_state 2 runs the sequence, and sequence_step
// says how far it has got. Entering main_state 2 resets sequence_step to 0, which the case
// starting from step 4 shows.
constexpr Place main_state = self.u8(5), sequence_step = self.u8(6), moves_counted = self.u8(7),
                countdown = self.s16(0x40);
// The value 2 used here sets bit 1. Setup finding it goes directly to state 3, skipping both the
// wait and the sequence.
constexpr Place progress_800BFA06 = mem.u8(0x800BFA06);

// The position is two pointers away: self +0x10 leads to the parent, and the parent's +0xC0 leads
// to the record holding the three halves.
const Values linked = {{self.u32(0x10), parent},
                       {parent.u32(0xC0), link},
                       {link.u16(0x2C), 100},
                       {link.u16(0x30), 50},
                       {link.u16(0x34), 300}};
// The first and third halves are copied unchanged, but 72 is taken from the middle one: 50 - 72 =
// -22, which reads as 65514 in an unsigned half.
const Values followed = {{self.u16(0x2E), 100}, {self.u16(0x32), 65514}, {self.u16(0x36), 300}};

TEST(SequencedFollower, WaitsRunsTheSequenceAndSettles) {
    // These are the calls made when resident_8007778C answers 1. On 0 the other two are skipped,
    // though the position is still copied.
    const Calls test_answers_1 = {{resident_8007778C, self}, {0x80051844, self}, {resident_8004B374, self, 1}};
    // In state 2 the sequence runs before the test, and its answer of 1 moves the state to 3 in
    // the same frame.
    play({"stage-e-02", follow_after_sequence, {self}, linked, {resident_8007778C, 1}},
         {
             {"sets up to wait",
              {},
              {},
              {{resident_8004B354, self, 1}, test_answers_1},
              only({followed, {main_state, 1}, {self.u8(0), 1}, {self.u16(0xB8), {6144, 6144, 6144}}})},
             {"sets up settled", {progress_800BFA06, 2}, {}, {etc}, {{main_state, 3}}},
             {"waits", {main_state, 1}, {}, test_answers_1, only(followed)},
             {"the test answers 0", {main_state, 1}, {resident_8007778C, 0}, {resident_8007778C}, only(followed)},
             {"the bit comes",
              {{main_state, 1}, {sequence_step, 4}, {progress_800BFA06, 2}},
              {},
              test_answers_1,
              only({followed, {main_state, 2}, {sequence_step, 0}})},
             {"runs the sequence", {main_state, 2}, {}, {{run_sequence, self}, test_answers_1}, only(followed)},
             {"the sequence is over",
              {main_state, 2},
              {{run_sequence, 1}},
              {run_sequence, test_answers_1},
              only({followed, {main_state, 3}})},
             {"settled", {main_state, 3}, {}, test_answers_1, only(followed)},
         });
}

TEST(PlainFollower, FollowsOnceSetUp) {
    // Here the second argument of resident_8004B354 and resident_8004B374 is 0, where the
    // sequenced follower passes 1, and 0x80051844 is not called. State 2 neither calls nor copies
    // anything.
    play(
        {"stage-e-02", follow_plainly, {self}, linked, {resident_8007778C, 1}},
        {
            {"sets up and follows",
             {},
             {},
             {{resident_8004B354, self, 0}, {resident_8007778C, self}, {resident_8004B374, self, 0}},
             only({followed, {main_state, 1}, {self.u8(0), 1}})},
            {"follows", {main_state, 1}, {}, {{resident_8007778C, self}, {resident_8004B374, self, 0}}, only(followed)},
            {"the test answers 0", {main_state, 1}, {resident_8007778C, 0}, {resident_8007778C}, only(followed)},
            {"beyond", {main_state, 2}, {}, {}, only()},
        });
}

TEST(Sequence, MakesFourTimedMoves) {
    // The routine picks its step's code through a table of seven addresses in memory, so each case
    // must supply the table along with the step. Step 7 lies past the last entry and must do
    // nothing.
    const auto at = [](int n) {
        return Values{
            {mem.u32(0x80109718), {0x80113108, 0x80113150, 0x80113170, 0x801131A8, 0x80113204, 0x80113228, 0x80113270}},
            {sequence_step, n}};
    };
    // Step 0 copies these three adjacent halves into the moved record at +0x3A, +0x3E and +0x42,
    // four bytes apart.
    const Values ref = {mem.s16(0x1F800160), {10, 20, 30}};
    // Moves start in steps 0, 2, 3 and 5, from data 12 bytes apart. Steps 2 and 5 first run down
    // the countdown: 2 becomes 1 with no move, and 0 starts one. Step 3 serves twice, starting a
    // move at count 0 and going on to step 4 at count 1. Step 4 waits for the parent's +0x4A to be
    // 0, then loads 48 into the countdown. Step 6 needs an answer of exactly 1, since 2 still
    // means waiting, and is the one step that returns 1.
    play({"stage-e-02", run_sequence, {self}, {{self.u32(0x10), parent}, ref}, {resident_8006CDCC, 1}},
         {
             {"starts",
              at(0),
              {},
              {{0x8006E1C0, 7}, {resident_8006CC1C, moved_record, 0x8013567C, 32}},
              only({{moved_record.u16(0x3A), 10},
                    {moved_record.u16(0x3E), 20},
                    {moved_record.u16(0x42), 30},
                    {sequence_step, 1}}),
              0},
             {"step 1 waits for the move",
              at(1),
              {resident_8006CDCC, 0},
              {{resident_8006CDCC, moved_record}},
              only(),
              0},
             {"step 1: the move has finished",
              at(1),
              {},
              {{resident_8006CDCC, moved_record}},
              only({sequence_step, 2}),
              0},
             {.name = "counts down",
              .given = {at(2), {countdown, 2}},
              .calls = {},
              .holds = only({countdown, 1}),
              .result = 0,
              .accesses = {etc, load(mem.u32(0x80109718 + 4 * 2)), load(countdown), store(countdown, 1),
                           etc}},  // read once
             {.name = "counts down to the last move",
              .given = {at(5), {countdown, 2}},
              .calls = {},
              .holds = only({countdown, 1}),
              .result = 0,
              .accesses = {etc, load(mem.u32(0x80109718 + 4 * 5)), load(countdown), store(countdown, 1), etc}},
             {"step 2 starts the move of 0x80135688",
              at(2),
              {},
              {{resident_8006CC1C, moved_record, 0x80135688, 80}},
              only({{moves_counted, 0}, {sequence_step, 3}}),
              0},
             {"step 3 starts the move of 0x80135694",
              at(3),
              {},
              {{resident_8006CDCC, moved_record}, {resident_8006CC1C, moved_record, 0x80135694, 64}},
              only({moves_counted, 1}),
              0},
             {"step 3: that move has finished",
              {at(3), {moves_counted, 1}},
              {},
              {{resident_8006CDCC, moved_record}},
              only({sequence_step, 4}),
              0},
             {"past the moves", {at(3), {moves_counted, 2}}, {}, {{resident_8006CDCC, moved_record}}, only(), 0},
             {"the parent's +0x4A is not 0", {at(4), {parent.s16(0x4A), -1}}, {}, {}, only(), 0},
             {"the parent's +0x4A is 0", at(4), {}, {}, only({{countdown, 48}, {sequence_step, 5}}), 0},
             {"step 5 starts the last move",
              at(5),
              {},
              {{resident_8006CC1C, moved_record, 0x801356A0, 64}},
              only({sequence_step, 6}),
              0},
             {"step 6: the last move has finished",
              at(6),
              {},
              {{resident_8006CDCC, moved_record}, 0x8006E1E4, 0x80042310},
              only(),
              1},
             {"not yet", at(6), {resident_8006CDCC, 2}, {{resident_8006CDCC, moved_record}}, only(), 0},
             {"beyond the steps", at(7), {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
