/*
 * Plays one object's per-frame routine through its states and checks the calls it makes and the
 * bytes it leaves. State 0 sets the object up, with a progress byte picking its mode. State 1 runs
 * four services and then a routine chosen by the sub-state. State 3 hands the object to another
 * routine, and states 2 and 4 do nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), r2 = record(2), r3 = record(3), r5 = record(5), r6 = record(6), r8 = record(8),
                 r9 = record(9), r12 = record(12);
constexpr Address behave = 0x8011D9B4;
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  wait_for_event = 0x8011DC14, start_second_sequence = 0x8011DCEC, advance_progress = 0x8011DD48;
constexpr Place state = self.u8(4), sub_state = self.u8(5), mode = self.u8(0x5E), event = self.u8(0x2B),
                progress_800BF913 = mem.u8(0x800BF913);

// Record n hangs on the object's word at +0xC0 + 4 * n, so `r5` is at +0xD4. The 0x1111 marks tell
// a cleared word from one left alone.
const Values records{{self.u32(0xC8), {r2, r3}}, {self.u32(0xD4), {r5, r6}}, {self.u32(0xE0), {r8, r9}},
                     {self.u32(0xF0), r12},      {r2.u32(0x40), 0x1111},     {r3.u32(0x40), 0x1111},
                     {r5.u32(0x40), 0x1111},     {r6.u32(0x40), 0x1111},     {r8.u32(0x40), 0x1111},
                     {r9.u32(0x40), 0x1111},     {r12.u32(0x40), 0x1111}};
const Values cleared{{r2.u32(0x40), 0}, {r3.u32(0x40), 0}, {r5.u32(0x40), 0}, {r6.u32(0x40), 0},
                     {r8.u32(0x40), 0}, {r9.u32(0x40), 0}, {r12.u32(0x40), 0}};
// What a successful set-up leaves in all three modes, including the step to state 1.
const Values sized{{self.u8(0), 9}, {self.u16(0x80), {140, 280, 140, 280}}, {state, 1}, {self.u32(0x3C), 0x80210000}};

// The word at +0x3C is written whatever the set-up call answers. A nonzero answer leaves the state
// at 0, so the next run tries the set-up again.
TEST(ModeCyclingObject, SetsUpInTheModeThatTheProgressPicks) {
    const Values given = records
                         + Values{{state, 0},
                                  {mem.u32(0x800ECF90), 0x80210000},
                                  {mem.u32(0x800ECFBC), 0x80230000},
                                  {mem.u32(0x800ECFC0), 0x80240000}};
    // Progress 0xFF takes the call's fourth argument from 0x800ECFBC, the other values from
    // 0x800ECFC0. In the progress 0 case `with(cleared)` requires the seven words to be 0 by the
    // time the state table is set.
    play({"stage-f-01", behave, {self}, given},
         {
             {"progress byte 0xFF: mode 4, the further records kept",
              {progress_800BF913, 0xFF},
              {},
              {{resident_800519E0, self, 15, 0x80230000, 0x801318E8},
               {resident_object_set_state_table, self, 0x8014005C, 0x801333F0},
               {resident_80041718, self, 0, 0}},
              only(sized + Values{{mode, 4}, {self.u8(0xB), 64}})},
             {"progress byte 0: mode 0, the further records' words +0x40 cleared",
              {progress_800BF913, 0},
              {},
              {{resident_800519E0, self, 15, 0x80240000, 0x801318E8},
               {resident_object_set_state_table, self, 0x8014005C, 0x801333F0, with(cleared)},
               {resident_80041718, self, 0, 0}},
              only(sized + cleared + Values{{mode, 0}})},
             {"any other progress value: mode 1",
              {progress_800BF913, 0x42},
              {},
              {{resident_800519E0, self, 15, 0x80240000, 0x801318E8},
               {resident_object_set_state_table, self, 0x8014005C, 0x801333F0},
               {resident_80041718, self, 11, 0}},
              only(sized + cleared + Values{{mode, 1}})},
             {"the set-up call answers nonzero: only the resource word",
              {progress_800BF913, 0},
              {resident_800519E0, 1},
              {resident_800519E0},
              only({{self.u32(0x3C), 0x80210000}})},
         });
}

// The four services run before the sub-state's routine. The event byte is cleared after the
// waiting routine is called, which must still see the 3 that is gone at the end. Sub-state 3 runs
// the services alone.
TEST(ModeCyclingObject, HandsEachFrameToTheRoutineOfItsSubState) {
    const Calls services{
        {resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    play({"stage-f-01", behave, {self}, {{state, 1}, {event, 3}}},
         {
             {"waiting for an event",
              {sub_state, 0},
              {},
              {services, {wait_for_event, self, with({{event, 3}})}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"handing the table of the mode over",
              {sub_state, 1},
              {},
              {services, {start_second_sequence, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"stepping the mode",
              {sub_state, 2},
              {},
              {services, {advance_progress, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"beyond the sub-states", {sub_state, 3}, {}, services, only({{self.u8(1), 1}, {event, 0}})},
         });
    // Outside state 1 the event byte keeps its 3 and +0x01 is not set.
    play({"stage-f-01", behave, {self}, {{event, 3}}},
         {
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
