/*
 * Runs the routine at 0x8011FC50 through its two jobs, creating actors from a chosen spawn list
 * and creating them again after a countdown. The state byte at +4 of the manager record picks the
 * path: 0 spawns and moves on to 1, 1 watches the countdown, 3 hands the record to a resident
 * routine. One helper writes a list entry into memory and another gives the fields expected in the
 * actor made from that same entry number. The rows supply the allocator's answers, so they decide
 * when records run out.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record manager = record(0), actor_0 = record(1), actor_1 = record(2), actor_2 = record(3);
constexpr Address manage = 0x8011FC50, resident_actor_alloc_alt = 0x8007A980, resident_8007ADD0 = 0x8007ADD0;
constexpr Address list = 0x80190000;
// progress_800BF9D7 is the set number and indexes the pointer table at 0x80133B08, four bytes a
// set: 2 reads the word at +8 and so reaches list. recreation_countdown counts upwards, 1 to 2 to
// 3, in spite of its name.
constexpr Place state = manager.u8(4), progress_800BF873 = mem.u8(0x800BF873), progress_800BF9D7 = mem.u8(0x800BF9D7),
                recreation_countdown = mem.u8(0x800BF9D9), event_active = mem.u8(0x800BF816),
                progress_800BFE56 = mem.u16(0x800BFE56);

/// Spawn set 2 is a list of three entries and its end; set 1 is empty.
const Values lists{{mem.u32(0x80133B08 + 4), list + 100},
                   {mem.u32(0x80133B08 + 8), list},
                   {mem.u8(list + 100), 0xFF},
                   {progress_800BF9D7, 2},
                   {mem.u8(list + 60), 0xFF}};

// Entries lie 20 bytes apart, so three of them fill list up to list + 59. The 0xFF at list + 60 is
// then read as byte +0 of a fourth entry and ends the list, which means byte_0 of a real entry
// must not be 0xFF; a trigger of 0xFF is fine.
Values entry(int n, int byte_0, int byte_1, int trigger) {
    const Address e = list + 20 * n;
    return {{mem.u8(e), byte_0},    {mem.u8(e + 1), byte_1},   {mem.u8(e + 2), trigger}, {mem.u16(e + 4), 100 + n},
            {mem.u16(e + 6), -200}, {mem.u16(e + 8), 300 + n}, {mem.u16(e + 10), 0x400}};
}

// For one place the later value wins, so a row can add entry 1 once more to change its byte +1
// from 0x90 to 0.
const Values three = lists + entry(0, 0x11, 0x90, 0xFF) + entry(1, 0x02, 0x90, 7) + entry(2, 0x00, 0x90, 0xFF);

// The parameter ends in the entry number: with byte +1 at 0x90, entry 2 gives 0x12; with byte +1
// at 0, entry 1 gives 0x81. Field +0x14 holds the address of the entry itself.
Values spawned(Record r, int n, int parameter, int trigger, int code) {
    return {{r.u32(0x1C), 0x8011FA0C}, {r.u8(2), 82},          {r.u8(3), parameter},
            {r.u16(0x56), 0x400},      {r.u8(0xBF), trigger},  {r.u32(0x14), list + 20 * n},
            {r.u8(0x7B), code},        {r.u16(0x2E), 100 + n}, {r.u16(0x32), -200},
            {r.u16(0x36), 300 + n}};
}

// Each row starts afresh from the shared values: the first leaves state at 1, yet the second
// expects a spawn without setting it back. State reaches 1 only when the whole list is through, so
// a 0 from the second allocation leaves it at 0 although actor_0 is already filled in.
TEST(SpawnManager, CreatesTheChosenListOnce) {
    const Calls allocations{
        {resident_actor_alloc_alt, 3, 9, 0}, {resident_actor_alloc_alt, 3, 9, 0}, {resident_actor_alloc_alt, 3, 9, 0}};
    // The 64 bytes from +0x0C start as 0xEE so that the sixteen zero words expected afterwards
    // prove they were cleared, for an empty list as well.
    play({"stage-f-01",
          manage,
          {manager},
          three + fill(manager + 0x0C, 64, 0xEE),
          {{resident_actor_alloc_alt, {actor_0, actor_1, actor_2}}}},
         {
             {"each entry an actor, in order",
              {},
              {},
              allocations,
              spawned(actor_0, 0, 0x10, 0xFF, 23) + spawned(actor_1, 1, 0x11, 7, 23)
                  + spawned(actor_2, 2, 0x12, 0xFF, 23)
                  + Values{{state, 1},
                           {actor_0.u8(0x5F), 0x11},
                           {actor_1.u8(0x5F), 0x02},
                           {actor_1.u8(0x28), 0x80},
                           {actor_0.u8(0x28), 0},
                           {manager.u32(0x0C), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}},
             {"bit 0x80 of 0x800BFE56 gives an entry with a nonzero byte +1 the code 1",
              three + entry(1, 0x02, 0, 7) + Values{{progress_800BFE56, 0x80}},
              {},
              allocations,
              {{actor_0.u8(0x7B), 1}, {actor_1.u8(0x7B), 23}, {actor_1.u8(3), 0x81}, {actor_2.u8(0x7B), 1}}},
             {"no record free: it starts over on the next call",
              {},
              {{resident_actor_alloc_alt, {actor_0, 0}}},
              {{resident_actor_alloc_alt, 3, 9, 0}, {resident_actor_alloc_alt, 3, 9, 0}},
              {{state, 0}, {actor_0.u8(3), 0x10}, {actor_1.u8(3), 0}}},
             {"an empty list",
              {progress_800BF9D7, 1},
              {},
              {},
              only({{state, 1}, {manager.u32(0x0C), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}})},
             {"progress_800BF873 set: state 3 at once", {progress_800BF873, 1}, {}, {}, only({state, 3})},
             {"and the next call passes it to resident_8007ADD0",
              {state, 3},
              {},
              {{resident_8007ADD0, manager}},
              only()},
             {"state 2 and above 3 do nothing", {state, 2}, {}, {}, only()},
             {"state 9", {state, 9}, {}, {}, only()},
         });
}

// Reaching 3 puts the countdown back to 0 whether or not the allocations succeed. As a countdown
// of 0 does nothing, a spawn that fails here is not tried again by the next call, unlike the first
// creation in state 0.
TEST(SpawnManager, CountsDownAndCreatesTheListAgain) {
    play({"stage-f-01",
          manage,
          {manager},
          three + Values{{state, 1}},
          {{resident_actor_alloc_alt, {actor_0, actor_1, actor_2}}}},
         {
             {"waiting while byte 0x800BF816 is set", {{recreation_countdown, 1}, {event_active, 1}}, {}, {}, only()},
             {"byte 0x800BF816 clear: 2", {recreation_countdown, 1}, {}, {}, only({recreation_countdown, 2})},
             {"then 3", {recreation_countdown, 2}, {}, {}, only({recreation_countdown, 3})},
             {"the countdown at 0", {recreation_countdown, 0}, {}, {}, only()},
             {"the countdown above 3", {recreation_countdown, 4}, {}, {}, only()},
             {"at 3 it starts again and spawns",
              {recreation_countdown, 3},
              {},
              {resident_actor_alloc_alt, resident_actor_alloc_alt, resident_actor_alloc_alt},
              spawned(actor_2, 2, 0x12, 0xFF, 23) + Values{{recreation_countdown, 0}, {state, 1}}},
             {"a failed allocation skips the rest",
              {recreation_countdown, 3},
              {{resident_actor_alloc_alt, {actor_0, 0}}},
              {resident_actor_alloc_alt, resident_actor_alloc_alt},
              {{recreation_countdown, 0}, {actor_0.u8(3), 0x10}}},
             {"an empty list only resets",
              {{recreation_countdown, 3}, {progress_800BF9D7, 1}},
              {},
              {},
              only({recreation_countdown, 0})},
         });
}

}  // namespace
}  // namespace test
