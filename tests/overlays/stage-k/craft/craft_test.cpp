#include "tests/support/machine.h"

namespace test {
namespace {

TEST(Craft, Builds) {}

}  // namespace
}  // namespace test
