/*
 * Checks a stage-e-20 object that is set up from one of two fixed presets and then runs until a
 * progress byte parks it. Set-up copies the variant byte at +3 into kept_variant and overwrites +3
 * with 2, so later calls have to test the copy. The last test enters the two preset routines
 * directly and expects the same writes that set-up makes through them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624;
// kept_variant is a 16-bit field, so set-up also writes its high byte at +0x61. The record is
// filled with 0xEE beforehand, which would show in that byte if only the low one were stored.
constexpr Place main_state = self.u8(4), variant = self.u8(3), kept_variant = self.s16(0x60),
                progress_800BF816 = mem.u8(0x800BF816);

// The words at +0x2C carry their whole part in the upper half: 0x37400000 is 14144, 0xE6E70000 is
// -6425 and 0x3D540000 is 15700.
const Values variant_0_preset{{self.u16(0x80), {300, 600, 500, 1000}},
                              {self.u8(0x2A), 16},
                              {self.u32(0x2C), {0x37400000, 0xE6E70000, 0x3D540000}}};
// By the same reading these are 12352, -4708 and 16150.
const Values variant_1_preset{{self.u16(0x80), {200, 400, 644, 1288}},
                              {self.u8(0x2A), 15},
                              {self.u32(0x2C), {0x30400000, 0xED9C0000, 0x3F160000}}};
// Written for every tested variant, including 5, which has no preset. Byte +0 becomes 1 rather
// than 0.
const Values cleared{{self.u8(8), {0, 0}}, {self.u8(0), 1}, {self.u8(0xB), 0}, {self.u8(0x5E), 0}, {self.u8(0x29), 0}};

TEST(TwoPresetObject, SetsUpOneOfItsPlacements) {
    play({"stage-e-20", 0x8012B464, {self}, {fill(self, 0x90, 0xEE), {main_state, 0}}},
         {
             {"variant 0",
              {variant, 0},
              {},
              {{resident_800517F8, self}},
              only({variant_0_preset, cleared, {main_state, 1}, {variant, 2}, {kept_variant, 0}, {self.u8(0x61), 0}})},
             {"variant 1",
              {variant, 1},
              {},
              {{resident_800517F8, self}},
              only({variant_1_preset, cleared, {main_state, 1}, {variant, 2}, {kept_variant, 1}, {self.u8(0x61), 0}})},
             {"another variant gets no preset",
              {variant, 5},
              {},
              {{resident_800517F8, self}},
              only({cleared, {main_state, 1}, {variant, 2}, {kept_variant, 5}, {self.u8(0x61), 0}})},
         });
}

// Parking is a store of main state 3 without the usual call to resident_8007778C; a later call in
// state 3 then goes to resident_8007A624. Variant 0 ignores the progress byte and keeps running.
TEST(TwoPresetObject, Variant1ParksOnProgress800BF816) {
    play({"stage-e-20", 0x8012B464, {self}, {{main_state, 1}, {kept_variant, 1}}},
         {
             {"progress_800BF816 clear", {}, {}, {{resident_8007778C, self}}, only()},
             {"progress_800BF816 set", {progress_800BF816, 1}, {}, {}, only({main_state, 3})},
             {"variant 0 never parks",
              {{progress_800BF816, 1}, {kept_variant, 0}},
              {},
              {{resident_8007778C, self}},
              only()},
             {"parked 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"parked 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(TwoPresetObject, PresetsAlone) {
    // The value after the expected writes equals the third word the preset stores at +0x2C.
    play({"stage-e-20", 0x8012B5CC, {self}, {fill(self, 0x90, 0xEE)}},
         {{"variant 0", {}, {}, {}, only(variant_0_preset), 0x3D540000}});
    play({"stage-e-20", 0x8012B610, {self}, {fill(self, 0x90, 0xEE)}},
         {{"variant 1", {}, {}, {}, only(variant_1_preset), 0x3F160000}});
}

}  // namespace
}  // namespace test
