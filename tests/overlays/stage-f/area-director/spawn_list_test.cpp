/*
 * Checks how spawn_list walks one list of 16-byte entries, chosen by number, and makes an actor
 * from each entry that passes its gate and its condition. The tests supply the allocator's
 * answers, so they can check both the arguments it gets and the fields written into the record it
 * returns. list_of puts the list and both lookup tables into memory, and each test then varies the
 * list number, an entry or the progress bytes. The list number does more than choose a list: list
 * 0 keeps no pointers in the director, and condition 0 stores 1 in 0x800BF84D for list 10 but 0
 * for list 9.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record director = record(0), spawned = record(1);
constexpr Address spawn_list = 0x801138D0, resident_actor_alloc = 0x80072DDC, routine = 0x80120000;
constexpr Address spawn_list_table = 0x801321D4, condition_table = 0x80109484, entries = 0x80140000;
constexpr Place recorded_count = director.s16(8), area_number = mem.u8(0x800BF870),
                progress_800BFE56 = mem.u16(0x800BFE56), progress_800BF873 = mem.u8(0x800BF873),
                progress_800BF84D = mem.u8(0x800BF84D), progress_800BF9D6 = mem.u8(0x800BF9D6),
                progress_800BFA3D = mem.u8(0x800BFA3D);

// The first 12 bytes of an entry; list_of adds the routine's address as the last four. alloc_a1
// shares its byte with the end mark, so 255 there would end the list. The first three bytes become
// allocator arguments, while sub_kind goes into the new record at +3.
struct Entry {
    u8 alloc_a1, alloc_a2, kind, sub_kind;
    s16 x, y, z;
    u8 condition, gate;
};

/// The list at `entries`, ended by 255, and lists 0 to 13 all pointing at it.
Values list_of(std::initializer_list<Entry> list) {
    // Fourteen equal pointers let a test pass any list number from 0 to 13 and still get the same
    // entries. The second table holds the code addresses for conditions 0 to 12, indexed by the
    // entry's condition byte.
    Values values{{mem.u32(spawn_list_table),
                   {entries, entries, entries, entries, entries, entries, entries, entries, entries, entries, entries,
                    entries, entries, entries}},
                  {mem.u32(condition_table),
                   {0x801139D0, 0x80113A0C, 0x80113A28, 0x80113A40, 0x80113A5C, 0x80113A68, 0x80113A80, 0x80113A98,
                    0x80113AC0, 0x80113AE8, 0x80113B14, 0x80113B3C, 0x80113B4C}}};
    Address at = entries;
    for (const Entry& e : list) {
        values = values
                 + Values{{mem.u8(at), {e.alloc_a1, e.alloc_a2, e.kind, e.sub_kind}},
                          {mem.s16(at + 4), {e.x, e.y, e.z}},
                          {mem.u8(at + 10), {e.condition, e.gate}},
                          {mem.u32(at + 12), routine}};
        at += 16;
    }
    // The end mark takes the place of the next entry's first byte. With no entries it sits at
    // `entries` itself, which makes an empty list.
    return values + Values{{mem.u8(at), 255}};
}

// Condition 25 lies beyond the condition table, whose index 24 is still followed in the foreign
// word row, so this entry spawns without looking at progress. Gate 0 does not hold it back either.
constexpr Entry plain{1, 2, 3, 4, -5, 6, 7, 25, 0};

TEST(SpawnList, PlacesAndRecords) {
    // Each coordinate goes into the upper half of a 32-bit word: -5 becomes 0xFFFB0000 and 6
    // becomes 0x00060000.
    const Values made{{spawned.s32(0x2C), s32(0xFFFB0000)}, {spawned.s32(0x30), 6 << 16}, {spawned.s32(0x34), 7 << 16},
                      {spawned.s16(0x54), {0, 0, 0}},       {spawned.u8(3), 4},           {spawned.u32(0x1C), routine}};
    // The count starts at 5 so that the expected 0 proves a reset, even for an empty list. A
    // failed allocation writes no actor fields, and the walk still goes on to the next entry.
    play({"stage-f-01 stage-f-02", spawn_list, {director, 0}, {{recorded_count, 5}}, {{resident_actor_alloc, spawned}}},
         {
             {"an empty list", list_of({}), {}, {}, only({recorded_count, 0})},
             {"list 0 records nothing",
              list_of({plain}),
              {},
              {{resident_actor_alloc, director, 1, 2, 3}},
              only(Values{{recorded_count, 0}} + made)},
             {"allocations that fail",
              list_of({plain, plain}),
              {{resident_actor_alloc, 0}},
              {resident_actor_alloc, resident_actor_alloc},
              only({recorded_count, 0})},
         });
    // The second of three allocations fails. The two pointers are still packed side by side from
    // +0xC and the count is 2, so the count doubles as the next free slot.
    play({"stage-f-01",
          spawn_list,
          {director, 13},
          list_of({plain, plain, plain}),
          {{resident_actor_alloc, {spawned, 0, spawned + 0x100}}}},
         {{"a nonzero list records what it makes",
           {},
           {},
           {resident_actor_alloc, resident_actor_alloc, resident_actor_alloc},
           {{recorded_count, 2}, {director.u32(0xC), {spawned, spawned + 0x100}}}}});
}

TEST(SpawnList, RecordsAtMostFifteen) {
    Machine machine("stage-f-01");
    // Seventeen entries, two more than the director can record.
    machine
        .given(list_of({plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain,
                        plain, plain, plain, plain}))
        .answer(resident_actor_alloc, spawned);
    // A nonzero list stops at fifteen recorded actors, and the sixteenth entry never reaches the
    // allocator. The last pointer is at 0x0C + 4 * 14 = 0x44.
    machine.call(spawn_list, director, 1);
    EXPECT_EQ(machine.count(resident_actor_alloc), 15);
    EXPECT_EQ(machine[recorded_count], 15);
    EXPECT_EQ(machine[director.u32(0x0C + 4 * 14)], spawned);
    // List 0 records nothing and so has no such limit: all seventeen entries are allocated. The
    // count of 17 covers this call alone, without the fifteen before it.
    machine.call(spawn_list, director, 0);
    EXPECT_EQ(machine.count(resident_actor_alloc), 17);
}

TEST(SpawnList, GatesAndConditions) {
    // This local `with` hides the helper of that name used in call lists elsewhere. Here it joins
    // a list of one entry to the progress bytes that the entry is judged by.
    auto with = [](Entry e, Values more) { return list_of({e}) + more; };
    Entry area_gated = plain, gated_on_873 = plain, copying = plain, below_8 = plain, bit_of_BFA3D = plain,
          direct = plain, bit_tail = plain, foreign = plain;
    area_gated.gate = 1, gated_on_873.gate = 2, copying.condition = 0, below_8.condition = 1;
    bit_of_BFA3D.condition = 8, bit_of_BFA3D.sub_kind = 2, direct.condition = 12, bit_tail.condition = 4;
    foreign.condition = 24;
    // Gate 1 uses the area number as a bit index: area 3 tests 1 << 3, so 0x0008 stops the entry
    // and 0x0007 lets it through. Condition 8 does the same with the sub-kind, where 2 tests 0x04.
    // Condition 0 copies the position to 0x800BF810 even when the allocator answers 0, so the copy
    // does not depend on an actor being made.
    play({"stage-f-01", spawn_list, {director, 10}, {}, {{resident_actor_alloc, spawned}}},
         {
             {"area bit set", with(area_gated, {{area_number, 3}, {progress_800BFE56, 0x0008}}), {}, {}},
             {"other bits of the area bits set",
              with(area_gated, {{area_number, 3}, {progress_800BFE56, 0x0007}}),
              {},
              {resident_actor_alloc}},
             {.name = "the area bits before the area number",
              .given = with(area_gated, {{area_number, 3}, {progress_800BFE56, 0x0008}}),
              .accesses = {etc, load(progress_800BFE56), load(area_number), etc}},
             {"gate 2, 0x800BF873 set", with(gated_on_873, {{progress_800BF873, 1}}), {}, {}},
             {"gate 2, 0x800BF873 clear", with(gated_on_873, {}), {}, {resident_actor_alloc}},
             {"condition 0 copies the entry's halves, even with no actor",
              with(copying, {}),
              {{resident_actor_alloc, 0}},
              {resident_actor_alloc},
              only({{recorded_count, 0}, {progress_800BF84D, 1}, {mem.s16(0x800BF810), {-5, 6, 7}}})},
             {"0x800BF9D6 below 8", with(below_8, {{progress_800BF9D6, 7}}), {}, {resident_actor_alloc}},
             {"0x800BF9D6 at 8", with(below_8, {{progress_800BF9D6, 8}}), {}, {}},
             {"0x800BF873 set, the sub-kind's bit of 0x800BFA3D clear",
              with(bit_of_BFA3D, {{progress_800BF873, 1}, {progress_800BFA3D, 0xFB}}),
              {},
              {resident_actor_alloc}},
             {"that bit set", with(bit_of_BFA3D, {{progress_800BF873, 1}, {progress_800BFA3D, 0x04}}), {}, {}},
             {"by the table alone", with(direct, {}), {}, {resident_actor_alloc}},
             {"bit 1 of 0x800BFA45 set", with(bit_tail, {{mem.u8(0x800BFA45), 2}}), {}, {}},
             {.name = "a foreign word",
              .given = with(foreign, {{mem.u32(condition_table + 4 * 24), 0x80100000}}),
              .exit = 0x80100000},
         });
}

/// The progress bytes that the conditions 2 to 11 of the table read, each on both sides of its threshold.
TEST(SpawnList, EveryCondition) {
    struct Case {
        const char* name;
        u8 condition;
        Values given;
        bool spawns;
    };
    const Place progress_800BF8D8 = mem.u8(0x800BF8D8), progress_800BFA45 = mem.u8(0x800BFA45),
                progress_800BF90F = mem.u8(0x800BF90F), progress_800BFA29 = mem.u8(0x800BFA29),
                progress_800BF913 = mem.u8(0x800BF913), progress_800BF8EF = mem.u8(0x800BF8EF),
                progress_800BFA4E = mem.u8(0x800BFA4E), progress_800BFA48 = mem.u8(0x800BFA48),
                progress_800BF8AE = mem.u8(0x800BF8AE), progress_800BF93C = mem.u8(0x800BF93C),
                progress_800BF9D4 = mem.u8(0x800BF9D4);
    // Condition 8, and condition 4 with its bit set, are covered in GatesAndConditions. A value of
    // 8 in 0x800BF9D6 fails condition 2 here and condition 1 there, so it spawns neither kind of
    // entry. Bytes such as 0xFE and 0xFD clear just the tested bit, which shows that the other
    // bits are ignored.
    const Case cases[] = {
        {"0x800BF9D6 at 9", 2, {progress_800BF9D6, 9}, true},
        {"0x800BF9D6 at 8", 2, {progress_800BF9D6, 8}, false},
        {"0x800BF8D8 clear", 3, {}, false},
        {"0x800BF8D8 set, bit 0 of 0x800BFA45 clear", 3, {{progress_800BF8D8, 1}, {progress_800BFA45, 0xFE}}, true},
        {"bit 0 set", 3, {{progress_800BF8D8, 1}, {progress_800BFA45, 1}}, false},
        {"bit 1 of 0x800BFA45 clear", 4, {progress_800BFA45, 0xFD}, true},
        {"0x800BF90F below 255", 5, {progress_800BF90F, 254}, true},
        {"0x800BF90F at 255", 5, {progress_800BF90F, 255}, false},
        {"0x800BFA29 at 10", 6, {progress_800BFA29, 10}, true},
        {"0x800BFA29 at 9", 6, {progress_800BFA29, 9}, false},
        {"0x800BF913 below 255", 7, {{progress_800BF913, 0}, {progress_800BF8EF, 255}}, true},
        {"0x800BF8EF below 255", 7, {{progress_800BF913, 255}, {progress_800BF8EF, 0}}, true},
        {"both at 255", 7, {{progress_800BF913, 255}, {progress_800BF8EF, 255}}, false},
        {"0x800BFA4E below 3", 9, {{progress_800BFA4E, 2}, {progress_800BFA48, 2}}, true},
        {"0x800BFA48 not 2", 9, {{progress_800BFA4E, 3}, {progress_800BFA48, 1}}, true},
        {"0x800BFA4E at 3 and 0x800BFA48 at 2", 9, {{progress_800BFA4E, 3}, {progress_800BFA48, 2}}, false},
        {"0x800BF8AE clear", 10, {}, false},
        {"0x800BF8AE set, 0x800BF93C below 255", 10, {{progress_800BF8AE, 1}, {progress_800BF93C, 0}}, true},
        {"0x800BF8AE set, 0x800BF93C at 255", 10, {{progress_800BF8AE, 1}, {progress_800BF93C, 255}}, false},
        {"0x800BF9D4 at 0", 11, {}, true},
        {"0x800BF9D4 at 1", 11, {progress_800BF9D4, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entry entry = plain;
        entry.condition = c.condition;
        // A new machine for each case keeps the progress bytes of one case from reaching the next.
        Machine machine("stage-f-01");
        machine.given(list_of({entry}) + c.given).answer(resident_actor_alloc, spawned);
        machine.call(spawn_list, director, 0);
        EXPECT_EQ(machine.count(resident_actor_alloc), c.spawns ? 1u : 0u);
    }
}

TEST(SpawnList, OnlyList10SetsByte800BF84D) {
    Entry copying = plain;
    copying.condition = 0;
    Machine machine("stage-f-01");
    // The byte starts at 1, so reading 0 afterwards proves that list 9 writes it and does not
    // merely leave it alone. The position is still copied: 0x800BF814 is the third half from
    // 0x800BF810 and receives z, which is 7.
    machine.given(list_of({copying}) + Values{{progress_800BF84D, 1}}).answer(resident_actor_alloc, spawned);
    machine.call(spawn_list, director, 9);
    EXPECT_EQ(machine[progress_800BF84D], 0);
    EXPECT_EQ(machine[mem.s16(0x800BF814)], 7);
}

}  // namespace
}  // namespace test
