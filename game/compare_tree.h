// The blocks that the commonest compiled `switch` passes on its way to a case.
#pragma once

#include "runtime/blocks.h"

using namespace psx;

namespace section {

/// A switch over 0 to 3, such as the life cycle, whose test for 1 ended the caller's block.
/// RUN(first, first + 0x2C, ...), followed by the SELECT.
inline Answer pass_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x10, 2, value < 0);
        PASS(0x18, 3, value > 1);
        PASS(0x24, 2, value > 2);
        PASS(0x2C, 2, value > 3);
        return done();
    }
}

}  // namespace section
