/*
 * Plays the routine at 0x8011014C through the life of an object that waits to be activated, spawns
 * a child and finishes. The byte at +4 selects set-up, running, idle or finish; while it is 1, the
 * byte at +5 steps from the wait for an activation to the wait for the child. Later tests seed
 * states that earlier ones leave, so the rows read as one path, with a refusal at step 99 leading
 * back to step 0. The word at +0x14 is shared along it: the target first, the child after the
 * spawn.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), target = record(1), child = record(2), linked = record(3);
constexpr Address resident_8007778C = 0x8007778C, resident_8007E110 = 0x8007E110, resident_80040B48 = 0x80040B48,
                  resident_80040C00 = 0x80040C00, resident_80042728 = 0x80042728, resident_80042310 = 0x80042310,
                  resident_actor_alloc = 0x80072DDC, resident_80027144 = 0x80027144, resident_80074590 = 0x80074590;
// kind_active_byte is 1 after the set-up and 2 after both a refusal and the finish. main_state
// tells those two apart: a refusal leaves it at 1, the finish stores 3.
constexpr Place kind_active_byte = self.u8(0), main_state = self.u8(4), step_05 = self.u8(5),
                target_or_child = self.u32(0x14), activation_flag = self.u8(0x2B),
                completed_instance_bits = mem.u8(0x800BFA23), progress_800BF8EE = mem.u8(0x800BF8EE);
constexpr const char* holders = "stage-i-01 stage-i-02";

// Instance 2: heading 0x300, target id -9, threshold 500.
const Values tables{{self.u8(3), 2},
                    {mem.u16(0x8011C758), {0x100, 0x200, 0x300}},
                    {mem.s16(0x8011C764), {5, 6, -9}},
                    {mem.u32(0x8011C770), {0, 0, 500}}};
// Built on tables because the running steps still look things up by the instance byte at +3: the
// target id at step 0 and the threshold at step 3.
const Values running = tables + Values{{main_state, 1}, {kind_active_byte, 1}};

// A non-zero answer leaves the object untouched, so the set-up is tried again on the next call.
// The activation flag starts at 5 to show that the set-up discards an earlier activation. The 350
// stored at +0x84 matters later: half of it, 175, lifts the child and the effect.
TEST(StageIActivationObject, ANonZeroAnswerPostponesTheSetUp) {
    play({holders, 0x8011014C, {self}, tables},
         {
             {"resident_80051B70 answers non-zero", {}, {0x80051B70, 1}, {{0x80051B70, self, 1, 24}}, only()},
             {.name = "set up",
              .given = {activation_flag, 5},
              .calls = {{0x80051B70, self, 1, 24}, {0x800517F8, self}},
              .stores = {{self.u16(0x80), {160, 320, 350, 350}},
                         {kind_active_byte, 1},
                         {activation_flag, 0},
                         {self.u16(0x54), 0},
                         {main_state, 1},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0x300}}},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"main state 3", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
         });
}

// Step 0 goes to 1, or straight to 2 when 0x800BF8ED is non-zero; step 1 waits for a non-zero
// answer from resident_80042728; step 2 waits for a button. The flag is consumed even when no
// target is found or another step is running, so an activation is not queued. The button test is
// an AND of two halves: 0x20 & 0x40 is 0 and waits, 0x60 & 0x40 is 0x40 and moves on to step 3.
TEST(StageIActivationObject, ItWaitsForItsTargetAResidentAnswerAndAButton) {
    // The -9 is entry 2 of the signed table at 0x8011C764, so this call also proves that the id is
    // sign-extended.
    const Calls looked{resident_8007778C, {resident_8007E110, -9, 0}};
    play({holders, 0x8011014C, {self}, running, {resident_8007E110, target}},
         {
             {"not activated", {}, {}, {resident_8007778C}, only()},
             {"activated",
              {activation_flag, 1},
              {},
              looked + Calls{{resident_80040B48, 0x39}},
              only({{step_05, 1}, {target_or_child, target}, {activation_flag, 0}})},
             {"activated, 0x800BF8ED non-zero",
              {{activation_flag, 1}, {mem.u8(0x800BF8ED), 1}},
              {},
              looked,
              only({{step_05, 2}, {target_or_child, target}, {activation_flag, 0}})},
             {"no target", {activation_flag, 1}, {resident_8007E110, 0}, looked, only({activation_flag, 0})},
             {"awaiting resident_80042728",
              {step_05, 1},
              {},
              {resident_8007778C, {resident_80042728, with({a1, 2})}},
              only()},
             {"resident_80042728 answers",
              {step_05, 1},
              {resident_80042728, 1},
              {resident_8007778C, resident_80042728},
              only({step_05, 2})},
             {"an activation mid-way is cleared",
              {{step_05, 2}, {activation_flag, 1}},
              {},
              {resident_8007778C},
              only({activation_flag, 0})},
             {"a button outside the mask",
              {{step_05, 2}, {mem.u16(0x800E7E68), 0x20}, {mem.u16(0x1F800174), 0x40}},
              {},
              {resident_8007778C},
              only()},
             {"a button of the mask",
              {{step_05, 2}, {mem.u16(0x800E7E68), 0x60}, {mem.u16(0x1F800174), 0x40}},
              {},
              {resident_8007778C},
              only({step_05, 3})},
             {"refused, next call starts over",
              {{step_05, 99}, {kind_active_byte, 2}},
              {},
              {resident_8007778C},
              only({{kind_active_byte, 1}, {step_05, 0}})},
             {"a step past the list",
              {{step_05, 5}, {activation_flag, 1}},
              {},
              {resident_8007778C},
              only({activation_flag, 0})},
         });
}

// Step 3 compares the word at 0x800BF874 with the instance's threshold: 499 is refused, 500
// spawns. The comparison is unsigned, so 0x80000000 spawns too, where a signed one would refuse
// it. A refusal parks the object at step 99 with kind_active_byte 2, the state from which the
// previous test starts over.
TEST(StageIActivationObject, TheCounterDecidesWhetherTheChildIsSpawned) {
    const Values at_threshold_test = running + Values{{step_05, 3},           {target_or_child, target},
                                                      {target.u8(4), 1},      {self.u16(0x2E), {1000}},
                                                      {self.u16(0x32), 2000}, {self.u16(0x36), 3000},
                                                      {self.s16(0x84), 350},  {self.u8(3), 2},
                                                      {child.u8(0x28), 0x01}};
    // A refusal releases the target: its +4 becomes 2 and the pointer at +0x14 is cleared, so a
    // fresh activation has to look it up again.
    const Values target_set_to_2{{target.u8(4), 2}, {target_or_child, 0}};
    // The child takes the object's position with the middle half lowered by 350 / 2, giving 1825.
    // Its +0x28 goes from 0x01 to 0x81, so bit 0x80 is added and the other bits are kept. The
    // target's +4 has to be set in this same call, because +0x14 now points to the child.
    const Values spawned{{child.u32(0x1C), 0x8004C930},
                         {child.u16(0x2E), 1000},
                         {child.u16(0x32), 2000 - 175},
                         {child.u16(0x36), 3000},
                         {child.u8(0x28), 0x81},
                         {child.u8(3), 45},
                         {target_or_child, child},
                         {step_05, 4},
                         {target.u8(4), 2}};
    // The halving rounds toward zero: -3 gives -1 and 2000 + 1 is 2001, where a plain arithmetic
    // shift would give 2002. When the allocation answers 0 the step stays 3, so the spawn is tried
    // again on the next call.
    play({holders, 0x8011014C, {self}, at_threshold_test, {resident_actor_alloc, child}},
         {
             {"below the threshold",
              {mem.u32(0x800BF874), 499},
              {},
              {resident_8007778C, {resident_80042310, with({{a0, 0x800C0000}, {a1, 2}})}},
              only(target_set_to_2 + Values{{kind_active_byte, 2}, {step_05, 99}})},
             {"at the threshold",
              {mem.u32(0x800BF874), 500},
              {},
              {resident_8007778C, {resident_actor_alloc, self, 0, 5, 4}},
              only(spawned)},
             {"unsigned", {mem.u32(0x800BF874), 0x80000000}, {}, {resident_8007778C, resident_actor_alloc}, spawned},
             {"a negative +0x84 halved toward zero",
              {{mem.u32(0x800BF874), 500}, {self.s16(0x84), -3}},
              {},
              {resident_8007778C, resident_actor_alloc},
              {child.u16(0x32), 2001}},
             {"a target whose +4 is 2 stays",
              {{mem.u32(0x800BF874), 500}, {target.u8(4), 2}},
              {},
              {resident_8007778C, resident_actor_alloc},
              {{target.u8(4), 2}, {target_or_child, child}}},
             {"resident_actor_alloc returns 0 for the child",
              {{mem.u32(0x800BF874), 500}, {target_or_child, 0}},
              {resident_actor_alloc, 0},
              {resident_8007778C, resident_actor_alloc},
              only({step_05, 3})},
         });
}

// Step 4 does nothing until the child's +4 reaches 2. Then the object marks its instance by OR-ing
// 1 << 2 into 0x800BFA23, so 0x01 becomes 0x05 and 0x1B becomes 0x1F. The closing call depends on
// 0x800BF8EE: at 0 it is resident_80040B48, at 1 it is resident_80040C00, and that only once the
// bits read 0x1F.
TEST(StageIActivationObject, ItFinishesOnceTheChildHasAndMarksItsInstance) {
    const Values waiting =
        running + Values{{step_05, 4},           {target_or_child, child}, {child.u8(4), 2},
                         {self.u16(0x2E), 1000}, {self.u16(0x32), 2000},   {self.u16(0x36), 3000},
                         {self.s16(0x84), 350},  {self.u32(0xC0), linked}, {linked.u32(0x40), 0x80150000}};
    // The first argument of resident_80027144 is found through two pointers, self +0xC0 and then
    // linked +0x40. Its position argument is checked in the odd halves only, 1825 again being 2000
    // - 175; the even halves are left open.
    const Calls effect_calls{resident_8007778C,
                             {resident_80042310, with({a1, 2})},
                             {resident_80027144, 0x80150000, halves({any, 1000, any, 1825, any, 3000}), 0x800, 0x18},
                             {resident_80074590, 12, 0, 0},
                             {resident_80027144, 0x80150000, any, 0x800, 8},
                             {resident_80074590, 12, 0, 0},
                             {resident_80040C00, 0x39}};
    // Main state 3 hands over to the last row of the first test, where the next call passes the
    // object to 0x8007A624.
    const Values finished{{kind_active_byte, 2}, {main_state, 3}};
    play({holders, 0x8011014C, {self}, waiting},
         {
             {"the child's +4 still below 2", {child.u8(4), 1}, {}, {resident_8007778C}, only()},
             {"0x800BF8EE at 0: resident_80040B48 with 0x3A",
              {completed_instance_bits, 0x01},
              {},
              effect_calls + Calls{{resident_80040B48, 0x3A, with({a1, 0})}},
              only(finished + Values{completed_instance_bits, 0x05})},
             {"0x800BFA23 reaches 0x1F",
              {{completed_instance_bits, 0x1B}, {progress_800BF8EE, 1}},
              {},
              effect_calls + Calls{{resident_80040C00, 0x3A, with({a1, 1})}},
              only(finished + Values{completed_instance_bits, 0x1F})},
             {"0x800BFA23 short of 0x1F",
              {{completed_instance_bits, 0x0B}, {progress_800BF8EE, 1}},
              {},
              effect_calls,
              only(finished + Values{completed_instance_bits, 0x0F})},
         });
}

}  // namespace
}  // namespace test
