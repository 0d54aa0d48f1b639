#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record a = record(0), b = record(1);
constexpr Record main_actor{0x800E7E80};
constexpr Address in_band = 0x80110BB8, unselected = 0x801108D4, hard = 0x80110A94, by_hold = 0x80110B2C;
constexpr Address touch = 0x80022F04, reaction = 0x8001DC9C, rebound = 0x8001E860, classify = 0x8001F40C,
                  pass_on_class = 0x8001FF7C;
constexpr Place cursor = mem.u8(0x1F800182);

TEST(StageEPairReactions, AReactionOrReboundWithinTheOthersBand) {
    // A's y less B's, plus the two offsets, from 0 up to the two spans.
    const Values given{{a.u16(0x32), 1000}, {b.u16(0x32), 1000}, {a.u16(0x84), 0}, {b.u16(0x84), 20},
                       {a.s16(0x86), 30},   {b.s16(0x86), 40},   {cursor, 3}};
    play({"stage-e-05", in_band, {a, b}, given, {touch, 1}},
         {
             {"a reaction that goes on",
              {},
              {reaction, 0x80},
              {{touch, a, b}, {reaction, a, b, 0, 3}},
              only({{a.u8(0x2B), 2}, {cursor, 0}})},
             {"a gated record rebounds",
              {b.u8(0xBF), 1},
              {rebound, 0x81},
              {{touch}, {rebound, a, b, 0, 0}},
              only({{a.u8(0x2B), 2}, {cursor, 0}})},
             {"other bits only end the walk", {}, {reaction, 0x7F}, {{touch}, {reaction}}, only({cursor, 0})},
             {"the top of the band", {a.u16(0x32), 1050}, {}, {{touch}, {reaction}}, only({cursor, 0})},
             {"above it", {a.u16(0x32), 1051}, {}, {{touch}}, only(), 1},
             {"below it the sum wraps", {a.u16(0x32), 979}, {}, {{touch}}, only(), 1},
             {"an offset of 180 is B's own",
              {{b.u16(0x84), 180}, {a.u16(0x32), 1000 - 180 + 70}},
              {},
              {{touch}, {reaction}},
              only({cursor, 0})},
             {"above 180 both offset and span are 180",
              {{b.u16(0x84), 181}, {b.s16(0x86), 10}, {a.u16(0x32), 1000 - 180 + 210}},
              {},
              {{touch}, {reaction}},
              only({cursor, 0})},
             {"one beyond that",
              {{b.u16(0x84), 181}, {b.s16(0x86), 10}, {a.u16(0x32), 1000 - 180 + 211}},
              {},
              {{touch}},
              only(),
              1},
             {"a negative offset is not capped",
              {{b.s16(0x84), -5}, {a.u16(0x32), 1005}},
              {},
              {{touch}, {reaction}},
              only({cursor, 0})},
             {"no touch", {}, {touch, 0}, {{touch}}, only(), 0},
         });
}

TEST(StageEPairReactions, AReactionOfAnUnselectedRecord) {
    play({"stage-e-05", unselected, {a, b}, {{cursor, 3}}, {touch, 1}},
         {
             {"goes on",
              {},
              {reaction, 0x80},
              {{touch, a, b}, {reaction, a, b, 0, 2}},
              only({{a.u8(0x2B), 2}, {cursor, 0}}),
              1},
             {"does not", {}, {}, {{touch}, {reaction}}, only({cursor, 0}), 1},
             {"a selected record", {b.u8(0x5E), 1}, {}, {}, only(), 0},
             {"no touch", {}, {touch, 0}, {{touch}}, only(), 0},
             {"the touch selects it: no reaction, but the walk ends",
              {},
              {touch, sets({b.u8(0x5E), 1}, 1)},
              {{touch}},
              only({{b.u8(0x5E), 1}, {cursor, 0}}),
              1},
         });
}

