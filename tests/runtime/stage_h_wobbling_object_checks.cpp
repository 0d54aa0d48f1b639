// The words that stage H's wobbling object reads while it fills the part that it has just been given: the first mark
// goes through the allocator's answer, and each later store fetches the part from the object again.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 object = 0x80110000, part = 0x80112000;
enum Register { v0 = 2, s0 = 16, sp = 29 };

struct StageHWobblingObjectChecks : CheckRuns {};

TEST_F(StageHWobblingObjectChecks, TheNewPartIsMarkedBeforeTheObjectIsReadAgain) {
    ctx.gpr[s0] = object;
    ctx.gpr[v0] = part;
    ctx.gpr[sp] = 0x801000E0;
    // Its stores and its fetches of the part from +0xC0, up to the first value from the set-up table.
    const std::string order =
        matches(call("stage-h-01", 0x80117A64, 0x80117B14), "(^|, )(write16|write32|word) ([0-9A-F]+)/", "$3");
    EXPECT_EQ(order.substr(0, order.find(" 80110088")),
              "801100C0 80112006 801100C0 80112000 801100C0 80112004 801100C0 80112008 801100C0 8011200A 801100C0 "
              "8011200C 801100C0 80112040");
}

}  // namespace
