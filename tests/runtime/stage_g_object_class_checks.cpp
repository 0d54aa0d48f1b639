// Where two object classes of stage G check for interrupts and what they read, in order: the swinging class's
// stand-alone set-ups run straight from their field stores into their returns, its swing's limit test reads the angle
// +0x58 once for both limits, and the five-part mover reads its speed +0x48 before what the speed moves.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct StageGObjectClassChecks : CheckRuns {
    /// The noted run of `entry` of stage-g-01 from its return address `resume`, with the record in a0 and s0, `answer`
    /// in v0, and a frame already open whose saved ra is the return 0x80109000.
    std::string run(u32 entry, u32 resume, u32 answer) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        put_word(0x801000D4, 0x80109000);  // sp+0x14: the 24-byte frames' ra
        return call("stage-g-01", entry, resume);
    }

    /// The first guest loads of `noted`, as many as `expected` names, as "half:48" for the halfword at +0x48.
    static std::string first_loads(const std::string& noted, const std::string& expected) {
        return matches(noted, "(word|half|byte) ([0-9A-F]+)/", "$1:$2").substr(0, expected.size());
    }
};

// The set-ups back from the model call: an answer of 0 falls into the field stores, whose block runs on into the
// return without a check; a nonzero answer branches to the return, which checks there.
TEST_F(StageGObjectClassChecks, TheStandAloneSetUpsRunOnIntoTheirReturns) {
    EXPECT_EQ(checks_in(run(0x8011AB34, 0x8011AB50, 0)), "8011AB58 9000");
    EXPECT_EQ(checks_in(run(0x8011AB34, 0x8011AB50, 1)), "8011ABB8 9000");
    EXPECT_EQ(checks_in(run(0x8011ABC8, 0x8011ABE4, 0)), "8011ABEC 9000");
    EXPECT_EQ(checks_in(run(0x8011ABC8, 0x8011ABE4, 1)), "8011ABFC 9000");
}

// The swing step (+5 = 1, through the step table word at 0x801096C4) with +0x58 = 5 between the limits -16 and 100:
// the halves read are the update's +0x58, +0x4C, +0x54, +0x48, then +0x58 and +0x60 for the lower limit, +0x62 alone
// for the upper, and the timer +0x40 before and after its count and the roll speed +0x4C of the period's end.
TEST_F(StageGObjectClassChecks, TheSwingReadsItsAngleOnceForBothLimits) {
    put_word(0x801096C4, 0x8011A520);
    memory[0x05] = 1;
    put_half(record + 0x58, 5);
    put_half(record + 0x60, 0xFFF0);
    put_half(record + 0x62, 100);
    const std::string noted = run(0x8011A410, 0x8011A428, 1);
    EXPECT_EQ(matches(noted, "half ([0-9A-F]+)/", "$1"), "58 4C 54 48 58 60 62 40 40 4C");
    EXPECT_EQ(checks_in(noted).substr(0, 53), "8011A430 8011A444 8011A520 8011A550 8011A56C 8011A584");
}

// The mover's variant-0 worker back from its draw call in its slide (+5 = 2, +6 = 0, two parts): the slide reads the
// speed +0x48 and then x +0x2C, and the turn of the part at link +0xC4 reads +0x48 and then the part's +0xC. The carry
// out in its sub-state 2 and the carry back in its step 1 (table word at 0x801096F0) read +0x48 for the part turn and
// then again, before x +0x2C, for the move. The record and the mirrored memory hold zeroes besides.
TEST_F(StageGObjectClassChecks, TheFivePartMoverReadsItsSpeedBeforeWhatItMoves) {
    memory[0x05] = 2;
    memory[0x08] = 2;
    ctx.gpr[s1] = 1;
    ctx.gpr[s2] = 0x800E8008;
    const std::string slide = "byte:6 half:48 word:2C byte:6 half:2E byte:8 word:C4 half:48 half:C";
    EXPECT_EQ(first_loads(run(0x8011AC40, 0x8011AD20, 0), slide), slide);
    memory[0x06] = 2;
    ctx.gpr[s1] = 0x800E7E80;
    const std::string out = "byte:6 half:2E half:48 half:4E half:48 half:48 word:2C byte:8 word:C4 half:C";
    EXPECT_EQ(first_loads(run(0x8011AEF0, 0, 0), out), out);
    memory[0x06] = 1;
    put_word(0x801096F0, 0x8011B2A4);
    ctx.gpr[s1] = record;
    const std::string back =
        "byte:6 word:96F0 half:48 half:4E half:48 byte:8 word:C4 half:C byte:8 word:C4 half:C "
        "half:C half:48 word:2C";
    EXPECT_EQ(first_loads(run(0x8011B1FC, 0, 0), back), back);
}

// The carry back's step table leads its step 3 (+6 = 3, word at 0x801096F8) into the middle of the block of step 2:
// the body checks for interrupts there but asks for no slice, and the host cannot resume there.
TEST_F(StageGObjectClassChecks, TheCarryBacksPartTurnStepIsATableTargetOnly) {
    memory[0x06] = 3;
    put_word(0x801096F8, 0x8011B3F4);
    ctx.gpr[s1] = record;
    const std::string noted = run(0x8011B1FC, 0, 0);
    EXPECT_EQ(checks_in(noted).substr(0, 26), "8011B22C 8011B3F4 8011B440");
    EXPECT_EQ(matches(noted, "block ([0-9A-F]+)", "$1").substr(0, 26), "8011B1FC 8011B22C 8011B440");
    EXPECT_EQ(matches(run(0x8011B1FC, 0x8011B3F4, 0), "bad ([0-9A-F/]+)", "$1"), "8011B1FC/8011B3F4");
}

}  // namespace
