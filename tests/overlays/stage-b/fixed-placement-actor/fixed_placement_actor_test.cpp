/*
 * Exercises an actor with two variants that share one entry routine but react differently. Set-up
 * places the actor and moves main_state to 1; from then on variant 1 is handled in the entry
 * routine, while variant 0 goes to its own active step. In both, sub_state_05 is 0 while waiting
 * for an event and 1 while a reaction plays, and a sequence_status of 255 lets the reaction move
 * on. The last test fixes the order of loads and stores around starting a sequence.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
// step_06 serves two purposes: for variant 0 it numbers the waiting steps while sub_state_05 is 0,
// and for both variants the reaction steps while it is 1. Whoever changes sub_state_05 therefore
// has to consider the step left behind.
constexpr Place activity_byte = self.u8(1), variant = self.u8(3), main_state = self.u8(4), sub_state_05 = self.u8(5),
                step_06 = self.u8(6), event = self.u8(0x2B), pause_countdown = self.s16(0x40),
                effect_countdown = self.s16(0x42), heading = self.s16(0x56), sequence_status = self.u8(0x70),
                progress_800BFA07 = mem.u8(0x800BFA07), progress_800BFAE3 = mem.u8(0x800BFAE3);
constexpr Address behave = 0x8012A180, variant_0_active_step = 0x80129D98, zone_group_test = 0x80116B48,
                  resident_80040D68 = 0x80040D68, resident_80042354 = 0x80042354, resident_80041768 = 0x80041768,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_rand = 0x8009A450;

TEST(FixedPlacementActor, BothVariantsArePlaced) {
    constexpr Address resident_800519E0 = 0x800519E0, resident_80041718 = 0x80041718;
    // As in a refused set-up elsewhere, a nonzero answer from resident_800519E0 leaves main_state
    // at 0 for another attempt. The countdown starts at 9 to show that variant 0 clears it and
    // variant 1 does not. Coordinates hold whole units in their upper half: variant 0's z of
    // 0x146E0000 is 5230, exactly the limit its first waiting step compares against.
    play({"stage-b-37",
          behave,
          {self},
          {{mem.u32(0x800ECFD0), 5}, {mem.u32(0x800ECF90), 6}, {progress_800BFA07, 8}, {effect_countdown, 9}}},
         {
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 5, 0x8013FD44}},
              only()},
             {"variant 0",
              {},
              {},
              {resident_800519E0, {0x80040CDC, self, 0x80144404, 0x800A3D18}, {resident_80041718, self, 15, 0}},
              only({{self.u8(0), 9},
                    {main_state, 1},
                    {self.u8(0xB), 64},
                    {self.u8(0x2A), 15},
                    {self.u8(0x7B), 15},
                    {self.u32(0x3C), 6},
                    {effect_countdown, 0},
                    {heading, 2048},
                    {self.s16(0x80), {85, 170, 144, 288}},
                    {self.u32(0x2C), {0x0E860000u, 0xDD300000, 0x146E0000u}}})},
             {"variant 1",
              {variant, 1},
              {},
              {etc, {resident_80041718, self, 0, 0}},
              {{self.u8(0x2A), 25},
               {heading, 0},
               {effect_countdown, 9},
               {self.u32(0x2C), {0x09DF0000u, 0xD3BC0000, 0x2EDA0000u}}}},
         });
}

TEST(FixedPlacementActor, Variant1Reacts) {
    // sub_state_05 at 1 with status 255 is the moment a reaction step may advance; with step_06
    // not given, it is step 0.
    const Values finished{{sub_state_05, 1}, {sequence_status, 255}};
    // An event of 2 is consumed without a reaction; 3 starts one. The first sequence is followed
    // by a second, with +0x7A at 14, or at 15 when 0x800BF8E3 is 255. When that ends, sub_state_05
    // returns to 0 but step_06 stays at 1. Starting a reaction therefore has to store step 0, or
    // the next one would skip its second sequence; the event 3 case begins at step 1 to check
    // this. In main_state 3 the actor is handed to 0x8007A624.
    play({"stage-b-01", behave, {self}, {{main_state, 1}, {variant, 1}}, {zone_group_test, 1}},
         {
             {"event value 2", {event, 2}, {}, {zone_group_test}, only({event, 0})},
             {"event value 3",
              {{event, 3}, {step_06, 1}},
              {},
              {zone_group_test,
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x800A3D90},
               resident_80077E7C,
               resident_80041098,
               resident_8004190C,
               resident_800518FC},
              only({{sub_state_05, 1}, {step_06, 0}, {sequence_status, 2}, {activity_byte, 2}, {event, 0}})},
             {"its sequence ends",
              finished,
              {},
              {etc, {resident_80040D68, self, 0x80141A94}, etc},
              {{self.u8(0x7A), 14}, {sequence_status, 2}, {step_06, 1}, {activity_byte, 1}}},
             {.name = "progress byte 0x800BF8E3 255",
              .given = {finished, {mem.u8(0x800BF8E3), 255}},
              .holds = {self.u8(0x7A), 15}},
             {.name = "step 1 once its sequence ends",
              .given = {finished, {step_06, 1}},
              .holds = {{sub_state_05, 0}, {step_06, 1}}},
             {"variant 0 instead", {{variant, 0}, {activity_byte, 1}}, {}, {variant_0_active_step, resident_800518FC}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {0x8007A624}},
         });
}

TEST(FixedPlacementActor, Variant0WaitsAndEmitsEffects) {
    constexpr Address resident_80043108 = 0x80043108, resident_80041438 = 0x80041438;
    // The fixed random answer of 37 makes the delays repeatable: 65 for the pause and 25 for the
    // effect. The ignored routines are left out of the call comparison.
    play({.modules = "stage-b-01",
          .start = variant_0_active_step,
          .arguments = {self},
          .given = {{self.u8(0x7B), 15}, {self.s16(0x36), 5230}},
          .answers = {{zone_group_test, 1}, {resident_rand, 37}},
          .ignore = {zone_group_test, resident_8004190C}},
         {
             {"waiting step 0",
              {},
              {},
              {{resident_80041768, self, 6, 4}, {resident_80040D68, self, 0x80141A8C}},
              only({{self.u16(0x64), {2560, 1, 128, 0xB08A}}, {step_06, 1}})},
             {"waiting step 0, z below 5230",
              {self.s16(0x36), 5229},
              {},
              {resident_80041768, {resident_80040D68, self, 0x80141A84}}},
             {"waiting step 1 ends",
              {step_06, 1},
              {resident_80043108, 1},
              {resident_80043108, {resident_80041768, self, 15, 4}, resident_rand},
              only({{pause_countdown, 65}, {step_06, 3}})},
             {.name = "waiting step 1 ends, first reaction bit set",
              .given = {{step_06, 1}, {progress_800BFA07, 8}},
              .answers = {resident_80043108, 1},
              .holds = {step_06, 2}},
             {"waiting step 2",
              {step_06, 2},
              {resident_80041438, 1},
              {{resident_80041438, self, 2048, 192}},
              {step_06, 3}},
             {"waiting step 3 ends",
              {{step_06, 3}, {pause_countdown, 1}, {activity_byte, 1}, {effect_countdown, 5}},
              {},
              {},
              {{step_06, 0}, {effect_countdown, 4}}},
             {"event value 3",
              {{event, 3}, {step_06, 2}},
              {},
              {{resident_80041768, self, 15, 4}, resident_80042354, {resident_80040D68, self, 0x8014192C}},
              only({{sub_state_05, 1}, {step_06, 0}, {sequence_status, 2}})},
             {"places its effect",
              {{activity_byte, 1}, {self.u32(0xC4), linked}, {linked.s32(0x2C), {100, 200, 300}}},
              {{zone_group_test, 0}, {math::cos, 4096}, {math::sin, 2048}},
              {math::cos, math::sin, {0x8003116C, 1290, halves({any, 170, any, 200, any, 265}), -10}, resident_rand},
              only({effect_countdown, 25})},
         });
}

// Each case enters at a finished sequence and checks which one is started next and which step is
// stored for it.
TEST(FixedPlacementActor, Variant0ReactionChain) {
    // The starting 9 has bits 0 and 3 set. From 1, bit 3 is still clear, so the first reaction
    // plays and stores 1 | 8 = 9, even with 0x800BFAE3 set. Once bit 3 is set, step 0 goes
    // straight to step 2, or to step 3 if 0x800BFAE3 is set; step 1 makes the same choice. Step 2
    // returns to waiting and clears step_06, because the waiting steps use it too. Step 3 sets
    // main_state to 3, which the entry routine hands to 0x8007A624.
    play({.modules = "stage-b-01",
          .start = variant_0_active_step,
          .arguments = {self},
          .given = {{sub_state_05, 1}, {sequence_status, 255}, {effect_countdown, 9}, {progress_800BFA07, 9}},
          .ignore = {resident_80077E7C, resident_80041098, resident_8004190C}},
         {
             {"sequence status 2", {sequence_status, 2}, {}, {}, {step_06, 0}},
             {"progress byte 0x800BFA07 1",
              {{progress_800BFA07, 1}, {progress_800BFAE3, 1}},
              {},
              {{resident_80040D68, self, 0x8014193C}},
              {{progress_800BFA07, 9}, {step_06, 1}, {sequence_status, 2}}},
             {"bit 3 of 0x800BFA07 set", {}, {}, {{resident_80040D68, self, 0x80141984}}, {step_06, 2}},
             {"bit 3 set, progress byte 0x800BFAE3 set",
              {progress_800BFAE3, 1},
              {},
              {{resident_80040D68, self, 0x8014199C}},
              {step_06, 3}},
             {"reaction step 1", {step_06, 1}, {}, {{resident_80040D68, self, 0x800A3E38}}, {step_06, 2}},
             {"reaction step 1, progress byte 0x800BFAE3 set",
              {{step_06, 1}, {progress_800BFAE3, 1}},
              {},
              {{resident_80040D68, self, 0x8014199C}},
              {step_06, 3}},
             {"reaction step 2", {step_06, 2}, {}, {}, {{sub_state_05, 0}, {step_06, 0}}},
             {"reaction step 3", {step_06, 3}, {}, {}, {main_state, 3}},
         });
}

TEST(FixedPlacementActor, ReadsBeforeItSetsTheSequenceStatus) {
    // sub_state_05 is read before any of the three stores, and set to 1 last. Both variants must
    // follow this order, so they share the list.
    const Accesses starts_a_sequence = {load(sub_state_05), store(sequence_status, 2), store(step_06, 0),
                                        store(sub_state_05, 1)};
    // When variant 1 follows up, step_06 is read after the sequence call and before the new status
    // and step are stored; reading it later would return the new step.
    play({"stage-b-01", behave, {self}, {{main_state, 1}, {variant, 1}}, {zone_group_test, 1}},
         {
             {.name = "variant 1, event value 3",
              .given = {{event, 3}, {step_06, 1}},
              .accesses = {etc, {resident_80040D68, self, 0x800A3D90}, starts_a_sequence, etc}},
             {.name = "variant 1 reacts",
              .given = {{sub_state_05, 1}, {sequence_status, 255}},
              .accesses = {etc,
                           {resident_80040D68, self, 0x80141A94},
                           load(step_06),
                           store(sequence_status, 2),
                           store(step_06, 1),
                           etc}},
         });
    // Variant 0 does it the other way round: step_06 is read first, then the progress byte is read
    // as 1 and stored as 9, all before the sequence call.
    play({.modules = "stage-b-01",
          .start = variant_0_active_step,
          .arguments = {self},
          .answers = {zone_group_test, 1},
          .ignore = {zone_group_test, resident_80077E7C, resident_80041098, resident_8004190C}},
         {
             {.name = "variant 0, event value 3",
              .given = {{event, 3}, {step_06, 2}},
              .accesses = {etc, {resident_80040D68, self, 0x8014192C}, starts_a_sequence, etc}},
             {.name = "variant 0, first reaction",
              .given = {{sub_state_05, 1}, {sequence_status, 255}, {progress_800BFA07, 1}},
              .accesses = {etc,
                           load(step_06),
                           load(progress_800BFA07, 1),
                           store(progress_800BFA07, 9),
                           {resident_80040D68, self, 0x8014193C},
                           etc}},
         });
}

}  // namespace
}  // namespace test
