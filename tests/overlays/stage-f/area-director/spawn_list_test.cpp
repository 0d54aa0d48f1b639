#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record director = record(0), spawned = record(1);
constexpr Address spawn_list = 0x801138D0, resident_actor_alloc = 0x80072DDC, routine = 0x80120000;
constexpr Address lists = 0x801321D4, tests = 0x80109484, entries = 0x80140000;
constexpr Place count = director.s16(8), area = mem.u8(0x800BF870), areas = mem.u16(0x800BFE56),
                grey = mem.u8(0x800BF873), style = mem.u8(0x800BF84D), phase = mem.u8(0x800BF9D6),
                grey_bits = mem.u8(0x800BFA3D);

struct Entry {
    u8 pool, category, kind, variant;
    s16 x, y, z;
    u8 test, gate;
};

/// The list at `entries`, ended by 255, and lists 0 to 13 all pointing at it.
Values list_of(std::initializer_list<Entry> list) {
    Values values{{mem.u32(lists),
                   {entries, entries, entries, entries, entries, entries, entries, entries, entries, entries, entries,
                    entries, entries, entries}},
                  {mem.u32(tests),
                   {0x801139D0, 0x80113A0C, 0x80113A28, 0x80113A40, 0x80113A5C, 0x80113A68, 0x80113A80, 0x80113A98,
                    0x80113AC0, 0x80113AE8, 0x80113B14, 0x80113B3C, 0x80113B4C}}};
    Address at = entries;
    for (const Entry& e : list) {
        values = values
                 + Values{{mem.u8(at), {e.pool, e.category, e.kind, e.variant}},
                          {mem.s16(at + 4), {e.x, e.y, e.z}},
                          {mem.u8(at + 10), {e.test, e.gate}},
                          {mem.u32(at + 12), routine}};
        at += 16;
    }
    return values + Values{{mem.u8(at), 255}};
}

constexpr Entry plain{1, 2, 3, 4, -5, 6, 7, 25, 0};

TEST(SpawnList, PlacesAndRecords) {
    const Values made{{spawned.s32(0x2C), s32(0xFFFB0000)}, {spawned.s32(0x30), 6 << 16}, {spawned.s32(0x34), 7 << 16},
                      {spawned.s16(0x54), {0, 0, 0}},       {spawned.u8(3), 4},           {spawned.u32(0x1C), routine}};
    play({"stage-f-01 stage-f-02", spawn_list, {director, 0}, {{count, 5}}, {{resident_actor_alloc, spawned}}},
         {
             {"an empty list", list_of({}), {}, {}, only({count, 0})},
             {"the base list records nothing",
              list_of({plain}),
              {},
              {{resident_actor_alloc, director, 1, 2, 3}},
              only(Values{{count, 0}} + made)},
             {"no actor free",
              list_of({plain, plain}),
              {{resident_actor_alloc, 0}},
              {resident_actor_alloc, resident_actor_alloc},
              only({count, 0})},
         });
    play({"stage-f-01",
          spawn_list,
          {director, 13},
          list_of({plain, plain, plain}),
          {{resident_actor_alloc, {spawned, 0, spawned + 0x100}}}},
         {{"another list records what it makes",
           {},
           {},
           {resident_actor_alloc, resident_actor_alloc, resident_actor_alloc},
           {{count, 2}, {director.u32(0xC), {spawned, spawned + 0x100}}}}});
}

TEST(SpawnList, RecordsAtMostFifteen) {
    Machine machine("stage-f-01");
    machine
        .given(list_of({plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain, plain,
                        plain, plain, plain, plain}))
        .answer(resident_actor_alloc, spawned);
    machine.call(spawn_list, director, 1);
    EXPECT_EQ(machine.count(resident_actor_alloc), 15);
    EXPECT_EQ(machine[count], 15);
    EXPECT_EQ(machine[director.u32(0x0C + 4 * 14)], spawned);
    machine.call(spawn_list, director, 0);
    EXPECT_EQ(machine.count(resident_actor_alloc), 17);
}

