/*
 * Plays two helpers the actor's states share: the trigger test, and the routine that derives four
 * extents from the linked record's values at +0x38.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1);

TEST(IndexedActor, TriggerAndExtents) {
    // Byte +0x29 must be set for any answer but 0. The push direction at +0x78 is taken from the
    // sign of the speed at +0x44 only while it is still 0.
    const Values linked = {{self.u32(0xC0), linked_record}, {self.u8(0x29), 1}};
    play({"stage-d-03", 0x80133700, {self}, linked},
         {
             {"no trigger", {{self.u8(0x29), 0}, {self.s16(0x44), 5}}, {}, {}, only(), 0},
             {"push direction 1 by a positive speed",
              {self.s16(0x44), 5},
              {},
              {},
              only({{self.u16(0x78), 1}, {linked_record.u16(0x14), 0x20}}),
              1},
             {"push direction 2 by a negative speed, answering 2 while the parent's +0x78 is set",
              {{self.s16(0x44), -5}, {self.u16(0x68), 1}},
              {},
              {},
              only({{self.u16(0x78), 2}, {linked_record.u16(0x14), 0x20}}),
              2},
             {"speed 0", {}, {}, {}, only(), 1},
             {"a push direction already set stays", {{self.u16(0x78), 2}, {self.s16(0x44), 5}}, {}, {}, only(), 1},
         });
    // The values are fractions of 0x1000. For 0xFFFF, 128 * 0xFFFF / 0x1000 is cut to 2047 and
    // doubled afterwards, giving 4094 and not 4095.
    play({"stage-d-03",
          0x80133774,
          {self},
          {{self.u32(0xC0), linked_record}, {linked_record.u16(0x38), {0x1000, 0x1000}}}},
         {
             {"ordinary variants", {}, {}, {}, only({self.s16(0x80), {128, 256, 275, 550}}), 550},
             {"variant 5", {self.u8(3), 5}, {}, {}, only({self.s16(0x80), {118, 236, 245, 490}})},
             {"the largest first value", {linked_record.u16(0x38), 0xFFFF}, {}, {}, {{self.s16(0x80), {2047, 4094}}}},
         });
}

}  // namespace
}  // namespace test
