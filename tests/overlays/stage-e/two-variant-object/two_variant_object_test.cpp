/*
 * Checks a stage-e-12 object whose variant byte decides its placement, its companions and the
 * routine it runs. Set-up happens in main state 0 and can end three ways: not done yet, running in
 * state 1, or inert in state 2. The running test starts from state 1 and expects the variant
 * routines as calls without entering them. The last test resumes in the middle of the routine to
 * check how it returns.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// returned_companion is what spawn_companion answers and ends up in the object's word at +0x14;
// companion is the record from resident_actor_alloc_alt, which the object fills in itself.
constexpr Record self = record(0), companion = record(1), returned_companion = record(2), last_link = record(3);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_800519E0 = 0x800519E0,
                  resident_80051B04 = 0x80051B04, resident_actor_alloc_alt = 0x8007A980, spawn_companion = 0x8012B654,
                  resident_80041718 = 0x80041718, variant_0_step = 0x80123078, variant_1_step = 0x8012322C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address two_variant_object = 0x801233A8;
constexpr Place main_state = self.u8(4), variant = self.u8(3), kind_active_byte = self.u8(0),
                fine_position = self.s32(0x2C), heading = self.s16(0x56), companion_word = self.u32(0x14);

// Two words read from fixed addresses: the first is copied to +0x3C, the second is passed to
// resident_800519E0.
const Values resources{{mem.u32(0x800ECF90), 0x80200000}, {mem.u32(0x800ECFB4), 0x80210000}};
// Shared by variants 0 and 1. The +0x3C word is stored before resident_800519E0 is known to
// succeed, as the nonzero-answer row shows.
const Values common_set_up{{self.u8(0xB), 0x40}, {self.s16(0x80), {170, 340, 144, 240}}, {self.u32(0x3C), 0x80200000}};

// A nonzero answer from resident_800519E0 ends set-up with main state still 0, so the next call
// tries again. Variant 1 needs a record from resident_actor_alloc_alt: on 0 it skips
// spawn_companion, zeroes its position and goes to state 2, yet still calls resident_80041718.
// Variants 0 and 1 face opposite ways, 1024 and 3072 being half of a 4096-unit turn apart. Their
// positions keep the whole part in the upper half, so 0x316A0000 is 12650 and 0xEF520000 is -4270.
TEST(TwoVariantStageObject, SetsUpEachVariantAtItsPlace) {
    // Variant 0 passes on the link word at +0xC4, with the byte at +9 set to 2. The s32 casts are
    // needed because 0xEF520000 does not fit a signed 32-bit value and would be a narrowing
    // conversion inside braces.
    play({"stage-e-12", two_variant_object, {self}, resources + Values{{self.u8(9), 2}, {self.u32(0xC4), last_link}}},
         {
             {"variant 0",
              {},
              {},
              {{resident_object_set_state_table, self, 0x801393C0, 0x800A3D18},
               {resident_800519E0, self, 16, 0x80210000, 0x80135894},
               {resident_80051B04, last_link, 1, 18},
               {resident_80041718, self, 1, 0}},
              common_set_up
                  + Values{{main_state, 1},
                           {kind_active_byte, 9},
                           {self.u8(0x7B), 1},
                           {self.u8(0x2A), 15},
                           {fine_position, {0x316A0000, s32(0xEF520000), 0x3D540000}},
                           {heading, 1024}}},
             {"resident_800519E0 answers nonzero",
              {variant, 1},
              {resident_800519E0, 1},
              {{resident_object_set_state_table, self, 0x801393C0, 0x800A3D18},
               {resident_800519E0, self, 15, 0x80210000, 0x80135894}},
              only({self.u32(0x3C), 0x80200000})},
             {"variant 1 with its companions",
              {variant, 1},
              {{resident_actor_alloc_alt, companion}, {spawn_companion, returned_companion}},
              {resident_object_set_state_table,
               resident_800519E0,
               {resident_actor_alloc_alt, 1, 5, 0},
               {spawn_companion, self, 1},
               {resident_80041718, self, 0, 0}},
              common_set_up
                  + Values{{main_state, 1},
                           {kind_active_byte, 2},
                           {self.u8(0x7B), 0},
                           {fine_position, {0x30700000, s32(0xEF520000), 0x3A340000}},
                           {heading, 3072},
                           {companion_word, returned_companion},
                           {companion.u8(2), 3},
                           {companion.u8(3), 1},
                           {companion.s16(0x2E), 12270},
                           {companion.s16(0x32), -4200},
                           {companion.s16(0x36), 16150},
                           {companion.u32(0x1C), 0x80112100},
                           {companion.u8(0x28), 0x80}}},
             {"variant 1 without a record stays inert",
              {variant, 1},
              {resident_actor_alloc_alt, 0},
              {resident_object_set_state_table,
               resident_800519E0,
               resident_actor_alloc_alt,
               {resident_80041718, self, 0, 0}},
              {{main_state, 2}, {kind_active_byte, 9}, {fine_position, {0, 0, 0}}}},
             {"another variant is only set up",
              {variant, 2},
              {},
              {resident_object_set_state_table, resident_800519E0, resident_80041718},
              {{main_state, 1}, {fine_position, 0}}},
         });
}

// Both flag bytes are cleared in state 1 even when the variant has no routine, as with 5. States 2
// and 3 leave them at 1.
TEST(TwoVariantStageObject, RunsTheVariantsRoutine) {
    const Values running{{main_state, 1}, {self.u8(0x29), 1}, {self.u8(0x2B), 1}};
    play({"stage-e-12", two_variant_object, {self}, running},
         {
             {"variant 0", {}, {}, {{variant_0_step, self}}, only({{self.u8(0x29), 0}, {self.u8(0x2B), 0}})},
             {"variant 1, with its +1",
              {{variant, 1}, {self.u8(1), 1}},
              {},
              {{variant_1_step, self}, {resident_800518FC, self}},
              only({{self.u8(0x29), 0}, {self.u8(0x2B), 0}})},
             {"neither", {variant, 5}, {}, {}, only({{self.u8(0x29), 0}, {self.u8(0x2B), 0}})},
             {"state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// The return block at 80123638 runs to the routine's last instruction, 80123648: three reloads, the return and the
// freeing of the frame.
TEST(TwoVariantStageObject, ReturnBlockRunsFiveInstructions) {
    Machine machine("stage-e-12");
    // Different values in the two slots would expose a swap of the reloads into s0 and s1.
    machine.given({{stack.u32(0x10), 0x11}, {stack.u32(0x14), 0x22}});
    // Execution starts at the return block, so the prologue has not run and the saved registers
    // come from the stack words given above.
    machine.resume(two_variant_object, 0x80123638);
    EXPECT_TRUE(machine.returned());
    EXPECT_EQ(machine[s0], 0x11);
    EXPECT_EQ(machine[s1], 0x22);
    // From 80123638 to 80123648 inclusive is 0x10 / 4 + 1 = 5 instructions. The last one sits
    // after the jump and still runs, because MIPS executes the instruction in the delay slot.
    EXPECT_EQ(machine.cycles(), 5u);
}

}  // namespace
}  // namespace test
