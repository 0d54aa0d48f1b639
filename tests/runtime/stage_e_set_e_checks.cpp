// Where set E's objects and sequences check for interrupts: at the block that makes a call after a choice computed
// on the way, at the block after each test's branch, taken or not, and not where a block without a branch runs on.
// And the bytes that they read once and keep in a register.
#include <functional>
#include <iterator>
#include <regex>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s0 = 16, s1 = 17, s2 = 18, sp = 29, ra = 31 };

struct SetEChecks : CheckRuns {
    /// The addresses of the interrupt checks of a run of `entry` in stage-e-01 with the record in a0, s0, s1 and s2;
    /// from the return address `resume`, if given.
    std::string checks_of(u32 entry, u32 resume = 0) { return checks_in(notes_of(entry, resume)); }

    /// All that a run of `entry`, or its resume at `resume`, asks of the host.
    std::string notes_of(u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = ctx.gpr[s1] = ctx.gpr[s2] = record;
        ctx.gpr[sp] = stack;
        ctx.gpr[ra] = 0x80109000;
        if (also_set) also_set();
        return call("stage-e-01", entry, resume);
    }

    /// How many loads of `address` there are in `seen`; records' offsets stand alone.
    static long loads_of(const std::string& seen, const std::string& address) {
        const std::regex load{"(byte|half|word) " + address + "/"};
        return std::distance(std::sregex_iterator{seen.begin(), seen.end(), load}, std::sregex_iterator{});
    }

    std::function<void()> also_set;
    u32 stack = 0x801000E0;  // the frames lie clear of the fields and tables read
};

// The variant object's set-up: lifecycle +4 = 0 reaches the set-up through the tests at 0x8011E420 and 0x8011E43C.
// The progress byte 0x800BF9FB below 3 takes the early branch at 0x8011E524, 3 the late one at 0x8011E450; each
// works out the variant and meets the store and the state-table call in a block of its own (0x8011E5B0, 0x8011E4F8),
// whose call returns to 0x8011E5CC or 0x8011E518.
TEST_F(SetEChecks, TheVariantObjectCallsForItsStateTableFromABlockThatEndsAtTheReturnAddress) {
    EXPECT_EQ(checks_of(0x8011E404), "8011E420 8011E43C 8011E524 8011E5B0 80040CDC");
    memory[0xFB] = 3;
    EXPECT_EQ(checks_of(0x8011E404), "8011E420 8011E43C 8011E450 8011E4F8 80040CDC");
}

// The table-switch step, back from `resident_80070724` at 0x8011E238: it picks the state table and +0x7A, then
// makes the state-table call, which returns to 0x8011E2CC, from its own block.
TEST_F(SetEChecks, TheTableSwitchStepCallsForItsStateTableFromABlockThatEndsAtTheReturnAddress) {
    EXPECT_EQ(checks_of(0x8011E1D4, 0x8011E238), "8011E2BC 80040CDC");
}

// The rise and fall: the step byte +0x78 picks the entry through the table at 0x80109AC4, and the lookup record is
// the word at 0x800BF844 (the record itself, in this mirrored memory). In the flight (step 2) the test of bit 0 of
// frame_tick (0x1F80017C) falls through, when it is set, to the effect's call at 0x8011FFF0, which checks.
TEST_F(SetEChecks, TheFlightChecksAfterTheFrameTestBeforeItsEffect) {
    memory[0x78] = 2;
    put_word(0x80109AC4 + 4 * 2, 0x8011FFB8);
    put_word(0x800BF844, record);
    memory[0x7C] = 1;
    EXPECT_EQ(checks_of(0x8011FEF8), "8011FF28 8011FFB8 8011FFC0 8011FFF0 8003116C");
}

// Step 3 counts +0x40 up to 20: the call that reaches it falls through its test to the clear of +0x14 at 0x80120198,
// a one-instruction block that runs into the advance at 0x8012019C without a check.
TEST_F(SetEChecks, TheSettlingStepChecksAfterItsCountTest) {
    stack = 0x80100100;  // clear of the table word at 0x80109AD0
    memory[0x78] = 3;
    put_word(0x80109AC4 + 4 * 3, 0x80120178);
    memory[0x40] = 19;
    EXPECT_EQ(checks_of(0x8011FEF8), "8011FF28 80120178 80120198 801201E0 9000");
    memory[0x78] = 3;  // the count reached 20 and moved it on to step 4
    memory[0x40] = 0;
    EXPECT_EQ(checks_of(0x8011FEF8), "8011FF28 80120178 801201E0 9000");
}

// The motion sequence in step 2 (+0x78) with +0x79 not 2: the wait's test falls through to the motion call's block
// at 0x8012079C, which the second step also jumps to.
TEST_F(SetEChecks, TheMotionSequenceChecksAfterItsWait) {
    memory[0x78] = 2;
    EXPECT_EQ(checks_of(0x801206D8), "801206F8 80120700 8012078C 8012079C 80041768");
}

// The effect spawner with a companion in +0x14: frame_tick's low four bits 0 fall through to the effect call's block
// at 0x8012023C; any other value leaves for the return block.
TEST_F(SetEChecks, TheEffectSpawnerChecksAfterTheFrameTest) {
    put_word(record + 0x14, record);
    EXPECT_EQ(checks_of(0x80120200), "80120228 8012023C 8003116C");
    memory[0x7C] = 3;
    EXPECT_EQ(checks_of(0x80120200), "80120228 801202F0 9000");
}

// The placed-object driver's running call reads the type byte +3 once: a type-3 object with worker +0xBF = 0 goes on
// to its first worker's call (0x8011F2A4) on that one read.
TEST_F(SetEChecks, ThePlacedObjectReadsItsTypeOnceARunningCall) {
    memory[4] = 1;
    memory[3] = 3;
    const std::string seen = notes_of(0x8011F7CC);
    EXPECT_EQ(loads_of(seen, "3"), 1);
    EXPECT_NE(seen.find("check 8011F2A4"), std::string::npos);
}

// The first type's reply, back from its scene call at 0x8011EE30: the bit test of the progress byte 0x800BF9F0 and
// the store that sets bit 0 come from one read.
TEST_F(SetEChecks, TheFirstTypeSetsItsReplyBitFromOneRead) {
    memory[0xF0] = 0x40;
    const std::string seen = notes_of(0x8011ECFC, 0x8011EE30);
    EXPECT_EQ(loads_of(seen, "800BF9F0"), 1);
    EXPECT_NE(seen.find("write8 800BF9F0/41"), std::string::npos);
}

// The variant object's arrival, back from its first call at 0x8011E820 in sub-state 0 with ref_position z 0: it
// reads the variant +0x5E once, before it writes +0x70 = 1, and variant 4 calls for the scene.
TEST_F(SetEChecks, TheArrivalReadsTheVariantOnceBeforeItsStatusStore) {
    memory[0x5E] = 4;
    also_set = [&] { ctx.gpr[2] = 0; };
    const std::string seen = notes_of(0x8011E804, 0x8011E820);
    EXPECT_EQ(loads_of(seen, "5E"), 1);
    EXPECT_LT(seen.find("byte 5E/"), seen.find("write8 70/1"));
    EXPECT_NE(seen.find("check 8011E8A0"), std::string::npos);
}

}  // namespace
