#include "tests/support/machine.h"
namespace test { namespace { TEST(DriveEnd, Builds) {} } }
