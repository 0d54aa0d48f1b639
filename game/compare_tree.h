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

/// A switch over 0 to 3: RUN(first, first + 0x2C, ...).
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

/// A switch over 0, 1 and 3 of an unsigned byte, without a case for 2, which sets 2 and above apart first:
/// RUN(first, first + 0x28, ...).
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

// The forms below are the ones above as the compiler branches, and they choose: their verdict is the case, or
// `no_case` for the default. Entered at any of their blocks, they go on as the console does, whatever the
// value, where the forms above pass the blocks that the value would have passed from the top. Take them where a body
// is also entered inside its tree (a secondary entry, or a resume point); RUN(first, last, ...) as for the form of the
// same blocks above.
inline constexpr s32 no_case = -1;

/// Equality tests, the first of `count` instructions and the one after it of two, and the jump to the default.
template <s32 count, s32 keys>
requires(keys == 0) inline Answer choose_among(Int, s32 = 0, s32 = 0) {
    SECTION(0) {
        BLOCK(0x00, 2);
        return done(no_case);
    }
}
template <s32 count, s32 keys>
requires(keys > 0) inline Answer choose_among(Int value, s32 key, s32 further = 0) {
    SECTION(0) {
        BLOCK(0x00, count);
        if (value == key) return done(key);
        RUN(count * 4, count * 4 + 8 * (keys - 1), choose_among<2, keys - 1>(value, further));
        return done(verdict());
    }
}

/// How a tree lays out its blocks: the counts of the block that sets the upper half apart and of the upper half's
/// first test, whether its test is unsigned, and how many keys the upper half tests.
struct TreeLayout {
    s32 first;
    bool is_unsigned;
    s32 upper_first;
    s32 upper_keys;
};

/// A tree that sets `split` and above apart, tests `lower` below it, and `key` and then `further` above it. Where the
/// caller's block ends in the test for a key of its own, and the caller's SELECT takes that case too, that key is
/// `tested_first`: the section's top, in the caller's block, answers it.
template <TreeLayout layout>
inline Answer choose_tree(Int value, s32 tested_first = no_case, s32 split = 2, s32 lower = 0, s32 key = 2,
                          s32 further = 3) {
    constexpr s32 lower_half = layout.first * 4, upper_half = lower_half + 0x10;
    SECTION(0) {
        if (tested_first != no_case && value == tested_first) return done(tested_first);
        BLOCK(0x00, layout.first);
        if (layout.is_unsigned ? u32(value) >= u32(split) : s32(value) >= split) goto upper;
        RUN(lower_half, lower_half + 8, choose_among<2, 1>(value, lower));
        return done(verdict());
    upper:
        RUN(upper_half, upper_half + 4 * layout.upper_first + 8 * (layout.upper_keys - 1),
            choose_among<layout.upper_first, layout.upper_keys>(value, key, further));
        return done(verdict());
    }
}

/// The layouts of the forms above, by their names: `choose_tree<tree_of_four>(value)` has the blocks of
/// pass_tree_of_four. The split ones set 2 and above apart by an unsigned test.
inline constexpr TreeLayout tree_of_three{2, false, 3, 1}, tree_of_four{2, false, 3, 2},
    short_tree_of_three{2, false, 2, 1}, short_tree_of_four{2, false, 2, 2}, wide_tree_of_three{3, false, 2, 1},
    wide_tree_of_four{3, false, 2, 2}, long_tree_of_four{3, false, 3, 2}, split_tree_of_four{2, true, 3, 2},
    wide_split_tree_of_four{3, true, 3, 2}, short_split_tree_of_four{2, true, 2, 2};

/// The same tree as the compiler leaves its registers, where a body also says what they hold: the caller's block
/// leaves 1 in `scratch` for a value below 2 beside its test for 1, and the upper half loads 2 and then 3 into
/// `scratch` to compare the value with them, the 3 in the delay slot of the test for 2, so on both ways. Entered
/// inside the tree it reads `scratch` as it stands, and only the blocks that run change it.
template <TreeLayout layout>
requires(layout.first == 2 && layout.upper_first == 3 && layout.upper_keys == 2) inline Answer
    choose_tree_in_registers(Int value, Int scratch, s32 tested_first = no_case) {
    SECTION(0) {
        if (tested_first != no_case && value == tested_first) return done(tested_first);
        BLOCK(0x00, 2);
        if (scratch == 0) goto two_and_above;
        RUN(0x08, 0x10, choose_among<2, 1>(value, 0));
        return done(verdict());
    two_and_above:
        BLOCK(0x18, 3);
        scratch = 2;
        {
            const bool two = value == scratch;
            scratch = 3;
            if (two) return done(2);
        }
        BLOCK(0x24, 2);
        if (value == scratch) return done(3);
        BLOCK(0x2C, 2);
        return done(no_case);
    }
}
/// The split form over 0 to 3 of an unsigned byte whose tests read their registers: RUN(first, first + 0x2C, ...).
inline Answer split_tree_of_four_in_registers(Int value, Int scratch) {
    return choose_tree_in_registers<split_tree_of_four>(value, scratch);
}

/// The blocks of pass_tree_of_three_and_one.
inline Answer choose_tree_of_three_and_one(Int value, s32 further, s32 tested_first = no_case) {
    return choose_tree<tree_of_four>(value, tested_first, 2, 0, 2, further);
}
/// The blocks of pass_short_split_tree_of_three_keys: the upper half begins above `middle`.
inline Answer choose_short_split_tree_of_three_keys(Int value, s32 middle, s32 lower, s32 upper) {
    return choose_tree<short_tree_of_three>(value, no_case, middle + 1, lower, upper);
}

/// The blocks of pass_merged_tree_of_four: the upper half sends what lies above 3 to the default, and the rest on to
/// the case of 2 and 3, which answers 2.
inline Answer choose_merged_tree_of_four(Int value, s32 tested_first = no_case) {
    SECTION(0) {
        if (tested_first != no_case && value == tested_first) return done(tested_first);
        BLOCK(0x00, 2);
        if (s32(value) >= 2) goto upper;
        RUN(0x08, 0x10, choose_among<2, 1>(value, 0));
        return done(verdict());
    upper:
        BLOCK(0x18, 3);
        if (s32(value) > 3) return done(no_case);
        BLOCK(0x24, 2);
        return done(2);
    }
}

/// The blocks of pass_short_byte_tree_of_three, whose test for 0 runs on into the upper half.
inline Answer choose_short_byte_tree_of_three(Int value, s32 tested_first = no_case) {
    SECTION(0) {
        if (tested_first != no_case && value == tested_first) return done(tested_first);
        BLOCK(0x00, 2);
        if (u32(value) < 2) {
            BLOCK(0x08, 2);
            if (value == 0) return done(0);
        }
        RUN(0x10, 0x18, choose_among<2, 1>(value, 2));
        return done(verdict());
    }
}

}  // namespace section
