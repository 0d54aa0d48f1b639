/*
 * Exercises the routine at 0x80118590, which keeps a step count in byte 0x800BF9C7 and looks up y
 * by that count. Set-up places the object at the stored count, a step flag of 1 advances it, and
 * the third step takes it to lifecycle 2. While byte_05 is 0 and no step is asked for, a separate
 * sequence runs, paced by byte 0x70, and finishes by setting the top bit of the count. The
 * register test covers the same paths again, comparing what registers hold at calls and at the
 * return.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address progress_counter_object = 0x80118590, resident_80051B70 = 0x80051B70,
                  resident_object_set_state_table = 0x80040CDC, resident_8007778C = 0x8007778C,
                  resident_8004ED94 = 0x8004ED94, resident_800517F8 = 0x800517F8, resident_80040C00 = 0x80040C00,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8007A624 = 0x8007A624;
// counter_steps packs two things: the low bits are the count and 0x80 is the completed mark, so
// 0x81 is a count of 1 with the mark. byte_05 at 0 lets the sequence run; the finished sequence
// leaves 1 there and the third step leaves 128.
constexpr Place lifecycle = self.u8(4), byte_05 = self.u8(5), sequence_step_06 = self.u8(6), start_flag = self.u8(0x29),
                step_flag = self.u8(0x2B), pacing_byte = self.u8(0x70), y = self.u16(0x32),
                counter_steps = mem.u8(0x800BF9C7), progress_800BF8C0 = mem.u8(0x800BF8C0);

// Table A runs straight into table B, so a count past three takes a value of table B for its y.
const Values tables{{mem.u16(0x80129D4C), {100, 200, 300, 400}}, {mem.s16(0x80129D54), {-7, 11, 12, 13, 14}}};

TEST(StageGProgressCounter, SetUp) {
    // Both flags are given as 5 below, so the zeros expected here show that set-up stores them.
    const Values made{
        {self.u8(0), 1}, {lifecycle, 1}, {start_flag, 0}, {step_flag, 0}, {self.u16(0x80), {187, 384, 400, 400}}};
    // An answer of 1 from resident_80051B70 leaves the record as it was, so a later call can try
    // the set-up again. The mark in 0x81 has to be removed before the lookup: count 1 gives the
    // second entry of table A, 200. The mark does not choose the completed start. Byte 0x800BF8C0
    // at 255 does, and it changes byte 0 to 3 and lifecycle to 2 while y still follows the count.
    play({"stage-g-01 stage-g-02",
          progress_counter_object,
          {self},
          tables + Values{{counter_steps, 0x81}, {start_flag, 5}, {step_flag, 5}}},
         {
             {"resident_80051B70 answers 1", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 59}}, only()},
             {.name = "counted once, in the order of its stores",
              .calls = {{resident_80051B70, self, 12, 59},
                        {resident_object_set_state_table, self, 0, 0x800A3CC0},
                        {resident_800517F8, self}},
              .holds = only(made + Values{{y, 200}}),
              .stores = {{self.u16(0x80), 187},
                         {self.u16(0x82), 384},
                         {self.u8(0), 1},
                         {self.u16(0x84), 400},
                         {self.u16(0x86), 400},
                         {start_flag, 0},
                         {step_flag, 0},
                         {lifecycle, 1},
                         {y, 200}}},
             {"already completed",
              {progress_800BF8C0, 255},
              {},
              {resident_80051B70, resident_object_set_state_table, resident_800517F8},
              only(Values{{self.u8(0), 3},
                          {lifecycle, 2},
                          {start_flag, 0},
                          {step_flag, 0},
                          {self.u16(0x80), {187, 384, 400, 400}},
                          {y, 200}})},
         });
}

TEST(StageGProgressCounter, CountsSteps) {
    // byte_05 at 9 keeps the sequence out of the way, which is why resident_80041098 is not among
    // the expected calls. start_flag at 3 shows that a run clears both flags whether or not a step
    // was taken.
    const Values running{{lifecycle, 1}, {byte_05, 9}, {start_flag, 3}};
    // A step looks up table B with the old count and table A with the new one. From count 1,
    // resident_8004ED94 gets table B's second entry, 11, and y gets table A's third, 300. From 3,
    // the new count of 4 lands on table B's first entry, so y becomes -7. Completion depends on
    // the new count being 3: reaching it stores 0x83, while going from 3 to 4 adds no mark. From
    // 0x80 the count is 0, and the mark is kept in the resulting 0x81.
    play({"stage-g-01 stage-g-02", progress_counter_object, {self}, tables + running, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0: the flags are cleared",
              {step_flag, 1},
              {resident_8007778C, 0},
              {resident_8007778C},
              only({{start_flag, 0}, {step_flag, 0}})},
             {"a step",
              {{step_flag, 1}, {counter_steps, 1}},
              {},
              {resident_8007778C, {resident_8004ED94, 11, 65}, {resident_800517F8, self}},
              only({{y, 300}, {counter_steps, 2}, {start_flag, 0}, {step_flag, 0}})},
             {"only 1 asks for a step",
              {step_flag, 2},
              {},
              {resident_8007778C},
              only({{start_flag, 0}, {step_flag, 0}})},
             {"the third step",
              {{step_flag, 1}, {counter_steps, 2}, {byte_05, 0}},
              {},
              {resident_8007778C, resident_8004ED94, resident_800517F8, {resident_80040C00, 12}},
              only({{y, 400},
                    {counter_steps, 0x83},
                    {lifecycle, 2},
                    {self.u8(0), 3},
                    {byte_05, 128},
                    {start_flag, 0},
                    {step_flag, 0}})},
             {"past three, never completed",
              {{step_flag, 1}, {counter_steps, 3}},
              {},
              {resident_8007778C, {resident_8004ED94, 13, 65}, resident_800517F8},
              only({{y, -7}, {counter_steps, 4}, {start_flag, 0}, {step_flag, 0}})},
             {"a completed count counts from its low bits",
              {{step_flag, 1}, {counter_steps, 0x80}},
              {},
              {resident_8007778C, {resident_8004ED94, -7, 65}, resident_800517F8},
              only({{y, 200}, {counter_steps, 0x81}, {start_flag, 0}, {step_flag, 0}})},
         });
}

TEST(StageGProgressCounter, RunsItsThreeStepSequence) {
    const Values running{{lifecycle, 1}, {byte_05, 0}};
    // Steps 1 and 2 both wait for pacing_byte to be 255. Step 1 writes 1 back when it acts, so
    // step 2 cannot pass on the same 255. resident_80041098 is expected in each case here, even
    // where nothing changes. The final step adds the mark to the count, 1 becoming 0x81, without
    // moving y, and stores 1 in byte_05 so that the sequence does not run again.
    play({"stage-g-01 stage-g-02", progress_counter_object, {self}, tables + running, {resident_8007778C, 1}},
         {
             {"no start flag", {}, {}, {resident_8007778C, {resident_80041098, self}}, only()},
             {"started",
              {start_flag, 1},
              {},
              {resident_8007778C, resident_80041098},
              only({{pacing_byte, 1}, {sequence_step_06, 1}, {start_flag, 0}})},
             {"step 1, the pacing byte not 255",
              {{sequence_step_06, 1}, {pacing_byte, 2}},
              {},
              {resident_8007778C, resident_80041098},
              only()},
             {"step 1, the pacing byte 255",
              {{sequence_step_06, 1}, {pacing_byte, 255}},
              {},
              {resident_8007778C, {resident_80040D68, self, 0x80129D5C}, resident_80041098},
              only({{pacing_byte, 1}, {sequence_step_06, 2}})},
             {"step 2, the pacing byte 255",
              {{sequence_step_06, 2}, {pacing_byte, 255}, {counter_steps, 1}},
              {},
              {resident_8007778C, resident_80041098},
              only({{counter_steps, 0x81}, {byte_05, 1}})},
             {"a step beyond", {sequence_step_06, 3}, {}, {resident_8007778C, resident_80041098}, only()},
         });
}

TEST(StageGProgressCounter, IdleAndEnding) {
    // Lifecycle 2 still asks resident_8007778C and, on an answer of 1, calls resident_800517F8, so
    // a completed object goes on making that call. Lifecycle 3 does not ask first and goes
    // straight to resident_8007A624.
    play({"stage-g-01 stage-g-02", progress_counter_object, {self}},
         {
             {"idle, resident_8007778C answers 0", {lifecycle, 2}, {}, {resident_8007778C}, only()},
             {"idle, resident_8007778C answers 1",
              {lifecycle, 2},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_800517F8, self}},
              only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {lifecycle, 4}, {}, {}, only()},
         });
}

// For a step from count 1, v1 must hold table B's base 0x80129D54 and v0 the entry at 0x80129D56,
// one two-byte value further on. By the next call v1 holds table A's base and v0 the new count, 2.
// In the completed set-up, v1 is the 255 read from byte 0x800BF8C0. Lifecycles 2, 3 and 4 all
// leave the compare tree with 3 in v0, whichever way they go.
TEST(StageGProgressCounter, LeavesTheRegistersOfItsCode) {
    // The compare tree's delay slots and the values that its blocks load reach the calls and the return.
    play({"stage-g-01 stage-g-02", progress_counter_object, {self}, tables},
         {
             {"resident_80051B70 answers 1",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, with({v0, 1})}},
              Values{a1, 0}},
             {"set up",
              {counter_steps, 0x81},
              {},
              {resident_80051B70,
               {resident_object_set_state_table, with({{v0, 400}, {v1, 1}})},
               {resident_800517F8, with({{v0, 2}, {v1, 0}})}}},
             {"set up when already completed",
              {progress_800BF8C0, 255},
              {},
              {resident_80051B70, resident_object_set_state_table, {resident_800517F8, with({{v0, 3}, {v1, 255}})}}},
             {"a step",
              {{lifecycle, 1}, {byte_05, 9}, {step_flag, 1}, {counter_steps, 1}},
              {{resident_8007778C, 1}},
              {{resident_8007778C, with({v0, 1})},
               {resident_8004ED94, with({{v0, 0x80129D56}, {v1, 0x80129D54}})},
               {resident_800517F8, with({{v0, 2}, {v1, 0x80129D4C}})}},
              Values{{v0, 9}, {v1, 1}}},
             {"idle", {lifecycle, 2}, {}, {{resident_8007778C, with({v0, 3})}}},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, with({v0, 3})}}},
             {"beyond", {lifecycle, 4}, {}, {}, Values{v0, 3}},
             {"the last step over a completed mark",
              {{lifecycle, 1}, {step_flag, 1}, {counter_steps, 0x82}},
              {{resident_8007778C, 1}},
              {resident_8007778C,
               resident_8004ED94,
               resident_800517F8,
               {resident_80040C00, 12, with({{v0, 3}, {s0, 3}})}},
              Values{{v0, 128}, {v1, 1}}},
         });
    // The sequence steps: the value that each block leaves in v0 and v1 reaches resident_80041098.
    const Values running{{lifecycle, 1}, {step_flag, 0}};
    // A failed pacing check in step 1 leaves the compared constant 255 in v0 and the byte itself,
    // 7, in v1. In step 2 the same failure leaves 0x800C0000 in v0, the rounded upper half from
    // which 0x800BF9C7 is reached (0x800C0000 - 0x639), so that load must happen even when the
    // check fails. When the check passes, v1 carries the new count, 0x81.
    play({"stage-g-01 stage-g-02", progress_counter_object, {self}, tables + running, {{resident_8007778C, 1}}},
         {
             {"awaiting the start flag",
              {},
              {},
              {resident_8007778C, {resident_80041098, self, with({{v0, 0}, {v1, 1}})}}},
             {"started", {start_flag, 1}, {}, {resident_8007778C, {resident_80041098, self, with({{v0, 1}, {v1, 1}})}}},
             {"step 1, the pacing byte not 255",
              {{sequence_step_06, 1}, {pacing_byte, 7}},
              {},
              {resident_8007778C, {resident_80041098, self, with({{v0, 255}, {v1, 7}})}}},
             {"step 1, the pacing byte 255",
              {{sequence_step_06, 1}, {pacing_byte, 255}},
              {},
              {resident_8007778C,
               {resident_80040D68, self, 0x80129D5C, with({{v0, 255}, {v1, 255}})},
               {resident_80041098, self, with({{v0, 2}, {s0, 1}})}}},
             {"step 2, the pacing byte not 255",
              {{sequence_step_06, 2}, {pacing_byte, 7}},
              {},
              {resident_8007778C, {resident_80041098, self, with({{v0, 0x800C0000}, {v1, 7}})}}},
             {"step 2, the pacing byte 255",
              {{sequence_step_06, 2}, {pacing_byte, 255}, {counter_steps, 0x01}},
              {},
              {resident_8007778C, {resident_80041098, self, with({{v0, 1}, {v1, 0x81}})}}},
             {"past the sequence",
              {sequence_step_06, 3},
              {},
              {resident_8007778C, {resident_80041098, self, with({{v0, 255}, {v1, 1}, {s0, 3}})}}},
         });
    // The step flag is tested against the lifecycle's register, which holds 1 on the way from the entry.
    play({"stage-g-01 stage-g-02", 0x801186A0, {}, tables + Values{{s1, self}, {s0, 2}, {step_flag, 2}, {byte_05, 1}}},
         {{"resumed with another lifecycle", {}, {}, {{resident_8004ED94, -7, 65}, resident_800517F8}}});
}

}  // namespace
}  // namespace test
