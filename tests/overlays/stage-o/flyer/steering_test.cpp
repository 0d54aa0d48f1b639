#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(FlyerHalfTurn, NoTurnWritesNothing) {
    play({"stage-o-08", 0x8011787C, {self}}, {{"none", {self.s16(0x6E), -1}, {}, {}, only(), 0}});
}

}  // namespace
}  // namespace test
