/*
 * Runs four actor routines of one module through their state byte: 0 sets the record up, 1 does
 * the actor's own work, 2 is idle, 3 hands the record to resident_8007A624 and the higher values
 * tried do nothing. The kinds table holds what differs in set-up, so the shared tests loop over
 * it, while the active states have tests of their own. The last test starts inside the routines,
 * with registers and a stack frame filled in as the skipped code would leave them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr const char* module = "stage-v-01";
constexpr Record self = record(0), linked_record = record(1);
constexpr Address run_height_gap_actor = 0x80114CF8, run_stepping_actor = 0x80114E00, run_aiming_actor = 0x80115048,
                  run_two_call_actor = 0x80115228;
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C,
                  resident_800778E4 = 0x800778E4, resident_80077EBC = 0x80077EBC, resident_8007A624 = 0x8007A624;
// Planted as the saved return address in the last test; a row that ends here shows that the
// epilogue loaded it from the frame.
constexpr Address back = 0x80101234;

// Offsets into one actor record. half_80 heads four halfwords, +0x80 to +0x86, that set-up fills;
// in the four kinds the second is twice the first, such as 383 and 766.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), state = self.u8(4), flag_29 = self.u8(0x29),
                byte_2B = self.u8(0x2B), y = self.s16(0x32), speed = self.s16(0x44), direction = self.u8(0x46),
                heading = self.u16(0x56), push = self.s16(0x60), half_80 = self.s16(0x80), half_96 = self.s16(0x96),
                motion_byte = self.u8(0xBF), linked = self.u32(0xC0);
constexpr Place atan2_x = self.s16(0x60);  // the same word in the aiming actor
constexpr Place object_gate_byte = mem.u8(0x1F800137), ref_position_y = mem.s16(0x1F800162),
                main_aim_angle = mem.s16(0x800E7ED8), main_byte_147 = mem.u8(0x800E7FC7);
// These lie in the record that +0xC0 points to, so linked must be set before a row relies on them;
// the aiming set-up already writes second_aim_angle.
constexpr Place aim_x = linked_record.s16(0x00), aim_y = linked_record.s16(0x02),
                first_aim_angle = linked_record.u16(0x08), second_aim_angle = linked_record.u16(0x0A),
                step_accumulator = linked_record.s16(0x0C);

// ---- what all four share ----

struct Kind {
    const char* name;
    Address entry;
    // Third argument to resident_80051B70, after the record and 12, and the one argument that
    // differs between the kinds.
    s32 set_up_id;
    // Listed in store order. The state byte comes last, so state turns 1 after the other values
    // are in place.
    Values set_up_stores;
    // Calls that follow resident_80051B70 in the set-up frame. The height gap's one call must see
    // state already at 1; the other three lists are empty.
    Calls set_up_calls;
};

const Kind kinds[] = {
    {"height gap",
     run_height_gap_actor,
     1,
     {{self.s16(0x80), {32, 64, 0, 2172}}, {kind_active_byte, 1}, {state, 1}},
     {{resident_800517F8, self, with({state, 1})}}},
    {"stepping",
     run_stepping_actor,
     3,
     {{self.s16(0x80), {383, 766, 80, 170}},
      {byte_2B, 0},
      {flag_29, 0},
      {push, 0},
      {half_96, 0},
      {motion_byte, 0},
      {direction, 0},
      {kind_active_byte, 1},
      {state, 1}},
     {}},
    {"aiming",
     run_aiming_actor,
     2,
     {{self.s16(0x80), {30, 60, 50, 100}},
      {atan2_x, 166},
      {flag_29, 0},
      {heading, 2048},
      {second_aim_angle, 2048},
      {kind_active_byte, 1},
      {state, 1}},
     {}},
    {"two_call",
     run_two_call_actor,
     0,
     {{self.s16(0x80), {140, 280, 203, 400}}, {kind_active_byte, 1}, {state, 1}},
     {}},
};

TEST(StageVActorHandlers, SetUpWaitsForResident80051B70ThenTakesItsValuesAndRuns) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A nonzero answer means wait: nothing is stored, so state stays 0 and the next run asks
        // again. Otherwise the values go in and the frame ends there; the active work starts with
        // the next run.
        play({module, kind.entry, {self}, {linked, linked_record}},
             {
                 {"the set-up not done yet",
                  {},
                  {resident_80051B70, 1},
                  {{resident_80051B70, self, 12, kind.set_up_id}},
                  only()},
                 {.name = "set up",
                  .calls = Calls{{resident_80051B70, self, 12, kind.set_up_id}} + kind.set_up_calls,
                  .stores = kind.set_up_stores},
             });
    }
}

TEST(StageVActorHandlers, OtherStatesDoNothingOrCallResident8007A624) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // State 3 is the only one of these four that makes a call, and none of them changes the
        // record.
        play({module, kind.entry, {self}, {linked, linked_record}},
             {
                 {"2 is idle", {state, 2}, {}, {}, only()},
                 {"3 calls resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
                 {"4 does nothing", {state, 4}, {}, {}, only()},
                 {"nor does 255", {state, 255}, {}, {}, only()},
             });
    }
}

// ---- the four active states ----

TEST(StageVActorHandlers, HeightGapActorHandsOnTheHeightGapUnlessTheObjectGateIsSet) {
    // The argument is ref_position_y less y, so 100 - 300 = -200. It is cut to a signed halfword:
    // 30000 + 10000 = 40000 arrives as 40000 - 65536 = -25536. With the gate set,
    // resident_8007778C is called instead and no gap is handed on.
    play({module, run_height_gap_actor, {self}, {{state, 1}, {y, 300}}},
         {
             {"with the object gate set",
              {{object_gate_byte, 1}, {ref_position_y, 100}},
              {},
              {{resident_8007778C, self}},
              only()},
             {"the height gap", {ref_position_y, 100}, {}, {{resident_800778E4, self, -200}}, only()},
             {"a gap that wraps in 16 bits",
              {{ref_position_y, 30000}, {y, -10000}},
              {},
              {{resident_800778E4, self, -25536}},
              only()},
         });
}

TEST(StageVActorHandlers, TwoCallActorCallsOnOnlyWhenResident8007778CAnswers) {
    play({module, run_two_call_actor, {self}, {state, 1}},
         {
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
             {"resident_8007778C answers nonzero",
              {},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only()},
         });
}

// 166 is what the aiming set-up leaves at +0x60, and it is the second argument of both atan2
// calls.
const Values aimer{{state, 1}, {linked, linked_record}, {atan2_x, 166}, {main_aim_angle, 0x100}};

TEST(StageVActorHandlers, AimingActorTurnsItsLinkedRecordTowardTheMainActorsAngleWhileFlagged) {
    // The fixed answers make the rounding show: -8000 >> 12 is -2, not -1, because the shift
    // rounds down, and 4000 >> 9 is 7. The atan2 answers are used in order, 0x123 for the first
    // angle and 0x456 for the second.
    const Answers answers{{resident_8007778C, 1}, {math::sin, 1000}, {math::cos, 4000}, {math::atan2, {0x123, 0x456}}};
    // -(1000 * 8) >> 12 and 4000 >> 9; the second angle is negated, then 2048 is subtracted.
    const Values aimed{{aim_x, -2}, {aim_y, 7}, {first_aim_angle, 0x123}, {second_aim_angle, 0xF3AA}};
    // The first angle comes from aim_y and the second from aim_x, so both have to be worked out
    // before these calls.
    const Calls aim_calls{{math::atan2, 7, 166}, {math::atan2, -2, 166}, {resident_800517F8, self}};
    // 0xFE sets the bits of +0x147 other than bit 0 and leaves the angle at 0x100, while 1 turns
    // it into -0x100. The second angle is written twice: -0x456 is 0xFBAA, and 0x800 less is
    // 0xF3AA. The flag at +0x29 stays set, unlike in the stepping actor.
    play({module, run_aiming_actor, {self}, aimer, answers},
         {
             {"resident_8007778C answers 0", {flag_29, 1}, {resident_8007778C, 0}, {{resident_8007778C, self}}, only()},
             {"flag +0x29 clear", {}, {}, {{resident_8007778C, self}, {resident_800517F8, self}}, only()},
             {.name = "flag +0x29 set",
              .given = {{flag_29, 1}, {main_byte_147, 0xFE}},
              .calls = Calls{{resident_8007778C, self}, {math::sin, 0x100}, {math::cos, 0x100}} + aim_calls,
              .holds = only(aimed),
              .stores = {{aim_x, -2},
                         {aim_y, 7},
                         {first_aim_angle, 0x123},
                         {second_aim_angle, 0xFBAA},
                         {second_aim_angle, 0xF3AA}}},
             {"bit 0 of the main actor's +0x147 negates its angle",
              {{flag_29, 1}, {main_byte_147, 1}},
              {},
              Calls{{resident_8007778C, self}, {math::sin, -0x100}, {math::cos, -0x100}} + aim_calls,
              only(aimed)},
         });
}

// ---- the stepping actor ----

const Values stepper{{state, 1}, {linked, linked_record}, {half_80, 383}};
// byte_01 must be 1 by the time resident_80077EBC runs, so it is the first store of the frame.
const Calls stepper_calls{{resident_80077EBC, self, with({byte_01, 1})}, {resident_800517F8, self}};

TEST(StageVActorHandlers, SteppingActorStepsBySpeedThatDecays) {
    // The step is the old speed >> 8, and the speed then moves 32 nearer to 0: 768 steps by 3 and
    // becomes 736. Speeds of 20 and -20 stop at 0 rather than passing it. As the shift rounds
    // down, 20 gives no step but -20 gives -1, which takes the accumulator from 100 to 99.
    play({module, run_stepping_actor, {self}, stepper},
         {
             {.name = "speed 0 and the flag clear",
              .given = {{direction, 1}, {byte_2B, 7}},
              .calls = stepper_calls,
              .holds = only({{byte_01, 1}, {byte_2B, 0}}),
              .stores = {{byte_01, 1}, {motion_byte, 0}, {flag_29, 0}, {byte_2B, 0}}},
             {"a small speed goes to 0 without a step",
              {{speed, 20}, {direction, 1}, {motion_byte, 5}, {step_accumulator, 100}},
              {},
              stepper_calls,
              only({{byte_01, 1}, {speed, 0}, {motion_byte, 0}})},
             {"a small negative speed steps once",
              {{speed, -20}, {step_accumulator, 100}},
              {},
              stepper_calls,
              only({{byte_01, 1}, {speed, 0}, {step_accumulator, 99}, {direction, 0xFF}, {motion_byte, 1}})},
             {"a positive step",
              {{speed, 768}, {step_accumulator, 100}},
              {},
              stepper_calls,
              only({{byte_01, 1}, {speed, 736}, {step_accumulator, 103}, {direction, 1}, {motion_byte, 1}})},
             {"a negative step",
              {{speed, -768}, {step_accumulator, 100}},
              {},
              stepper_calls,
              only({{byte_01, 1}, {speed, -736}, {step_accumulator, 97}, {direction, 0xFF}, {motion_byte, 1}})},
         });
}

TEST(StageVActorHandlers, SteppingActorKeepsItsStepAccumulatorWithin511) {
    const Values positive_steps{{speed, 768}, {direction, 1}, {motion_byte, 1}};
    const Values negative_steps{{speed, -768}, {direction, 0xFF}, {motion_byte, 1}};
    // The sum is stored before it is clamped: 597 + 3 = 600 goes in first and 511 replaces it. At
    // the lower end -597 - 3 = -600 becomes -511, while -508 - 3 = -511 is within range and is
    // stored once.
    play({module, run_stepping_actor, {self}, stepper},
         {
             {.name = "ends at 511",
              .given = positive_steps + Values{{step_accumulator, 597}},
              .holds = {step_accumulator, 511},
              .stores = {{byte_01, 1},
                         {speed, 736},
                         {step_accumulator, 600},
                         {step_accumulator, 511},
                         {flag_29, 0},
                         {byte_2B, 0}}},
             {"ends at -511", negative_steps + Values{{step_accumulator, -597}}, {}, {etc}, {step_accumulator, -511}},
             {.name = "-511 itself stays",
              .given = negative_steps + Values{{step_accumulator, -508}},
              .stores = {{byte_01, 1}, {speed, -736}, {step_accumulator, -511}, {flag_29, 0}, {byte_2B, 0}}},
         });
}

TEST(StageVActorHandlers, SteppingActorKeepsANonzeroMotionByteUnlessTheDirectionChanges) {
    // A step turns a zero motion byte into 1 and leaves a nonzero one alone, so 5 survives a step
    // the same way. When the direction goes from 0xFF to 1 the byte is zeroed first and then set
    // to 1, hence its two stores.
    play({module, run_stepping_actor, {self}, stepper + Values{{speed, 768}}},
         {
             {.name = "the same way keeps the byte",
              .given = {{direction, 1}, {motion_byte, 5}},
              .holds = {{motion_byte, 5}, {direction, 1}},
              .stores = {{byte_01, 1}, {speed, 736}, {step_accumulator, 3}, {flag_29, 0}, {byte_2B, 0}}},
             {.name = "a change of direction sets it to 1 again",
              .given = {{direction, 0xFF}, {motion_byte, 5}},
              .holds = {{motion_byte, 1}, {direction, 1}},
              .stores = {{byte_01, 1},
                         {speed, 736},
                         {step_accumulator, 3},
                         {motion_byte, 0},
                         {direction, 1},
                         {motion_byte, 1},
                         {flag_29, 0},
                         {byte_2B, 0}}},
         });
}

// With the speed: 100 * 48 / 383 = 12, plus 0x200 >> 8 = 2, makes 14, and 14 >> 2 = 3, so 100
// becomes 103. Toward zero: -480 / 100 = -4 and -4 >> 2 = -1, where a quotient of -5 would have
// given -2. Over zero, -1 >> 2 stays -1. The frame clears the flag, and with it clear the value at
// +0x60 is ignored.
TEST(StageVActorHandlers, SteppingActorTakesAPushForOneFlaggedFrame) {
    // The push counts 48 times over +0x80, divided toward zero, and the sum is shifted right by 2.
    play({module, run_stepping_actor, {self}, stepper + Values{{flag_29, 1}, {step_accumulator, 100}}},
         {
             {"with the speed",
              {{speed, 0x200}, {push, 100}},
              {},
              stepper_calls,
              {{step_accumulator, 103}, {speed, 0x1E0}, {flag_29, 0}}},
             {"toward zero", {{push, -10}, {half_80, 100}}, {}, stepper_calls, {{step_accumulator, 99}, {flag_29, 0}}},
             // The console answers -1 for a non-negative number over 0.
             {"over a zero +0x80",
              {{push, 10}, {half_80, 0}},
              {},
              stepper_calls,
              {{step_accumulator, 99}, {flag_29, 0}}},
             {"flag clear, no push",
              {{flag_29, 0}, {push, 100}},
              {},
              stepper_calls,
              {{step_accumulator, 100}, {motion_byte, 0}}},
         });
}

// ---- the entries that other code uses ----

TEST(StageVActorHandlers, EntriesRunOnFromTheirBlocks) {
    // The frame open as the prologue leaves it, with its saved return address.
    const Values s0_s1_ra_frame{{s0, self}, {stack.u32(0x18), back}, {linked, linked_record}};
    // The stepping actor saves its return address at 0x1C, one word above the 0x18 that the other
    // three share; with the wrong frame a run would not come out at back.
    const Values stepping_frame{{s0, self}, {stack.u32(0x1C), back}, {linked, linked_record}};
    // The start address picks what runs here, not the state byte, which these rows leave unset.
    // The set-up entry also needs a0, the argument of its call, and the answer 1 keeps it from
    // storing.
    play({module, run_height_gap_actor, {}, s0_s1_ra_frame},
         {
             {.name = "past the state tests", .calls = {}, .holds = only(), .exit = back, .start = 0x80114D48},
             {.name = "the height_gap set-up",
              .given = {a0, self},
              .answers = {resident_80051B70, 1},
              .calls = {{resident_80051B70, self, 12, 1}},
              .holds = only(),
              .exit = back,
              .start = 0x80114D50},
             {.name = "the call with the object gate byte set",
              .calls = {{resident_8007778C, self}},
              .exit = back,
              .start = 0x80114DB0},
             {.name = "the height_gap resident_8007A624 call",
              .calls = {{resident_8007A624, self}},
              .exit = back,
              .start = 0x80114DE4},
         });
    // The test for 3 compares v1 with v0, so both are given. The set-up puts v0 at +0x80, but 766
    // at +0x82 does not follow from it. At the overflow check 4800 / 100 would be 48, yet lo's 8
    // is what counts: (4 + 8) >> 2 = 3. At the upper clamp the positive step in s1 gives direction
    // 1.
    play({module, run_stepping_actor, {}, stepping_frame},
         {
             {.name = "the test for 3",
              .given = {{v1, 3}, {v0, 3}},
              .calls = {{resident_8007A624, self}},
              .exit = back,
              .start = 0x80114E50},
             {.name = "the stepping set-up takes v0",
              .given = {{v0, 999}, {s2, 1}},
              .calls = {},
              .holds = {{half_80, 999}, {self.s16(0x82), 766}, {kind_active_byte, 1}, {state, 1}},
              .exit = back,
              .start = 0x80114E74},
             // The division has been issued before this entry: the quotient is lo's, the step s1's.
             {.name = "the overflow check",
              .given = {{v0, 4800}, {v1, 100}, {lo, 8}, {s1, 4}},
              .calls = {{resident_800517F8, self}},
              .holds = only({{step_accumulator, 3}, {direction, 1}, {motion_byte, 1}}),
              .exit = back,
              .start = 0x80114F54},
             {.name = "the upper clamp",
              .given = {{s1, 5}, {step_accumulator, 600}},
              .calls = {{resident_800517F8, self}},
              .holds = only({{step_accumulator, 511}, {direction, 1}, {motion_byte, 1}}),
              .exit = back,
              .start = 0x80114F94},
             {.name = "the motion byte",
              .given = {{v0, 1}, {flag_29, 3}, {byte_2B, 3}},
              .calls = {{resident_800517F8, self}},
              .holds = only({{motion_byte, 1}, {flag_29, 0}, {byte_2B, 0}}),
              .exit = back,
              .start = 0x80115008},
         });
    // Entering at 0x80115084 with v0 at 0 still finds state 3, so v0 is loaded after that point;
    // 0x80115090 lies past the load. After the cosine, aim_x is read back from the linked record,
    // so it is planted as -2.
    play({module, run_aiming_actor, {}, s0_s1_ra_frame},
         {
             // The state is held against what v0 holds, not against 3.
             {.name = "the test against v0",
              .given = {{v1, 2}, {v0, 2}},
              .calls = {{resident_8007A624, self}},
              .holds = only(),
              .exit = back,
              .start = 0x80115090},
             {.name = "the tests against 2 and 3",
              .given = {{v1, 3}, {v0, 0}},
              .calls = {{resident_8007A624, self}},
              .exit = back,
              .start = 0x80115084},
             {.name = "after the cosine",
              .given = {{v0, 4000}, {self.s16(0x60), 166}, {aim_x, -2}},
              .answers = {math::atan2, {0x123, 0x456}},
              .calls = {{math::atan2, 7, 166}, {math::atan2, -2, 166}, {resident_800517F8, self}},
              .holds = only({{aim_y, 7}, {first_aim_angle, 0x123}, {second_aim_angle, 0xF3AA}}),
              .exit = back,
              .start = 0x80115198},
             {.name = "the second angle",
              .given = {v0, 0x456},
              .calls = {{resident_800517F8, self}},
              .holds = only({second_aim_angle, 0xF3AA}),
              .exit = back,
              .start = 0x801151D8},
         });
    // The branch tests v0, the answer of resident_8007778C, so both outcomes can be tried from one
    // entry.
    play({module, run_two_call_actor, {}, s0_s1_ra_frame},
         {
             {.name = "after the test",
              .given = {v0, 1},
              .calls = {{resident_800517F8, self}},
              .exit = back,
              .start = 0x801152CC},
             {.name = "resident_8007778C answers 0", .given = {v0, 0}, .calls = {}, .exit = back, .start = 0x801152CC},
         });
}

}  // namespace
}  // namespace test
