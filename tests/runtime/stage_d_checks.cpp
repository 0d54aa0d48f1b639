// Where built stage D bodies check for interrupts: at the block after each test's branch, taken or not, at a loop's
// head after its guard and after its last test, and not where a block without a branch runs into the next.
#include <functional>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, a1 = 5, a2 = 6, s0 = 16, s1 = 17, s2 = 18, s3 = 19, sp = 29, ra = 31 };

struct StageDChecks : CheckRuns {
    /// The addresses of the interrupt checks of one fresh call of `entry` in the module `name`, in order, with `first`
    /// and `second` in a1 and a2; or, with `resume`, of the run from that return address, with the record in the saved
    /// registers too.
    std::string checks_of(const char* name, u32 entry, u32 resume = 0, u32 first = 0, u32 second = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        if (resume != 0) ctx.gpr[s1] = ctx.gpr[s3] = record;
        ctx.gpr[a1] = first;
        ctx.gpr[a2] = second;
        ctx.gpr[sp] = 0x801000E0;  // the frames lie clear of the fields and tables read
        ctx.gpr[ra] = 0x80109000;
        if (also_set) also_set();
        return checks_in(call(name, entry, resume));
    }

    /// Run after the registers are set, for a resume that needs others.
    std::function<void()> also_set;
};

// The leap: its state byte +0x07 picks the fall step (0x8010A4A4) through the table at 0x80108FA0. There the fast
// fall's arm of three instructions follows its test and jumps over the one-instruction slow arm, which runs straight
// into the speed clamp's test at 0x8010A4D8. The fall leaves at once for the flag step: y stays above the level.
TEST_F(StageDChecks, TheLeapChecksInEachArmOfTheFallAndNotAfterTheOneInstructionArm) {
    constexpr u32 fall_step = 0x8010A4A4, leap = 0x8010A33C;
    put_word(0x80108FA0 + 4 * 3, fall_step);
    put_word(0x80108FA0 + 4 * 4, fall_step);
    memory[0x07] = 3;  // fast fall: the arm after the test
    EXPECT_EQ(checks_of("stage-d-09", leap), "A364 A374 A380 A4A4 A4C8 A4D8 A4F4 A7A8 9000");
    memory[0x07] = 4;  // slow fall: the branch's target, which runs on into the clamp's test
    EXPECT_EQ(checks_of("stage-d-09", leap), "A364 A374 A380 A4A4 A4D4 A4F4 A7A8 9000");
}

// The primary chain's walk: the chain pointer at 0x800F2738 names one inactive object whose link +0x24 is 0. The
// loop's head follows the test for an empty chain, the skip of the inactive object lands on 0x80114264, which runs
// into the link step at 0x8011426C, and the block after the loop's last test is 0x8011427C.
TEST_F(StageDChecks, TheChainWalkChecksAtTheLoopHeadAfterItsGuardAndAfterItsLastTest) {
    put_word(0x800F2738, record);
    EXPECT_EQ(checks_of("stage-d-01", 0x801141C8), "801141E8 80114264 8011427C 9000");
}

// The floor rule: the room number at 0x800BF817 below 2 goes to the clamp, whose two tests leave for the return when
// they hold; in room 5 the exit-room test falls through to 0x80114D74, which jumps to the return.
TEST_F(StageDChecks, TheFloorRuleChecksAfterEachTestThatLeaves) {
    memory[0x17] = 5;
    EXPECT_EQ(checks_of("stage-d-12", 0x80114D48), "80114D68 80114D74 80114DE4 9000");
    memory[0x17] = 1;  // y 0 is not below the floor 0: the clamp's tests fall through, then the landing call
    EXPECT_EQ(checks_of("stage-d-12", 0x80114D48).substr(0, 26), "80114DA4 80114DB8 80114DD8");
}

// The segment chain's set-up: with 13 free records (the count at 0x800ED098) the test leaves for 0x80128348, whose
// plain code runs into the allocation loop's head at 0x80128364; the loop's call leaves for 0x8007AAE8.
TEST_F(StageDChecks, TheChainSetUpRunsIntoItsAllocationLoopWithoutACheck) {
    memory[0x98] = 13;
    EXPECT_EQ(checks_of("stage-d-27", 0x80128308), "80128348 8007AAE8");
}

// The chain's variant +3 is tested for 0 before 1: from the set-up's stub after the allocation loop, variant 0 goes
// straight to its spawner's block at 0x80128424; in the driver, variant 0 in phase 1 goes from 0x801287C4 to its
// phase tests at 0x801287E0 and on to the motion call at 0x801288B0.
TEST_F(StageDChecks, TheChainTestsItsFirstVariantFirst) {
    EXPECT_EQ(checks_of("stage-d-27", 0x801283C0), "80128424 80117CF8");
    memory[0x04] = 1;
    memory[0x05] = 1;
    EXPECT_EQ(checks_of("stage-d-52", 0x80128760), "801287C4 801287E0 801287EC 801288B0 801281B8");
}

