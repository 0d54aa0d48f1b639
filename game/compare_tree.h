// The blocks that the commonest compiled `switch`es pass on their way to a case. They only take time: a SELECT follows.
//
// Each begins after the test for 1, which ends the caller's block. In the short forms the fourth block has two
// instructions instead of three.
#pragma once

#include "runtime/blocks.h"

using namespace psx;

namespace section {

/// A switch over 0 to 2: RUN(first, first + 0x24, ...).
inline Answer pass_tree_of_three(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x10, 2, value < 0);
        PASS(0x18, 3, value > 1);
        PASS(0x24, 2, value > 2);
        return done();
    }
}

/// A switch over 0 to 3, such as the life cycle: RUN(first, first + 0x2C, ...).
inline Answer pass_tree_of_four(Int value) {
    SECTION(0) {
        RUN(0x00, 0x24, pass_tree_of_three(value));
        PASS(0x2C, 2, value > 3);
        return done();
    }
}

/// A switch over 0 to 2 and one value further on: RUN(first, first + 0x2C, ...).
inline Answer pass_tree_of_three_and_one(Int value, s32 further) {
    SECTION(0) {
        RUN(0x00, 0x24, pass_tree_of_three(value));
        PASS(0x2C, 2, value > 2 && value != further);
        return done();
    }
}

/// RUN(first, first + 0x20, ...)
inline Answer pass_short_tree_of_three(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x10, 2, value < 0);
        PASS(0x18, 2, value > 1);
        PASS(0x20, 2, value > 2);
        return done();
    }
}

/// RUN(first, first + 0x28, ...)
inline Answer pass_short_tree_of_four(Int value) {
    SECTION(0) {
        RUN(0x00, 0x20, pass_short_tree_of_three(value));
        PASS(0x28, 2, value > 3);
        return done();
    }
}

/// The short form where the first block has three instructions: RUN(first, first + 0x24, ...).
inline Answer pass_wide_tree_of_three(Int value) {
    SECTION(0) {
        PASS(0x00, 3, value != 1);
        PASS(0x0C, 2, value < 1);
        PASS(0x14, 2, value < 0);
        PASS(0x1C, 2, value > 1);
        PASS(0x24, 2, value > 2);
        return done();
    }
}

/// RUN(first, first + 0x2C, ...)
inline Answer pass_wide_tree_of_four(Int value) {
    SECTION(0) {
        RUN(0x00, 0x24, pass_wide_tree_of_three(value));
        PASS(0x2C, 2, value > 3);
        return done();
    }
}

/// The form where the first and the fourth block have three instructions: RUN(first, first + 0x28, ...).
inline Answer pass_long_tree_of_three(Int value) {
    SECTION(0) {
        PASS(0x00, 3, value != 1);
        PASS(0x0C, 2, value < 1);
        PASS(0x14, 2, value < 0);
        PASS(0x1C, 3, value > 1);
        PASS(0x28, 2, value > 2);
        return done();
    }
}

/// A switch over 0 to 3 whose caller has set 1 apart before it: RUN(first, first + 0x2C, ...).
inline Answer pass_tree_of_four_after_one(Int value) {
    SECTION(0) {
        PASS(0x00, 3, true);
        PASS(0x0C, 2, value < 1);
        PASS(0x14, 2, false);
        PASS(0x1C, 2, value > 1);
        PASS(0x24, 2, value > 2);
        PASS(0x2C, 2, value == 3);
        return done();
    }
}

/// A switch over 0 to 3 of an unsigned byte that sets 2 and above apart first, each half ending in a jump to the
/// default: RUN(first, first + 0x2C, ...).
inline Answer pass_split_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value == 0);
        PASS(0x10, 2, false);  // below 2 and neither 0 nor 1
        PASS(0x18, 3, value > 1);
        PASS(0x24, 2, value > 2);
        PASS(0x2C, 2, value > 3);
        return done();
    }
}

/// The same where the first block and the fourth have three instructions: RUN(first, first + 0x30, ...).
inline Answer pass_wide_split_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 3, value != 1);
        PASS(0x0C, 2, value == 0);
        PASS(0x14, 2, false);  // below 2 and neither 0 nor 1
        PASS(0x1C, 3, value > 1);
        PASS(0x28, 2, value > 2);
        PASS(0x30, 2, value > 3);
        return done();
    }
}

/// RUN(first, first + 0x30, ...)
inline Answer pass_long_tree_of_four(Int value) {
    SECTION(0) {
        RUN(0x00, 0x28, pass_long_tree_of_three(value));
        PASS(0x30, 2, value > 3);
        return done();
    }
}

/// A switch over 0 to 3 whose cases 2 and 3 are one: RUN(first, first + 0x24, ...).
inline Answer pass_merged_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x10, 2, value < 0);
        PASS(0x18, 3, value > 1);
        PASS(0x24, 2, value == 2 || value == 3);
        return done();
    }
}

/// The same with a first block of three: RUN(first, first + 0x28, ...).
inline Answer pass_long_merged_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 3, value != 1);
        PASS(0x0C, 2, value < 1);
        PASS(0x14, 2, value < 0);
        PASS(0x1C, 3, value > 1);
        PASS(0x28, 2, value == 2 || value == 3);
        return done();
    }
}

