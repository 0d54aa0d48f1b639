/*
 * Steps a scripted closing sequence one call at a time, each row setting up one sub-state and
 * checking what that call stores and which resident routines it reaches. Sub-states 0 to 2 start
 * two steps and wait for each, 3 turns the record back to a heading saved in 0, and 4 counts down
 * to the end. The routine picks its code through a jump table in memory, so the test has to supply
 * that table, and a second test points it elsewhere.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), descriptor_record = record(1);
constexpr Address resident_80077E7C = 0x80077E7C, resident_80040D68 = 0x80040D68, resident_80041438 = 0x80041438,
                  resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C;
// step_handshake is written as 2 when a step starts and must read 0xFF before the sequence goes
// on. saved_heading has only a byte, so it keeps bits 4 to 11 of the heading at +0x56: 0x0ABC is
// saved as 0xAB and comes back as 0xAB0.
constexpr Place sub_state = self.u8(6), step_handshake = self.u8(0x70), saved_heading = self.u8(0x47),
                countdown = self.s16(0x40);

// One word for each sub-state from 0 to 4. Sub-state 5 has no word here and is expected to fall
// through to the closing calls.
const Values table{mem.u32(0x80109704), {0x8011CD64, 0x8011CD98, 0x8011CDDC, 0x8011CDF8, 0x8011CE3C}};
// Made at the end of each call that keeps the sequence running; the calls that end it, with result
// 1 and byte +0 at 9, leave them out.
const Calls closing_calls{{resident_80041098, self}, {resident_8004190C, self}};

TEST(ClosingSequence, StartsTwoStepsTurnsToTheSavedHeadingAndCountsDown) {
    // The word at +0x14 leads to the descriptor record, whose word +0xC becomes the argument of
    // the second step and whose byte +0x10 is copied to +0x7A.
    play({"stage-g-01 stage-g-02",
          0x8011CD14,
          {self},
          {table,
           {self.u32(0x14), descriptor_record},
           {descriptor_record.u32(0xC), 0x80170000},
           {descriptor_record.u8(0x10), 4}}},
         {
             {"sub-state 0 saves the heading and starts a step with 0x800A3D18",
              {self.u16(0x56), 0x0ABC},
              {},
              Calls{{resident_80077E7C, self}, {resident_80040D68, self, 0x800A3D18}} + closing_calls,
              only({{self.u8(1), 1}, {self.u8(0), 3}, {saved_heading, 0xAB}, {step_handshake, 2}, {sub_state, 1}}),
              0},
             {"waits for +0x70 to read 0xFF, whatever byte +0x71 says",
              {{sub_state, 1}, {self.u8(0x71), 0xFF}},
              {},
              Calls{resident_80077E7C} + closing_calls,
              only({self.u8(1), 1}),
              0},
             {"then the second step, from the descriptor record",
              {{sub_state, 1}, {step_handshake, 0xFF}},
              {},
              Calls{resident_80077E7C, {resident_80040D68, self, 0x80170000}} + closing_calls,
              only({{self.u8(1), 1}, {step_handshake, 2}, {self.u8(0x7A), 4}, {sub_state, 2}}),
              0},
             {"waits for that one",
              {{sub_state, 2}, {step_handshake, 0xFF}},
              {},
              Calls{resident_80077E7C} + closing_calls,
              only({{self.u8(1), 1}, {sub_state, 3}}),
              0},
             {"turns to the saved heading without its low bits",
              {{sub_state, 3}, {saved_heading, 0xAB}},
              {},
              Calls{resident_80077E7C, {resident_80041438, self, 0xAB0, 0x100}} + closing_calls,
              only({self.u8(1), 1}),
              0},
             {"turned",
              {{sub_state, 3}, {saved_heading, 0xAB}},
              {resident_80041438, 1},
              Calls{resident_80077E7C, resident_80041438, resident_8006E1E4, resident_80042310} + closing_calls,
              only({{self.u8(1), 1}, {countdown, 20}, {sub_state, 4}}),
              0},
             {"counts down",
              {{sub_state, 4}, {countdown, 2}},
              {},
              Calls{resident_80077E7C} + closing_calls,
              only({{self.u8(1), 1}, {countdown, 1}}),
              0},
             {"ends without the closing calls",
              {{sub_state, 4}, {countdown, 1}},
              {},
              {resident_80077E7C},
              only({{self.u8(1), 1}, {countdown, 0}, {self.u8(0), 9}}),
              1},
             {"a count of 0 wraps below and ends too",
              {{sub_state, 4}, {countdown, 0}},
              {},
              {resident_80077E7C},
              only({{self.u8(1), 1}, {countdown, -1}, {self.u8(0), 9}}),
              1},
             {"sub-state 5 makes only the closing calls",
              {sub_state, 5},
              {},
              Calls{resident_80077E7C} + closing_calls,
              only({self.u8(1), 1}),
              0},
         });
}

TEST(ClosingSequence, AForeignTableWordLeavesToTheHost) {
    // The table's first word serves sub-state 0. Control leaves after the first resident call,
    // before any closing call, so a changed table entry is followed and not replaced by a built-in
    // case.
    play({"stage-g-01", 0x8011CD14, {self}, {mem.u32(0x80109704), 0x80123000}},
         {{.name = "the word is left to", .calls = {resident_80077E7C}, .exit = 0x80123000}});
}

}  // namespace
}  // namespace test