// The box object: back from its first child at 0x8012A140, the one instruction that clears the count runs into the
// loop's head at 0x8012A144. In state 1 the window test on the byte at 0x1F800207 (25 refreshes) is followed by the
// block of the call at 0x8012A2AC.
TEST_F(StageDChecks, TheBoxObjectChecksAfterItsWindowTestAndNotAtItsChildLoopHead) {
    EXPECT_EQ(checks_of("stage-d-41", 0x8012A0B8, 0x8012A140), "80139838");
    memory[0x04] = 1;
    memory[0x07] = 25;
    EXPECT_EQ(checks_of("stage-d-41", 0x8012A0B8), "8012A294 8012A2AC 80129E8C");
}

// The acting record's recovery entry: with +0x181 and +0x146 clear it tests +5. Any state but 6 takes the arm at
// 0x8011412C, which runs into the shared stores at 0x80114138; state 6 takes the arm after the test, which jumps
// there. A contact mode +0x144 of 1 then takes the one-instruction arm, which runs into the return.
TEST_F(StageDChecks, TheRecoveryEntryChecksInItsArmsAndNotWhereAnArmRunsIntoWhatFollows) {
    memory[0x44] = 1;
    EXPECT_EQ(checks_of("stage-d-01", 0x801140D0), "801140E0 80114100 8011412C 80114150 9000");
    memory[0x05] = 6, memory[0x44] = 0;
    EXPECT_EQ(checks_of("stage-d-01", 0x801140D0), "801140E0 80114100 80114110 80114138 80114154 9000");
}

// The release signal of a controller record whose code +3 is 1, in zone 0 of the main actor (+0x2A): the test for
// code 1 falls through into its arm, which signals 2 and jumps on; the store of the signal and the store of the
// countdown are arms that follow their tests and run into the blocks after them.
TEST_F(StageDChecks, TheReleaseSignalChecksWhereItsArmsFollowTheirTests) {
    memory[0x03] = 1;
    EXPECT_EQ(checks_of("stage-d-01", 0x8012128C), "801212D0 801212DC 80121338 80121344 80121360 9000");
}

// The climb tilt in the reversed mode (a2 = 1) for a climb (a1 = 1) at heading 0: each arm after its test checks,
// and the turn of the rate at 0x80120004 runs into the tilt step at 0x80120014 without one. Where a test skips an
// arm, the block after it checks although it is marked as run into.
TEST_F(StageDChecks, TheClimbTiltChecksInTheArmsAfterItsTestsAndNotAfterTheRateTurn) {
    EXPECT_EQ(checks_of("stage-d-01", 0x8011FF78, 0, 1, 1),
              "8011FF8C 8011FFA8 8011FFC4 8011FFD0 8011FFE4 8011FFF8 80120004 80120040 80120054 9000");
}

// The swing actor's push at its launch step: sub-state +0x06 = 3 and step +0x07 = 2. The speed arm for a zero
// direction +0x46 is the branch's target 0x801323C4; the done tail 0x801323D4-0x801323EF runs into the epilogue at
// 0x801323F0 without a branch, so no check stands there.
TEST_F(StageDChecks, TheSwingPushRunsIntoItsEpilogueWithoutACheck) {
    memory[0x06] = 3;
    memory[0x07] = 2;
    EXPECT_EQ(checks_of("stage-d-03", 0x80132020),
              "80132044 80132060 80132068 801322F8 80132308 80132318 801323AC 801323C4 801323D4 9000");
}

// The path-bound actor's speed ramp, resumed after the sine with the actor in s1 and the slope in s0, its speed
// +0x44 and spin +0x54 0 and its return address saved at sp+24. Speeding up from -1000 stays below the top speed
// and keeps the side test; slowing down from -4000 runs past -4096 into the one-instruction clamp, which follows its
// test, and the clamp runs into the side test. Either way the side store for a speed below 0 runs into the tilt.
TEST_F(StageDChecks, TheRunOnThePathChecksAtItsClampAndNotWhereTheSideStoreRunsIntoTheTilt) {
    constexpr u32 after_sine = 0x801256F0;
    put_word(0x801000E0 + 24, 0x80109000);
    const auto run = [&](u32 slope, u16 speed) {
        memory[0x44] = u8(speed), memory[0x45] = u8(speed >> 8);
        also_set = [&, slope] { ctx.gpr[s0] = slope; };
        return checks_of("stage-d-07", 0x801255CC, after_sine);
    };
    EXPECT_EQ(run(0, u16(-1000)), "80125700 80125754 8012576C 80125774 80125790 801257D4 801257EC 9000");
    EXPECT_EQ(run(3000, u16(-4000)), "8012572C 80125750 8012576C 80125774 80125790 801257D4 801257EC 9000");
}

