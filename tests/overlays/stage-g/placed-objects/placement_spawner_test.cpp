/*
 * Checks the routine that creates the placed objects from two lists, both picked by one selector
 * byte. Lifecycle 0 clears 16 slots and creates the standing set. Lifecycle 1 creates a tracked
 * set while the progress bytes ask for it, keeps its records in the slots, and ends them when byte
 * 0x800BF816 returns to 0. It also serves a request byte that has the standing set made anew. Each
 * new record gets the routine address 0x8011D4E8 and a pointer to its own list entry.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_0 = record(1), record_1 = record(2);
constexpr Address manage = 0x8011D788, resident_actor_alloc_alt = 0x8007A980, resident_8007ADD0 = 0x8007ADD0;
// Places in memory chosen for the test; the two pointer tables in lists lead the routine to them.
constexpr Address standing_list = 0x80131000, tracked_list = 0x80131100, empty_list = 0x80131200;
constexpr Place lifecycle = self.u8(4), state = self.u8(5), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817), list_selector = mem.u8(0x800BF9F9),
                placement_request = mem.u8(0x800BFA05);

// The slots are 16 words from self + 0x0C to self + 0x48, each holding a tracked record's address,
// or 0 when unused.
Place slot(u32 i) { return self.u32(0x0C + 4 * i); }

// The lists that list_selector 2 picks: two standing entries and one tracked one, each 20 bytes and closed by 0xFF.
const Values lists{{mem.u32(0x8012AA68 + 8), standing_list},
                   {mem.u32(0x8012ACF0 + 8), tracked_list},
                   {list_selector, 2},
                   {mem.u8(standing_list), {0x11, 0x10, 4}},
                   {mem.u16(standing_list + 4), {100, 0xFFCE, 300, 1024}},
                   {mem.u8(standing_list + 20), {0x00, 0x90, 6}},
                   {mem.u16(standing_list + 24), {7, 8, 9, 10}},
                   {mem.u8(standing_list + 40), 0xFF},
                   {mem.u8(tracked_list), {0x03, 0x05, 1}},
                   {mem.u16(tracked_list + 4), {1, 2, 3, 4}},
                   {mem.u8(tracked_list + 20), 0xFF},
                   {mem.u8(empty_list), 0xFF},
                   {record_0.u8(0x28), 0x01}};

// One allocation per list entry, with the same arguments for standing and tracked sets.
const Calls two_records{{resident_actor_alloc_alt, 3, 9, 0}, {resident_actor_alloc_alt, 3, 9, 0}};
// Record 0 of the standing pass, in the order of its stores.
const Values standing_record_0{
    {record_0.u32(0x1C), 0x8011D4E8},    {record_0.u8(2), 21},      {record_0.u8(3), 0x90}, {record_0.u16(0x56), 1024},
    {record_0.u32(0x14), standing_list}, {record_0.u8(0x5F), 0x11}, {record_0.u8(0x7B), 4}, {record_0.u16(0x2E), 100},
    {record_0.u16(0x32), 0xFFCE},        {record_0.u16(0x36), 300}};
// Record 1 counts one more: 0x90 + 1 - 128.
const Values standing_record_1{
    {record_1.u8(3), 0x11}, {record_1.u32(0x14), standing_list + 20}, {record_1.u16(0x2E), 7}};

// The type is the entry's byte 1 plus the entry's index plus 128, cut to 8 bits: 0x10 gives 0x90,
// so bit 7 comes out inverted unless the index carries into it. When an allocation fails,
// lifecycle stays 0 and the next call starts again from the first entry. An empty list counts as
// done.
TEST(PlacementSpawner, SetsUpTheStandingSet) {
    play({"stage-g-01",
          manage,
          {self},
          lists + Values{{lifecycle, 0}, {slot(3), 5}},
          {{resident_actor_alloc_alt, {record_0, record_1}}}},
         {
             {"both entries",
              {},
              {},
              two_records,
              Values{{slot(3), 0}, {lifecycle, 1}} + standing_record_0 + standing_record_1},
             {"out of records it tries again whole",
              {},
              {{resident_actor_alloc_alt, {record_0, 0}}},
              two_records,
              Values{{slot(3), 0}, {lifecycle, 0}, {record_0.u8(3), 0x90}}},
             {"an empty list", {mem.u32(0x8012AA68 + 8), empty_list}, {}, {}, only({{slot(3), 0}, {lifecycle, 1}})},
         });
    // Builds the expected stores for all 16 slots in rising order. They come before any record is
    // filled, and lifecycle becomes 1 only after the last one.
    Values cleared;
    for (u32 i = 0; i < 16; ++i) cleared = cleared + Values{{slot(i), 0}};
    // Writing 0xFF over the second entry's first byte shortens the list to one entry, so a single
    // allocation is expected.
    play({"stage-g-01",
          manage,
          {self},
          lists + Values{{lifecycle, 0}, {mem.u8(standing_list + 20), 0xFF}},
          {{resident_actor_alloc_alt, record_0}}},
         {{"one entry, the stores in order",
           {},
           {},
           {resident_actor_alloc_alt},
           {},
           any,
           cleared + standing_record_0 + Values{{lifecycle, 1}}}});
}

// State 0 creates the set and state 1 watches over it. Creation needs byte 0x800BF816 set and
// 0x800BF817 at 7; 6 does nothing. A failed allocation leaves state at 0, so the next call tries
// again, while an empty list still moves on to state 1 and is not read again until that state
// ends.
TEST(PlacementSpawner, CreatesAndEndsTheTrackedSet) {
    // Unlike a standing record, a tracked one has bit 7 set in its byte 0x28, here 0x01 to 0x81,
    // and its address goes into a slot.
    const Values tracked_record{
        {record_0.u8(0x28), 0x81}, {slot(0), record_0}, {record_0.u8(3), 0x85}, {record_0.u32(0x14), tracked_list}};
    // Slots 0 and 15 are filled for the ending case to show that the search covers both ends and
    // passes over empty slots. Ending a record means writing 3 to its lifecycle and clearing the
    // slot. The request byte stays at 2 through that call, since state 1 does not serve it.
    play({"stage-g-01",
          manage,
          {self},
          lists + Values{{lifecycle, 1}, {state, 0}, {progress_800BF816, 1}, {progress_800BF817, 7}},
          {{resident_actor_alloc_alt, record_0}}},
         {
             {"at its progress_800BF817",
              {},
              {},
              {{resident_actor_alloc_alt, 3, 9, 0}},
              tracked_record + Values{{state, 1}}},
             {"out of records: no state change",
              {},
              {{resident_actor_alloc_alt, 0}},
              {resident_actor_alloc_alt},
              only()},
             {"an empty list still counts as out", {mem.u32(0x8012ACF0 + 8), empty_list}, {}, {}, only({state, 1})},
             {"another progress_800BF817", {progress_800BF817, 6}, {}, {}, only()},
             {"byte 0x800BF816 still set", {state, 1}, {}, {}, only()},
             {"byte 0x800BF816 back at 0: each tracked record ends",
              {{state, 1}, {progress_800BF816, 0}, {slot(0), record_0}, {slot(15), record_1}, {placement_request, 2}},
              {},
              {},
              only({{record_0.u8(4), 3}, {slot(0), 0}, {record_1.u8(4), 3}, {slot(15), 0}, {state, 0}})},
             {"no other state does anything", {state, 2}, {}, {}, only()},
         });
}

// The request takes two calls: 1 becomes 2 in one and the set is created in a later one. In
// between, placed objects that see 2 in the same byte send themselves to lifecycle 3, which makes
// way for the new set.
TEST(PlacementSpawner, ServesTheRequest) {
    // The request is cleared before the first allocation, so a failure here is not retried, unlike
    // in lifecycle 0. Waiting for byte 0x800BF816 applies only to the step from 1 to 2; a request
    // already at 2 is served even while that byte is set.
    play(
        {"stage-g-01",
         manage,
         {self},
         lists + Values{{lifecycle, 1}, {state, 0}},
         {{resident_actor_alloc_alt, {record_0, record_1}}}},
        {
            {"1 becomes 2 once byte 0x800BF816 is clear", {placement_request, 1}, {}, {}, only({placement_request, 2})},
            {"not while byte 0x800BF816 is set", {{placement_request, 1}, {progress_800BF816, 1}}, {}, {}, only()},
            {"2: the standing set is created again",
             {placement_request, 2},
             {},
             two_records,
             Values{{placement_request, 0}} + standing_record_0 + standing_record_1},
            {"even at another progress_800BF817",
             {{placement_request, 2}, {progress_800BF816, 1}, {progress_800BF817, 6}},
             {},
             two_records,
             {{placement_request, 0}, {state, 0}}},
            {"out of records the rest is not made",
             {placement_request, 2},
             {{resident_actor_alloc_alt, 0}},
             {resident_actor_alloc_alt},
             only({placement_request, 0})},
            {"other values stay", {placement_request, 3}, {}, {}, only()},
        });
}

// Lifecycles 2 and 3 both hand the record to resident_8007ADD0 and store nothing themselves; from
// 4 on the call does nothing.
TEST(PlacementSpawner, EndsAndIdles) {
    play({"stage-g-01", manage, {self}, lists},
         {
             {"lifecycle 2", {lifecycle, 2}, {}, {{resident_8007ADD0, self}}, only()},
             {"lifecycle 3", {lifecycle, 3}, {}, {{resident_8007ADD0, self}}, only()},
             {"past them", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
