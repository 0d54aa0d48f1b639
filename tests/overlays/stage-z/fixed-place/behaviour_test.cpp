/*
 * Runs the routine at 0x8011A260 against tables of cases and compares its calls, stores and final
 * field values with the expected ones. Byte +4 of the record picks the path: the first test leaves
 * it unset and follows the set-down, which ends by writing 1 there. The other two start from 1,
 * where byte +3 selects a variant, and the last follows the steps of variant 1. Each case lays its
 * own values over those of its scene, so a case names just what differs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The expected positions have zeros in the low 16 bits of x, y and z, so the place itself sits in
// the upper half: 0x31FC0000 is 0x31FC there. trigger_code is byte +0x2B, the same byte that some
// lists below write as self.u8(0x2B).
constexpr Place request_flag = self.u8(1), variant = self.u8(3), main_state = self.u8(4), step_index = self.u8(5),
                sub_step = self.u8(6), flags_0B = self.u8(0x0B), trigger_code = self.u8(0x2B), x = self.u32(0x2C),
                y = self.u32(0x30), z = self.u32(0x34), sequence_status = self.u8(0x70), byte_7A = self.u8(0x7A),
                area_bits = mem.u16(0x800BFE56), area_number = mem.u8(0x800BF870), byte_800BF8CD = mem.u8(0x800BF8CD),
                word_800BF850 = mem.u32(0x800BF850);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, variant_0_step = 0x80119E24, variant_2_step = 0x8011A03C,
                  resident_8007778C = 0x8007778C, resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
// These two addresses are made up and serve as markers. entry_15 must come back as the third
// argument of resident_800519E0, and resource must end up in the word at +0x3C.
constexpr u32 entry_15 = 0x80180000, resource = 0x80181000;

// End values shared by the set-downs that get past resident_800519E0. Position and step_index are
// left out because they depend on the variant and the progress bytes, so each case adds its own.
// Being end values, they hide the fields that are written twice.
const Values fields{{self.u32(0x3C), resource}, {self.s16(0x80), 120},  {self.s16(0x82), 240}, {self.s16(0x84), 144},
                    {self.s16(0x86), 340},      {self.u16(0x56), 3720}, {self.u8(0), 9},       {flags_0B, 0x80},
                    {self.u8(0x7B), 2},         {main_state, 1},        {self.u8(0x2B), 0},    {self.u8(0x29), 0},
                    {self.u16(0x58), 0},        {self.u16(0x54), 0}};

TEST(FixedPlace, IsSetDown) {
    // The area number 3 goes with the mask 0x8 that the cases put in area_bits, since 1 << 3 is 8.
    // Changing one without the other would no longer select variant 2.
    const Values tables{{mem.u32(0x800ECF94), entry_15}, {mem.u32(0x800ECF90), resource}, {area_number, 3}};
    // The fields start out dirty so that a missing write shows up. With 0x7F in flags_0B, merely
    // setting bit 0x80 would give 0xFF, while the expected result is exactly 0x80.
    const Values written_fields{
        {trigger_code, 7}, {self.u8(0x29), 7}, {self.u16(0x58), 7}, {self.u16(0x54), 7}, {flags_0B, 0x7F}};
    // A nonzero answer from resident_800519E0 stops the set-down with main_state unchanged, yet
    // variant 2 is already stored by then. The ordered store list shows what the end values can't:
    // flags_0B and +0x56 are cleared before they get 0x80 and 3720, z is written before y, and
    // main_state comes last. For variant 0 with byte 0x800BF8CD set, the word 0x13 gives
    // step_index 9 and 0x10 gives 5, so the lowest two bits make the difference. Variant 3 gets
    // the shared fields but no position.
    play({"stage-z-01", 0x8011A260, {self}, tables + written_fields},
         {
             {"resident_800519E0 answering nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, entry_15, 0x8013B3B4}},
              only()},
             {"resident_800519E0 answering nonzero, with the area bit",
              {area_bits, 0x8},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, entry_15, 0x8013B7A4}},
              only({variant, 2})},
             {.name = "the area bit sets it down as variant 2",
              .given = {area_bits, 0x8},
              .calls = {resident_800519E0,
                        {resident_object_set_state_table, self, 0x80140F7C, 0x800A3D18},
                        {resident_80041718, self, 2, 0}},
              .stores = {{variant, 2},           {self.u32(0x3C), resource},
                         {self.u16(0x80), 120},  {self.u16(0x82), 240},
                         {self.u16(0x84), 144},  {flags_0B, 0},
                         {self.u16(0x86), 340},  {self.u16(0x56), 0},
                         {self.u16(0x56), 3720}, {self.u8(0), 9},
                         {trigger_code, 0},      {self.u8(0x29), 0},
                         {self.u16(0x58), 0},    {self.u16(0x54), 0},
                         {flags_0B, 0x80},       {x, 0x31FC0000},
                         {z, 0x40CB0000},        {y, 0xD0300000},
                         {self.u8(0x7B), 2},     {main_state, 1}}},
             {"variant 0, byte 0x800BF8CD at 0",
              {},
              {},
              {etc},
              only(fields + Values{{x, 0x32890000}, {z, 0x40350000}, {y, 0xD0300000}})},
             {"variant 0, with byte 0x800BF8CD and low bits set",
              {{byte_800BF8CD, 1}, {word_800BF850, 0x13}},
              {},
              {etc},
              only(fields + Values{{x, 0x31FC0000}, {z, 0x40CB0000}, {y, 0xD0300000}, {step_index, 9}})},
             {"variant 0, byte 0x800BF8CD set",
              {{byte_800BF8CD, 1}, {word_800BF850, 0x10}},
              {},
              {etc},
              only(fields + Values{{x, 0x31FC0000}, {z, 0x40CB0000}, {y, 0xD0300000}, {step_index, 5}})},
             {"variant 1",
              {variant, 1},
              {},
              {etc},
              only(fields + Values{{x, 0x2CFD0000}, {y, 0xD0300000}, {z, 0x484F0000}})},
             {"a variant that has no place", {variant, 3}, {}, {etc}, only(fields)},
         });
}

// In state 1 trigger_code is cleared whatever the variant, even for variant 4, which calls
// nothing. States 2, 3 and 7 leave it at 5. The call to resident_800518FC comes after the
// variant's own step and is expected here where request_flag is set.
TEST(FixedPlace, RunsItsVariant) {
    play({"stage-z-01", 0x8011A260, {self}, {{main_state, 1}, {trigger_code, 5}}},
         {
             {"state 2", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past its states", {main_state, 7}, {}, {}, only()},
             {"variant 0", {}, {}, {{variant_0_step, self}}, only({trigger_code, 0})},
             {"variant 2, the request flag set",
              {{variant, 2}, {request_flag, 1}},
              {},
              {{variant_2_step, self}, {resident_800518FC, self}},
              only({trigger_code, 0})},
             {"a variant without steps", {variant, 4}, {}, {}, only({trigger_code, 0})},
         });
}

// Step 0 waits for trigger_code 3, and step 1 plays two sequences in turn, moving on when
// sequence_status reads 255. The first end starts sequence 0x8013D8C4 and sets sub_step to 1; the
// second returns step_index to 0 but leaves sub_step at 1. The next trigger must therefore reset
// sub_step, which the "triggered" case proves by starting from 4.
TEST(FixedPlace, Variant1WaitsAndPlays) {
    // Answering 1 by default opens the gate at resident_8007778C; an answer of 0 skips the step
    // and the two closing calls, though trigger_code is still cleared. A trigger thus lasts for
    // one call and is lost if the gate is shut at that moment. In step 1 request_flag is already 1
    // when resident_80077E7C is called, and byte_7A is 24 before the second sequence is requested.
    play({"stage-z-01",
          0x8011A260,
          {self},
          {{main_state, 1}, {variant, 1}, {trigger_code, 3}},
          {{resident_8007778C, 1}}},
         {
             {"resident_8007778C answers 0",
              {},
              {resident_8007778C, 0},
              {{resident_8007778C, self}},
              only({trigger_code, 0})},
             {"not triggered",
              {trigger_code, 2},
              {},
              {resident_8007778C, {resident_80041098, self}, {resident_8004190C, self}},
              only({trigger_code, 0})},
             {"triggered",
              {sub_step, 4},
              {},
              {resident_8007778C,
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x8013D8AC},
               resident_80041098,
               resident_8004190C},
              only({{sequence_status, 2}, {sub_step, 0}, {step_index, 1}, {trigger_code, 0}})},
             {"the sequences step",
              {{step_index, 1}, {sequence_status, 2}},
              {},
              {{resident_80077E7C, self, with({request_flag, 1})},
               resident_80041098,
               resident_8004190C,
               {resident_800518FC, self}},
              only({{request_flag, 1}, {trigger_code, 0}})},
             {"sequence 0x8013D8C4",
              {{step_index, 1}, {sequence_status, 255}},
              {},
              {resident_80077E7C,
               {resident_80040D68, self, 0x8013D8C4, with({byte_7A, 24})},
               resident_80041098,
               resident_8004190C,
               resident_800518FC},
              only({{request_flag, 1}, {byte_7A, 24}, {sequence_status, 2}, {sub_step, 1}, {trigger_code, 0}})},
             {"back to waiting",
              {{step_index, 1}, {sequence_status, 255}, {sub_step, 1}},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C, resident_800518FC},
              only({{request_flag, 1}, {step_index, 0}, {trigger_code, 0}})},
             {"past its sub-steps",
              {{step_index, 1}, {sequence_status, 255}, {sub_step, 2}},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C, resident_800518FC},
              only({{request_flag, 1}, {trigger_code, 0}})},
             {"past its steps", {step_index, 2}, {}, {resident_80041098, resident_8004190C}, only({trigger_code, 0})},
         });
}

}  // namespace
}  // namespace test
