/*
 * Checks two routines that share the pointer word linked_record_ptr: the look-up stores the record
 * it finds there, and the placement writes fixed fields through it. Both answer 1 with a record
 * and 0 without one, when the placement writes nothing. The placement is also entered part-way,
 * with the record already in a0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), old = record(2);
constexpr Address resident_8006FB0C = 0x8006FB0C;
constexpr Place linked_record_ptr = mem.u32(0x800BF844);

TEST(LinkedRecord, IsPlacedAtItsSpot) {
    // One list gives both the final values and the store order, so its sequence matters. The 0xEE
    // fill covers 0x2C to 0x37, where three halves are written, so a store of the wrong width
    // would spoil a neighbour.
    const Values spot{{linked.u8(5), 1},
                      {linked.u16(0x2E), 8900},
                      {linked.u16(0x32), 0xF510},
                      {linked.u16(0x60), 0},
                      {linked.u16(0x36), 7870}};
    play({"stage-g-01 stage-g-02", 0x801221A8},
         {
             {"none", {}, {}, {}, only(), 0},
             {.name = "there is one",
              .given = {{linked_record_ptr, linked}, {linked.u16(0x60), 9}, fill(linked + 0x2C, 12, 0xEE)},
              .calls = {},
              .holds = only(spot),
              .result = 1,
              .stores = spot},
             {.name = "entered at the placement, it stores and answers what it finds in v0",
              .given = {{a0, linked}, {v0, 0x107}},
              .calls = {},
              .holds = only(
                  {{linked.u8(5), 7}, {linked.u16(0x2E), 8900}, {linked.u16(0x32), 0xF510}, {linked.u16(0x36), 7870}}),
              .result = 0x107,
              .start = 0x801221C4},
         });
}

TEST(LinkedRecord, IsFoundForTheNumberAndMarked) {
    // The byte at 0x5F only gains bit 0: 0x40 becomes 0x41, and 0xC1 stays as it is. The pointer
    // starts as old, so a failed look-up is seen to overwrite it.
    play({"stage-g-01 stage-g-02", 0x801223B4, {self}, {{linked_record_ptr, old}, {linked.u8(0x5F), 0x40}}},
         {
             {"found",
              {self.u16(0x60), 124},
              {resident_8006FB0C, linked},
              {{resident_8006FB0C, self, 124}},
              only({{linked_record_ptr, linked}, {linked.u8(0x5E), 2}, {linked.u8(0x5F), 0x41}}),
              1},
             {"already marked",
              {linked.u8(0x5F), 0xC1},
              {resident_8006FB0C, linked},
              {resident_8006FB0C},
              only({{linked_record_ptr, linked}, {linked.u8(0x5E), 2}}),
              1},
             {"a number of 0xFFFF reaches the look-up as -1; none found forgets the old one",
              {self.u16(0x60), 0xFFFF},
              {resident_8006FB0C, 0},
              {{resident_8006FB0C, self, -1}},
              only({linked_record_ptr, 0}),
              0},
         });
}

}  // namespace
}  // namespace test
