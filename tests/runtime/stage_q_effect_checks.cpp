// Stage Q's effect behaviours and the step that plays the event scene: what the alias bodies of stage-q-03's secondary
// entries hold.
#include <cstdio>
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

struct StageQEffectChecks : CheckRuns {};

// Each alias body starts at its routine's lowest secondary entry: a resume point before it is refused, and the refusal
// names that first entry.
TEST_F(StageQEffectChecks, TheAliasBodiesStartAtTheirFirstSecondaryEntries) {
    const struct {
        u32 stub, first, before;
    } refused[] = {{0x8010CDA4, 0x8010CDA4, 0x8010CD98}, {0x8010CDB4, 0x8010CDA4, 0x8010CD98},
                   {0x8010D6A8, 0x8010D6A8, 0x8010D6A0}, {0x8010D750, 0x8010D6A8, 0x8010D634},
                   {0x8010DE5C, 0x8010DE5C, 0x8010DE54}, {0x8010DF24, 0x8010DF24, 0x8010DF1C},
                   {0x8010CC68, 0x8010CC68, 0x8010CC50}, {0x8010CCC0, 0x8010CC68, 0x8010CBB0}};
    for (const auto& [stub, first, before] : refused) {
        char bad[32];
        std::snprintf(bad, sizeof bad, "%X/%X", first & 0xFFFF, before & 0xFFFF);
        EXPECT_EQ(matches(call("stage-q-03", stub, before), "bad ([0-9A-F/]+)", "$1"), bad) << std::hex << stub;
    }
}

}  // namespace
