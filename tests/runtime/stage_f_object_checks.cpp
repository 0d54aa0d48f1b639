// Where stage F's object bodies check for interrupts: in the swing actor's set-up, the built path's last stores run
// straight on into the return, which checks only when the early exit for too few part records jumps there; the jump
// arc passes its compare tree before the work of any step.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct StageFObjectChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-f-01", entry, resume));
    }
};

// The swing actor's set-up (0x8011CF1C): with 3 free records (the count at 0x800ED098) it leaves at 0x8011CF54 for
// the return at 0x8011D0F4. Back from the last part's model call at 0x8011D010 (part index 3 in s1, count +8 = 4),
// the story step at 0x800BF9D6 picks the folded arm at 0x8011D048, which jumps to the shared stores at 0x8011D0B8,
// or the flat arm at 0x8011D088, which runs into them; either way those stores run into the return.
TEST_F(StageFObjectChecks, TheSwingSetUpChecksAtItsReturnOnlyWhenItLeavesEarly) {
    memory[0x98] = 3, memory[0x99] = 0;
    EXPECT_EQ(checks_of(0x8011CF1C, 0), "8011CF54 8011D0F4 9000");

    put_word(0x801000E0 + 0x1C, 0x80109000);  // the saved ra
    const auto resumed = [&](u8 story_step) {
        memory[0x08] = 4, memory[0xD6] = story_step;
        ctx.gpr[s1] = 3;
        ctx.gpr[s2] = 0x80133254;
        return checks_of(0x8011CF1C, 0x8011D010);
    };
    EXPECT_EQ(resumed(12), "8011D030 8011D048 8011D0B8 9000");
    EXPECT_EQ(resumed(13), "8011D030 8011D088 9000");
}

}  // namespace

namespace {

// The two-variant actor's jump arc (0x8012AB88) tests its step +0x05 for 1 at its entry and then runs the common short
// compare tree from 0x8012ABB0 before any step's work: launch (step 0) from 0x8012ABD8, the fall (step 2) from
// 0x8012AC3C. Below the speed limit the fall adds the step at 0x8012AC64, which runs into the ground test; a record
// already on the ground (+0x29) lands at 0x8012AC90 without the probe and runs into the tail's call.
TEST_F(StageFObjectChecks, TheJumpArcPassesItsWholeCompareTreeBeforeEachStep) {
    memory[0x05] = 0;
    EXPECT_EQ(checks_of(0x8012AB88, 0), "8012ABB0 8012ABB8 8012ABD8 8004B354");
    memory[0x05] = 2, memory[0x29] = 1;
    EXPECT_EQ(checks_of(0x8012AB88, 0), "8012ABB0 8012ABC8 8012AC3C 8012AC64 8012AC90 8004B374");
}

}  // namespace
