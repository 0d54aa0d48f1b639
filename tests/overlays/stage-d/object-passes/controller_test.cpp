/*
 * Checks the routine that runs the object passes one after another: two resident calls and two
 * main actor passes, chosen by the actor's state, then the chain passes, the walk over list 2, the
 * list 0 passes and check_frame_end. The first test compares the sequence of calls. The other two
 * call the routine on a Machine directly and compare instruction counts, which show the branch
 * taken where the calls alone would look the same.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80};
// check_frame_end (stage D): "the area step"
constexpr Address run_object_passes = 0x80113C5C, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  main_actor_over_first_list = 0x801130C4, main_actor_over_second_list = 0x8011334C,
                  resident_80022554 = 0x80022554, chain_against_list_0 = 0x80113700, chain_against_list_1 = 0x801138E8,
                  list_2_object_against_lists_1_and_0 = 0x80112A60, list_0_against_list_1 = 0x80112C0C,
                  pairs_within_list_0 = 0x80112F14, check_frame_end = 0x8010E904;

// These calls are expected in every case, whatever the state does to the main actor passes. The
// list 2 walk falls between tail and last.
const Calls tail{{resident_80022554}, {chain_against_list_0}, {chain_against_list_1}};
const Calls last{{list_0_against_list_1}, {pairs_within_list_0}, {check_frame_end, actor}};

TEST(BehaviourController, RunsThePassesInOrder) {
    // State 9 lies past the state table, so no slot has to be filled. The three objects cover
    // accepted types 0, 7 and 1, the last with its byte +3 at 1.
    const Values given{{actor.u8(0), 9},
                       listed(list_2, {first, second, third}),
                       active(first, 0),
                       active(second, 7),
                       active(third, 1, 1)};
    // In the list 2 case each object drops out for its own reason: second has type 5, third is
    // type 1 with byte +3 at 0, and first has +0 at 3, which has bit 1 set. The table cases fill
    // the slot of their state, 0x80109620 + 4 * 2 and + 4 * 7, and empty list 2 to leave just the
    // fixed calls.
    play({"stage-d-05", run_object_passes, {}, given},
         {
             {"every pass",
              {},
              {},
              {{resident_8002288C, actor},
               {resident_80022760, actor},
               {main_actor_over_first_list, actor},
               {main_actor_over_second_list, actor},
               tail,
               {list_2_object_against_lists_1_and_0, first},
               {list_2_object_against_lists_1_and_0, second},
               {list_2_object_against_lists_1_and_0, third},
               last},
              {outer_pass_cursor, 0}},
             {"the second main actor pass only while +0x158 is 0 or 1",
              {mem.u32(0x800E7FD8), 2},
              {},
              {resident_8002288C, resident_80022760, main_actor_over_first_list, tail, etc}},
             {"list 2 passes over other types and objects with bit 1 set",
              {{second.u8(2), 5}, {third.u8(3), 0}, {first.u8(0), 3}},
              {},
              {resident_8002288C, resident_80022760, main_actor_over_first_list, main_actor_over_second_list, tail,
               last}},
             {"a state of the table may skip the main actor passes",
              {{actor.u8(0), 2}, {mem.u32(0x80109620 + 8), 0x80113CDC}, {mem.u8(list_2.count), 0}},
              {},
              {resident_8002288C, tail, last}},
             {"or only the first",
              {{actor.u8(0), 7}, {mem.u32(0x80109620 + 28), 0x80113CC0}, {mem.u8(list_2.count), 0}},
              {},
              {resident_8002288C, main_actor_over_second_list, tail, last}},
         });
}

// With list 2 empty: 9 + 5 instructions up to the state test, then the table jump (7) or not, the first pass's two
// blocks (2 + 2), the test of +0x158 (5), the second pass's call (2) and 2 + 2 + 2 + 9 + 2 + 2 + 2 + 6 after.
TEST(BehaviourController, TheStatesAboveTheTableRunTheFirstPassBlock) {
    // The 27 is the tail of the sum above, 2 + 2 + 2 + 9 + 2 + 2 + 2 + 6. The totals are 52 and
    // 59, and the difference is the 7 instructions of the table jump.
    const struct {
        const char* name;
        int state;
        u64 cycles;
    } paths[] = {
        {"state 8, past the table", 8, 9 + 5 + 2 + 2 + 5 + 2 + 27},
        {"state 0, through the table", 0, 9 + 5 + 7 + 2 + 2 + 5 + 2 + 27},
    };
    for (const auto& path : paths) {
        Machine machine("stage-d-05");
        // Slot 0 gets the block that state 8 reaches without the table, so both rows run the same
        // passes. State 8 does not read the slot.
        machine.given({{actor.u8(0), path.state}, {mem.u32(0x80109620), 0x80113CB0}});
        machine.call(run_object_passes);
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

// One list-2 object: 40 instructions up to the walk, 9 + 4 for the entry, the blocks of its type's way, 2 + 1 + 4 for
// the call and the loop test, and 12 after.
TEST(BehaviourController, EachListTwoTypeTakesItsWayToTheCall) {
    // The 40 is 25 up to and including the second main actor pass, 9 + 5 + 2 + 2 + 5 + 2, and 15
    // for the tail calls and list setup, 2 + 2 + 2 + 9. The 12 after is 2 + 2 + 2 + 6.
    const struct {
        const char* name;
        int type, byte_3;
        u64 cycles;
    } paths[] = {
        {"0 after the test for 0", 0, 0, 40 + 13 + 2 + 2 + 7 + 12},
        {"1 with byte +3 at 1", 1, 1, 40 + 13 + 4 + 7 + 12},
        {"4 after the test for 4", 4, 0, 40 + 13 + 2 + 2 + 7 + 12},
        {"7 after the tests for 4 and 7", 7, 0, 40 + 13 + 2 + 2 + 2 + 7 + 12},
    };
    for (const auto& path : paths) {
        Machine machine("stage-d-05");
        machine.given({{actor.u8(0), 8}, listed(list_2, {first}), active(first, path.type, path.byte_3)});
        machine.call(run_object_passes);
        // The totals are 76, 76, 76 and 78, so the count is what shows that the object was
        // accepted and passed on.
        EXPECT_EQ(machine.count(list_2_object_against_lists_1_and_0), 1u) << path.name;
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

}  // namespace
}  // namespace test::passes
