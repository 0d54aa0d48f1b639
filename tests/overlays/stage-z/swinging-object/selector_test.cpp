/*
 * Checks a routine that answers 0 or 1 from a selector byte in the scratchpad and, for selectors 4
 * and 5, from the record's byte +0x2A.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place selector = mem.u8(0x1F800207), byte_2A = self.u8(0x2A);

// Selector 10 answers 0 even with +0x2A at 6, the value that gives 1 under selector 5. Inside the
// range, a selector without a case answers 1, not 0.
const Rows answers{{"beyond the selectors", {{selector, 10}, {byte_2A, 6}}, {}, {}, only(), 0},
                   {"selector 255", {selector, 255}, {}, {}, only(), 0},
                   {"without a case", {selector, 3}, {}, {}, only(), 1},
                   {"selector 9", {selector, 9}, {}, {}, only(), 1},
                   {"+0x2A from 6 up", {{selector, 4}, {byte_2A, 7}}, {}, {}, only(), 1},
                   {"+0x2A at 5", {{selector, 4}, {byte_2A, 5}}, {}, {}, only(), 0},
                   {"+0x2A at 6 only", {{selector, 5}, {byte_2A, 6}}, {}, {}, only(), 1},
                   {"another +0x2A", {{selector, 5}, {byte_2A, 7}}, {}, {}, only(), 0}};

TEST(SwingingObjectSelector, AnswersByTheSelector) {
    play({"stage-z-02", 0x8012DFA0, {self}, {{mem.u32(0x80109E84), {0x8012DFEC, 0x8012E008}}}}, answers);
}

TEST(SwingingObjectSelector, AnswersOneAtItsSecondEntry) {
    play({"stage-z-02", 0x8012E018, {self}}, {{"through the stub", {}, {}, {}, only(), 1}});
}

}  // namespace
}  // namespace test
