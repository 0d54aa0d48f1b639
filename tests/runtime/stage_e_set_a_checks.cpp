// Where the part set-ups and the type-4 object's sequences of stage E check for interrupts: at a loop's head after its
// guard, at the block after a loop's last test, and where a test's branch lands.
#include <functional>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s0 = 16, s1 = 17, s2 = 18, s3 = 19, sp = 29, ra = 31 };

struct SetAChecks : CheckRuns {
    /// The addresses of the interrupt checks of one fresh call of `entry` in stage-e-01, in order; or, with `resume`,
    /// of the run from that return address, with the record in s0, s1 and s3 too.
    std::string checks_of(u32 entry, u32 resume = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        if (resume != 0) ctx.gpr[s1] = ctx.gpr[s3] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        if (also_set) also_set();
        return checks_in(call("stage-e-01", entry, resume));
    }

    std::function<void()> also_set;
};

// Back from the last part's model call, the count at +8 ends each set-up's loop: the block after the loop's last
// test checks (paired 0x80113FF0, type 4 0x801144E4, type 7 0x80115398).
TEST_F(SetAChecks, TheBlockAfterEachSetUpLoopChecks) {
    memory[0x08] = 2;
    also_set = [&] { ctx.gpr[s2] = 1; };  // the part counter before its step
    EXPECT_EQ(checks_of(0x80113EB8, 0x80113FD8), "80113FF0 0");
    memory[0x08] = 5;
    also_set = [&] { ctx.gpr[s2] = 5; };  // parts started
    EXPECT_EQ(checks_of(0x80114380, 0x801144C0), "801144E4 0");
    memory[0x08] = 2;
    also_set = [&] { ctx.gpr[s2] = record, ctx.gpr[s3] = 2; };  // type 7 keeps the record in s2, the parts in s3
    EXPECT_EQ(checks_of(0x80115278, 0x80115380), "80115398 0");
}

// The type-4 set-up with five free parts (0x800ED098): the model test reads 0x800BF908, which here shares its
// byte with +8 (5, not 255), so it branches past the lone instruction at 0x80114408 that clears the counter, to the
// field stores at 0x8011440C.
TEST_F(SetAChecks, TheType4ModelTestLandsPastTheCounterClear) {
    memory[0x98] = 5;
    EXPECT_EQ(checks_of(0x80114380), "801143CC 8011440C 80114434 8007AAE8");
}

// The approaches and the carry with two parts: the guard falls through into the loop's head, and its last test
// falls through into the block after it. Sequence B in state 1 (its table word at 0x80109790); sequence A in state
// 1 with its countdown +0x42 above 1; the carry in state 2.
TEST_F(SetAChecks, TheType4PartLoopsCheckAtTheirHeadAndAfterTheirLastTest) {
    memory[0x05] = 1, memory[0x08] = 2, memory[0x42] = 5;
    memory[0x36] = 0x00, memory[0x37] = 0x50;  // z 20480, far above the target 0
    put_word(0x80109790, 0x80114AC4);
    const std::string second = checks_of(0x80114A28);
    EXPECT_NE(second.find("80114B3C 80114B4C 80114B90 80114C24"), std::string::npos) << second;
    const std::string first = checks_of(0x80114738);
    EXPECT_NE(first.find("80114868 80114890 80114924"), std::string::npos) << first;
    memory[0x05] = 2;
    const std::string carry = checks_of(0x80114500);
    EXPECT_NE(carry.find("80114668 80114690"), std::string::npos) << carry;
}

}  // namespace
