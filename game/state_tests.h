// The compare trees that pick one of the states 0 to 2 or 0 to 3. They only take time: a SELECT follows the RUN.
//
// Each begins after the test for state 1, which ends the caller's block. In the long form the fourth block has three
// instructions instead of two; the long form over four states is in compare_tree.h.
#pragma once

#include "runtime/blocks.h"

using namespace psx;

namespace state_tests {

/// RUN(first, first + 0x20, ...)
inline Answer of_three(Int state) {
    SECTION(0) {
        PASS(0x00, 2, state != 1);
        PASS(0x08, 2, state < 1);
        PASS(0x10, 2, state < 0);
        PASS(0x18, 2, state > 1);
        PASS(0x20, 2, state > 2);
        return done();
    }
}

/// RUN(first, first + 0x24, ...)
inline Answer of_three_long(Int state) {
    SECTION(0) {
        PASS(0x00, 2, state != 1);
        PASS(0x08, 2, state < 1);
        PASS(0x10, 2, state < 0);
        PASS(0x18, 3, state > 1);
        PASS(0x24, 2, state > 2);
        return done();
    }
}

/// RUN(first, first + 0x28, ...)
inline Answer of_four(Int state) {
    SECTION(0) {
        RUN(0x00, 0x20, of_three(state));
        PASS(0x28, 2, state > 3);
        return done();
    }
}

}  // namespace state_tests
