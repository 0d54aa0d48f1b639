#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80};
constexpr Address machine = 0x801100A8, resident_8002288C = 0x8002288C, resident_80022760 = 0x80022760,
                  first_pass = 0x8010F40C, second_pass = 0x8010F690, resident_80022554 = 0x80022554,
                  chain_first = 0x8010F87C, chain_second = 0x8010FD5C, record_pass = 0x8010EFBC, pair_pass = 0x8010F240,
                  closing = 0x8010C928;
constexpr Address mode_table = 0x80109670;
constexpr Place gate_word = actor.u32(0x158);

const Calls tail{{resident_80022554}, {chain_first}, {chain_second}};
const Calls last{{pair_pass}, {closing, actor}};

TEST(StageEModeMachine, RunsThePhasesInOrder) {
    const Values given{{actor.u8(0), 9},    listed(list_2, {first, second, third, part}),
                       active(first, 0),    active(second, 4),
                       active(third, 1, 1), active(part, 1, 0)};
    const Values none_listed{mem.u8(list_2.count), 0};
    play(
        {"stage-e-05", machine, {}, given},
        {
            {"every phase, and the records of kinds 0, 4 and 1 with +3 = 1",
             {},
             {},
             {{resident_8002288C, actor},
              {resident_80022760, actor},
              {first_pass, actor},
              {second_pass, actor},
              tail,
              {record_pass, first},
              {record_pass, second},
              {record_pass, third},
              last},
             {outer_left, 0}},
            {"gate_word words of 2 and above skip the second pass",
             {{gate_word, 2}, none_listed},
             {},
             {resident_8002288C, resident_80022760, first_pass, tail, last}},
            {"the top of the word too",
             {{gate_word, 0xFFFFFFFF}, none_listed},
             {},
             {resident_8002288C, resident_80022760, first_pass, tail, last}},
            {"a gate_word word of 1 still runs it",
             {{gate_word, 1}, none_listed},
             {},
             {resident_8002288C, resident_80022760, first_pass, second_pass, tail, last}},
            {.name =
                 "passed-over records, other kinds and kind 1 with another +3 make no call; the cursor counts them all",
             .given = {{first.u8(0), 3}, {second.u8(2), 5}, {third.u8(2), 2}},
             .calls = {resident_8002288C, resident_80022760, first_pass, second_pass, tail, last},
             .holds = {outer_left, 0},
             // the cursor is stored back before each entry is loaded
             .accesses = {etc, store(outer_left, 4), load(outer_left), store(outer_left, 3),
                          load(list_2.entries.u32(0)), load(first.u8(0)), load(outer_left), load(outer_left),
                          store(outer_left, 2), load(list_2.entries.u32(4)), etc}},
            {"an empty list still writes the cursor",
             {{outer_left, 7}, none_listed},
             {},
             {resident_8002288C, resident_80022760, first_pass, second_pass, tail, last},
             {outer_left, 0}},
            {"a mode may begin at the second pass",
             {{actor.u8(0), 2}, {mem.u32(mode_table + 8), 0x8011010C}, none_listed},
             {},
             {resident_8002288C, second_pass, tail, last}},
            {"or after it",
             {{actor.u8(0), 7}, {mem.u32(mode_table + 28), 0x80110128}, none_listed},
             {},
             {resident_8002288C, tail, last}},
            {"or at the first",
             {{actor.u8(0), 0}, {mem.u32(mode_table), 0x801100FC}, none_listed},
             {},
             {resident_8002288C, resident_80022760, first_pass, second_pass, tail, last}},
        });
}

TEST(StageEModeMachine, AForeignTableWordLeavesTheRunToTheHost) {
    play({"stage-e-05", machine, {}, {{actor.u8(0), 3}, {mem.u32(mode_table + 12), 0x80123450}}},
         {{.name = "leaves at the word", .calls = {{resident_8002288C, actor}}, .exit = 0x80123450}});
}

TEST(StageEModeMachine, ACalleeThatClearsTheCursorEndsTheWalk) {
    Machine m("stage-e-05");
    m.given({{actor.u8(0), 9}, listed(list_2, {first, second}), active(first, 0), active(second, 0)})
        .answer(record_pass, [](Machine& m) {
            m.set(outer_left, 0);
            return 0;
        });
    m.call(machine);
    EXPECT_EQ(m.count(record_pass), 1u);
    EXPECT_EQ(m.count(closing), 1u);
}

}  // namespace
}  // namespace test::passes
