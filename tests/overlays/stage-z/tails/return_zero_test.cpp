#include "tests/support/machine.h"

namespace test {
namespace {

TEST(ReturnZero, AnswersZeroUnlessEnteredAtItsReturn) {
    play({"stage-z-01", 0x8011CD24, {}, {v0, 5}},
         {{"whole", {}, {}, {}, only(), 0},
          {.name = "at the return", .holds = only(), .result = 5, .start = 0x8011CD28}});
}

}  // namespace
}  // namespace test
