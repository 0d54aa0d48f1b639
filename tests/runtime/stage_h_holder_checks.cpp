// Which of stage H's modules hold its routines and their secondary entries, where their holders are known: each
// export stands in the modules that name it as theirs, and in no other.
#include <string>
#include <vector>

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

// Across all eighteen modules: bit n of `modules` stands for stage-h-n.
TEST_F(StageHHolders, NamedHoldersAndEntriesStandInTheirModulesAlone) {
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
        {0x8010DD30, in({1, 2, 11})},                        // the object spawner
        {0x8010BE48, in({1, 13})},                           // the follow controller
        {0x8010BF50, in({13})},                              // ... entered after its call of the resident
        {0x8010BCC8, in({13})},                              // its step, entered in its middle
        {0x8010C0A0, in({1, 13})},                           // the second empty routine
        {0x8010C098, in({1, 2, 6, 8, 10, 11, 13, 15, 17})},  // the first, as every module of the flow control
        {0x8010A7A8, in({1, 2, 6, 8, 10, 11, 13, 15, 17})},  // the phase dispatcher
        {0x8010B194, in({1, 8})},                            // the arm placement
        {0x8010D4B8, in({1, 10})},                           // the anchored timed object
        {0x8010D700, in({10})},
        {0x8010DB90, in({1, 11})},
        {0x8010DBE4, in({11})},
        {0x8010D94C, in({1})},
        {0x8010DA70, in({11})},
        {0x801123F0, in({1, 2})},  // the state actor's driver
        {0x80112660, in({1})},
        {0x801128F0, in({2})},
        {0x80110AE8, in({1})},  // the hand-over's entries
        {0x80110A30, in({3})},
        {0x80111044, in({1, 3})},         // the three-phase step
        {0x8010E550, in({1, 2, 3, 11})},  // the proximity test
        {0x8011185C, in({1})},            // aim-and-spawn's entries
        {0x801113EC, in({2})},
        {0x80111398, in({3})},
        {0x80111BE0, in({2})},        // the pitched dash's
        {0x8010E0E8, in({11})},       // the set-up actor's
        {0x80112CD8, in({2})},        // the aiming pose's
        {0x80115DEC, in({1, 4})},     // the view-wedge cells
        {0x80115FF4, in({1, 4})},     // the cell cover
        {0x80112D10, in({1, 7, 9})},  // the line drawer
        {0x80112DEC, in({7})},
        {0x80113330, in({1, 7, 11})},  // the point shell
        {0x801143BC, in({1, 7})},      // the sprite pair's exit
        {0x8011382C, in({7})},         // the dot cloud's point loop
        {0x80116778, in({1, 9})},      // the tiled backdrop's drawer
        {0x801175C0, in({1, 9})},      // the swaying strip
        {0x80117C70, in({1, 16})},     // the wobbling object
        {0x80117D7C, in({16})},
        {0x80117E40, in({1})},
        {0x80117E8C, in({1, 18})},  // the wobble's start
        {0x80117EE0, in({18})},
        {0x80117FA4, in({1, 12})},  // the shaking object
        {0x80118168, in({12})},
        {0x80118250, in({1})},
        {0x80118534, in({1, 14})},  // the table objects' spawner
        {0x80118574, in({14})},
        {0x80118588, in({1, 5, 14})},  // the morph rewrite
        {0x80118664, in({14})},
        {0x80118934, in({1, 5, 14})},  // the area completion object's first scene
        {0x80118B50, in({5, 14})},
        {0x80118C98, in({1, 5})},  // ... and its driver
        {0x80118E50, in({5})},
    };
    std::vector<host::Module> modules;
    for (int n = 1; n <= 18; ++n) modules.push_back(built((n < 10 ? "stage-h-0" : "stage-h-") + std::to_string(n)));
    for (const Holding& holding : holdings)
        for (int n = 1; n <= 18; ++n) {
            SCOPED_TRACE(std::to_string(holding.entry) + " in stage-h-" + std::to_string(n));
            EXPECT_EQ(modules[n - 1].find(holding.entry) != nullptr, (holding.modules >> n & 1) != 0);
        }
}

}  // namespace
