/*
 * Checks two spawners that take a record from a resident allocator and place it relative to a
 * placement record named by the parent. Both store the child's routine, its type and its variant,
 * have a resident routine turn a fixed vector into an offset, and add that to the placement's
 * base. They differ in the parent word they follow, in the vector's length, and in that only the
 * homing one raises a live count. With no record free, both return 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), child = record(1), placement = record(2);
constexpr Address spawn_ballistic_object = 0x80118268, spawn_homing_object = 0x80118A44,
                  resident_actor_alloc_alt = 0x8007A980, resident_800844C0 = 0x800844C0;
constexpr Place live_record_count = mem.u8(0x1F80025B), input_vector = mem.s16(0x1F8000C0),
                placement_offset = mem.u16(0x1F8000C8);

// A resident_800844C0 that leaves the offset (-3, 0xFFFF, 4); the placement record's base is (0x1000, 2, 0xFFFE).
const Values given_records{{placement.u16(0x2C), 0x1000}, {placement.u16(0x30), 2}, {placement.u16(0x34), 0xFFFE},
                           {parent.u8(0x2A), 9},          {parent.u8(0xBE), 1},     {child.u16(0x2C), 0x1234},
                           {child.u16(0x30), 0x5678},     {child.u16(0x34), 0x9ABC}};
// The offset comes back through scratch memory at 0x1F8000C8, not in the returned value, which is
// 0 here.
const auto leaves_offset = sets({placement_offset, {0xFFFD, 0xFFFF, 4}}, 0);
// Sums are kept to 16 bits: 0x1000 - 3 = 0x0FFD, 2 + 0xFFFF gives 1, and 0xFFFE + 4 gives 2. They
// go to the upper half of each position word, at +0x2E, +0x32 and +0x36. The lower halves must
// keep what the record held, so the spawners do not clear them.
const Values placed{{child.u16(0x2E), 0x0FFD}, {child.u16(0x32), 1},     {child.u16(0x36), 2},
                    {child.u8(0x2A), 9},       {child.u8(0xBE), 1},      {child.u16(0x2C), 0x1234},
                    {child.u16(0x30), 0x5678}, {child.u16(0x34), 0x9ABC}};

TEST(PlacedChildren, WithNoRecordFreeNothingIsWritten) {
    for (const Address spawner : {spawn_ballistic_object, spawn_homing_object}) {
        // Both parent words point at the placement, so the same row suits either spawner. The
        // allocator's 0 must end the call before any store, including the homing object's live
        // count.
        play({"stage-o-06", spawner, {parent, 1}, {{parent.u32(0x100), placement}, {parent.u32(0xC4), placement}}},
             {{.name = "no record",
               .answers = {resident_actor_alloc_alt, 0},
               .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
               .holds = only(),
               .result = 0}});
    }
}

// Only the low byte of the second argument reaches the child: 0x101 is stored at +3 as 1, the byte
// that the set-up reads as the variant. The routine stored at +0x1C, 0x80117DF8, is the one the
// flight tests run. +0xC4 holds a different address, so following the wrong word would show in the
// call.
TEST(PlacedChildren, BallisticObjectIsPlacedFromTheWordAt0x100) {
    play({"stage-o-01 stage-o-06 stage-o-09",
          spawn_ballistic_object,
          {parent, 0x101},
          given_records + Values{{parent.u32(0x100), placement}, {parent.u32(0xC4), 0x800F0000}},
          {{resident_actor_alloc_alt, child}, {resident_800844C0, leaves_offset}}},
         {{.name = "placed",
           .calls = {{resident_actor_alloc_alt, 1, 2, 0},
                     {resident_800844C0, placement + 0x18, 0x1F8000C0, 0x1F8000C8, with({{input_vector, {50, 0, 0}}})}},
           .holds = Values{placed} + Values{{child.u32(0x1C), 0x80117DF8}, {child.u8(2), 88}, {child.u8(3), 1}},
           .result = child,
           .stores = {{child.u32(0x1C), 0x80117DF8},
                      {child.u8(2), 88},
                      {child.u8(3), 1},
                      {mem.u16(0x1F8000C0), 50},
                      {mem.u16(0x1F8000C2), 0},
                      {mem.u16(0x1F8000C4), 0},
                      {child.u16(0x2E), 0x0FFD},
                      {child.u16(0x32), 1},
                      {child.u16(0x36), 2},
                      {child.u8(0x2A), 9},
                      {child.u8(0xBE), 1}}}});
}

// The argument 7 is not passed on: +3 becomes 0. The live count is raised before the offset is
// computed, so resident_800844C0 must already see 4 instead of 3. It is a byte with no upper stop,
// and 255 goes to 0.
TEST(PlacedChildren, HomingObjectIsPlacedFromTheWordAt0xC4AndCounted) {
    const Values given = given_records + Values{{parent.u32(0xC4), placement}, {parent.u32(0x100), 0x800F0000}};
    play({"stage-o-01 stage-o-06 stage-o-09",
          spawn_homing_object,
          {parent, 7},
          given,
          {{resident_actor_alloc_alt, child}, {resident_800844C0, leaves_offset}}},
         {{.name = "placed and counted",
           .given = {live_record_count, 3},
           .calls = {{resident_actor_alloc_alt, 1, 2, 0},
                     {resident_800844C0, placement + 0x18, 0x1F8000C0, 0x1F8000C8,
                      with({{input_vector, {200, 0, 0}}, {live_record_count, 4}})}},
           .holds =
               Values{placed}
               + Values{{child.u32(0x1C), 0x8011845C}, {child.u8(2), 209}, {child.u8(3), 0}, {live_record_count, 4}},
           .result = child,
           .stores = {{child.u32(0x1C), 0x8011845C},
                      {child.u8(2), 209},
                      {child.u8(3), 0},
                      {mem.u16(0x1F8000C0), 200},
                      {mem.u16(0x1F8000C2), 0},
                      {mem.u16(0x1F8000C4), 0},
                      {live_record_count, 4},
                      {child.u16(0x2E), 0x0FFD},
                      {child.u16(0x32), 1},
                      {child.u16(0x36), 2},
                      {child.u8(0x2A), 9},
                      {child.u8(0xBE), 1}}},
          {.name = "the live count is a byte",
           .given = {live_record_count, 255},
           .holds = {live_record_count, 0},
           .result = child}});
}

}  // namespace
}  // namespace test
