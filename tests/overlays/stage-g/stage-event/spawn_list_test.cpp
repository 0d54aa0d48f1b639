/*
 * Walks a list of 16-byte entries and creates a record for each entry whose condition holds. The
 * selector picks the condition through one jump table, and selector 1 goes on to a second table
 * indexed by the variant. An entry that passes gets a record from resident_actor_alloc, which then
 * receives the position, variant and routine. With a list number other than 0 the new record is
 * also noted in calling_record, as a count and a row of pointers. list_of builds both tables and
 * the list in memory for the tests.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record calling_record = record(0), spawned = record(1);
constexpr Address spawn_list = 0x80112E98, resident_actor_alloc = 0x80072DDC, routine = 0x80120000;
constexpr Address spawn_list_table = 0x80128C48, selector_table = 0x801093E8, variant_table = 0x80109420,
                  entries = 0x80140000;
// The count is at +8 and the pointers start at +0xC, 4 bytes each, so the record numbered n goes
// to 0xC + 4 * n.
constexpr Place spawned_count = calling_record.s16(8);

// The fields of a list entry in memory order, except for the routine address at +12, which list_of
// adds. The variant has two uses: it can choose the condition, and it is stored at +3 of the new
// record.
struct Entry {
    u8 alloc_a1, alloc_a2, alloc_a3, variant;
    s16 x, y, z;
    u8 selector;
};

/// The list at `entries`, ended by 255, and lists 0 to 3 all pointing at it.
Values list_of(std::initializer_list<Entry> list) {
    // Four equal pointers let a test change the list number, and with it the recording, while the
    // entries stay the same.
    Values values{{mem.u32(spawn_list_table), {entries, entries, entries, entries}},
                  {mem.u32(selector_table),
                   {0x80112F50, 0x80112F74, 0x80113048, 0x80113080, 0x80113098, 0x801130C0, 0x801130CC, 0x801130E4,
                    0x801130FC, 0x80113118, 0x80113124, 0x8011313C, 0x8011314C}},
                  {mem.u32(variant_table), {0x80112FA4, 0x80112FD0, 0x80112FFC, 0x80113014, 0x8011302C}}};
    Address at = entries;
    for (const Entry& e : list) {
        values = values
                 + Values{{mem.u8(at), {e.alloc_a1, e.alloc_a2, e.alloc_a3, e.variant}},
                          {mem.s16(at + 4), {e.x, e.y, e.z}},
                          {mem.u8(at + 10), {e.selector, 0x77}},
                          {mem.u32(at + 12), routine}};
        at += 16;
    }
    // The end mark takes the place of alloc_a1, so an entry cannot have 255 as its first byte.
    return values + Values{{mem.u8(at), 255}};
}

// Selector 13 is one past the 13 words of the selector table and spawns without a condition, so
// tests using this entry depend on the allocation alone.
constexpr Entry plain{1, 2, 3, 4, -5, 6, 7, 13};

TEST(StageSpawnList, PlacesAndRecords) {
    // Positions are halves in the list and words with 16 fraction bits in the record: -5 becomes
    // 0xFFFB0000.
    const Values made{{spawned.s32(0x2C), s32(0xFFFB0000)}, {spawned.s32(0x30), 6 << 16}, {spawned.s32(0x34), 7 << 16},
                      {spawned.s16(0x54), {0, 0, 0}},       {spawned.u8(3), 4},           {spawned.u32(0x1C), routine}};
    // The count starts at 5 to show that it is zeroed even for an empty list. A failed allocation
    // does not stop the walk, so two entries make two attempts.
    play({"stage-g-01 stage-g-08",
          spawn_list,
          {calling_record, 0},
          {{spawned_count, 5}},
          {{resident_actor_alloc, spawned}}},
         {
             {"an empty list", list_of({}), {}, {}, only({spawned_count, 0})},
             {"list 0 records nothing",
              list_of({plain}),
              {},
              {{resident_actor_alloc, calling_record, 1, 2, 3}},
              only(Values{{spawned_count, 0}} + made)},
             {"no record allocated",
              list_of({plain, plain}),
              {{resident_actor_alloc, 0}},
              {resident_actor_alloc, resident_actor_alloc},
              only({spawned_count, 0})},
         });
    // The second of three allocations fails. The count becomes 2 and the pointers stay next to
    // each other, because a slot is used up only by a record that was made.
    play({"stage-g-01",
          spawn_list,
          {calling_record, 3},
          list_of({plain, plain, plain}),
          {{resident_actor_alloc, {spawned, 0, spawned + 0x100}}}},
         {{"another list records what it makes",
           {},
           {},
           {resident_actor_alloc, resident_actor_alloc, resident_actor_alloc},
           {{spawned_count, 2}, {calling_record.u32(0xC), {spawned, spawned + 0x100}}}}});
}

TEST(StageSpawnList, StoresInOrder) {
    Entry place_entry = plain;
    // Selector 0 also copies the entry's x, y and z to the halves at 0x800BF810, and it still
    // spawns.
    place_entry.selector = 0;
    // The new record is complete, routine included, before calling_record refers to it. The
    // pointer goes in before the raised count, so the count never covers an empty slot.
    play({"stage-g-01", spawn_list, {calling_record, 3}, list_of({place_entry}), {{resident_actor_alloc, spawned}}},
         {{.name = "the entry's halves, the new record, then the calling record",
           .calls = {resident_actor_alloc},
           .stores = {{spawned_count, 0},
                      {mem.u16(0x800BF810), 0xFFFB},
                      {mem.u16(0x800BF812), 6},
                      {mem.u16(0x800BF814), 7},
                      {spawned.s32(0x2C), s32(0xFFFB0000)},
                      {spawned.s32(0x30), 6 << 16},
                      {spawned.s32(0x34), 7 << 16},
                      {spawned.u16(0x54), 0},
                      {spawned.u16(0x56), 0},
                      {spawned.u16(0x58), 0},
                      {spawned.u8(3), 4},
                      {spawned.u32(0x1C), routine},
                      {calling_record.u32(0x0C), spawned},
                      {calling_record.u16(8), 1}},
           .accesses = {etc, store(spawned.u32(0x1C)), load(spawned_count), store(calling_record.u32(0x0C)),
                        store(calling_record.u16(8), 1), etc}}});
}

TEST(StageSpawnList, RecordsAtMostFifteen) {
    // Twenty entries exceed the limit by five, so the walk has to stop at the limit and not at the
    // end mark.
    const std::initializer_list<Entry> twenty{plain, plain, plain, plain, plain, plain, plain, plain, plain, plain,
                                              plain, plain, plain, plain, plain, plain, plain, plain, plain, plain};
    Machine machine("stage-g-01");
    machine.given(list_of(twenty)).answer(resident_actor_alloc, spawned);
    machine.call(spawn_list, calling_record, 3);
    EXPECT_EQ(machine.count(resident_actor_alloc), 15u);
    EXPECT_EQ(machine[spawned_count], 15);
    // Slot 14, the fifteenth, is at 0x0C + 56 = 0x44. The word after it must stay 0.
    EXPECT_EQ(machine[calling_record.u32(0x0C + 4 * 14)], spawned);
    EXPECT_EQ(machine[calling_record.u32(0x0C + 4 * 15)], 0);
    machine.call(spawn_list, calling_record, 0);
    // List 0 keeps no pointers, so the limit does not apply and all twenty are made. The number is
    // 20 and not 35 because count covers the latest call alone.
    EXPECT_EQ(machine.count(resident_actor_alloc), 20u);
    EXPECT_EQ(machine[spawned_count], 0);
}

TEST(StageSpawnList, HalvesCopiedEvenWhenTheAllocationFails) {
    Entry place_entry = plain;
    place_entry.selector = 0;
    // The allocation answers 0, so the three halves are the only trace the entry leaves apart from
    // the zeroed count.
    play({"stage-g-01", spawn_list, {calling_record, 0}, list_of({place_entry}), {{resident_actor_alloc, 0}}},
         {{"copied before the allocation", {}, {}, {resident_actor_alloc}, only({mem.s16(0x800BF810), {-5, 6, 7}})}});
}

/// Each case of the two tables, on both sides of its threshold.
TEST(StageSpawnList, EveryCase) {
    struct Case {
        const char* name;
        u8 selector, variant;
        Values given;
        bool spawns;
    };
    // These bytes read 0 unless a case sets them. Cases with an empty given list rely on that:
    // variant 3 needs a value above 0 and does not spawn, while selector 9 needs one below 255 and
    // does.
    const Place progress_800BF9F9 = mem.u8(0x800BF9F9), progress_800BF9FA = mem.u8(0x800BF9FA),
                progress_800BFA01 = mem.u8(0x800BFA01), progress_800BF8C6 = mem.u8(0x800BF8C6),
                progress_800BFA04 = mem.u8(0x800BFA04), progress_800BF8FD = mem.u8(0x800BF8FD),
                progress_800BF91C = mem.u8(0x800BF91C), progress_800BF908 = mem.u8(0x800BF908),
                progress_800BF90F = mem.u8(0x800BF90F), progress_800BF8C4 = mem.u8(0x800BF8C4);
    // The same variant means different things under different selectors: variant 1 wants
    // 0x800BF9FA below 2 under selector 1, but at least 20 under selector 2. Signedness differs
    // too. Variant 3 reads 0x800BF8C6 as signed, so 0x80 is negative and fails, while selector 5
    // compares the same byte with 255. Numbers beyond either table, variant 5 and selectors 13 and
    // 200, spawn without a condition.
    const Case cases[] = {
        {"variant 0 with its bit", 1, 0, {{progress_800BF9F9, 1}, {progress_800BFA01, 2}}, true},
        {"variant 0 without", 1, 0, {{progress_800BF9F9, 1}, {progress_800BFA01, 0xFD}}, false},
        {"variant 0 with 0x800BF9F9 at 2", 1, 0, {{progress_800BF9F9, 2}, {progress_800BFA01, 2}}, false},
        {"variant 1 with 0x800BF9FA below 2", 1, 1, {{progress_800BF9F9, 3}, {progress_800BF9FA, 1}}, true},
        {"variant 1 with 0x800BF9FA at 2", 1, 1, {{progress_800BF9F9, 3}, {progress_800BF9FA, 2}}, false},
        {"variant 1 with 0x800BF9F9 at 0", 1, 1, {}, false},
        {"variant 2 at 3", 1, 2, {progress_800BF9FA, 3}, true},
        {"variant 2 at 4", 1, 2, {progress_800BF9FA, 4}, false},
        {"variant 3 at 0x7F", 1, 3, {progress_800BF8C6, 0x7F}, true},
        {"variant 3 at 0x80, negative", 1, 3, {progress_800BF8C6, 0x80}, false},
        {"variant 3 at 0", 1, 3, {}, false},
        {"variant 4 at 5", 1, 4, {progress_800BF9F9, 5}, true},
        {"variant 4 at 4", 1, 4, {progress_800BF9F9, 4}, false},
        {"variant 5 always", 1, 5, {}, true},
        {"selector 2, variant 1 at 20", 2, 1, {progress_800BF9FA, 20}, true},
        {"selector 2, variant 1 at 19", 2, 1, {progress_800BF9FA, 19}, false},
        {"selector 2, variant 2 at 255", 2, 2, {progress_800BF8C6, 255}, true},
        {"selector 2, variant 2 at 254", 2, 2, {progress_800BF8C6, 254}, false},
        {"selector 2, variant 0", 2, 0, {}, true},
        {"selector 2, variant 3", 2, 3, {}, true},
        {"selector 3, 0x800BF9F9 set", 3, 0, {progress_800BF9F9, 1}, true},
        {"selector 3, 0x800BF9F9 clear", 3, 0, {}, false},
        {"selector 4, 0x800BFA04 set and 0x800BF8FD at 0", 4, 0, {progress_800BFA04, 1}, true},
        {"selector 4, 0x800BF8FD not 0", 4, 0, {{progress_800BFA04, 1}, {progress_800BF8FD, 1}}, false},
        {"selector 4, 0x800BFA04 clear", 4, 0, {}, false},
        {"selector 5, 0x800BF8C6 below 255", 5, 0, {progress_800BF8C6, 254}, true},
        {"selector 5, 0x800BF8C6 at 255", 5, 0, {progress_800BF8C6, 255}, false},
        {"selector 6, 0x800BF8C6 at 255", 6, 0, {progress_800BF8C6, 255}, true},
        {"selector 6, 0x800BF8C6 below 255", 6, 0, {}, false},
        {"selector 7, 0x800BF8FD at 255", 7, 0, {progress_800BF8FD, 255}, true},
        {"selector 7, 0x800BF8FD below 255", 7, 0, {progress_800BF8FD, 1}, false},
        {"selector 8, 0x800BF8C6 at 255 and 0x800BF91C below",
         8,
         0,
         {{progress_800BF8C6, 255}, {progress_800BF91C, 3}},
         true},
        {"selector 8, both at 255", 8, 0, {{progress_800BF8C6, 255}, {progress_800BF91C, 255}}, false},
        {"selector 8, 0x800BF8C6 below 255", 8, 0, {}, false},
        {"selector 9, 0x800BF908 below 255", 9, 0, {}, true},
        {"selector 9, 0x800BF908 at 255", 9, 0, {progress_800BF908, 255}, false},
        {"selector 10, 0x800BF90F at 255", 10, 0, {progress_800BF90F, 255}, true},
        {"selector 10, 0x800BF90F below 255", 10, 0, {progress_800BF90F, 254}, false},
        {"selector 11, 0x800BF8C4 below 255", 11, 0, {progress_800BF8C4, 0}, true},
        {"selector 11, 0x800BF8C4 at 255", 11, 0, {progress_800BF8C4, 255}, false},
        {"selector 12", 12, 0, {}, true},
        {"beyond the table", 13, 0, {}, true},
        {"far beyond", 200, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entry entry = plain;
        entry.selector = c.selector, entry.variant = c.variant;
        Machine machine("stage-g-01");
        machine.given(list_of({entry}) + c.given).answer(resident_actor_alloc, spawned);
        machine.call(spawn_list, calling_record, 0);
        // The condition is tested before the allocation, so a refused entry shows as no call at
        // all.
        EXPECT_EQ(machine.count(resident_actor_alloc), c.spawns ? 1u : 0u);
    }
}

TEST(StageSpawnList, ForeignTableWords) {
    Entry selector = plain, variant = plain;
    selector.selector = 4, variant.selector = 1, variant.variant = 2;
    // Each row replaces one table word, selector 4 at 4 * 4 = 16 and variant 2 at 4 * 2 = 8, and
    // expects control to leave for the new address. The jump must therefore follow the word in
    // memory and not a fixed set of targets.
    play({"stage-g-01", spawn_list, {calling_record, 0}},
         {
             {.name = "in the selector table",
              .given = list_of({selector}) + Values{{mem.u32(selector_table + 16), 0x80100000}},
              .exit = 0x80100000},
             {.name = "in the variant table",
              .given = list_of({variant}) + Values{{mem.u32(variant_table + 8), 0x80100010}},
              .exit = 0x80100010},
         });
}

// On entry s3 points to the entry being skipped, s0 to its routine word at +12, s2 holds the end
// mark and s6 the list number. The walk must move on by 16 bytes, meet the 255 there and leave
// memory unchanged.
TEST(StageSpawnList, EntersAtTheSkipOfAnEntry) {
    // The host comes back to the skip with the walk's registers: the next entry ends the list.
    play({"stage-g-08",
          0x801131E0,
          {},
          list_of({plain}) + Values{{s3, entries}, {s0, entries + 12}, {s4, calling_record}, {s2, 255}, {s6, 0}}},
         {{"the walk ends", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
