/*
 * Exercises an object made of two linked part records at three entries: the driver, the part
 * set-up and the state worker. The driver calls the set-up once and carries on only if it answers
 * 0; on later frames it either pins the object at a fixed position or runs the worker. The worker
 * goes through falling, waiting, turning, waiting again, turning back and a countdown, then
 * returns to the first wait. The three share the record's lifecycle and state bytes and the part
 * pointers at +0xC0, so the set-up must have linked the parts before the driver or the worker
 * writes to them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part_0 = record(1), part_1 = record(2);
// stage G calls grid_ground_probe "the contact probe".
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, grid_ground_probe = 0x8010A868,
                  resident_angle_approach = 0x800776F8, resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C,
                  scan_for_reach = 0x8010FD30;
constexpr Address drive = 0x80127EDC, set_up_parts = 0x801278D8, run_state = 0x80127A20;
// Byte +0xBF drives the worker in both directions: a nonzero value ends the wait in state 1, and
// state 3 holds until it is 0 again.
constexpr Place lifecycle = self.u8(4), state = self.u8(5), sound_latch = self.u8(6), byte_08 = self.u8(8),
                part_records = self.u8(9), byte_0D = self.u8(0xD), contact_latch = self.u8(0x29), flags = self.u8(0x2B),
                countdown = self.u16(0x40), byte_BF = self.u8(0xBF), object_stack_count = mem.s16(0x800ED098),
                progress_800BF816 = mem.u8(0x800BF816), object_gate_byte = mem.u8(0x1F800137),
                scratch_1F80017C = mem.u16(0x1F80017C);
// The pointers at +0xC0 and +0xC4 and the count at +9 are what the part set-up leaves behind.
// Seeding them lets the driver and the worker be played without running it.
const Values linked{{self.u32(0xC0), {part_0, part_1}}, {part_records, 2}};

TEST(TwoPartTurningObject, DriverSetsUpPinsAndRuns) {
    // The part angles are the driver's own writes, made after the set-up call succeeds, since the
    // set-up leaves +8 of both parts at 0. 0xF00 is 3840, the same angle state 4 later turns part
    // 0 back to.
    const Values set{{self.u16(0x80), {80, 160, 150, 150}},
                     {self.u8(0), 1},
                     {contact_latch, 0},
                     {byte_BF, 0},
                     {lifecycle, 1},
                     {part_0.u16(8), 0xF00},
                     {part_1.u16(8), 0xF00}};
    // The contact latch and +0xBF start at 1 so that clearing them is visible. Set-up clears both,
    // while a running frame clears only the latch, and does so whether it pins the object, gets 0
    // from resident_8007778C or runs the worker. The pinned path makes no calls at all. When the
    // part set-up answers 1, the driver writes nothing itself, not even the lifecycle.
    play({"stage-g-01 stage-g-02", drive, {self}, linked + Values{{contact_latch, 1}, {byte_BF, 1}}},
         {
             {"set up: the contact extents, and both parts at angle 3840", {}, {}, {{set_up_parts, self}}, only(set)},
             {"too few records: nothing more", {}, {set_up_parts, 1}, {set_up_parts}, only()},
             {"with byte 0x800BF816 set it is pinned at the fixed position",
              {{lifecycle, 1}, {progress_800BF816, 1}, {mem.u16(0x80138A18), {500, 600, 700}}},
              {},
              {},
              only({{self.u16(0x2E), 500}, {self.u16(0x32), 600}, {self.u16(0x36), 700}, {contact_latch, 0}})},
             {"resident_8007778C answers 0", {lifecycle, 1}, {}, {{resident_8007778C, self}}, only({contact_latch, 0})},
             {"resident_8007778C answers 1",
              {lifecycle, 1},
              {resident_8007778C, 1},
              {resident_8007778C, {run_state, self}, {resident_800517F8, self}},
              only({contact_latch, 0})},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"end step", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {lifecycle, 4}, {}, {}, only()},
         });
}

TEST(TwoPartTurningObject, SetUpTakesTwoPartsFromTheStack) {
    // Two entries of four halfwords, one per part. The first halfword goes to +6 of the part and
    // the other three to +0, +2 and +4, so 0xFFFF, 1, 2, 3 becomes 1, 2, 3, 0xFFFF in part 0. The
    // 16 bytes end at 0x80138A18, where the driver reads its fixed position.
    const Values part_table{{mem.u16(0x80138A08), {0xFFFF, 1, 2, 3, 0, 11, 12, 13}}};
    // Filling the records with 0xEE makes each written zero count as a change. With fewer than two
    // records on the stack the set-up takes none, puts the lifecycle at 3, which sends the driver
    // to its end step, and returns 1. On success it returns 0 and leaves the lifecycle alone,
    // since the driver advances that.
    play({"stage-g-01 stage-g-02", set_up_parts, {self}, part_table + fill(self + 0, 0x60, 0xEE)},
         {
             {"too few records", {object_stack_count, 1}, {}, {}, only({{byte_08, 2}, {lifecycle, 3}}), 1},
             {.name = "two: each laid out from its entry",
              .given = {{object_stack_count, 2}, fill(part_0, 0x10, 0xEE), fill(part_1, 0x10, 0xEE)},
              .answers = {resident_8007AAE8, {part_0, part_1}},
              .calls = {resident_8007AAE8,
                        {resident_80051B04, part_0, 12, 53},
                        resident_8007AAE8,
                        {resident_80051B04, part_1, 12, 54}},
              .holds = only({{self.u32(0xC0), {part_0, part_1}},
                             {part_records, 2},
                             {byte_0D, 0},
                             {self.u8(0x18), {255, 255, 255}},
                             {self.u8(0xB), 0},
                             {self.u16(0x54), {0, 0, 0}},
                             {byte_08, 1},
                             {sound_latch, 0},
                             {flags, 0},
                             {part_0.u16(0), {1, 2, 3, 0xFFFF, 0, 0, 0}},
                             {part_1.u16(0), {11, 12, 13, 0, 0, 0, 0}}}),
              .result = 0},
         });
}

// The worker's jump table, indexed by the state byte, with six entries for states 0 to 5. The
// worker reads it from memory, so a changed entry changes where it jumps.
const Values cases{{mem.u32(0x8010A4AC), {0x80127A68, 0x80127A90, 0x80127AF0, 0x80127B5C, 0x80127BA8, 0x80127D38}}};

TEST(TwoPartTurningObject, FallsWaitsAndTurnsTo0) {
    // A fall adds 8 before probing the ground, so 100 becomes 108 even in the frame that makes
    // contact. In state 1, 64 has its low five bits clear and +0x0D goes from 1 to 3, whereas 65
    // clears it, as does a set gate byte. State 2 turns each part by 24 towards 0, but only part 0
    // decides when it ends: part 1 may still stand at 76. With a part count of 0 nothing turns,
    // but part 0's angle is still tested.
    play({"stage-g-01 stage-g-02", run_state, {self}, cases + linked},
         {
             {"falling", {self.u16(0x32), 100}, {}, {{grid_ground_probe, self}}, only({self.u16(0x32), 108})},
             {"contact advances the state",
              {self.u16(0x32), 100},
              {grid_ground_probe, 1},
              {grid_ground_probe},
              only({{self.u16(0x32), 108}, {state, 1}})},
             {"waits, setting bit 1 of +0x0D when the low five bits of 0x1F80017C are 0",
              {{state, 1}, {byte_0D, 1}, {scratch_1F80017C, 64}},
              {},
              {},
              only({byte_0D, 3})},
             {"and clearing +0x0D between",
              {{state, 1}, {byte_0D, 1}, {scratch_1F80017C, 65}},
              {},
              {},
              only({byte_0D, 0})},
             {"and while the gate is set",
              {{state, 1}, {byte_0D, 1}, {object_gate_byte, 1}},
              {},
              {},
              only({byte_0D, 0})},
             {"a nonzero +0xBF ends the wait",
              {{state, 1}, {byte_0D, 2}, {byte_BF, 1}},
              {},
              {},
              only({{byte_0D, 0}, {state, 2}})},
             {"turns both parts toward 0",
              {{state, 2}, {part_0.u16(8), 30}, {part_1.u16(8), 100}},
              {resident_angle_approach, {6, 76}},
              {{resident_angle_approach, 0, 30, 24}, {resident_angle_approach, 0, 100, 24}},
              only({{part_0.u16(8), 6}, {part_1.u16(8), 76}})},
             {"part 0 at 0 ends the turn",
              {{state, 2}, {part_0.u16(8), 30}, {part_1.u16(8), 100}},
              {resident_angle_approach, {0, 76}},
              {resident_angle_approach, resident_angle_approach},
              only({{part_0.u16(8), 0}, {part_1.u16(8), 76}, {state, 3}})},
             {"no parts: only the test", {{state, 2}, {part_records, 0}, {part_0.u16(8), 5}}, {}, {}, only()},
             {.name = "a table word outside the worker leaves to it",
              .given = {mem.u32(0x8010A4AC), 0x80100000},
              .exit = 0x80100000},
         });
}

TEST(TwoPartTurningObject, ClearedByteBFTurnsBackWithEffectsAndCountsDown) {
    // Byte +8 at 2 goes with the effect calls here: countdown rows that leave it 0 make none, even
    // with the low two bits of 0x1F80017C clear. The three part 1 words are the base of the effect
    // position; with a sine of -1 and a cosine of 43 it comes to 1000, 2032, 3001.
    const Values both{{byte_08, 2},
                      {self.u16(0x56), 1024},
                      {part_1.u16(0x2C), 1000},
                      {part_1.u16(0x30), 2000},
                      {part_1.u16(0x34), 3000}};
    // State 4 turns part 0 towards 3840 by 24. While its angle is 3100 or 3840, part 1 also turns
    // by 76 towards 256 and its +2 grows by 2; at 3897 only +4 still grows, by 18. Reaching 3840
    // loads the countdown with 18, and state 5 lowers it by one a frame. It is compared before the
    // decrement, so 15 sets byte +8 to 1 and stores 14. Going from 1 to 0 finishes: +2 and +4 of
    // part 1 come from the last two halfwords of the second table entry, at 0x80138A14. Starting
    // from 0 wraps to 0xFFFF and does not finish.
    play({"stage-g-01 stage-g-02", run_state, {self}, cases + linked},
         {
             {"waits while +0xBF is nonzero", {{state, 3}, {byte_BF, 1}}, {}, {}, only()},
             {"+0xBF clear: bit 1 of the flags, and a sound while byte +8 is 2",
              {{state, 3}, {flags, 4}, {byte_08, 2}},
              {},
              {{resident_80074590, 28, -10, 42}},
              only({{flags, 6}, {state, 4}})},
             {"byte +8 not 2: no sound", {{state, 3}, {byte_08, 1}}, {}, {}, only({{flags, 2}, {state, 4}})},
             {"turning back, part 1 turns and moves, and an effect is spawned",
              both
                  + Values{{state, 4},
                           {part_0.u16(8), 3000},
                           {part_1.u16(8), 10},
                           {part_1.u16(2), 7},
                           {part_1.u16(4), 9}},
              {{resident_angle_approach, {3100, 86}}, {math::sin, -1}, {math::cos, 43}},
              {{resident_angle_approach, 3840, 3000, 24},
               {resident_angle_approach, 256, 10, 76},
               {math::sin, 1024},
               {math::cos, 1024},
               {resident_8003116C, 0, frame(48) + 16, -90,
                with({{frame(48).u16(18), 1000}, {frame(48).u16(22), 2032}, {frame(48).u16(26), 3001}})}},
              only({{part_0.u16(8), 3100}, {part_1.u16(8), 86}, {part_1.u16(2), 9}, {part_1.u16(4), 27}})},
             {"past the limit only +4 of part 1 steps, and no effect while the low two bits of 0x1F80017C are set",
              both + Values{{state, 4}, {scratch_1F80017C, 1}},
              {resident_angle_approach, 3897},
              {resident_angle_approach},
              only({{part_0.u16(8), 3897}, {part_1.u16(4), 18}})},
             {"3840 again: the countdown, and the reach test",
              both + Values{{state, 4}, {scratch_1F80017C, 2}},
              {resident_angle_approach, 3840},
              {resident_angle_approach, resident_angle_approach, {scan_for_reach, part_1, 0, 50}},
              only({{part_0.u16(8), 3840},
                    {part_1.u16(8), any},
                    {part_1.u16(2), 2},
                    {part_1.u16(4), 18},
                    {countdown, 18},
                    {state, 5}})},
             {"the countdown makes its effect call before it works out the position",
              both + Values{{state, 5}, {countdown, 17}},
              {},
              {{resident_8003116C, 0, frame(48) + 16, -90}, {math::sin, 1024}, {math::cos, 1024}},
              only({countdown, 16})},
             {"at 15 byte +8 is set to 1",
              {{state, 5}, {byte_08, 2}, {countdown, 15}, {scratch_1F80017C, 1}},
              {},
              {},
              only({{byte_08, 1}, {countdown, 14}})},
             {"at the end part 1 takes +2 and +4 from the part table again",
              {{state, 5}, {countdown, 1}, {flags, 5}, {mem.u16(0x80138A14), {12, 13}}, {part_1.u16(8), 256}},
              {},
              {},
              only({{countdown, 0}, {flags, 0}, {part_1.u16(2), {12, 13}}, {part_1.u16(8), 0}, {state, 1}})},
             {"a countdown from 0 wraps", {{state, 5}, {countdown, 0}}, {}, {}, only({countdown, 0xFFFF})},
         });
}

TEST(TwoPartTurningObject, SoundsOncePerRisingBit) {
    // State 6 lies past the jump table's six entries, so only the latch code acts and the table
    // need not be seeded. The sound needs bit 0 set and a latch of exactly 0. The latch is
    // released only when the whole flags byte is 0; with flags at 2 it stays 1, so bit 0 coming
    // back after that would make no sound.
    play({"stage-g-01 stage-g-02", run_state, {self}, {state, 6}},
         {
             {"bit 0 comes on", {flags, 1}, {}, {{resident_80074590, 28, -16, 42}}, only({sound_latch, 1})},
             {"bit 0 with the latch set: no sound", {{flags, 1}, {sound_latch, 1}}, {}, {}, only()},
             {"another bit keeps the latch", {{flags, 2}, {sound_latch, 1}}, {}, {}, only()},
             {"cleared", {sound_latch, 1}, {}, {}, only({sound_latch, 0})},
             {"no bit 0: silent", {flags, 2}, {}, {}, only()},
             {"another latch value: nothing", {{flags, 1}, {sound_latch, 2}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
