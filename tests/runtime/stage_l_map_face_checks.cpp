// Where stage L's stage map renderers check for interrupts over one drawn face: after each test that picks a way for
// the face, and not where the drawn face's link runs on into the loop's tail, which the dropped faces branch to.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 face = 0x80100000, packet = 0x80100080;
enum Register { a0 = 4, a1 = 5, a2 = 6, sp = 29, ra = 31 };

struct StageLMapFaceChecks : CheckRuns {
    /// One face, not clipped, facing the viewer (MAC0 into the test word), its points at 0, 0 (the recorder's
    /// coprocessor stores leave zeros), at an average depth of 100.
    std::string checks_of(u32 entry) {
        memory.fill(0);
        put_word(0x800BF544, packet);  // prim_buffer_ptr
        const host::Module module = built("stage-l-01");
        std::string seen;
        on_note = [&] {
            const std::string note = notes();
            seen += (seen.empty() ? "" : ", ") + note;
            if (note == "precise 1F800000/18") memory[0x00] = 1;
            if (note == "precise 1F800004/7") memory[0x04] = 100;
        };
        ctx.gpr[a0] = face;
        ctx.gpr[a1] = face;
        ctx.gpr[a2] = 1;
        ctx.gpr[sp] = 0x801000F0;
        ctx.gpr[ra] = 0x80109000;
        call(module, entry, 0);
        on_note = nullptr;
        return checks_in(seen);
    }
};

TEST_F(StageLMapFaceChecks, TheDrawnFaceRunsFromItsLinkIntoTheLoopTail) {
    // The triangle: the clip switch off, its link at 0x80113D80 runs into the tail at 0x80113DB8.
    EXPECT_EQ(checks_of(0x80113AEC),
              "80113B14 80113B80 80113BB4 80113BD4 80113C1C 80113C58 80113C78 80113C80 80113D38 80113D70 80113D80 "
              "80113DCC 9000");
    // The quad: its link at 0x80114110 runs into the tail at 0x80114150.
    EXPECT_EQ(checks_of(0x80113DE0),
              "80113E08 80113E98 80113EB8 80113EDC 80113F38 80113F8C 80113FDC 80113FEC 80113FF4 801140C8 80114100 "
              "80114110 80114164 9000");
}

}  // namespace
