/*
 * Checks the driver that sets up an area and the routine that spawns the actors of a list. The
 * driver's state byte leads from the set-up, which spawns list 0 and in one case list 3, to a
 * per-frame state that can spawn the list named by +3 again. The spawn routine walks 16-byte
 * entries up to a 0xFF, runs the entry's condition, allocates a child and fills it in. The tests
 * plant entries with `lists` and vary conditions, flag bytes and the allocator's answers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record owner = record(0), child = record(1), other = record(2), list = record(3);
constexpr Address area_set_up_driver = 0x801167AC, spawn_list = 0x80115CB0, resident_actor_alloc = 0x80072DDC,
                  animate_palettes = 0x80115B88;
// check_main_actor_triggers (stage D): "the per-frame routine"
constexpr Address resident_80026AD0 = 0x80026AD0, resident_80026A68 = 0x80026A68,
                  check_main_actor_triggers = 0x80116094, build_circle_point_table = 0x8013EDD0;
constexpr Address behaviour = 0x80123450;
// The owner keeps pointers to its children from +0xC on, one word each, and their number in
// recorded_count.
constexpr Place state = owner.u8(4), list_index = owner.u8(3), recorded_count = owner.s16(8),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);

TEST(AreaSetUp, SetUpSpawnsItsLists) {
    // animate_palettes gets 0 during the set-up and 1 in the frames after it.
    const Calls opening{{0x8004D8D8, 0, 0}, {animate_palettes, 0}, build_circle_point_table};
    // `with` gives the values expected at the moment of the call: the state is already 1 when list
    // 0 is spawned. For list 3 the order matters too, as +3 holds 3 before the call while +5 is
    // still 0 and becomes 3 only afterwards. List 3 needs 0x800BF816 set and 0x800BF817 at 2
    // together.
    play({"stage-d-12", area_set_up_driver, {owner}},
         {{.name = "list 0 only",
           .calls = {{spawn_list, owner, 0, 1, with({{state, 1}, {v0, 1}})}, opening},
           .holds = only({state, 1})},
          {.name = "byte 0x800BF817 at 2 spawns list 3",
           .given = {{progress_800BF816, 1}, {progress_800BF817, 2}},
           .calls = {{spawn_list, owner, 0},
                     {spawn_list, owner, 3, with({{list_index, 3}, {owner.u8(5), 0}, {v0, 3}})},
                     opening},
           .holds = only({{state, 1}, {list_index, 3}, {owner.u8(5), 3}})},
          {"byte 0x800BF817 at 3",
           {{progress_800BF816, 1}, {progress_800BF817, 3}},
           {},
           {{spawn_list, owner, 0}, opening},
           only({state, 1})},
          {"byte 0x800BF816 clear, byte 0x800BF817 at 2",
           {progress_800BF817, 2},
           {},
           {{spawn_list, owner, 0}, opening},
           only({state, 1})}});
}

TEST(AreaSetUp, RespawnsOnANonzeroAnswerOfResident80026AD0AndEnds) {
    // The 5 in +3 comes back as the list number of the respawn, which shows that it is taken from
    // the record.
    const Values running{{state, 1}, {list_index, 5}};
    const Calls each_frame{{check_main_actor_triggers, owner}, {resident_80026A68, owner}, {animate_palettes, 1}};
    // The respawn comes before the per-frame calls and does not replace them: they run on either
    // answer. States 2 and 4 do nothing, and state 3 hands the owner to 0x8007ADD0.
    play({"stage-d-12", area_set_up_driver, {owner}, running},
         {{"resident_80026AD0 answers nonzero",
           {},
           {{resident_80026AD0, 1}},
           {{resident_80026AD0, owner}, {spawn_list, owner, 5}, each_frame},
           only()},
          {"resident_80026AD0 answers 0", {}, {}, {{resident_80026AD0, owner}, each_frame}, only()},
          {"idle", {state, 2}, {}, {}, only()},
          {"state 3", {state, 3}, {}, {{0x8007ADD0, owner}}, only()},
          {"state 4", {state, 4}, {}, {}, only()}});
}

// One spawn entry without its last word, the child's behaviour at +12, which `entries` adds. The
// defaults spawn unconditionally, because condition kind 19 lies past the sixteen words of the
// condition table.
struct Entry {
    u8 alloc_a1 = 1, alloc_a2 = 2, kind = 3, variant = 0;  // +0x00 to +0x02 are a1 to a3 of the allocator
    s16 x = 10, y = -20, z = 30;
    u8 condition_kind = 19;
};

// Lays the rows out 16 bytes apart and puts 0xFF in the first byte after them, so an empty list is
// that byte alone. An alloc_a1 of 0xFF would therefore end the list early.
Values entries(Record at, std::initializer_list<Entry> rows) {
    Values values;
    for (const Entry& e : rows) {
        values += {{at.u8(0), {e.alloc_a1, e.alloc_a2, e.kind, e.variant}},
                   {at.s16(4), {e.x, e.y, e.z}},
                   {at.u8(10), e.condition_kind},
                   {at.u32(12), behaviour}};
        // `at` is the function's own copy, so the caller's record does not move.
        at = at + 16;
    }
    return values + Values{at.u8(0), 0xFF};
}

/// The list as lists 0 to 3.
Values lists(std::initializer_list<Entry> rows) {
    // All four pointers lead to the same entries, so the list number changes what happens to the
    // children, not which entries are read.
    return {{mem.u32(0x80148064), {list, list, list, list}}, entries(list, rows)};
}

// The entry's x, y and z become 16.16 values in the child, and the three halfwords from +0x54 are
// cleared.
const Values placed{{child.s32(0x2C), 10 << 16},
                    {child.s32(0x30), -20 << 16},
                    {child.s32(0x34), 30 << 16},
                    {child.u16(0x54), {0, 0, 0}},
                    {child.u32(0x1C), behaviour}};

TEST(SpawnList, SpawnsAndListsTheChildren) {
    const Values two = lists({{}, {.alloc_a1 = 4, .variant = 7}});
    // The child starts out filled with 0xEE and the count at 9, so the cleared halfwords and the
    // new count cannot be leftovers. A failed allocation leaves no gap: after the answers 0 and
    // `other`, `other` takes the first slot and the count is 1. In the row for list 0 the
    // allocator answers `child` twice, so variant 7 of the second entry replaces the 0 of the
    // first, and no pointer is recorded.
    play(
        {"stage-d-12", spawn_list, {owner, 2}, {{recorded_count, 9}, fill(child.address, 0x60, 0xEE)}},
        {{.name = "listed",
          .given = two,
          .answers = {resident_actor_alloc, {child, other}},
          .calls = {{resident_actor_alloc, owner, 1, 2, 3}, {resident_actor_alloc, owner, 4, 2, 3}},
          .holds = {placed, {child.u8(3), 0}, {other.u8(3), 7}, {owner.u32(0xC), {child, other}}, {recorded_count, 2}}},
         {.name = "resident_actor_alloc answers 0 for the first entry",
          .given = two,
          .answers = {resident_actor_alloc, {0, other}},
          .holds = {{owner.u32(0xC), {other, 0}}, {recorded_count, 1}}},
         {.name = "list 0",
          .given = {two, {a1, 0}},
          .answers = {resident_actor_alloc, child},
          .holds = only({placed, {child.u8(3), 7}, {recorded_count, 0}})},
         {.name = "empty", .given = lists({}), .calls = {}, .holds = only({recorded_count, 0})}});
}

TEST(SpawnList, ListsFifteenAtMost) {
    // Seventeen entries are offered. List 2 stops after fifteen children, while list 0, which
    // records none, makes all seventeen.
    for (const int number : {2, 0}) {
        Machine machine("stage-d-12");
        machine.given(lists({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}))
            .answer(resident_actor_alloc, child);
        machine.call(spawn_list, owner, number);
        EXPECT_EQ(machine.count(resident_actor_alloc), number ? 15u : 17u);
        // +0xC + 4 * 15 = +0x48 is the word behind the fifteenth pointer; it has to stay 0 for
        // both lists.
        EXPECT_THAT(machine, Holds({{recorded_count, number ? 15 : 0}, {owner.u32(0xC + 4 * 15), 0}}));
    }
}

/// The conditions that the entry's condition kind picks, as the overlay's table lists them.
const Values spawn_condition_table{
    {mem.u32(0x80109688),
     {0x80115D68, 0x80115D8C, 0x80115D98, 0x80115DCC, 0x80115E0C, 0x80115E78, 0x80115E94, 0x80115EAC, 0x80115EC4,
      0x80115EDC, 0x80115F30, 0x80115F48, 0x80115F60, 0x80115FB0, 0x80115FC4, 0x8011FFF0}}};

// One condition to try: `flags` holds the bytes that it tests, and `spawns` says whether the
// allocator is to be reached.
struct Case {
    const char* name;
    u8 condition_kind, variant;
    Values flags;
    bool spawns;
};

TEST(SpawnList, RunsTheEntrysCondition) {
    constexpr Place child_spawn_flags = mem.u8(0x800BF9E3), progress_800BF9E5 = mem.u8(0x800BF9E5),
                    progress_800BF8BC = mem.u8(0x800BF8BC), progress_800BF9EF = mem.u8(0x800BF9EF),
                    progress_800BF8B8 = mem.u8(0x800BF8B8);
    // Kind 2 tests bit variant - 3: variant 4 gives bit 1, the mask 0x02. Variant 0 gives a shift
    // by -3, of which the processor keeps the low five bits, 29, so even 0xFF shifts out to 0 and
    // nothing spawns. Kinds 4 and 11 have the opposite sense: there a set bit keeps the child
    // away. Kind 5 masks with 0x30 and passes at 0x10: 0xDF gives 0x10, but 0x30 stays 0x30 and
    // fails.
    for (const Case& c : std::initializer_list<Case>{
             {"the copy to 0x800BF810", 0, 0, {}, true},
             {"0x800BF89C at 2", 1, 0, {mem.u8(0x800BF89C), 2}, true},
             {"0x800BF89C at 4", 1, 0, {mem.u8(0x800BF89C), 4}, false},
             {"0x800BF8BC at 0xFF", 2, 4, {{progress_800BF8BC, 0xFF}, {child_spawn_flags, 0xFF}}, false},
             {"bit v - 3 of child_spawn_flags set", 2, 4, {{progress_800BF8BC, 0}, {child_spawn_flags, 0x02}}, true},
             {"bit v - 3 of child_spawn_flags clear", 2, 4, {{progress_800BF8BC, 0}, {child_spawn_flags, 0xFD}}, false},
             {"variant 0 shifts by 29", 2, 0, {{progress_800BF8BC, 0}, {child_spawn_flags, 0xFF}}, false},
             {"v = 0 with 0x800BF9EF at 0", 3, 0, {progress_800BF9EF, 0}, true},
             {"v = 0 with 0x800BF9EF at 1", 3, 0, {progress_800BF9EF, 1}, false},
             {"v = 1 with 0x800BF9EF at 1", 3, 1, {progress_800BF9EF, 1}, true},
             {"v = 1 with 0x800BF9EF at 2", 3, 1, {progress_800BF9EF, 2}, false},
             {"v = 2 always", 3, 2, {progress_800BF9EF, 7}, true},
             {"v below 2 with 0x800BF9E5 below 2", 4, 1, {progress_800BF9E5, 1}, false},
             {"v below 2 with bit v clear", 4, 1, {{progress_800BF9E5, 2}, {child_spawn_flags, 0xFD}}, true},
             {"v below 2 with bit v set", 4, 1, {{progress_800BF9E5, 2}, {child_spawn_flags, 0x02}}, false},
             {"variant 20 while 0x800BF9E0 is below 17", 4, 20, {mem.u8(0x800BF9E0), 16}, true},
             {"variant 20 with 0x800BF9E0 at 17", 4, 20, {mem.u8(0x800BF9E0), 17}, false},
             {"other variants always", 4, 5, {progress_800BF9E5, 0}, true},
             {"0x800BF9DF AND 0x30 at 0x10", 5, 0, {mem.u8(0x800BF9DF), 0xDF}, true},
             {"0x800BF9DF AND 0x30 at 0x30", 5, 0, {mem.u8(0x800BF9DF), 0x30}, false},
             {"0x800BFAD8 set", 6, 0, {mem.u8(0x800BFAD8), 1}, true},
             {"0x800BF9E5 at 4", 7, 0, {progress_800BF9E5, 4}, true},
             {"0x800BF9E5 at 2", 8, 0, {progress_800BF9E5, 2}, true},
             {"0x800BF9E5 at 3", 8, 0, {progress_800BF9E5, 3}, false},
             {"0x800BF8B8 not 0xFF", 9, 0, {progress_800BF8B8, 0}, true},
             {"0x800BF8B8 at 0xFF", 9, 0, {progress_800BF8B8, 0xFF}, false},
             {"v = 1 with 0x800BF8B8 at 0xFF and the sequence progress byte 0", 9, 1, {progress_800BF8B8, 0xFF}, true},
             {"v = 1 with the sequence progress byte set",
              9,
              1,
              {{progress_800BF8B8, 0xFF}, {mem.u8(0x800BF9DE), 1}},
              false},
             {"0x800BF8F7 at 0xFF", 10, 0, {mem.u8(0x800BF8F7), 0xFF}, false},
             {"bit of the variant set", 11, 3, {mem.u8(0x800BFA23), 0x08}, false},
             {"bit of the variant clear", 11, 3, {mem.u8(0x800BFA23), 0xF7}, true},
             {"v = 0 with 0x800BF8BC at 0xFF", 12, 0, {progress_800BF8BC, 0xFF}, false},
             {"v = 1 with 0x800BF8BD set", 12, 1, {mem.u8(0x800BF8BD), 1}, true},
             {"v = 1 with 0x800BF8BD clear", 12, 1, {}, false},
             {"0x800BF9EE bit 1", 13, 0, {mem.u8(0x800BF9EE), 2}, false},
             {"entry 0x80115FC4 creates", 14, 0, {}, true},
             {"no condition from kind 19", 19, 0, {mem.u8(0x800BF89C), 4}, true},
         }) {
        // A new machine for each case keeps its flags out of the next one.
        Machine machine("stage-d-12");
        machine
            .given(
                {spawn_condition_table, lists({{.variant = c.variant, .condition_kind = c.condition_kind}}), c.flags})
            .answer(resident_actor_alloc, child);
        machine.call(spawn_list, owner, 2);
        // The condition runs before the allocation, so an entry that is turned away shows as no
        // allocator call at all.
        EXPECT_EQ(machine.count(resident_actor_alloc), c.spawns ? 1u : 0u) << c.name;
    }
}

// Both bit tests read the entry's variant before the progress byte that they test.
TEST(SpawnList, ReadsTheVariantBeforeItsBits) {
    // Variant 4 means bit 1 for kind 2 and bit 4 for kind 11. The outcome of the test does not
    // matter here, only that the two loads follow each other directly.
    for (const auto& [condition_kind, bits] : {std::pair{2, Address{0x800BF9E3}}, {11, Address{0x800BFA23}}}) {
        Machine machine("stage-d-12");
        machine.given({spawn_condition_table, lists({{.variant = 4, .condition_kind = u8(condition_kind)}})})
            .answer(resident_actor_alloc, child);
        machine.call(spawn_list, owner, 2);
        EXPECT_THAT(machine, Accessed({etc, load(list.u8(3)), load(mem.u8(bits)), etc})) << condition_kind;
    }
}

TEST(SpawnList, CopiesTheEntrysPointOrLeavesForAForeignWord) {
    // The condition of kind 0 copies the point as it runs, so the copy stands even though the
    // allocator answers 0 afterwards. Kind 15 picks the last word of the table, 0x8011FFF0, and
    // the run is expected to leave there before it allocates anything.
    play({"stage-d-12", spawn_list, {owner, 0}, {spawn_condition_table}, {{resident_actor_alloc, 0}}},
         {{.name = "the entry's x, y and z to 0x800BF810, also when the allocator answers 0",
           .given = lists({{.x = 7, .y = 8, .z = 9, .condition_kind = 0}}),
           .calls = {resident_actor_alloc},
           .holds = only({{mem.s16(0x800BF810), {7, 8, 9}}, {recorded_count, 0}})},
          {.name = "a foreign word", .given = lists({{.condition_kind = 15}}), .calls = {}, .exit = 0x8011FFF0}});
}

}  // namespace
}  // namespace test
