/*
 * Exercises three stream routines: one fills the state block at 0x1F800000, one polls for a frame
 * and records its size in that block, and one repeats a command until it is accepted. The answers
 * scripted for the resident routines steer the polling and retry loops. Each test builds its own
 * machine state, so their order does not matter.
 */
#include "tests/flow/variant/variant_record.h"

namespace test {
namespace {

constexpr Record stream{0x1F800000}, header = record(1);

TEST(VariantStream, SliceStartsAtTheRectangleThatTheIndexSelects) {
    constexpr Address base = 0x80140000;
    const Values common{{stream.u32(0), {base, base + 0xA000, 0, base + 0x14000, base + 0x16000, 0}},
                        {stream.u16(0x18), {1, 2}},
                        {stream.u16(0x20), {3, 256}},
                        {stream.u32(0x34), 0}};
    // The 0xEE fill makes the zeros that the routine writes show up. With 0 in byte 0x1F800135 the
    // slice starts at the second pair, (3, 256), and +0x28 becomes 1; with 1 it starts at (1, 2)
    // and +0x28 becomes 0.
    play({"flow-variant",
          0x80107400,
          {stream, 1, 2, 3, 256},
          {mode_record(), {modes.u8(0x69), 2}, {mem.u32(0x80107718 + 28), base}, fill(stream, 0x38, 0xEE)}},
         {{.name = "buffer 0",
           .holds = only({common, {stream.u32(0x28), 1}, {stream.u16(0x2C), {3, 256, 16, 240}}}),
           .accesses = {load(mem.u32(0x1F800138)), load(modes.u8(0x69)), load(mem.u32(0x80107718 + 28)), etc,
                        store(stream.u32(0x34), 0), load(frame(0).u32(16)), store(stream.u16(0x22), 256), etc}},
          {.name = "buffer 1",
           .given = {mem.u8(0x1F800135), 1},
           .holds = only({common, {stream.u32(0x28), 0}, {stream.u16(0x2C), {1, 2, 16, 240}}})}});
}

TEST(VariantStream, FrameGivesItsSizeAndOneAtTheLimitEndsTheSequence) {
    const Values size{{stream.u16(0x24), 320},
                      {stream.u16(0x1C), 320},
                      {stream.u16(0x26), 176},
                      {stream.u16(0x1E), 176},
                      {stream.u16(0x32), 176}};
    // The polled routine first answers 1, so it is called again, then 0 after writing through both
    // pointers. The number at header +8 is compared unsigned with the limit 100, so -1 is past it.
    // Reaching the limit sets step to 7 but still returns the data address.
    play({"flow-variant",
          0x801075F8,
          {stream, 100},
          {mode_record(), {header.u16(0x10), {320, 176}}},
          {0x8008D030, {1, sets({{behind(a0).u32(), 0x1234}, {behind(a1).u32(), header}}, 0)}}},
         {{.name = "a frame", .given = {header.u32(8), 99}, .result = 0x1234, .stores = size},
          {.name = "at the limit", .given = {header.u32(8), 100}, .result = 0x1234, .stores = {{step, 7}, size}},
          {.name = "unsigned", .given = {header.u32(8), -1}, .holds = {step, 7}}});
}

// Giving up returns 0 and leaves memory untouched.
TEST(VariantStream, FetchGivesUpAfterTwoThousandPolls) {
    Machine machine("flow-variant");
    EXPECT_EQ(machine.answer(0x8008D030, 1).call(0x801075F8, stream, 100), 0);
    EXPECT_EQ(machine.count(0x8008D030), 2000u);
    EXPECT_THAT(machine, HoldsOnly({}));
}

TEST(VariantStream, RefusedCallIssuesTheLocationCommandAgain) {
    constexpr Address resident_80089E1C = 0x80089E1C, resident_8008CC30 = 0x8008CC30;
    const Call location_command{resident_80089E1C, 2, header, 0};
    Machine machine("flow-variant");
    // A zero from either resident routine starts the round again from the location command, so
    // three location commands precede the final answer of 5.
    EXPECT_EQ(machine.answer(resident_80089E1C, {0, 1}).answer(resident_8008CC30, {0, 5}).call(0x801076B0, header), 5);
    EXPECT_THAT(
        machine,
        Called({location_command, location_command, {resident_8008CC30, 0x1C0}, location_command, resident_8008CC30}));
}

}  // namespace
}  // namespace test
