/*
 * Exercises three small step routines that work on the actor whose pointer is kept in the
 * scratchpad word 0x1F800214. A return of 0 means the step is still waiting and 1 that it is done.
 * The spawning routine leaves its result in the caller's word +0x14, where the routine that sets
 * state 3 looks for it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), scratch_actor = record(1), variant = record(2);
constexpr Address pass_fixed_position = 0x8011BB38, spawn_and_keep_variant_actor = 0x8011BBE4,
                  put_variant_actor_into_state_3 = 0x8011BC1C;
constexpr Address resident_80070F00 = 0x80070F00, resident_800708B4 = 0x800708B4, spawn_variant_actor = 0x80117444,
                  resident_80041718 = 0x80041718;
constexpr Place step = self.u8(0x78), scratch_actor_ptr = mem.u32(0x1F800214);

TEST(ScratchpadSteps, PassesTheScratchpadActorAndAFixedPosition) {
    // The first call makes its requests and sets the step to 1; later calls return 0 while the
    // scratchpad actor's byte +3 is nonzero. Only the finishing call clears +0x4A, which is why it
    // starts at 77. The step is not advanced at the end, and a step of 2 returns 0 without a call.
    play({"stage-f-01", pass_fixed_position, {self}, {{scratch_actor_ptr, scratch_actor}, {self.u16(0x4A), 77}}},
         {
             {"first call",
              {},
              {},
              {{resident_80070F00, scratch_actor, 1, halves({any, 1594, any, -2800, any, 7004})},
               {resident_800708B4, 3}},
              only({step, 1}),
              0},
             {"still waiting for byte +3", {{step, 1}, {scratch_actor.u8(3), 2}}, {}, {}, only(), 0},
             {"byte +3 at 0", {step, 1}, {}, {{resident_800708B4, 1}}, only({self.u16(0x4A), 0}), 1},
             {"step byte 2", {step, 2}, {}, {}, only(), 0},
         });
}

// The pointer is swapped between two calls while the step stays at 1. The first actor's byte +3 is
// still 1, so the second call can return 1 only by loading the pointer again.
TEST(ScratchpadSteps, ReadsTheScratchpadActorAfresh) {
    Machine machine("stage-f-01");
    const Record other = machine.record();
    machine.given({{scratch_actor_ptr, scratch_actor}, {step, 1}, {scratch_actor.u8(3), 1}});
    EXPECT_EQ(machine.call(pass_fixed_position, self), 0);
    machine.given({scratch_actor_ptr, other});
    EXPECT_EQ(machine.call(pass_fixed_position, self), 1);
}

TEST(ScratchpadSteps, SpawnsTheVariantActorAndPutsItIntoState3) {
    // A failed spawn still returns 1 and stores its 0 over the old word, so the stale 9 cannot be
    // taken for an actor later.
    play({"stage-f-01",
          spawn_and_keep_variant_actor,
          {self},
          {{scratch_actor_ptr, scratch_actor}},
          {{spawn_variant_actor, variant}}},
         {
             {"a variant actor", {}, {}, {{spawn_variant_actor, scratch_actor}}, only({self.u32(0x14), variant}), 1},
             {"none to be had",
              {self.u32(0x14), 9},
              {spawn_variant_actor, 0},
              {spawn_variant_actor},
              only({self.u32(0x14), 0}),
              1},
         });
    // The null check covers only the write to byte +4; the resident_80041718 call is made either
    // way, and on the scratchpad actor rather than on self.
    play({"stage-f-01", put_variant_actor_into_state_3, {self}, {{scratch_actor_ptr, scratch_actor}}},
         {
             {"into state 3",
              {self.u32(0x14), variant},
              {},
              {{resident_80041718, scratch_actor, 0, 4}},
              only({variant.u8(4), 3}),
              1},
             {"a missing one is left alone", {}, {}, {{resident_80041718, scratch_actor, 0, 4}}, only(), 1},
         });
}

}  // namespace
}  // namespace test
