// Where stage F's ground probe checks for interrupts: after its test of the query's answer, taken or not, and not
// where the one-instruction store of the memo runs on into the reread, nor where that runs into the return.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, a0 = 4, s0 = 16, sp = 29, ra = 31 };

struct StageFSupportChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 resume = 0, u32 answer = 0) {
        ctx.gpr[a0] = ctx.gpr[s0] = record;
        ctx.gpr[v0] = answer;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x80109000;
        return checks_in(call("stage-f-01", entry, resume));
    }
};

TEST_F(StageFSupportChecks, TheGroundProbeChecksAfterItsTestsOnly) {
    constexpr u32 grid_ground_probe = 0x80130F50, back = 0x80130F98;
    EXPECT_EQ(checks_of(grid_ground_probe), "80130F70 8012F1BC");
    EXPECT_EQ(checks_of(grid_ground_probe, back, 1),
              "80130FA0 0");  // found: the store runs into the reread and the return
    EXPECT_EQ(checks_of(grid_ground_probe, back, 0), "80130FA4 0");  // none: the branch to the reread checks there
    memory[0x29] = 1;  // remembered: the branch to the return checks there
    EXPECT_EQ(checks_of(grid_ground_probe), "80130FA8 9000");
}

}  // namespace

// The grid walks over one plane in one cell. Memory is mirrored every 256 bytes, so the pieces are laid out apart: the
// position at 0x801000D4, the cell table at 0x801000E0 whose one entry 0 starts the list at 0x801000E2, and plane 0 at
// 0x80100028, flat at y 0 (B = -4096, everything else 0, so each edge value is 0 and the point lies inside it). The
// stack lies at 0x801000C0, the frames below it.
struct StageFGridChecks : CheckRuns {
    std::string checks_of(u32 entry, u32 plane_flags, s32 y) {
        put_word(0x8013F718, 0x801000E2);  // list pool
        put_word(0x8013F71C, 0x801000E0);  // cell table
        put_word(0x8013F720, 0x80100028);  // planes
        put_half(0x801000E0, 0);
        put_half(0x801000E2, 0);
        put_half(0x801000E4, 0xFFFF);
        put_word(0x80100028 + 4, plane_flags);
        put_half(0x80100028 + 0xA, 0xF000);
        put_word(0x801000D4 + 4, u32(y) << 16);
        ctx.gpr[4] = 0x801000D4;
        ctx.gpr[5] = 0x1F8000C0;
        ctx.gpr[6] = 0;
        ctx.gpr[29] = 0x801000C0;
        ctx.gpr[31] = 0x80109000;
        return checks_in(call("stage-f-01", entry, 0));
    }

    /// The walk of the surface-flag query, with the registers that its first piece hands over and the point's y.
    std::string walk_checks(s32 y) {
        put_word(0x80100028 + 4, 0x8000);
        put_half(0x80100028 + 0xA, 0xF000);
        put_half(0x801000E2, 0);
        put_half(0x801000E4, 0xFFFF);
        put_word(0x1F8001CC, u32(y) << 16);
        ctx.gpr[2] = 0;  // the cell entry
        ctx.gpr[4] = 0xFFFF;
        ctx.gpr[9] = 0x801000E2;   // t1, the list pool
        ctx.gpr[12] = 0x1F8001C8;  // t4, the point
        ctx.gpr[14] = 0;           // t6, the best height
        ctx.gpr[15] = 0x80100028;  // t7, the planes
        ctx.gpr[31] = 0x80109000;
        return checks_in(call("stage-f-01", 0x8012F550, 0));
    }
};

// A plane that holds the point but lies outside the window is left by a branch of the window test, which checks at
// the step to the next entry; a plane in the window is taken by the arm after that test, which runs on into the step.
TEST_F(StageFGridChecks, TheWindowTestsCheckWhereTheyBranchToTheNextEntry) {
    // The ground query: the plane at 0 lies beyond y -10, and in the window of y 0.
    EXPECT_EQ(checks_of(0x8012F1BC, 0, -10),
              "8012F27C 8012F378 8012F3AC 8012F3C4 8012F400 8012F284 8012F408 8012F460 9000");
    EXPECT_EQ(checks_of(0x8012F1BC, 0, 0),
              "8012F27C 8012F378 8012F3AC 8012F3C4 8012F3F4 8012F284 8012F408 8012F410 8012F468 9000");
    // The surface-flag query's walk, entered as its first piece leaves it, with the point's y at 10 (short of the
    // plane) and at -40.
    EXPECT_EQ(walk_checks(10), "8012F630 8012F664 8012F67C 8012F6A0 8012F568 8012F6A8 8012F6B8 9000");
    EXPECT_EQ(walk_checks(-40), "8012F630 8012F664 8012F67C 8012F698 8012F568 8012F6A8 8012F6B0 8012F6C4");
    // The push-out: the plane at 0 lies short of y 10, and in the window of y 0, which leads to the edge push.
    EXPECT_EQ(checks_of(0x8012EE08, 0x8000, 10),
              "8012EF08 8012F02C 8012F060 8012F078 8012F10C 8012EF10 8012F114 8012F164 9000");
    EXPECT_EQ(checks_of(0x8012EE08, 0x8000, 0),
              "8012EF08 8012F02C 8012F060 8012F078 8012F0AC 8012EF10 8012F114 8012F11C 8012EB7C");
}
