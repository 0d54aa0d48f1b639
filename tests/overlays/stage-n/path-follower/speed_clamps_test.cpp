/*
 * Checks two clamps on the follower's path speed that share the lower bound 2256 and differ in the
 * upper one, 6784 or 13584. Each is entered at its start and again at its upper body, where the
 * comparison has already been made and arrives as a flag in v0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place path_speed = self.s16(0x6C);

struct Clamp {
    const char* name;
    Address entry;
    s32 upper;
};

// Each row: the speed given, the speed that it ends at, whether it was stored, and the v0 left.
struct Case {
    s32 given, ends, v0;
    bool stored;
};

TEST(PathFollowerSpeedClamps, HoldTheSpeedBetween2256AndTheUpperBound) {
    for (const Clamp& clamp : {Clamp{"6784", 0x8010E8F4, 6784}, Clamp{"13584", 0x8010E92C, 13584}}) {
        SCOPED_TRACE(clamp.name);
        const s32 upper = clamp.upper;
        // The v0 left tells which way the clamp went: 2256 after a raise, otherwise the upper
        // bound, even when nothing was stored.
        for (const Case& c : {Case{2255, 2256, 2256, true}, Case{-1, 2256, 2256, true}, Case{-32768, 2256, 2256, true},
                              Case{2256, 2256, upper, false}, Case{upper, upper, upper, false},
                              Case{upper + 1, upper, upper, true}, Case{32767, upper, upper, true}}) {
            SCOPED_TRACE(c.given);
            Machine machine("stage-n");
            machine.given({path_speed, c.given});
            machine.call(clamp.entry, self);
            // v1 keeps the speed as it was read, not as clamped. a0 ends at self + 0x60, the base
            // that the upper bodies work from.
            EXPECT_THAT(machine, Holds({{path_speed, c.ends}, {v0, c.v0}, {v1, c.given}, {a0, self + 0x60}}));
            if (c.stored)
                EXPECT_THAT(machine, Stored({path_speed, c.ends}));
            else
                EXPECT_THAT(machine, Stored({}));
        }
    }
}

TEST(PathFollowerSpeedClamps, TheUpperBodiesStoreOnlyWhenTheFlagIsClear) {
    for (const Address entry : {0x8010E918u, 0x8010E950u}) {
        const s32 upper = entry == 0x8010E918 ? 6784 : 13584;
        // A speed of 100 is far below the bound, yet a clear flag still stores the upper bound:
        // the body trusts v0 and compares nothing itself.
        play({"stage-n", entry, {}, {{a0, self + 0x60}, {path_speed, 100}}},
             {
                 {.name = "flag clear", .given = {v0, 0}, .result = upper, .stores = {{path_speed, upper}}},
                 {.name = "flag set", .given = {v0, 1}, .result = upper, .stores = {}},
             });
    }
}

}  // namespace
}  // namespace test
