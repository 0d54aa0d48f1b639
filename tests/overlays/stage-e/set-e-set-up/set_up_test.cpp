/*
 * Runs the routine at 0x8011E0C0 on a record filled with stale values and checks what it leaves
 * behind. The type byte decides the arguments handed to resident_800519E0 and the address stored
 * in the behaviour field. The answer of that call decides whether the full block of default fields
 * is written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address set_up_object = 0x8011E0C0, resident_800519E0 = 0x800519E0, table_80135724 = 0x80135724;
// The low five bits of the type byte choose the routine: 0x26 is 6 plus bit 0x20, and 0x4A is 10
// plus bit 0x40. In the rows bit 0x20 turns the argument 15 into 16, and bit 0x40 swaps 0xB8 for
// 0xBC.
constexpr Place object_type = self.u8(3), behaviour = self.u32(0x1C);

TEST(SetESetUp, InstallsTheRoutineOfTheType) {
    const Values resources{{mem.u32(0x800ECF90), 0x90}, {mem.u32(0x800ECFB8), 0xB8}, {mem.u32(0x800ECFBC), 0xBC}};
    // Stale nonzero contents make a missed store visible. For types 5 and 31 the behaviour field
    // has to keep 0x8011FFFF, since a type without a routine stores none.
    const Values dirty{{self.u16(0x54), {1, 2, 3}}, {self.u8(0x29), 4}, {self.u8(0x2B), 5}, {behaviour, 0x8011FFFF}};
    const Values defaults{{self.u8(0x0B), 0x40},       {self.u8(0), 9},    {self.u16(0x80), {170, 340, 192, 352}},
                          {self.u16(0x54), {0, 0, 0}}, {self.u8(0x29), 0}, {self.u8(0x2B), 0},
                          {self.u32(0x3C), 0x90}};
    // After a nonzero answer just +0x3C, +0x56 and the behaviour field are written, so +0x54 and
    // +0x58 keep 1 and 3.
    play({"stage-e-01 stage-e-02", set_up_object, {self}, {resources, dirty}},
         {
             {"type 0",
              {object_type, 0},
              {},
              {{resident_800519E0, self, 15, 0xB8, table_80135724}},
              only({defaults, {behaviour, 0x8011E324}})},
             {"type 6 with bit 0x20",
              {object_type, 0x26},
              {},
              {{resident_800519E0, self, 16, 0xB8, table_80135724}},
              only({defaults, {behaviour, 0x8011E404}})},
             {"type 10 with bit 0x40",
              {object_type, 0x4A},
              {},
              {{resident_800519E0, self, 15, 0xBC, table_80135724}},
              only({defaults, {behaviour, 0x8011EB00}})},
             {"type 5, no routine", {object_type, 5}, {}, {resident_800519E0}, only(defaults)},
             {"type 31, no routine", {object_type, 0x1F}, {}, {resident_800519E0}, only(defaults)},
             {.name = "defaults in their order",
              .given = {object_type, 0},
              .stores = {{self.u32(0x3C), 0x90},
                         {self.u8(0x0B), 0x40},
                         {self.u8(0), 9},
                         {self.u16(0x80), {170, 340, 192}},
                         {self.u16(0x58), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x86), 352},
                         {self.u8(0x2B), 0},
                         {self.u8(0x29), 0},
                         {self.u16(0x56), 0},
                         {behaviour, 0x8011E324}}},
             {"resident_800519E0 answers nonzero",
              {object_type, 6},
              {resident_800519E0, 1},
              {resident_800519E0},
              only({{self.u32(0x3C), 0x90}, {self.u16(0x56), 0}, {behaviour, 0x8011E404}})},
         });
}

}  // namespace
}  // namespace test
