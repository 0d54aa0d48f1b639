/*
 * Drives two stage routines call by call and checks the calls made, the memory changed and the
 * result. Each row builds its own starting state, so rows do not depend on one another. The first
 * routine is a state machine on step_06: it creates an object, keeps its address in partner_ptr,
 * copies table entries to the scratchpad on a countdown, then waits until partner_ptr is 0. The
 * second holds byte_1FE at 1 while its countdown runs. Both answer 0 while going on and 1 at their
 * end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), created = record(1), record_38 = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_800440E4 = 0x800440E4, resident_80041768 = 0x80041768,
                  resident_8006CBA8 = 0x8006CBA8, resident_80074590 = 0x80074590;
// Both routines count in the half at +0x40 of their object, but they keep their step in different
// bytes: +6 for the first and +0x78 for the second.
constexpr Place step_06 = self.u8(6), countdown = self.u16(0x40), value_index = self.u16(0x42),
                partner_ptr = mem.u32(0x800BF844), heading = mem.u16(0x800E7ED6), byte_1EC = mem.u8(0x800E806C),
                byte_1FE = mem.u8(0x800E807E), half_D2 = mem.u16(0x1F8000D2), half_D6 = mem.u16(0x1F8000D6),
                half_DA = mem.u16(0x1F8000DA), scratch_1F80017C = mem.u16(0x1F80017C);

// The created record is at x 100, z 50 and ref_position at x 40, z 110: the heading asked for is atan2(60, 60).
const Values placed{
    {created.s16(0x2E), 100}, {created.s16(0x36), 50}, {mem.s16(0x1F800160), 40}, {mem.s16(0x1F800164), 110}};
// The differences run in opposite directions: x is created minus ref_position, 100 - 40, and z is
// ref_position minus created, 110 - 50. Turning one round would give -60.
const Calls face{{math::atan2, 60, 60}};
// Three entries of three halves, 6 bytes each. Entry 1 starts at 0x8012AD46, and its 4, 5, 6 go to
// half_D2, half_D6 and half_DA.
const Values value_table{mem.u16(0x8012AD40), {1, 2, 3, 4, 5, 6, 7, 8, 9}};

// A copy happens in the call that finds the countdown at 0, not in the one that brings it there.
// Step 0 loads 40, so forty calls count down and the 41st copies entry 0. Entries 1 and 2 follow
// countdowns of 100 and 140; after them step 3 waits on the created record and partner_ptr
// instead.
TEST(SequenceSteps, ObjectIsCreatedAndTheScratchpadTakesTheTable) {
    // The word at +0x38 is a pointer, and step 0 does nothing while the half at +4 of the record
    // behind it is 0.
    const Values gating_half_set{{self.u32(0x38), record_38}, {record_38.u16(4), 1}};
    // atan2 is answered with 0x1234 and heading ends as 0x234, so bit 12 is dropped. With
    // partner_ptr 0 the heading is still computed, from +0x2E and +0x36 of address 0, so fill
    // gives that low range known zeros. Index 0xFFFF counts as -1 and reads from 0x8012AD40 - 6 =
    // 0x8012AD3A. When the object is created, heading must already be stored as resident_80041768
    // is called.
    play(
        {"stage-g-01", 0x8011DF98, {self}, {placed, value_table, {partner_ptr, created}}, {math::atan2, 0x1234}},
        {
            {"the half at +4 of the record at +0x38 still 0",
             {{step_06, 0}, {self.u32(0x38), record_38}},
             {},
             {},
             only(),
             0},
            {"that half set creates the object and turns the main actor to it",
             {gating_half_set, {partner_ptr, 0}, {created.u8(3), 9}},
             {resident_actor_alloc, created},
             {{resident_actor_alloc, self, 0, 2, 32},
              {resident_800440E4, 0x800E7E80, 196, 0},
              face,
              {resident_80041768, self, 1, 8, with({heading, 0x234})}},
             only({{created.u8(0), 1},
                   {created.u8(3), 1},
                   {created.u32(0x1C), 0x80123470},
                   {partner_ptr, created},
                   {heading, 0x234},
                   {countdown, 40},
                   {value_index, 0},
                   {step_06, 1}}),
             0,
             {{created.u8(0), 1},
              {created.u8(3), 1},
              {created.u32(0x1C), 0x80123470},
              {partner_ptr, created},
              {heading, 0x234},
              {countdown, 40},
              {value_index, 0},
              {step_06, 1}}},
            {"without a free record the progress word keeps what it held and the step goes on",
             {gating_half_set, fill(0, 0x40, 0)},
             {resident_actor_alloc, 0},
             {resident_actor_alloc, resident_800440E4, math::atan2, resident_80041768},
             only({{heading, 0x234}, {countdown, 40}, {value_index, 0}, {step_06, 1}}),
             0},
            {"the step 1 countdown",
             {{step_06, 1}, {countdown, 1}},
             {},
             face,
             only({{countdown, 0}, {heading, 0x234}}),
             0},
            {"main_actor +0x1EC takes 8 and the scratchpad takes entry 0",
             {{step_06, 1}, {countdown, 0}},
             {},
             {{resident_8006CBA8, created + 0x2C}, face},
             only({{byte_1EC, 8},
                   {countdown, 100},
                   {half_D2, 1},
                   {half_D6, 2},
                   {half_DA, 3},
                   {value_index, 1},
                   {step_06, 2},
                   {heading, 0x234}}),
             0},
            {"without an object resident_8006CBA8 is not called",
             {{step_06, 1}, {countdown, 0}, {partner_ptr, 0}, fill(0, 0x40, 0)},
             {},
             {math::atan2},
             only({{byte_1EC, 8},
                   {countdown, 100},
                   {half_D2, 1},
                   {half_D6, 2},
                   {half_DA, 3},
                   {value_index, 1},
                   {step_06, 2},
                   {heading, 0x234}}),
             0},
            {"step 2 hands it to resident_8006CBA8",
             {{step_06, 2}, {countdown, 5}},
             {},
             {{resident_8006CBA8, created + 0x2C}, face},
             only({{countdown, 4}, {heading, 0x234}}),
             0},
            {"entry 1",
             {{step_06, 2}, {countdown, 0}, {value_index, 1}},
             {},
             {resident_8006CBA8, face},
             only({{countdown, 140}, {half_D2, 4}, {half_D6, 5}, {half_DA, 6}, {value_index, 2}, {heading, 0x234}}),
             0},
            {"the last entry ends the copies",
             {{step_06, 2}, {countdown, 0}, {value_index, 2}},
             {},
             {resident_8006CBA8, face},
             only({{countdown, 140}, {half_D2, 7}, {half_D6, 8}, {half_DA, 9}, {step_06, 3}, {heading, 0x234}}),
             0},
            {"the index is signed: below 0 the entry before the table is copied and the copies go on",
             {{step_06, 2}, {countdown, 0}, {value_index, 0xFFFF}, {mem.u16(0x8012AD3A), {10, 11, 12}}},
             {},
             {resident_8006CBA8, face},
             only({{countdown, 140}, {half_D2, 10}, {half_D6, 11}, {half_DA, 12}, {value_index, 0}, {heading, 0x234}}),
             0},
            {"waits while the created record's +0x5E is nonzero",
             {{step_06, 3}, {created.u8(0x5E), 1}},
             {},
             {},
             only(),
             0},
            {"and hands it to resident_8006CBA8", {step_06, 3}, {}, {{resident_8006CBA8, created + 0x2C}}, only(), 0},
            {"ends once the progress word is 0", {{step_06, 3}, {partner_ptr, 0}}, {}, {}, only({step_06, 0}), 1},
            {"no step above", {step_06, 4}, {}, {}, only(), 0},
        });
}

// The first call leaves 89 in the countdown, 89 more bring it to 0, and the next one finds 0 and
// clears the byte: 1 + 89 + 1 = 91.
TEST(SequenceSteps, Byte1FEIsSetForNinetyOneRuns) {
    constexpr Place step_byte = self.u8(0x78);
    // The resident call is made with scratch_1F80017C at 8 and 16 but not at 3 or 1, as a test for
    // multiples of eight would give. step_byte stays 1 after the end, so a further call counts on
    // from 0xFFFF to 0xFFFE and answers 1 again.
    play(
        {"stage-g-01", 0x8011E3C8, {self}, {{step_byte, 1}, {byte_1FE, 1}}},
        {
            {"the first run sets byte +0x1FE, with the resident call",
             {{step_byte, 0}, {byte_1FE, 0}, {scratch_1F80017C, 8}},
             {},
             {{resident_80074590, 134, 0, 0}},
             only({{byte_1FE, 1}, {countdown, 89}, {step_byte, 1}}),
             0},
            {"no resident call between", {{countdown, 5}, {scratch_1F80017C, 3}}, {}, {}, only({countdown, 4}), 0},
            {"the resident call comes before the end",
             {{countdown, 1}, {scratch_1F80017C, 16}},
             {},
             {resident_80074590},
             only({countdown, 0}),
             0},
            {"the end", {{countdown, 0}, {scratch_1F80017C, 1}}, {}, {}, only({{countdown, 0xFFFF}, {byte_1FE, 0}}), 1},
            {"and again after it",
             {{countdown, 0xFFFF}, {scratch_1F80017C, 1}},
             {},
             {},
             only({{countdown, 0xFFFE}, {byte_1FE, 0}}),
             1},
            {"no step above", {step_byte, 2}, {}, {}, only(), 0},
        });
}

}  // namespace
}  // namespace test
