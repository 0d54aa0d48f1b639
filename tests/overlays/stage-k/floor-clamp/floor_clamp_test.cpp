#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record actor = record(0);
constexpr Address level_clamp = 0x80109208, gated_clamp = 0x80109268, read_scratch_1F800080 = 0x801092D8,
                  resident_80022C78 = 0x80022C78;
constexpr Place y = actor.s16(0x32), offset = actor.s16(0x62), byte_145 = actor.u8(0x145), level = mem.u16(0x800BF812),
                gate_byte = mem.u8(0x800BF816);

const Values level_and_offset{{level, 100}, {offset, 30}};

// The same rows for both: the gated clamp runs them while the gate byte is set.
const Rows rows{
    {"at the level less the offset",
     {y, 70},
     {resident_80022C78, 0x5A},
     {{resident_80022C78, actor, actor}},
     only({y, 70}),
     0x5A},
    {"beyond it", {y, 85}, {}, {{resident_80022C78, actor, actor, with({y, 70})}}, only({y, 70})},
    {"one less", {y, 69}, {}, {}, only()},
    {"bit 0 of +0x145 set", {{y, 85}, {byte_145, 0x81}}, {}, {}, only()},
    {"other bits of +0x145", {{y, 85}, {byte_145, 2}}, {}, {{resident_80022C78, actor, actor}}, only({y, 70})},
    // The compare takes the 32-bit difference, the store the low half of the unsigned one.
    {"a level above the range", {{level, 0x7FFF}, {offset, -2}, {y, 0x7FFF}}, {}, {}, only()},
    {"a level below the range",
     {{level, 0x8000}, {offset, 1}, {y, -0x8000}},
     {},
     {resident_80022C78},
     only({y, 0x7FFF})},
};

TEST(StageKFloorClamp, AnActorAtOrBeyondTheLevelLessItsOffsetIsSetThere) {
    play({"stage-k", level_clamp, {actor}, level_and_offset}, rows);
    play({"stage-k", gated_clamp, {actor}, level_and_offset + Values{gate_byte, 1}}, rows);
}

TEST(StageKFloorClamp, WithTheGateByteClearTheGatedClampLeavesTheActorUnread) {
    // An actor address outside guest memory: reading it would fail the run.
    play({"stage-k", gated_clamp, {0xBAD00000}, level_and_offset}, {{"the gate byte clear", {}, {}, {}, only()}});
}

// Stage R holds the three at its own addresses. The level is in a2 at the call, and the gated clamp holds
// the flags' base in v1 until it reads the offset.
TEST(StageKFloorClamp, StageRHoldsTheSameRoutines) {
    const Row level_in_a2{
        "the level in a2", {y, 85}, {}, {{resident_80022C78, actor, actor, with({{a2, 100}})}}, only({y, 70})};
    play({"stage-r", 0x80109AD4, {actor}, level_and_offset}, rows + Rows{level_in_a2});
    play({"stage-r", 0x80109B34, {actor}, level_and_offset + Values{gate_byte, 1}}, rows + Rows{level_in_a2});
    play({"stage-r", 0x80109B34, {0xBAD00000}, level_and_offset},
         {{.name = "the gate byte clear", .holds = only({{a1, 0xBAD00000}, {v1, 0x800BF808}})}});
    play({"stage-r", 0x80109F40}, {{"the word", {mem.u32(0x1F800080), 0x80123456}, {}, {}, only(), 0x80123456}});
}

// Stage S holds the first two, with stage-s-04's entry at the test of bit 0 of the actor's +0x145.
TEST(StageKFloorClamp, StageSHoldsTheSameClamps) {
    const Row level_in_a2{
        "the level in a2", {y, 85}, {}, {{resident_80022C78, actor, actor, with({{a2, 100}})}}, only({y, 70})};
    play({"stage-s-01", 0x80109CC8, {actor}, level_and_offset}, rows + Rows{level_in_a2});
    play({"stage-s-02", 0x80109D28, {actor}, level_and_offset + Values{gate_byte, 1}}, rows + Rows{level_in_a2});
    play({"stage-s-04", 0x80109D28, {0xBAD00000}, level_and_offset}, {{"the gate byte clear", {}, {}, {}, only()}});
    play({"stage-s-04",
          0x80109CEC,
          {},
          level_and_offset + Values{{a1, actor}, {a2, 100}, {y, 85}, {stack.u32(16), 0x801000F0}}},
         {{.name = "from the entry",
           .calls = {{resident_80022C78, actor, actor, with({{ra, 0x80109D18}})}},
           .holds = {y, 70},
           .exit = 0x801000F0}});
    // That entry's alias body holds the code of both routines, so the gated clamp resumes through it as well.
    Machine machine("stage-s-04");
    machine.given(level_and_offset + Values{{a1, actor}, {y, 85}, {stack.u32(16), 0x801000F0}});
    machine.resume(0x80109CEC, 0x80109D48);
    EXPECT_THAT(machine, Called({{resident_80022C78, actor, actor, with({{a2, 100}, {ra, 0x80109D88}})}}));
    EXPECT_THAT(machine, Holds({y, 70}));
    EXPECT_EQ(machine.exit(), 0x801000F0u);
}

// Stages T and U hold the two clamps at their own addresses.
TEST(StageKFloorClamp, StagesTAndUHoldTheSameClamps) {
    const Row level_in_a2{
        "the level in a2", {y, 85}, {}, {{resident_80022C78, actor, actor, with({{a2, 100}})}}, only({y, 70})};
    for (const auto& [modules, entry] : {std::pair{"stage-t-01 stage-t-02", 0x80109AD8}, {"stage-u", 0x80109CC4}}) {
        play({modules, entry, {actor}, level_and_offset}, rows + Rows{level_in_a2});
        play({modules, entry + 0x60, {actor}, level_and_offset + Values{gate_byte, 1}}, rows + Rows{level_in_a2});
        play({modules, entry + 0x60, {0xBAD00000}, level_and_offset}, {{"the gate byte clear", {}, {}, {}, only()}});
    }
}

TEST(StageKFloorClamp, TheScratchpadWordIsHandedOut) {
    play({"stage-k", read_scratch_1F800080},
         {{"the word", {mem.u32(0x1F800080), 0x80123456}, {}, {}, only(), 0x80123456}});
}

}  // namespace
}  // namespace test
