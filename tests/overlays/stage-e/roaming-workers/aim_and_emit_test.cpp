/*
 * Runs one frame at a time of a routine that picks its work from the step byte at +0x07: set up
 * and turn, hold a heading, emit children, steer back and end. A countdown moves it from one step
 * to the next, and most transitions also start a numbered sequence through resident_80077CFC.
 * After the step's work, the height is eased and bobbed, which accounts for the closing
 * resident_cos and resident_rand calls in the rows. The result is 1 only in the row where step 4's
 * countdown runs out. Some rows enter in the middle of the routine and so must supply the
 * registers it would already have loaded.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), block = record(2);
constexpr Address aim_and_emit_sequence = 0x80117BCC, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_rand = 0x8009A450;
constexpr Address resident_80077CFC = 0x80077CFC, resident_80074590 = 0x80074590, spawn_emitted_child = 0x80133CAC;
constexpr Place variant = self.u8(3), step = self.u8(7), y = self.s16(0x32), aim = self.s16(0x40);
constexpr Place countdown = self.u16(0x42), sequence = self.u8(0x46), heading = self.u16(0x56);
constexpr Place climb = self.s16(0x58), target = self.u16(0x64), flag_half = self.u16(0x66);
constexpr Place linked_word_40 = linked.u32(0x40);

// The first table is indexed by step, so step 5 lies past its five entries and runs no step code.
// The second serves the height rules of variants 0 to 4; variant 5 lies past it too, which keeps y
// still while the cosine is 0 and lets the step rows ignore height. The word at block + 8 is an
// offset: the pointer expected in linked_word_40 is block + 0x80.
const Values sequence_steps{{variant, 5},
                            {self.u32(0xC4), linked},
                            {mem.u32(0x800ECFC4), block},
                            {block.u32(8), 0x80},
                            {mem.u32(0x801098E4), {0x80117C24, 0x80117C48, 0x80117CD0, 0x80117D88, 0x80117ECC}},
                            {mem.u32(0x801098FC), {0x80117F84, 0x80117FDC, 0x80117FE4, 0x80117FEC, 0x80117FF4}}};
// With both at 0 nothing turns and the bob adds nothing, so a row's changes come from its step
// alone.
const Answers level{{resident_sin, 0}, {resident_cos, 0}};

// The aim is the target plus 0x400, a quarter of a 0x1000 turn, and is stored unwrapped: 0x0F00
// becomes 0x1300. The heading moves by the sine / 128, so 4096 gives 32, and it already moves in
// the set-up frame. The second row stops at the table's entry for step 1.
TEST(StageEAimAndEmit, ItAimsAQuarterTurnOffAndTurnsTowardThat) {
    play({"stage-e-01",
          aim_and_emit_sequence,
          {self},
          sequence_steps + Values{{step, 0}, {target, 0x0F00}, {heading, 0x10}},
          {{resident_sin, 4096}, {resident_cos, 0}}},
         {
             {"set up",
              {},
              {},
              {{resident_sin, 0x1300 - 0x10}, resident_cos, resident_rand},
              only({{aim, 0x1300}, {countdown, 39}, {step, 1}, {heading, 0x10 + 32}}),
              0},
             {.name = "the turn's own entry is the host's", .given = {step, 1}, .exit = 0x80117C48},
         });
    // The turn's end, resumed after its sine.
    const Values turned{{s2, self}, {s3, self + 0x60}, {s4, 0}, {v0, 0}, {step, 1}};
    // Starts just after the sine call, so v0 holds its answer and s2, s3 and s4 hold what the
    // earlier code leaves there. The countdown is tested before it is lowered: 1 goes to 0 and
    // stays in step 1, while 0 moves on. The pointer and the new countdown of 30 must be in place
    // before resident_80077CFC is called.
    play({"stage-e-01", 0x80117C58, {}, sequence_steps + turned, level},
         {
             {"goes on while the countdown was above 0",
              {countdown, 1},
              {},
              {resident_cos, resident_rand},
              {{countdown, 0}, {step, 1}},
              0},
             {"then starts sequence 9",
              {countdown, 0},
              {},
              {{resident_80077CFC, self, 0x80139B24, 9, 4, with({{linked_word_40, block + 0x80}, {countdown, 30}})},
               resident_cos,
               resident_rand},
              {{sequence, 9}, {step, 2}}},
         });
}

// Only the sign of the sine matters here: 5 and -5 move the heading by one unit, not in
// proportion. When the countdown is spent, an id already at 14 skips the sequence start and the
// pointer write, yet resident_80074590 is still called and the step still advances.
TEST(StageEAimAndEmit, TheHeadingSettlesAUnitAFrame) {
    play({"stage-e-02",
          aim_and_emit_sequence,
          {self},
          sequence_steps + Values{{step, 2}, {heading, 0x100}, {countdown, 5}},
          level},
         {
             {"a negative sine turns it by -1",
              {},
              {{resident_sin, -5}, {resident_cos, 0}},
              {etc},
              {{heading, 0xFF}, {countdown, 4}},
              0},
             {"a positive one by +1", {}, {{resident_sin, 5}, {resident_cos, 0}}, {etc}, {heading, 0x101}},
             {"a sine of 0 leaves it", {}, {}, {etc}, {heading, 0x100}},
             {"then sequence 14 and its resident_80074590 call",
              {countdown, 0},
              {},
              {resident_sin,
               {resident_80077CFC, self, 0x80139B24, 14, 7, with({countdown, 180})},
               {resident_80074590, 138, 7, 0},
               resident_cos,
               resident_rand},
              {{countdown, 180}, {sequence, 14}, {step, 3}, {linked_word_40, block + 0x80}}},
             {"a sequence id that already holds 14 starts nothing",
              {{countdown, 0}, {sequence, 14}},
              {},
              {resident_sin, resident_80074590, resident_cos, resident_rand},
              only({{countdown, 180}, {step, 3}})},
         });
}

TEST(StageEAimAndEmit, ItEmitsAChildAFrameAlongTheLinkedAxis) {
    // The three halfwords lie 6 bytes apart, one column of a 3x3 matrix of halfwords. Each is
    // scaled by 24320 / 4096 and rounded down: -1 gives -6, 4096 gives 24320 and 16 gives 95. Only
    // the low halves of the three words form the position, so 0x0008FF38 is passed as -200.
    const Values column{{linked.s16(0x18), -1},         {linked.s16(0x1E), 4096},       {linked.s16(0x24), 16},
                        {linked.u32(0x2C), 0x00070064}, {linked.u32(0x30), 0x0008FF38}, {linked.u32(0x34), 0x0009012C}};
    const Values emitting{{step, 3}, {climb, 40}, {countdown, 5}};
    // The climb is steered toward 440, hence a sine of 440 - 40 = 400, and moves by the sine / 32.
    // The child is spawned before the countdown is acted on, so the frame that leaves step 3 emits
    // one as well.
    play({"stage-e-01",
          aim_and_emit_sequence,
          {self},
          sequence_steps + column + emitting,
          {{resident_sin, 4096}, {resident_cos, 0}}},
         {
             {"one child",
              {},
              {},
              {{resident_sin, 400},
               {spawn_emitted_child, 0, self, halves({100, -200, 300}), halves({-6, 24320, 95})},
               resident_cos,
               resident_rand},
              {{climb, 40 + 128}, {countdown, 4}, {step, 3}},
              0},
             {"the last also starts sequence 8",
              {countdown, 0},
              {},
              {resident_sin,
               spawn_emitted_child,
               {resident_80077CFC, self, 0x80139B24, 8, 30},
               resident_cos,
               resident_rand},
              {{countdown, 60}, {sequence, 8}, {step, 4}}},
         });
}

TEST(StageEAimAndEmit, TheLastStepSteersBackAndEnds) {
    const Values returning{{step, 4}, {climb, 0x40}, {target, 0x400}, {heading, 0x100}};
    // The climb now steers toward 0 and the heading toward the target, each by the sine / 32. With
    // flag_half set the aim is 0x800 further on: 0x400 + 0x800 - 0x100 = 0xB00. On the ending
    // frame the countdown wraps from 0 to 0xFFFF and the step stays 4, so the result of 1 is what
    // tells the caller.
    play({"stage-e-01",
          aim_and_emit_sequence,
          {self},
          sequence_steps + returning,
          {{resident_sin, 4096}, {resident_cos, 0}}},
         {
             {"goes on while the countdown was above 0",
              {countdown, 1},
              {},
              {{resident_sin, -0x40}, {resident_sin, 0x300}, resident_cos, resident_rand},
              only({{climb, 0x40 + 128}, {heading, 0x180}, {countdown, 0}}),
              0},
             {"half a turn off",
              {{countdown, 1}, {flag_half, 1}},
              {},
              {resident_sin, {resident_sin, 0xB00}, resident_cos, resident_rand},
              {},
              0},
             {"ends", {countdown, 0}, {}, {etc}, {{countdown, 0xFFFF}, {step, 4}}, 1},
             {"past the steps only the height is kept",
              {{step, 5}, {countdown, 0}},
              {},
              {resident_cos, resident_rand},
              only(),
              0},
         });
}

TEST(StageEAimAndEmit, TheHeightFollowsTheVariantsRuleWithABob) {
    // The bob is the cosine / 32, here 64, and y closes a sixteenth of its gap: 64 / 16 = 4 from
    // variant 3's height of -5121. The phase advances by the draw >> 9, so 0x400 adds 2. In the
    // second row y already sits at the rule's height plus the bob, so it stays.
    play({"stage-e-01",
          aim_and_emit_sequence,
          {self},
          sequence_steps + Values{{step, 5}, {self.u16(0x70), 0x80}},
          {{resident_cos, 64 << 5}, {resident_rand, 0x400}}},
         {
             {"variant 3's rule",
              {{variant, 3}, {y, -5121}},
              {},
              {{resident_cos, 0x80}, resident_rand},
              only({{y, -5121 + 4}, {self.u16(0x70), 0x82}}),
              0},
             {"the ramp's end", {{variant, 0}, {self.s16(0x2E), 15465}, {y, -6348 + 64}}, {}, {etc}, {y, -6348 + 64}},
         });
}

TEST(StageEAimAndEmit, ItsEntriesAfterTheCallAndTheChildWhereTheyAreShared) {
    const Values live{{s2, self}, {s3, self + 0x60}, {s4, 0}};
    // Both overlays named in the string run the same rows. Execution starts behind the routine's
    // entry, so s2, s3 and s4 must be given; the second row moves the start to the point after the
    // child is spawned.
    play({"stage-e-04 stage-e-13", 0x80117D7C, {}, sequence_steps + live + Values{step, 2}, level},
         {
             {"after the resident_80074590 call", {}, {}, {resident_cos, resident_rand}, {step, 3}, 0},
             {.name = "after the child",
              .given = {{step, 3}, {countdown, 2}},
              .calls = {resident_cos, resident_rand},
              .holds = {{countdown, 1}, {step, 3}},
              .start = 0x80117E5C},
         });
}

}  // namespace
}  // namespace test
