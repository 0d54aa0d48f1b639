// Where stage E's effect and object bodies check for interrupts: not where plain code runs into a loop's head or an
// arm runs into the common tail, only where a branch leads.
#include <regex>
#include <string>

#include "host/module.h"
#include "tests/runtime/recorder.h"
#include "tests/support/paths.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { a0 = 4, s4 = 20, sp = 29, ra = 31 };

struct StageERunInChecks : Recorder {
    /// The addresses of the interrupt checks of a run of `entry` in stage-e-01, fresh or from `resume`, with the
    /// record in a0 and s4 and the stack at `stack`.
    std::string checks_of(u32 entry, u32 resume, u32 stack) {
        host::Module module{module_dir() / (std::string("stage-e-01") + host::Module::extension)};
        module.init(all_slots());
        ctx.pc = resume;
        ctx.gpr[a0] = ctx.gpr[s4] = record;
        ctx.gpr[sp] = stack;
        ctx.gpr[ra] = 0x80109000;
        module.find(entry)(&ctx);
        const std::string seen = notes();
        std::string checks;
        const std::regex check{"(^|, )check ([0-9A-F]+)"};
        for (std::sregex_iterator it{seen.begin(), seen.end(), check}, end; it != end; ++it) {
            checks += (checks.empty() ? "" : " ") + (*it)[2].str();
        }
        return checks;
    }

    void put_word(u32 address, u32 value) {
        for (int i = 0; i < 4; ++i) memory[(address + i) & 0xFF] = u8(value >> (8 * i));
    }
};

// The frame walker copies its 112-byte table 16 bytes a pass: the entry runs into the copy loop's head at
// 0x8012EC90, so only the six passes that its branch brings back check there. A state of 9 then leaves through both
// state tests.
TEST_F(StageERunInChecks, TheFrameWalkersCopyChecksOnlyOnItsBranchBack) {
    memory[0x04] = 9;
    EXPECT_EQ(checks_of(0x8012EC78, 0, 0x801000E0),
              "8012EC90 8012EC90 8012EC90 8012EC90 8012EC90 8012EC90 8012ECBC 8012ECCC 8012ED1C 8012ED78 9000");
}

// The framed model's drawer, back from its scale call at 0x8012DA60, runs into its face loop at 0x8012DC18. Two faces
// (the first one's word +4 positive, the second's 0), both drawn: the head checks once, for the second face, and the
// drawn face runs into the step to the next one without a check.
TEST_F(StageERunInChecks, TheFramedModelsFaceLoopChecksOnlyOnItsBranchBack) {
    put_word(0x80137E24 + 4, 1);
    put_word(0x80137E48 + 4, 0);
    EXPECT_EQ(checks_of(0x8012D9E8, 0x8012DA60, 0x80100080),
              "8012DD58 8012DD88 8012DDC8 8012DC18 8012DD58 8012DD88 8012DDC8 8012DF4C 800329E0");
}

// The flickering effect in its running state: a frame sequence that has ended (word +0x40 = 0) takes the restart arm
// at 0x8012E238, which runs into the parent test at 0x8012E244; one that goes on branches there. A parent whose byte +1
// is 0 then ends the run.
TEST_F(StageERunInChecks, TheFlickersRestartRunsIntoTheParentTestWithoutACheck) {
    memory[0x04] = 1;
    EXPECT_EQ(checks_of(0x8012E1B4, 0, 0x801000E0), "8012E224 8012E238 8012E35C 9000");
    put_word(record + 0x40, 0x80138830);
    EXPECT_EQ(checks_of(0x8012E1B4, 0, 0x801000E0), "8012E224 8012E244 8012E35C 9000");
}

}  // namespace
