/*
 * Runs the routine at 0x8010A1D0, which keeps a point in scratchpad memory in step with the main
 * actor. The byte at +2 of its record chooses the work: 0 sets the point up and runs on into
 * following, 1 only follows, and 2 does nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), actor{0x800E7E80};
constexpr Address follow_main_actor = 0x8010A1D0, resident_8006E3F4 = 0x8006E3F4;
constexpr Place state = self.u8(2), heading = self.u16(0x56), point_x = mem.s16(0x1F8000D2),
                point_y = mem.s16(0x1F8000D6), point_z = mem.s16(0x1F8000DA), scratch_1F8000EE = mem.s16(0x1F8000EE),
                actor_y = actor.s16(0x32), actor_z = actor.s16(0x36);

// The second argument is the main actor's address plus 0x2C.
const Calls followed{{resident_8006E3F4, self, 0x800E7EAC, with({{ra, 0x8010A254}})}};

TEST(StageSScratchPointRoutine, SetsTheScratchPointUpAndThenFollowsTheMainActor) {
    // An actor y of 1000 gives 1000 - 220 = 780. An actor z of 3900 is 100 past 3800, so half of
    // that comes off 3700 and leaves 3650. The heading starts at 0x321 so that clearing it shows.
    play({"stage-s-01", follow_main_actor, {self}, {{actor_y, 1000}, {heading, 0x321}}},
         {
             // The set-up runs straight on into the follow step, which sets z anew.
             {.name = "the first run",
              .given = {{state, 0}, {actor_z, 3900}},
              .calls = followed,
              .stores = {{heading, 0},
                         {scratch_1F8000EE, -1750},
                         {state, 1},
                         {point_x, 3433},
                         {point_z, 3700},
                         {point_y, 780},
                         {point_z, 3650},
                         {point_y, 780}}},
             {"following", {{state, 1}, {actor_z, 3900}}, {}, followed, only({{point_z, 3650}, {point_y, 780}})},
             {"another state", {state, 2}, {}, {}, only()},
         });
}

TEST(StageSScratchPointRoutine, TheScratchPointZLosesHalfOfHowFarTheMainActorsZIsPast3800) {
    const auto at = [](const char* name, s32 z, s32 point_z_value) {
        return Row{name, {actor_z, z}, {}, followed, {point_z, point_z_value}};
    };
    // At 3802 the excess of 2 halves to 1 and gives 3699. An excess of 0x8000 is negative as a
    // signed halfword, so it counts as not past 3800.
    play({"stage-s-02", follow_main_actor, {self}, {{state, 1}, {actor_y, 10}}},
         {
             at("before 3800", -5000, 3700),
             at("at 3800", 3800, 3700),
             at("one past, halved to nothing", 3801, 3700),
             at("two past", 3802, 3699),
             at("so far past that the difference wraps", 3800 + 0x8000, 3700),
             // Only the low halves count: a y of -32752 less 220 wraps to 32564.
             {"the y half wraps", {actor_y, -0x7FF0}, {}, followed, {point_y, 0x10000 - 0x7FF0 - 220}},
         });
}

}  // namespace
}  // namespace test
