/*
 * Checks a gate routine that publishes the low byte of value and the whole of half, then answers 1
 * to go on or 0 to wait; an odd value is held back by a count.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place countdown = self.u16(0x72), value = self.u16(0x74), half = self.u16(0x76), state = self.u8(0x78),
                progress_800BF818 = mem.u8(0x800BF818), scratch_1F8001C6 = mem.u16(0x1F8001C6);

TEST(PublishAndWaitGate, PublishesThenHoldsAnOddValueForSixteenCalls) {
    // The count is lowered first and then compared with exactly 0: the 16 stored by the first call
    // runs out on the sixteenth call after it. From 0 it wraps to 0xFFFF and the answer is 0
    // again.
    play({"stage-f-01", 0x80130C20, {self}, {{value, 0x1234}, {half, 0xBEEF}}},
         {
             {"even: published, on at once",
              {},
              {},
              {},
              only({{progress_800BF818, 0x34}, {scratch_1F8001C6, 0xBEEF}}),
              1},
             {"odd: published, and the count starts",
              {value, 0x1235},
              {},
              {},
              only({{progress_800BF818, 0x35}, {scratch_1F8001C6, 0xBEEF}, {countdown, 16}, {state, 1}}),
              0},
             {"counting", {{state, 1}, {countdown, 16}}, {}, {}, only({countdown, 15}), 0},
             {"the count runs out", {{state, 1}, {countdown, 1}}, {}, {}, only({countdown, 0}), 1},
             {"and runs on past 0", {{state, 1}, {countdown, 0}}, {}, {}, only({countdown, 0xFFFF}), 0},
             {"any other state waits", {{state, 2}, {countdown, 5}}, {}, {}, only(), 0},
         });
}

TEST(PublishAndWaitGate, ItsSecondaryEntriesAnswerWaitAndAsIs) {
    // The second entry lies one 4-byte MIPS instruction further on, past the one that sets 0, so
    // the 7 already in v0 comes back.
    play({"stage-f-01", 0x80130CA4, {}, {v0, 7}},
         {{.name = "wait", .result = 0}, {.name = "as is", .result = 7, .start = 0x80130CA8}});
}

}  // namespace
}  // namespace test
