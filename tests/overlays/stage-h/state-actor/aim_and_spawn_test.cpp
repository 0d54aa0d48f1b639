/*
 * Plays the routine at 0x801113B0 in stage-h-01 and its pose and reach helpers, checking calls,
 * memory and in places the order of stores. Sub-states 0 to 5 choose a side, turn and check the
 * reach, send a code and spawn, wait for a release, wait once more, and slide away. A touch means
 * contact while turning or late in the last wait, but starts the slide if the last wait still has
 * a pattern of 1. The timer, pattern and side kept in the actor carry the choices from one step to
 * the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), status_record = record(1), record_e4 = record(2), main{0x800E7E80};
constexpr Address aim_and_spawn = 0x801113B0, apply_aiming_pose = 0x80111184, main_actor_within_reach = 0x801112B4,
                  resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768,
                  resident_angle_approach = 0x800776F8, proximity_test = 0x8010E550, choose_state = 0x8010E63C,
                  resident_80041768 = 0x80041768, resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590,
                  spawn_stage_object = 0x8010DD30, resident_80045CAC = 0x80045CAC, resident_80041AC0 = 0x80041AC0,
                  resident_800455C0 = 0x800455C0, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_atan2 = 0x80085690, resident_isqrt = 0x80084080;
constexpr Place kind_active_byte = self.u8(0), level = self.u8(3), state = self.u8(5), sub_state = self.u8(6),
                state_count = self.u8(7), floor_flag = self.u8(0x29), timer = self.s16(0x40), speed = self.s16(0x44),
                byte_46 = self.u8(0x46), heading = self.s16(0x56), wall_flag = self.u8(0x5F),
                base_direction = self.u16(0x60), pattern = self.s16(0x64), side = self.u8(0xBE),
                progress_800BF809 = mem.u8(0x800BF809), stage_h_level = mem.u8(0x800BF88C),
                state_actor_code = mem.s16(0x1F800264), release_flag = mem.s16(0x1F800266),
                aiming_pose_index = mem.s16(0x1F800268), progress_count = status_record.u16(2);

// The six step addresses make 5 the last valid sub-state. With a base direction of 0x300, side 0
// faces 0x300 and side 1 faces 0x300 + 0x800 = 0xB00.
const Values scene{{self.u32(0x38), status_record},
                   {self.u32(0xE4), record_e4},
                   {mem.u32(0x801091AC), {0x80111408, 0x80111458, 0x80111508, 0x801115AC, 0x80111640, 0x80111914}},
                   {mem.s16(0x1F800160), {500, -100, 700}},
                   {state, 5},
                   {base_direction, 0x300}};
const Calls contact_path{{resident_80041768, self, 3, 4}, {choose_state, self}};
const Values after_contact{{kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {state_count, 0}};

// Sub-state 255 pins an unsigned bound check: read as a signed byte it would be -1, pass the check
// and fetch an address from before the table.
TEST(AimAndSpawn, DoesNothingWhileProgress800BF809IsSetOrPastItsSteps) {
    play({"stage-h-01", aim_and_spawn, {self}, scene},
         {
             {"while 0x800BF809 is set", {progress_800BF809, 1}, {}, {}, only()},
             {"sub-state 6", {sub_state, 6}, {}, {}, only()},
             {"sub-state 255", {sub_state, 255}, {}, {}, only()},
         });
}

// Sub-state 0 picks the side and goes straight on into the turn, so one call changes the side, the
// sub-state and the heading. The contact test lies between the two, and a touch leaves the heading
// alone.
TEST(AimAndSpawn, TurnsToFaceThenChecksTheReach) {
    // Only the low 16 bits of the angle are passed on, so 0x12345 arrives as 0x2345. The turn is
    // over once the answer of resident_angle_approach equals the target: 0x900 keeps turning
    // toward 0xB00, while 0xB00 goes on to the reach check. The level is copied from 0x800BF88C at
    // that point, 9 being stored and then replaced by 0. In reach, the release flag is cleared,
    // since one left set would end the later wait at once.
    play({"stage-h-01", aim_and_spawn, {self}, scene + Values{{heading, 0x100}, {side, 1}}},
         {
             {"side 1, still turning",
              {sub_state, 0},
              {{resident_turn_direction, 1}, {resident_800782B0, 0x12345}, {resident_angle_approach, 0x900}},
              {{resident_800782B0, self + 0x2C, 500, 700},
               {resident_turn_direction, 0x2345, 0x300, 0},
               {proximity_test, self},
               {resident_angle_approach, 0xB00, 0x100, 256}},
              only({{side, 1}, {sub_state, 1}, {heading, 0x900}})},
             {"side 0 faces along the base direction",
              {sub_state, 0},
              {resident_angle_approach, 0x200},
              {resident_800782B0, resident_turn_direction, proximity_test, {resident_angle_approach, 0x300}},
              only({{side, 0}, {sub_state, 1}, {heading, 0x200}})},
             {.name = "touched while turning",
              .given = {sub_state, 1},
              .answers = {proximity_test, 1},
              .calls = Calls{proximity_test} + contact_path,
              .holds = only(after_contact)},
             {.name = "turned, level 9 is 0, out of reach",
              .given = {{sub_state, 1}, {stage_h_level, 9}, {pattern, 2}},
              .answers = {resident_angle_approach, 0xB00},
              .calls = {proximity_test, resident_angle_approach, {main_actor_within_reach, self}},
              .holds = only({{heading, 0xB00}, {level, 0}, {state, 0}, {sub_state, 0}, {pattern, 0}}),
              .stores = {{heading, 0xB00}, {level, 9}, {level, 0}, {state, 0}, {sub_state, 0}, {pattern, 0}}},
             {"in reach it aims",
              {{sub_state, 1}, {stage_h_level, 8}, {release_flag, 5}},
              {{resident_angle_approach, 0xB00}, {main_actor_within_reach, 1}},
              {proximity_test, resident_angle_approach, main_actor_within_reach, {apply_aiming_pose, self}},
              only({{heading, 0xB00}, {level, 8}, {release_flag, 0}, {sub_state, 2}})},
         });
}

// state_actor_code remembers the last code sent, and resident_80051B04 is called only for a
// different one: 20 goes out over 7 but not over 20. The spawn does not depend on that call.
// Counts 0 and 1 stay in sub-state 2, while 2 and 3 spawn and start the wait of 60.
TEST(AimAndSpawn, TheProgressCountPicksTheCodeAndTheSpawn) {
    const Values aiming =
        scene + Values{{sub_state, 2}, {level, 4}, {state_actor_code, 7}, {aiming_pose_index, 6}, {side, 1}};
    play(
        {"stage-h-01", aim_and_spawn, {self}, aiming},
        {
            {"count 0 sends 9",
             {progress_count, 0},
             {},
             {{resident_80051B04, record_e4, 18, 9}},
             only({state_actor_code, 9})},
            {"count 1 waits",
             {progress_count, 1},
             {},
             {{resident_80051B04, record_e4, 18, 19}},
             only({state_actor_code, 19})},
            {"count 2 spawns",
             {progress_count, 2},
             {},
             {{resident_80051B04, record_e4, 18, 20}, {resident_80074590, 134, 0, 0}, {spawn_stage_object, self, 7, 4}},
             only({{state_actor_code, 20}, {sub_state, 3}, {timer, 60}})},
            {"count 3 goes by the level",
             {progress_count, 3},
             {},
             {{resident_80051B04, record_e4, 18, 19}, resident_80074590, spawn_stage_object},
             only({{state_actor_code, 19}, {sub_state, 3}, {timer, 60}})},
            {"a code already sent is not sent again",
             {{progress_count, 2}, {state_actor_code, 20}},
             {},
             {resident_80074590, spawn_stage_object},
             only({{sub_state, 3}, {timer, 60}})},
        });
}

// Either the timer or the release flag ends this wait, and both lead to sub-state 4 with a new
// wait of 60. The timer is lowered before it is tested, so 1 is its last frame. The flag is used
// up by being set back to 0.
TEST(AimAndSpawn, WaitsForTheRelease) {
    const Values waiting = scene + Values{{sub_state, 3}, {timer, 2}, {state_actor_code, 20}};
    play({"stage-h-01", aim_and_spawn, {self}, waiting},
         {
             {"counting", {}, {}, {}, only({timer, 1})},
             {"run out",
              {timer, 1},
              {},
              {{resident_80041768, self, 0, 5}, {resident_80051B04, record_e4, 18, 9}},
              only({{sub_state, 4}, {timer, 60}, {state_actor_code, 9}})},
             {"the release flag set, +0x46 at 12",
              {{release_flag, 1}, {byte_46, 12}, {state_actor_code, 9}},
              {},
              {{resident_80041768, self, 17, 5}},
              only({{release_flag, 0}, {sub_state, 4}, {timer, 60}})},
         });
}

// While the pattern is 1 or 2 the contact test is called to see whether to move off. With pattern
// 0 that use is skipped, and a touch counts only later in the wait: it is ignored at 40 and taken
// at 34, before the timer is lowered. The time-out cases list the test twice, once for each use.
// Running out restarts the step sequence from pattern 2, with 1 left, but from pattern 1 goes to
// state 0.
TEST(AimAndSpawn, TheLastWaitMovesOffRestartsOrEnds) {
    // The odd sizes show the rounding toward zero. With -7 at +0x84 and 100 at +0x86, the wall
    // probes are offset by (100 + 7) / 2 = 53 and 7 / 2 = 3, and the floor probe by 100 + 7 + 80 =
    // 187.
    const Values last_wait = scene + Values{{sub_state, 4},
                                            {timer, 40},
                                            {pattern, 1},
                                            {self.s32(0x2C), 0x10000},
                                            {self.s32(0x34), 0x20000},
                                            {self.s16(0x80), 30},
                                            {self.s16(0x84), -7},
                                            {self.s16(0x86), 100}};
    // The slide starts in the same call: -0x3000 * 256 = -0x300000 goes to x at a cosine of one,
    // and z gets half of it with the sign turned. The second wall probe's hit at side 1 makes the
    // wall flag 2 + 1 = 3. In the unmasked case 0x7900 + 0x800 = 0x8100, which is 0x100 for the
    // slide and -0x7F00 for the probes. A wall flag of 2 or a floor flag of 4 is enough to skip
    // the probe it belongs to.
    play({"stage-h-01", aim_and_spawn, {self}, last_wait},
         {
             // Side 1 faces 0x300 + 0x800: the slide takes 0xB00, the probes the whole 0xB00.
             {"touched, it moves off and probes",
              {},
              {{proximity_test, 1},
               {resident_turn_direction, 1},
               {resident_cos, 4096},
               {resident_sin, 2048},
               {resident_80045CAC, {0, 1}},
               {resident_800455C0, 0x303}},
              {proximity_test,
               resident_800782B0,
               resident_turn_direction,
               {resident_cos, 0xB00},
               {resident_sin, 0xB00},
               {resident_80045CAC, self, 30, 53, 0xB00},
               {resident_80045CAC, self, 30, 3, 0xB00},
               {resident_80041AC0, self},
               {resident_800455C0, self, 0, 187, 0xB00}},
              only({{side, 1},
                    {speed, -12288},
                    {self.s32(0x2C), 0x10000 - 0x300000},
                    {self.s32(0x34), 0x20000 + 0x180000},
                    {wall_flag, 3},
                    {floor_flag, 0x81},
                    {timer, 10},
                    {sub_state, 5}}),
              any,
              // The floor flag takes the low byte, then bit 0, then 0x81.
              {{side, 1},
               {speed, -12288},
               {self.s32(0x2C), 0x10000 - 0x300000},
               {self.s32(0x34), 0x20000 + 0x180000},
               {wall_flag, 3},
               {floor_flag, 3},
               {floor_flag, 1},
               {floor_flag, 0x81},
               {timer, 10},
               {sub_state, 5}}},
             // The slide masks the direction to a turn; the probes take it as a half, sign and all.
             {"the probes take the direction unmasked",
              {base_direction, 0x7900},
              {{proximity_test, 1}, {resident_turn_direction, 1}},
              {proximity_test,
               resident_800782B0,
               resident_turn_direction,
               {resident_cos, 0x100},
               {resident_sin, 0x100},
               {resident_80045CAC, self, 30, 53, -0x7F00},
               {resident_80045CAC, self, 30, 3, -0x7F00},
               {resident_80041AC0, self},
               {resident_800455C0, self, 0, 187, -0x7F00}},
              {{side, 1}, {timer, 10}, {sub_state, 5}}},
             {"a floor byte without bit 0 ends as 0",
              {{wall_flag, 2}},
              {{proximity_test, 1}, {resident_800455C0, 2}},
              {proximity_test, resident_800782B0, resident_turn_direction, resident_cos, resident_sin,
               resident_80041AC0, resident_800455C0},
              {{floor_flag, 0}}},
             {"the floor probe finds nothing",
              {floor_flag, 0},
              {{proximity_test, 1}, {resident_800455C0, 0x100}},
              {etc, resident_800455C0},
              {{floor_flag, 0}, {sub_state, 5}}},
             {"a floor already found is not probed",
              {floor_flag, 4},
              {{proximity_test, 1}},
              {proximity_test, resident_800782B0, resident_turn_direction, resident_cos, resident_sin,
               resident_80045CAC, resident_80045CAC, resident_80041AC0},
              {{floor_flag, 4}}},
             {"no move-off at pattern 0, no contact early", {pattern, 0}, {proximity_test, 1}, {}, only({timer, 39})},
             {.name = "late contact",
              .given = {{pattern, 0}, {timer, 34}},
              .answers = {proximity_test, 1},
              .calls = Calls{proximity_test} + contact_path,
              .holds = only(after_contact)},
             {"time out at pattern 2 restarts",
              {{pattern, 2}, {timer, 1}},
              {},
              {proximity_test, proximity_test},
              only({{timer, 0}, {sub_state, 0}, {pattern, 1}})},
             {"time out otherwise leaves",
              {timer, 1},
              {},
              {proximity_test, proximity_test},
              only({{timer, 0}, {state, 0}, {sub_state, 0}, {pattern, 0}})},
         });
}

// The timer starts at 10, so ten frames count it down to 0 and one more finds it there and ends
// the slide.
TEST(AimAndSpawn, TheSlideLastsElevenFrames) {
    Machine machine("stage-h-01");
    // The wall and floor flags are set beforehand, which keeps the probes from being called when
    // the slide starts.
    machine.given(scene + Values{{sub_state, 4}, {timer, 40}, {pattern, 1}, {wall_flag, 2}, {floor_flag, 1}})
        .answer(proximity_test, 1);
    machine.call(aim_and_spawn, self);
    EXPECT_THAT(machine, Holds({{sub_state, 5}, {timer, 10}, {speed, -12288}}));
    int frames = 0;
    // The bound of 20 turns a slide that never ends into a failed count instead of a test that
    // hangs.
    while (machine[sub_state] == 5 && frames < 20) {
        machine.call(aim_and_spawn, self);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    // The last frame speeds up too: -12288 + 11 * 256 = -9472. The state stays 5 and the sub-state
    // returns to 0, so the actor turns and aims again. The pattern has dropped from 1 to 0, and at
    // 0 the last wait does not move off.
    EXPECT_THAT(machine, Holds({{state, 5}, {sub_state, 0}, {pattern, 0}, {timer, 0}, {speed, -12288 + 11 * 256}}));
    // From -256 the speed is cut to 0 once it would turn positive.
    machine.given({{sub_state, 5}, {speed, -256}, {timer, 3}});
    machine.call(aim_and_spawn, self);
    EXPECT_THAT(machine, Holds({{speed, 0}, {timer, 2}}));
    // This is where the limit acts: -100 + 256 would be 156, whereas -256 lands on 0 by itself.
    machine.given({{speed, -100}});
    machine.call(aim_and_spawn, self);
    EXPECT_THAT(machine, Holds({{speed, 0}, {timer, 1}}));
}

TEST(AimAndSpawn, TheFlowControllersEntryRunsTheTailAlone) {
    // The tail takes the actor from s1 and the floor answer from v1. The low byte of 0x1234 is
    // stored as 0x34 and then with 0x80 added as 0xB4. Bit 0 is not tested on this stretch, since
    // 0x34 has it clear and is marked all the same.
    play({"stage-h-01", 0x8011185C, {}, {{s1, self}, {v1, 0x1234}, {sub_state, 4}}},
         {{.name = "tail stores",
           .holds = only({{floor_flag, 0xB4}, {timer, 10}, {sub_state, 5}}),
           .stores = {{floor_flag, 0x34}, {floor_flag, 0xB4}, {timer, 10}, {sub_state, 5}}}});
}

TEST(AimAndSpawn, ThePoseWorkerAimsByThePitch) {
    // The offsets to the target come out as 400 - 100 = 300, -150 - 50 = -200 and 380 + 20 = 400.
    // Pose indexes are even, and half the index picks the table word: 0, 2, 4 and 6 give 0x11,
    // 0x22, 0x33 and 0x44.
    const Values aim{{self.s16(0x2E), 100},
                     {self.s16(0x32), 50},
                     {self.s16(0x36), -20},
                     {heading, 0x200},
                     {mem.s16(0x1F800160), {400, -150, 380}},
                     {mem.u32(0x8011F174), {0x11, 0x22, 0x33, 0x44}}};
    // The forward distance is 1000 * 300 - 2000 * 400 = -500000, and the shift by 12 rounds it
    // down to -123. Adding 0x3000 to 3201 adds three whole turns, which must drop out before the
    // pose is chosen. The routine returns what resident_80041768 answered, hence 0x55. Level 6
    // skips the measuring, so cos, sin and atan2 are not called.
    play({"stage-h-01", apply_aiming_pose, {self}, aim},
         {
             {"level 6 takes pose 2 unmeasured",
              {level, 6},
              {},
              {{resident_80041768, self, 0x22, 4}},
              only({aiming_pose_index, 2}),
              0},
             {"the arguments",
              {},
              {{resident_cos, 1000}, {resident_sin, -2000}, {resident_atan2, 2944}, {resident_80041768, 0x55}},
              {{resident_cos, -0x200},
               {resident_sin, -0x200},
               {resident_atan2, -200, (1000 * 300 - 2000 * 400) >> 12},
               {resident_80041768, self, 0x44, 4}},
              only({aiming_pose_index, 6}),
              0x55},
             {"3201 is pose 4",
              {},
              {resident_atan2, 3201 + 0x3000},
              {etc, {resident_80041768, self, 0x33, 4}},
              only({aiming_pose_index, 4})},
             {"3841 is pose 0",
              {},
              {resident_atan2, 3841},
              {etc, {resident_80041768, self, 0x11, 4}},
              only({aiming_pose_index, 0})},
         });
}

TEST(AimAndSpawn, TheReachTestCountsTheEdgeAsInside) {
    // 300 apart in x and 400 in z: 500 apart, against a reach of 480 and 20 more at level 2.
    const Values apart{{main.s16(0x2E), 300},
                       {main.s16(0x36), 400},
                       {main.s16(0x80), 480},
                       {mem.s16(0x8011F184), {0, 10, 20}},
                       {level, 2},
                       {main.s16(0x32), 0},
                       {main.s16(0x84), 100},
                       {main.s16(0x86), 200},
                       {self.s16(0x32), 0},
                       {self.s16(0x84), 100},
                       {self.s16(0x86), 200}};
    // The level indexes the extra reach: at level 1 it is 480 + 10 = 490, short of 500. A height
    // difference of 200 gives 200 + 1000 + 200 = 1400, equal to the bound of 400 + 1000, and 201
    // is one over. An own height of 2000 gives -800, which is 64736 as 16 bits, so one unsigned
    // comparison covers both ends. In the last case 32000 + 32000 = 64000 wraps to -1536, and the
    // root of about 1587 is still out of reach.
    play({"stage-h-01", main_actor_within_reach, {self}, apart},
         {
             {"on the edge", {}, {}, {{resident_isqrt, 250000}}, only(), 1},
             {"one out", {level, 1}, {}, {resident_isqrt}, only(), 0},
             // The window: main y - own y + 1000 + both +0x84 against both +0x86 + 1000.
             {"one past the upper bound", {main.s16(0x32), 201}, {}, {resident_isqrt}, only(), 0},
             {"at the upper bound", {main.s16(0x32), 200}, {}, {resident_isqrt}, only(), 1},
             // The low edge is taken as 16 bits, so a difference under it wraps beyond the high one.
             {"under the low edge it wraps out", {self.s16(0x32), 2000}, {}, {resident_isqrt}, only(), 0},
             {"the distance is measured on halves",
              {{main.s16(0x2E), 32000}, {self.s16(0x2E), -32000}},
              {},
              {{resident_isqrt, 1536 * 1536 + 400 * 400}},
              only(),
              0},
         });
}

}  // namespace
}  // namespace test
