// Loading, guest memory, and how the host finds the body that goes on after each kind of exit.
#include <array>
#include <bit>

#include "tests/host/routines.h"
#include "tests/support/paths.h"
#include "tests/support/scripted_host.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives the message of a host::Error, or "no error" when the action returns, so that a missing
// failure shows as a readable mismatch. Exceptions of other types pass through.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const host::Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(Module, ListsItsExportsInOrder) {
    const host::Module module(fixture_dir() / "host-whole.so");
    EXPECT_THAT(module.entries(), ElementsAre(poll, dispatch, descend, tail_call, project));
    // A routine is found by its first address; one inside its body gives null.
    EXPECT_EQ(module.find(poll + 4), nullptr);
}

TEST(Module, SaysWhyAFileIsNoModule) {
    EXPECT_THAT(error_of([] { host::Module{fixture_dir() / "absent.so"}; }), HasSubstr("cannot load"));
    EXPECT_THAT(error_of([] { host::Module{build_dir() / "liboutdated.so"}; }), HasSubstr("has overlay_abi 21"));
    EXPECT_THAT(error_of([] { Machine{"absent"}; }), HasSubstr("no module absent"));
}

TEST(Memory, MirrorsRamAndKeepsTheScratchpadApart) {
    host::Memory memory;
    // The bytes 11 22 33 44 lie at offsets 0x3FE to 0x401. The read at offset 0x3FF, through
    // another segment and 2 MB further on, finds 22 33, which is 0x3322 in little-endian order.
    // The scratchpad shares the low address bits but must still hold 0.
    memory.write(0x800003FE, 4, 0x44332211);
    EXPECT_EQ(memory.read(0xA02003FF, 2), 0x3322u);
    EXPECT_EQ(memory.read(0x1F8003FE, 2), 0u);
    EXPECT_TRUE(memory.is_mapped(0x1F8003FF));
    EXPECT_FALSE(memory.is_mapped(0x1F800400));
}

TEST(Resident, ComputesOnACircleOf4096Units) {
    // Results are scaled by 4096 and a quarter turn is 1024. So 4096 + 512 is a full turn and 45
    // degrees, with the cosine 0.7071 * 4096 = 2896, and the direction (-5, -5) is -135 degrees,
    // or -1536.
    EXPECT_EQ(math::compute(math::sin, -1024), -4096);
    EXPECT_EQ(math::compute(math::cos, 4096 + 512), 2896);
    EXPECT_EQ(math::compute(math::atan2, 5, 0), 1024);
    EXPECT_EQ(math::compute(math::atan2, -5, -5), -1536);
    EXPECT_EQ(math::compute(math::isqrt, 99), 9);
}

TEST(Host, FillsEveryCallbackButTheReservedOne) {
    // The cast compiles only if the callback table is as large as 44 pointers. The loop leaves out
    // the last slot, 43, which is the reserved one.
    const auto slots = std::bit_cast<std::array<uintptr_t, 44>>(host::Host::callbacks());
    for (size_t slot = 0; slot < 43; ++slot) EXPECT_NE(slots[slot], 0u) << "slot " << slot;
}

TEST(Host, TimesADivideAndFollowsAFallThroughEitherWay) {
    // Falling from one body into the next is listed as a jump when the host does it and not when
    // native code does. The quotient must be the same.
    for (const bool native : {false, true}) {
        Machine machine("host-cut");
        machine.host().native_fall_through = native;
        machine.host().blocks_per_slice = 1;  // the slice ends in the second body
        EXPECT_EQ(machine.call(halve, 10), 5);
        EXPECT_EQ(machine.jumps().size(), native ? 0u : 1u);
        EXPECT_GT(machine.cycles(), 37u);
    }
}

TEST(Host, RunsALoopOfCallsWhetherTheRoutineIsWholeOrCut) {
    // The second row enters where the probe returns, past the code that lowers sp, so offset 24 of
    // the frame is stack+24 here. With 8 there and v0 at 0, total becomes 9 and the loop ends
    // without a call.
    const Rows rows = {
        {"three passes", {}, {probe, {1, 1, 0}}, {probe, probe, probe}, only({{state, 2}, {total, 3}}), 7},
        {.name = "from a return address",
         .given = {{s0, self}, {v0, 0}, {stack.s16(24), 8}},
         .calls = {},
         .holds = only({{state, 2}, {total, 9}}),
         .start = 0x80110040},
    };
    for (const char* module : {"host-whole", "host-cut"}) play({module, poll, {self}}, rows);
}

