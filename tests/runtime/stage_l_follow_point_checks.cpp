// The blocks that stage L's follow point sequence runs after its first follow call: the check of the sequence word
// leaves straight for the resident_8006E3F4 call, and the test of main actor +0x2A goes on in the shared one-block test
// of the second phase, from which a main actor with +0x2A below 7 or above 18 runs on into the floor check's store.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000, main_actor = 0x800E7E80;
enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageLFollowPointChecks : CheckRuns {
    static std::string blocks(const std::string& noted) { return matches(noted, "(^|, )block ([0-9A-F]+)", "$2"); }
};

struct AfterFollow {
    u8 sequence_word, byte_2A;
    const char* blocks;
};

// From the return of the follow call of the first phase to the watch call.
TEST_F(StageLFollowPointChecks, TheFirstPhaseSharesTheFloorCheckOfTheSecond) {
    const AfterFollow runs[] = {
        {0, 0, "B83C BAA4"},                          // the floor check does not apply: the call's own block
        {0x80, 10, "B83C B850 B864 BA68 BAA0 BAA4"},  // +0x2A from 7 to 18: not checked
        {0x80, 20, "B83C B850 B864 BA68 BA70 BA74 BA8C BAA0 BAA4"},  // above 18: held
        {0x80, 3, "B83C B850 BA74 BA8C BAA0 BAA4"},                  // below 7: held
    };
    for (const AfterFollow& run : runs) {
        memory = {};
        put_word(0x800BF850, run.sequence_word);
        memory[u8(main_actor + 0x2A)] = run.byte_2A;
        ctx.gpr[s0] = record;
        ctx.gpr[s1] = main_actor;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x8010B83C;
        const std::string noted = call("stage-l-01", 0x8010B78C, 0x8010B83C);
        EXPECT_EQ(blocks(noted), run.blocks)
            << "sequence word " << int(run.sequence_word) << ", +0x2A " << int(run.byte_2A) << ": " << noted;
    }
}

}  // namespace
