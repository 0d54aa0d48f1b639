/*
 * Checks that a progress byte is printed one higher into a stack buffer and then drawn from there.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address resident_print_to_buffer = 0x8009B0C0, resident_80079374 = 0x80079374;

TEST(ProgressNumberText, FormatsTheProgressByteOneUp) {
    const Record text = frame(64) + 24;
    // The sum is wider than a byte, so 255 prints as 256. The answer of resident_80079374 is
    // passed on.
    play({"stage-z", 0x801124AC, {record(0)}, {}, {{resident_80079374, 77}}},
         {{.name = "zero",
           .calls = {{resident_print_to_buffer, text, 0x801097F0, 1}, {resident_80079374, 128, 112, 0, text, 4}},
           .holds = only(),
           .result = 77},
          {.name = "the last byte value",
           .given = {mem.u8(0x800BF9CA), 255},
           .calls = {{resident_print_to_buffer, text, 0x801097F0, 256}, etc}}});
}

}  // namespace
}  // namespace test
