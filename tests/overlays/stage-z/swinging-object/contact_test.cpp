#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place state = self.u8(6), byte_08 = self.u8(8), flag = self.u8(0x29), push = self.u8(0x2B),
                swing = self.s16(0x74), bounce = self.s16(0x76);

TEST(SwingingObjectContact, StartsAndEndsTheTouch) {
    play({"stage-z-02", 0x8012DE08, {self}, {{byte_08, 240}, {swing, -1}, {bounce, -1}}},
         {{"touched", {{flag, 1}, {push, 5}}, {}, {}, only({{byte_08, 0}, {swing, 0}, {bounce, 0}, {state, 1}})},
          {"pushed", {push, 5}, {}, {}, only({swing, 0})},
          {"free", {}, {}, {}, only()},
          {"still touched", {{state, 1}, {flag, 1}, {push, 5}}, {}, {}, only()},
          {"the contact ends", {{state, 1}, {byte_08, 0}}, {}, {}, only({{byte_08, 240}, {bounce, 4}, {state, 0}})},
          {"another state", {{state, 2}, {flag, 1}}, {}, {}, only()}});
    play({"stage-z-02", 0x8012DE8C, {self}}, {{"the return alone", {}, {}, {}, only()}});
}

TEST(SwingingObjectRestore, BringsItBack) {
    const Values active{{self.u8(0), 1}, {self.u8(4), 1}, {self.u8(5), 0}};
    const Values held{{self.u8(4), 2}, {self.u8(5), 3}, {mem.u32(0x800ECF80), 0x80150000}};
    play({"stage-z-02", 0x8012DE94, {self}, held},
         {{"to the first form",
           {self.u8(0x5E), 1},
           {},
           {{0x80077B38, self, 0x80140E40, 12, with({self.u32(0x3C), 0x80150000})}, {0x8003116C, 36, self + 0x2C, -10}},
           only({active,
                 {self.u8(0x5E), 0},
                 {self.u32(0x3C), 0x80150000},
                 {self.s16(0x84), 40},
                 {self.u8(0x0D), 0},
                 {self.s16(0x86), 80}})},
          {"already in it", {self.u8(0x5E), 2}, {}, {}, only(active)}});
    play({"stage-z-02", 0x8012DF18, {self}, held}, {{"to the second form",
                                                     {},
                                                     {},
                                                     {{0x80077B38, self, 0x80140E40, 8}},
                                                     only({active,
                                                           {self.u8(0x5E), 1},
                                                           {self.u32(0x3C), 0x80150000},
                                                           {self.s16(0x84), 100},
                                                           {self.u8(0x0D), 1},
                                                           {self.s16(0x86), 140}})},
                                                    {"already in it", {self.u8(0x5E), 1}, {}, {}, only(active)}});
    play({"stage-z-02", 0x8012DF8C, {self}, held}, {{"as it was", {}, {}, {}, only(active), 1}});
}

}  // namespace
}  // namespace test
