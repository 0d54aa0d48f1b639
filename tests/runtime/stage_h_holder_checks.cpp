// Which of stage H's modules hold the chain pass, the reaction to kind 106, the swing-point contact and the list
// passes: each routine stands in the modules that name it as theirs, and in no other.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

struct StageHHolders : CheckRuns {};

TEST_F(StageHHolders, EachRoutineStandsOnlyInItsOwnModules) {
    struct Holding {
        u32 entry;
        bool in_01, in_06, in_08;
    };
    const Holding holdings[] = {
        {0x8010A47C, true, true, false},  // the chain against the first list
        {0x80109458, true, true, true},   // the reaction to kind 106
        {0x80109ED8, true, true, true},   // the swing-point contact
        {0x8010AEC0, true, true, false},  // the same, finding the anchor itself
        {0x8010AF60, true, false, true},  // the first list on its own
        {0x8010B078, true, false, true},  // the second list on its own
    };
    const host::Module h01 = built("stage-h-01"), h06 = built("stage-h-06"), h08 = built("stage-h-08");
    for (const Holding& holding : holdings) {
        SCOPED_TRACE(std::to_string(holding.entry));
        EXPECT_EQ(h01.find(holding.entry) != nullptr, holding.in_01);
        EXPECT_EQ(h06.find(holding.entry) != nullptr, holding.in_06);
        EXPECT_EQ(h08.find(holding.entry) != nullptr, holding.in_08);
    }
}

}  // namespace
