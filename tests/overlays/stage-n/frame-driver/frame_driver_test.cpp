#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(FrameDriver, Placeholder) {
    play({"stage-n", 0x80109024, {self}}, {{"other state", {self.u8(4), 3}, {}, {}}});
}

}  // namespace
}  // namespace test
