#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(ParentStateFollower, EndsWithItsParent) {
    constexpr Record parent = record(3);
    constexpr Address step = 0x80032918;
    play({"stage-z-01", 0x8013A3B8, {self}, {{self.u32(0x10), parent}, {self.u8(4), 1}}, {{step, 42}}},
         {
             {"parent runs", {parent.u8(4), 1}, {}, {{step, self}}, only(), 42},
             {"parent ends", {parent.u8(4), 2}, {}, {{step, self}}, only({self.u8(4), 3}), 42},
             {"parent gone further", {parent.u8(4), 200}, {}, {step}, only({self.u8(4), 3})},
         });
}

}  // namespace
}  // namespace test
