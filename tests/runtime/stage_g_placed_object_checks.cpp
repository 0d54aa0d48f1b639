// Where stage G's placement-list manager checks for interrupts once a pass has made its last object, and what the
// placed objects read and write as they start a sequence.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 manager = 0x80100000, entry = 0x80100080;
enum Register { v0 = 2, a0 = 4, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct StageGPlacedObjectChecks : CheckRuns {
    /// The noted run of `routine` of stage-g-01 from its return address `resume`, with the record in a0 and s0, the
    /// placement entry in s1, a count of 0 in s2, `answer` in v0, and a frame of `frame` bytes already open whose
    /// saved ra (its last word) is the return 0x80109000.
    std::string run(u32 routine, u32 resume, u32 answer, u32 frame) {
        ctx.gpr[a0] = ctx.gpr[s0] = manager;
        ctx.gpr[s1] = entry;
        ctx.gpr[s2] = 0;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        put_word(0x801000C0 + frame - 4, 0x80109000);
        return call("stage-g-01", routine, resume);
    }
};

// A one-entry list (the next entry's byte 0 at 0x80100094 is 0xFF): back from the allocation, the pass fills the new
// record and leaves its loop by the last test, so the block after it checks: 0x8011D8E0 after the set-up pass,
// 0x8011DA2C after the tracked pass.
TEST_F(StageGPlacedObjectChecks, TheManagerChecksAfterEachPassLeavesItsLoop) {
    constexpr u32 manage = 0x8011D788, created = 0x80100000;
    memory[0x94] = 0xFF;
    EXPECT_EQ(checks_in(run(manage, 0x8011D868, created, 32)), "8011D870 8011D8E0 8011DBB4 9000");
    memory[0x04] = 1, memory[0x05] = 0;  // running, no tracked set out (also the request byte 0x800BFA05)
    memory[0x16] = 1, memory[0x17] = 7;  // 0x800BF816 and 0x800BF817
    EXPECT_EQ(checks_in(run(manage, 0x8011D99C, created, 32)).substr(0, 26), "8011D9A4 8011DA2C 8011DA4C");
}

// Back from the scene call, the roaming steps and the standing steps (inline in the driver and alone) read the state
// +5 before they clear the sub-state +6, and then write the state raised by one.
TEST_F(StageGPlacedObjectChecks, TheSequenceStartReadsTheStateBeforeClearingTheSubState) {
    memory[0x05] = 4;
    for (const auto& [routine, resume] :
         {std::pair{0x8011D390u, 0x8011D448u}, {0x8011D4E8u, 0x8011D718u}, {0x8011DBD8u, 0x8011DC50u}}) {
        const std::string noted = run(routine, resume, 0, 24);
        EXPECT_EQ(matches(noted, "(byte |write8 )([0-9A-F]+)", "$1$2").substr(0, 24), "byte 5 write8 6 write8 5")
            << std::hex << routine;
        memory[0x05] = 4;
    }
}

}  // namespace
