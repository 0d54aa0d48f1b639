/*
 * Takes the main actor through two moves, a walk to a point from a table and a jump to a fixed
 * landing point, and checks them call by call. The call in phase 0 plans the way: the offsets to
 * the target, a progress of 4096 and the step that later calls take from it. The position is
 * rebuilt from the target and the progress left, so rounding does not add up and progress 0 puts
 * the actor exactly on the target. The jump adds a vertical speed and further phases from the top
 * of the arc on. Both answer 1 once the move is complete and 0 before.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), gate = record(1), linked = record(2), variant_0 = record(3), variant_1 = record(4),
                 main = Record{0x800E7E80};
constexpr Address walk = 0x8010EC30, jump = 0x8010EF28, resident_isqrt = 0x80084080, resident_atan2 = 0x80085690,
                  resident_80054DAC = 0x80054DAC, resident_80074590 = 0x80074590, resident_80051B04 = 0x80051B04,
                  spawn_answering = 0x80111F3C, resident_actor_alloc = 0x80072DDC;
// offset_y and vertical_speed are the same half at +0x4A: the walk keeps its height difference
// there, the jump its speed. main_y is the upper half of the 32-bit height at main's +0x30, so one
// unit of y is 65536 there.
constexpr Place progress = self.s16(0x44), offset_x = self.s16(0x48), offset_y = self.s16(0x4A),
                vertical_speed = self.s16(0x4A), offset_z = self.s16(0x4C), progress_step = self.s16(0x64),
                cue_flags = self.u16(0x68), phase = self.u8(0x78), main_x = main.s16(0x2E), main_y = main.s16(0x32),
                main_z = main.s16(0x36), main_heading = main.u16(0x56), frame_tick = mem.u16(0x1F80017C);

/// Entry 2 of the target table, (400, 80, 600), and the main actor at (100, 50, 200): 500 units in x and z.
const Values walk_from_start{
    {self.s16(0x72), 2}, {mem.u16(0x801163F8), {400, 80, 600}}, {main_x, 100}, {main_y, 50}, {main_z, 200}};

// For 500 units the walk plans 500 / 28 = 17 frames and a step of 4096 / 17 = 240. For 10 units
// the frame count is 0, which cannot be divided by; the step is then 4096 and the next call
// completes the walk. Height is left out of the distance: the root is taken of the x and z squares
// alone.
TEST(MainActorWalk, SetUpPlansTheWay) {
    // The mask keeps the low 12 bits, so a negative angle becomes a heading between 0 and 4095.
    const s32 heading = *math::compute(math::atan2, -400, 300) & 0xFFF;
    // The 0xEE bytes at the start of main make the 0 written to its +6 visible.
    play({"stage-k", walk, {self}, walk_from_start + fill(main, 8, 0xEE)},
         {
             {"500 units",
              {},
              {},
              {{resident_isqrt, 400 * 400 + 300 * 300}, {resident_atan2, -400, 300}, {resident_80054DAC, main, 12, 4}},
              only({{main.u8(5), {33, 0}},
                    {offset_x, 300},
                    {offset_y, 30},
                    {offset_z, 400},
                    {progress, 4096},
                    {progress_step, 240},
                    {main_heading, heading},
                    {phase, 1}}),
              0},
             {"shorter than a frame",
              {mem.u16(0x801163F8), {110, 50, 200}},
              {},
              {resident_isqrt, etc},
              {progress_step, 4096},
              0},
             {"an unknown phase", {phase, 2}, {}, {}, only(), 0},
             // The frame count (500 / 28) is stored before the step replaces it.
             {.name = "the stores in order",
              .stores = {{main.u8(5), 33},
                         {main.u8(6), 0},
                         {offset_x, 300},
                         {offset_y, 30},
                         {offset_z, 400},
                         {progress_step, 17},
                         {progress, 4096},
                         {progress_step, 240},
                         {main_heading, heading},
                         {phase, 1}}},
         });
}

TEST(MainActorWalk, MovesInSteps) {
    // 280 units: 10 frames, a step of 409, and an eleventh call that clamps the last 6 to 0.
    Machine machine("stage-k");
    machine.given(walk_from_start + Values{{mem.u16(0x801163F8), {380, 20, 200}}, {cue_flags, 7}});
    EXPECT_EQ(machine.call(walk, self), 0);
    EXPECT_THAT(machine, Holds({{progress_step, 409}, {phase, 1}}));
    for (int call = 1; call <= 10; ++call) {
        EXPECT_EQ(machine.call(walk, self), 0) << call;
    }
    EXPECT_EQ(machine[progress], 6);
    EXPECT_EQ(machine.call(walk, self), 1);
    EXPECT_THAT(machine, Holds({{progress, 0}, {main_x, 380}, {main_y, 20}, {main_z, 200}}));
    // The completing call gives no cue, though the tick would let it.
    EXPECT_THAT(machine, Called({}));
    // Progress stays at 0 after the walk, so a further call answers 1 again and does not start a
    // new one.
    EXPECT_EQ(machine.call(walk, self), 1);
}

// Each coordinate is the target minus offset x progress / 4096, with the progress left after the
// step. Here 2048 - 1024 = 1024 leaves a quarter of the offsets: 75, -7 and -100. An arithmetic
// shift would round down to -8 and -101 and put y at 88 and z at 701.
TEST(MainActorWalk, StepsRoundTowardZero) {
    play({"stage-k", walk, {self}, walk_from_start},
         {
             {"a step",
              {{phase, 1}, {progress, 2048}, {progress_step, 1024}, {offset_x, 300}, {offset_y, -30}, {offset_z, -401}},
              {},
              {},
              only({{progress, 1024}, {main_x, 400 - 75}, {main_y, 80 + 7}, {main_z, 600 + 100}}),
              0},
             {"one step of 4096",
              {{phase, 1}, {progress, 4096}, {progress_step, 4096}, {offset_x, 10}, {offset_y, -30}, {offset_z, 5}},
              {},
              {},
              only({{progress, 0}, {main_x, 400}, {main_y, 80}, {main_z, 600}}),
              1},
         });
}

// Below 0x80 the flags work as a mask on the tick: with 7, tick 8 gives a cue and tick 9 does not,
// and with 0x47 the 0x40 bit masks too, so tick 0x40 gives none. Bit 0x80 selects the one-shot
// kind, for which 0x40 remembers that the cue was given: it is set when the gate's byte +4 is
// found at 1 and cleared when the gate is shut, so the next opening gives a cue again.
TEST(MainActorWalk, Cues) {
    // A step of 16 from 4096 keeps the walk unfinished, which matters because the completing call
    // gives no cue. The byte 0xFE at +0x6B reaches the call as -2, so it is read as signed.
    const Values moving{walk_from_start
                        + Values{{phase, 1},
                                 {progress, 4096},
                                 {progress_step, 16},
                                 {self.u8(0x6A), 0x91},
                                 {self.u8(0x6B), 0xFE},
                                 {main.u32(0x38), gate}}};
    const Calls gives{{resident_80074590, 0x91, 0, -2}};
    play({"stage-k", walk, {self}, moving},
         {
             {"none", {}, {}, {}, {}, 0},
             {"periodic, on a free tick", {{cue_flags, 7}, {frame_tick, 0x0008}}, {}, gives, {cue_flags, 7}, 0},
             {"periodic, on another tick", {{cue_flags, 7}, {frame_tick, 0x0009}}, {}, {}, {cue_flags, 7}, 0},
             {"periodic, masked by the whole word", {{cue_flags, 0x47}, {frame_tick, 0x0040}}, {}, {}, {}, 0},
             {"neither kind", {cue_flags, 0x40}, {}, {}, {cue_flags, 0x40}, 0},
             {"one-shot, gate opens", {{cue_flags, 0x80}, {gate.u8(4), 1}}, {}, gives, {cue_flags, 0xC0}, 0},
             {"one-shot, gate held open", {{cue_flags, 0xC0}, {gate.u8(4), 1}}, {}, {}, {cue_flags, 0xC0}, 0},
             {"one-shot, gate shut", {cue_flags, 0xC0}, {}, {}, {cue_flags, 0x80}, 0},
         });
}

// The landing point is x 7924, z 13946. The 500 units take 20 frames here, so the step is 4096 /
// 20 = 204, and as in the walk the frame count passes through progress_step first. Negative speed
// is upward, so the jump starts at -11264.
TEST(MainActorJump, SetUpAimsAtTheLandingPoint) {
    const s32 heading = *math::compute(math::atan2, -400, 300) & 0xFFF;
    play({"stage-k", jump, {self}, fill(main, 8, 0xEE) + Values{{main_x, 7924 - 300}, {main_z, 13946 - 400}}},
         {
             {"500 units",
              {},
              {},
              {{resident_isqrt, 400 * 400 + 300 * 300}, {resident_atan2, -400, 300}, {resident_80054DAC, main, 102, 2}},
              only({{main.u8(0), 0},
                    {main.u8(5), {33, 0}},
                    {offset_x, 300},
                    {offset_z, 400},
                    {vertical_speed, -11264},
                    {progress, 4096},
                    {progress_step, 204},
                    {main_heading, heading},
                    {phase, 1}}),
              0},
             {"shorter than a frame",
              {{main_x, 7924 - 10}, {main_z, 13946}},
              {},
              {resident_isqrt, etc},
              {progress_step, 4096},
              0},
             {"an unknown phase", {phase, 4}, {}, {}, only(), 0},
             {.name = "the stores in order",
              .stores = {{main.u8(0), 0},
                         {main.u8(5), 33},
                         {main.u8(6), 0},
                         {offset_x, 300},
                         {offset_z, 400},
                         {vertical_speed, -11264},
                         {progress_step, 20},
                         {progress, 4096},
                         {progress_step, 204},
                         {main_heading, heading},
                         {phase, 1}}},
         });
}

TEST(MainActorJump, FollowsTheArc) {
    Machine machine("stage-k");
    // The start height equals the landing height of -978, with a fraction of 0.
    machine.given({{main_x, 7924 - 300},
                   {main_z, 13946 - 400},
                   {main.s32(0x30), -978 * 65536},
                   {main.u8(9), 1},
                   {main.u32(0xC0), linked}});
    // With runs, the code of spawn_answering is executed, so its own calls to resident_actor_alloc
    // show up in the list. The two answers are the records it then fills in.
    machine.answer(spawn_answering, runs).answer(resident_actor_alloc, {variant_0, variant_1});
    EXPECT_EQ(machine.call(jump, self), 0);
    // Each call adds 384 to the speed, but the phase is decided by the speed found on entry: call
    // 30 finds -11264 + 29 x 384 = -128 and stays in phase 1.
    for (int call = 1; call <= 30; ++call) {
        EXPECT_EQ(machine.call(jump, self), 0) << call;
        ASSERT_EQ(machine[phase], 1) << call;
    }
    // The 31st call finds the speed at 256: the top of the arc.
    EXPECT_EQ(machine.call(jump, self), 0);
    EXPECT_THAT(machine, Called({{resident_80051B04, linked, 47, 0},
                                 {resident_80054DAC, main, 103, 4},
                                 {spawn_answering, self, 0},
                                 {resident_actor_alloc, 0, 0, 3, 16},
                                 {spawn_answering, self, 1},
                                 {resident_actor_alloc, 0, 0, 3, 16}}));
    // The spawned records run the behaviour at 0x80111744 as kind 6. The number passed to
    // spawn_answering becomes the variant at +0x5E, and +0x10 points back to the spawning record.
    EXPECT_THAT(machine, Holds({{phase, 2},
                                {variant_0.u32(0x1C), 0x80111744},
                                {variant_0.u8(3), 6},
                                {variant_0.u8(0x5E), 0},
                                {variant_0.u32(0x10), self},
                                {variant_1.u8(0x5E), 1},
                                {variant_1.u32(0x10), self}}));
    // Phase 2 lasts through call 39. Call 40 finds a speed of -11264 + 39 x 384 = 3712 and goes to
    // phase 3.
    for (int call = 32; call <= 39; ++call) {
        EXPECT_EQ(machine.call(jump, self), 0) << call;
        ASSERT_EQ(machine[phase], 2) << call;
    }
    EXPECT_EQ(machine.call(jump, self), 0);
    EXPECT_THAT(machine, Called({{resident_80054DAC, main, 25, 4}}));
    EXPECT_EQ(machine[phase], 3);
    // The way is done long before the landing; only the landing completes the jump.
    EXPECT_THAT(machine, Holds({{progress, 0}, {main_x, 7924}, {main_z, 13946}}));
    // y moves by speed / 256 a call. With 384 added each time, 60 calls sum to -2640 + 2655 = 15,
    // just past the starting height, so the limit of 80 leaves room. landed stays 0 if the jump
    // does not complete by then, and the check after the loop fails.
    int landed = 0;
    for (int call = 41; call <= 80 && !landed; ++call) {
        if (machine.call(jump, self) == 1) landed = call;
        ASSERT_LE(machine[main_y], -978) << call;
    }
    EXPECT_GT(landed, 0);
    EXPECT_EQ(machine[main_y], -978);
}

// A speed of 0 already counts as the top. The loop takes its pointers from main's +0xC0 and passes
// each one's index along. Because the count at main's +9 is read again, a called routine that
// lowers it from 3 to 1 ends the loop after the first record. spawn_answering is not executed
// here, so no allocation follows it.
TEST(MainActorJump, TheTopOfTheArcGivesEveryLinkedRecordVariant47) {
    const Calls after_the_linked_records{
        {resident_80054DAC, main, 103, 4}, {spawn_answering, self, 0}, {spawn_answering, self, 1}};
    play({"stage-k",
          jump,
          {self},
          {{phase, 1},
           {vertical_speed, 0},
           {progress, 4096},
           {progress_step, 204},
           {main.u32(0xC0), {linked, variant_0, variant_1}}}},
         {
             {"three linked records",
              {main.u8(9), 3},
              {},
              Calls{{resident_80051B04, linked, 47, 0},
                    {resident_80051B04, variant_0, 47, 1},
                    {resident_80051B04, variant_1, 47, 2}}
                  + after_the_linked_records,
              {phase, 2},
              0},
             {"no linked records", {main.u8(9), 0}, {}, after_the_linked_records, {phase, 2}, 0},
             {"the count is read after every call",
              {main.u8(9), 3},
              {resident_80051B04, sets({main.u8(9), 1}, 0)},
              Calls{{resident_80051B04, linked, 47, 0}} + after_the_linked_records,
              {phase, 2},
              0},
         });
}

TEST(MainActorJump, FallsOntoTheFloorHeight) {
    // A speed of 5120 moves y by 5120 / 256 = 20 in this call; the 384 added to it counts from the
    // next call on.
    const Values falling{{phase, 3}, {progress_step, 204}, {offset_x, 300}, {offset_z, 400}, {vertical_speed, 5120}};
    // -990 + 20 = -970 is past the floor, so y is set back to -978, in the upper half only: the
    // fraction 0x1234 stays. Completion needs both the landing and progress 0. With 1000 - 204 =
    // 796 left the actor is held at the floor and the answer is 0. In the rising row the speed
    // reaches 0 during the call, which is too late to count as the top.
    play(
        {"stage-k", jump, {self}, falling},
        {
            {"lands as the way ends",
             {{progress, 100}, {main.u16(0x30), 0x1234}, {main_y, -990}},
             {},
             {},
             only({{progress, 0},
                   {vertical_speed, 5120 + 384},
                   {main_x, 7924},
                   {main_z, 13946},
                   {main.u16(0x30), 0x1234},
                   {main_y, -978}}),
             1},
            {"lands before the way ends", {{progress, 1000}, {main_y, -990}}, {}, {}, {main_y, -978}, 0},
            {"the way ends before the landing", {{progress, 100}, {main_y, -2000}}, {}, {}, {main_y, -1980}, 0},
            {"no calls of its own while rising", {{phase, 1}, {vertical_speed, -384}, {progress, 4096}}, {}, {}, {}, 0},
        });
}

}  // namespace
}  // namespace test
