// Where stage E's face renderers check for interrupts: after each test that picks a way for the face, and not where
// a drawn face's link runs on into the loop's tail, which the faces that are dropped branch to.
#include <regex>
#include <string>

#include "host/module.h"
#include "tests/runtime/recorder.h"
#include "tests/support/paths.h"

namespace {

constexpr u32 face = 0x80100000, packet = 0x80100080;
enum Register { a0 = 4, a1 = 5, a2 = 6, a3 = 7, sp = 29, ra = 31 };

struct StageERendererChecks : Recorder {
    /// The addresses of the interrupt checks of one call of the renderer at `entry` over one face, with `fixed` in a3.
    std::string checks_of(u32 entry, u32 fixed = 0, u32 resume = 0) {
        host::Module module{module_dir() / (std::string("stage-e-01") + host::Module::extension)};
        module.init(all_slots());
        // prim_buffer_ptr (0x800BF544) names the packet. The recorder's coprocessor stores leave zeros: the points lie
        // at 0, 0, and the face is made to face the viewer (MAC0 into the test word) at an average depth of 100.
        for (int i = 0; i < 4; ++i) memory[0x44 + i] = u8(packet >> (8 * i));
        std::string seen;
        on_note = [&] {
            const std::string note = notes();
            seen += (seen.empty() ? "" : ", ") + note;
            if (note == "precise 1F800000/18") memory[0x00] = 1;
            if (note == "precise 1F800004/7") memory[0x04] = 100;
        };
        ctx.pc = resume;
        ctx.gpr[a0] = face;
        ctx.gpr[a1] = face;
        ctx.gpr[a2] = 1;
        ctx.gpr[a3] = fixed;
        ctx.gpr[sp] = 0x801000F0;
        ctx.gpr[ra] = 0x80109000;
        module.find(entry)(&ctx);
        on_note = nullptr;
        std::string checks;
        const std::regex check{"(^|, )check ([0-9A-F]+)"};
        for (std::sregex_iterator it{seen.begin(), seen.end(), check}, end; it != end; ++it) {
            checks += (checks.empty() ? "" : " ") + (*it)[2].str();
        }
        return checks;
    }
};

// The depth-cued triangles and quads with no flags: the wave, hide, flicker and scroll tests each branch past their
// arms, and the link of the drawn face runs on into the tail at 0x8012FF04 or 0x80130594.
TEST_F(StageERendererChecks, TheCuedPairRunsFromTheLinkIntoTheLoopTail) {
    EXPECT_EQ(checks_of(0x8012F8D8), "8012F928 8012FAF0 8012FD34 8012FD54 8012FE14 8012FEC8 8012FF1C 9000");
    EXPECT_EQ(checks_of(0x8013000C), "80130044 801301A0 80130360 8013037C 80130478 80130564 801305AC 9000");
}

// The uncued triangle averages in the block of its second entry, and its link at 0x80130D0C runs into the tail.
TEST_F(StageERendererChecks, TheUncuedTriangleRunsFromTheLinkIntoTheLoopTail) {
    EXPECT_EQ(checks_of(0x80130838), "80130888 80130A40 80130AC4 80130CA0 80130D0C 80130D60 9000");
}

// With a fixed factor the reference-cued pair skips the resident calls for its shading block, whose link runs into
// the tail at 0x80131B60 or 0x80132160.
TEST_F(StageERendererChecks, TheReferencePairRunsFromTheShadeIntoTheLoopTail) {
    EXPECT_EQ(checks_of(0x801316A8, 1), "801316F8 801318B0 801319E8 80131AD8 80131B78 9000");
    EXPECT_EQ(checks_of(0x80131BB0, 1), "80131C00 80131E60 80131F94 801320BC 80132178 9000");
}

// The uncued quad and both plain-cued leaves: the link of the drawn face runs into the tail at 0x801311C0,
// 0x801329A0 or 0x80132D9C.
TEST_F(StageERendererChecks, TheUncuedQuadAndTheLeavesRunFromTheLinkIntoTheLoopTail) {
    EXPECT_EQ(checks_of(0x80130D9C), "80130DCC 80130F14 80131010 801310B8 801311D4 9000");
    EXPECT_EQ(checks_of(0x80132690), "801326A8 80132798 801328A0 801329B4 9000");
    EXPECT_EQ(checks_of(0x801329C4), "801329DC 80132B20 80132C40 80132DB0 9000");
}

// The rippling sheet, resumed after the draw of the last point's turn (point 58 in s0, its frame open): the turn
// jumps to the point loop's tail, the face loop's head follows its set-up, and each of the 44 faces, all on the
// screen, checks after its screen test and runs from its link into the face loop's tail at 0x80131600.
TEST_F(StageERendererChecks, TheSheetRunsFromEachFacesLinkIntoTheFaceLoopTail) {
    ctx.gpr[16] = 58;
    std::string expected = "801313C8 801313DC 80131484";
    for (int face = 1; face < 44; ++face) expected += " 801313E4 80131484";
    EXPECT_EQ(checks_of(0x80131214, 0, 0x8013139C).substr(0, expected.size() + 9), expected + " 80131610");
}

}  // namespace
