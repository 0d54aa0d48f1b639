// Where stage M's list walks check for interrupts. The code that sets the cursor runs straight on into the loop's
// head, so the first entry is taken without a check there; only the branch back for the next entry has one.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, s1 = 17, sp = 29, ra = 31 };

struct StageMListWalkChecks : CheckRuns {
    // Two inactive entries in the list whose count and address are at `count` and `list`; the frame's saves lie at
    // 0x801000C8 and up, the entries' pointers at 0x60, the entries at 0x70.
    std::string checks_walking(u32 entry, u32 count, u32 list) {
        memory.fill(0);
        memory[count & 0xFF] = 2;
        put_word(list, 0x80100060);
        put_word(0x60, 0x80100070);
        put_word(0x64, 0x80100070);
        ctx.gpr[a0] = 0x80100078;
        ctx.gpr[sp] = 0x801000F0;
        ctx.gpr[ra] = 0x80109000;
        return entry ? checks_in(call("stage-m-01", entry, 0)) : "";
    }
};

TEST_F(StageMListWalkChecks, TheFirstEntryIsTakenWithoutACheckAtTheLoopHead) {
    // The walk of list 0 for a record, and that of list 1.
    EXPECT_EQ(checks_walking(0x8010B590, 0x1F800144, 0x1F80013C), "B5C4 B654 B5C8 B654 B664 9000");
    EXPECT_EQ(checks_walking(0x8010B680, 0x1F800150, 0x1F800148), "B6BC B704 B6C4 B704 B714 9000");
}

TEST_F(StageMListWalkChecks, SoAreThoseOfThePhaseDispatcher) {
    // Both lists hold the two entries; the main actor's held word (0x800E7FD8) is 0. From the return of the full
    // walk's resident call, and from the case of list 1's walk alone, each up to the first pair pass.
    checks_walking(0, 0x1F800144, 0x1F80013C);
    memory[0x50] = 2;
    put_word(0x1F800148, 0x80100060);
    ctx.gpr[s1] = 0x800E7E80;
    const host::Module module = built("stage-m-01");
    EXPECT_EQ(checks_in(call(module, 0x8010B128, 0x8010B220)),
              "B23C B2D0 B240 B2D0 B2E4 B2F8 B314 B364 B320 B364 B374 AE50");
    EXPECT_EQ(checks_in(call(module, 0x8010B180, 0)), "B194 B1B0 B200 B1BC B200 B210 B374 AE50");
}

}  // namespace
