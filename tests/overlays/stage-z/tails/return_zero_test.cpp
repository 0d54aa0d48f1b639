/*
 * Runs three copies of a routine that returns 0 and shows that its first four bytes do the
 * zeroing: entered just past them, it returns the 5 already in v0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

TEST(ReturnZero, AnswersZeroUnlessEnteredAtItsReturn) {
    const struct {
        const char* modules;
        Address entry;
    } copies[] = {{"stage-z-01 stage-z-02", 0x8011CD24},
                  {"stage-z-01 stage-z-02", 0x8011A66C},
                  {"stage-f-01 stage-f-02", 0x80120C70}};
    for (const auto& copy : copies)
        play({copy.modules, copy.entry, {}, {v0, 5}},
             {{"whole", {}, {}, {}, only(), 0},
              {.name = "at the return", .holds = only(), .result = 5, .start = copy.entry + 4}});
}

}  // namespace
}  // namespace test
