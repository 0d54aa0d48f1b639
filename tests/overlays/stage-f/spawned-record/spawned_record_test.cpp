/*
 * Drives the routine at 0x8010DC3C through its main states 0 to 4, each row standing for one call
 * on the same record. State 0 sets the record up and goes straight on into state 1, which watches
 * a byte of the main actor. Reading 2 there fires the effect once and moves to sub-state 2, and
 * reading 0 ends state 1 from either sub-state. State 2 then spends a call on nothing but the step
 * to 3, where the record is handed over.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), returned_record = record(2), main_actor{0x800E7E80};
constexpr Address resident_8006ACAC = 0x8006ACAC, resident_80031558 = 0x80031558, resident_80074590 = 0x80074590,
                  resident_8003116C = 0x8003116C, resident_80031470 = 0x80031470, resident_8006B020 = 0x8006B020,
                  resident_8007AB44 = 0x8007AB44;
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), phase = main_actor.u8(0x146);

// The two headings at +0x56 differ so that set-up's stores can be told apart: self's 0x77 must
// become 0, while the main actor's 0x345 must turn up at self + 0x68.
const Values as_created{
    {self.u8(2), 7},        {self.s16(0x2E), 10},          {self.s16(0x32), -30},  {self.s16(0x36), 40},
    {self.u32(0xC0), link}, {main_actor.u16(0x56), 0x345}, {self.s16(0x56), 0x77}, {phase, 1}};
// 10 and 40 are the halves at +0x2E and +0x32 + 4 as created; the middle one is 90 more than the
// created -30, so 60. The low halves may hold whatever they like.
const Argument effect_position = halves({any, 10, any, 60, any, 40});

TEST(SpawnedRecord, RunsUntilMainActorsPhaseByteReadsZero) {
    play({"stage-f-01", 0x8010DC3C, {self}, as_created},
         {
             {"set up and started",
              {},
              {},
              {{resident_8006ACAC, self},
               {resident_80031558, self, 6},
               {resident_80074590, 0xB, -2, 0},
               {resident_80074590, 0x22, 0, 0},
               {resident_8006B020, self, 1}},
              only({{self.u8(0), 2},
                    {link.s16(0), -150},
                    {self.s16(0x56), 0},
                    {main_state, 1},
                    {self.u16(0x6A), 0x400},
                    {self.u16(0x68), 0x345},
                    {sub_state, 1},
                    {self.u8(1), 1}})},
             {"sub-state 1 while +0x146 is not 2",
              {{main_state, 1}, {sub_state, 1}},
              {},
              {{resident_8006B020, self, 1}},
              only({self.u8(1), 1})},
             {"+0x146 at 2: the effect",
              {{main_state, 1}, {sub_state, 1}, {phase, 2}},
              {resident_8003116C, returned_record},
              {{resident_80074590, 0x32, 0, 0},
               {resident_8003116C, 0x13, effect_position, -80},
               {resident_80031470, 2, effect_position, 0, self + 0x68},
               resident_8006B020},
              only({{returned_record.u8(0x28), 0x80}, {sub_state, 2}, {self.u8(1), 1}})},
             {"resident_8003116C answers 0",
              {{main_state, 1}, {sub_state, 1}, {phase, 2}},
              {resident_8003116C, 0},
              {resident_80074590, resident_8003116C, resident_80031470, resident_8006B020},
              only({{sub_state, 2}, {self.u8(1), 1}})},
             {"+0x146 at 0",
              {{main_state, 1}, {sub_state, 2}, {phase, 0}},
              {},
              {resident_8006B020},
              only({{main_state, 2}, {self.u8(1), 1}})},
             {"+0x146 at 0 before it reads 2",
              {{main_state, 1}, {sub_state, 1}, {phase, 0}},
              {},
              {resident_8006B020},
              only({{main_state, 2}, {self.u8(1), 1}})},
             {"state 2: to state 3", {main_state, 2}, {}, {}, only({main_state, 3})},
             {"state 3: handed to resident_8007AB44", {main_state, 3}, {}, {{resident_8007AB44, self}}, only()},
             {"state 4: nothing", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
