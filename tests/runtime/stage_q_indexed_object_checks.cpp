// Stage Q's indexed object: where its companion's last parameter is stored, and what its alias bodies hold.
#include <cstdio>
#include <string>
#include <utility>

#include "tests/runtime/check_runs.h"

namespace {

constexpr u32 record = 0x80100000;
enum Register { v0 = 2, s1 = 17, sp = 29, ra = 31 };

struct StageQIndexedObjectChecks : CheckRuns {};

// Both arms of the companion's set-up load their third value and run into the block at 0x8010C4A4, whose first
// instruction stores it at +0x54: the arms have no room for it (six and five instructions), and the block's other store
// is the link at +0x10 in the jump's delay slot. Resumed after the spawn, the companion is the object itself here, so
// the index 0 that it reads becomes 1 and the second arm runs (3309 = 0x0CED).
TEST_F(StageQIndexedObjectChecks, TheCompanionsThirdParameterIsStoredInTheSharedBlock) {
    memory.fill(0);
    ctx.gpr[v0] = ctx.gpr[s1] = record;
    ctx.gpr[sp] = 0x801000E0;
    ctx.gpr[ra] = 0x80109000;
    const host::Module module = built("stage-q-01");
    ASSERT_NE(module.store_mark(), nullptr);
    u32 third = 0, link = 0;
    on_note = [&] {
        if (third == 0 && memory[0x54] == 0xED && memory[0x55] == 0x0C) third = *module.store_mark();
        if (link == 0 && memory[0x10] == 0x00 && memory[0x12] == 0x10) link = *module.store_mark();
    };
    call(module, 0x8010C2E0, 0x8010C424);
    on_note = nullptr;
    EXPECT_EQ(third, 0x8010C4A4u);
    EXPECT_EQ(link, 0x8010C4ACu);
}

// In stage-q-04 the alias body of each routine starts at its lowest secondary entry: the blocks before it are the
// main body's alone.
TEST_F(StageQIndexedObjectChecks, TheAliasBodiesStartAtTheirFirstSecondaryEntries) {
    const std::pair<u32, u32> refused[] = {
        {0x8010C308, 0x8010C2E0}, {0x8010C03C, 0x8010C01C}, {0x8010BD2C, 0x8010BD00},
        {0x8010BD2C, 0x8010BD24}, {0x8010BE40, 0x8010BE20},
    };
    const host::Module module = built("stage-q-04");
    for (const auto& [stub, before] : refused) {
        char bad[32];
        std::snprintf(bad, sizeof bad, "%X/%X", stub & 0xFFFF, before & 0xFFFF);
        EXPECT_EQ(matches(call(module, stub, before), "bad ([0-9A-F/]+)", "$1"), bad) << std::hex << stub;
    }
}

}  // namespace