// The three ways to the end of the walk: the reaction that goes on runs the mark (1) and the address of the cursor (1);
// the one that does not, the address alone; a record that the touch has selected skips both, as the test's branch
// already holds the address, and goes on at 0x8011094C. Before them lie the entry (9), the touch (3 and 2) and the
// second test (4); the reaction takes 5 and 3, the end of the walk 2 and the close 5.
TEST(StageEPairReactions, TheWaysToTheEndOfTheWalk) {
    const struct {
        const char* name;
        Answers answers;
        u64 cycles;
    } paths[] = {
        {"goes on", {{touch, 1}, {reaction, 0x80}}, 9 + 3 + 2 + 4 + 5 + 3 + 1 + 1 + 2 + 5},
        {"does not", {{touch, 1}, {reaction, 0}}, 9 + 3 + 2 + 4 + 5 + 3 + 1 + 2 + 5},
        {"selected by the touch", {{touch, sets({b.u8(0x5E), 1}, 1)}}, 9 + 3 + 2 + 4 + 2 + 5},
    };
    for (const auto& path : paths) {
        Machine machine("stage-e-05");
        machine.answer(path.answers);
        EXPECT_EQ(machine.call(unselected, a, b), 1) << path.name;
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

TEST(StageEPairReactions, TheEntryAfterTheReaction) {
    play({"stage-e-05", 0x80110938, {}, {{s1, a}, {cursor, 3}, {stack.u32(0x18), 0}}},
         {
             {.name = "goes on", .given = {v0, 0x80}, .holds = only({{a.u8(0x2B), 2}, {cursor, 0}}), .result = 1},
             {.name = "does not", .given = {v0, 0x10}, .holds = only({cursor, 0}), .result = 1},
         });
}

TEST(StageEPairReactions, AReactionNoLowerThanTheMargin) {
    const Values given{{main_actor.s16(0x32), -100}, {b.s16(0x32), -240}, {cursor, 3}};
    const Values taken{{a.u8(0x2B), 2}, {b.u8(0), 2}, {b.u8(4), {2, 6, 0}}, {b.u8(0x2B), 1}, {cursor, 0}};
    play({"stage-e-05", hard, {a, b}, given, {touch, 1}},
         {
             {"goes on: the record is taken",
              {},
              {reaction, 0x80},
              {{touch, a, b}, {reaction, a, b, 0, 0x80}},
              only(taken),
              any,
              {{a.u8(0x2B), 2}, {b.u8(0), 2}, {b.u8(4), 2}, {b.u8(5), 6}, {b.u8(6), 0}, {b.u8(0x2B), 1}, {cursor, 0}}},
             {"any other answer marks it",
              {},
              {reaction, 0x7F},
              {{touch}, {reaction}},
              only({{b.u8(0x2B), 1}, {cursor, 0}})},
             {"too low", {b.s16(0x32), -241}, {}, {}, only()},
             {"no touch", {}, {touch, 0}, {{touch}}, only(), 0},
         });
}

TEST(StageEPairReactions, TheFourthArgumentFollowsTheHoldAndTheVariant) {
    play({"stage-e-05", by_hold, {a, b}, {}, {{classify, 5}, {pass_on_class, 77}}},
         {
             {"a plain variant", {}, {}, {{classify, a, b, 1}, {pass_on_class, a, b, 5, 1}}, only(), 77},
             {"variant 3", {b.u8(3), 3}, {}, {{classify}, {pass_on_class, a, b, 5, 2}}, only(), 77},
             {"variant 4", {b.u8(3), 4}, {}, {{classify}, {pass_on_class, a, b, 5, 2}}},
             {"variant 2", {b.u8(3), 2}, {}, {{classify}, {pass_on_class, a, b, 5, 1}}},
             {"variant 5", {b.u8(3), 5}, {}, {{classify}, {pass_on_class, a, b, 5, 1}}},
             {"the gated hold, whatever the variant",
              {{a.u8(0x164), 12}, {b.u8(3), 3}},
              {},
              {{classify}, {pass_on_class, a, b, 5, 4}}},
             {"a class of 0 is passed on too", {}, {classify, 0}, {{classify}, {pass_on_class, a, b, 0, 1}}},
             {"apart", {}, {classify, -1}, {{classify}}, only(), 12},
         });
}

}  // namespace
}  // namespace test
