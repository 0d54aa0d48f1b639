/*
 * Checks the actor routines of several small kinds, plus the step that places an anchor, one pass
 * at a time. A kind's routine picks its work from a step or flag byte in its record, sets up on
 * the first pass and then makes closing calls shared by its steps. Rows preset that byte to reach
 * a step and compare the calls, their order and the memory left behind. Values checked at a call
 * show which fields must be written before it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), block = record(1);
constexpr Address resident_80077CFC = 0x80077CFC, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_8004190C = 0x8004190C, resident_8007778C = 0x8007778C,
                  resident_800518FC = 0x800518FC, resident_80076D68 = 0x80076D68, resident_800844C0 = 0x800844C0,
                  driver_param_table = 0x8014E4EC;
// The trigger fires at the value 3, and 2 leaves the actor waiting. The marker is changed by
// resident_80041098 while a state sequence runs, and 0xFF means its end.
constexpr Place step_number = self.u8(5), trigger_byte = self.u8(0x2B), first_pass_done = self.u8(0x5E),
                marker = self.u8(0x70);
// Kind 96 makes these three calls at the end of a pass whatever its step, including the step
// number 5 that has no handler.
const Calls closing = {resident_8004190C, resident_8007778C, resident_800518FC};

// Steps run 0 set-up, 1 waiting, 2 moving, 3 sequence start, 4 sequence running, then back to 1.
// Set-up leaves first_pass_done at 0, so the first trigger goes through the moving step, and later
// ones skip it and go from 1 to 3. The move adds 80 before +0x79 is tested, so the ending pass
// still moves. For z, 0x7FF0 + 80 = 0x8040, which is negative as a signed 16-bit value and is
// therefore compared unsigned.
TEST(Kind96Actor, RunsItsFiveSteps) {
    // The routine finds its step code through this table in memory, one address for each of the
    // steps 0 to 4, so the test has to fill it before any step can run.
    const Values table = {mem.u32(0x80109AD0), {0x80121B88, 0x80121BE8, 0x80121C44, 0x80121C7C, 0x80121CAC}};
    play({"stage-d-01", 0x80121B44, {self}, table},
         {
             {"sets up",
              {},
              {},
              Calls{{resident_80077CFC, self, driver_param_table, 4, 4, with({step_number, 1})}} + closing,
              only({{self.u8(0), 9},
                    {self.s16(0x80), {80, 160, 128, 224}},
                    {step_number, 1},
                    {self.u16(0x56), 3072},
                    {self.u8(0xB), 0}}),
              any,
              {{self.u8(0), 9},
               {self.s16(0x80), {80, 160, 128, 224}},
               {self.u8(0xB), 0},
               {step_number, 1},
               {self.u16(0x56), 3072},
               {first_pass_done, 0}}},
             {"waits for its trigger", {{step_number, 1}, {trigger_byte, 2}}, {}, closing, only()},
             {"the first trigger moves on to the moving step with resident_80077CFC entry 9",
              {{step_number, 1}, {trigger_byte, 3}},
              {},
              Calls{{resident_80042354, 1, 1},
                    {resident_80077CFC, self, driver_param_table, 9, 4, with({step_number, 2})}}
                  + closing,
              only({{step_number, 2}, {first_pass_done, 1}})},
             {"later triggers go straight to the sequence start",
              {{step_number, 1}, {trigger_byte, 3}, {first_pass_done, 1}},
              {},
              Calls{{resident_80042354, 1, 1}} + closing,
              only({step_number, 3})},
             {"moves 80 along y and z, kept to 16 bits",
              {{step_number, 2}, {self.s16(0x32), -100}, {self.s16(0x36), 0x7FF0}},
              {},
              closing,
              only({{self.s16(0x32), -20}, {self.u16(0x36), 0x8040}})},
             {"ends the moving step once +0x79 is set, after one more move",
              {{step_number, 2}, {self.u8(0x79), 1}},
              {},
              closing,
              only({{self.s16(0x32), 80}, {self.s16(0x36), 80}, {step_number, 3}})},
             {"starts its state sequence",
              {step_number, 3},
              {},
              Calls{{resident_object_set_state_table, self, driver_param_table, 0x801494B0, with({step_number, 4})}}
                  + closing,
              only({{step_number, 4}, {marker, 1}})},
             {"runs it", {{step_number, 4}, {marker, 0xFE}}, {}, Calls{{resident_80041098, self}} + closing, only()},
             {"goes back to waiting at its end",
              {step_number, 4},
              {{resident_80041098, sets({marker, 0xFF})}},
              Calls{{resident_80041098, self}, {resident_80042310, with({step_number, 1})}} + closing,
              only({{step_number, 1}, {marker, 0xFF}})},
             {"no such step", {step_number, 5}, {}, closing, only()},
         });
}

// The entry 0x80121C10 lies between the table's addresses for step 1 (0x80121BE8) and step 2
// (0x80121C44), so it is the later part of the waiting step. The call to resident_80042354 is
// already behind it, and s0 and s1 must be supplied.
TEST(Kind96Actor, EntersAtTheSecondResidentCall) {
    play({"stage-d-35", 0x80121C10, {self}, {{s0, self}, {s1, 3}, {step_number, 1}}},
         {{"resident_80077CFC with entry 9",
           {},
           {},
           Calls{{resident_80077CFC, self, driver_param_table, 9, 4}} + closing,
           only({{step_number, 2}, {first_pass_done, 1}})}});
}

// With flag 1 at +0xB, the offset {0, -119, 0} is put in the scratchpad and passed to
// resident_800844C0 with the linked block's data at +0x18. The result is added to the block's
// three words at +0x2C and cut to 16 bits: 0x10005 + 3 gives 8, -7 - 119 gives -126, and 100 +
// 32767 = 32867 wraps to -32669. Flag 2 leaves the anchor alone. This anchor at +0x4E is the point
// AnchorLine draws from.
TEST(AnchorStep, PlacesTheAnchorByTheLinkedBlock) {
    play({"stage-d-01", 0x80122BF4, {self}, {{self.u32(0xE8), block}, {block.s32(0x2C), {0x10005, -7, 100}}}},
         {
             {"anchor flag 2", {self.u8(0xB), 2}, {}, {}, only()},
             {"anchor flag 1",
              {self.u8(0xB), 1},
              {{resident_800844C0, sets({mem.s16(0x1F8000C8), {3, -119, 0x7FFF}})}},
              {{resident_800844C0, block + 0x18, 0x1F8000C0, 0x1F8000C8, with({mem.s16(0x1F8000C0), {0, -119, 0}})}},
              only({{self.s16(0x4E), {8, -126, -32669}},
                    {mem.s16(0x1F8000C0), {0, -119, 0}},
                    {mem.s16(0x1F8000C8), {3, -119, 0x7FFF}}})},
         });
}

// The progress byte is tested before the sub-state, so with 0xFE there main state 3 is stored and
// no call is made. The value 8 at +0x40 must be in place before resident_80077CFC is called. The
// set-up pass goes on to the two closing calls but leaves resident_80076D68 to sub-state 1.
TEST(Kind98Actor, WaitsForItsProgressByte) {
    constexpr Place progress = mem.u8(0x800BF8B9), sub_state = self.u8(6);
    play({"stage-d-01", 0x80122CA4, {self}, {progress, 0xFF}},
         {
             {"main state 3 until its progress byte holds 0xFF", {progress, 0xFE}, {}, {}, only({self.u8(4), 3})},
             {"sets up",
              {},
              {},
              {{resident_80077CFC, self, driver_param_table, 4, 4, with({self.s16(0x40), 8})},
               resident_800518FC,
               resident_8007778C},
              only({{sub_state, 1}, {self.u8(0), 2}, {self.u16(0x56), 1024}, {self.u8(0xB), 0}, {self.s16(0x40), 8}})},
             {"sub-state 1",
              {sub_state, 1},
              {},
              {{resident_80076D68, self}, resident_800518FC, resident_8007778C},
              only()},
             {"other sub-states", {sub_state, 7}, {}, {resident_800518FC, resident_8007778C}, only()},
         });
}

// The set-up pass runs straight on into the per-frame calls, and the flag at +5 keeps it from
// placing the actor again. The answer of resident_8007778C decides about the other two calls: the
// default here is 1, and the row that answers 0 ends right after it.
TEST(Kind1Actor, IsPlacedOnceAndMakesItsPerFrameCallsWhileResident8007778CAnswersNonzero) {
    constexpr Place set_up_flag = self.u8(5);
    play({"stage-d-01", 0x80122D58, {self}, {}, {{resident_8007778C, 1}}},
         {
             {"sets up",
              {},
              {},
              {{resident_80077CFC, self, driver_param_table, 4, 4, with({self.u16(0x56), 1024})},
               resident_8007778C,
               resident_80076D68,
               resident_800518FC},
              only({{set_up_flag, 1},
                    {self.u8(0), 2},
                    {self.u8(0xB), 1},
                    {self.s16(0x2E), 0x3900},
                    {self.s16(0x32), -2784},
                    {self.s16(0x36), 0x240},
                    {self.u16(0x56), 1024}})},
             {"resident_8007778C answers 0",
              {set_up_flag, 1},
              {{resident_8007778C, 0}},
              {{resident_8007778C, self}},
              only()},
         });
}

}  // namespace
}  // namespace test
