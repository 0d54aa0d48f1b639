// The order of the stores that stage I's fifth and sixth variant steps make before a call or a return, which a
// behaviour test sees only as their sum: a mode hand-over stores the mode before the sub-state, and the sixth variant
// stores its phase before its flags.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s0 = 16, s1 = 17, sp = 29, ra = 31 };

struct StageIVariantStepChecks : CheckRuns {
    /// The byte stores in `noted`, as "offset=value" (the record lies at 0x80100000, whose upper half the notes drop).
    static std::string byte_stores(const std::string& noted) {
        return matches(noted, "write8 ([0-9A-F]+)/([0-9A-F]+)", "+$1=$2");
    }

    void enter_with_record(u32 held_in) {
        ctx.gpr[held_in] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        memory = {};
    }
};

// Back from the step of mode 6 at 0x8011478C with the table run out: the mode goes to 5 before the sub-state to 0.
TEST_F(StageIVariantStepChecks, AHandOverStoresTheModeBeforeTheSubState) {
    enter_with_record(s0);
    memory[0x70] = 255;
    EXPECT_EQ(byte_stores(call("stage-i-01", 0x80114408, 0x8011478C)), "+5=5 +6=0");
}

// Mode 2 at sub-state 2, back from its step with the long-branch flag set: mode 4, then sub-state 2.
TEST_F(StageIVariantStepChecks, TheShortChainsLongBranchStoresTheModeFirst) {
    enter_with_record(s0);
    memory[0x06] = 2;
    memory[0x70] = 255;
    memory[0x07] = 1;  // 0x800BFB07, the long-branch flag, in the mirrored memory
    EXPECT_EQ(byte_stores(call("stage-i-01", 0x80114170, 0x80114218)), "+5=4 +6=2");
}

// The sixth variant in phase 0 with the timed-sequence task done and the follow-up flag set: phase 1, then flags 2.
TEST_F(StageIVariantStepChecks, TheSixthVariantStoresItsPhaseBeforeItsFlags) {
    enter_with_record(s1);
    memory[0xFA] = 255;  // 0x800BF8FA
    memory[0x52] = 1;    // 0x800BFA52
    EXPECT_EQ(byte_stores(call("stage-i-01", 0x801147D0, 0)), "+5=1 +0=2");
}

}  // namespace
