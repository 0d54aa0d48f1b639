/*
 * Tests an actor that carries the rider record at 0x800E7E80 through a jump. Its routine at
 * 0x80112884 acts on the lifecycle byte: 0 sets the record up and 1 runs a sequence of steps
 * chosen by sequence_step. A tail then places carrier, rider and view and picks a motion from the
 * rider's speed. Tests play single calls from a common setup, and one drives a full jump call by
 * call. Further tests resume the code at inner addresses or check the spawner and the smaller
 * routines beside it. Heights grow downwards, so the jump starts with a negative speed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// companion and spawned share one record slot. That works because no test uses both: one is the
// answer of resident_8003315C during set-up, the other the answer of resident_actor_alloc in the
// spawner.
constexpr Record self = record(0), companion = record(1), spawned = record(1), placing_E8 = record(2),
                 placing_F8 = record(3), passed_record = record(4), rider{0x800E7E80};
// caller is the return address that tests put at stack offset 44 when they enter behind the start
// of the routine. Leaving at that address shows that the routine returned.
constexpr Address resident_actor_alloc = 0x80072DDC, resident_800519E0 = 0x800519E0, resident_80041718 = 0x80041718,
                  resident_8003315C = 0x8003315C, resident_8004190C = 0x8004190C, resident_80074590 = 0x80074590,
                  resident_800518FC = 0x800518FC, resident_80041768 = 0x80041768, resident_8003116C = 0x8003116C,
                  resident_8007A624 = 0x8007A624, caller = 0x80101234;
constexpr Place lifecycle = self.u8(4), sequence_step = self.u8(5), vertical_speed = self.s16(0x4A),
                stage_height = self.s16(0x62), pause = self.u16(0x40), airborne = self.u8(0xBF),
                progress_800BF871 = mem.u8(0x800BF871), cue = mem.u8(0x800BFA53), event_word = mem.u32(0x800BF85C),
                countdown_word = mem.u32(0x800BF858), view_y_offset = mem.s16(0x1F800240),
                frame_counter = mem.u16(0x1F80017C), landing_mark = rider.u8(0x18D), rider_speed = rider.s16(0x44),
                rider_byte_149 = rider.u8(0x149);

// Seven targets for steps 0 to 6. A larger step, such as the 9 used below, runs no step at all and
// leaves the tail to be tested alone.
const Values steps{
    {mem.u32(0x80109318), {0x80112A0C, 0x80112A5C, 0x80112AF8, 0x80112B28, 0x80112B4C, 0x80112B90, 0x80112BBC}}};
// The common starting point: lifecycle 1, carrier at its resting height of -1568 and view_y_offset
// at 800. The tail computes the drawn height at +0x32 as stage_height - view_y_offset, here -1568
// - 800 = -2368. Tests add their own values after these to replace some of them.
const Values riding{
    {lifecycle, 1},         {rider.s16(0x2E), 100},       {rider.s16(0x36), 200},      {rider.u16(0x56), 300},
    {self.s16(0x60), -100}, {self.s16(0x8A), 7},          {self.s16(0x84), 90},        {stage_height, -1568},
    {view_y_offset, 800},   {self.u32(0xE8), placing_E8}, {self.u32(0xF8), placing_F8}};
/// A standing rider: motion 0 and no ground effect.
const Calls standing{{resident_800518FC, self}, {resident_80041768, self, 0, 5}};

TEST(StageICarrier, LifecycleAndSetUp) {
    // The first word is passed on to resident_800519E0, and the second ends up at +0x3C of the
    // carrier.
    const Values tables{{mem.u32(0x800ECFA0), 0x80150000}, {mem.u32(0x800ECFA4), 0x80160000}};
    // Set-up puts the carrier at stage_height itself, without taking off view_y_offset, although
    // that is 800 here. The rider's height is the sum of that height, +0x60 and +0x8A: -1568 - 100
    // + 7 = -1661.
    const Values placed{{self.u8(0xB), 15},           {self.s16(0x60), -100},  {self.u32(0x7C), 0x8001B4DC},
                        {self.u32(0x3C), 0x80160000}, {self.s16(0x32), -1568}, {stage_height, -1568},
                        {self.s16(0x2E), 100},        {self.s16(0x36), 200},   {rider.s16(0x32), 7 - 1668},
                        {vertical_speed, 0},          {self.u16(0x56), 300}};
    // resident_800519E0 comes first because its answer decides whether set-up goes on. An answer
    // of 1 stops it there and leaves lifecycle at 0, so the next call tries again.
    const Calls set_up{{resident_800519E0, self, 15, 0x80150000, 0x8011CB3C},
                       {resident_80041718, self, 0, 0},
                       {resident_8003315C, self}};
    // The routine at +0x1C of the companion is stored when resident_8003315C returns a record. The
    // last row gets 0 from that call and expects no such store. With progress_800BF871 at 5 the
    // sequence starts at step 3 with a pause of 90, so the cue and the jump are left out.
    play({"stage-i-01", 0x80112884, {self}, tables + riding + Values{{lifecycle, 0}, {self.s16(0x84), 0}}},
         {
             {"inert", {lifecycle, 2}, {}, {}, only()},
             {"lifecycle 4", {lifecycle, 4}, {}, {}, only()},
             {"resident_8007A624 on every call", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"resident_800519E0 answers 1: tried again later", {}, {resident_800519E0, 1}, {set_up[0]}, only()},
             {.name = "set up with progress_800BF871 at 4",
              .given = {progress_800BF871, 4},
              .answers = {resident_8003315C, companion},
              .calls = set_up,
              .stores =
                  placed
                  + Values{{lifecycle, 1}, {companion.u32(0x1C), 0x80112D80}, {self.s16(0x84), 90}, {airborne, 0}}},
             {.name = "set up with progress_800BF871 at 5 starts at step 3",
              .given = {progress_800BF871, 5},
              .calls = set_up,
              .stores = placed
                        + Values{{lifecycle, 1}, {self.s16(0x84), 90}, {airborne, 0}, {sequence_step, 3}, {pause, 90}}},
         });
}

TEST(StageICarrier, FlowControllerEntersAtTheSetUpTest) {
    // This entry decides by v1, which holds the lifecycle value the code before it has read:
    // anything but 0 returns without a call. Set-up ends by adding 1 to the byte in memory and
    // does not store a fixed 1, so a byte that already holds 1 becomes 2. s0 and s2 have to be
    // given because the start of the routine is skipped.
    play({"stage-i-01", 0x801128BC, {}, {riding, {{lifecycle, 0}, {s0, self}, {s2, rider}, {stack.u32(44), caller}}}},
         {
             {.name = "v1 not 0", .given = {v1, 7}, .calls = {}, .holds = only(), .exit = caller},
             {.name = "set-up on the record in s0",
              .given = {v1, 0},
              .calls = {{resident_800519E0, self, 15}, {resident_80041718, self, 0, 0}, {resident_8003315C, self}},
              .holds = {{lifecycle, 1}, {rider.s16(0x32), 7 - 1668}},
              .exit = caller},
             {.name = "the set-up raises the lifecycle byte it reads, not the register",
              .given = {{v1, 0}, {lifecycle, 1}},
              .calls = {{resident_800519E0, self, 15}, {resident_80041718, self, 0, 0}, {resident_8003315C, self}},
              .holds = {{lifecycle, 2}},
              .exit = caller},
         });
}

// Back from the landing's call of resident_80074590 (13, -4, 0): the step byte is read again for its S + 1, whatever v1
// holds by then.
TEST(StageICarrier, LandingResumedAfterItsFirstCall) {
    // v1 holds 6, so a step taken from the register would end as 7. The byte in memory gives 1 + 1
    // = 2. The values in with have to be stored before the second call, which the check at that
    // call shows.
    play({"stage-i-01",
          0x80112AC4,
          {},
          {steps + riding, {{s0, self}, {s1, 1}, {s2, rider}, {v1, 6}, {sequence_step, 1}, {stack.u32(44), caller}}}},
         {
             {.name = "step 1 moves on to 2",
              .calls = {{resident_80074590, 51, 10, 0,
                         with({{landing_mark, 1}, {stage_height, -1568}, {sequence_step, 2}})},
                        standing},
              .holds = {{sequence_step, 2}},
              .exit = caller},
         });
}

// In the jump, step 1 adds 864 to the speed, caps it at 12288 and moves the height by speed / 256,
// rounded down. From -12288 the speed becomes -11424, and -44.6 rounds to -45, so -1568 becomes
// -1613. With 12000 the cap gives 12288, which is 48 down. At the landing 11040 + 864 = 11904
// would move -1600 to -1554. That is past the rest height, so the height is set to -1568 and the
// speed keeps 11904.
TEST(StageICarrier, SequenceSteps) {
    // Steps 2 and 6 move view_y_offset by 80 per call, within 0 and 800. Step 4 takes 1 from the
    // pause before it tests for 0, so a pause of 90 ends on the 90th call, while a pause of 0
    // wraps to 65535 and goes on waiting. Step 5 holds until countdown_word is 0. Rows with holds
    // check the values they name and do not list everything that is written.
    play({"stage-i-01", 0x80112884, {self}, steps + riding},
         {
             {"waits for its cue",
              {{sequence_step, 0}, {cue, 0}},
              {},
              {{resident_8004190C, self}, standing},
              {{sequence_step, 0}, {self.u8(1), 1}}},
             {"cue: the jump starts",
              {{sequence_step, 0}, {cue, 1}},
              {},
              {{resident_8004190C, self}, {resident_80074590, 1, 8, 0}, {resident_80074590, 10, 5, 0}, standing},
              {{sequence_step, 1}, {vertical_speed, -12288}}},
             {.name = "the jump's first call",
              .given = {{sequence_step, 1}, {vertical_speed, -12288}},
              .holds = {{sequence_step, 1}, {vertical_speed, -11424}, {stage_height, -1613}, {airborne, 1}}},
             {.name = "speed limit",
              .given = {{sequence_step, 1}, {vertical_speed, 12000}, {stage_height, -3000}},
              .holds = {{vertical_speed, 12288}, {stage_height, -2952}}},
             {"landing",
              {{sequence_step, 1}, {vertical_speed, 11040}, {stage_height, -1600}},
              {},
              {{resident_8004190C, self},
               {resident_80074590, 13, -4, 0},
               {resident_80074590, 51, 10, 0, with({{landing_mark, 1}, {stage_height, -1568}})},
               standing},
              {{sequence_step, 2}, {stage_height, -1568}, {vertical_speed, 11904}}},
             {.name = "lowers view_y_offset to 0",
              .given = {{sequence_step, 2}, {view_y_offset, 30}},
              .holds = {{view_y_offset, 0}, {sequence_step, 3}}},
             {.name = "waits while the landing mark is 1",
              .given = {{sequence_step, 2}, {landing_mark, 1}},
              .holds = {{view_y_offset, 720}, {sequence_step, 2}}},
             {.name = "event word 1",
              .given = {sequence_step, 3},
              .holds = {{sequence_step, 4}, {event_word, 1}, {pause, 90}}},
             {.name = "pausing",
              .given = {{sequence_step, 4}, {pause, 2}},
              .holds = {{pause, 1}, {sequence_step, 4}, {event_word, 0}}},
             {.name = "event word 2",
              .given = {{sequence_step, 4}, {pause, 1}},
              .holds = {{pause, 0}, {sequence_step, 5}, {cue, 2}, {event_word, 2}}},
             {.name = "a pause of 0 wraps",
              .given = {{sequence_step, 4}, {pause, 0}},
              .holds = {{pause, 65535}, {sequence_step, 4}}},
             {.name = "waits for the countdown",
              .given = {{sequence_step, 5}, {countdown_word, 3}, {airborne, 1}},
              .holds = {{sequence_step, 5}, {airborne, 0}}},
             {.name = "countdown over",
              .given = {{sequence_step, 5}, {countdown_word, 0}},
              .holds = {{sequence_step, 6}}},
             {.name = "raises view_y_offset to 800",
              .given = {{sequence_step, 6}, {view_y_offset, 760}},
              .holds = {{view_y_offset, 800}, {sequence_step, 6}}},
             {.name = "raising",
              .given = {{sequence_step, 6}, {view_y_offset, 100}},
              .holds = {{view_y_offset, 180}, {self.s16(0x32), -1568 - 180}}},
             {"beyond the table: only the tail",
              {sequence_step, 9},
              {},
              {{resident_8004190C, self}, standing},
              {{sequence_step, 9}}},
         });
}

TEST(StageICarrier, OneJumpFromCueToLanding) {
    Machine machine("stage-i-01");
    machine.given(steps + riding + Values{{sequence_step, 0}, {cue, 1}});
    // This call uses up the cue: it sets step 1 and the starting speed but does not move the
    // carrier, so it is not counted below.
    machine.call(0x80112884, self);
    // Every height in the jump is negative, so the first one measured replaces this 0.
    s16 highest = 0;
    int calls = 0, highest_at = 0;
    // The limit of 40 calls ends the loop if the carrier does not land, so the test fails on the
    // count and does not hang.
    while (machine[sequence_step] == 1 && calls < 40) {
        machine.call(0x80112884, self);
        ++calls;
        // The height is a signed half-word, -1568 being stored as 0xF9E0, and the cast restores
        // the sign before the comparison. The strict comparison keeps the first call that reaches
        // the top.
        if (s16(machine[stage_height]) < highest) {
            highest = s16(machine[stage_height]);
            highest_at = calls;
        }
    }
    // After n calls the speed is -12288 + 864 * n. It is still negative at n = 14, with -192, and
    // positive at 15, so the top comes on call 14, and call 28 reaches the ground.
    EXPECT_EQ(calls, 28);
    EXPECT_EQ(highest, -1892);
    EXPECT_EQ(highest_at, 14);
    // The landing leaves the speed as it was: -12288 + 28 * 864 = 11904. That is below the cap of
    // 12288, so a normal jump does not meet the cap.
    EXPECT_EQ(s16(machine[vertical_speed]), 11904);
    EXPECT_EQ(s16(machine[stage_height]), -1568);
    EXPECT_EQ(machine[landing_mark], 1u);
}

TEST(StageICarrier, RiderViewMotionAndGroundEffect) {
    // The ground effect is placed midway between the two records, and the division rounds toward
    // zero: (-5 + 2) / 2 gives -1 and (1 + 2) / 2 gives 1.
    const Values placing_records{
        {placing_E8.s32(0x2C), -5}, {placing_F8.s32(0x2C), 2}, {placing_E8.s32(0x34), 1}, {placing_F8.s32(0x34), 2}};
    // The height is the carrier's drawn height plus the 90 at +0x84, and the last argument is that
    // 90 negated. The halves marked any may hold anything.
    const Call raised{resident_8003116C, 53, halves({any, -1, any, -2368 + 90, any, 1}), -90};
    // Motion is 4 when the rider's byte +0x149 is 4. Otherwise it is 0 at speed 0 and 2 for the
    // speeds 6144 and -5. The effect depends on motion and frame_counter: with motion 4 it appears
    // at count 4 and not at 6, with speed -5 at count 8 and not at 4. It stays away at speed 0,
    // and at 6144 even on count 0. The rider's height is 7 - 2368 - 100 = -2461.
    play({"stage-i-01", 0x80112884, {self}, steps + riding + placing_records + Values{{sequence_step, 9}}},
         {
             {.name = "rider and view on the carrier",
              .holds = {{self.s16(0x32), -2368},
                        {self.s16(0x2E), 100},
                        {self.s16(0x36), 200},
                        {self.u16(0x56), 300},
                        {rider.s16(0x32), 7 - 2368 - 100},
                        {mem.s16(0x1F8000DE), {100, 0, -2568, 0, 200}}}},
             {"+0x149 at 4, speed 0",
              {{rider_byte_149, 4}, {rider_speed, 0}},
              {},
              {etc, {resident_80041768, self, 4, 5}}},
             {"+0x149 at 4, on its pace",
              {{rider_byte_149, 4}, {rider_speed, 5}, {frame_counter, 4}},
              {},
              {etc, {resident_80041768, self, 4, 5}, raised}},
             {"+0x149 at 4, off its pace",
              {{rider_byte_149, 4}, {rider_speed, 5}, {frame_counter, 6}},
              {},
              {etc, {resident_80041768, self, 4, 5}}},
             {"a speed of 6144", {{rider_speed, 6144}, {frame_counter, 0}}, {}, {etc, {resident_80041768, self, 2, 5}}},
             {"a speed of -5, on its pace",
              {{rider_speed, -5}, {frame_counter, 8}},
              {},
              {etc, {resident_80041768, self, 2, 5}, raised}},
             {"a speed of -5, off its pace",
              {{rider_speed, -5}, {frame_counter, 4}},
              {},
              {etc, {resident_80041768, self, 2, 5}}},
         });
}

TEST(StageICarrier, Spawner) {
    // The spawner stores the carrier's routine at +0x1C of the new record and returns that record.
    // When resident_actor_alloc returns 0, nothing is stored and 0 is returned, so a caller has to
    // allow for that.
    play({"stage-i-01", 0x80112F34, {passed_record}}, {
                                                          {"made",
                                                           {},
                                                           {resident_actor_alloc, spawned},
                                                           {{resident_actor_alloc, passed_record, 3, 3, 35}},
                                                           only({spawned.u32(0x1C), 0x80112884}),
                                                           spawned},
                                                          {"resident_actor_alloc returns 0",
                                                           {},
                                                           {resident_actor_alloc, 0},
                                                           {{resident_actor_alloc, passed_record, 3, 3, 35}},
                                                           only(),
                                                           0},
                                                      });
}

TEST(StageICarrier, SupportRoutines) {
    // The routine behind the tail's effect, called directly. The midpoint is (-7 + 2) / 2 = -2 and
    // (4 + 5) / 2 = 4, the height 10 + 90 = 100, and the answer of resident_8003116C is handed
    // back as the result.
    play({"stage-i-01", 0x80112F78, {self}}, {{"ground effect on its own",
                                               {{self.u32(0xE8), placing_E8},
                                                {self.u32(0xF8), placing_F8},
                                                {placing_E8.s32(0x2C), -7},
                                                {placing_F8.s32(0x2C), 2},
                                                {placing_E8.s32(0x34), 4},
                                                {placing_F8.s32(0x34), 5},
                                                {self.s16(0x32), 10},
                                                {self.s16(0x84), 90}},
                                               {resident_8003116C, 0x55},
                                               {{resident_8003116C, 53, halves({any, -2, any, 100, any, 4}), -90}},
                                               only(),
                                               0x55}});
    // Byte +3 picks the axis: 4 moves the carrier 12 along z, 3 moves it 12 along x. The position
    // is a signed half-word, so 32767 + 12 wraps to -32757. The rider takes the new x and z, and
    // its height is the carrier's plus +0x8A less 100: -1568 + 20 - 100 = -1648. The carrier's own
    // +0x60 is not given here, so that 100 does not come from it.
    play({"stage-i-01", 0x80114EAC, {self}, {{self.s16(0x2E), 50}, {self.s16(0x32), -1568}, {self.s16(0x36), 32767}}},
         {
             {"along z, wrapping",
              {self.u8(3), 4},
              {},
              {},
              only({{self.s16(0x36), -32757},
                    {rider.s16(0x2E), 50},
                    {rider.s16(0x32), -1668},
                    {rider.s16(0x36), -32757},
                    {a0, rider},
                    {a1, self},
                    {v1, 0xF9E0}}),
              0},
             {"along x",
              {{self.u8(3), 3}, {self.s16(0x8A), 20}},
              {},
              {},
              only({{self.s16(0x2E), 62}, {rider.s16(0x2E), 62}, {rider.s16(0x32), -1648}, {rider.s16(0x36), 32767}}),
              0},
         });
    // This routine, eight bytes before the ground effect, does nothing but return.
    play({"stage-i-01", 0x80112F70, {self}}, {{"returns at once", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