// The slotted actors' finish, resumed after the view test with the record in s2 and its return address saved at
// sp+32: the byte +5 is tested for 2, which leaves for the finishing calls at once, then below 2, then for 3.
TEST_F(StageDChecks, TheSlottedActorsFinishTestsForTwoFirst) {
    constexpr u32 after_view_test = 0x801251F8;
    also_set = [&] { ctx.gpr[s2] = record; };
    const std::pair<u8, const char*> rows[] = {
        {2, "80125218 8004D4C4"},
        {3, "80125208 80125210 80125218 8004D4C4"},
        {1, "80125208 801252A4 9000"},
        {4, "80125208 80125210 801252A4 9000"},
    };
    for (const auto& [finish, checks] : rows) {
        put_word(0x801000E0 + 32, 0x80109000);  // the record's first word, which nothing here reads
        memory[0x05] = finish;
        EXPECT_EQ(checks_of("stage-d-07", 0x80124E74, after_view_test), checks) << "+5 = " << int(finish);
    }
}

// The slotted actors' second handler (0x80124F68, the table word of variant 1 at 0x80109B8C) with the progress byte
// 0x800BF9DD below 15 and the mode +0x5E 0: its mode test sets a0 in the delay slot and branches past the shared
// move, straight to the call of the pacing worker.
TEST_F(StageDChecks, TheSlottedActorsSecondHandlerBranchesStraightToThePacingCall) {
    put_word(0x80109B8C, 0x80124F68);
    memory[0x03] = 1, memory[0x04] = 1;
    EXPECT_EQ(checks_of("stage-d-07", 0x80124E74), "80124F28 80124F3C 80124F68 80124F84 80125134 801244E8");
}

// Four tests whose branches have a free delay slot take the first instruction of the shared block there and land
// one instruction past it, where the lone instruction after the call that runs into that block ends. The upload
// actor's run (+0x04 = 1): sub-step 2 lands on the view test at 0x80131EC4; sub-step 0 stores its choice in the
// delay slot of its jump, so it lands on 0x80131EC0 and runs into the test without a check.
TEST_F(StageDChecks, TheSharedTailsAreReachedPastTheirFirstInstructionFromBranchesWithAFreeDelaySlot) {
    memory[0x04] = 1, memory[0x05] = 2;
    EXPECT_EQ(checks_of("stage-d-65", 0x80131D08), "80131E74 80131E84 80131EC4 800778E4");
    memory[0x05] = 0;
    EXPECT_EQ(checks_of("stage-d-65", 0x80131D08), "80131E74 80131E84 80131E8C 80131E94 80131EB0 80131EC0 800778E4");

    // The indexed actor's run: index 0 skips the gate and lands on the x test at 0x80132640; index 1 with the
    // opening byte 0x800BF89C and the zone 0x800E7EAA clear runs through 0x8013263C into it.
    memory[0x03] = 0, memory[0x05] = 0;
    EXPECT_EQ(checks_of("stage-d-65", 0x8013259C), "80132600 80132610 80132640 80132654 8007778C");
    memory[0x03] = 1;
    EXPECT_EQ(checks_of("stage-d-65", 0x8013259C), "80132600 80132618 8013262C 8013263C 80132654 8007778C");

    // Its set-up, back from the companion request: index 0 lands on the model call at 0x80132818, index 5 runs
    // through 0x80132814 into it.
    memory[0x03] = 0, memory[0x04] = 0, memory[0xCC] = 0;  // 0x800BF9CC: no index ended yet
    EXPECT_EQ(checks_of("stage-d-65", 0x8013272C, 0x801327B8), "801327E4 801327F0 801327F8 80132818 80051B70");
    memory[0x03] = 5;
    EXPECT_EQ(checks_of("stage-d-65", 0x8013272C, 0x801327B8), "801327E4 80132808 80132814 80051B70");
}

// The indexed actor's form choice with the parent's turn at the mean of its limits (the record is its own parent
// and link): form 0 becomes 1 without the resident_80074590 call, and the change jumps to the shared epilogue at
// 0x80133430.
TEST_F(StageDChecks, TheFormChangeLeavesThroughTheSharedEpilogue) {
    put_word(0x10, record);
    put_word(0xC4, record);
    EXPECT_EQ(checks_of("stage-d-65", 0x801332C4),
              "801332EC 8013330C 80133334 80133380 80133398 801333A8 801333B0 80133420 80133430 9000");
}

// The leap's flag step (0x8010A7A8), reached with state 7: it reads the foot offset +0x62 before the level at
// 0x1F80019E and the y half +0x32 last, and the landing test reads the level before y.
TEST_F(StageDChecks, TheLeapReadsTheFootOffsetThenTheLevelThenY) {
    ctx.gpr[a0] = record;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    memory[0x07] = 7;
    EXPECT_EQ(matches(call("stage-d-09", 0x8010A33C, 0), "half ([0-9A-F]+)/", "$1"), "17E 62 1F80019E 32");

    // The slow fall: +0x17E, the speed +0x50 once for its step, the store and the cap, then the landing test and the
    // flag.
    put_word(0x80108FA0 + 4 * 4, 0x8010A4A4);
    memory[0x07] = 4;
    EXPECT_EQ(matches(call("stage-d-09", 0x8010A33C, 0), "half ([0-9A-F]+)/", "$1"),
              "17E 50 1F80019E 32 62 1F80019E 32");
}

}  // namespace
