/*
 * Checks a lookup that takes the first low-high pair holding the key byte and answers 1 if a0 lies
 * inside that same pair, or 0 if it does not or no pair holds the key. Both ends count as inside.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Place key_byte = mem.u8(0x1F800207);
constexpr Place key_range_table = mem.s16(0x80135BA0);  // six of low, high

TEST(KeyRange, TheFirstRangeThatHoldsTheKeyDecides) {
    // Key 5 lies in both 2 to 9 and 5 to 5. With a0 at 9 the result is 1, so the search stops at
    // the earlier pair; the later one would give 0.
    const Values table = {key_range_table, {0, 3, 2, 9, 5, 5, 10, 20, -5, 40, 50, 60}};
    play({"stage-e-02", 0x80111CCC, {0}, table},
         {
             {.name = "inside range 0", .given = {{key_byte, 2}, {a0, 3}}, .calls = {}, .holds = only(), .result = 1},
             {.name = "its low end", .given = {{key_byte, 0}, {a0, 0}}, .result = 1},
             {.name = "past its high end", .given = {{key_byte, 3}, {a0, 4}}, .result = 0},
             {.name = "below its low end", .given = {{key_byte, 3}, {a0, -1}}, .result = 0},
             {.name = "range 1 holds the key", .given = {{key_byte, 4}, {a0, 9}}, .result = 1},
             {.name = "the earlier of two that hold it", .given = {{key_byte, 5}, {a0, 9}}, .result = 1},
             {.name = "range 5", .given = {{key_byte, 55}, {a0, 60}}, .result = 1},
             {.name = "in none", .given = {{key_byte, 45}, {a0, 45}}, .result = 0},
             {.name = "signed ends",
              .given = {{key_byte, 41}, {a0, -5}, {mem.s16(0x80135BA0 + 16), {-5, 45}}},
              .result = 1},
         });
}

}  // namespace
}  // namespace test
