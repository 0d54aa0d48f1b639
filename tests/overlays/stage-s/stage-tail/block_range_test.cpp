#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address set_up = 0x8001D2A8;
constexpr Record runs{0x8010D5C0};
constexpr u32 base = 0x80160000;

TEST(StageSBlockRange, HandsTheRunOfTheEntryOnlyForASelectorOfZero) {
    const Values scene{
        {mem.u32(0x1F80021C), base}, {runs.u16(0), {0, 0, 5, 2}}, {runs.u16(-4), {7, 3}}, {v0, 0x12345678}};
    for (const char* module : {"stage-s-01", "stage-s-02", "stage-s-05"}) {
        SCOPED_TRACE(module);
        play({module, 0x8010D248, {0, 1}, scene},
             {
                 {"entry 1", {}, {set_up, 0x77}, {{set_up, 3, base + 32 * 5, base + 32 * 8, 0}}, only(), 0x77},
                 {"a last unit of 0 is one record", {a1, 0}, {}, {{set_up, 3, base, base + 32, 0}}, only()},
                 {"only the low halves count",
                  {{a0, 0x10000}, {a1, 0x2FFFF}},
                  {},
                  {{set_up, 3, base + 32 * 7, base + 32 * 11, 0}},
                  only()},
                 {"selector 1", {a0, 1}, {}, {}, only(), 0x12345678},
                 {"selector -1", {a0, 0xFFFF}, {}, {}, only(), 0x12345678},
             });
    }
}

}  // namespace
}  // namespace test
