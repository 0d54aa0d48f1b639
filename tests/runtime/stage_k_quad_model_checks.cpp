// The quad model raises each u coordinate in the packet itself: the byte is read back after its word is stored.
#include "tests/runtime/check_runs.h"

namespace {

enum Register { s1 = 17, s2 = 18, s3 = 19, s4 = 20, sp = 29, ra = 31 };

struct StageKQuadModelChecks : CheckRuns {};

// The packet fill of the last face, packet at 0x80100000 and face at 0x80100080: one byte load of each raised u,
// each after the store of its word.
TEST_F(StageKQuadModelChecks, TheUBytesAreReadBackFromThePacket) {
    ctx.gpr[s1] = 0x80100000;
    ctx.gpr[s2] = 0x80100080;
    ctx.gpr[s3] = 0x20;
    ctx.gpr[s4] = 1;
    ctx.gpr[sp] = 0x80100060;  // the depth at sp+0x4C and the saved registers lie past the face
    ctx.gpr[ra] = 0x80109000;
    const std::string noted = call("stage-k", 0x8010C1D8, 0x8010C65C);
    EXPECT_EQ(matches(noted, "(^|, )byte ([0-9A-F]{1,2})/", "$2"), "18 C 30 24") << noted;
    for (const char* u : {"18", "C", "30", "24"})
        EXPECT_LT(noted.find(std::string("write32 ") + u + "/"), noted.find(std::string("byte ") + u + "/")) << noted;
}

}  // namespace
