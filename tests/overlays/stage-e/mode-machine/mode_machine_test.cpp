/*
 * A per-frame routine dispatches on the main actor's first byte through a table of code addresses,
 * then runs a fixed series of contact passes. The table word decides how many of the early passes
 * are skipped; the later ones run for each of the entry points tested here. After them the routine
 * walks the second list, calling test_against_lists for the records that qualify, and finishes
 * with two closing calls. The walk keeps its counter in memory, at outer_pass_cursor, so a callee
 * can change it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor{0x800E7E80};
constexpr Record fourth = record(4);  // the fourth listed record
constexpr Address run_frame = 0x801100A8, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  main_actor_against_first_list = 0x8010F40C, main_actor_against_second_list = 0x8010F690,
                  resident_80022554 = 0x80022554, chain_against_first_list = 0x8010F87C,
                  chain_against_second_list = 0x8010FD5C, test_against_lists = 0x8010EFBC,
                  first_list_against_second_list = 0x8010F240, closing_phase = 0x8010C928;
// One 4-byte word per value of the main actor's byte 0, so mode 2 reads mode_table + 8 and mode 7
// reads mode_table + 28. Each word is the address at which the routine goes on.
constexpr Address mode_table = 0x80109670;
// Compared as unsigned: 0 and 1 let main_actor_against_second_list run, while 2 and above, up to
// 0xFFFFFFFF, skip it. A signed comparison would wrongly run the pass for 0xFFFFFFFF.
constexpr Place linked_record = main_actor.u32(0x158);

// These three calls follow the main actor's own passes in each row that goes through the table to
// a known entry, even when the second list is empty.
const Calls tail{{resident_80022554}, {chain_against_first_list}, {chain_against_second_list}};
const Calls last{{first_list_against_second_list}, {closing_phase, main_actor}};

TEST(StageEModeMachine, RunsThePhasesInOrder) {
    // The four records cover both sides of the choice: kinds 0 and 4 qualify whatever their +3
    // here, and kind 1 qualifies with +3 at 1 (third) but not at 0 (fourth). The kind is the byte
    // at +2, which later rows overwrite to make records fail.
    const Values given{{main_actor.u8(0), 9},    listed(list_2, {first, second, third, fourth}),
                       taking_part(first, 0),    taking_part(second, 4),
                       taking_part(third, 1, 1), taking_part(fourth, 1, 0)};
    // With no records to walk, the rows that use this show only which passes run.
    const Values none_listed{mem.u8(list_2.count), 0};
    play(
        {"stage-e-05", run_frame, {}, given},
        {
            {"every phase, and the records of kinds 0, 4 and 1 with +3 = 1",
             {},
             {},
             {{resident_8002288C, main_actor},
              {resident_80022760, main_actor},
              {main_actor_against_first_list, main_actor},
              {main_actor_against_second_list, main_actor},
              tail,
              {test_against_lists, first},
              {test_against_lists, second},
              {test_against_lists, third},
              last},
             {outer_pass_cursor, 0}},
            {"+0x158 words of 2 and above skip the second list pass",
             {{linked_record, 2}, none_listed},
             {},
             {resident_8002288C, resident_80022760, main_actor_against_first_list, tail, last}},
            {"the top of the word too",
             {{linked_record, 0xFFFFFFFF}, none_listed},
             {},
             {resident_8002288C, resident_80022760, main_actor_against_first_list, tail, last}},
            {"a +0x158 word of 1 still runs it",
             {{linked_record, 1}, none_listed},
             {},
             {resident_8002288C, resident_80022760, main_actor_against_first_list, main_actor_against_second_list, tail,
              last}},
            {.name =
                 "passed-over records, other kinds and kind 1 with another +3 make no call; the cursor counts them all",
             .given = {{first.u8(0), 3}, {second.u8(2), 5}, {third.u8(2), 2}},
             .calls = {resident_8002288C, resident_80022760, main_actor_against_first_list,
                       main_actor_against_second_list, tail, last},
             .holds = {outer_pass_cursor, 0},
             // the cursor is stored back before each entry is loaded
             .accesses = {etc, store(outer_pass_cursor, 4), load(outer_pass_cursor), store(outer_pass_cursor, 3),
                          load(list_2.entries.u32(0)), load(first.u8(0)), load(outer_pass_cursor),
                          load(outer_pass_cursor), store(outer_pass_cursor, 2), load(list_2.entries.u32(4)), etc}},
            {"an empty list still writes the cursor",
             {{outer_pass_cursor, 7}, none_listed},
             {},
             {resident_8002288C, resident_80022760, main_actor_against_first_list, main_actor_against_second_list, tail,
              last},
             {outer_pass_cursor, 0}},
            {"a state may begin at the second pass",
             {{main_actor.u8(0), 2}, {mem.u32(mode_table + 8), 0x8011010C}, none_listed},
             {},
             {resident_8002288C, main_actor_against_second_list, tail, last}},
            {"or after it",
             {{main_actor.u8(0), 7}, {mem.u32(mode_table + 28), 0x80110128}, none_listed},
             {},
             {resident_8002288C, tail, last}},
            {"or at the first",
             {{main_actor.u8(0), 0}, {mem.u32(mode_table), 0x801100FC}, none_listed},
             {},
             {resident_8002288C, resident_80022760, main_actor_against_first_list, main_actor_against_second_list, tail,
              last}},
        });
}

// The call to resident_8002288C comes before the table is read, so it is still made when the word
// points outside the routine; the run then leaves at that address, with none of the passes called.
TEST(StageEModeMachine, AForeignTableWordLeavesTheRunToTheHost) {
    play({"stage-e-05", run_frame, {}, {{main_actor.u8(0), 3}, {mem.u32(mode_table + 12), 0x80123450}}},
         {{.name = "leaves at the word", .calls = {{resident_8002288C, main_actor}}, .exit = 0x80123450}});
}

TEST(StageEModeMachine, ACalleeThatClearsTheCursorEndsTheWalk) {
    Machine m("stage-e-05");
    // Both records qualify, so without the interference below test_against_lists would be called
    // twice.
    m.given({{main_actor.u8(0), 9}, listed(list_2, {first, second}), taking_part(first, 0), taking_part(second, 0)})
        .answer(test_against_lists, [](Machine& m) {
            // The walk reloads the cursor from memory after the call. A 0 there reads as a
            // finished list, so the second record is never tested.
            m.set(outer_pass_cursor, 0);
            return 0;
        });
    m.call(run_frame);
    EXPECT_EQ(m.count(test_against_lists), 1u);
    // Ending the walk early does not skip the closing calls.
    EXPECT_EQ(m.count(closing_phase), 1u);
}

}  // namespace
}  // namespace test::passes
