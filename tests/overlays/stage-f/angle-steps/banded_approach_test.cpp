/*
 * Pins how turn_toward moves the angle in a1 toward the one in a0, by a step that depends on their
 * difference and on the factor in a2. Angles are twelve bits wide, so 0x1123 and 0x123 count as
 * equal, and 0xFFF plus a step of 1 gives 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address turn_toward = 0x801129A8;

TEST(BandedTurn, StepsGrowWithTheDifference) {
    // The way follows a0 - a1 within one turn: 0x800 goes down, 0x7FF still goes up. The step is
    // not cut to the distance left, so a difference of 0x30 with factor 8 steps 0x40 and ends at
    // 0x140, past 0x130.
    const Rows rows{
        {"the same angle a turn on", {{a0, 0x1123}, {a1, 0x123}, {a2, 0}}, {}, {}, {}, 0x123},
        {"half a turn turns the negative way", {{a0, 0x900}, {a1, 0x100}, {a2, 0}}, {}, {}, {}, 0xF0},
        {"just short of half: the positive way, top band", {{a0, 0x8FF}, {a1, 0x100}, {a2, 0}}, {}, {}, {}, 0x110},
        {"top band scaled", {{a0, 0x200}, {a1, 0x100}, {a2, 4}}, {}, {}, {}, 0x180},
        {"the lowest band ignores the factor", {{a0, 0x10F}, {a1, 0x100}, {a2, 9}}, {}, {}, {}, 0x101},
        {"and the negative way", {{a0, 0x0F1}, {a1, 0x100}, {a2, 9}}, {}, {}, {}, 0xFF},
        {"wraps past zero", {{a0, 5}, {a1, 0xFFF}, {a2, 0}}, {}, {}, {}, 0},
        {"a large factor passes the target", {{a0, 0x130}, {a1, 0x100}, {a2, 8}}, {}, {}, {}, 0x140},
        {"the 0x10 to 0x1F band, scaled", {{a0, 0x110}, {a1, 0x100}, {a2, 3}}, {}, {}, {}, 0x106},
        {"the 0x20 to 0x2F band, the negative way", {{a0, 0x100}, {a1, 0x120}, {a2, 0}}, {}, {}, {}, 0x11C},
        {"the 0x30 to 0xFF band, scaled, the negative way", {{a0, 0x100}, {a1, 0x131}, {a2, 2}}, {}, {}, {}, 0x121},
    };
    play({"stage-f-01", turn_toward, {}}, rows);
}

// Both rows hold a0 at 8, yet the step is 0x10 on the negative way and 1 on the positive way, so
// the way taken also decides how a0 is measured.
TEST(BandedTurn, TheEntryAt801129C0TakesTheWayFromV0AndTheBandFromA0) {
    // func_801129A8 leaves the difference in both; entered alone, each register does its own part.
    const Rows rows{
        {"v0 turns the negative way, a0's band is the top one",
         {{v0, 0x900}, {a0, 8}, {a1, 0x100}, {a2, 0}},
         {},
         {},
         {},
         0xF0},
        {"v0 turns the positive way, a0's band is the lowest",
         {{v0, 0x100}, {a0, 8}, {a1, 0x100}, {a2, 0}},
         {},
         {},
         {},
         0x101},
    };
    for (const char* module : {"stage-f-01", "stage-f-02"}) play({module, 0x801129C0, {}}, rows);
}

}  // namespace
}  // namespace test
