/*
 * Checks four routines that decide whether record a reacts to record b and with which arguments.
 * Three of them share one course: ask resident_80022F04, call a reaction routine, look at bit 0x80
 * of its answer, and write 0 to object_pass_cursor to end the pass. They differ in the gate before
 * the reaction and in its last arguments. The fourth, react_by_mode, writes nothing itself and
 * passes one resident routine's answer on to another.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record a = record(0), b = record(1);
constexpr Record main_actor{0x800E7E80};
constexpr Address react_within_height = 0x80110BB8, react_gated_by_5E = 0x801108D4,
                  react_within_height_gate = 0x80110A94, react_by_mode = 0x80110B2C;
constexpr Address resident_80022F04 = 0x80022F04, resident_8001DC9C = 0x8001DC9C, resident_8001E860 = 0x8001E860,
                  resident_8001F40C = 0x8001F40C, resident_8001FF7C = 0x8001FF7C;
constexpr Place object_pass_cursor = mem.u8(0x1F800182);

// The base case gives a difference of 1000 - 1000 + 0 + 20 = 20 against spans of 30 + 40 = 70. An
// a y of 1050 gives exactly 70 and passes, while 1051 gives 71. At 979 the sum is -1, which as an
// unsigned halfword is far above 70, so one comparison rejects both ends.
TEST(StageEPairReactions, AReactionWithinTheOthersHeight) {
    // A's y less B's, plus the two offsets, from 0 up to the two spans.
    const Values given{{a.u16(0x32), 1000}, {b.u16(0x32), 1000}, {a.u16(0x84), 0},       {b.u16(0x84), 20},
                       {a.s16(0x86), 30},   {b.s16(0x86), 40},   {object_pass_cursor, 3}};
    // Once b's +0x84 exceeds 180, 180 stands in for both its offset and its span. With 181 and an
    // a y of 1030 the sum is 30 + 180 = 210, equal to 30 + 180, although b's own span is only 10.
    // The result is 1 even when the height refuses, so it does not mean that a reaction took
    // place.
    play({"stage-e-05", react_within_height, {a, b}, given, {resident_80022F04, 1}},
         {
             {"a reaction with bit 0x80",
              {},
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, a, b}, {resident_8001DC9C, a, b, 0, 3}},
              only({{a.u8(0x2B), 2}, {object_pass_cursor, 0}})},
             {"a record with +0xBF set takes resident_8001E860",
              {b.u8(0xBF), 1},
              {resident_8001E860, 0x81},
              {{resident_80022F04}, {resident_8001E860, a, b, 0, 0}},
              only({{a.u8(0x2B), 2}, {object_pass_cursor, 0}})},
             {"other bits only end the pass",
              {},
              {resident_8001DC9C, 0x7F},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"a difference equal to the two spans passes",
              {a.u16(0x32), 1050},
              {},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"one more fails", {a.u16(0x32), 1051}, {}, {{resident_80022F04}}, only(), 1},
             {"a negative difference wraps and fails", {a.u16(0x32), 979}, {}, {{resident_80022F04}}, only(), 1},
             {"an offset of 180 is B's own",
              {{b.u16(0x84), 180}, {a.u16(0x32), 1000 - 180 + 70}},
              {},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"above 180 both offset and span are 180",
              {{b.u16(0x84), 181}, {b.s16(0x86), 10}, {a.u16(0x32), 1000 - 180 + 210}},
              {},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"one beyond that",
              {{b.u16(0x84), 181}, {b.s16(0x86), 10}, {a.u16(0x32), 1000 - 180 + 211}},
              {},
              {{resident_80022F04}},
              only(),
              1},
             {"a negative offset is not capped",
              {{b.s16(0x84), -5}, {a.u16(0x32), 1005}},
              {},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({object_pass_cursor, 0})},
             {"the test gives 0", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only(), 0},
         });
}

// Byte +0x5E of b is read twice, before and after resident_80022F04, because that call may set it.
// Set beforehand, it stops the routine with 0 and leaves the cursor alone; set during the call, it
// only suppresses the reaction, and the pass still ends with 1.
TEST(StageEPairReactions, AReactionGatedByByte5E) {
    play({"stage-e-05", react_gated_by_5E, {a, b}, {{object_pass_cursor, 3}}, {resident_80022F04, 1}},
         {
             {"bit 0x80 set",
              {},
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, a, b}, {resident_8001DC9C, a, b, 0, 2}},
              only({{a.u8(0x2B), 2}, {object_pass_cursor, 0}}),
              1},
             {"bit 0x80 clear", {}, {}, {{resident_80022F04}, {resident_8001DC9C}}, only({object_pass_cursor, 0}), 1},
             {"byte +0x5E set", {b.u8(0x5E), 1}, {}, {}, only(), 0},
             {"the test gives 0", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only(), 0},
             {"the test sets byte +0x5E: no reaction, but the pass ends",
              {},
              {resident_80022F04, sets({b.u8(0x5E), 1}, 1)},
              {{resident_80022F04}},
              only({{b.u8(0x5E), 1}, {object_pass_cursor, 0}}),
              1},
         });
}

// The three ways to the end of the pass: the reaction that goes on runs the write of A's +0x2B (1) and the address of
// the object_pass_cursor (1); the one that does not, the address alone; a record whose +0x5E the test has set skips
// both, as the test's branch already holds the address, and goes on at 0x8011094C. Before them lie the entry (9), the
// test (3 and 2) and the second test (4); the reaction takes 5 and 3, the end of the pass 2 and the close 5.
TEST(StageEPairReactions, TheWaysToTheEndOfThePass) {
    // The totals are 35, 34 and 25. The first two differ by the single write of +0x2B.
    const struct {
        const char* name;
        Answers answers;
        u64 cycles;
    } paths[] = {
        {"bit 0x80 set", {{resident_80022F04, 1}, {resident_8001DC9C, 0x80}}, 9 + 3 + 2 + 4 + 5 + 3 + 1 + 1 + 2 + 5},
        {"bit 0x80 clear", {{resident_80022F04, 1}, {resident_8001DC9C, 0}}, 9 + 3 + 2 + 4 + 5 + 3 + 1 + 2 + 5},
        {"+0x5E set by the test", {{resident_80022F04, sets({b.u8(0x5E), 1}, 1)}}, 9 + 3 + 2 + 4 + 2 + 5},
    };
    for (const auto& path : paths) {
        Machine machine("stage-e-05");
        machine.answer(path.answers);
        // All three ways return 1, so only the cycle count tells them apart. It has to be read
        // after the call.
        EXPECT_EQ(machine.call(react_gated_by_5E, a, b), 1) << path.name;
        EXPECT_EQ(machine.cycles(), path.cycles) << path.name;
    }
}

// This enters at 0x80110938, just past the reaction, so no arguments are passed: a is expected in
// s1 and the reaction's answer in v0. Code that jumps here must have set both. The outcome matches
// the two reacting rows of the full routine.
TEST(StageEPairReactions, TheEntryAfterTheReaction) {
    play({"stage-e-05", 0x80110938, {}, {{s1, a}, {object_pass_cursor, 3}, {stack.u32(0x18), 0}}},
         {
             {.name = "bit 0x80 set",
              .given = {v0, 0x80},
              .holds = only({{a.u8(0x2B), 2}, {object_pass_cursor, 0}}),
              .result = 1},
             {.name = "bit 0x80 clear", .given = {v0, 0x10}, .holds = only({object_pass_cursor, 0}), .result = 1},
         });
}

TEST(StageEPairReactions, AReactionWithinTheHeightGate) {
    // The gate depends on the main actor's y, not on a's: b's y may be at most 140 less. From -100
    // the limit is -240, which passes, while -241 is refused before resident_80022F04 is even
    // asked.
    const Values given{{main_actor.s16(0x32), -100}, {b.s16(0x32), -240}, {object_pass_cursor, 3}};
    // The three values at b's +4 are single bytes, filling +4, +5 and +6.
    const Values taken{{a.u8(0x2B), 2}, {b.u8(0), 2}, {b.u8(4), {2, 6, 0}}, {b.u8(0x2B), 1}, {object_pass_cursor, 0}};
    // The last list of the first row fixes the order of the writes, with the cursor cleared last.
    // Only bit 0x80 brings the writes to a and to b's +0 and states, but b's +0x2B becomes 1 after
    // any reaction.
    play({"stage-e-05", react_within_height_gate, {a, b}, given, {resident_80022F04, 1}},
         {
             {"bit 0x80: B's +0x00 and states are written",
              {},
              {resident_8001DC9C, 0x80},
              {{resident_80022F04, a, b}, {resident_8001DC9C, a, b, 0, 0x80}},
              only(taken),
              any,
              {{a.u8(0x2B), 2},
               {b.u8(0), 2},
               {b.u8(4), 2},
               {b.u8(5), 6},
               {b.u8(6), 0},
               {b.u8(0x2B), 1},
               {object_pass_cursor, 0}}},
             {"any other answer writes only its +0x2B",
              {},
              {resident_8001DC9C, 0x7F},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({{b.u8(0x2B), 1}, {object_pass_cursor, 0}})},
             {"B's y less than the gate", {b.s16(0x32), -241}, {}, {}, only()},
             {"the test gives 0", {}, {resident_80022F04, 0}, {{resident_80022F04}}, only(), 0},
         });
}

// The last argument is 1 by default, 2 when b's +3 is 3 or 4, and 4 when a's +0x164 is 12. The
// selector wins over the sub-kind, as the row with both 12 and 3 shows.
TEST(StageEPairReactions, TheReactionModeFollowsTheSelectorAndTheSubKind) {
    // Sub-kinds 2 and 5 mark the edges of the range that gives 2. Only a negative first answer
    // stops the second call, and the routine then returns 12; an answer of 0 still goes on.
    // Otherwise the result is the second routine's own answer, 77 here.
    play({"stage-e-05", react_by_mode, {a, b}, {}, {{resident_8001F40C, 5}, {resident_8001FF7C, 77}}},
         {
             {"another sub-kind", {}, {}, {{resident_8001F40C, a, b, 1}, {resident_8001FF7C, a, b, 5, 1}}, only(), 77},
             {"sub-kind 3", {b.u8(3), 3}, {}, {{resident_8001F40C}, {resident_8001FF7C, a, b, 5, 2}}, only(), 77},
             {"sub-kind 4", {b.u8(3), 4}, {}, {{resident_8001F40C}, {resident_8001FF7C, a, b, 5, 2}}},
             {"sub-kind 2", {b.u8(3), 2}, {}, {{resident_8001F40C}, {resident_8001FF7C, a, b, 5, 1}}},
             {"sub-kind 5", {b.u8(3), 5}, {}, {{resident_8001F40C}, {resident_8001FF7C, a, b, 5, 1}}},
             {"selector 12, whatever the sub-kind",
              {{a.u8(0x164), 12}, {b.u8(3), 3}},
              {},
              {{resident_8001F40C}, {resident_8001FF7C, a, b, 5, 4}}},
             {"a test result of 0 is passed on too",
              {},
              {resident_8001F40C, 0},
              {{resident_8001F40C}, {resident_8001FF7C, a, b, 0, 1}}},
             {"a negative test result", {}, {resident_8001F40C, -1}, {{resident_8001F40C}}, only(), 12},
         });
}

}  // namespace
}  // namespace test
