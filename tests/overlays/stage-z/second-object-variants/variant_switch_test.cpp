// The two variant routines of the object that the second object driver drives.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1);
constexpr Address resident_80051B04 = 0x80051B04, resident_8003116C = 0x8003116C;
// The word holds 0 for variant 81 and 1 for variant 82.
constexpr Place variant = self.u16(0x62);

// Only a zero word leads to the switch: 1 and 0xFFFF alike count as already switched, and the
// result is 1 there too. The link is loaded before the variant is stored, and the variant is
// already 1 when resident_80051B04 runs.
TEST(SecondObjectVariants, TakesVariant82FromVariant81) {
    // Expected with or without a switch. The scene starts these bytes at other values, 9 and 2, 3,
    // 4, so that a missed reset shows.
    const Values reset{{self.u8(0x2B), 0}, {self.u8(0), 1}, {self.u8(4), {1, 0, 0}}};
    play({"stage-z-01",
          0x80127FD0,
          {self},
          {{self.u32(0xC0), linked_record}, {self.u8(4), {2, 3, 4}}, {self.u8(0x2B), 9}}},
         {{.name = "in variant 81",
           .calls = {{resident_80051B04, linked_record, 12, 82, with({variant, 1})},
                     {resident_8003116C, 36, self + 0x2C, -10}},
           .result = 1,
           .stores = {{variant, 1}, reset}},
          {.name = "in variant 81, its linked record read before the variant is stored",
           .accesses = {load(self.u16(0x62)), load(self.u32(0xC0)), store(variant, 1), resident_80051B04, etc}},
          {"already in variant 82", {variant, 1}, {}, {}, {}, 1, reset},
          {"variant 0xFFFF", {variant, 0xFFFF}, {}, {}, {}, 1, reset}});
}

// Either guard gives result 0 without the resident call. Once past them, the call and the store of
// 0 happen even if the variant is already 0, unlike the switch to 82.
TEST(SecondObjectVariants, TakesVariant81WhileBit0x20IsClearAndByte2ADiffers) {
    play({"stage-z-01", 0x80128040, {self}, {{self.u32(0xC0), linked_record}, {variant, 1}, {self.u8(0x2A), 3}}},
         {{"takes variant 81", {}, {}, {{resident_80051B04, linked_record, 12, 81}}, {}, 1, {variant, 0}},
          {"already in variant 81", {variant, 0}, {}, {resident_80051B04}, {}, 1, {variant, 0}},
          {"bit 0x20 of 0x800BFE56 set", {mem.u16(0x800BFE56), 0x20}, {}, {}, {}, 0, {}},
          {"+0x2A equal to the scratchpad byte 0x1F800207", {mem.u8(0x1F800207), 3}, {}, {}, {}, 0, {}}});
}

}  // namespace
}  // namespace test
