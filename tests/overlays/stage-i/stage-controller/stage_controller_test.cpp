/*
 * Checks the stage controller, which in main state 0 spawns one of two actor lists and then makes
 * a fixed call on each running pass. The list number comes from the progress byte at 0x800BF871.
 * The spawn routine walks 16-byte entries up to a 0xFF byte, tests the condition of an entry, asks
 * for an actor and fills it in. The controller and the spawn routine are called separately, so the
 * first set only checks which list number is passed on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), list = record(10);
constexpr Address spawn_list = 0x80110AFC, resident_actor_alloc = 0x80072DDC, resident_80040C00 = 0x80040C00;
constexpr Place main_state = self.u8(4), progress_800BF871 = mem.u8(0x800BF871),
                completed_instance_bits = mem.u8(0x800BFA23), progress_800BF8FB = mem.u8(0x800BF8FB);
constexpr const char* holders = "stage-i-01 stage-i-02";

// The spawn call has to come first, followed by the two resident calls. The number is the index
// into the table of list pointers at 0x8011C9B4.
Calls set_up_calls(int number) { return {{spawn_list, self, number}, {0x800752B4, 0}, {0x80075D24, 0x1FFF}}; }

TEST(StageIStageController, SpawnsItsListOnceThenMakesTheRunCall) {
    // Progress 3 gives list 0 and 4 gives list 1. The running call is left out when 0x800BF8F9
    // holds 0xFF. Main states 2 and 9 do nothing.
    play({holders, 0x80110C80, {self}},
         {
             {"0x800BF871 at 3 takes list 0", {progress_800BF871, 3}, {}, set_up_calls(0), only({main_state, 1})},
             {"0x800BF871 at 4 takes list 1", {progress_800BF871, 4}, {}, set_up_calls(1), only({main_state, 1})},
             {"running", {main_state, 1}, {}, {{resident_80040C00, 0x45, with({a1, 1})}}, only()},
             {"running with 0x800BF8F9 at 0xFF", {{main_state, 1}, {mem.u8(0x800BF8F9), 0xFF}}, {}, {}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"main state 3: only resident_8007ADD0", {main_state, 3}, {}, {{0x8007ADD0, self, with({a1, 1})}}, only()},
             {"main state 9", {main_state, 9}, {}, {}, only()},
         });
}

/// Entry i of the list: allocation bytes, instance, position, condition and behaviour.
Values entry(int i, std::array<int, 3> alloc_bytes, int instance, std::array<int, 3> at, int condition, u32 behaviour) {
    // Entries are 16 bytes apart, so five of them end at byte 80, where the scene puts the closing
    // 0xFF.
    const Record e = list + 16 * i;
    return {{e.u8(0), {alloc_bytes[0], alloc_bytes[1], alloc_bytes[2], instance}},
            {e.s16(4), {at[0], at[1], at[2]}},
            {e.u8(0xA), condition},
            {e.u32(0xC), behaviour}};
}

// Five entries: always, the position copy's, by instance 2, by kind 3's byte, and an unknown condition.
const Values spawn_scene =
    Values{{mem.u32(0x8011C9B4), {record(11), list}}, {record(11).u8(0), 0xFF}}
    + entry(0, {1, 2, 3}, 4, {-5, 6, 7}, 0, 0x80110C80) + entry(1, {4, 5, 6}, 0, {100, 200, 300}, 1, 0x8011014C)
    + entry(2, {7, 8, 9}, 2, {0, 0, 0}, 2, 0x80120000) + entry(3, {1, 1, 1}, 3, {0, 0, 0}, 3, 0x80120004)
    + entry(4, {2, 2, 2}, 5, {0, 0, 0}, 9, 0x80120008) + Values{{list.u8(80), 0xFF}};

// Entries 0, 1 and 4 are allocated in every case, even though condition 9 of the last is unknown.
// The flags cover entry 2, which needs the completed bit of its instance clear, and entry 3, which
// is skipped when 0x800BF8FB is 0xFF.
Calls allocations(bool third, bool fourth) {
    Calls calls{{resident_actor_alloc, self, 1, 2, 3}, {resident_actor_alloc, self, 4, 5, 6}};
    if (third) calls = calls + Calls{{resident_actor_alloc, self, 7, 8, 9}};
    if (fourth) calls = calls + Calls{{resident_actor_alloc, self, 1, 1, 1}};
    return calls + Calls{{resident_actor_alloc, self, 2, 2, 2}};
}

TEST(StageIStageController, TheSpawnListSpawnsTheEntriesWhoseConditionHolds) {
    const Record actor_0 = record(1), actor_1 = record(2);
    // Whole units from the entry go to the upper halves of the position words: -5 becomes
    // 0xFFFB0000. Condition 1 also copies the entry's position to 0x800BF810 as halfwords.
    const Values placed{{actor_0.u32(0x2C), {0xFFFB0000, 0x00060000, 0x00070000}},
                        {actor_0.u16(0x54), {0, 0, 0}},
                        {actor_0.u8(3), 4},
                        {actor_0.u32(0x1C), 0x80110C80},
                        {actor_1.u32(0x2C), {100 << 16, 200 << 16, 300 << 16}},
                        {actor_1.u8(3), 0},
                        {actor_1.u32(0x1C), 0x8011014C},
                        {mem.u16(0x800BF810), {100, 200, 300}}};
    // 0x1B has bit 2 clear, so instance 2 is spawned; 0x04 sets that bit and stops it. Bits 0, 3
    // and 4 are set in 0x1B as well, yet the entries with those instances have other conditions
    // and are not held back. When the allocator returns 0 the walk goes on, and the position copy
    // is still made. The 0xEE fill makes the three cleared halfwords at +0x54 visible.
    play({holders,
          spawn_list,
          {self, 1},
          spawn_scene + fill(actor_0 + 0x54, 6, 0xEE),
          {resident_actor_alloc, {actor_0, actor_1, record(3), record(4), record(5)}}},
         {
             {"all of them", {completed_instance_bits, 0x1B}, {}, allocations(true, true), placed},
             {"instance 2 completed", {completed_instance_bits, 0x04}, {}, allocations(false, true), {}},
             {"kind 3's byte at 0xFF", {progress_800BF8FB, 0xFF}, {}, allocations(true, false), {}},
             {"kind 3's byte at another value", {progress_800BF8FB, 0xFE}, {}, allocations(true, true), {}},
             {"resident_actor_alloc returns 0 for each",
              {},
              {resident_actor_alloc, 0},
              allocations(true, true),
              only({mem.u16(0x800BF810), {100, 200, 300}})},
         });
    // List 0 starts with the closing 0xFF, so the routine returns before any allocation or store.
    play({holders, spawn_list, {self, 0}, spawn_scene}, {{"an empty list", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
