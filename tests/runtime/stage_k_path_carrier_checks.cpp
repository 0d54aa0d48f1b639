// The blocks that stage K's path carrier passes from its phase table to the carry: a block of one instruction runs on
// into the next, so the fifth cue's phase advance and the shared end of the two path steps run through their own
// blocks.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s0 = 16, s2 = 18, sp = 29, ra = 31 };

struct StageKPathCarrierChecks : CheckRuns {
    static std::string blocks(const std::string& noted) { return matches(noted, "(^|, )block ([0-9A-F]+)", "$2"); }
};

struct CarryFrame {
    u8 phase, cue;
    u16 next_point;
    const char* blocks;
};

// From the return of the per-frame animation call to the offset turn of the carry, in the carrying section.
TEST_F(StageKPathCarrierChecks, EachPhaseReachesTheCarryThroughItsBlocks) {
    const CarryFrame frames[] = {
        {3, 5, 0, "F6FC F720 F734 F898 F8AC F8B0 F978"},                   // the fifth cue: the advance runs on
        {3, 0, 0, "F6FC F720 F734 F898 F978"},                             // no cue: straight to the carry
        {1, 4, 0xFFFF, "F6FC F720 F734 F7CC F830 F844 F8B0 F978"},         // leaving the first path shares the advance
        {0, 1, 379, "F6FC F720 F734 F750 F764 F784 F968 F970 F974 F978"},  // the first path's last point
        {5, 0, 239, "F6FC F720 F734 F910 F924 F968 F970 F974 F978"},       // the second path's last point
        {5, 0, 10, "F6FC F720 F734 F910 F924 F968 F978"},
        {6, 0, 0, "F6FC F720 F974 F978"},  // past the phases: no end-of-path store on the way
    };
    for (const CarryFrame& frame : frames) {
        memory = {};
        memory[0x04] = 1;  // running
        memory[0x05] = frame.phase;
        memory[0x71] = 1;  // area_section: carrying
        memory[0x55] = frame.cue;
        put_half(record + 0x42, frame.next_point);
        const u32 targets[] = {0x8010F750, 0x8010F7CC, 0x8010F850, 0x8010F898, 0x8010F8C0, 0x8010F910};
        if (frame.phase < 6) put_word(0x801090E0 + 4 * frame.phase, targets[frame.phase]);
        ctx.gpr[s0] = 1;
        ctx.gpr[s2] = record;
        ctx.gpr[sp] = 0x801000E0;
        ctx.gpr[ra] = 0x8010F6FC;
        const std::string noted = call("stage-k", 0x8010F56C, 0x8010F6FC);
        EXPECT_EQ(blocks(noted), frame.blocks) << "phase " << int(frame.phase) << ": " << noted;
    }
}

}  // namespace