TEST(Host, ReturnsToTheCallerThoughAnotherModuleExportsTheReturnAddress) {
    // State 2 and the result 7 come from the end of the calling routine, so they show that it went
    // on after the probe.
    play({"host-other host-whole", poll, {self}}, {{"callee runs", {}, {probe, runs}, {probe}, {state, 2}, 7}});
}

TEST(Host, TellsRecursionFromAJump) {
    const Calls calls = {{descend, 2}, {descend, 1}, {descend, 0}};
    play({"host-whole", descend, {3}}, {{"runs", {}, {all_others, runs}, calls, {sp, stack}, 3},
                                        {"stubbed", {}, {descend, 40}, {{descend, 2}}, {}, 41}});
}

TEST(Host, FollowsJumpsAsFarAsAModuleHoldsThem) {
    // The answer of notify is the index into the three words of cases. Index 3 reads the 0 behind
    // them; no answer counts as index 0 and picks 0x80110120, where the script stops the run.
    play({"host-whole", dispatch, {}, {cases, {0x80110120, 0x80110128, nowhere}}},
         {
             {"same body", {}, {notify, 1}, {notify}, {}, 20},
             {.name = "held by nobody", .answers = {notify, 2}, .calls = {notify}, .exit = nowhere},
             {.name = "stopped", .answers = {0x80110120, stops}, .exit = 0x80110120},
             {.name = "no table word", .answers = {notify, 3}, .exit = 0},
             {.name = "tail call", .calls = {}, .holds = {a0, 3}, .exit = notify, .start = tail_call},
         });
}

TEST(Host, ResumesAfterTheEndOfASlice) {
    Machine straight("host-cut"), sliced("host-cut");
    sliced.host().blocks_per_slice = 1;
    for (Machine* machine : {&straight, &sliced}) {
        machine->answer(probe, {1, 0}).call(poll, self);
        EXPECT_THAT(*machine, Stored({{state, 1}, {total, 1}, {total, 2}, {state, 2}}));
    }
    // Equal counts would prove nothing if both were 0.
    EXPECT_GT(straight.cycles(), 0u);
    EXPECT_EQ(sliced.cycles(), straight.cycles());
}

TEST(Host, ReportsRunsThatGoWrong) {
    Machine machine("host-whole");
    machine.host().block_budget = 100;
    EXPECT_THAT(error_of([&] { machine.call(poll); }), HasSubstr("func_80110000, block 80110000: store to DEAD"));
    EXPECT_THAT(error_of([&] { machine.answer(probe, 1).call(poll, self); }), HasSubstr("no end after 100 blocks"));
    EXPECT_THAT(error_of([&] { machine.answer(probe, runs).call(poll, self); }), HasSubstr("80040000 cannot run"));
    EXPECT_THAT(error_of([&] { machine.call(poll + 4); }), HasSubstr("80110004 is no export or resume point"));
    EXPECT_THAT(error_of([&] { machine.resume(dispatch, 0x80110020); }), HasSubstr("resume point of 80110100"));

    Machine faulty("host-cut");
    EXPECT_THAT(error_of([&] { faulty.given({state, 1}).call(spin, self); }), HasSubstr("loops without a marker"));
    EXPECT_THAT(error_of([&] { faulty.call(halve, 0); }), HasSubstr("goes on at 80110608"));
    // The machine must still work after two failed runs.
    EXPECT_EQ(faulty.call(halve, 10), 5);
}

TEST(HostDeathTest, EndsTheProcessWhenABodyNeverComesBackFromNativeCode) {
    // In this style the child process runs the test program anew instead of going on from a fork,
    // which matters once there are threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto hangs = [] {
        Machine machine("host-cut");
        machine.host().native_call_limit = std::chrono::milliseconds(100);
        machine.call(hang, 1);
    };
    EXPECT_EXIT(hangs(), testing::ExitedWithCode(1), "host-cut func_80110700, block 80110700: .* never ends");
}

}  // namespace
}  // namespace test
