/*
 * Drives a small state machine held in the byte at +4 of a record. State 0 sets the record up and
 * goes straight on into the running step, state 1 runs that step alone, 2 and 3 hand the record to
 * one resident routine, and the tested states above them do nothing. The running step adds a
 * random amount to a counter and, while bit 7 stays clear, copies a source word; a source word of
 * 0 moves the record to state 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address random_count_actor = 0x801135E0, resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450,
                  resident_8007A624 = 0x8007A624, resident_80031780 = 0x80031780;
constexpr Place state = self.u8(4), byte_06 = self.u8(6), random_counter = self.u8(7), z_position_word = self.u32(0x34),
                source_word = self.u32(0x38);
constexpr u32 word = 0x80150000;

TEST(RandomCountActor, CountsAndCopiesTheSourceWord) {
    // The old word 0x11 differs from the source word, so a skipped copy can be told from one that
    // was made.
    const Values running{{state, 1}, {random_counter, 10}, {z_position_word, 0x11}, {source_word, word}};
    // The step is the random number shifted right by 9: 3 << 9 gives 3, so the counter goes from
    // 10 to 13, and -(2 << 9) gives -2, so it goes to 8. The counter is stored before
    // resident_8002B278 is called, which is why that call sees 0x80 when 0x7F goes up by 1; bit 7
    // is cleared only afterwards, leaving 0. An answer of 0x10000 counts as 0 because its low half
    // is 0.
    play({"stage-w-02", random_count_actor, {self}, running, {{resident_rand, 3 << 9}, {resident_8002B278, 1}}},
         {
             {"resident_8002B278 answers nonzero",
              {},
              {},
              {resident_rand, {resident_8002B278, self, with({random_counter, 13})}},
              only({{random_counter, 13}, {z_position_word, word}})},
             {.name = "the step is an arithmetic shift",
              .answers = {resident_rand, -(2 << 9)},
              .holds = only({{random_counter, 8}, {z_position_word, word}})},
             // Only the low half of the answer counts.
             {.name = "resident_8002B278 answers 0",
              .answers = {resident_8002B278, 0x10000},
              .calls = {resident_rand, resident_8002B278, {resident_80031780, self}},
              .holds = only({{random_counter, 13}, {z_position_word, word}})},
             {.name = "bit 7 is cleared, and nothing is copied",
              .given = {random_counter, 0x7F},
              .answers = {resident_rand, 1 << 9},
              .calls = {resident_rand, {resident_8002B278, self, with({random_counter, 0x80})}},
              .holds = only({random_counter, 0}),
              .stores = {{random_counter, 0x80}, {random_counter, 0}}},
             {.name = "ends at a source word of 0, and a 0 answer does nothing then",
              .given = {source_word, 0},
              .answers = {resident_8002B278, 0},
              .calls = {resident_rand, resident_8002B278},
              .holds = only({{random_counter, 13}, {z_position_word, 0}, {state, 2}})},
             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"state 3 is treated like 2", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {state, 4}, {}, {}, only()},
             {"state 255", {state, 255}, {}, {}, only()},
         });
}

TEST(RandomCountActor, SetsUpAndTakesItsFirstStep) {
    // The counter starts at 0x55 to prove that the set-up resets it: without the reset the first
    // step would give 0x57, not 2.
    const Values fresh{{state, 0}, {random_counter, 0x55}, {z_position_word, 0x11}, {source_word, word}};
    // The set-up takes the first number and shifts it by 10, so 5 << 10 adds 5 to the base of 18;
    // the running step takes the second and shifts it by 9, giving 2.
    const Answers randoms{{resident_rand, {5 << 10, 2 << 9}}, {resident_8002B278, 1}};
    // The source word is stored twice in this frame, once by the set-up and once by the step that
    // follows it.
    play({"stage-w-02", random_count_actor, {self}, fresh, randoms},
         {{.name = "set up",
           .calls = {resident_rand, resident_rand, {resident_8002B278, self, with({random_counter, 2})}},
           .holds = only({{state, 1}, {byte_06, 18 + 5}, {random_counter, 2}, {z_position_word, word}}),
           .stores = {{state, 1},
                      {random_counter, 0},
                      {z_position_word, word},
                      {byte_06, 23},
                      {random_counter, 2},
                      {z_position_word, word}}},
          {.name = "a negative random number lowers byte +6",
           .answers = {resident_rand, {-(8 << 10), 0}},
           .holds = {{byte_06, 10}, {random_counter, 0}}},
          {.name = "a source word of 0 ends it in its first frame",
           .given = {source_word, 0},
           .holds = only({{state, 2}, {byte_06, 23}, {random_counter, 2}, {z_position_word, 0}})}});
}

TEST(RandomCountActor, SecondaryEntries) {
    // These entries skip the opening of the routine, so s0 must already hold the record.
    const Values running{{s0, self}, {random_counter, 1}, {source_word, word}};
    // Each run ends with sp 24 bytes up, since the exit closes a frame that these entries did not
    // open. At 0x80113608 the state is taken from v1, not from the record. The entry at 0x80113640
    // comes after the counter's reset, so the counter goes from 1 to 2, while the first entry
    // resets it and ends at 1. There v0 stands in for the first random number: 6 << 10 gives 18 +
    // 6 = 24.
    play({"stage-w-02", random_count_actor, {}, running, {{resident_rand, 1 << 9}, {resident_8002B278, 1}}},
         {
             {.name = "the set-up test takes state 0",
              .given = {v1, 0},
              .calls = {resident_rand, resident_rand, resident_8002B278},
              .holds = {{state, 1}, {random_counter, 1}, {z_position_word, word}, {sp, stack + 24}},
              .start = 0x80113608},
             {.name = "the set-up test leaves another state alone",
              .given = {v1, 7},
              .calls = {},
              .holds = only({sp, stack + 24}),
              .start = 0x80113608},
             {.name = "from there only 0 sets up: the running state leaves",
              .given = {v1, 1},
              .calls = {},
              .holds = only({sp, stack + 24}),
              .start = 0x80113608},
             {.name = "and so does state 3",
              .given = {v1, 3},
              .calls = {},
              .holds = only({sp, stack + 24}),
              .start = 0x80113608},
             {.name = "after the set-up's random number",
              .given = {v0, 6 << 10},
              .calls = {resident_rand, resident_8002B278},
              .holds = {{byte_06, 24}, {random_counter, 2}, {z_position_word, word}, {sp, stack + 24}},
              .start = 0x80113640},
         });
}

}  // namespace
}  // namespace test
