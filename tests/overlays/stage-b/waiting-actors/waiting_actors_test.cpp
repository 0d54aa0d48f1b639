/*
 * Plays four actors from the modules stage-b-03 and stage-b-06 one case at a time: each case puts
 * values in memory, enters the code at a fixed address and lists the calls, values or memory
 * accesses expected from that run. The actors are state machines whose position lives in bytes of
 * their own record, so a case picks its branch by presetting those bytes, and the values one case
 * expects are often what a later case is given. Progress bytes at fixed addresses carry results
 * beyond a single actor, and several cases check how they are read and changed.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

constexpr Address resident_80042354 = 0x80042354, resident_8006E1C0 = 0x8006E1C0, resident_8006E1E4 = 0x8006E1E4;

TEST(DrivenRecordActor, DrivesItsRecordInThreeSteps) {
    // The state code below reaches this address by a call with the actor as argument, so the
    // sequence can also be entered directly with the same argument, which is how the second table
    // tests its steps.
    constexpr Address sequence = 0x801217F8;
    constexpr Record driven_record = child;
    constexpr Place sequence_step = self.u8(5), frame_counter = self.u16(0x40);
    constexpr Place progress_800BF929 = mem.u8(0x800BF929);
    // Step 2 has several outcomes but the same way back: the main state returns to 1, the step
    // byte after it to 0, and the active byte to 1. Sharing these values keeps the cases in
    // agreement, so what remains in each list is the part that differs between the branches.
    const Values step_2 = {{sequence_step, 2}, {object_gate_byte, 2}},
                 ready_again = {{main_state, {1, 0}}, {kind_active_byte, 1}};
    // Coordinates at +0x2C are 32-bit values whose upper halves hold whole units. The lower halves
    // are left open here, so the calls are checked for the point 4032, -10120, 11600 without
    // fixing a fraction.
    const auto fixed_point = halves({any, 4032, any, -10120, any, 11600});
    // Values in a case stand in the order name, given memory, answers of called routines, expected
    // calls, expected memory. State 1 stays in place in the case without an answer from
    // resident_8007778C, and state 2 makes that same call before it enters the sequence.
    play({"stage-b-06", 0x80121A58, {self}},
         {{"set-up", {}, {}, {}, only({{sizes, {118, 236, 200, 400}}, ready_again})},
          {"waits", {main_state, 1}, {}, {{resident_8007778C, self}}},
          {"state 2", {main_state, 2}, {}, {resident_8007778C, {sequence, self}}}});
    // Step 0 hands the actor's own +0x32 (-9) to the driven record and turns -900 at 0x1F8000EE
    // into 900 in the main actor record. Driving multiplies without a shift: speed 100 with
    // direction 3, 0, -2 gives 300, 0, -200. In step 2 the byte 0x800BF929 is tested as signed, so
    // 0x80 counts as negative and the choice falls to bit 0x04 of 0x800BF9B4. A value of 1 is
    // positive and becomes 9 as bit 0x08 is added; with 9 already there, the other positive branch
    // runs and closes the gate byte.
    play({"stage-b-06", sequence, {self}, {{main_state, 2}, {self.u32(0x10), driven_record}, {self.s16(0x32), -9}}},
         {
             {"step 0 with the first-time actions",
              {mem.s16(0x1F8000EE), -900},
              {},
              {{resident_8006E1C0, 1}, {resident_8006CBA8, self + 0x2C}, {resident_8003116C, 1284, self + 0x2C, -50}},
              only({{object_gate_byte, 2},
                    {main_actor_record.s16(0x1F4), {900, 288, 512}},
                    {speed, 7168},
                    {frame_counter, 20},
                    {sequence_step, 1},
                    {driven_record.s16(0x32), -9}})},
             {"step 0 with bit 0x04 set and bit 0x10 of 0x800BFE56 set",
              {{progress_800BF9B4, 4}, {progress_800BFE56, 0x10}},
              {},
              {{resident_8003116C, 0}},
              {object_gate_byte, 0}},
             {"drives",
              {{sequence_step, 1}, {frame_counter, 1}, {speed, 100}, {driven_record.s16(0x48), {3, 0, -2}}},
              {},
              {{resident_800518FC, driven_record}},
              only({{frame_counter, 0}, {driven_record.s32(0x2C), {300, 0, -200}}})},
             {.name = "drives: the direction before the speed",
              .given = {{sequence_step, 1}, {frame_counter, 1}, {speed, 100}},
              .accesses = {etc, load(driven_record.s16(0x48)), load(speed), load(driven_record.s32(0x2C)),
                           store(driven_record.s32(0x2C)), load(driven_record.s16(0x4C)), load(speed), etc}},
             {.name = "the drive ends",
              .given = {sequence_step, 1},
              .holds = {{sequence_step, 2}, {driven_record.u8(4), 3}}},
             {"step 2 with bit 0x04 clear",
              {step_2, {progress_800BF929, 0x80}},
              {},
              {{resident_8003116C, 1284, fixed_point, -50}, {0x80119588, self}, {resident_8006CBA8, fixed_point}},
              only({ready_again, {progress_800BF9B4, 4}})},
             {"step 2 with bit 0x04 set",
              {step_2, {progress_800BF9B4, 4}},
              {},
              {resident_8003116C, resident_8006E1E4},
              only({ready_again, {object_gate_byte, 0}})},
             {"byte 0x800BF929 positive",
              {step_2, {progress_800BF929, 1}},
              {},
              {resident_8003116C, {resident_80042354, 1, 1}},
              only({ready_again, {progress_800BF929, 9}})},
             {"positive with bit 0x08 set",
              {step_2, {progress_800BF929, 9}},
              {},
              {resident_8003116C, resident_8006E1E4},
              {object_gate_byte, 0}},
         });
}

// Bit 0x08 of 0x800BF9B4 makes the trigger last beyond the actor: triggering sets it together with
// step 2, and a set-up that finds it already set goes straight to step 2. Changing one side
// without the other would let the trigger fire again.
TEST(TwoChildTriggerActor, SpawnsTwoChildrenAndIsTriggeredOnce) {
    constexpr Address resident_80022F04 = 0x80022F04, resident_8004A2A0 = 0x8004A2A0;
    constexpr Place trigger_step = self.u8(5);
    // Four consecutive bytes of the main actor record are preset from +0x04. Changing the one at
    // +0x06 from 11 to 10 is enough to keep resident_80022F04 from being called.
    const Values trigger_pair = {{main_state, 1}, {main_actor_record.u8(4), {9, 24, 11, 9}}};
    // The first allocation answers 0 and the second gives a record, which shows that a failed
    // child does not end the loop or shift the other child's data. The surviving child takes the
    // second offset triple: 10 - 4, 20 - 5 and 30 - 6 give 6, 15, 24. Step 0 advances when
    // resident_80022F04 answers nonzero, and step 1 when resident_8004A2A0 does.
    play({"stage-b-06", 0x8012126C, {self}, {position(self, 10, 20, 30), {mem.s16(0x80141448), {1, 2, 3, -4, -5, -6}}}},
         {
             {"a record for entry 1 only",
              {mem.u32(0x800ECF80), 77},
              {resident_actor_alloc, {0, child}},
              {{0x80077B38, self, 0x80144360, 7}, {resident_actor_alloc, self, 0, 3, 16}, resident_actor_alloc},
              only({{main_state, 1},
                    {kind_active_byte, 1},
                    {self.u32(0x3C), 77},
                    {self.u8(8), {224, 0, 0, 17, 0, 1}},
                    {self.u16(0x7A), {7168, 7168, 7168, 256, 512, 64, 128}},
                    {child.u8(3), 6},
                    {child.u32(0x1C), 0x8011A9E4},
                    position(child, 6, 15, 24)})},
             {.name = "bit 0x08 set before the set-up", .given = {progress_800BF9B4, 8}, .holds = {trigger_step, 2}},
             {"step 0 passed",
              trigger_pair,
              {resident_80022F04, 1},
              {resident_8007778C, {resident_80022F04, main_actor_record, self}},
              only({trigger_step, 1})},
             {"resident_80022F04 answers 0", trigger_pair, {}, {resident_8007778C, resident_80022F04}, only()},
             {"another state pair", {trigger_pair, {main_actor_record.u8(6), 10}}, {}, {resident_8007778C}},
             {"step 1", {main_state, {1, 1}}, {}, {resident_8007778C, {resident_8004A2A0, self}}, only()},
             {.name = "triggered",
              .given = {main_state, {1, 1}},
              .answers = {resident_8004A2A0, 1},
              .holds = only({{trigger_step, 2}, {progress_800BF9B4, 8}})},
         });
}

// Contact code 3 moves the sub-state from 0 to 1, where the kind of reaction is chosen. Sub-state
// 2 is the repeatable one and leads back to 0, so another contact can start it again; sub-state 3
// is the one-time one and leaves for main state 3.
TEST(ContactReactionActor, RunsTheRepeatableOrTheOneTimeReaction) {
    constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                      resident_80041098 = 0x80041098, resident_80042310 = 0x80042310;
    // The sub-state is the byte at +0x06 in this actor, while the rolling actor further down uses
    // the same name for +0x05. Contact codes are consumed: both 2 and 3 are cleared to 0, though
    // just 3 starts a reaction.
    constexpr Place kind_byte = self.u8(0), contact_code = self.u8(0x2B), sub_state = self.u8(6),
                    reaction_status = self.u8(0x70), progress_800BFA4E = mem.u8(0x800BFA4E);
    constexpr Record linked_record_EC = part, linked_record_F0 = second_part;
    // The two preset words end up in different places: 5 from 0x800ECF94 is passed on as the third
    // argument of resident_800519E0, and 6 from 0x800ECFF8 is stored at +0x3C. A nonzero answer
    // from that call stops the set-up before it changes memory, so the main state stays 0 and the
    // set-up can be tried again.
    play({"stage-b-03",
          0x80123EC8,
          {self},
          {{mem.u32(0x800ECF94), 5}, {mem.u32(0x800ECFF8), 6}, {self.u32(0xEC), {linked_record_EC, linked_record_F0}}}},
         {{"set-up",
           {},
           {},
           {{resident_800519E0, self, 15, 5, 0x80141724},
            {0x80077C40, self, 0x8001B4DC, 0},
            {resident_80051B04, linked_record_EC, 15, 15},
            {resident_80051B04, linked_record_F0, 15, 16}},
           only({{kind_byte, 9},
                 {main_state, 1},
                 {self.u32(0x3C), 6},
                 {self.u16(0xB8), {2048, 2048, 2048}},
                 {self.u16(0x56), 3072},
                 {sizes, {60, 120, 80, 144}}})},
          {"the set-up test answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
          {"another contact code",
           {{main_state, 1}, {contact_code, 2}},
           {},
           {resident_8007778C, {0x8004190C, self}, {resident_800518FC, self}},
           only({contact_code, 0})}});
    // With 0x800BFA4E at 2, a 1 in 0x800BFA48 selects the repeatable reaction and leaves the
    // progress byte alone. Otherwise the one-time reaction raises it from 2 to 3 as it starts, not
    // when it ends. Each start sets the status at +0x70 to 1, and 255 there marks the end of
    // either reaction.
    play({"stage-b-03", 0x80123EC8, {self}, {main_state, 1}, {}, {resident_8007778C, 0x8004190C, resident_800518FC}},
         {
             {"contact code 3",
              {contact_code, 3},
              {},
              {{resident_80042354, 1, 3}},
              only({{sub_state, 1}, {contact_code, 0}})},
             {"repeatable reaction",
              {{sub_state, 1}, {progress_800BFA4E, 2}, {mem.u8(0x800BFA48), 1}},
              {},
              {{resident_object_set_state_table, self, 0x8001B4DC, 0x8014182C}},
              only({{sub_state, 2}, {reaction_status, 1}})},
             {"one-time reaction",
              {{sub_state, 1}, {progress_800BFA4E, 2}},
              {},
              {{resident_object_set_state_table, self, 0x8001B4DC, 0x8014179C}},
              only({{sub_state, 3}, {reaction_status, 1}, {progress_800BFA4E, 3}})},
             {"reacting", {sub_state, 3}, {}, {{resident_80041098, self}}, only()},
             {"repeatable reaction over",
              {{sub_state, 2}, {reaction_status, 255}},
              {},
              {resident_80041098, resident_80042310},
              only({sub_state, 0})},
             {"one-time reaction over",
              {{sub_state, 3}, {reaction_status, 255}},
              {},
              {resident_80041098, resident_80042310},
              only({main_state, 3})},
         });
}

constexpr Address rolling_actor = 0x80121FB8, resident_80041A1C = 0x80041A1C, resident_80041AC0 = 0x80041AC0;
// The four tests of the rolling actor share these places. The byte at +0x05 steps through a main
// state and the one at +0x06 tells rolling (1) from falling (2) once the actor has started.
constexpr Place sub_state = self.u8(5), phase = self.u8(6), countdown = self.u16(0x40), floor_contact = self.u8(0x29),
                view_height = mem.s16(0x1F8000D6), y = self.s16(0x32), fall_speed = self.s16(0x4A),
                spin_angle = self.s16(0x58);
// Both bytes change together: they become 1 when the rolling starts and 0 in the last step of
// state 2. Building the pair in one function keeps the two tests from checking half of it.
Values progress_bytes(int value) { return {{mem.u8(0x800BF841), value}, {mem.u8(0x800BF809), value}}; }

TEST(RollingAndFallingActor, StartsAfterItsStartConditionHolds) {
    constexpr Place byte_5E = self.u8(0x5E);
    // The byte at +0x5E is used up when it is read as 8: it returns to 0 even if resident_8007778C
    // answers 0 and the actor stays where it is. During the countdown of 20 it has to be 8 again,
    // since a 7 sends the step back to 0. With the counter at 1 the last count passes, and speed,
    // phase and both progress bytes are set in the same run.
    play({"stage-b-06", rolling_actor, {self}},
         {
             {"set-up",
              {},
              {},
              {{resident_80051B70, self, 12, 37}, {resident_80041194, self, 120, 0, 0}},
              only({{kind_active_byte, 1}, {main_state, 1}, {sizes, {120, 240, 120, 240}}})},
             {"the set-up test answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"start condition",
              {{main_state, 1}, {byte_5E, 8}},
              {resident_8007778C, 1},
              {resident_8007778C},
              only({{sub_state, 1}, {countdown, 20}, {byte_5E, 0}})},
             {"start condition, resident_8007778C answers 0",
              {{main_state, 1}, {byte_5E, 8}},
              {},
              {resident_8007778C},
              only({byte_5E, 0})},
             {"start condition lost",
              {{main_state, {1, 1}}, {byte_5E, 7}},
              {},
              {{resident_80077EBC, self}, {resident_800517F8, self}},
              {{sub_state, 0}, {byte_01, 1}}},
             {"starts",
              {{main_state, {1, 1}}, {byte_5E, 8}, {countdown, 1}},
              {},
              {resident_80077EBC, {resident_8006CBA8, self + 0x2C}, {resident_8006E1C0, 8}, resident_800517F8},
              {progress_bytes(1), {speed, 2560}, {phase, 1}}},
         });
}

// The set-up reads only +0x84 back for resident_80041194: its a1 is 240 less +0x84.
TEST(RollingAndFallingActor, ReadsBackOnlyHalf84ForItsSetUpCall) {
    // The loaded 120 becomes the second argument as 240 - 120 = 120. The order also matters: the
    // state byte is stored before the call and +0x54 is cleared after it, so the called routine
    // sees the new state but not yet the cleared half.
    play({"stage-b-06", rolling_actor, {self}}, {{.name = "set-up",
                                                  .accesses = {etc,
                                                               store(self.u8(4), 1),
                                                               load(self.u16(0x84), 120),
                                                               {resident_80041194, self, 120, 0, 0},
                                                               store(self.u16(0x54), 0),
                                                               etc}}});
}

// Covers phase 1, where the floor probe decides whether the actor keeps rolling, and phase 2,
// where it falls until it passes a height limit and goes over to main state 2.
TEST(RollingAndFallingActor, RollsAndFalls) {
    constexpr Address effect_step = 0x8012C8AC, heading_probe = 0x801322A8;
    // A fall speed of 160 lies below the 1024 that the cases expect after one step, so these
    // values show the lower bound as well as the movement.
    const Values falling = {{phase, 2}, {self.s16(0x42), -33}, {fall_speed, 160}};
    // Fall speed counts in 1/256 units: 1024 moves the height by 4, from -6000 to -5996. Speed
    // loses 128 per falling step (2560 to 2432) and stops at 0 when it starts at 100. The fall
    // speed is held at 14336 and the view height at -6500: 56 units of fall would otherwise carry
    // the view past that mark. When the probe finds nothing, the rolling speed 2560 is kept at
    // +0x42, from which the fall takes its spin. The step from -5803 to -5799 ends the fall and
    // enters state 2 at step 3, past its first three steps.
    play({"stage-b-06",
          rolling_actor,
          {self},
          {{main_state, {1, 1, 1}},
           {byte_01, 1},
           {speed, 2560},
           {y, -6000},
           {view_height, -7000},
           {self.s16(0x84), {120, 240}}},
          {},
          {resident_80077EBC, resident_800517F8}},
         {
             {"on the floor",
              {mem.u16(0x1F8001A2), 44},
              {heading_probe, 2},
              {{resident_80041A1C, self, 0},
               resident_80041AC0,
               {effect_step, self, 1},
               {heading_probe, self, 0, 120},
               {0x80049674, self, with({floor_contact, 129})},
               resident_8006CBA8},
              only({{spin_angle, 80}, {y, -5984}, {self.u16(0x62), 44}, {view_height, -6990}})},
             {"floor contact already set",
              {{floor_contact, 1}, {view_height, -6505}},
              {},
              {resident_80041A1C, resident_80041AC0, effect_step, resident_8006CBA8},
              {{phase, 1}, {view_height, -6500}}},
             {.name = "the probe finds nothing",
              .holds = {{phase, 2}, {fall_speed, 1024}, {self.u8(0xBF), 2}, {self.s16(0x42), 2560}}},
             {"falls",
              falling,
              {},
              {{resident_80041A1C, self, 1}, resident_80041AC0, resident_8006CBA8},
              only({{spin_angle, -2}, {speed, 2432}, {fall_speed, 1024}, {y, -5996}, {view_height, -6999}})},
             {.name = "follows with the view, its height read before the actor's",
              .given = falling,
              .accesses = {etc, load(mem.u16(0x1F8000D6), -7000), load(self.u16(0x32), -5996), etc}},
             {.name = "at its limits",
              .given = {falling, {speed, 100}, {fall_speed, 14000}, {view_height, -6510}},
              .holds = {{speed, 0}, {fall_speed, 14336}, {view_height, -6500}}},
             {.name = "fall ends",
              .given = {falling, {y, -5803}},
              .holds = {{kind_active_byte, 2}, {main_state, {2, 3}}, {speed, 0}}},
         });
}

TEST(RollingAndFallingActor, ReleasesItsProgressBytes) {
    // State 2 runs its steps in order: wait for resident_8007778C, fall to the limit, count down
    // from 60, then release. The fall uses the same scale as before, so 1024 takes -5803 to -5799.
    // The release clears both progress bytes and the gate byte before the actor is left in state
    // 3.
    play({"stage-b-06", rolling_actor, {self}, {{main_state, 2}, {y, -5803}}},
         {
             {"state 2, step 0",
              {{view_height, -7000}, {fall_speed, 1024}},
              {resident_8007778C, 1},
              {resident_8006CBA8, resident_8007778C, resident_800517F8},
              only({{sub_state, 1}, {view_height, -6998}})},
             {"state 2, falling",
              {{sub_state, 1}, {fall_speed, 160}},
              {},
              {resident_8007778C},
              only({{fall_speed, 1024}, {y, -5799}, {countdown, 60}, {sub_state, 2}})},
             {"waits", {{sub_state, 2}, {countdown, 1}}, {}, {}, only({{countdown, 0}, {sub_state, 3}})},
             {"releases",
              {{sub_state, 3}, progress_bytes(1), {object_gate_byte, 2}},
              {},
              {resident_8006E1E4},
              only({progress_bytes(0), {object_gate_byte, 0}, {mem.u8(0x800BFA0C), 0x80}, {main_state, 3}})},
         });
}

}  // namespace
}  // namespace test::objects
