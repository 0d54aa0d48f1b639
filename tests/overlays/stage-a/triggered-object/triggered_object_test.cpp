/*
 * Plays the routines of one stage object by address and compares their calls, stores and results
 * with tables of cases. The dispatcher at 0x8013D3C0 goes by the byte at +4: it sets the object
 * up, then calls the phase worker at 0x8013D178, which starts two state tables in turn and at the
 * end stores 3 at +4, so that the object is handed to 0x8007A624. The movement, count and turn
 * routines answer 0 while at work and 1 when done. Each case lays its own values over those its
 * play call gives.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_d8 = record(1), companion = record(2);
constexpr Address resident_80074590 = 0x80074590, resident_80041718 = 0x80041718, resident_80031220 = 0x80031220,
                  resident_8006CBA8 = 0x8006CBA8, spawn_effect_record = 0x8011BD98, resident_80051B04 = 0x80051B04,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_80077E7C = 0x80077E7C,
                  resident_8007778C = 0x8007778C;
// The bytes at +4, +5 and +6 are neighbours, so a list given for one of them runs on into the
// next: {phase, {1, 2}} sets phase to 1 and sub_phase to 2.
constexpr Place lifecycle_state = self.u8(4), phase = self.u8(5), sub_phase = self.u8(6), completion = self.u8(0x70),
                step = self.u8(0x78), calls_left = self.s16(0x40), parameter = self.s16(0x72), heading = self.s16(0x56),
                half_58 = self.s16(0x58);

// The coordinates lie four bytes apart and the halfwords between them are not written: the table
// move's arrival case gives 9 at +0x2C and expects it to stay.
Values at_place(int x, int y, int z) { return {{self.s16(0x2E), x}, {self.s16(0x32), y}, {self.s16(0x36), z}}; }

TEST(TriggeredObject, SetsUpRunsAndEnds) {
    constexpr Address resident_800519E0 = 0x800519E0, phase_worker = 0x8013D178;
    // When resident_800519E0 answers nonzero nothing is stored, so the state stays 0 and set-up is
    // tried again at the next call. Of the two words at 0x800ECFDC, 77 goes to that call and 88 to
    // +0x3C. The state byte is the last store of the set-up. In state 1 the byte at +0x01 is
    // tested after the phase worker returns: a worker that sets it during the call already brings
    // the call to 0x800518FC.
    play({"stage-a", 0x8013D3C0, {self}, {{self.u32(0xD8), record_d8}, {mem.u32(0x800ECFDC), {77, 88}}}},
         {
             {"resident_800519E0 answering nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             {.name = "set-up",
              .calls = {{resident_800519E0, self, 7, 77, 0x80141814},
                        {resident_80051B04, record_d8, 33, 7},
                        {0x80040CDC, self, 0x80149E30, 0x800A3D18},
                        {resident_80041718, self, 0, 0}},
              .stores = {{self.u32(0x3C), 88},
                         {self.u8(0), 2},
                         {self.u8(0x2B), 0},
                         {self.u8(0x29), 0},
                         {self.u16(0x54), {0, 1384, 0}},
                         {lifecycle_state, 1}}},
             {"byte +0x01 clear", {lifecycle_state, 1}, {}, {{phase_worker, self}}},
             {"byte +0x01 set",
              {lifecycle_state, 1},
              {phase_worker, sets({self.u8(1), 1})},
              {phase_worker, {0x800518FC, self}}},
             {"idle", {lifecycle_state, 2}, {}, {}},
             {"handed to resident_8007A624", {lifecycle_state, 3}, {}, {{0x8007A624, self}}},
         });
}

TEST(TriggeredObject, RunsItsTwoPhases) {
    constexpr Address resident_8004190C = 0x8004190C, resident_8005308C = 0x8005308C;
    constexpr Place scratch_1F800207 = mem.u8(0x1F800207), z = mem.s16(0x1F800164),
                    progress_800BFA3B = mem.u8(0x800BFA3B);
    // This answer writes 255 while the call runs, so completion has to be read after the call.
    // Starting a table stores 2 there; without that the 255 left by the first table would end the
    // second one at once.
    const Answers table_ends = {resident_80041098, sets({completion, 255})};
    // The base values just meet the trigger: scratchpad byte 21, z 5800 and no main actor bits.
    // The three cases after it break one condition each. Phase 2 waits for progress_800BFA3B to be
    // 3, and the 3 in the scratchpad byte shows that it is not the byte compared. From the second
    // table on, +0x01 is set, which lets the dispatcher call 0x800518FC.
    play({"stage-a", 0x8013D178, {self}, {{self.u32(0xD8), record_d8}, {scratch_1F800207, 21}, {z, 5800}}},
         {
             {"starts with the first phase", {sub_phase, 9}, {}, {{resident_8004190C, self}}, only({phase, {1, 0}})},
             {"starts with the second phase", {mem.u8(0x800BF8E2), 1}, {}, {resident_8004190C}, only({phase, 2})},
             {"triggered", {phase, 1}, {}, {{resident_8007778C, self}, resident_8004190C}, only({sub_phase, 1})},
             {"ref_position z below 5800", {{phase, 1}, {z, 5799}}, {}, {etc}, only()},
             {"another scratchpad value", {{phase, 1}, {scratch_1F800207, 20}}, {}, {etc}, only()},
             {"main actor bits set", {{phase, 1}, {mem.u16(0x800E7FFE), 0x200}}, {}, {etc}, only()},
             {"no answer yet", {phase, {1, 1}}, {}, {resident_8007778C, resident_8005308C, resident_8004190C}, only()},
             {"starts the first table",
              {phase, {1, 1}},
              {resident_8005308C, 1},
              {resident_8007778C,
               resident_8005308C,
               {0x80042354, 1, 2},
               {resident_80040D68, self, 0x80147E40},
               resident_8004190C},
              only({{completion, 2}, {sub_phase, 2}})},
             {"first table running",
              {phase, {1, 2}},
              {},
              {resident_8007778C, {resident_80041098, self}, resident_8004190C},
              only()},
             {"first table ends", {phase, {1, 2}}, table_ends, {etc}, {phase, {2, 0}}},
             {"awaits the progress byte",
              {{phase, 2}, {scratch_1F800207, 3}, {progress_800BFA3B, 4}},
              {},
              {resident_8007778C, resident_8004190C},
              only()},
             {"starts the second table",
              {{phase, 2}, {progress_800BFA3B, 3}},
              {resident_80031220, companion},
              {{resident_80077E7C, self},
               {resident_80031220, 2325, 0, -30},
               {resident_80040D68, self, 0x80147EAC},
               {resident_80051B04, record_d8, 33, 6},
               resident_8004190C},
              only({{self.u8(1), 1}, {companion.u32(0x10), self}, {completion, 2}, {sub_phase, 1}})},
             {"without a companion",
              {{phase, 2}, {progress_800BFA3B, 3}},
              {},
              {etc},
              only({{self.u8(1), 1}, {completion, 2}, {sub_phase, 1}})},
             {"second table running",
              {phase, {2, 1}},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C},
              only({self.u8(1), 1})},
             {"second table ends", {phase, {2, 1}}, table_ends, {etc}, {lifecycle_state, 3}},
         });
}

TEST(StepRoutines, MovesToATableTarget) {
    constexpr Place fourth_quantity = half_58;
    // A target takes five halfwords: x, y, z, the value for +0x58 and the number of calls. Entry 1
    // therefore starts ten bytes on and has its number of calls at 0x80147EAA; entry 0 has it at
    // 0x80147EA0.
    const Values targets = {mem.s16(0x80147E98), {110, -220, 330, -5, 10, 100, -200, 300, 0, 4}};
    const Values target_1 = {parameter, 1}, moving = {{step, 1}, {calls_left, 2}};
    const Call follows = {resident_8006CBA8, self + 0x2C}, call_80041718_2 = {resident_80041718, self, 2, 4},
               call_80041718_0 = {resident_80041718, self, 0, 4};
    // Rates are in 256ths per call: x from 100 to 110 in 10 calls gives 10 * 256 / 10 = 256, and
    // -5 gives -128. Set-up makes the first move itself, so calls_left is already 9 and x 101,
    // while half a unit down rounds to -1 at +0x58. With 0 calls the MIPS division 0 / 0 leaves -1
    // in each rate, and the routine arrives in the same call. Arrival copies the target itself, so
    // no rounding is left over. The extra record comes at 10 - 7 = 3 calls left.
    play({"stage-a", 0x8013CBFC, {self}, {targets, at_place(100, -200, 300), {self.u32(0xD8), record_d8}}},
         {
             {"sets up",
              {self.u32(0x10), companion},
              {},
              {{resident_80074590, 2, -7, 0}, call_80041718_2},
              only({{self.u32(0x10), 0},
                    {self.s16(0x4C), {-128, 256, -512, 768}},
                    at_place(101, -202, 303),
                    {fourth_quantity, -1},
                    {step, 1},
                    {calls_left, 9}}),
              0},
             {"sets up target 1",
              target_1,
              {resident_80031220, companion},
              {follows, {resident_80031220, 2323, 0, -30}, call_80041718_2, follows},
              {{mem.u8(0x800E806C), 8}, {self.u32(0x10), companion}, {companion.u32(0x10), self}, {calls_left, 3}},
              0},
             {"no companion and no calls",
              {target_1, {mem.s16(0x80147EAA), 0}},
              {},
              {resident_8006CBA8, resident_80031220, call_80041718_2, call_80041718_0},
              only({{mem.u8(0x800E806C), 8}, {self.s16(0x4C), {-1, -1, -1, -1}}, {step, 1}}),
              1},
             {"the extra record",
              {moving, {calls_left, 3}, {record_d8.u32(0x2C), {5, 6, 7}}},
              {},
              {{spawn_effect_record, 7, halves({5, -8712, 7}), 16}}},
             {.name = "the extra record when the calls left, read first, are seven short of the entry's calls",
              .given = moving,
              .accesses = {etc, load(calls_left, 2), load(mem.u16(0x80147EA0), 10), etc}},
             {"y at -11000 follows", {target_1, moving, {self.s16(0x32), -11000}}, {}, {follows}},
             {"y below that", {target_1, moving, {self.s16(0x32), -11001}}, {}, {}},
             {"arrives",
              {{step, 1}, {self.u32(0x10), companion}, {self.u16(0x2C), 9}},
              {},
              {call_80041718_0},
              only({at_place(110, -220, 330), {fourth_quantity, -5}, {companion.u8(4), 2}}),
              1},
             {"idle", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(StepRoutines, ArcsToItsFixedPoint) {
    const Values moving = {{step, 1}, {calls_left, 5}};
    constexpr Record made_record = companion;
    const Calls sets_up = {
        {resident_80031220, 2328, 0, -30}, {resident_80074590, 7, 15, 0}, {resident_80041718, self, 2, 4}};
    // The way to the fixed point is 32, 64 and -32, which over 32 calls gives the rates 256, 512
    // and -256. The numbers of the arc at +0x4A fit a start of -11264 that moves y by -44 and then
    // gains 896: -8700 + 2 - 44 = -8742, with -10368 left.
    const Values first_step = {{self.s16(0x4A), {-10368, 1024, 256, 512, -256}},
                               at_place(13078, -8742, 7476),
                               {heading, 3236},
                               {calls_left, 31},
                               {step, 1}};
    // An arc value of -896 comes up to 0 within the call, and +0x58 then grows by 24. It stops at
    // 4096: 4080 + 24 = 4104 is stored, read back and replaced. The value 65 << 8 would take y
    // from -8700 to -8635, one past the fixed point, so y is held at -8636.
    play({"stage-a", 0x8013CF34, {self}, {at_place(13077, -8700, 7477), {heading, 3232}}},
         {
             {"sets up",
              {},
              {resident_80031220, made_record},
              sets_up,
              only({first_step, {made_record.u32(0x10), self}}),
              0},
             {"without a made record", {}, {}, sets_up, only(first_step), 0},
             {"+0x58 grows once the arc falls", {moving, {self.s16(0x4A), -896}}, {}, {}, {half_58, 24}},
             {.name = "reads +0x58 again once it has grown",
              .given = {moving, {self.s16(0x4A), 65 << 8}, {half_58, 4080}},
              .accesses = {etc, load(half_58, 4080), store(half_58, 4104), load(half_58, 4104), store(half_58, 4096)}},
             {"y held at the fixed point's y",
              {moving, {self.s16(0x4A), 65 << 8}, {half_58, 4080}},
              {},
              {},
              {{self.s16(0x32), -8636}, {half_58, 4096}}},
             {"arrives",
              {step, 1},
              {},
              {{resident_80041718, self, 0, 4}, {resident_80074590, 7, 2, 0}},
              only({at_place(13109, -8636, 7445), {half_58, 3360}}),
              1},
             {"idle", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(SmallRoutines, CountDownTurnMarkAndCopy) {
    // The count goes down before it is tested, so a parameter of n ends on call n + 1: 1 becomes 0
    // and answers 0, 0 becomes -1 and answers 1. The progress byte ends it without touching the 5.
    play({"stage-a", 0x8013D4EC, {self}},
         {
             {"waits", {parameter, 1}, {}, {}, only({parameter, 0}), 0},
             {"count ends", {}, {}, {}, only({parameter, -1}), 1},
             {"the progress byte ends the count", {{parameter, 5}, {mem.u8(0x800BF80E), 1}}, {}, {}, only(), 1},
         });
    constexpr Place turn_phase = self.u8(0x78);
    const Values turning = {{turn_phase, 1}, {self.s16(0x64), 5048}};
    // The end of the turn is 3000 + 2048 = 5048, half a turn of 4096 ahead and kept unwrapped. At
    // 44 a call, 4946 would reach only 4990, so with the parameter set the step must be larger to
    // arrive. The heading is then brought back into one turn: 5048 - 4096 = 952.
    play({"stage-a", 0x8013D528, {self}, {heading, 3000}},
         {
             {"starts to turn",
              {},
              {},
              {{resident_80074590, 7, -6, 0}, {resident_80041718, self, 1, 4}},
              only(turning),
              0},
             {"with the parameter set", {parameter, 1}, {}, {resident_80074590, {resident_80041718, self, 2, 4}}},
             {"turns", turning, {}, {}, only({heading, 3044}), 0},
             {"has turned",
              {turning, {parameter, 1}, {heading, 4946}},
              {},
              {{resident_80041718, self, 0, 4}},
              only({heading, 952}),
              1},
         });
    constexpr Record part_0 = record(1), part_1 = record(2);
    // The byte at +9 is the number of parts and their addresses start at +0xC0. Three are given
    // but two counted, so the third record must stay as it was.
    play({"stage-a", 0x8013D614, {self}, {{self.u8(0x0D), 1}, {self.u32(0xC0), {part_0, part_1, record(3)}}}},
         {
             {"no parts", {}, {}, {}, only({self.u8(0x0D), 5}), 5},
             {"two parts",
              {self.u8(9), 2},
              {},
              {},
              only({{self.u8(0x0D), 5}, {part_0.u8(0x3F), 0xF1}, {part_1.u8(0x3F), 0xF1}}),
              0},
         });
    // There is nothing to wait for, so the answer is 1 at once.
    play({"stage-a", 0x8013D65C, {self}}, {{"copies the parameter", {parameter, -1}, {}, {}, only({half_58, -1}), 1}});
}

}  // namespace
}  // namespace test
