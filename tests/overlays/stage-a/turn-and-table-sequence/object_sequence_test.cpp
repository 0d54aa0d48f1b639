/*
 * Plays the routine at 0x80121AD8, which keeps its step in the object's sub_state: it sets the
 * main actor, waits for resident_80041438 to finish the turn, counts a delay down and runs a state
 * table to its end. It answers 0 until the table is over, then puts sub_state back to 0 and
 * answers 1, so the next call starts afresh. Two further tests check what is left in registers v1
 * and a0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), main_actor{0x800E7E80};
constexpr Address resident_80041438 = 0x80041438, resident_80041098 = 0x80041098;
constexpr Place sub_state = object.u8(6), delay_counter = object.s16(0x40), state_table_status = object.u8(0x70);

TEST(TurnAndTableSequence, TurnsTheMainActorAndRunsTheObjectsStateTable) {
    // The delay is lowered before it is tested: 16 reaches 0 on the sixteenth call and -1 on the
    // seventeenth, which starts the table. In step 3 resident_80041098 answers 1 and nothing comes
    // of it; the table is over when the status byte is 255. After the turn the step is read again
    // before the delay is stored.
    play({"stage-a", 0x80121AD8, {object}},
         {
             {"0x800BF80A set", {mem.u8(0x800BF80A), 1}, {}, {}, only(), 0},
             {.name = "starts",
              .given = {main_actor.u8(6), 9},
              .holds = only({{sub_state, 1}, {main_actor.u8(4), {4, 33, 0}}}),
              .result = 0,
              .stores = {{main_actor.u8(4), 4, marked(0x80121B4C)},
                         {main_actor.u8(5), 33, marked(0x80121B54)},
                         {main_actor.u8(6), 0, marked(0x80121B58)},
                         {sub_state, 1, marked(0x80121B8C)}}},
             {"turning", {sub_state, 1}, {}, {{resident_80041438, main_actor, -1024, 256}}, only(), 0},
             {"turned",
              {sub_state, 1},
              {resident_80041438, 1},
              {resident_80041438},
              only({{sub_state, 2}, {delay_counter, 16}}),
              0},
             {.name = "turned, reading the step before the delay counter is stored",
              .given = {sub_state, 1},
              .answers = {resident_80041438, 1},
              .accesses = {load(sub_state), resident_80041438, load(sub_state), store(delay_counter, 16),
                           store(sub_state, 2)}},
             {"delaying", {{sub_state, 2}, {delay_counter, 1}}, {}, {}, only({delay_counter, 0}), 0},
             {"the table starts",
              {sub_state, 2},
              {},
              {{0x80040CDC, object, 0, 0x80145524}},
              only({{sub_state, 3}, {delay_counter, -1}, {state_table_status, 1}, {mem.u8(0x800BFA30), 1}}),
              0},
             {"table running", {sub_state, 3}, {resident_80041098, 1}, {{resident_80041098, object}}, only(), 0},
             {"over",
              {{sub_state, 3}, {state_table_status, 255}},
              {},
              {resident_80041098, 0x80042310},
              only({sub_state, 0}),
              1},
             {"no such step", {sub_state, 4}, {}, {}, only(), 0},
         });
}

// The steps that return at once leave v1 as the game's code does: the delay, the -1 of the delay counter, the
// state-table status.
TEST(TurnAndTableSequence, LeavesItsWorkInV1) {
    // The 16 is in v1 whether the turn has finished or not, so it does not depend on the answer,
    // although the delay counter is stored only after an answer of 1.
    play({"stage-a", 0x80121AD8, {object}},
         {
             {"turning", {sub_state, 1}, {}, {resident_80041438}, {v1, 16}, 0},
             {"turned", {sub_state, 1}, {resident_80041438, 1}, {resident_80041438}, {v1, 16}, 0},
             {"delaying", {{sub_state, 2}, {delay_counter, 1}}, {}, {}, {v1, -1}, 0},
             {"table running", {{sub_state, 3}, {state_table_status, 7}}, {}, {resident_80041098}, {v1, 7}, 0},
         });
}

// The first block sets a0 to the main actor for the turn, and the steps that make no call leave it there.
TEST(TurnAndTableSequence, LeavesTheMainActorInA0WhereNoCallSetsIt) {
    // a0 has to be set even where 0x800BF80A makes the routine return at once.
    play({"stage-a", 0x80121AD8, {object}}, {
                                                {"0x800BF80A set", {mem.u8(0x800BF80A), 1}, {}, {}, {a0, main_actor}},
                                                {"starts", {}, {}, {}, {a0, main_actor}},
                                                {"no such step", {sub_state, 4}, {}, {}, {a0, main_actor}},
                                            });
}

}  // namespace
}  // namespace test
