/*
 * Checks a stage-e-01 object that plays two state tables in turn for each trigger. Set-up puts it
 * in place and ends without the running calls; from then on life 1 handles a trigger in state 0
 * and follows the tables in state 1. Status links the stages: it is set to 2 whenever a table is
 * handed on, and a reading of 255 lets the sub-state advance.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80040D68 = 0x80040D68,
                  resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_80042354 = 0x80042354, resident_8007778C = 0x8007778C,
                  resident_80051B04 = 0x80051B04, resident_80041718 = 0x80041718;
constexpr Place life = self.u8(4), state = self.u8(5), sub_state = self.u8(6), status = self.u8(0x70),
                flag_2B = self.u8(0x2B);

// The position goes into the upper halves of the three words at +0x2C, and the low halves must
// survive. The first word, 0x00001111, therefore becomes 0x35E81111, since 13800 is 0x35E8;
// writing whole words would wipe the seeded low halves.
TEST(TwoStepObject, TakesItsPlaceWithoutRunning) {
    play({"stage-e-01", 0x8011EB00, {self}, {{self.u32(0xBC), link}, {self.u32(0x2C), {0x1111, 0x2222, 0x3333}}}},
         {
             {"set up",
              {{life, 0}, {flag_2B, 3}},
              {},
              {{resident_80051B04, link, 26, 3},
               {resident_object_set_state_table, self, 0x801393C0, 0x800A3D70},
               {resident_80041718, self, 1, 0}},
              only({{self.u8(0x7B), 1},
                    {self.u8(0x2A), 16},
                    {self.s16(0x2E), 13800},
                    {self.s16(0x32), -6147},
                    {self.s16(0x36), 15200},
                    {flag_2B, 0},
                    {life, 1}})},
             {"idle", {life, 2}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// A trigger resets sub-state 5 to 0, hands on the first table and enters state 1. At status 255,
// sub-state 0 hands on the second table and puts status back to 2; left at 255, the next pass
// would end the cycle at once. Sub-state 1 then returns to state 0 and stays at 1 until the next
// trigger clears it. When resident_8007778C answers 0, the state work is skipped, but flag_2B is
// still cleared and the +1 byte still leads to resident_800518FC.
TEST(TwoStepObject, HandsOnTwoTablesOnEachTrigger) {
    play({"stage-e-01", 0x8011EB00, {self}, {{life, 1}, {flag_2B, 3}}, {{resident_8007778C, 1}}},
         {
             {"resident_8007778C answers 0",
              {self.u8(1), 1},
              {{resident_8007778C, 0}},
              {resident_8007778C, resident_800518FC},
              only({flag_2B, 0})},
             {"triggered",
              {sub_state, 5},
              {},
              {resident_8007778C, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x800A3D70}, resident_8004190C},
              only({{status, 2}, {sub_state, 0}, {state, 1}, {flag_2B, 0}})},
             {"untriggered", {flag_2B, 1}, {}, {resident_8007778C, resident_8004190C}, only({flag_2B, 0})},
             {"+0x70 not yet at 255",
              {state, 1},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C},
              only({flag_2B, 0})},
             {"sub-state 0 hands on table 0x801367D8",
              {{state, 1}, {status, 255}},
              {},
              {resident_8007778C, {resident_80040D68, self, 0x801367D8}, resident_80041098, resident_8004190C},
              only({{status, 2}, {sub_state, 1}, {flag_2B, 0}})},
             {"sub-state 1 returns to state 0",
              {{state, 1}, {sub_state, 1}, {status, 255}},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C},
              only({{state, 0}, {flag_2B, 0}})},
             {"no such sub-state",
              {{state, 1}, {sub_state, 2}, {status, 255}},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C}},
             {"no such state", {state, 2}, {}, {resident_8007778C, resident_8004190C}},
         });
}

}  // namespace
}  // namespace test
