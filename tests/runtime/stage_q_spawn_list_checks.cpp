// Stage Q's spawner sorts an entry's test byte as a compare tree: 1, then 0, then 2. An entry of test 0 goes from the
// test for 0 straight to the allocation; only a test past 2 passes the tree's last jump on its way there.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 owner = 0x80100000, entry = 0x80100080;
enum Register { a0 = 4, a1 = 5, sp = 29, ra = 31 };

struct StageQSpawnListChecks : CheckRuns {
    /// Runs list 0 of one entry up to its allocation.
    std::string run_with_test(u8 test) {
        memory.fill(0);
        put_word(0x8010E044, entry);  // the spawn list table's entry 0
        memory[(entry + 10) & 0xFF] = test;
        ctx.gpr[a0] = owner;
        ctx.gpr[a1] = 0;
        ctx.gpr[sp] = 0x80100100;
        ctx.gpr[ra] = 0x80109000;
        return call("stage-q-01", 0x80109EAC, 0);
    }
    static bool ran(const std::string& noted, const char* block) { return noted.find(block) != std::string::npos; }
};

TEST_F(StageQSpawnListChecks, TestZeroSkipsTheTreesLastJump) {
    const std::string plain = run_with_test(0);
    EXPECT_TRUE(ran(plain, "block 9F3C/")) << plain;
    EXPECT_FALSE(ran(plain, "block 9F44/")) << plain;
    EXPECT_FALSE(ran(plain, "block 9F4C/")) << plain;
    EXPECT_TRUE(ran(plain, "block 9F94/")) << plain;
    const std::string other = run_with_test(7);
    EXPECT_TRUE(ran(other, "block 9F44/")) << other;
    EXPECT_TRUE(ran(other, "block 9F4C/")) << other;
    EXPECT_TRUE(ran(other, "block 9F94/")) << other;
}

}  // namespace
