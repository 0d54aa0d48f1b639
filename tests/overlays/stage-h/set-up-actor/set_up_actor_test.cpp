/*
 * Runs routines of several stage overlays from fixed addresses and compares the calls they make
 * and the memory they leave with what each case lists. Calls to other routines are recorded and
 * given prepared answers instead of being run, so the first test sees the spawn and palette
 * routines merely as calls, and later tests run them by themselves. Those tests build tables,
 * entries and step lists in memory, because the routines reach their data through pointers stored
 * at fixed overlay addresses. A few cases also pin the order of loads and stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned = record(1), table = record(2), step_list = record(3);
constexpr Address spawn_table = 0x8010DDE4, animate_palettes = 0x8010DF5C, resident_actor_alloc = 0x80072DDC,
                  resident_80081218 = 0x80081218;
// The count doubles as the index of the next list slot: slots are words starting at offset 0x0C of
// the actor, so slot 14 lies at 0x0C + 56 = 0x44.
constexpr Place lifecycle = self.u8(4), spawned_count = self.s16(8), progress_800BF810 = mem.s16(0x800BF810);

// The lifecycle byte must already be 1 when table 0 is spawned, which the condition attached to
// that call checks. While running, the byte at offset 3 picks the table for a nonzero answer: 5
// there gives a spawn call with 5, placed before the remaining calls of that frame. Values 2 and 4
// do nothing, and 3 makes a single call without changing the byte.
TEST(SetUpActor, SetsUpThenSpawnsOnANonzeroAnswer) {
    constexpr Address resident_80026AD0 = 0x80026AD0;
    play({"stage-h", 0x8010E084, {self}}, {
                                              {"sets up",
                                               {},
                                               {},
                                               {{spawn_table, self, 0, with({lifecycle, 1})},
                                                {animate_palettes, 0},
                                                {0x800752B4, 0},
                                                {0x80075D24, 0x1FFF},
                                                0x80113330},
                                               only({lifecycle, 1})},
                                              {"running",
                                               {lifecycle, 1},
                                               {},
                                               {{resident_80026AD0, self}, {0x80026A68, self}, {animate_palettes, 1}},
                                               only()},
                                              {"resident_80026AD0 answers nonzero",
                                               {{lifecycle, 1}, {self.u8(3), 5}},
                                               {resident_80026AD0, 1},
                                               {resident_80026AD0, {spawn_table, self, 5}, etc},
                                               only()},
                                              {"idle", {lifecycle, 2}, {}, {}, only()},
                                              {"lifecycle 4", {lifecycle, 4}, {}, {}, only()},
                                              {"the hand-off", {lifecycle, 3}, {}, {{0x8007ADD0, self}}, only()},
                                          });
}

/// Table 4 holds two entries.
Values two_entries() {
    // The routine reads a pointer at index × 4, then walks entries of 16 bytes until one starts
    // with 255. Bytes 0 to 2 become the allocation arguments and byte 3 goes to the new record.
    // The halfwords at 4 are the position, byte 10 tells whether that position is also copied to
    // 0x800BF810, and the word at 12 goes to the record's offset 0x1C. Here the second entry has
    // byte 10 set to 1, so 100, -200, 300 is copied.
    return {{mem.u32(0x8011AA4C + 4 * 4), table},
            {table.u8(0), {1, 2, 3, 7}},
            {table.s16(4), {-1, 20, 30}},
            {table.u32(12), 0x80123456},
            {table.u8(16), {4, 5, 6, 8}},
            {table.s16(20), {100, -200, 300}},
            {table.u8(26), 1},
            {table.u32(28), 0x80120000},
            {table.u8(32), 255}};
}

TEST(SpawnTable, PlacesAndListsItsActors) {
    constexpr Record second = record(4);
    // Positions are widened to 16.16 fixed point, so -1 becomes -65536 and 20 becomes 20 << 16.
    // The zeros at 0x54 have to be written by the routine, since the record is filled with 0xEE
    // beforehand.
    const Values placed{{spawned.s32(0x2C), {-65536, 20 << 16, 30 << 16}},
                        {spawned.u16(0x54), {0, 0, 0}},
                        {spawned.u8(3), 7},
                        {spawned.u32(0x1C), 0x80123456}};
    const Values placed_second{{second.s32(0x2C), {100 << 16, -200 * 65536, 300 << 16}},
                               {second.u16(0x54), {0, 0, 0}},
                               {second.u8(3), 8},
                               {second.u32(0x1C), 0x80120000}};
    // An old count such as 9 is discarded, so the list restarts at slot 0. A failed allocation
    // skips the slot and the count but not the position copy. In the fifteen-entry case the table
    // is filled with 27, which in byte 10 does not trigger the copy although its lowest bit is
    // set; the sixteenth entry holds 1 there, so zeros at 0x800BF810 prove it was not reached.
    // Table 0 creates its actors but stores no pointers and leaves the count at 0.
    play({"stage-h",
          spawn_table,
          {self, 4},
          {two_entries(), fill(spawned, 0x60, 0xEE), fill(second, 0x60, 0xEE)},
          {resident_actor_alloc, {spawned, second}}},
         {
             {"lists",
              {spawned_count, 9},
              {},
              {{resident_actor_alloc, self, 1, 2, 3}, {resident_actor_alloc, self, 4, 5, 6}},
              only({placed,
                    placed_second,
                    {self.u32(0x0C), {spawned, second}},
                    {spawned_count, 2},
                    {progress_800BF810, {100, -200, 300}}})},
             {"no record, but the position is copied",
              {},
              {resident_actor_alloc, {spawned, 0}},
              {resident_actor_alloc, resident_actor_alloc},
              only({placed, {self.u32(0x0C), spawned}, {spawned_count, 1}, {progress_800BF810, {100, -200, 300}}})},
             {"fifteen at most, and no position copied past them",
              {fill(table, 16 * 16, 27), {table.u8(16 * 15 + 10), 1}, {table.u8(16 * 16), 255}},
              {resident_actor_alloc, spawned},
              {etc},
              {{spawned_count, 15}, {self.u32(0x0C + 4 * 14), {spawned, 0}}, {progress_800BF810, {0, 0, 0}}}},
             {"table 0 lists nothing and has no limit",
              {{a1, 0}, {mem.u32(0x8011AA4C), table}, {spawned_count, 20}},
              {},
              {resident_actor_alloc, resident_actor_alloc},
              only({placed, placed_second, {spawned_count, 0}, {progress_800BF810, {100, -200, 300}}})},
             {"empty", {{table.u8(0), 255}, {spawned_count, 3}}, {}, {}, only({spawned_count, 0})},
             {.name = "the count is read once for the new record",
              .given = {spawned_count, 9},
              .accesses = {etc, store(spawned.u32(0x1C)), load(spawned_count), store(self.u32(0x0C)),
                           store(spawned_count, 1), etc}},
         });
}

TEST(SpawnTable, OtherStagesWalkTheirOwnTables) {
    // Each row gives the overlay, the routine's entry and the base of its pointer table. Index 2
    // is used throughout, so the pointer is planted at base + 8, for example 0x80115450 for
    // stage-k.
    for (const auto& [overlay, entry, tables] : {std::tuple{"stage-j-01", 0x8010B834, 0x80118EB8},
                                                 {"stage-l-01", 0x8010BD38, 0x8011806C},
                                                 {"stage-o-04", 0x8010D5F4, 0x80118C70},
                                                 {"stage-m-01", 0x8010C310, 0x801182B4},
                                                 {"stage-t-01 stage-t-02", 0x8010B17C, 0x8010CA7C},
                                                 {"stage-u", 0x8010ACF8, 0x8010C60C},
                                                 {"stage-k", 0x8010A7E0, 0x80115448},
                                                 {"stage-r", 0x8010A174, 0x8010D504},
                                                 {"stage-s-01", 0x8010B9E0, 0x8010D588}}) {
        SCOPED_TRACE(overlay);
        play({overlay,
              entry,
              {self, 2},
              {{mem.u32(tables + 8), table}, {table.u8(0), {1, 2, 3}}, {table.u8(16), 255}},
              {resident_actor_alloc, spawned}},
             {{"spawns",
               {},
               {},
               {{resident_actor_alloc, self, 1, 2, 3}},
               {{self.u32(0x0C), spawned}, {spawned_count, 1}}},
              // The same code as stage H's: the count is read once for the new record's slot and the new count.
              {.name = "the count is read once for the new record",
               .accesses = {etc, store(spawned.u32(0x1C)), load(spawned_count), store(self.u32(0x0C)),
                            store(spawned_count, 1), etc}}});
    }
}

TEST(PaletteAnimation, FollowsTheStepLists) {
    // There are twelve channels, each with a one-byte timer and a 12-byte entry holding the step
    // cursor, the frame base and the target x and y. The last channel, 11, is tested here and has
    // its entry at base + 132.
    constexpr Record timers{0x801297A8}, entry_11{0x8011AE60 + 12 * 11};
    constexpr Address frames = 0x80150000;
    // A step is two bytes, a frame number and a duration. Frames are 32 bytes apart, so step 3, 9
    // uploads from frames + 96 and reloads the timer with 9.
    const Values channels{
        fill(timers, 12, 2), {entry_11.u32(0), {step_list, frames, xy(320, 497)}}, {step_list.u8(0), {3, 9}}};
    // a2 and a3 hold what the address computation left: the frames and the channel's timer.
    const Calls uploaded{{resident_80081218, halves({320, 497, 16, 1}), frames + 96, frames, timers + 11}};
    // Argument 0 clears the timers and uploads nothing; 1 counts them down. A timer fires when the
    // lowered value, read as signed, is zero or less: 1 becomes 0 and fires, and 129 becomes 128,
    // which is -128. A first byte of 255 moves the cursor back by the second byte, so 4 returns it
    // from step_list + 4 to the start. The byte found there is not tested for 255 again, so 255, 1
    // uploads from frames + 32 × 255 with duration 1.
    play({"stage-h", animate_palettes, {1}, channels},
         {
             // v0 walks the timers down and is left one below timer 0.
             {"reset", {a0, 0}, {}, {}, only(fill(timers, 12, 0)), timers - 1},
             {"counts down", {}, {}, {}, only(fill(timers, 12, 1))},
             {"uploads the next frame",
              {timers.u8(11), 1},
              {},
              uploaded,
              {{timers.u8(11), 9}, {entry_11.u32(0), step_list + 2}}},
             {"a count below zero fires too", {timers.u8(11), 129}, {}, uploaded, {{timers.u8(11), 9}}},
             {"a loop marker moves back once",
              {{timers.u8(11), 1}, {entry_11.u32(0), step_list + 4}, {step_list.u8(4), {255, 4}}},
              {},
              uploaded,
              {{timers.u8(11), 9}, {entry_11.u32(0), step_list + 2}}},
             {"a marker found there is used as a step",
              {{timers.u8(11), 1},
               {entry_11.u32(0), step_list + 4},
               {step_list.u8(0), {255, 1}},
               {step_list.u8(4), {255, 4}}},
              {},
              {{resident_80081218, halves({320, 497, 16, 1}), frames + 32 * 255}},
              {{timers.u8(11), 1}, {entry_11.u32(0), step_list + 2}}},
         });
}

// The timer is written before the upload and the cursor after it.
TEST(PaletteAnimation, TimerBeforeTheUploadAndCursorAfter) {
    constexpr Record timers{0x801297A8}, entry_0{0x8011AE60};
    // While the upload call is being made, timer 0 already holds the new 5 but the cursor still
    // points at the step in use; it moves on by 2 afterwards.
    play({"stage-h",
          animate_palettes,
          {1},
          {fill(timers, 12, 2),
           {timers.u8(0), 1},
           {entry_0.u32(0), {step_list, 0x80150000, 0}},
           {step_list.u8(0), {0, 5}}}},
         {{"at the call",
           {},
           {},
           {{resident_80081218, halves({0, 0, 16, 1}), 0x80150000,
             with({{timers.u8(0), 5}, {entry_0.u32(0), step_list}})}},
           {{entry_0.u32(0), step_list + 2}}}});
}

TEST(PaletteAnimation, StageDStepsItsOwnTables) {
    constexpr Record timers{0x8014C4F0}, entry_0{0x80147D84};
    // Step 1, 3 uploads from 0x80150000 + 32 and reloads timer 0 with 3, while timer 1 simply
    // drops from 2 to 1.
    play({"stage-d-12",
          0x80115B88,
          {1},
          {fill(timers, 12, 2),
           {timers.u8(0), 1},
           {entry_0.u32(0), {step_list, 0x80150000, xy(16, 2)}},
           {step_list.u8(0), {1, 3}}}},
         {{"steps",
           {},
           {},
           {{resident_80081218, halves({16, 2, 16, 1}), 0x80150020}},
           {{timers.u8(0), 3}, {timers.u8(1), 1}}},
          {"reset", {a0, 0}, {}, {}, only(fill(timers, 12, 0)), timers - 1}});
}

}  // namespace
}  // namespace test
