// The object of two variants that plays sequences once its trigger byte holds 3: its set-up, the chain of variant 0
// and the single sequence of variant 1.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// Byte +6 has two names because the variants use it differently: variant 0 keeps its phase in +5
// and its step within phase 1 in +6, while variant 1 keeps its phase in +6.
constexpr Place lifecycle = self.u8(4), variant = self.u8(3), phase = self.u8(5), step_byte_06 = self.u8(6),
                variant_1_phase = self.u8(6), byte_01 = self.u8(1), trigger = self.u8(0x2B), status = self.u8(0x70),
                selector = self.u8(0x7A), flags_0B = self.u8(0x0B);
// 0x800BFE56 is tested at the bit numbered by the area byte: area 3 tests 1 << 3 = 8, area 2 tests
// 4 and area 1 tests 2, so the cases set the two together. 0x800BF937 counts as signed, which
// makes 0x80 negative.
constexpr Place area = mem.u8(0x800BF870), progress_800BFE56 = mem.u16(0x800BFE56), progress_8CE = mem.u8(0x800BF8CE),
                progress_8CD = mem.u8(0x800BF8CD), progress_937 = mem.u8(0x800BF937), progress_9BE = mem.u8(0x800BF9BE),
                progress_AD9 = mem.u8(0x800BFAD9), progress_B1F = mem.u8(0x800BFB1F), progress_881 = mem.u8(0x800BF881),
                progress_800BF860 = mem.u32(0x800BF860);
// stage Z: spawn_placed_object answers "variant 0's companion".
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  spawn_placed_object = 0x80129924, resident_80041718 = 0x80041718, resident_80077C40 = 0x80077C40,
                  variant_0_worker = 0x8011FB88, variant_1_worker = 0x8011FE08, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C, resident_80042354 = 0x80042354,
                  resident_80042310 = 0x80042310, resident_80040D68 = 0x80040D68, resident_80077E7C = 0x80077E7C,
                  resident_800782F0 = 0x800782F0, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C;
constexpr u32 steps = 0x80109AD0;

// Set-up belongs to lifecycle 0 and hangs on resident_800519E0: a nonzero answer leaves the
// lifecycle at 0, so a later call tries again. Variant 0 also gets a state table and, unless
// 0x800BF8CE is 255, a companion whose address is kept at +0x14. Variant 2 gets just the common
// fields.
TEST(SequenceChainObject, SetsUpByVariant) {
    // Shared by the cases for variants 0, 1 and 2. The 0xC0 in +0x0B is not the final value: those
    // cases list 0x80 after it, and the later entry is the one that has to stand. Variant 0
    // replaces the 0 in +0x56 with 640 in the same way.
    const Values prepared{{self.u8(0), 9},       {self.u16(0x80), 90}, {self.u16(0x82), 180}, {self.u16(0x84), 144},
                          {self.u16(0x86), 288}, {flags_0B, 0xC0},     {trigger, 0},          {self.u8(0x29), 0},
                          {self.u16(0x54), 0},   {self.u16(0x56), 0},  {self.u16(0x58), 0},   {self.u32(0x3C), 0x1234},
                          {lifecycle, 1}};
    // The 0xEE fill makes an untouched field recognisable: with 0x800BF8CE at 255, +0x14 must
    // still read 0xEEEEEEEE. The lifecycle has to come after the fill, which would otherwise
    // overwrite it.
    const Values given{fill(self, 0x100, 0xEE),
                       {lifecycle, 0},
                       {mem.u32(0x800ECF90), 0x1234},
                       {mem.u32(0x800ECFB4), 0x5678},
                       {area, 3}};
    // For variant 0 the area bit picks the last argument of resident_800519E0: 0x8013B90C when
    // 0x800BFE56 holds 8 for area 3, and 0x8013B4BC in the case that does not set it.
    play({"stage-z-01", 0x8011FF44, {self}, given},
         {{"resident_800519E0 answering nonzero",
           {variant, 0},
           {resident_800519E0, 1},
           {{resident_800519E0, self, 15, 0x5678, 0x8013B4BC}},
           only({lifecycle, 0}),
           9},
          {"variant 0, with its companion",
           {{variant, 0}, {progress_800BFE56, 8}},
           {spawn_placed_object, companion},
           {{resident_800519E0, self, 15, 0x5678, 0x8013B90C},
            {resident_object_set_state_table, self, 0x80140F7C, 0x800A3D18},
            {spawn_placed_object, self, 0},
            {resident_80041718, self, 0, 0}},
           only({prepared,
                 {flags_0B, 0x80},
                 {self.s32(0x2C), {0x36060000, s32(0xD0350000), 0x38180000}},
                 {self.u16(0x56), 640},
                 {self.u8(0x7B), 0},
                 {self.u32(0x14), companion}})},
          {"variant 0, 0x800BF8CE at 255",
           {{variant, 0}, {progress_8CE, 255}, {flags_0B, 0x40}},
           {},
           {resident_800519E0, resident_object_set_state_table, resident_80041718},
           {{self.u32(0x14), 0xEEEEEEEE}, {flags_0B, 0x80}}},
          {"variant 1",
           {variant, 1},
           {},
           {resident_800519E0, {resident_80077C40, self, 0x80140F7C, 0}},
           only({prepared, {flags_0B, 0x80}})},
          {"another variant", {variant, 2}, {}, {resident_800519E0}, only({prepared, {flags_0B, 0x80}})}});
}

