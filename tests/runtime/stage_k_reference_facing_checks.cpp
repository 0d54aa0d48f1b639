// Where stage K's reference-facing object checks for interrupts in its script section: the store of the shown byte
// runs straight on into the step test, which is checked only when the cue test branches to it.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, sp = 29, ra = 31 };

struct StageKReferenceFacingChecks : CheckRuns {};

TEST_F(StageKReferenceFacingChecks, TheStepTestIsCheckedOnlyWhenBranchedTo) {
    for (const u8 cue : {u8(2), u8(1)}) {
        memory = {};
        memory[0x04] = 1;  // running
        memory[0x05] = 1;  // a nonzero step: no script call
        memory[0x71] = 4;  // area_section: the script section
        memory[0x55] = cue;
        ctx.gpr[a0] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        const std::string noted = call("stage-k", 0x8010F34C, 0);
        const std::string checks = checks_in(noted);
        if (cue >= 2) {
            EXPECT_NE(noted.find("block F4C4/1"), std::string::npos) << noted;
            EXPECT_EQ(checks.find("F4C8"), std::string::npos) << checks;
        } else {
            EXPECT_NE(checks.find("F4C8"), std::string::npos) << checks;
        }
    }
}

}  // namespace
