/*
 * Checks the routine at 0x80127798, which places an actor, waits for a trigger and, in step 3 of
 * main state 2, takes the main actor over and carries it to a fixed target. Sub-steps 0 to 4
 * announce the launch in a progress byte, wait for the main actor's +0x29, count down, carry and
 * finally snap it onto the target. The routine writes straight into the main actor's record, so
 * the two records and the shared progress byte have to change together. Main state 3 hands the
 * actor to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1);
// This record has a fixed address, so its fields can also reach calls as plain numbers: 0x800E7EAC
// in step_end is its +0x2C, the start of its position.
constexpr Record main_actor{0x800E7E80};
constexpr Address resident_80051B70 = 0x80051B70, resident_80041194 = 0x80041194, resident_8007778C = 0x8007778C,
                  resident_80051844 = 0x80051844, resident_80042354 = 0x80042354, resident_80040B48 = 0x80040B48,
                  resident_80054198 = 0x80054198, resident_object_change_state = 0x80054D14,
                  resident_atan2 = 0x80085690, resident_80074590 = 0x80074590, resident_8004BD64 = 0x8004BD64,
                  resident_8006CBA8 = 0x8006CBA8, resident_80077E7C = 0x80077E7C, resident_8007A624 = 0x8007A624;
// The frame counter serves both the wait before the takeover and the carry itself. Vertical speed
// is in 1/256 units per frame, as are the three steps at +0x4E.
constexpr Place main_state = self.u8(4), step = self.u8(5), sub_step = self.u8(6), frame_counter = self.u16(0x40),
                vertical_speed = self.s16(0x4A), half_58 = self.s16(0x58), progress_9B5 = mem.u8(0x800BF9B5),
                scratch_207 = mem.u8(0x1F800207);

const Calls common_end{{resident_80051844, self}, {resident_80077E7C, self}};
// The third and fourth arguments are both the main actor's word +0xDC, which the rows set to
// 0x1234. The fifth, a scratchpad address, is checked through arg(4). These calls come before
// common_end in every sub-step, including sub-step 5, which does nothing else of note.
const Calls step_end{{resident_8004BD64, self, 0, 0x1234, 0x1234, with({arg(4), 0x1F8000C0})},
                     {resident_8006CBA8, 0x800E7EAC},
                     common_end};

// While resident_80051B70 answers nonzero, nothing is written, so main state stays 0 and setup is
// tried again on the next call. The scratchpad byte triggers at 31 but not at 28 or 32, and a
// progress byte of 1 triggers by itself. A trigger still needs a nonzero answer from
// resident_8007778C before resident_80051844 is called, and even then the routine leaves main
// state at 1.
TEST(LaunchActor, SetsUpAndWaitsForItsTrigger) {
    play({"stage-d-07", 0x80127798, {self}, {{self.u32(0xC0), link}}},
         {
             {"resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 82}},
              only()},
             {"placed",
              {},
              {},
              {{resident_80051B70}, {resident_80041194, self, 0, 0, 0}},
              only({{self.s16(0x2E), 20224},
                    {self.s16(0x32), -4770},
                    {self.s16(0x36), 10860},
                    {half_58, -227},
                    {self.u8(0), 1},
                    {main_state, 1},
                    {link.s16(0x38), {4096, 4096, 4096}},
                    {self.s16(0xB8), {5120, 5120, 5120}},
                    {self.s16(0x80), {48, 96, 64, 64}},
                    {self.u8(0x2A), 29}})},
             {"idle, no trigger", {{main_state, 1}, {scratch_207, 28}}, {}, {}, only()},
             {"idle, the scratchpad byte past 31", {{main_state, 1}, {scratch_207, 32}}, {}, {}, only()},
             {"triggered by the scratchpad byte, resident_8007778C answering 0",
              {{main_state, 1}, {scratch_207, 31}},
              {},
              {{resident_8007778C, self}},
              only()},
             {"triggered by progress byte 0x800BF9B5",
              {{main_state, 1}, {progress_9B5, 1}},
              {resident_8007778C, 1},
              {{resident_8007778C}, {resident_80051844, self}},
              only()},
             {"done", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"main state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(LaunchActor, TakesTheMainActorOverAndCarriesItToTheTarget) {
    // The base selects step 3, where the sub-step decides what happens; steps 1 and 2 are covered
    // by rows that do not use it.
    const Values launching{{main_state, 2}, {step, 3}, {main_actor.u32(0xDC), 0x1234}};
    // The takeover starts 10, -20 and -30 units from the target. Spread over 64 frames in 1/256
    // units, that gives steps of 40, -80 and -120, since 10 * 256 / 64 = 40. The carry shifts each
    // step left by 8 to add it to a 16.16 position. Vertical speed gains 384 before it is used and
    // is capped at 12288, so 12000 becomes 12288, and from -12288 it reaches the cap on frame 64.
    // The final placement writes just the upper halfwords, which keeps the fraction 0x5678. A wait
    // counter of 6 means the takeover comes on the sixth call.
    const Rows rows{
        {"+0x58 from 4096 - +0x62 while main_actor +0x147 is 0",
         {{main_state, 2}, {step, 1}, {self.u16(0x62), 1}},
         {},
         common_end,
         only({{half_58, 4095}, {self.u8(1), 1}})},
        {"or from +0x62 as it is",
         {{main_state, 2}, {step, 1}, {self.u16(0x62), 1}, {main_actor.u8(0x147), 1}},
         {},
         common_end,
         only({{half_58, 1}, {self.u8(1), 1}})},
        {"back to idle",
         {{main_state, 2}, {step, 2}},
         {},
         common_end,
         only({{self.u8(0), 1}, {main_state, 1}, {step, 0}, {half_58, 227}, {self.u8(1), 1}})},
        {"sub-step 0 sets the progress byte",
         {launching, {sub_step, 0}},
         {},
         {{resident_80042354, 1, 1}, {resident_80040B48, 66}, step_end},
         {{progress_9B5, 3}, {sub_step, 1}}},
        {"waits for the main actor's +0x29", {launching, {sub_step, 1}}, {}, step_end, {{sub_step, 1}}},
        {"+0x29 set",
         {launching, {sub_step, 1}, {main_actor.u8(0x29), 1}},
         {},
         step_end,
         {{sub_step, 2}, {frame_counter, 6}}},
        {"counts down",
         {launching, {sub_step, 2}, {frame_counter, 2}},
         {},
         step_end,
         {{sub_step, 2}, {frame_counter, 1}}},
        {"takes over",
         {launching,
          {sub_step, 2},
          {frame_counter, 1},
          {main_actor.s16(0x2E), 18867 - 10},
          {main_actor.s16(0x32), -1388 + 20},
          {main_actor.s16(0x36), 8268 + 30}},
         {resident_atan2, 0x0FFF},
         {{resident_80054198, main_actor},
          {resident_object_change_state, main_actor, 113, 8},
          {resident_atan2, 30, 10},
          {resident_80074590, 37, 0, 0},
          step_end},
         {{main_actor.u8(4), {4, 33, 0}},
          {main_actor.u8(0x29), 0},
          {main_actor.u8(0x147), 1},
          {sub_step, 3},
          {main_actor.u16(0x56), 2047},
          {frame_counter, 64},
          {vertical_speed, -12288},
          {self.s16(0x4E), {40, -80, -120}},
          {main_actor.s16(0x1F4), {-1400, -256, 0}},
          {main_actor.u8(0x1EC), 1}}},
        {"carries",
         {launching,
          {sub_step, 3},
          {frame_counter, 64},
          {vertical_speed, 12000},
          {self.s16(0x4E), {40, -80, -120}},
          {main_actor.s32(0x2C), {0, 0, 0}},
          {main_actor.u8(0x29), 1}},
         {},
         step_end,
         {{frame_counter, 63},
          {main_actor.s32(0x2C), {40 << 8, (-80 + 12288) << 8, -120 << 8}},
          {main_actor.u8(0x29), 0},
          {vertical_speed, 12288}}},
        {"the frame after the last",
         {launching, {sub_step, 3}, {frame_counter, 0}, {vertical_speed, -100}},
         {},
         step_end,
         only({{sub_step, 4},
               {main_actor.s16(0x1F8), 2048},
               {vertical_speed, 284},
               {main_actor.s32(0x30), 284 << 8},
               {self.u8(1), 1}})},
        {"placed on the target",
         {launching, {sub_step, 4}, {main_actor.s32(0x2C), {0x12345678, 0x12345678, 0x12345678}}},
         {},
         step_end,
         {{progress_9B5, 4},
          {main_actor.s32(0x2C), {18867 * 65536 + 0x5678, -1388 * 65536 + 0x5678, 8268 * 65536 + 0x5678}},
          {main_actor.u8(0x29), 1},
          {main_actor.u8(0x2A), 34},
          {scratch_207, 34},
          {main_state, 3}}},
        {"sub-step 5", {launching, {sub_step, 5}}, {}, step_end, only({self.u8(1), 1})},
    };
    // The five code addresses at 0x80109BD4 match the five sub-steps that act, 0 to 4. They have
    // to be in memory before any launching row runs.
    play({"stage-d-27",
          0x80127798,
          {self},
          {{mem.u32(0x80109BD4), {0x801279B8, 0x801279E4, 0x80127A08, 0x80127BA0, 0x80127C50}}}},
         rows);
}

// The carry reads each word of the main actor before the step added to it, and the main actor's word +0xDC is read
// once for both of resident_8004BD64's arguments.
TEST(LaunchActor, CarryReadsInTurn) {
    // Each axis is loaded, added to and stored before the next one begins, and +0x29 is cleared
    // between the second store and the third load. The steps are read as unsigned halfwords here,
    // although they hold signed values.
    const Accesses adds = {load(main_actor.u32(0x2C)), load(self.u16(0x4E)),       store(main_actor.u32(0x2C)),
                           load(main_actor.u32(0x30)), load(self.u16(0x50)),       store(main_actor.u32(0x30)),
                           store(main_actor.u8(0x29)), load(main_actor.u32(0x34)), load(self.u16(0x52)),
                           store(main_actor.u32(0x34))};
    const Values cases = {mem.u32(0x80109BD4), {0x801279B8, 0x801279E4, 0x80127A08, 0x80127BA0, 0x80127C50}};
    // The etc entries leave room for accesses that are not pinned down. What is fixed is that the
    // counter is stored before the position changes, and that the load of +0xDC comes after the
    // scratchpad store and directly before the call that uses it.
    play({"stage-d-27", 0x80127798, {self}, {cases, {main_actor.u32(0xDC), 0x1234}}},
         {{.name = "carries",
           .given = {{main_state, 2}, {step, 3}, {sub_step, 3}, {frame_counter, 64}},
           .accesses = {etc, store(frame_counter, 63), adds, etc, store(mem.u16(0x1F8000C4)),
                        load(main_actor.u32(0xDC)), resident_8004BD64, etc}}});
}

}  // namespace
}  // namespace test
