// Which of the four variant flags is the first one set.
#include "tests/support/machine.h"

namespace test {
namespace {

TEST(VariantSelector, PicksTheFirstFlagInItsOrder) {
    // The numbers give the order of the test, which is not address order: 0x800BFAF1 comes before
    // 0x800BFAEF and 0x800BFAF0.
    constexpr Place flag_1 = mem.u8(0x800BFAEE), flag_2 = mem.u8(0x800BFAF1), flag_3 = mem.u8(0x800BFAEF),
                    flag_4 = mem.u8(0x800BFAF0);
    // The routine answers the number of the first nonzero flag, or 0 when none is set. Values 9
    // and 255 count as set.
    play({"stage-z", 0x8011541C, {}}, {{"none", {}, {}, {}, only(), 0},
                                       {"flag 1", {{flag_1, 1}, {flag_4, 1}}, {}, {}, only(), 1},
                                       {"flag 2 before flag 3", {{flag_2, 1}, {flag_3, 1}}, {}, {}, only(), 2},
                                       {"flag 3", {flag_3, 9}, {}, {}, only(), 3},
                                       {"flag 4", {flag_4, 255}, {}, {}, only(), 4}});
}

}  // namespace
}  // namespace test
