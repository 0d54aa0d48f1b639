// Where stage N's frame driver and its marker hand-on check for interrupts: at the blocks that a branch reaches, and
// not where an arm of plain code runs into the tail that its test's branch leads to.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s1 = 17, sp = 29, ra = 31 };

struct StageNChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume) {
        ctx.gpr[a0] = ctx.gpr[s1] = record;
        ctx.gpr[sp] = 0x801000A8;  // the frame at +0x80, clear of the bytes read
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call(module, entry, resume));
    }

    host::Module module{built("stage-n")};
};

constexpr u32 drive_frame = 0x80109024, hand_on_touched_markers = 0x80109BC8;

// The memory is 256 bytes seen at every address, so the main actor is also its own linked path actor, and the
// progress bytes share its low bytes: 0x800BF907 is +7, 0x800BF909 +9, 0x800BF9B8 +0xB8, 0x800BF9F6 +0xF6.

// The run with its clock running (+4 = 1, +5 = 1): the increment runs into the linked actor's load; the carrier's
// +5 below 6 holds the hop, and the exit request (+0x39) ends the frame.
TEST_F(StageNChecks, TheClocksIncrementRunsIntoTheCarriersLoad) {
    memory[0x04] = 1, memory[0x05] = 1, memory[0x39] = 1;
    put_word(record + 0x10, record);
    const std::string checks = checks_of(drive_frame, 0);
    EXPECT_NE(checks.find("911C 913C 914C 9394 9814"), std::string::npos) << checks;
}

// Landed (+6 = 4) on lane A at an unmarked element: the return to riding runs into the animation call.
TEST_F(StageNChecks, TheLandingRunsIntoTheAnimationCall) {
    memory[0x04] = 1, memory[0x05] = 6, memory[0x06] = 4, memory[0x72] = 1;
    put_word(record + 0x10, record);
    put_word(record + 0x60, record);
    const std::string checks = checks_of(drive_frame, 0);
    EXPECT_NE(checks.find("9350 9368 9380 80076D68"), std::string::npos) << checks;
}

// Back from the hand-on at the finish with a run of 500 and a best time of 600: under the first and the second rule
// the new best runs into the threshold test; under the third, the stored record runs into the result.
TEST_F(StageNChecks, TheNewBestRunsIntoTheThresholdTest) {
    put_half(record + 0x40, 500);
    put_half(record + 0xB8, 600);
    put_half(record + 0xF6, 1000);
    memory[0x07] = 0, memory[0x09] = 0;
    EXPECT_EQ(checks_of(drive_frame, 0x80109438), "9450 9464 9474 9488 8007E038");
    put_half(record + 0xB8, 600);
    memory[0x07] = 0xFF;
    EXPECT_EQ(checks_of(drive_frame, 0x80109438), "94E8 94F8 9504 9518 8007E038");
    EXPECT_EQ(checks_of(drive_frame, 0x80109590), "9814 0");
}

// The finish sequence's last step (+5 = 6) through its table word: the tail that it runs into is no block of its own.
TEST_F(StageNChecks, TheLastStepRunsIntoTheTail) {
    memory[0x04] = 2, memory[0x05] = 6, memory[0x0E] = 0;
    put_word(0x80108FB8, 0x801097B4);
    const std::string checks = checks_of(drive_frame, 0);
    EXPECT_NE(checks.find("95F4 9608 97B4 9814"), std::string::npos) << checks;
}

// The hand-on's count of bit 0 alone: the count's step runs into the loop's test, which the clear bits branch to;
// back from the tally, the merge runs into the return.
TEST_F(StageNChecks, TheCountRunsIntoTheLoopsTest) {
    memory[0x2B] = 0x01;
    EXPECT_EQ(checks_of(hand_on_touched_markers, 0).substr(0, 14), "9BF4 9BE4 9BF8");
    EXPECT_EQ(checks_of(hand_on_touched_markers, 0x80109C1C), "0");  // the return, to the ra on the stack
    EXPECT_EQ(checks_of(0x80109C48, 0x80109CC4), "0");
}

}  // namespace
