// What the start of stage Z's glide routine reads, in order, and of stage T's copy, its five-state motion routine:
// back from the ground probe it reads the push +0x142 and the speed +0x44, then the facing flag +0x147 once to pick
// the start speed if both are 0, and once for the angles. For the two bytes +0x14A and +0x149, each set to the flag
// plus 2, stage Z reads the flag once for each and stage T once for both; then the sub-state +6, and the run goes on
// with +0x40.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { s1 = 17, sp = 29, ra = 31 };

struct GlideStartChecks : CheckRuns {
    /// The guest loads of the start of `module`'s glide routine at `entry`, from the return `resume` of its ground
    /// probe, with the speed `speed` and the facing flag `facing`, up to the run's first call; as "half:142" for the
    /// halfword at +0x142.
    std::string loads_from_the_probe(const char* module, u32 entry, u32 resume, u16 speed, u8 facing) {
        memory.fill(0);
        put_half(record + 0x44, speed);
        memory[0x47] = facing;  // +0x147
        ctx.gpr[s1] = record;
        ctx.gpr[sp] = 0x801000C0;
        ctx.gpr[ra] = 0x80109000;
        put_word(0x801000D8, 0x80109000);  // sp+0x18: the saved ra
        return matches(call(module, entry, resume), "(word|half|byte) 0?([0-9A-F]+)/", "$1:$2");
    }
};

TEST_F(GlideStartChecks, StageZReadsTheFacingFlagForEachByteAndStageTOnceForBoth) {
    for (const u8 facing : {0, 1}) {
        EXPECT_EQ(loads_from_the_probe("stage-z-01", 0x8010F948, 0x8010F9CC, 0, facing),
                  "half:142 half:44 byte:147 byte:147 byte:147 byte:147 byte:6 half:40")
            << "at rest, facing " << int(facing);
        EXPECT_EQ(loads_from_the_probe("stage-z-01", 0x8010F948, 0x8010F9CC, 0x300, facing),
                  "half:142 half:44 byte:147 byte:147 byte:147 byte:6 half:40")
            << "moving, facing " << int(facing);
        EXPECT_EQ(loads_from_the_probe("stage-t-01", 0x80109F7C, 0x8010A000, 0, facing),
                  "half:142 half:44 byte:147 byte:147 byte:147 byte:6 half:40")
            << "at rest, facing " << int(facing);
        EXPECT_EQ(loads_from_the_probe("stage-t-01", 0x80109F7C, 0x8010A000, 0x300, facing),
                  "half:142 half:44 byte:147 byte:147 byte:6 half:40")
            << "moving, facing " << int(facing);
    }
}

}  // namespace
