/*
 * Plays four routines of one module, each from its own entry address. One copies the stage level
 * into the record, one turns the pitch toward a reference point into a pose index, one sends a
 * code unless it equals the last one sent, and one spawns an object. The spawn depends on state
 * kept elsewhere: the level byte that the first routine writes, and a pose index in scratchpad.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), word_E4 = record(1);
constexpr Address take_level = 0x80112CB4, choose_pose = 0x80112BE8, send_code = 0x80112B80, spawn_in_pose = 0x80112CE0,
                  resident_80051B04 = 0x80051B04, spawn_stage_object = 0x8010DD30, resident_atan2 = 0x80085690,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80;
constexpr Place level = self.u8(3), stage_h_level = mem.u8(0x800BF88C), state_actor_code = mem.s16(0x1F800264),
                aiming_pose_index = mem.s16(0x1F800268);

// The result tells whether the copied level stood, not the level itself: 8 returns 1, while 9 and
// 255 return 0. The stores are listed in order because the byte briefly holds 9 before it becomes
// 0.
TEST(AimingPoseSteps, TheLevelIsZeroFromNineOn) {
    play({"stage-h-01", take_level, {self}}, {
                                                 {"8 stays", {stage_h_level, 8}, {}, {}, only({level, 8}), 1},
                                                 {.name = "9 writes 9, then 0",
                                                  .given = {stage_h_level, 9},
                                                  .holds = only({level, 0}),
                                                  .result = 0,
                                                  .stores = {{level, 9}, {level, 0}}},
                                                 {"255 gives 0", {stage_h_level, 255}, {}, {}, only({level, 0}), 0},
                                             });
}

// The heading goes to cosine and sine negated, 0x400 as -0x400. In the arguments row dz is 30 - 30
// = 0, so f is 30000 >> 12 = 7 whatever the sine.
TEST(AimingPoseSteps, ThePitchPicksThePose) {
    // The reference point lies 300 from the actor in x, -40 in y and 0 in z.
    const Values scene{{self.s16(0x2E), 10},
                       {self.s16(0x32), 20},
                       {self.s16(0x36), 30},
                       {self.s16(0x56), 0x400},
                       {mem.s16(0x1F800160), {310, -20, 30}}};
    Rows rows;
    // Pairs sit on both sides of each band edge: 2944 to 3200 gives 6, 3201 to 3840 gives 4, and
    // 2943 and 3841 give 0. Only the low 12 bits count, so 0x1000 + 3000 acts as 3000.
    for (const auto& [p, index] :
         {std::pair{2943, 0}, {2944, 6}, {3200, 6}, {3201, 4}, {3840, 4}, {3841, 0}, {0x1000 + 3000, 6}}) {
        rows += Rows{{"pitch", {}, {resident_atan2, p}, {etc}, only(), index}};
    }
    play({"stage-h-01", choose_pose, {self}, scene}, rows);
    // With c = 100 and s = -4096, f = (c × dx + s × dz) >> 12; the heading is read for each call.
    play({"stage-h-01", choose_pose, {self}, scene},
         {{"the arguments",
           {},
           {{resident_cos, 100}, {resident_sin, -4096}, {resident_atan2, 0}},
           {{resident_cos, -0x400, 0x1F800000},
            {resident_sin, -0x400},
            {resident_atan2, -40, (100 * 300 - 4096 * 0) >> 12}}}});
}

// Apart from n = 0, the codes here equal n + 18: 1 gives 19, 3 at level 6 gives 21, -30 gives -12.
// The scene starts from code 1, which differs from the codes expected in the first three rows, so
// those are sent.
TEST(AimingPoseSteps, TheProgressValuePicksTheCode) {
    const Values scene{{self.u32(0xE4), word_E4}, {level, 6}, {state_actor_code, 1}};
    play({"stage-h-01", send_code, {self, 0}, scene},
         {
             {"n = 0 gives code 9", {}, {}, {{resident_80051B04, word_E4, 18, 9}}, only({state_actor_code, 9})},
             {"n = 1", {a1, 1}, {}, {{resident_80051B04, word_E4, 18, 19}}, only({state_actor_code, 19})},
             {"n = 3 goes by the level",
              {a1, 3},
              {},
              {{resident_80051B04, word_E4, 18, 21}},
              only({state_actor_code, 21})},
             {"the code last sent is not sent again", {{a1, 3}, {state_actor_code, 21}}, {}, {}, only()},
             {"a negative code matches its half", {{a1, -30}, {state_actor_code, -12}}, {}, {}, only()},
             // The half read back is sign-extended, so a code from 0x8000 on never matches what it stored.
             {"a code from 0x8000 on is sent every time",
              {{a1, 0x8000 - 18}, {state_actor_code, -0x8000}},
              {},
              {{resident_80051B04, word_E4, 18, 0x8000}},
              only({state_actor_code, -0x8000})},
         });
}

// The second argument is the pose index plus the facing flag: 6 + 1 = 7 and -2 + 1 = -1, so the
// index must be read as signed. The level goes in as the third.
TEST(AimingPoseSteps, TheSpawnTakesThePoseAndFacingFlag) {
    play({"stage-h-01", spawn_in_pose, {self}, {{level, 4}, {self.u8(0xBE), 1}}},
         {
             {"pose 6 with facing flag 1", {aiming_pose_index, 6}, {}, {{spawn_stage_object, self, 7, 4}}, only()},
             {"a negative pose", {aiming_pose_index, -2}, {}, {{spawn_stage_object, self, -1, 4}}, only()},
         });
}

}  // namespace
}  // namespace test
