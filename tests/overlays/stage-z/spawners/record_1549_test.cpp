/*
 * Runs 0x80139E2C with and without a record: 0x05 becomes 0x85, 0x81 stays 0x81 because the bit is
 * ORed in rather than toggled, and an answer of 0 gives result 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record made = record(1);
constexpr Address resident_800310F4 = 0x800310F4;

TEST(Record1549, SetsBit7OfTheRecordItGets) {
    play(
        {"stage-z-01", 0x80139E2C, {}, {}, {{resident_800310F4, made}}},
        {
            {"bit 7 set", {made.u8(0x28), 0x05}, {}, {{resident_800310F4, 1549, 0}}, only({made.u8(0x28), 0x85}), 0x85},
            {"bit 7 already set", {made.u8(0x28), 0x81}, {}, {resident_800310F4}, {made.u8(0x28), 0x81}, 0x81},
            {"none", {}, {resident_800310F4, 0}, {resident_800310F4}, only(), 0},
        });
}

}  // namespace
}  // namespace test
