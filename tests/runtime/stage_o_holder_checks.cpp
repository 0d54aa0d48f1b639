// Which of stage O's modules hold the proximity test, the firing moves and the routines of stages D and H at stage O's
// addresses, with their secondary entries: each export stands in the modules that are its holders, and in no other.
#include <string>

#include "tests/runtime/check_runs.h"

namespace {

struct StageOHolders : CheckRuns {};

// Bit n of `modules` stands for stage-o-n; the modules without lists yet are left out.
TEST_F(StageOHolders, NamedHoldersAndEntriesStandInTheirModulesAlone) {
    struct Holding {
        u32 entry;
        u32 modules;
    };
    constexpr auto in = [](std::initializer_list<int> numbers) {
        u32 bits = 0;
        for (int n : numbers) bits |= 1u << n;
        return bits;
    };
    const Holding holdings[] = {
        {0x8010DC20, in({1, 3, 4, 9})},  // the proximity test
        {0x8010DC48, in({4})},           // ... entered past its gate
        {0x801108C0, in({1, 9})},        // the random burst
        {0x801109B0, in({9})},           // the homing move
        {0x80110AA0, in({9})},
        {0x80110B28, in({1, 9})},
        {0x80110BD0, in({9})},  // the fixed burst
        {0x80110D4C, in({9})},
        {0x80110D7C, in({1, 9})},
        {0x80110DE8, in({1})},
        {0x80110FD4, in({1})},
        {0x8010D108, in({4})},  // stage H's follow step
        {0x8010D158, in({4})},  // ... entered in its middle
        {0x8010D188, in({4})},
        {0x8010D288, in({4})},
        {0x8010A870, in({2, 5})},            // stage D's support test
        {0x8010DA50, in({1, 3, 4, 9, 10})},  // stage H's rising record
    };
    for (const int n : {1, 2, 3, 4, 5, 9, 10}) {
        const host::Module module = built("stage-o-" + std::string(n < 10 ? "0" : "") + std::to_string(n));
        for (const Holding& holding : holdings) {
            EXPECT_EQ(module.find(holding.entry) != nullptr, (holding.modules >> n & 1) != 0)
                << module.name() << " " << std::hex << holding.entry;
        }
    }
}

}  // namespace
