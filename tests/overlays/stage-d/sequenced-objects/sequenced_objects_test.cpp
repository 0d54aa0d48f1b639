/*
 * Plays four object routines one step at a time and checks their calls, the values they leave and,
 * in places, the order of their memory accesses. Each routine takes its step from self.u8(6), does
 * that step's work and then makes the three calls in finals, even when the step lies beyond the
 * last one. Three of them jump through a table of case addresses that the tests place in memory. A
 * wait byte of 2 holds a waiting step, and the routine leaves the byte as it is, so the step moves
 * on only after the byte has been changed elsewhere.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), record_38 = record(2);
// Steps store 2 here to start a wait. The cases use 0 to let a middle step go on and 255 to let a
// last step or a re-arm act.
constexpr Place sub_state = self.u8(6), wait_byte = self.u8(0x70);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80070E60 = 0x80070E60, resident_8004190C = 0x8004190C, resident_80070798 = 0x80070798,
                  resident_800440E4 = 0x800440E4;
// These close the frame in this order, after the calls of the step itself, and they still follow
// when the step has called resident_80070798.
const Calls finals = {{resident_80041098, self}, {resident_80070E60, self}, {resident_8004190C, self}};

/// The progress byte 0x800BF830 picks table 2 of the list.
const Values chosen_table = {{mem.u8(0x800BF830), 2}, {mem.u32(0x80149E58), 0x8014AAA0}};

// Puts the step's calls ahead of the finals as two groups, so each case needs to name just what
// its step adds.
Calls then_finals(Calls calls) { return {Call(calls), Call(finals)}; }

// The steps hand over through the link at self.u32(0x10): step 1 clears it, step 2 waits until it
// is set again, step 3 counts 40 frames down, steps 4 and 5 test a record and a flag, and step 6
// ends the sequence.
TEST(SequencedObjects, LinkedSequence) {
    // One address for each of the steps 0 to 6. Step 7 has no entry, so the step must be checked
    // against the table's length before the jump.
    const Values table = {mem.u32(0x80109BE8),
                          {0x80128A38, 0x80128A74, 0x80128A94, 0x80128AC4, 0x80128B10, 0x80128B48, 0x80128B80}};
    // Set-up adds 1 to the step as it stands after the resident call: when that call stores 4, the
    // step ends at 5, not 1. Step 2 ignores the wait byte, here 9, and looks at the link alone.
    // The countdown tests for 0 after subtracting, so 1 ends it and 0 wraps to 0xFFFF. Step 4 runs
    // on into the flag test within the same frame, so a set byte at 0x800BF80E takes it straight
    // to 6, whether or not the record's byte reads 2.
    play({"stage-d-52 stage-d-66 stage-d-79", 0x801289F8, {self}, table + chosen_table},
         {
             {"sets up",
              {},
              {},
              then_finals({{resident_object_set_state_table, self, 0x8001B860, 0x8014AAA0}}),
              only({{sub_state, 1}, {wait_byte, 2}})},
             {"a step that the resident call changed carries on",
              {},
              {{resident_object_set_state_table, sets({sub_state, 4})}},
              {etc},
              {{sub_state, 5}}},
             {"waits on its wait byte", {{sub_state, 1}, {wait_byte, 2}, {self.u32(0x10), parent}}, {}, finals, only()},
             {"clears its parent link",
              {{sub_state, 1}, {self.u32(0x10), parent}},
              {},
              finals,
              only({{self.u32(0x10), 0}, {wait_byte, 1}, {sub_state, 2}})},
             {"waits for its parent link", {sub_state, 2}, {}, finals, only()},
             {"its parent link is set again",
              {{sub_state, 2}, {wait_byte, 9}, {self.u32(0x10), parent}},
              {},
              then_finals({{resident_800440E4, 0x800E7E80, 189, 4}}),
              only({{self.u16(0x40), 40}, {sub_state, 3}})},
             {"counts down", {{sub_state, 3}, {self.u16(0x40), 2}}, {}, finals, only({self.u16(0x40), 1})},
             {"a countdown of 0 wraps", {sub_state, 3}, {}, finals, only({self.u16(0x40), 0xFFFF})},
             {"ends its countdown",
              {{sub_state, 3}, {self.u16(0x40), 1}},
              {},
              then_finals({{0x80040C00, 4}, {resident_800440E4, 0x800E7E80, 190, 4}}),
              only({{self.u16(0x40), 0}, {sub_state, 4}})},
             {"the record at main_actor +0x38 reads 2",
              {{sub_state, 4}, {mem.u32(0x800E7EB8), record_38}, {record_38.u8(4), 2}},
              {},
              then_finals({{0x80074810, 3, 0}}),
              only({sub_state, 5})},
             {"and the flag test at once",
              {{sub_state, 4}, {mem.u32(0x800E7EB8), record_38}, {record_38.u8(4), 2}, {mem.u8(0x800BF80E), 1}},
              {},
              then_finals({0x80074810, {resident_800440E4, 0x800E7E80, 2, 4}}),
              only({{sub_state, 6}, {wait_byte, 2}})},
             {"the flag test from step 4",
              {{sub_state, 4}, {mem.u32(0x800E7EB8), record_38}, {mem.u8(0x800BF80E), 1}},
              {},
              then_finals({resident_800440E4}),
              {{sub_state, 6}}},
             {"last step", {{sub_state, 6}, {wait_byte, 255}}, {}, then_finals({resident_80070798}), only()},
             {"last step waits", {{sub_state, 6}, {wait_byte, 2}}, {}, finals, only()},
             {"beyond the steps", {sub_state, 7}, {}, finals, only()},
         });
    // The jump follows whatever the table holds. Step 1 reads 0x80109BE8 + 4 * 1 = 0x80109BEC, and
    // the foreign address found there is where the case ends, with no call made and nothing
    // changed before it.
    play({"stage-d-52", 0x801289F8, {self}, {{sub_state, 1}, {mem.u32(0x80109BEC), 0x80125000}}},
         {{"a foreign word", {}, {}, {}, only(), any, any_stores(), {etc}, 0x80125000}});
}

// Step 2 stores 180 as the level at 0x800BF82A, the value from which NineSteps starts.
TEST(SequencedObjects, LevelSequence) {
    const Values table = {mem.u32(0x80109C08), {0x80128C00, 0x80128C34, 0x80128C5C, 0x80128C88, 0x80128CC4}};
    // Step 2 has its stores listed as well as its results, which fixes their order: the three
    // halfwords first, then the wait byte, then the step. Step 3 calls 0x8007101C in every frame,
    // even while the wait byte is 2, but a nonzero answer counts only once the wait is over. A
    // zero answer leaves everything as it was, so the test is repeated in the next frame.
    play({"stage-d-60", 0x80128BC0, {self}, table + chosen_table},
         {
             {"sets up",
              {},
              {},
              then_finals({{resident_object_set_state_table, self, 0x8001B860, 0x8014AAA0}}),
              only({{sub_state, 1}, {wait_byte, 2}})},
             {"step 1 ends",
              {sub_state, 1},
              {},
              then_finals({{0x8004D688, 36, 1}}),
              only({{mem.u8(0x800BF9DD), 9}, {wait_byte, 2}, {sub_state, 2}})},
             {"step 2 sets the level",
              {sub_state, 2},
              {},
              finals,
              only({{mem.u16(0x800BF82A), 180},
                    {mem.u16(0x800BF826), 0},
                    {mem.u16(0x800BF82E), 250},
                    {wait_byte, 2},
                    {sub_state, 3}}),
              any,
              {{mem.u16(0x800BF82A), 180},
               {mem.u16(0x800BF826), 0},
               {mem.u16(0x800BF82E), 250},
               {wait_byte, 2},
               {sub_state, 3}}},
             {"tests while waiting",
              {{sub_state, 3}, {wait_byte, 2}},
              {{0x8007101C, 1}},
              then_finals({{0x8007101C, self, 0}}),
              only()},
             {"test holds",
              {sub_state, 3},
              {{0x8007101C, 1}},
              then_finals({0x8007101C}),
              only({{wait_byte, 2}, {sub_state, 4}})},
             {"test fails", {sub_state, 3}, {{0x8007101C, 0}}, then_finals({0x8007101C}), only()},
             {"last step", {{sub_state, 4}, {wait_byte, 255}}, {}, then_finals({resident_80070798}), only()},
             {"beyond the steps", {sub_state, 5}, {}, finals, only()},
         });
}

// After set-up this routine stays in step 1. When the wait ends, a nonzero byte at 0x800BFAD8
// starts another round with the table from 0x80149E70, while 0 leads to resident_80070798. While
// the wait byte is 2, the byte at 0x800BFAD8 has no effect.
TEST(SequencedObjects, RearmingSequence) {
    play({"stage-d-80", 0x80129008, {self}, chosen_table + Values{mem.u32(0x80149E70), 0x8014BBB0}},
         {
             {"sets up",
              {},
              {},
              then_finals({{resident_object_set_state_table, self, 0x8001B860, 0x8014AAA0}}),
              only({{sub_state, 1}, {wait_byte, 2}})},
             {"re-arms",
              {{sub_state, 1}, {wait_byte, 255}, {mem.u8(0x800BFAD8), 1}},
              {},
              then_finals({{resident_object_set_state_table, self, 0x8001B860, 0x8014BBB0}}),
              only({{wait_byte, 2}, {self.u8(0xBF), 13}, {sub_state, 1}})},
             {"calls resident_80070798 while 0x800BFAD8 is 0",
              {{sub_state, 1}, {wait_byte, 255}},
              {},
              then_finals({resident_80070798}),
              only()},
             {"waits", {{sub_state, 1}, {wait_byte, 2}, {mem.u8(0x800BFAD8), 1}}, {}, finals, only()},
             {"beyond the steps", {sub_state, 2}, {}, finals, only()},
         });
}

// An object goes down by 1280 from the level, triggers spawns, turns, and comes back up to the
// level. Set-up keeps the answer of 0x80074590 at self.u32(0x80), because the end of the descent
// passes it to 0x80074AF0.
TEST(SequencedObjects, NineSteps) {
    // Nine addresses for the steps 0 to 8; step 9 runs the finals alone.
    const Values table = {
        mem.u32(0x80109C20),
        {0x80128D4C, 0x80128D9C, 0x80128DB8, 0x80128E30, 0x80128E78, 0x80128EBC, 0x80128F2C, 0x80128F54, 0x80128FC4}};
    // Speed, value and level are signed 16-bit numbers. Each moving frame lowers the speed by 2,
    // limits it, and then adds the new speed to the value: -8 becomes -10 and 180 becomes 170.
    constexpr Place speed = self.s16(0x4A), value = self.s16(0x50), level = mem.s16(0x800BF82A),
                    bits = mem.u8(0x800BF9DF), progress_800BF80F = mem.u8(0x800BF80F);
    // The descent stops at -80 for the speed, so -79 gives -80 and not -81. It ends when the value
    // meets 180 - 1280 = -1100, as -1078 - 22 does. The sum -32700 - 80 is stored as 32756 and
    // does not count as arrival. Step 4 needs all of the low four bits: 0x17 lacks bit 3 and
    // waits, 0x0F passes. The turn passes 10 - 30 and 100 - 40 and keeps the low 12 bits of the
    // answer, 0x234. On the rise 170 + 28 = 198 is cut to the level, 180, and the wait starts
    // afresh.
    play(
        {"stage-d-60", 0x80128D04, {self}, table + chosen_table + Values{level, 180}},
        {
            {"sets up",
             {},
             {{0x80074590, 0x5151}},
             then_finals({{0x80074590, 157, -13, 40}, {resident_object_set_state_table, self, 0x8001B860, 0x8014AAA0}}),
             only({{self.u32(0x80), 0x5151}, {wait_byte, 2}, {sub_state, 1}})},
            {"starts down", {sub_state, 1}, {}, finals, only({{speed, -8}, {sub_state, 2}})},
            {"goes down", {{sub_state, 2}, {speed, -8}, {value, 180}}, {}, finals, only({{speed, -10}, {value, 170}})},
            {"floors the speed",
             {{sub_state, 2}, {speed, -79}, {value, 180}},
             {},
             finals,
             only({{speed, -80}, {value, 100}})},
            {"reaches the level less 1280",
             {{sub_state, 2}, {speed, -20}, {value, -1078}, {self.u32(0x80), 0x5151}},
             {},
             then_finals({{0x80074AF0, 0x5151}}),
             only({{speed, -22}, {value, -1100}, {wait_byte, 2}, {sub_state, 3}})},
            {"no wrap below",
             {{sub_state, 2}, {speed, -80}, {value, -32700}, {level, -32768}},
             {},
             finals,
             only({{speed, -80}, {value, 32756}})},
            {"spawns through 0x80118920",
             {{sub_state, 3}, {bits, 1}},
             {},
             then_finals({{0x80118920, self, 0}, {0x80074590, 144, -23, 56}}),
             only({{bits, 0x13}, {sub_state, 4}})},
            {"waits for the low four bits", {{sub_state, 4}, {bits, 0x17}}, {}, finals, only()},
            {"spawns through 0x801252C0 twice",
             {{sub_state, 4}, {bits, 0x0F}, {wait_byte, 2}},
             {},
             then_finals({{0x801252C0, self, 5, 2}, {0x801252C0, self, 5, 3}}),
             only({{wait_byte, 2}, {sub_state, 5}})},
            {"turns",
             {{sub_state, 5},
              {mem.s16(0x1F800164), 30},
              {mem.s16(0x1F800160), 100},
              {self.s16(0x2E), 40},
              {self.s16(0x36), 10},
              {mem.u8(0x800E806C), 0x80}},
             {{0x80085690, 0x1234}},
             then_finals({0x8006EA00, {0x80085690, -20, 60}, {0x80041768, self, 0, 4}}),
             only({{mem.u8(0x800E806C), 0}, {self.u16(0x56), 0x234}, {progress_800BF80F, 3}, {sub_state, 6}})},
            {"waits for the byte 0x800BF80F", {{sub_state, 6}, {progress_800BF80F, 3}}, {}, finals, only()},
            {"starts up", {sub_state, 6}, {}, finals, only({{speed, 72}, {sub_state, 7}})},
            {"goes up", {{sub_state, 7}, {speed, 72}, {value, 0}}, {}, finals, only({{speed, 70}, {value, 70}})},
            {"floors the speed at 8",
             {{sub_state, 7}, {speed, 9}, {value, 0}, {wait_byte, 255}},
             {},
             then_finals({resident_80070798}),
             only({{speed, 8}, {value, 8}})},
            {"reaches the level",
             {{sub_state, 7}, {speed, 30}, {value, 170}, {wait_byte, 255}},
             {},
             finals,
             only({{speed, 28}, {value, 180}, {wait_byte, 2}, {sub_state, 8}})},
            {"last step", {{sub_state, 8}, {wait_byte, 255}}, {}, then_finals({resident_80070798}), only()},
            {"beyond the steps", {sub_state, 9}, {}, finals, only()},
        });
}

// The descent and the rise test the speed and the value that they stored, and the turn reads its differences' terms
// in the order of its arguments.
TEST(SequencedObjects, NineStepsReadInTurn) {
    const Values table = {
        mem.u32(0x80109C20),
        {0x80128D4C, 0x80128D9C, 0x80128DB8, 0x80128E30, 0x80128E78, 0x80128EBC, 0x80128F2C, 0x80128F54, 0x80128FC4}};
    // The same fields as in NineSteps, but named as unsigned halfwords to match the loads and
    // stores listed below.
    const Place speed = self.u16(0x4A), value = self.u16(0x50), level = mem.u16(0x800BF82A);
    // The speed is loaded a second time after its store, and the level only after the value has
    // been stored. Keeping the speed in a local variable, or reading the level early, would break
    // this order.
    const Accesses moves = {load(speed), store(speed), load(value), load(speed), store(value), load(level)};
    // Both directions share one sequence of accesses. From 180 the descent is still far from its
    // end, so the finals follow at once, whereas the rise reaches 180 + 70 and has more to store.
    // For the turn, both terms of the first difference are read before those of the second.
    play({"stage-d-60", 0x80128D04, {self}, table + Values{{mem.s16(0x800BF82A), 180}, {self.s16(0x50), 180}}},
         {{.name = "goes down", .given = {sub_state, 2}, .accesses = {etc, moves, resident_80041098, etc}},
          {.name = "goes up", .given = {{sub_state, 7}, {self.s16(0x4A), 72}}, .accesses = {etc, moves, etc}},
          {.name = "turns",
           .given = {{sub_state, 5}, {wait_byte, 0}},
           .accesses = {etc, load(self.u16(0x36)), load(mem.u16(0x1F800164)), load(mem.u16(0x1F800160)),
                        load(self.u16(0x2E)), 0x80085690, etc}}});
}

}  // namespace
}  // namespace test
