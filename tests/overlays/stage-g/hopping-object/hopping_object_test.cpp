/*
 * Tests four routines behind an object that hops about and can be held beside a parent. A driver
 * chooses by lifecycle and calls the worker, the worker chooses by variant and scene phase, and
 * the hop step moves the object through the air; a separate placement routine sets it beside a
 * reference. The driver and worker tests check that the next routine is called, and the called
 * bodies have tests of their own. The lifecycle, the step and the scene phase carry progress
 * between runs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// parent is reached through self +0x10, and l1 and l2 through parent +0xD0 and +0xDC; the held
// position is built from the last two.
constexpr Record self = record(0), parent = record(1), l1 = record(2), l2 = record(3);
// worker and hop_step are part of the tested overlay but appear here as expected calls, so the
// driver and worker cases stay independent of what those routines do.
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624, worker = 0x8011BC0C, hop_step = 0x8011BACC,
                  resident_rand = 0x8009A450, resident_80074590 = 0x80074590;
// fine_y is a 32-bit height with 16 fraction bits, and its upper half is the whole-number y at
// +0x32. Writing only that half, as landing does, keeps the fraction. Speeds are scaled by 256
// before they are added to it.
constexpr Place life = self.u8(4), step = self.u8(5), variant = self.u8(3), hop_wait_timer = self.s16(0x40),
                vertical_speed = self.s16(0x4A), hop_turn_rate = self.s16(0x52), heading = self.s16(0x56),
                angle_58 = self.s16(0x58), fine_y = self.s32(0x30), progress_800BF816 = mem.u8(0x800BF816),
                scene_phase = mem.u8(0x800BF9FA), hop_hold = mem.u8(0x800BFA02);

// The positions of variants 0 and 1: x, y, z.
const Values positions{mem.u16(0x8012A208), {11, 0xFFCE, 33, 7, 100, 9}};

// Set-up is tried again on later runs, because lifecycle stays 0 while resident_80051B70 answers
// nonzero. Ending takes two runs: a clear byte at 0x800BF816 only sets lifecycle 3 and skips the
// worker, and the next run passes the object to resident_8007A624. resident_800517F8 is reached
// only when resident_8007778C answers nonzero.
TEST(HoppingObject, DriverSetsUpRunsAndEnds) {
    // The shared setting is a running object, so a case names just what differs. Each variant
    // takes three halves of the position table, which puts variant 1 at 7, 100, 9. The 0xEE fill
    // proves that set-up clears all three halves from +0x54, among them heading and angle_58.
    play({"stage-g-01", 0x8011BE48, {self}, {{life, 1}, {progress_800BF816, 1}}},
         {
             {"set-up waits while resident_80051B70 answers nonzero, 100 left in v1",
              {life, 0},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 55}},
              only() + Values{v1, 100}},
             {"set-up at the variant's position",
              {positions, {life, 0}, {variant, 1}, fill(self + 0x54, 6, 0xEE), {hop_wait_timer, 5}, {self.u8(0x2B), 9}},
              {},
              {{resident_80051B70, self, 12, 55}},
              only({{self.s16(0x80), {100, 200, 100, 200}},
                    {self.u8(0), 1},
                    {self.u8(0x2B), 0},
                    {self.u16(0x2E), 7},
                    {self.u16(0x32), 100},
                    {self.u16(0x36), 9},
                    {self.u16(0x54), {0, 0, 0}},
                    {hop_wait_timer, 0},
                    {life, 1}})
                  + Values{v1, 9},
              1},
             {"with byte 0x800BF816 clear it ends", {progress_800BF816, 0}, {}, {}, only({life, 3}), 3},
             {"runs its worker, resident_8007778C answers 0",
              {},
              {},
              {{worker, self}, {resident_8007778C, self}},
              only()},
             {"resident_8007778C answers 1",
              {},
              {resident_8007778C, 1},
              {{worker, self}, {resident_8007778C, self}, {resident_800517F8, self}},
              only()},
             {"lifecycle 2 hands it to resident_8007A624", {life, 2}, {}, {{resident_8007A624, self}}, only()},
             {"so does ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"above that nothing, the tree's last test left in v0", {life, 4}, {}, {}, only(), 0},
         });
}

// The parent's heading is 0x123; its records L1 and L2 average to x 1500, y 15 and z -1 (the sum -3 rounds toward
// zero).
const Values parent_links{{self.u32(0x10), parent},  {parent.u32(0xD0), l1},         {parent.u32(0xDC), l2},
                          {parent.s16(0x56), 0x123}, {l1.s32(0x2C), {1001, 10, -3}}, {l2.s32(0x2C), {2000, 20, 0}}};
// Sine and cosine are scaled so that 4096 is one. These answers stand for 1 and one half, which
// turns a distance of 64 into 64 along x and 32 along z.
const Answers cos_and_sin{{math::cos, 4096}, {math::sin, 2048}};
// Both calls must receive the parent's heading, not the one self holds.
const Calls cos_and_sin_of_heading{{math::cos, 0x123}, {math::sin, 0x123}};
// 64 added to x, 32 taken from z, 96 added to y.
const Values held{{self.s16(0x2E), 1564}, {self.s16(0x36), -33}, {self.s16(0x32), 111}, {angle_58, 0}};

// The two variants share the hop and the hold but follow different phases: variant 0 hops in 1, is
// held in 2 and ends in 3, while variant 1 hops in 3, is held in 4 and is placed in 5. Phase 5
// spreads over several runs through step: the first run places the object, and later ones raise
// angle_58 by 160 until it reaches 1024.
TEST(HoppingObject, WorkerFollowsTheScenePhase) {
    // angle_58 starts at 77 so that the 0 written while held shows up, and so that one raise gives
    // 77 + 160 = 237. From 900 the sum would be 1060, which is cut to 1024, and that same run
    // publishes the object and moves the scene to phase 6.
    play({"stage-g-01", 0x8011BC0C, {self}, {parent_links, {angle_58, 77}, {life, 1}}, cos_and_sin},
         {
             {"variant 0 hops in phase 1", {scene_phase, 1}, {}, {{hop_step, self}}, only()},
             {"variant 0 is held beside its parent in phase 2",
              {scene_phase, 2},
              {},
              cos_and_sin_of_heading,
              only(held)},
             {"variant 0 ends in phase 3", {scene_phase, 3}, {}, {}, only({life, 3})},
             {"variant 0 does nothing in phase 0", {scene_phase, 0}, {}, {}, only()},
             {"variant 0 has no phase 4", {scene_phase, 4}, {}, {}, only()},
             {"variant 1 hops in phase 3", {{scene_phase, 3}, {variant, 1}}, {}, {{hop_step, self}}, only()},
             {"variant 1 is held beside its parent with heading 2560 in phase 4",
              {{scene_phase, 4}, {variant, 1}},
              {},
              cos_and_sin_of_heading,
              only(held + Values{{heading, 2560}})},
             {"variant 1 has no phase 2", {{scene_phase, 2}, {variant, 1}}, {}, {}, only()},
             {"variant 1 has no phase 6", {{scene_phase, 6}, {variant, 1}}, {}, {}, only()},
             {"variant 2 does nothing", {{scene_phase, 1}, {variant, 2}}, {}, {}, only()},
             {"phase 5 places variant 1",
              {{scene_phase, 5}, {variant, 1}},
              {},
              {},
              only({{self.s16(0x2E), 10120}, {self.s16(0x32), -1833}, {self.s16(0x36), 8557}, {step, 1}})},
             {"then it raises +0x58", {{scene_phase, 5}, {variant, 1}, {step, 1}}, {}, {}, only({angle_58, 237})},
             {"and on reaching 1024 writes itself to handled_object_ptr and sets phase 6",
              {{scene_phase, 5}, {variant, 1}, {step, 1}, {angle_58, 900}},
              {},
              {},
              only({{angle_58, 1024}, {mem.u32(0x800BF844), self}, {mem.u8(0x800BF9FE), 1}, {scene_phase, 6}})},
             {"a later step of phase 5 does nothing", {{scene_phase, 5}, {variant, 1}, {step, 2}}, {}, {}, only()},
         });
}

// Step 0 is the ground and step 1 the air. The wait is counted down before it is tested, so timers
// of 0 and 1 both take off at once, leaving -1 and 0. In the air the speed gains 896 first and the
// new value moves the object: -4608 becomes -3712, and y changes by -3712 * 256. Height grows
// downward, so landing means that y has reached or passed the variant's own y while the speed is
// no longer negative.
TEST(HoppingObject, HopsWaitsAndLands) {
    // Variant 1 makes 100 the landing height. The turn rate is 256 minus the low nine bits of the
    // first number, so 0x3FF gives 256 - 511 = -255 and 0x200 gives the maximum, 256. For variant
    // 0 the table's 0xFFCE reads as -50, and an object at -60 is still above it and stays in the
    // air.
    play({"stage-g-01", 0x8011BACC, {self}, {positions, {variant, 1}}},
         {
             {"held on the ground", {{hop_hold, 3}, {hop_wait_timer, 5}}, {}, {}, only()},
             {"waits on the ground", {{hop_hold, 2}, {hop_wait_timer, 5}}, {}, {}, only({hop_wait_timer, 4})},
             {"takes off after the set-up's zero",
              {hop_wait_timer, 0},
              {resident_rand, {0x3FF, 0x1FF}},
              {resident_rand, resident_rand},
              only({{hop_wait_timer, -1}, {vertical_speed, -4608}, {hop_turn_rate, -255}, {angle_58, 0xFF}, {step, 1}})
                  + Values{v1, 1}},
             {"the largest hop turn rate",
              {hop_wait_timer, 1},
              {resident_rand, {0x200, 0}},
              {resident_rand, resident_rand},
              only({{hop_wait_timer, 0}, {vertical_speed, -4608}, {hop_turn_rate, 256}, {angle_58, 0}, {step, 1}})},
             {"rises under gravity and turns",
              {{step, 1}, {vertical_speed, -4608}, {hop_turn_rate, -255}, {heading, 100}, {fine_y, 50 << 16}},
              {},
              {},
              only({{vertical_speed, -3712}, {heading, -155}, {fine_y, (50 << 16) - 3712 * 256}})
                  + Values{{a0, -3712 * 256}, {v1, 100 << 16}}},
             {"lands on its position's y, keeping the fraction",
              {{step, 1}, {vertical_speed, -896}, {fine_y, (100 << 16) + 0x1234}, {angle_58, 40}},
              {resident_rand, 0x1FF},
              {resident_rand, {resident_80074590, 14, -5, -25}},
              only({{vertical_speed, 0}, {self.u16(0x32), 100}, {angle_58, 0}, {hop_wait_timer, 0x7F}, {step, 0}})},
             {"lands at exactly its height",
              {{step, 1}, {vertical_speed, -896}, {fine_y, 100 << 16}},
              {},
              {resident_rand, resident_80074590},
              only({{vertical_speed, 0}, {step, 0}})},
             {"a position y below zero is compared signed",
              {{step, 1}, {variant, 0}, {vertical_speed, -896}, {fine_y, -60 << 16}},
              {},
              {},
              only({vertical_speed, 0})},
             {"a later step does nothing", {step, 2}, {}, {}, only()},
         });
}

// Takes the object, the reference, a distance and a height. The position starts from the average
// of the reference's two linked records, and angle_58 is cleared as in the worker's hold.
TEST(HoppingObject, PlacesBesideAReference) {
    // 0x10040 keeps only 0x40, or 64, so the result equals the worker's held position.
    play({"stage-g-01", 0x8011BFF4, {self, parent, 0x10040, 96}, {parent_links, {angle_58, 77}}, cos_and_sin},
         {{"only the low half of the distance counts", {}, {}, cos_and_sin_of_heading, only(held)}});
    // 0xFFC0 is read as -64, which reverses both offsets: x is 1500 - 64 = 1436 and z is -1 + 32 =
    // 31. The height of -10 gives 15 - 10 = 5.
    play({"stage-g-01", 0x8011BFF4, {self, parent, 0xFFC0, -10}, {parent_links, {angle_58, 77}}, cos_and_sin},
         {{"a negative distance and a negative height",
           {},
           {},
           cos_and_sin_of_heading,
           only({{self.s16(0x2E), 1436}, {self.s16(0x36), 31}, {self.s16(0x32), 5}, {angle_58, 0}})}});
}

}  // namespace
}  // namespace test
