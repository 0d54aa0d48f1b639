/*
 * Two routines move a record through the same three-step sequence, and each row seeds memory, runs
 * one of them and checks its calls, its writes and its return value. The byte at +0x78 of the
 * record picks the step: step 0 acts at once, while steps 1 and 2 act only with progress_800BF80E
 * at 1. Step 2 returns 1 where the other steps return 0. Rows that hold for both routines are kept
 * in one shared list.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// spawn_type_5 (stage E): "the child spawner"
constexpr Address resident_800440E4 = 0x800440E4, resident_8004D604 = 0x8004D604, resident_80074810 = 0x80074810,
                  spawn_type_5 = 0x80115D84, spawn_variant_2_prop = 0x8012C2B4;
// The step is kept in the record passed as the argument, while the two progress bytes sit at fixed
// addresses: one is the gate the steps wait on, the other takes the closing number.
constexpr Place step_byte = self.u8(0x78), progress_800BF80E = mem.u8(0x800BF80E),
                progress_800BF9FA = mem.u8(0x800BF9FA);
constexpr u32 main_actor = 0x800E7E80;

TEST(MainActorSequences, CallForTheMainActorInThreeSteps) {
    // An empty only() means that a waiting step writes nothing. A step byte of 3 stays idle even
    // with the gate open.
    const Rows later{
        {"step 1 waits", {step_byte, 1}, {}, {}, only(), 0},
        {"step 1",
         {{step_byte, 1}, {progress_800BF80E, 1}},
         {},
         {{resident_800440E4, main_actor, 115, 4}},
         only({step_byte, 2}),
         0},
        {"step 2 waits", {step_byte, 2}, {}, {}, only(), 0},
        {"past the end", {{step_byte, 3}, {progress_800BF80E, 1}}, {}, {}, only(), 0},
    };
    play({"stage-e-01", 0x8011FB80, {self}}, later);
    play({"stage-e-01", 0x8011FC88, {self}}, later);
    play({"stage-e-01", 0x8011FB80, {self}},
         {
             {"step 0",
              {},
              {},
              {{resident_8004D604, 43, 1}, {resident_800440E4, main_actor, 114, 4}, {spawn_type_5, self}},
              only({step_byte, 1}),
              0},
             {"step 2",
              {{step_byte, 2}, {progress_800BF80E, 1}},
              {},
              {{resident_800440E4, main_actor, 2, 4}, {resident_80074810, 150, 0}},
              only({{progress_800BF9FA, 23}}),
              1},
         });
    // Unlike the routine above, this one makes no resident_8004D604 call, and it closes with 24
    // instead of 23.
    play({"stage-e-01", 0x8011FC88, {self}}, {
                                                 {"step 0",
                                                  {},
                                                  {},
                                                  {{resident_800440E4, main_actor, 114, 4}, spawn_variant_2_prop},
                                                  only({step_byte, 1}),
                                                  0},
                                                 {"step 2",
                                                  {{step_byte, 2}, {progress_800BF80E, 1}},
                                                  {},
                                                  {{resident_800440E4, main_actor, 2, 4}, {resident_80074810, 150, 0}},
                                                  only({{progress_800BF9FA, 24}}),
                                                  1},
                                             });
}

}  // namespace
}  // namespace test
