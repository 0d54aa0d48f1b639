/*
 * Runs the stage B effect routines on a test machine and checks what one or more frames do to the
 * record passed in. A scene names the module, the start address, the arguments and the starting
 * memory; rows then change some of that memory or the answers of resident routines, and list the
 * calls and stores expected. The routines keep their progress in the record itself, so a row can
 * begin at a chosen step by presetting its state bytes. All eight effects finish by handing the
 * record to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address burst_behaviour = 0x8013B7A0, cluster_behaviour = 0x8013B94C, shade_cycling_behaviour = 0x8013BB98,
                  falling_fade_behaviour = 0x8013BCD0, pulse_effect = 0x8013C050, step_counter_effect = 0x8013C18C,
                  count_and_grow = 0x8013CE14, step_level = 0x8013D040;
constexpr Address resident_8002B278 = 0x8002B278, resident_80031780 = 0x80031780, resident_8007A624 = 0x8007A624,
                  resident_rand = 0x8009A450, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
constexpr Place main_state = self.u8(4), run_phase = self.u8(5), word_38 = self.u32(0x38), points = self.s16(0x50),
                frame_counter = mem.u16(0x1F80017C);

TEST(Effects, AreHandedToResident8007A624AtTheirEnd) {
    for (const Address start : {burst_behaviour, cluster_behaviour, shade_cycling_behaviour, falling_fade_behaviour,
                                pulse_effect, step_counter_effect, count_and_grow, step_level}) {
        SCOPED_TRACE(start);
        const Scene scene = {"stage-b-01", start, {self}};
        play(scene, {{"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
                     {"idle", {main_state, 4}, {}, {}, only()}});
        // State 2 is already the hand-over for six of the routines. In the other two it is still a
        // working step, fading in shade_cycling_behaviour and growing in count_and_grow, so these
        // reach the hand-over one state later.
        if (start != shade_cycling_behaviour && start != count_and_grow)
            play(scene, {{"end", {main_state, 2}, {}, {{resident_8007A624, self}}, only()}});
    }
    // The level-stepping routine tests its state against 1 in a0, keeping the record in s1.
    play({"stage-b-01", step_level, {self}}, {{"idle", {main_state, 4}, {}, {}, {only(), {a0, 1}}}});
}

// Points lie 8 bytes apart from +0x50, so the seventh is at +0x80 and the 0 checked after it, at
// +0x88, lies just past the last one. The answer of resident_8002B278 counts as a whole word here:
// 0x10000 is enough to keep resident_80031780 from being called.
TEST(Burst, MovesSevenPointsOutward) {
    // The first rand answer is cut to its low half, 0x1F000 to 0xF000, and read as the angle
    // -4096. Steps of 4096 / 7 = 585 follow, so the second point is at -3511 and the last at -4096
    // + 6 * 585 = -586. cos 1024 shifted down 8 moves x by 4; sin -257 rounds down and moves z by
    // -2. Each point's fourth half is the y move just made plus 4: y 200 to 120 is -80, kept as
    // -76.
    play({"stage-b-01",
          burst_behaviour,
          {self},
          {{self.s16(0x2C), {100, 200, 300}}, {word_38, 77}},
          {{resident_rand, {0x1F000, 0, 63}}, {resident_cos, 1024}, {resident_sin, -257}},
          {resident_rand}},
         {
             {"sets up and moves",
              {},
              {},
              {{resident_cos, -4096},
               {resident_sin, -4096},
               {resident_cos, -3511},
               etc,
               {resident_sin, -586},
               {resident_8002B278, self},
               {resident_80031780, self}},
              {{main_state, 1},
               {self.u32(0x34), 77},
               {self.u16(0x4C), {0xF000, 7}},
               {points, {104, 120, 298, -76}},
               {self.s16(0x80), {104, 151, 298, -45, 0}}}},
             {.name = "negative z", .given = {self.s16(0x30), -5}, .holds = {points, {104, 199, -7, 3}}},
             {"resident_8002B278 answers nonzero",
              {main_state, 1},
              {resident_8002B278, 0x10000},
              {etc, resident_sin, resident_8002B278}},
             {"word 0x38 is 0",
              {{main_state, 1}, {word_38, 0}, {self.u32(0x34), 5}},
              {},
              {},
              only({{main_state, 3}, {self.u32(0x34), 0}})},
         });
}

TEST(Cluster, PushesThreePointsApart) {
    // Grows by 1 plus the rand answer shifted down 10, so 3 << 10 adds 4, and drops 0x80 when it
    // gets there: 127 + 4 leaves 3. That frame still moves the points and stays in state 1
    // although word 0x38 is 0, where the last row goes to state 2 without moving them.
    constexpr Place spread_counter = self.u8(7);
    // A new point's offset from the record is (rand & 63) - 32, and each frame adds the offset to
    // itself, shifted right by half the new counter. rand 64 gives -32, doubled at counter 1 to
    // -64, so x is 36; y also loses 3. At counter 5 the shift is 2: 16 becomes 20, and -33 becomes
    // -42 because the shift rounds down. Counter 67 asks for a shift of 33, which MIPS takes as 1,
    // so 16 becomes 24.
    play({"stage-b-01",
          cluster_behaviour,
          {self},
          {{main_state, 1}, {self.s16(0x2C), {100, 200, -300}}, {word_38, 77}, {points, {116, 184, -333}}},
          {},
          {resident_rand}},
         {
             {"sets up and doubles",
              {main_state, {0, 1, 2, 3}},
              {resident_rand, {64, 63, 33, 0x1FF, 0}},
              {resident_8002B278, resident_80031780},
              {{main_state, {1, 0, 0, 1}},
               {self.u16(0x4E), 3},
               {points, {36, 259, -298, 383}},
               {self.s16(0x60), {36, 133, -364, 128, 0}}}},
             {"slower",
              {spread_counter, 1},
              {{resident_rand, 3 << 10}, {resident_8002B278, 1}},
              {{resident_8002B278, self}},
              {{spread_counter, 5}, {self.u32(0x34), 77}, {points, {120, 177, -342}}}},
             {"half of the answer counts",
              {},
              {resident_8002B278, 0x10000},
              {resident_8002B278, {resident_80031780, self}}},
             {.name = "the shift wraps", .given = {spread_counter, 66}, .holds = {points, 124}},
             {"the counter reaches 0x80",
              {{spread_counter, 127}, {word_38, 0}},
              {resident_rand, 3 << 10},
              {resident_8002B278},
              {{main_state, 1}, {spread_counter, 3}, {points, 124}}},
             {"word 0x38 is 0", {word_38, 0}, {}, {resident_8002B278}, only({main_state, 2})},
         });
}

TEST(ShadeCyclingEffect, CyclesAndFades) {
    constexpr Place shade_word = self.u32(0x50), fade_level = self.s16(0x54), cycle_counter = self.u8(0x29),
                    shade_source = self.u32(0x58);
    // The signed half in bits 8 to 23 of shade_source is spread over three bytes, the middle one
    // five times as large: 0x7F0020FF gives 0x20 and so 0x20A020. A negative half is not masked,
    // and the sign of 0xFFFE fills the word to -2. Fading adds 204 a frame: 3891 reaches 4095 and
    // still makes the call, 3892 reaches 4096 and goes to state 3 without it.
    play({"stage-b-01", shade_cycling_behaviour, {self}, {main_state, 1}, {resident_8002B278, 1}},
         {
             {.name = "sets up",
              .given = {main_state, 0},
              .calls = {},
              .stores = {{shade_word, 0x105010},
                         {self.u32(0x3C), 0x801433FC},
                         {self.u16(0x44), 0},
                         {cycle_counter, 0},
                         {fade_level, 0},
                         {main_state, 1}}},
             {"cycles",
              {{shade_source, 0x7F0020FF}, {cycle_counter, 72}},
              {},
              {{resident_8002B278, self}},
              only({{shade_word, 0x20A020}, {cycle_counter, 76}})},
             {.name = "wraps",
              .given = {{shade_source, 0xFFFE00}, {cycle_counter, 77}},
              .stores = {{shade_word, -2}, {cycle_counter, 81}, {cycle_counter, 1}}},
             {"resident_8002B278 answers 0", {}, {resident_8002B278, 0}, {resident_8002B278}, only()},
             {"fading",
              {{main_state, 2}, {fade_level, 3891}},
              {},
              {resident_8002B278},
              only({{fade_level, 4095}, {cycle_counter, 4}})},
             {"faded", {{main_state, 2}, {fade_level, 3892}}, {}, {}, only({{fade_level, 4096}, {main_state, 3}})},
         });
}

TEST(FallingEffect, FallsPastTheMainActorToTheFloorLevelAndFades) {
    constexpr Record main_actor{0x800E7E80};
    constexpr Place variant = self.u8(3), y = self.s16(0x2E), half_4A = self.s16(0x4A), byte_fade_level = self.u8(0x2B),
                    shade_word = self.u32(0x50), animation_counter = self.s16(0x56), animation_word = self.u32(0x3C),
                    main_actor_7 = main_actor.u8(7);
    const auto effect_0x506 = [](s32 at) { return Call{0x8003116C, 0x506, halves({any, 10, any, at, any, 30}), -50}; };
    // The animation counter is raised before the table is read, so a record starting at 0 gets
    // word 1, which is 101. Word 9 is the last; a counter of 10 goes back to 0 and word 100.
    const Values animated = {{animation_counter, 1}, {animation_word, 101}};
    // y gains 64 a frame. The first phase ends only when y is greater than the main actor's, 0
    // here, so -64 to 0 stays and -63 to 1 goes on; the second ends at -11596 itself, reached from
    // -11660. Variant 1 makes both changes without touching the main actor. The fade takes 4 from
    // the middle shade byte alone and ends at 8, not at 0: 12 gives 0x300830.
    play({"stage-b-01",
          falling_fade_behaviour,
          {self},
          {{main_state, 1},
           {self.s16(0x2C), {10, -64, 30}},
           {main_actor.u8(1), 1},
           {main_actor.u16(0x140), 0x100},
           {mem.u32(0x8010A4A4), {100, 101, 102, 103, 104, 105, 106, 107, 108, 109}}}},
         {
             {.name = "sets up",
              .given = {main_state, 0},
              .calls = {},
              .stores = {{self.u16(0x44), 0},
                         {self.u8(0x29), 0},
                         {shade_word, 0x303030},
                         {self.s16(0x54), {0, 0}},
                         {byte_fade_level, 0x30},
                         {self.s16(0x48), 0},
                         {self.s16(0x4C), 0},
                         {half_4A, 0xB00},
                         {main_state, 1}}},
             {"variant 2", {{main_state, 0}, {variant, 2}}, {}, {}, {half_4A, 0xD00}},
             {"variant 3", {{main_state, 0}, {variant, 3}}, {}, {}, {half_4A, 0xB00}},
             {"variant 4", {{main_state, 0}, {variant, 4}, {half_4A, 5}}, {}, {}, {{half_4A, 5}, {main_state, 1}}},
             {"at the main actor's y", {}, {}, {{resident_8002B278, self}}, only({{y, 0}, animated})},
             {.name = "past it",
              .given = {y, -63},
              .stores = {{y, 1}, {main_actor.u8(1), 0}, {main_actor_7, 1}, {run_phase, 1}, animated}},
             {.name = "variant 1 past it",
              .given = {{y, -63}, {variant, 1}},
              .stores = {{y, 1}, {run_phase, 1}, animated}},
             {"short of y -11596", {{run_phase, 1}, {y, -11661}}, {}, {resident_8002B278}, {run_phase, 1}},
             {"at y -11596",
              {{run_phase, 1}, {y, -11660}},
              {},
              {effect_0x506(-11596), resident_8002B278},
              {{run_phase, 2}, {main_actor_7, 2}}},
             {"variant 1 at y -11596",
              {{run_phase, 1}, {variant, 1}},
              {},
              {resident_8002B278},
              {{run_phase, 2}, {main_actor_7, 0}}},
             {"fading",
              {{run_phase, 2}, {byte_fade_level, 0x30}, {frame_counter, 8}},
              {},
              {effect_0x506(-64), resident_8002B278},
              only({{byte_fade_level, 0x2C}, {shade_word, 0x302C30}, animated})},
             {"faded",
              {{run_phase, 2}, {byte_fade_level, 12}, {frame_counter, 4}},
              {},
              {resident_8002B278},
              {{main_state, 2}, {shade_word, 0x300830}}},
             {"variant 1 faded",
              {{run_phase, 2}, {byte_fade_level, 12}, {variant, 1}},
              {},
              {effect_0x506(-64), resident_8002B278},
              {main_state, 2}},
             {"last animation word",
              {{run_phase, 3}, {animation_counter, 8}},
              {},
              {resident_8002B278},
              only({{animation_counter, 9}, {animation_word, 109}})},
             {"wraps",
              {animation_counter, 9},
              {},
              {{0x80074590, 0x88, 0, 0}, resident_8002B278},
              {{animation_counter, 0}, {animation_word, 100}}},
             {"variant 1 wraps",
              {{animation_counter, 9}, {variant, 1}},
              {},
              {resident_8002B278},
              {animation_counter, 0}},
         });
}

TEST(PulseAndStepCounter, LowerAndRaiseTheirLevel) {
    // state_word shows which bytes set-up clears in a record filled with 0xEE: the pulse clears +5
    // to +7, while the step counter leaves 0xEE in byte +7.
    constexpr struct {
        Address start;
        int frames_in, frames_out, step_54, step_4A, last_half_52;
        u32 state_word;
    } routines[] = {{pulse_effect, 22, 12, 6, 34, 0, 1}, {step_counter_effect, 43, 12, 9, 0x199, 16, 0xEE000001}};
    for (const auto& each : routines) {
        Machine machine("stage-b-01");
        const auto run = [&](int frames) {
            while (frames--) machine.call(each.start, self);
        };
        machine.given({fill(self, 0x60, 0xEE), {main_state, 0}});
        run(1);
        EXPECT_THAT(machine, HoldsOnly({{self.u32(4), each.state_word}, {self.u8(0x29), 0}, {self.u32(0x48), {0, 0}}}));
        EXPECT_THAT(machine, Called({}));
        run(1);
        EXPECT_THAT(machine, Holds({{run_phase, 1}, {self.s16(0x50), 0x1000}}));
        EXPECT_THAT(machine, Called({{resident_8002B278, self, 0, self + 0x50}}));
        if (each.start == step_counter_effect) {  // its +0x4A is read before its phase
            EXPECT_THAT(machine, Accessed({load(main_state), load(self.s16(0x4A)), load(run_phase),
                                           store(self.s16(0x4A)), etc}));
        }
        // The level falls from 4096 in steps of 409, and eleven of them leave 4096 - 4499 = -403.
        // That takes 21 more frames in one routine and 42 in the other, so neither steps on every
        // frame. On the way back eleven frames are enough.
        run(each.frames_in - 1);
        EXPECT_THAT(machine, Holds({{run_phase, 1}, {self.s16(0x50), -403}}));
        run(1);
        EXPECT_EQ(machine[run_phase], 2);
        run(each.frames_out - 1);
        EXPECT_THAT(machine, Holds({{main_state, 1}, {self.s16(0x50), 0x1000}}));
        run(1);
        // The set-up frame is not counted. The pulse runs 1 + 22 + 12 = 35 frames, which add up to
        // 35 * 34 = 1190 at +0x4A and 35 * 6 = 210 at +0x54. The step counter runs 56 but grows
        // +0x54 in only 55 of them, to 495.
        const int frames = 1 + each.frames_in + each.frames_out;
        const int growing_frames = each.start == pulse_effect ? frames : frames - 1;
        EXPECT_THAT(machine, Holds({{main_state, 2},
                                    {self.s16(0x4A), frames * each.step_4A},
                                    {self.s16(0x52), {each.last_half_52, growing_frames * each.step_54}}}));
    }
}

TEST(TimedHandler, CountsOddFramesAndGrows) {
    constexpr Place odd_frame_count = self.s16(0x4E), growth = self.u32(0x50), byte_01 = self.u8(1);
    // Set-up runs straight on into the counting, so on an odd frame it stores the count as 0 and
    // at once as 1. Growth is 204 a frame and ends at 4096, which 3892 reaches and 3891 does not.
    // The limit is compared unsigned: 0x80000000 counts as past it, where a signed test would go
    // on growing.
    const auto cases = [&](Address progress_byte) {
        return Rows{
            {.name = "sets up",
             .given = {main_state, 0},
             .stores = {{main_state, 1},
                        {growth, 0},
                        {odd_frame_count, 0},
                        {self.s16(0x32), -50},
                        {odd_frame_count, 1},
                        {byte_01, 1}}},
            {.name = "even frame", .given = {{frame_counter, 2}, {odd_frame_count, 24}}, .stores = {byte_01, 1}},
            {.name = "25th odd frame",
             .given = {odd_frame_count, 24},
             .stores = {{odd_frame_count, 25}, {mem.u8(progress_byte), 2}, {main_state, 2}, {byte_01, 1}}},
            {.name = "growing", .given = {{main_state, 2}, {growth, 3891}}, .stores = {{growth, 4095}, {byte_01, 1}}},
            {.name = "grown",
             .given = {{main_state, 2}, {growth, 3892}},
             .stores = {{growth, 4096}, {main_state, 3}, {byte_01, 1}}},
            {.name = "unsigned", .given = {{main_state, 2}, {growth, 0x80000000}}, .holds = {main_state, 3}},
        };
    };
    play({"stage-b-01", count_and_grow, {self}, {{main_state, 1}, {frame_counter, 1}}}, cases(0x800BF917));
    play({"stage-e-11", 0x8012EB1C, {self}, {{main_state, 1}, {frame_counter, 1}}}, cases(0x800BF916));
}

TEST(SteppedLevel, RisesByItsStep) {
    constexpr Place level = self.s16(0x50);
    // The first frame shows resident_8002B278 the level 20 and only then adds the step, kept
    // beside the level at +0x52. A level of 200 still runs and 201 ends.
    play({"stage-b-01", step_level, {self}},
         {
             {.name = "sets up",
              .calls = {{resident_8002B278, self, with({level, 20})}},
              .stores = {{level, 20}, {main_state, 1}, {self.s16(0x52), 10}, {level, 30}}},
             {"largest", {{main_state, 1}, {level, {190, 10}}}, {}, {resident_8002B278}, only({level, 200})},
             {"ends",
              {{main_state, 1}, {level, {191, 10}}},
              {},
              {resident_8002B278},
              only({{level, 201}, {main_state, 2}})},
         });
}

TEST(RecordSetUps, PlaceARecordAndHandOneOn) {
    constexpr Address resident_800310F4 = 0x800310F4;
    // Arguments are cut to the size of their fields: 0x103 is stored as 3 and 0x12345 as 0x2345.
    // If resident_800310F4 gives no record, the routine returns 0 and must not store through it.
    play({"stage-b-06", 0x8013C968, {0x103, 0x12345, -1, 0x7FFF}},
         {
             {.name = "placed",
              .answers = {resident_800310F4, self},
              .calls = {{resident_800310F4, 0x507, -50}},
              .result = self,
              .stores = {{self.u8(3), 3, marked(0x8013C9A4)},
                         {self.s16(0x2C), 0x2345, marked(0x8013C9A8)},
                         {self.s16(0x2E), -1, marked(0x8013C9AC)},
                         {self.s16(0x30), 0x7FFF, marked(0x8013C9B0)}}},
             {.name = "no record", .result = 0, .stores = {}},
         });
    play({"stage-b-01", 0x8013CC08, {self}}, {{.name = "handed on",
                                               .result = 0x80032918,
                                               .stores = {{main_state, 1, marked(0x8013CC0C)},
                                                          {self.u8(6), 9, marked(0x8013CC14)},
                                                          {self.u32(0x1C), 0x80032918, marked(0x8013CC24)}}}});
}

}  // namespace
}  // namespace test
