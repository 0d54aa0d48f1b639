/*
 * Checks the routine at 0x80118218, which negates a halfword at or below -2048, raises a higher
 * one by 4096, and sets the halfword at +0x14 to 0xF400.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_in_a1 = record(0);
constexpr Place half_0E = record_in_a1.s16(0x0E), half_14 = record_in_a1.u16(0x14);

TEST(RecordAdjust, NegatesOrRaisesTheHalfword) {
    // Results are cut to 16 bits: 28672 + 4096 becomes -32768, and -32768 negates to itself.
    // 0xF400 is -3072 as a signed halfword. In the negating rows v1 keeps the old value
    // zero-extended, 0xF800 for -2048.
    play({"stage-d-34", 0x80118218, {0, record_in_a1}, {{half_14, 0x1234}}},
         {{"raised by 4096", {half_0E, -2047}, {}, {}, only({{half_0E, 2049}, {half_14, 0xF400}}), -3072},
          {"wraps", {half_0E, 28672}, {}, {}, only({{half_0E, -32768}, {half_14, 0xF400}}), -3072},
          {"negated", {half_0E, -2048}, {}, {}, only({{half_0E, 2048}, {half_14, 0xF400}, {v1, 0xF800}}), -3072},
          {"-32768 negated onto itself",
           {half_0E, -32768},
           {},
           {},
           only({{half_0E, -32768}, {v1, 0x8000}, {half_14, 0xF400}})}});
}

}  // namespace
}  // namespace test