TEST(SpawnList, GatesAndConditions) {
    auto with = [](Entry e, Values more) { return list_of({e}) + more; };
    Entry area_gated = plain, grey_gated = plain, place_entry = plain, early = plain, grey_object = plain,
          direct = plain, bit_tail = plain, foreign = plain;
    area_gated.gate = 1, grey_gated.gate = 2, place_entry.test = 0, early.test = 1, grey_object.test = 8;
    grey_object.variant = 2, direct.test = 12, bit_tail.test = 4, foreign.test = 24;
    play({"stage-f-01", spawn_list, {director, 10}, {}, {{resident_actor_alloc, spawned}}},
         {
             {"area bit set", with(area_gated, {{area, 3}, {areas, 0x0008}}), {}, {}},
             {"other areas' bits set", with(area_gated, {{area, 3}, {areas, 0x0007}}), {}, {resident_actor_alloc}},
             {.name = "the area bits before the area number",
              .given = with(area_gated, {{area, 3}, {areas, 0x0008}}),
              .accesses = {etc, load(areas), load(area), etc}},
             {"grey", with(grey_gated, {{grey, 1}}), {}, {}},
             {"not grey", with(grey_gated, {}), {}, {resident_actor_alloc}},
             {"the list's place, even with no actor",
              with(place_entry, {}),
              {{resident_actor_alloc, 0}},
              {resident_actor_alloc},
              only({{count, 0}, {style, 1}, {mem.s16(0x800BF810), {-5, 6, 7}}})},
             {"early phase", with(early, {{phase, 7}}), {}, {resident_actor_alloc}},
             {"too late", with(early, {{phase, 8}}), {}, {}},
             {"a grey object not yet taken",
              with(grey_object, {{grey, 1}, {grey_bits, 0xFB}}),
              {},
              {resident_actor_alloc}},
             {"taken", with(grey_object, {{grey, 1}, {grey_bits, 0x04}}), {}, {}},
             {"by the table alone", with(direct, {}), {}, {resident_actor_alloc}},
             {"the second of a pair", with(bit_tail, {{mem.u8(0x800BFA45), 2}}), {}, {}},
             {.name = "a foreign word",
              .given = with(foreign, {{mem.u32(tests + 4 * 24), 0x80100000}}),
              .exit = 0x80100000},
         });
}

/// The progress bytes that the tests 2 to 11 of the table read, each on both sides of its threshold.
TEST(SpawnList, EveryTest) {
    struct Case {
        const char* name;
        u8 test;
        Values given;
        bool spawns;
    };
    const Place progress_9D6 = mem.u8(0x800BF9D6), pair_begun = mem.u8(0x800BF8D8), pair_bits = mem.u8(0x800BFA45),
                single = mem.u8(0x800BF90F), trigger = mem.u8(0x800BFA29), either = mem.u8(0x800BF913),
                other = mem.u8(0x800BF8EF), byte_BFA4E = mem.u8(0x800BFA4E), event = mem.u8(0x800BFA48),
                data_block_flag = mem.u8(0x800BF8AE), counted_byte = mem.u8(0x800BF93C),
                progress_800BF9D4 = mem.u8(0x800BF9D4);
    const Case cases[] = {
        {"phase 9", 2, {progress_9D6, 9}, true},
        {"phase 8", 2, {progress_9D6, 8}, false},
        {"pair not begun", 3, {}, false},
        {"pair begun", 3, {{pair_begun, 1}, {pair_bits, 0xFE}}, true},
        {"first of the pair taken", 3, {{pair_begun, 1}, {pair_bits, 1}}, false},
        {"second of the pair free", 4, {pair_bits, 0xFD}, true},
        {"task not done", 5, {single, 254}, true},
        {"task done", 5, {single, 255}, false},
        {"trigger at 10", 6, {trigger, 10}, true},
        {"trigger at 9", 6, {trigger, 9}, false},
        {"first open", 7, {{either, 0}, {other, 255}}, true},
        {"second open", 7, {{either, 255}, {other, 0}}, true},
        {"both done", 7, {{either, 255}, {other, 255}}, false},
        {"0x800BFA4E below 3", 9, {{byte_BFA4E, 2}, {event, 2}}, true},
        {"event not at 2", 9, {{byte_BFA4E, 3}, {event, 1}}, true},
        {"both against", 9, {{byte_BFA4E, 3}, {event, 2}}, false},
        {"flag clear", 10, {}, false},
        {"flag set, byte 0x800BF93C open", 10, {{data_block_flag, 1}, {counted_byte, 0}}, true},
        {"flag set, byte 0x800BF93C at 255", 10, {{data_block_flag, 1}, {counted_byte, 255}}, false},
        {"none out", 11, {}, true},
        {"one out", 11, {progress_800BF9D4, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entry entry = plain;
        entry.test = c.test;
        Machine machine("stage-f-01");
        machine.given(list_of({entry}) + c.given).answer(resident_actor_alloc, spawned);
        machine.call(spawn_list, director, 0);
        EXPECT_EQ(machine.count(resident_actor_alloc), c.spawns ? 1u : 0u);
    }
}

TEST(SpawnList, PlaceStyleOnlyForItsList) {
    Entry place_entry = plain;
    place_entry.test = 0;
    Machine machine("stage-f-01");
    machine.given(list_of({place_entry}) + Values{{style, 1}}).answer(resident_actor_alloc, spawned);
    machine.call(spawn_list, director, 9);
    EXPECT_EQ(machine[style], 0);
    EXPECT_EQ(machine[mem.s16(0x800BF814)], 7);
}

}  // namespace
}  // namespace test
