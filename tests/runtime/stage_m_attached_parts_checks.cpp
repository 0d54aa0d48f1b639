// What the four-part object of stage M loads, and in which order, when it takes its newest part apart: the part's
// word once before its shape word, and at the give-back the stack count before the part and the part before the
// stack pointer. The part count is decreased and tested without being read again.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, s1 = 17, s2 = 18, s3 = 19, s5 = 21, sp = 29, ra = 31 };

struct StageMAttachedPartsChecks : CheckRuns {
    /// The addresses of the loads of a call of the behaviour routine in stage-m-01 from `resume`, in order.
    std::string loads_from(u32 resume) {
        const std::string noted = call("stage-m-01", 0x80114608, resume);
        return matches(noted, "(^|, )(word|half|byte) ([0-9A-F]+)/", "$3");
    }
};

TEST_F(StageMAttachedPartsChecks, TakingAPartApartReadsThePartOnceAndGivesItBackInOrder) {
    // Taking apart (+4 = 2, +5 = 0) the only part (+0x46 = 1), whose record lies at 0x80100040.
    memory.fill(0);
    memory[0x04] = 2;
    memory[0x46] = 1;
    put_word(0xC0, 0x80100040);
    ctx.gpr[s2] = record;
    ctx.gpr[s3] = 0x800E7E80;
    ctx.gpr[sp] = 0x801000D0;
    ctx.gpr[ra] = 0x80109000;
    // Back from the sound: the count, the part, its shape word (+0x40), then the count of pieces is asked for.
    EXPECT_EQ(loads_from(0x801148CC), "46 C0 80");
    // Back with no pieces: the stack count, the part, the stack pointer, then +9 and +0x46 once each before the
    // copy of the main actor's position.
    ctx.gpr[v0] = 0;
    ctx.gpr[s1] = record;
    ctx.gpr[s5] = 0;
    const std::string loads = loads_from(0x801148F4);
    EXPECT_EQ(loads.substr(0, loads.find(" 800E7EAE")), "800ED098 C0 800E7E74 9 46");
}

}  // namespace
