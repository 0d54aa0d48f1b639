// How stage H's wobbling object reaches the linked model record that it has just been given while it fills it: the
// first mark goes through the allocator's answer, and the record is fetched from the object again after each store,
// and only then.
#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 object = 0x80110000, model = 0x80112000;
enum Register { v0 = 2, s0 = 16, sp = 29 };

struct StageHWobblingObjectChecks : CheckRuns {};

TEST_F(StageHWobblingObjectChecks, TheModelRecordIsFetchedAgainAfterEachStoreAndOnlyThen) {
    ctx.gpr[s0] = object;
    ctx.gpr[v0] = model;
    ctx.gpr[sp] = 0x801000E0;
    // Its loads and stores from the allocator's answer on, up to the first value from the set-up table.
    const std::string order =
        matches(call("stage-h-01", 0x80117A64, 0x80117B14), "(^|, )(write16|write32|word|half) ([0-9A-F]+)/", "$3");
    EXPECT_EQ(order.substr(0, order.find(" 80120998")),
              "801100C0 80112006 801100C0 80112000 801100C0 80112004 801100C0 80112008 801100C0 8011200A 801100C0 "
              "8011200C 801100C0 80112040");
    // The size is copied within the model record as one fetch of it; the store after it fetches the record again.
    const std::string copy = order.substr(order.find("80110050"));
    EXPECT_EQ(copy.substr(0, copy.find(" 80110078")),
              "80110050 801100C0 8011203A 80112016 801100C0 80112012 801100C0 80112002")
        << order;
}

}  // namespace
