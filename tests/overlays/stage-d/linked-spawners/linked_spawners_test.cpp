/*
 * Checks two routines that ask the resident allocator for a record, tie it to the caller and
 * return it, or return 0 when a flag bars them or the allocator answers 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record caller = record(0), made = record(1);
constexpr Address resident_actor_alloc_alt = 0x8007A980;
constexpr Place byte_AEE = mem.u8(0x800BFAEE), byte_9C0 = mem.u8(0x800BF9C0), byte_9DC = mem.u8(0x800BF9DC);

Values linked(int variant) {
    // The word at +0x10 points 0x60 into the caller, not at its start, and +3 tells which variant
    // made the record.
    return {{made.u32(0x1C), 0x80117658}, {made.u32(0x10), caller + 0x60}, {made.u8(2), 2}, {made.u8(3), variant}};
}

TEST(LinkedSpawners, Variant0LinksWhatItMakesIntoItsCaller) {
    play({"stage-d-27", 0x80117CF8, {caller}, {}, {{resident_actor_alloc_alt, made}}},
         {{"made", {}, {}, {{resident_actor_alloc_alt, 0, 5, 0}}, {}, made, linked(0)},
          {"other bits don't bar it", {{byte_9C0, 0xFE}, {byte_9DC, 1}}, {}, {resident_actor_alloc_alt}, {}, made},
          {"0x800BFAEE set", {byte_AEE, 1}, {}, {}, only(), 0},
          {"bit 0 of 0x800BF9C0 set", {byte_9C0, 0x01}, {}, {}, only(), 0},
          {"no record", {}, {{resident_actor_alloc_alt, 0}}, {resident_actor_alloc_alt}, only(), 0}});
}

TEST(LinkedSpawners, Variant1OnlyAsksBit0Of0x800BF9DC) {
    // Both bytes set here would bar variant 0, yet variant 1 must still make its record. 0x03 bars
    // it because bit 0 is set; 0xFE doesn't.
    play({"stage-d-27", 0x80117F3C, {caller}, {{byte_AEE, 1}, {byte_9C0, 1}}, {{resident_actor_alloc_alt, made}}},
         {{"made", {}, {}, {{resident_actor_alloc_alt, 1, 5, 0}}, {}, made, linked(1)},
          {"bit 0 of 0x800BF9DC set", {byte_9DC, 0x03}, {}, {}, only(), 0},
          {"other bits", {byte_9DC, 0xFE}, {}, {resident_actor_alloc_alt}, {}, made},
          {"no record", {}, {{resident_actor_alloc_alt, 0}}, {resident_actor_alloc_alt}, only(), 0}});
}

}  // namespace
}  // namespace test
