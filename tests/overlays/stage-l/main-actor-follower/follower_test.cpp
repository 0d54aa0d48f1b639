/*
 * Checks a record that follows the main actor: its update routine at 0x80112400 and its output
 * routine at 0x801139EC. The update takes a reference position, shifts it along the main actor's
 * transform, copies the heading and smooths the speed. It also derives two words from the speeds
 * and steps an animation. The output routine then hands these fields to two resident routines.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address follow = 0x80112400, output = 0x801139EC;
constexpr Address resident_8007A624 = 0x8007A624, resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768;

constexpr Place main_state = self.u8(4), run_counter = self.u8(5), animation_step = self.u8(0x29), byte_01 = self.u8(1);
constexpr Place x = self.s16(0x2C), y = self.s16(0x2E), z = self.s16(0x30), half_32 = self.s16(0x32);
// Set-up stores the data pointer once; the heading is copied from the main actor on each run,
// including the one that ends.
constexpr Place data_pointer = self.u32(0x3C), angle_48 = self.s16(0x48), heading = self.s16(0x4A),
                angle_4C = self.s16(0x4C);
// The last byte seen at +0x147 is kept as a full word, which matters because the comparison covers
// all 32 bits.
constexpr Place smoothed_speed = self.s16(0x4E), word_50 = self.u32(0x50), word_54 = self.u32(0x54),
                seen_byte_147 = self.u32(0x58);

constexpr Place byte_181 = main_actor.u8(0x181), byte_147 = main_actor.u8(0x147), speed = main_actor.s16(0x44),
                main_heading = main_actor.u16(0x56), main_byte_01 = main_actor.u8(1);
constexpr Place rotation_00 = main_actor.s16(0x98), rotation_10 = main_actor.s16(0x9E),
                rotation_20 = main_actor.s16(0xA4);
constexpr Place ref_x = mem.s16(0x1F800160), ref_y = mem.s16(0x1F800162), ref_z = mem.s16(0x1F800164);
constexpr Place screen_extra_word = mem.u32(0x1F800090);

// The main actor with +0x181 set and the first column of its transform, +0x98, +0x9E, +0xA4, at (2048, -2048, -1),
// and ref_position at (100, 200, 300).
const Values main_actor_set{{byte_181, 1},     {byte_147, 1},       {speed, 800},         {main_heading, 0x1234},
                            {main_byte_01, 1}, {rotation_00, 2048}, {rotation_10, -2048}, {rotation_20, -1},
                            {ref_x, 100},      {ref_y, 200},        {ref_z, 300}};

TEST(MainActorFollower, StepsByItsStateByte) {
    // State 0 sets up and runs on into state 1's work in the same call, so its store list holds
    // both parts: x is first written as 100 and then as 115. The record is filled with 0xEE
    // beforehand, so set-up cannot lean on cleared memory. When +0x181 is 0 the run still
    // completes and leaves state 2. States 2 and 3 make one resident call, and higher values do
    // nothing.
    play({"stage-l", follow, {self}, main_actor_set},
         {
             {"past the last state", {main_state, 0x80}, {}, {}, only()},
             {"state 4 and above do nothing", {main_state, 4}, {}, {}, only()},
             {"state 2", {main_state, 2}, {}, {{resident_8007A624, self, with({ra, 0x801125F0})}}, only()},
             {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {.name = "set-up runs on into the first run",
              .given = {fill(self, 0x60, 0xEE), {main_state, 0}},
              .calls = {},
              .stores = {{main_state, 1},
                         {run_counter, 0},
                         {animation_step, 0},
                         {data_pointer, 0x8011B870},
                         {smoothed_speed, 0},
                         {half_32, -20},
                         {seen_byte_147, 1},
                         {run_counter, 1},
                         {x, 100},
                         {z, 300},
                         {y, 220},
                         {x, 115},
                         {y, 205},
                         {angle_48, 0},
                         {z, 299},
                         {heading, 0x1234},
                         {angle_4C, 0},
                         {smoothed_speed, 100},
                         {word_50, 0x00151005},
                         {word_54, 3296},
                         {byte_01, 1}}},
             {.name = "a set-up that finds main actor byte +0x181 at 0 still runs in full",
              .given = {{main_state, 0}, {byte_181, 0}},
              .calls = {},
              .holds = {{main_state, 2},
                        {run_counter, 1},
                        {x, 115},
                        {y, 205},
                        {z, 299},
                        {word_50, 0x00151005},
                        {word_54, 3296},
                        {byte_01, 1}}},
             {.name = "the run that ends stores 2",
              .given = {{main_state, 1}, {byte_181, 0}, {seen_byte_147, 1}},
              .calls = {},
              .holds = {{main_state, 2}, {heading, 0x1234}}},
         });
}

TEST(MainActorFollower, AdvancesItsAnimationStepEveryThirdRun) {
    // One machine serves the whole loop, because the counter and the step must carry over from
    // call to call.
    Machine machine("stage-l");
    machine.given(main_actor_set);
    // The count starts at 1 since the first call both sets up and runs: it leaves the run counter
    // at 1, not 0. Twenty-four runs make eight steps of three.
    for (int run = 1; run <= 24; ++run) {
        machine.call(follow, self);
        SCOPED_TRACE(run);
        EXPECT_EQ(machine[run_counter], run % 3);
        // The step grows by 0x20 when the run counter returns to 0, and it is a byte: after run 21
        // it is 0xE0, and after run 24 the sum 0x100 wraps to 0.
        EXPECT_EQ(machine[animation_step], ((run / 3) * 0x20) & 0xFF);
    }
    EXPECT_EQ(machine[animation_step], 0);  // eight steps come round
    EXPECT_EQ(machine[main_state], 1);
}

TEST(MainActorFollower, IsShiftedBy15Of2048OfTheMainActorsTransform) {
    // With the reference at the origin the results are the bare shifts, except for y, which has a
    // fixed 20 added: an entry of -2048 gives 20 - 15 = 5.
    const Values at_origin{{main_state, 1}, {seen_byte_147, 1}, {ref_x, 0}, {ref_y, 0}, {ref_z, 0}};
    // Each shift is entry * 15 / 2048, rounded down: -1 gives -1, not 0, while 136 * 15 = 2040
    // gives 0 and 32767 gives 239. The sum is stored as a signed half, so 32760 + 15 wraps to
    // -32761.
    play({"stage-l", follow, {self}, main_actor_set + at_origin},
         {
             {"an entry of 2048", {{rotation_00, 2048}, {rotation_10, -2048}}, {}, {}, {{x, 15}, {y, 5}}},
             {"toward minus infinity",
              {{rotation_00, -1}, {rotation_10, 1}, {rotation_20, 136}},
              {},
              {},
              {{x, -1}, {y, 20}, {z, 0}}},
             {"the largest entry", {rotation_20, 32767}, {}, {}, {z, 239}},
             {"halves wrap", {{ref_x, 32760}, {rotation_00, 2048}}, {}, {}, {x, -32761}},
         });
}

TEST(MainActorFollower, SmoothsTheMainActorsSpeed) {
    struct Case {
        const char* name;
        s32 start, speed, smoothed_speed, word_50, word_54;
    };
    Rows rows;
    // The smoothed speed moves by an eighth of its distance to the speed's magnitude, rounded
    // down: 1000 toward 0 gives 875, and 1 gives 0. A speed of -32768 counts as 32768 here, so
    // 4096 rises by 3584 to 7680. Both halves of word +0x50 grow by 1 for every 512 of the
    // smoothed speed: 7680 adds 15 to 0x15 and to 0x1005. Word +0x54 is 4096 less the unsmoothed
    // magnitude, but at least 0.
    for (const Case& c : {
             Case{"from rest", 0, 800, 100, 0x00151005, 3296},
             Case{"a negative speed counts by its magnitude", 0, -4096, 512, 0x00161006, 0},
             Case{"at the limit", 0, 4096, 512, 0x00161006, 0},
             Case{"above it", 0, 5000, 625, 0x00161006, 0},
             Case{"a speed of -32768", 4096, -32768, 7680, 0x00241014, 0},
             Case{"just below the limit", 0, 4095, 511, 0x00151005, 1},
             Case{"slowing down", 1000, 0, 875, 0x00161006, 4096},
             Case{"the last step down rounds below", 1, 0, 0, 0x00151005, 4096},
             Case{"near the top", 30000, 32767, 30345, 0x00501040, 0},
         }) {
        rows += Rows{{c.name,
                      {{smoothed_speed, c.start}, {speed, c.speed}},
                      {},
                      {},
                      {{smoothed_speed, c.smoothed_speed}, {word_50, u32(c.word_50)}, {word_54, u32(c.word_54)}}}};
    }
    // A restart clears the smoothed speed before the step, so 5000 ends at 100; without the
    // restart it would end at 4475. In the second row the low byte of 0x101 matches +0x147, yet
    // the word differs and the restart still happens.
    rows += Rows{{.name = "another byte +0x147 restarts the smoothing first",
                  .given = {{seen_byte_147, 0}, {smoothed_speed, 5000}, {speed, 800}},
                  .holds = {{seen_byte_147, 1}, {smoothed_speed, 100}}},
                 {.name = "the whole word is compared with byte +0x147",
                  .given = {{seen_byte_147, 0x101}, {smoothed_speed, 5000}, {speed, 800}},
                  .holds = {{seen_byte_147, 1}, {smoothed_speed, 100}}}};
    // The base starts in state 1 with the seen byte already matching, so neither set-up nor a
    // restart disturbs the starting speeds of the rows.
    play({"stage-l", follow, {self}, main_actor_set + Values{{main_state, 1}, {seen_byte_147, 1}}}, rows);
}

TEST(MainActorFollower, HandsOnItsBlocks) {
    // These four fields are distinct, nonzero values, so each can be recognised among the
    // arguments or at the screen word.
    const Values follower{{data_pointer, 0x80131000}, {half_32, -20}, {animation_step, 0xE0}, {word_54, 3296}};
    // Only the fourth argument, 0x5555, reaches a call; 0x11 and 0x22 do not appear. Word +0x54
    // must be stored at 0x1F800090 before resident_80027768 runs, and a 0 has to replace an older
    // value there too. The result is whatever that last call returns. The stack frame is 72 bytes.
    play({"stage-l", output, {self, 0x11, 0x22, 0x5555}, follower, {resident_80027768, 0x4321}},
         {
             {.name = "hands on its blocks, then its data pointer",
              .calls = {{resident_800318A0, self + 0x2C, self + 0x50, self + 0x48, 0x5555, with({ra, 0x80113A0C})},
                        {resident_80027768, 0x80131000, 0, -20, 0xE0,
                         with({{screen_extra_word, 3296}, {ra, 0x80113A2C}})}},
              .result = 0x4321,
              .stores = {{screen_extra_word, 3296}}},
             {.name = "a word +0x54 of 0 is stored too",
              .given = {{word_54, 0}, {screen_extra_word, 77}},
              .calls = {etc, {resident_80027768, with({screen_extra_word, 0})}},
              .stores = {{screen_extra_word, 0}}},
             {.name = "saves s0 at sp+0x40 and gives it back",
              .given = {s0, 0x0BADF00D},
              .holds = {{frame(72).u32(0x40), 0x0BADF00D}, {s0, 0x0BADF00D}}},
         });
}

}  // namespace
}  // namespace test
