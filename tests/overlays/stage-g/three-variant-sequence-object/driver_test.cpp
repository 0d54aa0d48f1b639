/*
 * Replays the driver of an object with three variants, and the routine that spawns one. The driver
 * branches on the lifecycle byte at +4: 0 sets the object up over two passes, 1 runs the variant
 * named at +3, and 2 and 3 hand the object to one resident routine. Callees give canned answers,
 * so the rows pin which calls are made and with what arguments, while only(...) lists the changes
 * allowed in memory.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), made = record(1);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  search_ground_height = 0x80126C18, resident_80040D68 = 0x80040D68, variant_1_handler = 0x80122404,
                  variant_2_handler = 0x801225EC, resident_actor_alloc_alt = 0x8007A980;
// toggle and state are one byte, +5. During set-up it tells the first pass from the second; in
// lifecycle 1 it is the variant's state, so set-up has to leave it at 0.
constexpr Place life = self.u8(4), toggle = self.u8(5), state = self.u8(5), variant = self.u8(3), run_mark = self.u8(1),
                contact_latch = self.u8(0x29), flag_byte = self.u8(0x2B), sequence_status = self.u8(0x70),
                byte_7B = self.u8(0x7B);

// Set-up reads both pointers from resident memory: the first goes to resident_800519E0 as an
// argument, the second into the object at +0x3C.
const Values resources{{mem.u32(0x800ECFA0), 0x80150000}, {mem.u32(0x800ECF90), 0x80160000}};
const Values common{{self.u8(0xB), 64},           {self.u8(0), 9}, {self.u16(0x80), {170, 340, 144, 240}},
                    {self.u32(0x3C), 0x80160000}, {life, 1},       {state, 0}};
// The last two calls depend on the first answering 0.
const Calls set_up_calls{{resident_800519E0, self, 15, 0x80150000, 0x80129348},
                         {resident_object_set_state_table, self, 0x80139240, 0x800A3D18},
                         {search_ground_height, self}};

TEST(ThreeVariantSequenceObject, DriverSetsUpOverTwoPassesByVariant) {
    // Nonzero starting values make each clear visible; a field that was already 0 would pass
    // without being written.
    const Values dirty{
        {contact_latch, 5}, {flag_byte, 6}, {self.u16(0x54), 7}, {self.u16(0x56), 8}, {self.u16(0x58), 9}};
    // +0x56 is missing here because it depends on the variant: 1024 for variants 0 and 1, 3072 for
    // 2, and 0 for the row with variant 5.
    const Values cleared{{contact_latch, 0}, {flag_byte, 0}, {self.u16(0x54), 0}, {self.u16(0x58), 0}};
    // +5 starts at 1, so rows enter the second pass unless they say otherwise. A nonzero answer
    // from resident_800519E0 puts +5 back to 0, and set-up begins again from its first pass. The
    // 0x55 in +0x7B shows whether a variant picks its own number: variant 1 stores 15 and passes
    // 15 to resident_80041718, while variant 5 passes on the 0x55.
    play({"stage-g-01 stage-g-02", 0x80122728, {self}, resources + dirty + Values{{toggle, 1}, {byte_7B, 0x55}}},
         {
             {"the first pass sets +5 to 1", {toggle, 0}, {}, {}, only({toggle, 1})},
             {"resident_800519E0 answers nonzero: +5 is cleared, and nothing else is written",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x80150000, 0x80129348}},
              only({toggle, 0})},
             {"variant 0 is set at its position",
              {},
              {},
              set_up_calls + Calls{{resident_80041718, self, 0, 0}},
              only(common + cleared
                   + Values{{self.u32(0x2C), {0x266A0000, 0xF8F80000, 0x28DE0000}},
                            {byte_7B, 0},
                            {self.u16(0x56), 1024}})},
             {"variant 1",
              {variant, 1},
              {},
              set_up_calls + Calls{{resident_80041718, self, 15, 0}},
              only(common + cleared + Values{{byte_7B, 15}, {self.u16(0x56), 1024}})},
             {"variant 2",
              {variant, 2},
              {},
              set_up_calls + Calls{{resident_80041718, self, 0, 0}},
              only(common + cleared + Values{{byte_7B, 0}, {self.u16(0x56), 3072}})},
             {"another variant keeps +0x7B and heading 0",
              {variant, 5},
              {},
              set_up_calls + Calls{{resident_80041718, self, 0x55, 0}},
              only(common + cleared + Values{{self.u16(0x56), 0}})},
             {"lifecycles 2 and 3 only call resident_8007A624", {life, 2}, {}, {{resident_8007A624, self}}, only()},
             {"", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 and above nothing", {life, 4}, {}, {}, only()},
         });
}

TEST(ThreeVariantSequenceObject, RunPassesEndByClearingTheLatchAndTheFlagByte) {
    // Variant 0 makes these calls on each pass shown, even in state 2, which has no work of its
    // own.
    const Calls variant_0_calls{
        {resident_80077E7C, self}, {resident_80041098, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    const Values after{{run_mark, 1}, {contact_latch, 0}, {flag_byte, 0}};
    // The handlers read the flag byte, so the driver must clear it after they return; a flag
    // raised between passes then lasts for one pass. When +0x70 reads 255, variant 0 writes
    // variant 1 and state 0 together, so that the next pass enters the new handler at its first
    // state. Variant 1's row has run_mark at 1 and expects resident_800518FC after the handler;
    // variant 2's row leaves run_mark unset and expects no such call.
    play({"stage-g-01 stage-g-02", 0x80122728, {self}, {{life, 1}, {contact_latch, 5}, {flag_byte, 6}}},
         {
             {"variant 0 starts its sequence record",
              {},
              {},
              Calls{{resident_80040D68, self, 0x8012C5A4}} + variant_0_calls,
              only(after + Values{{sequence_status, 2}, {state, 1}})},
             {"waits for +0x70 to read 255", {{state, 1}, {sequence_status, 2}}, {}, variant_0_calls, only(after)},
             {"and becomes variant 1",
              {{state, 1}, {sequence_status, 255}},
              {},
              variant_0_calls,
              only(after + Values{{variant, 1}, {state, 0}})},
             {"no state 2", {state, 2}, {}, variant_0_calls, only(after)},
             {"variant 1's handler",
              {{variant, 1}, {run_mark, 1}},
              {},
              {{variant_1_handler, self}, {resident_800518FC, self}},
              only({{contact_latch, 0}, {flag_byte, 0}})},
             {"variant 2's, resident_8007778C answers 0",
              {variant, 2},
              {},
              {{variant_2_handler, self}},
              only({{contact_latch, 0}, {flag_byte, 0}})},
             {"another variant only clears", {variant, 3}, {}, {}, only({{contact_latch, 0}, {flag_byte, 0}})},
         });
}

TEST(ThreeVariantSequenceObject, SpawnerMakesARecordOfTheVariantInA1) {
    // The variant is the low byte of a1, so 0x102 gives 2, and bit 7 is added to +0x28, so 0x01
    // becomes 0x81. +0x1C gets the address of the driver tested above. The spawner does not write
    // +4 or +5, so the driver's start in set-up rests on what the allocator leaves there. When the
    // allocator answers 0, the result is 0 too, and callers have to test it before using the
    // record.
    play({"stage-g-01 stage-g-02", 0x801229D4, {0x12345678, 0x102}},
         {
             {"made",
              {made.u8(0x28), 0x01},
              {resident_actor_alloc_alt, made},
              {{resident_actor_alloc_alt, 3, 9, 0}},
              only({{made.u8(2), 29}, {made.u8(3), 2}, {made.u32(0x1C), 0x80122728}, {made.u8(0x28), 0x81}}),
              made},
             {"none free: nothing is written",
              {},
              {resident_actor_alloc_alt, 0},
              {{resident_actor_alloc_alt, 3, 9, 0}},
              only(),
              0},
         });
}

}  // namespace
}  // namespace test
