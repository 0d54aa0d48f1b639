// The table jumps of the state actor's aim-and-spawn step and of its warp point choice: the step table's word for
// the turn, which lies inside the face decision's block, runs on in the body, and a word it does not hold leaves; the
// search table's words leave to the host even where they name the body's own blocks, which the host then enters.
#include <string>
#include <utility>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageHAimAndSpawnChecks : CheckRuns {
    /// Runs `entry` on a cleared record after putting `word` at `table`; `byte` at `offset` of the mirror.
    std::string run(u32 entry, u32 table, u32 word, u32 offset, u8 byte) {
        memory.fill(0);
        put_word(table, word);
        memory[offset] = byte;
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        return call("stage-h-01", entry, 0);
    }
    static bool ends_with(const std::string& noted, const std::string& tail) {
        return noted.size() >= tail.size() && noted.compare(noted.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(StageHAimAndSpawnChecks, TheStepTableServesTheTurnInTheBody) {
    // Sub-state 1 (+0x06) reads the second word of the table at 0x801091AC.
    const std::string turn = run(0x801113B0, 0x801091B0, 0x80111458, 6, 1);
    EXPECT_NE(turn.find("check 80111458, fetch 80111458"), std::string::npos) << turn;
    const std::string foreign = run(0x801113B0, 0x801091B0, 0x80115000, 6, 1);
    EXPECT_TRUE(ends_with(foreign, "check 80115000")) << foreign;
}

TEST_F(StageHAimAndSpawnChecks, TheSearchTableLeavesToTheHost) {
    // Area 10 (0x800BF870, mirrored at 0x70) reads the first word of the table at 0x80109054.
    // Notes drop the upper half of 8010xxxx addresses.
    for (const auto& [search, tail] : {std::pair{0x8010E7F4u, "check E7F4"}, {0x8010EADCu, "check EADC"}}) {
        const std::string noted = run(0x8010E74C, 0x80109054, search, 0x70, 10);
        EXPECT_TRUE(ends_with(noted, tail)) << noted;
    }
}

}  // namespace
