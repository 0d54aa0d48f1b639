/*
 * Checks that the routine at 0x80139E2C requests a record with (1549, 0), ORs 0x80 into its byte
 * +0x28 and returns that byte, or returns 0 and writes nothing without a record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record made = record(1);
constexpr Address make = 0x800310F4;

TEST(MarkedRecord, MarksTheRecordItGets) {
    play({"stage-z-01", 0x80139E2C, {}, {}, {{make, made}}},
         {
             {"marked", {made.u8(0x28), 0x05}, {}, {{make, 1549, 0}}, only({made.u8(0x28), 0x85}), 0x85},
             {"already marked", {made.u8(0x28), 0x81}, {}, {make}, {made.u8(0x28), 0x81}, 0x81},
             {"none", {}, {make, 0}, {make}, only(), 0},
         });
}

}  // namespace
}  // namespace test
