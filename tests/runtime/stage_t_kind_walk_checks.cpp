// The blocks of stages T and U's kind walk for a record of its own: the same code as the object pass's kind walks,
// whose test of the cursor follows a one-instruction block that reloads it, and whose exit restores five registers.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageTKindWalkChecks : CheckRuns {
    // One inactive entry in the second list: its count at 0x1F800150, its pointer at 0x1F800148, the entry's pointer
    // at 0x60 and the entry at 0x70; the frame's saves lie at 0x801000D8 and up.
    std::string blocks_walking(const char* module, u32 entry, u8 count) {
        memory.fill(0);
        memory[0x50] = count;
        put_word(0x1F800148, 0x80100060);
        put_word(0x60, 0x80100070);
        ctx.gpr[a0] = 0x80100040;
        ctx.gpr[sp] = 0x801000F0;
        ctx.gpr[ra] = 0x80109000;
        return matches(call(module, entry, 0), "(^|, )block ([0-9A-F]+/[0-9A-F]+)", "$2");
    }
};

TEST_F(StageTKindWalkChecks, AnEntryThatIsPassedOverBranchesPastTheReload) {
    EXPECT_EQ(blocks_walking("stage-t-01", 0x80109C6C, 1), "9C6C/F 9CA8/3 9CB4/9 9D40/4 9D50/7");
    EXPECT_EQ(blocks_walking("stage-t-01", 0x80109C6C, 0), "9C6C/F 9D50/7");
    EXPECT_EQ(blocks_walking("stage-u", 0x80109FAC, 1), "9FAC/F 9FE8/3 9FF4/9 A080/4 A090/7");
}

}  // namespace
