#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_in_a1 = record(0);
constexpr Place turned = record_in_a1.s16(0x0E), preset = record_in_a1.u16(0x14);

TEST(RecordAdjust, TurnsOrMirrorsTheHalfword) {
    const Values old_half{{v1, 0}};
    play(
        {"stage-d-34", 0x80118218, {0, record_in_a1}, {{preset, 0x1234}}},
        {{"turned", {turned, -2047}, {}, {}, only({{turned, 2049}, {preset, 0xF400}}), -3072},
         {"wraps", {turned, 28672}, {}, {}, only({{turned, -32768}, {preset, 0xF400}}), -3072},
         {"mirrored", {turned, -2048}, {}, {}, only({{turned, 2048}, {preset, 0xF400}, {v1, 0xF800}}), -3072},
         {"mirrored onto itself", {turned, -32768}, {}, {}, only({{turned, -32768}, {v1, 0x8000}, {preset, 0xF400}})}});
}

}  // namespace
}  // namespace test
