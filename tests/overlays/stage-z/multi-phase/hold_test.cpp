/*
 * Checks the hold routine at 0x8011CC1C, which prepares the record and its two linked records on
 * the first call and marks that in byte +6, so a later call changes nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_c0 = record(1), linked_c4 = record(2);

TEST(MultiPhaseHold, SetsUpOnce) {
    const Values linked_to{{self.u32(0xC0), linked_c0}, {self.u32(0xC4), linked_c4}, {self.u8(0x1B), 0xC1}};
    // The three 0x1000 values must already be in the linked record when 0x80026100 is called. Byte
    // +0x1B loses just bit 0x40, going from 0xC1 to 0x81.
    play({"stage-z-01", 0x8011CC1C, {self}, linked_to},
         {
             {"the first call",
              {},
              {},
              {{0x80051B04, linked_c0, 25, 8},
               {0x80077C40, self, 0x80141E14, 28},
               {0x80026100, 4, with({linked_c4.s16(0x38), {0x1000, 0x1000, 0x1000}})}},
              only({{self.u8(0x1B), 0x81},
                    {linked_c4.s16(0x38), {0x1000, 0x1000, 0x1000}},
                    {self.s16(0x84), 50},
                    {self.s16(0x86), 146},
                    {self.u8(6), 1}})},
             {"held", {self.u8(6), 1}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
