/*
 * Checks three entries that bring a held object back to its active state, with or without a change
 * of the form in +0x5E. All three write the `active` bytes; the first two add their calls and
 * further fields when the form changes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(SwingingObjectRestore, BringsItBack) {
    const Values active{{self.u8(0), 1}, {self.u8(4), 1}, {self.u8(5), 0}};
    const Values held{{self.u8(4), 2}, {self.u8(5), 3}, {mem.u32(0x800ECF80), 0x80150000}};
    // Form 0 is reached from 1: a +0x5E of 2 gets the active bytes and no calls. The word from
    // 0x800ECF80 has to be in +0x3C before 0x80077B38 is called.
    play({"stage-z-02", 0x8012DE94, {self}, held},
         {{"to form 0",
           {self.u8(0x5E), 1},
           {},
           {{0x80077B38, self, 0x80140E40, 12, with({self.u32(0x3C), 0x80150000})}, {0x8003116C, 36, self + 0x2C, -10}},
           only({active,
                 {self.u8(0x5E), 0},
                 {self.u32(0x3C), 0x80150000},
                 {self.s16(0x84), 40},
                 {self.u8(0x0D), 0},
                 {self.s16(0x86), 80}})},
          {"+0x5E at 2, not 1", {self.u8(0x5E), 2}, {}, {}, only(active)}});
    // Here the test is for the target form, so a +0x5E already at 1 is left alone.
    play({"stage-z-02", 0x8012DF18, {self}, held}, {{"to form 1",
                                                     {},
                                                     {},
                                                     {{0x80077B38, self, 0x80140E40, 8}},
                                                     only({active,
                                                           {self.u8(0x5E), 1},
                                                           {self.u32(0x3C), 0x80150000},
                                                           {self.s16(0x84), 100},
                                                           {self.u8(0x0D), 1},
                                                           {self.s16(0x86), 140}})},
                                                    {"already in form 1", {self.u8(0x5E), 1}, {}, {}, only(active)}});
    play({"stage-z-02", 0x8012DF8C, {self}, held}, {{"plain restore", {}, {}, {}, only(active), 1}});
}

}  // namespace
}  // namespace test