// In lifecycle 1 the trigger falls from 3 to 0 within one call, even for variant 7, which has no
// worker, so a trigger that is not acted on is lost. resident_800518FC depends on byte +1, not on
// the variant, and follows the worker. Lifecycles 2, 3 and 4 leave the trigger as it was.
TEST(SequenceChainObject, RunsItsVariantAndClearsTheTrigger) {
    play({"stage-z-01", 0x8011FF44, {self}, {{lifecycle, 1}, {trigger, 3}}},
         {{"variant 0", {variant, 0}, {}, {{variant_0_worker, self}}, only({trigger, 0})},
          {"variant 1, with byte +1 set",
           {{variant, 1}, {byte_01, 1}},
           {},
           {{variant_1_worker, self}, {resident_800518FC, self}},
           only({trigger, 0})},
          {"another variant, with byte +1 set",
           {{variant, 7}, {byte_01, 1}},
           {},
           {{resident_800518FC, self}},
           only({trigger, 0})},
          {"lifecycle 2", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
          {"lifecycle 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
          {"idle", {lifecycle, 4}, {}, {}, only()}});
}

// Starting needs both a nonzero answer from resident_8007778C and a trigger of exactly 3. A zero
// answer ends the call without the tail, whereas a wrong trigger still runs it. The step byte goes
// back to 0, from 4 in the example, so that phase 1 begins at the first table entry.
TEST(SequenceChainObject, ChainStartsOnTrigger3) {
    const Calls tail{{resident_80041098, self}, {resident_8004190C, self}};
    play({"stage-z-01", variant_0_worker, {self}, {}, {{resident_8007778C, 1}}},
         {{"resident_8007778C answers 0", {trigger, 3}, {resident_8007778C, 0}, {resident_8007778C}, only()},
          {"trigger 2", {trigger, 2}, {}, Calls{resident_8007778C} + tail, only()},
          {"trigger 3",
           {{trigger, 3}, {step_byte_06, 4}},
           {},
           Calls{resident_8007778C, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x8013E26C}} + tail,
           only({{status, 2}, {step_byte_06, 0}, {phase, 1}})},
          {"beyond its phases", {phase, 2}, {}, tail, only()}});
}

// Phase 1 sets byte +1 and calls resident_80077E7C, then dispatches only when status is 255.
// Starting a sequence puts status back to 2, so the next step waits until 255 appears again. Step
// 0 branches to 1, 2 or 3, step 1 repeats until 0x800BFAD9 is nonzero and then goes to 3, and step
// 4 returns to phase 0.
TEST(SequenceChainObject, ChainStepsFollowProgressFlags) {
    const Calls tail{{resident_80041098, self}, {resident_8004190C, self}};
    // Steps 2 and 3 share the address 0x8011FD9C, and the next step is one more than the current
    // one: 2 gives 3, and 3 gives 4. The table has five words, so step 5 skips the dispatch.
    const Values in_phase_1{
        {phase, 1}, {status, 255}, {mem.u32(steps), {0x8011FC58, 0x8011FD54, 0x8011FD9C, 0x8011FD9C, 0x8011FDE0}}};
    const Values byte_01_and_status{{byte_01, 1}, {status, 2}};
    // With 0x800BF8CE at 255, step 0 chooses a selector: 0x800BF8CD at 255 gives 5 or 4 by the
    // area bit, otherwise the sign of 0x800BF937 gives 5 or 3. Without that 255, bit 0 of
    // 0x800BF9BE decides. If clear, it is set before resident_80040D68 runs, 0x10 becoming 0x11,
    // so this branch is not taken again while the bit stays set. A missing companion does not stop
    // the later steps from advancing.
    play({"stage-z-01", variant_0_worker, {self}, in_phase_1},
         {{"status not 255", {status, 254}, {}, Calls{{resident_80077E7C, self}} + tail, only({byte_01, 1})},
          {"beyond its steps", {step_byte_06, 5}, {}, Calls{resident_80077E7C} + tail, only({byte_01, 1})},
          {"bit 0 not yet set",
           {{step_byte_06, 0}, {progress_9BE, 0x10}},
           {},
           Calls{resident_80077E7C,
                 {resident_800782F0, 5, 7},
                 {resident_80040D68, self, 0x8013E2AC, with({progress_9BE, 0x11})}}
               + tail,
           only({byte_01_and_status, {progress_9BE, 0x11}, {step_byte_06, 2}})},
          {"bit 0 set, 0x800BFAD9 nonzero",
           {{step_byte_06, 0}, {progress_9BE, 1}, {progress_AD9, 1}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E2DC}} + tail,
           only({byte_01_and_status, {step_byte_06, 3}})},
          {"bit 0 set",
           {{step_byte_06, 0}, {progress_9BE, 1}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E294, with({selector, 1})}} + tail,
           only({byte_01_and_status, {selector, 1}, {step_byte_06, 1}})},
          {"0x800BF8CE at 255, 0x800BF937 positive",
           {{progress_8CE, 255}, {progress_937, 1}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E2C4}} + tail,
           only({byte_01_and_status, {selector, 5}, {step_byte_06, 1}})},
          {"0x800BF8CE at 255, 0x800BF937 negative",
           {{progress_8CE, 255}, {progress_937, 0x80}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E294}} + tail,
           only({byte_01_and_status, {selector, 3}, {step_byte_06, 1}})},
          {"0x800BF8CD at 255, area bit clear",
           {{progress_8CE, 255}, {progress_8CD, 255}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E294}} + tail,
           only({byte_01_and_status, {selector, 4}, {step_byte_06, 1}})},
          {"0x800BF8CD at 255, area bit set",
           {{progress_8CE, 255}, {progress_8CD, 255}, {area, 2}, {progress_800BFE56, 4}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E294}} + tail,
           only({byte_01_and_status, {selector, 5}, {step_byte_06, 1}})},
          {"step 1",
           {step_byte_06, 1},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x800A3E38}} + tail,
           only({byte_01_and_status, {step_byte_06, 1}})},
          {"step 1, 0x800BFAD9 nonzero",
           {{step_byte_06, 1}, {progress_AD9, 1}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E2DC}} + tail,
           only({byte_01_and_status, {step_byte_06, 3}})},
          {"step 2",
           {{step_byte_06, 2}, {self.u32(0x14), companion}},
           {},
           Calls{resident_80077E7C, {resident_80040D68, self, 0x8013E384, with({progress_800BF860, self})}} + tail,
           only({byte_01_and_status, {step_byte_06, 3}, {companion.u8(4), 3}, {progress_800BF860, self}})},
          {"step 3 without a companion",
           {step_byte_06, 3},
           {},
           Calls{resident_80077E7C, resident_80040D68} + tail,
           only({byte_01_and_status, {step_byte_06, 4}, {progress_800BF860, self}})},
          {"back to phase 0", {step_byte_06, 4}, {}, Calls{resident_80077E7C} + tail, only({{byte_01, 1}, {phase, 0}})},
          {.name = "a foreign word",
           .given = {mem.u32(steps), 0x80100000},
           .calls = {resident_80077E7C},
           .exit = 0x80100000}});
}

