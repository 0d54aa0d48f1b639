/*
 * Checks three routines that keep a record in step with the one its +0x10 points to, each choosing
 * its work by the state byte +5. One turns a stored offset into a position through a resident
 * call, one copies position halves, and one takes either a fixed reference position or the linked
 * record's with an offset.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address resident_80077EFC = 0x80077EFC, resident_80051D90 = 0x80051D90, resident_8004B354 = 0x8004B354,
                  resident_8007778C = 0x8007778C, resident_80051844 = 0x80051844, resident_8004B374 = 0x8004B374,
                  resident_80077B5C = 0x80077B5C;
constexpr Place state = self.u8(5), kind_active_byte = self.u8(0);

TEST(OffsetFollower, SetsUpAndFollowsWhileTheLinkedByte3FIsSet) {
    const Values set_up{{state, 1},         {self.u8(0x0B), 0x10},         {self.u8(0x47), 1}, {self.u16(0x5A), 0x200},
                        {self.u8(8), 0xFC}, {self.s16(0x88), {-56, 32, 0}}};
    const auto placed = sets({mem.u16(0x1F8000C0), {5, 6, 7}});
    // The linked +0x16 is compared as a whole half: 2 gives 2 in byte +0, but 0x102, whose low
    // byte is also 2, gives 1. Byte +1 must already be 1 when resident_80077EFC is called.
    play(
        {"stage-d-34", 0x80119350, {self}, {{self.u32(0x10), linked}}, {{resident_80051D90, placed}}},
        {{"set up, linked +0x3F clear", {}, {}, {}, only({set_up, {kind_active_byte, 1}})},
         {"linked +0x16 at 2", {{state, 1}, {linked.s16(0x16), 2}}, {}, {}, only({kind_active_byte, 2})},
         {"linked +0x16 at 0x102", {{state, 1}, {linked.s16(0x16), 0x102}}, {}, {}, only({kind_active_byte, 1})},
         {.name = "linked +0x3F set",
          .given = {{state, 1}, {linked.u8(0x3F), 1}},
          .calls = {{resident_80077EFC, self, with({self.u8(1), 1})},
                    {resident_80051D90, linked, self + 0x88, 0x1F8000C0}},
          .holds = only(
              {{kind_active_byte, 1}, {self.u8(1), 1}, {self.u16(0x2E), 5}, {self.u16(0x32), 6}, {self.u16(0x36), 7}})},
         {"beyond", {state, 2}, {}, {}, only()}});
}

TEST(CopyFollower, CopiesItsLinkedRecordsHalves) {
    const Values linked_halves{
        {self.u32(0x10), linked}, {linked.u16(0x2C), 1}, {linked.u16(0x30), 10}, {linked.u16(0x34), 3}};
    // The middle half is negated on the way: 10 becomes 0xFFF6, which is -10 in 16 bits.
    const Values copied{{self.u16(0x2E), 1}, {self.u16(0x32), 0xFFF6}, {self.u16(0x36), 3}};
    // The copy comes before the question to resident_8007778C, so the position is stored even when
    // the answer is 0; the calls after it are then skipped.
    play({"stage-d-34", 0x80119454, {self}, linked_halves, {{resident_8007778C, 1}}},
         {{"set up",
           {},
           {},
           {{resident_8004B354, self, 1},
            {resident_8007778C, self, with(copied)},
            {resident_80051844, self},
            {resident_8004B374, self, 1}},
           only({copied, {state, 1}, {kind_active_byte, 1}, {self.u16(0x54), {0xC00, 0x200}}})},
          {"resident_8007778C answers 0",
           {state, 1},
           {{resident_8007778C, 0}},
           {{resident_8007778C, self}},
           only(copied)},
          {"beyond", {state, 2}, {}, {}, only()}});
}

TEST(ReferenceFollower, IsPlacedAtRefPositionOrByItsLinkedRecord) {
    // State 3 derives its position from the first two halves: 100 - 32 = 68 and 200 + 80 = 280.
    const Values given{{self.u32(0x10), linked}, {linked.u16(0), {100, 200}}, {mem.u16(0x1F800160), {7, 8, 9}}};
    // Here the answer comes first: a 0 from resident_8007778C leaves the position unwritten. State
    // 2 also clears the halves between the three coordinates.
    play({"stage-d-70", 0x80117E98, {self}, given, {{resident_8007778C, 1}}},
         {{"at ref_position in state 2",
           {state, 2},
           {},
           {{resident_8007778C, self}, {resident_80077B5C, self}, {resident_8004B374, self, 0}},
           only({self.u16(0x2E), {7, 0, 8, 0, 9}})},
          {"by its linked record",
           {state, 3},
           {},
           {resident_8007778C, resident_80077B5C, resident_8004B374},
           only({{self.u16(0x2E), 68}, {self.u16(0x32), 280}})},
          {"resident_8007778C answers 0", {state, 2}, {{resident_8007778C, 0}}, {{resident_8007778C, self}}, only()}});
}

}  // namespace
}  // namespace test