/// The same with all its blocks of two: RUN(first, first + 0x20, ...).
inline Answer pass_short_merged_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value < 1);
        PASS(0x10, 2, value < 0);
        PASS(0x18, 2, value > 1);
        PASS(0x20, 2, value == 2 || value == 3);
        return done();
    }
}

/// A switch over 0 to 3 whose cases 1 and 2 are one. This one begins after the test for less than 3:
/// RUN(first, first + 0x24, ...).
inline Answer pass_middle_merged_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value < 3);
        PASS(0x08, 2, value < 1);
        PASS(0x10, 2, value < 0);
        PASS(0x18, 3, value >= 3);
        PASS(0x24, 2, value > 3);
        return done();
    }
}

/// A switch over 0 to 3 of an unsigned byte, which sets 2 and above apart first and then tests 0, 2 and 3 for
/// equality: RUN(first, first + 0x24, ...).
inline Answer pass_byte_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value == 0);
        PASS(0x10, 3, value >= 2);
        PASS(0x1C, 2, value >= 3);
        PASS(0x24, 2, value >= 4);
        return done();
    }
}

/// A switch over 0 to 3 of an unsigned byte that sets 2 and above apart first, each half ending in a jump to the
/// default, all its blocks of two: RUN(first, first + 0x28, ...).
inline Answer pass_short_split_tree_of_four(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value == 0);
        PASS(0x10, 2, false);  // below 2 and neither 0 nor 1
        PASS(0x18, 2, value > 1);
        PASS(0x20, 2, value > 2);
        PASS(0x28, 2, value > 3);
        return done();
    }
}

/// A switch over three scattered keys that tests the middle one first and then, by whether the value lies below the
/// key after it (signed), the lower key or the upper one. It begins after the test for the middle key:
/// RUN(first, first + 0x24, ...).
inline Answer pass_split_tree_of_three_keys(Int value, s32 middle, s32 lower, s32 upper) {
    SECTION(0) {
        PASS(0x00, 2, value != middle);
        PASS(0x08, 2, s32(value) < middle);
        PASS(0x10, 2, s32(value) < middle && value != lower);
        PASS(0x18, 3, s32(value) > middle);
        PASS(0x24, 2, s32(value) > middle && value != upper);
        return done();
    }
}

/// The same with all its blocks of two: RUN(first, first + 0x20, ...).
inline Answer pass_short_split_tree_of_three_keys(Int value, s32 middle, s32 lower, s32 upper) {
    SECTION(0) {
        PASS(0x00, 2, value != middle);
        PASS(0x08, 2, s32(value) < middle);
        PASS(0x10, 2, s32(value) < middle && value != lower);
        PASS(0x18, 2, s32(value) > middle);
        PASS(0x20, 2, s32(value) > middle && value != upper);
        return done();
    }
}

/// A switch over 0 to 2 of an unsigned byte that sets 2 and above apart first, all its blocks of two:
/// RUN(first, first + 0x18, ...).
inline Answer pass_short_byte_tree_of_three(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value == 0);
        PASS(0x10, 2, value >= 2);
        PASS(0x18, 2, value >= 3);
        return done();
    }
}

/// A switch over 0 and 1 of an unsigned byte, which sets 2 and above apart before it tests 0: RUN(first, first + 0x08,
/// ...).
inline Answer pass_byte_tree_of_two(Int value) {
    SECTION(0) {
        PASS(0x00, 2, value != 1);
        PASS(0x08, 2, value == 0);  // a byte below 2 that is not 1
        return done();
    }
}

/// A switch over 0, 1 and 3 of an unsigned byte, such as a life cycle without a case for 2, which sets 2 and above
/// apart first: RUN(first, first + 0x28, ...).
inline Answer pass_byte_tree_of_zero_one_three(Int value) {
    SECTION(0) {
        PASS(0x00, 3, value != 1);
        PASS(0x0C, 2, value == 0);
        PASS(0x14, 2, false);  // below 2 and neither 0 nor 1
        PASS(0x1C, 3, value > 1);
        PASS(0x28, 2, value > 1 && value != 3);
        return done();
    }
}

/// The split form over 0 to 3 of an unsigned byte whose tests read their registers, for bodies that are also entered
/// among them: the caller's block leaves 1 in `scratch` for a value below 2 beside its test for 1, and the blocks for
/// 2 and 3 compare the value with constants that they leave in `scratch`. Unlike the forms above it chooses: its
/// verdict is the case, or `no_case` for the default. RUN(first, first + 0x2C, ...).
inline constexpr s32 no_case = -1;
inline Answer split_tree_of_four_in_registers(Int value, Int scratch) {
    SECTION(0) {
        BLOCK(0x00, 2);
        if (scratch == 0) goto two_and_above;
        BLOCK(0x08, 2);
        if (value == 0) return done(0);
        BLOCK(0x10, 2);  // below 2 and neither 0 nor 1
        return done(no_case);
    two_and_above:
        BLOCK(0x18, 3);
        scratch = 2;
        {
            const bool two = value == scratch;
            scratch = 3;  // in the branch's delay slot, so on both ways
            if (two) return done(2);
        }
        BLOCK(0x24, 2);
        if (value == scratch) return done(3);
        BLOCK(0x2C, 2);
        return done(no_case);
    }
}

}  // namespace section
