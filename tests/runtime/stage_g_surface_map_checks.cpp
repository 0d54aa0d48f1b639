// Where stage G's wall push-out checks for interrupts around its walk of the regions already pushed from: the walk
// ends at the test of its count at 0x80125A64, whether the count ran out, a listed region was found or the list was
// empty, and the inside test after that test's branch checks too. And what the ground query loads of a region, and
// where the push-out loads the probe height.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

enum Register { a0 = 4, a1, a2, s0 = 16, s1, s2, s3, s4, s5, s6, s7, sp = 29, fp = 30, ra = 31 };

// Memory is mirrored every 256 bytes, so the map lies between the stack and the work words: the frame from
// 0x80100000, the position at +0x60, the offsets (all 0) at +0x70, one push region at +0x80, the cell at +0xB0, the
// list at +0xB4, the area's descriptor at +0xB8 (0x801385B8), the probe point at +0xC8 (0x1F8001C8).
struct StageGSurfaceMapChecks : CheckRuns {
    static constexpr u32 wall_push_out = 0x801258A4, frame = 0x80100000, position = 0x80100060, region = 0x80100080;

    StageGSurfaceMapChecks() {
        put_word(0x801385B8, 0x801000B4);  // list base
        put_word(0x801385BC, 0x801000B0);  // grid base
        put_word(0x801385C0, region);
        put_half(0x801000B0, 0);  // cell (0, 0): the list at its place 0
        put_half(0x801000B4, 0);
        put_half(0x801000B6, 0xFFFF);
        put_word(region + 4, 0x8001);  // a push region, edge 0 its only push edge
        put_half(region + 0x0A, u16(-4096));
        put_half(region + 0x0E, u16(-90));  // flat at y = -90
        const s16 corners[] = {-200, -200, 200, -200, 200, 200, -200, 200},
                  normals[] = {0, -256, 256, 0, 0, 256, -256, 0};
        for (u32 i = 0; i < 8; ++i) {
            put_half(region + 0x10 + 2 * i, u16(corners[i]));
            put_half(region + 0x20 + 2 * i, u16(normals[i]));
        }
        put_word(position + 4, u32(-100) << 16);  // (0, -100, 0): inside, 10 below the region
        ctx.gpr[ra] = 0x80109000;
    }

    std::string checks_of(u32 resume) { return checks_in(call("stage-g-01", wall_push_out, resume)); }
};

// The ground query reads a region's flags word once, in its band tests, and tests and keeps the value it read: over
// a ground region that it chooses, no later block reads the word again. Each edge reads the point's x before its z.
TEST_F(StageGSurfaceMapChecks, TheGroundQueryReadsTheFlagsWordOnce) {
    put_word(region + 4, 0x0001);
    put_word(position + 4, u32(-50) << 16);  // 40 above the region: within the band
    ctx.gpr[a0] = position;
    ctx.gpr[a1] = 0x80100070;
    ctx.gpr[a2] = 0;
    ctx.gpr[sp] = frame + 24;
    const std::string noted = call("stage-g-01", 0x80125C5C, 0);
    const std::string loads = matches(noted, "(^|, )word ([0-9A-F]+)/", "$2");
    // After the probe point: the flags, then the saved registers from ra down.
    EXPECT_EQ(loads.substr(loads.find("68 ")), "68 84 10 C 8 4 0");
    // The first edge: the probe point's x before its z, then the corner, then the normal.
    const std::string halves = matches(noted, "(^|, )half ([0-9A-F]+)/", "$2");
    EXPECT_EQ(halves.substr(halves.find("B4 ") + 3, 38), "1F8001CA 1F8001D2 90 92 A0 A2 1F8001CA");
}

// The push-out reads the probe height once for a region that it tests against the height window, in the block that
// takes the quotient, not once for each of the window's two tests.
TEST_F(StageGSurfaceMapChecks, ThePushOutReadsTheProbeHeightOnce) {
    ctx.gpr[a0] = position;
    ctx.gpr[a1] = 0x80100070;
    ctx.gpr[sp] = frame + 96;
    const std::string noted = call("stage-g-01", wall_push_out, 0);
    const std::string seen = matches(noted, "(^|, )block ([0-9A-F]+)/|(^|, )half (1F8001CE)/", "$2$4");
    // From the divide's checks to the chosen region's block.
    EXPECT_EQ(seen.substr(seen.find("80125B24")),
              "80125B24 80125B3C 1F8001CE 80125B64 80125B6C 80125B74 80125BA4 "
              "80125BB8 80125BC0");
}

// The first pass has pushed from no region: the empty walk's branch lands on the count's test.
TEST_F(StageGSurfaceMapChecks, TheFirstPassChecksAtTheCountTestAndTheInsideTest) {
    ctx.gpr[a0] = position;
    ctx.gpr[a1] = 0x80100070;
    ctx.gpr[sp] = frame + 96;
    EXPECT_EQ(checks_of(0),
              "80125934 80125994 801259BC 801259CC 801259F4 80125A10 80125A38 80125A64 80125A6C 80125AB4 80125A78 "
              "80125AB4 80125A78 80125AB4 80125A78 80125AB4 80125AC8 80125AD4 80125B24 80125B3C 80125B64 80125B6C "
              "80125B74 80125BB8 80125BC0 80125618");
}

// Back from the first push, the second pass finds the region in the list: the walk stops at the count's test, which
// goes on to the next entry; the list's end leaves for the write-back.
TEST_F(StageGSurfaceMapChecks, TheSecondPassSkipsTheRegionPushedFromThroughTheCountTest) {
    put_word(frame + 32, 0x801000B4);
    put_word(frame + 36, 0x801000B0);
    put_word(frame + 44, 0x80100070);
    put_word(frame + 48, position);
    put_word(frame + 92, 0x80109000);
    ctx.gpr[sp] = frame;
    ctx.gpr[s0] = 0;
    ctx.gpr[s1] = 0x1F8001C8;
    ctx.gpr[s2] = region;
    ctx.gpr[s3] = 1;
    ctx.gpr[s4] = 0x801390F0;
    ctx.gpr[s5] = frame + 16;
    ctx.gpr[s6] = 0xFFFF;
    ctx.gpr[s7] = u32(-90);
    ctx.gpr[fp] = region;
    EXPECT_EQ(checks_of(0x80125BD4),
              "801259A4 801259BC 801259CC 801259F4 80125A10 80125A38 80125A40 80125A64 80125BA4 80125BB8 80125C00 "
              "9000");
}

}  // namespace