// A value that serves two tests is loaded once, so both tests see the same value. A second load
// would break the expected access list even where the outcome stayed the same.
TEST(SequenceChainObject, ReadsEachTestedByteOnce) {
    // Only the fifth table word is filled, because step 4 is read 4 * 4 = 16 bytes into the table.
    const Values in_phase_1{{phase, 1}, {status, 255}, {mem.u32(steps), {0, 0, 0, 0, 0x8011FDE0}}};
    play({"stage-z-01", variant_0_worker, {self}, in_phase_1},
         {{.name = "the step, for its bound and its table word",
           .given = {step_byte_06, 4},
           .accesses = {etc, store(byte_01, 1), resident_80077E7C, load(status, 255), load(step_byte_06, 4),
                        load(mem.u32(steps + 16)), store(phase, 0), etc}}});
    play({"stage-z-01", variant_1_worker, {self}, {variant_1_phase, 1}},
         {{.name = "0x800BF881, for both of its bits",
           .given = {progress_881, 4},
           .accesses = {etc, load(progress_B1F, 0), load(progress_881, 4), store(selector, 26), etc}}});
}

// Phase 0 waits for trigger 3, phase 1 picks a selector and sets status to 1, and phase 2 waits
// for status 255 before going back to 0. The answer of resident_8007778C does not hold up the
// phases as it does in variant 0: an answer of 1 adds the resident_8004190C call, even past the
// last phase. The new phase is stored before the resident call that goes with the change.
TEST(SequenceChainObject, Variant1PlaysItsSequence) {
    // The area bit gives selector 29, 0x800BFB1F gives 28, either low bit of 0x800BF881 gives 27,
    // and none of them gives 26. The value 5 is binary 101, so it has bit 0 without bit 1, while 4
    // has neither.
    play({"stage-z-01", variant_1_worker, {self}},
         {{"resident_8007778C answers 1, trigger 2",
           {trigger, 2},
           {resident_8007778C, 1},
           {resident_8007778C, {resident_8004190C, self}},
           only()},
          {"trigger 3",
           {trigger, 3},
           {},
           {resident_8007778C, {resident_80042354, 1, 1, with({variant_1_phase, 1})}},
           only({variant_1_phase, 1})},
          {"area bit set",
           {{variant_1_phase, 1}, {area, 1}, {progress_800BFE56, 2}},
           {},
           {resident_8007778C,
            {resident_object_set_state_table, self, 0x80140F7C, 0x8013E40C, with({variant_1_phase, 2})}},
           only({{variant_1_phase, 2}, {selector, 29}, {status, 1}})},
          {"0x800BFB1F nonzero",
           {{variant_1_phase, 1}, {progress_B1F, 1}},
           {},
           {resident_8007778C, resident_object_set_state_table},
           only({{variant_1_phase, 2}, {selector, 28}, {status, 1}})},
          {"0x800BF881's bit 1",
           {{variant_1_phase, 1}, {progress_881, 2}},
           {},
           {resident_8007778C, resident_object_set_state_table},
           only({{variant_1_phase, 2}, {selector, 27}, {status, 1}})},
          {"0x800BF881's bit 0",
           {{variant_1_phase, 1}, {progress_881, 5}},
           {},
           {resident_8007778C, resident_object_set_state_table},
           only({{variant_1_phase, 2}, {selector, 27}, {status, 1}})},
          {"0x800BF881's bits 1 and 0 clear",
           {{variant_1_phase, 1}, {progress_881, 4}},
           {},
           {resident_8007778C, resident_object_set_state_table},
           only({{variant_1_phase, 2}, {selector, 26}, {status, 1}})},
          {"status not 255",
           {{variant_1_phase, 2}, {status, 1}},
           {resident_8007778C, 1},
           {resident_8007778C, resident_8004190C, {resident_80041098, self}},
           only()},
          {"status 255",
           {{variant_1_phase, 2}, {status, 255}},
           {},
           {resident_8007778C, resident_80041098, {resident_80042310, with({variant_1_phase, 0})}},
           only({variant_1_phase, 0})},
          {"beyond its phases",
           {variant_1_phase, 3},
           {resident_8007778C, 1},
           {resident_8007778C, resident_8004190C},
           only()}});
}

}  // namespace
}  // namespace test
