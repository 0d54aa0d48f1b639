// The blocks that stage L's follow point sequence runs after its first follow call: the check of the signal leaves
// straight for the watch call, and the zone test goes on in the shared one-block test of the second phase, from
// which a main actor past the unchecked zones runs on into the clamp.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, main_actor = 0x800E7E80;
enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageLFollowPointChecks : CheckRuns {
    static std::string blocks(const std::string& noted) { return matches(noted, "(^|, )block ([0-9A-F]+)", "$2"); }
};

struct AfterFollow {
    u8 signal, zone;
    const char* blocks;
};

// From the return of the follow call of the first phase to the watch call.
TEST_F(StageLFollowPointChecks, TheFirstPhaseSharesTheFloorCheckOfTheSecond) {
    const AfterFollow runs[] = {
        {0, 0, "B83C BAA4"},                                         // no floor check: the call's own block
        {0x80, 10, "B83C B850 B864 BA68 BAA0 BAA4"},                 // an unchecked zone
        {0x80, 20, "B83C B850 B864 BA68 BA70 BA74 BA8C BAA0 BAA4"},  // past them: clamped
        {0x80, 3, "B83C B850 BA74 BA8C BAA0 BAA4"},                  // below them: clamped
    };
    for (const AfterFollow& run : runs) {
        memory = {};
        put_word(0x800BF850, run.signal);  // the area signal
        memory[u8(main_actor + 0x2A)] = run.zone;
        ctx.gpr[s0] = record;
        ctx.gpr[s1] = main_actor;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x8010B83C;
        const std::string noted = call("stage-l-01", 0x8010B78C, 0x8010B83C);
        EXPECT_EQ(blocks(noted), run.blocks)
            << "signal " << int(run.signal) << ", zone " << int(run.zone) << ": " << noted;
    }
}

}  // namespace
