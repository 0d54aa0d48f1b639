/*
 * Plays the routine at 0x8012364C, which runs as a small state machine on the record's phase byte
 * at +0x78. Phase 0 spawns, clears the progress byte and moves to phase 1, where the routine
 * answers 1 once that byte holds exactly 2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address spawn_summoned = 0x8011A43C;
constexpr Place phase_byte = self.u8(0x78), progress_800BF9EB = mem.u8(0x800BF9EB);

TEST(CompanionWait, SpawnsThenWaitsForTheProgressByte) {
    // The shared 2 is stale in phase 0, where leaving it would end the wait at once, and is the
    // awaited value in the third case.
    play({"stage-e-12", 0x8012364C, {self}, {{progress_800BF9EB, 2}}},
         {
             {"the first call clears progress byte 0x800BF9EB",
              {},
              {spawn_summoned, companion},
              {{spawn_summoned, self, 0}},
              only({{phase_byte, 1}, {progress_800BF9EB, 0}}),
              0},
             {"no companion free: it waits all the same",
              {},
              {spawn_summoned, 0},
              {spawn_summoned},
              only({{phase_byte, 1}, {progress_800BF9EB, 0}}),
              0},
             {"the byte holds 2", {phase_byte, 1}, {}, {}, only(), 1},
             {"not yet", {{phase_byte, 1}, {progress_800BF9EB, 3}}, {}, {}, only(), 0},
             {"another phase", {phase_byte, 2}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
