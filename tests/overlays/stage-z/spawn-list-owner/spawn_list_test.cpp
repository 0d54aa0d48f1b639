/*
 * Runs the routine at 0x80111B48 and checks which records it asks for, what it writes to them and
 * in what order it touches memory. The helpers lay out a list of 16-byte entries and point the
 * words at 0x8013BEF4 at it; the second argument picks the word, and the walk goes on to a 0xFF
 * byte. An entry's gate byte and the test picked by its code decide whether resident_actor_alloc
 * is asked for a record. A record got this way is filled from the entry and, in the runs for list
 * 2 but not those for list 0, stored in the owner's array at +0xC and counted at +8.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record owner = record(0), made = record(1), other = record(2), list = record(3);
constexpr Address spawn_list = 0x80111B48, resident_actor_alloc = 0x80072DDC, spawn_once_only_actor = 0x80127168,
                  resident_800310F4 = 0x800310F4;
constexpr Address behaviour = 0x80123450;
constexpr Place count = owner.s16(8), progress_800BF871 = mem.u8(0x800BF871), area = mem.u8(0x800BF870),
                progress_800BFE56 = mem.u16(0x800BFE56), byte_873 = mem.u8(0x800BF873);

// Holds the fields of one 16-byte list entry with defaults that spawn, so a case names just the
// fields it changes. The word at +12 is not a member, because entries() writes the same behaviour
// address for each row.
struct Entry {
    // The first three bytes are distinct so that a swapped argument shows up in the expected call
    // (owner, 1, 2, 3). The fourth is copied to +3 of the record, and some of the tests picked by
    // the code read it too.
    u8 alloc_a1 = 1, alloc_a2 = 2, alloc_a3 = 3, byte_3 = 0;
    // The negative y shows that the coordinate is sign-extended before it is widened to 32 bits.
    s16 x = 10, y = -20, z = 30;
    // Code 26 lies past the 22 words that `tests` puts in the first table, so entries with this
    // default spawn without a table being set up. Gate 0 blocks nothing.
    u8 code = 26, gate = 0;
};

/// The list as entries in a row, with its end mark.
Values entries(Record at, std::initializer_list<Entry> rows) {
    Values values;
    for (const Entry& e : rows) {
        // The four groups cover bytes 0 to 3, halfwords 4 to 8, bytes 10 and 11, and the word at
        // 12, which adds up to the 16-byte stride.
        values += {{at.u8(0), {e.alloc_a1, e.alloc_a2, e.alloc_a3, e.byte_3}},
                   {at.s16(4), {e.x, e.y, e.z}},
                   {at.u8(10), {e.code, e.gate}},
                   {at.u32(12), behaviour}};
        // `at` is a by-value copy, so moving it on leaves the caller's record alone.
        at = at + 16;
    }
    // After the loop `at` is one row past the last entry: two rows put the mark at +32, and an
    // empty list has it at +0.
    return values + Values{at.u8(0), 0xFF};
}

Values lists(std::initializer_list<Entry> rows) {
    // All three words point at the same list, so one setup serves a call with list number 0 as
    // well as 2.
    return {{mem.u32(0x8013BEF4), {list, list, list}}, entries(list, rows)};
}

// Expected contents of a record made from a default entry. The coordinates become 16.16 fixed
// point: x = 10 is stored at +0x2C as 10 << 16 = 655360, with the whole part in the upper half.
const Values placed{{made.s32(0x2C), 10 << 16},
                    {made.s32(0x30), -20 << 16},
                    {made.s32(0x34), 30 << 16},
                    {made.u16(0x54), {0, 0, 0}},
                    {made.u32(0x1C), behaviour}};

// Covers the two effects of a spawn, the filled record and its slot in the owner, then the ways
// the second can be missing: no record, list 0 and an empty list.
TEST(SpawnList, SpawnsAndListsTheRecords) {
    // The second row differs in its first and fourth bytes, so calls and records can be told apart
    // by entry.
    const Values two = lists({{}, {.alloc_a1 = 4, .byte_3 = 7}});
    // The count starts at 9 and the record is filled with 0xEE, so the expected zeros and the new
    // count must really be written. When the first request gets 0, the second record goes to slot
    // 0 and the count is 1, so a failed request leaves no gap. In the list 0 case both entries get
    // the same record; its +3 ends at 7, from the later entry, and the count is reset to 0 but not
    // raised.
    play({"stage-z", spawn_list, {owner, 2}, {{count, 9}, fill(made.address, 0x60, 0xEE)}},
         {{.name = "listed",
           .given = two,
           .answers = {resident_actor_alloc, {made, other}},
           .calls = {{resident_actor_alloc, owner, 1, 2, 3}, {resident_actor_alloc, owner, 4, 2, 3}},
           .holds = {placed, {made.u8(3), 0}, {other.u8(3), 7}, {owner.u32(0xC), {made, other}}, {count, 2}},
           .result = 0xFF},
          {.name = "no record for the first entry",
           .given = two,
           .answers = {resident_actor_alloc, {0, other}},
           .holds = {{owner.u32(0xC), {other, 0}}, {count, 1}}},
          {.name = "list 0",
           .given = {two, {a1, 0}},
           .answers = {resident_actor_alloc, made},
           .holds = only({placed, {made.u8(3), 7}, {count, 0}})},
          {.name = "empty", .given = lists({}), .calls = {}, .holds = only({count, 0}), .result = 0xFF}});
}

// The owner's array takes 15 pointers, the last at 0xC + 4 * 14 = 0x44. The walk has to end there
// even when no end mark has been reached, or the next store would land at +0x48.
TEST(SpawnList, StopsListingAtFifteen) {
    Machine machine("stage-z");
    // Seventeen entries leave two beyond the limit, so a stop at the end mark would give 17
    // requests rather than 15.
    machine.given(lists({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}))
        .answer(resident_actor_alloc, made);
    machine.call(spawn_list, owner, 2);
    EXPECT_EQ(machine.count(resident_actor_alloc), 15u);
    // The word after the last slot must still be 0, which shows that nothing was stored past the
    // array.
    EXPECT_THAT(machine, Holds({{count, 15}, {owner.u32(0xC + 4 * 14), made}, {owner.u32(0xC + 4 * 15), 0}}));
}

// Gate 1 blocks an entry when the bit numbered by the area is set in the halfword at 0x800BFE56,
// and gate 2 blocks it while byte 0x800BF873 is nonzero. Gate 3 ignores both.
TEST(SpawnList, GatesOnTheAreaAndByte800BF873) {
    const Calls spawned{{resident_actor_alloc, owner, 1, 2, 3}}, none{};
    // The bit is 1 << (area & 31), as MIPS shifts use the low five bits of the amount. Area 3
    // gives 0x08 and is blocked; area 19 gives 0x80000, which a 16-bit value can't hold, so it
    // spawns even with 0xFFFF; area 32 wraps to bit 0. The table holds the list in its third word
    // alone, which ties argument 2 to that word. In the last case byte 0x800BF871 is 4 and the
    // list still comes from the table.
    play(
        {"stage-z", spawn_list, {owner, 2}, {{mem.u32(0x8013BEF4), {0, 0, list}}}, {{resident_actor_alloc, made}}},
        {{"area bit set", {entries(list, {{.gate = 1}}), {area, 3}, {progress_800BFE56, 0x08}}, {}, none},
         {"another area's bit", {entries(list, {{.gate = 1}}), {area, 2}, {progress_800BFE56, 0x08}}, {}, spawned},
         {"no bit above fifteen", {entries(list, {{.gate = 1}}), {area, 19}, {progress_800BFE56, 0xFFFF}}, {}, spawned},
         {"area 32 is bit 0", {entries(list, {{.gate = 1}}), {area, 32}, {progress_800BFE56, 0x01}}, {}, none},
         {"byte 0x800BF873 set", {entries(list, {{.gate = 2}}), {byte_873, 1}}, {}, none},
         {"gate 2, byte 0x800BF873 clear", {entries(list, {{.gate = 2}})}, {}, spawned},
         {"no gate while byte 0x800BF873 is set",
          {entries(list, {{.gate = 3}}), {byte_873, 1}, {progress_800BFE56, 0xFFFF}},
          {},
          spawned},
         {"byte 0x800BF871 at 4",
          {entries(list, {{.alloc_a1 = 9}}), {progress_800BF871, 4}},
          {},
          {{resident_actor_alloc, owner, 9, 2, 3}}}});
}

// With byte 0x800BF871 at 1, 2 or 3 the entries come from the list at 0x8013BF18, whatever the
// table holds.
TEST(SpawnList, TheFixedListServesByte0x800BF871OneToThree) {
    for (const int value : {1, 2, 3}) {
        Machine machine("stage-z");
        // Both lists are present and differ in their first byte, 1 in the table's list and 5 in
        // the fixed one, so the expected call shows which was walked.
        machine.given({lists({{}}), entries(Record{0x8013BF18}, {{.alloc_a1 = 5}}), {progress_800BF871, value}})
            .answer(resident_actor_alloc, made);
        machine.call(spawn_list, owner, 2);
        EXPECT_THAT(machine, Called({{resident_actor_alloc, owner, 5, 2, 3}})) << value;
        // Records from the fixed list are still stored and counted in the owner, since that
        // depends on the argument.
        EXPECT_THAT(machine, Holds({{count, 1}, {owner.u32(0xC), made}})) << value;
    }
}

/// The tests that the entry's code picks, through the first table and, for the code at 0x80111CE8, the second.
const Values tests{{mem.u32(0x801096AC),
                    {0x80111C64, 0x80111C88, 0x80111CB8, 0x80111CD0, 0x80111CE8, 0x80111DB0, 0x80111DC8, 0x80111DD4,
                     0x80111DE0, 0x80111DEC, 0x80111DF8, 0x80111E10, 0x80111E30, 0x80111E54, 0x80111E68, 0x80111E90,
                     0x80111EA8, 0x80111EE0, 0x80111F08, 0x80111F3C, 0x80111F4C, 0x8011FFF0}},
                   {mem.u32(0x80109714 + 4 * 6), {0x80111D18, 0x80111D24, 0x80111D40, 0x80111D5C, 0x80111D7C}},
                   {mem.u32(0x80109714 + 4 * 12), 0x80111D5C},
                   {mem.u32(0x80109714 + 4 * 20), 0x80111F4C},
                   {mem.u32(0x80109714 + 4 * 53), 0x80111D88}};

// One run of RunsTheEntrysTest. `code` indexes the first table, `byte_3` is the operand of some
// tests and the index into the second table for code 4, and `flags` is the memory they read.
struct Case {
    const char* name;
    u8 code, byte_3;
    Values flags;
    bool spawns;
};

// Checks the outcome of the tests one entry at a time, mostly as pairs on both sides of a limit or
// bit, so a change to a comparison flips at least one case.
TEST(SpawnList, RunsTheEntrysTest) {
    constexpr Place byte_929 = mem.u8(0x800BF929), byte_8CD = mem.u8(0x800BF8CD), byte_9C4 = mem.u8(0x800BF9C4),
                    progress_800BF92B = mem.u8(0x800BF92B), progress_800BFA4D = mem.u8(0x800BFA4D),
                    progress_800BF9C5 = mem.u8(0x800BF9C5);
    // For code 4, k is byte +3. With k = 7 the left side is 7 - 6 = 1: byte 0x20 shifted right by
    // 4 is 2 and passes, while 0x10 gives 1 and fails. With k = 12 the bit is 12 - 10 = 2, mask
    // 0x04, which 0xFB has clear. With k = 9 the amount is -1, taken as 31, a bit no byte has, so
    // it counts as clear and the entry spawns. Code 20 and k = 20 share the address 0x80111F4C,
    // the spawn itself.
    for (const Case& c : std::initializer_list<Case>{
             {"the entry's position copied first", 0, 0, {}, true},
             {"byte +3 at 0 tests byte 0x800BF8CD", 1, 0, {byte_8CD, 255}, false},
             {"byte +3 at 1, byte 0x800BF8CD at 254", 1, 1, {byte_8CD, 254}, false},
             {"byte +3 at 1, byte 0x800BF8CD at 255", 1, 1, {byte_8CD, 255}, true},
             {"other values of byte +3 always", 1, 2, {byte_8CD, 254}, true},
             {"0x800BF929 at 255", 2, 0, {byte_929, 255}, true},
             {"0x800BF929 at 3", 2, 0, {byte_929, 3}, false},
             {"byte 0x800BF924 at 255", 3, 0, {mem.u8(0x800BF924), 255}, false},
             {"byte +3 of 55 and on untested", 4, 55, {}, true},
             {"bit +3 of byte 0x800BF9C4 clear", 4, 6, {byte_9C4, 0xBF}, true},
             {"bit +3 of byte 0x800BF9C4 set", 4, 6, {byte_9C4, 0x40}, false},
             {"k - 6 below byte 0x800BF9C4 shifted right by 4", 4, 7, {byte_9C4, 0x20}, true},
             {"k - 6 below it, bit 0x20 of 0x800BFE56 set", 4, 7, {{byte_9C4, 0x20}, {progress_800BFE56, 0x20}}, false},
             {"k - 6 at byte 0x800BF9C4 shifted right by 4", 4, 7, {byte_9C4, 0x10}, false},
             {"bit 0x20 of 0x800BFE56 clear", 4, 8, {byte_9C4, 0x30}, true},
             {"byte 0x800BF92B set, bit k - 10 clear",
              4,
              12,
              {{progress_800BF92B, 1}, {progress_800BFA4D, 0xFB}},
              true},
             {"byte 0x800BF92B set, bit k - 10 set", 4, 12, {{progress_800BF92B, 1}, {progress_800BFA4D, 0x04}}, false},
             {"byte 0x800BF92B clear", 4, 12, {progress_800BFA4D, 0}, false},
             {"a byte has no bit 31", 4, 9, {{progress_800BF92B, 1}, {progress_800BFA4D, 0xFF}}, true},
             {"bit 0x20 of 0x800BFE56 set", 4, 10, {progress_800BFE56, 0x20}, true},
             {"bit k - 52 of byte 0x800BFA4D", 4, 53, {{progress_800BF92B, 1}, {progress_800BFA4D, 0x02}}, true},
             {"bit k - 52 of byte 0x800BFA4D, byte 0x800BF92B clear", 4, 53, {progress_800BFA4D, 0x02}, false},
             {"second table straight to the spawn", 4, 20, {}, true},
             {"0x800BF8CD at 0", 5, 0, {byte_8CD, 0}, true},
             {"bit 0x02 of byte 0x800BF9C0", 7, 0, {mem.u8(0x800BF9C0), 2}, true},
             {"bit 0x04 of byte 0x800BF9C0 clear", 8, 0, {mem.u8(0x800BF9C0), 0xFB}, false},
             {"byte 0x800BF9C5 at 0", 10, 0, {progress_800BF9C5, 0}, true},
             {"byte 0x800BF9C5 at 5", 11, 0, {progress_800BF9C5, 5}, true},
             {"byte 0x800BF9C5 at 6", 11, 0, {progress_800BF9C5, 6}, false},
             {"byte 0x800BF91C at 255, byte 0x800BF91D not",
              14,
              0,
              {{mem.u8(0x800BF91C), 255}, {mem.u8(0x800BF91D), 254}},
              true},
             {"both at 255", 14, 0, {{mem.u8(0x800BF91C), 255}, {mem.u8(0x800BF91D), 255}}, false},
             {"0x800BF929 with the bit of +3", 16, 2, {byte_929, 0x10}, true},
             {"0x800BF929 with another bit", 16, 2, {byte_929, 0x08}, false},
             {"0x800BF929 at 0", 16, 5, {}, true},
             {"byte 0x800BF917 at 255, byte 0x800BF911 not", 17, 0, {mem.u8(0x800BF917), 255}, true},
             {"byte 0x800BF873 set, bit clear", 18, 3, {{byte_873, 1}, {mem.u8(0x800BFA3D), 0xF7}}, true},
             {"byte 0x800BF873 set, bit set", 18, 3, {{byte_873, 1}, {mem.u8(0x800BFA3D), 0x08}}, false},
             {"byte 0x800BF873 only", 19, 0, {}, false},
             {"straight to the spawn", 20, 0, {}, true},
         }) {
        Machine machine("stage-z");
        // The case's flags come last, on top of the tables and the one-entry list. A fresh Machine
        // per case keeps flags from leaking into the next one.
        machine.given({tests, lists({{.byte_3 = c.byte_3, .code = c.code}}), c.flags})
            .answer(resident_actor_alloc, made);
        machine.call(spawn_list, owner, 2);
        // A count is enough here, because the arguments and the record's contents are checked by
        // the other tests.
        EXPECT_EQ(machine.count(resident_actor_alloc), c.spawns ? 1u : 0u) << c.name;
    }
}

// Pins the order of loads and stores, which the final memory contents can't show.
TEST(SpawnList, ReadsInTheOrderOfItsSteps) {
    constexpr Place byte_A3D = mem.u8(0x800BFA3D);
    const Values byte_873_test{tests, {byte_873, 1}};
    // The count is loaded once per new record, after its behaviour word is stored, and that value
    // serves both as the slot index and for the increment. In the last case byte 0x800BFA3D is
    // loaded before the entry's +3 gives the bit number, and the entry's first byte is read after
    // the test has passed.
    play({"stage-z", spawn_list, {owner, 2}, {}, {{resident_actor_alloc, made}}},
         {{.name = "the area bits before the area",
           .given = {lists({{.gate = 1}}), {area, 2}},
           .accesses = {etc, load(list.u8(11), 1), load(progress_800BFE56), load(area), load(count), etc}},
          {.name = "the count read once for the new record",
           .given = lists({{}}),
           .accesses = {etc, store(made.u32(0x1C), behaviour), load(count, 0), store(owner.u32(0xC), made),
                        store(count, 1), load(list.u8(16), 0xFF), etc}},
          {.name = "byte 0x800BFA3D before byte +3",
           .given = {byte_873_test, lists({{.byte_3 = 3, .code = 18}})},
           .accesses = {etc, load(byte_873), load(byte_A3D), load(list.u8(3)), load(list.u8(0)), etc}}});
}

// Some codes do more than answer yes or no: code 0 copies the position, code 12 may call another
// routine instead of spawning, and code 13 makes a different call altogether.
TEST(SpawnList, SomeTestsDoOtherThings) {
    constexpr Place progress_800BF810 = mem.s16(0x800BF810);
    // Requests are answered with 0, so any write seen comes from the test and not from filling a
    // record. That shows code 0 copying 7, 8, 9 to 0x800BF810 before it is known whether a record
    // is free. For code 12, 0x7F has bit 0x80 clear and spawns, while 0x80 diverts to
    // spawn_once_only_actor(0, 1). Code 21 takes the table's last word, 0x8011FFF0, and control
    // leaves at that address.
    play({"stage-z", spawn_list, {owner, 0}, {tests}, {{resident_actor_alloc, 0}}},
         {{.name = "the entry's position, also when no record is free",
           .given = lists({{.x = 7, .y = 8, .z = 9, .code = 0}}),
           .calls = {resident_actor_alloc},
           .holds = only({{progress_800BF810, {7, 8, 9}}, {count, 0}})},
          {.name = "spawns while the bit is clear",
           .given = {lists({{.code = 12}}), {mem.u8(0x800BF9CC), 0x7F}},
           .calls = {resident_actor_alloc}},
          {.name = "with bit 0x80 set it calls spawn_once_only_actor in place of the spawn",
           .given = {lists({{.code = 12}}), {mem.u8(0x800BF9CC), 0x80}},
           .calls = {{spawn_once_only_actor, 0, 1}}},
          {.name = "makes its call in its place",
           .given = lists({{.code = 13}}),
           .calls = {{resident_800310F4, 0x600, 0}}},
          {.name = "a table word that names no test leaves to the host",
           .given = lists({{.code = 21}}),
           .calls = {},
           .exit = 0x8011FFF0}});
}

}  // namespace
}  // namespace test
