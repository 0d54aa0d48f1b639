/*
 * Plays tables of rows against an actor driver at 0x8011E47C and against the three steps it picks
 * by the byte at +5, each step entered at its own address. A row gives starting memory and
 * answers, then the calls expected in order and the memory that may end up changed. The steps hand
 * over through the record alone: the wandering step moves +5 to 1, sequence state 1 moves it to 2,
 * and sequence state 2 returns it to 0. Places a row does not set start at 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_CC = record(1), record_D0 = record(2);
constexpr Address resident_80051B04 = 0x80051B04, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80040D68 = 0x80040D68, resident_80042354 = 0x80042354, resident_80041768 = 0x80041768,
                  wander = 0x8011CE8C, wandering_step = 0x8011E674, sequence_state_1_step = 0x8011E6EC,
                  sequence_state_2_step = 0x8011E76C;
constexpr Place life = self.u8(4), state = self.u8(5), sub = self.u8(6), flag = self.u8(0x2B), variant = self.u8(0x5E),
                marker_byte = self.u8(0x70), condition_byte = self.u8(0x71);
constexpr Place progress_800BF8C3 = mem.u8(0x800BF8C3), progress_800BF906 = mem.u8(0x800BF906),
                progress_800BF907 = mem.u8(0x800BF907), progress_800BF908 = mem.u8(0x800BF908),
                object_gate_byte = mem.u8(0x1F800137);

// Set-up reads these two bytes through the parameter address: 0x21 from offset 0 ends in +0x5F and
// 7 from offset 2 in +0x7B, while +0x14 keeps the address 0x8012AE70 itself.
const Values parameters = {{mem.u8(0x8012AE70), 0x21}, {mem.u8(0x8012AE72), 7}};

TEST(TriggeredWanderer, SetsUpItsVariantFromProgress) {
    const Values set_up = {{life, 1}, {self.u32(0x14), 0x8012AE70}, {self.u8(0x5F), 0x21}, {self.u8(0x7B), 7}};
    const Calls calls = {{resident_80051B04, record_CC, 20, 15},
                         {resident_object_set_state_table, self, 0x80139240, 0x800A3CD0},
                         {resident_80041718, self, 0, 0}};
    // The row's own progress values come last in the list and so override the default of 1 at
    // 0x800BF8C3, which the first row needs. The word at +0x40 of the second record starts
    // nonzero, so its clearing shows up as a change.
    const auto row = [&](const char* name, Values progress, u32 picked) {
        return Row{name,
                   {{life, 0}, {progress_800BF8C3, 1}, {record_D0.u32(0x40), 0xDEADBEEF}, parameters, progress},
                   {},
                   calls,
                   only({set_up, {variant, picked}, {record_D0.u32(0x40), 0}})};
    };
    // The tests run in a fixed order. A 0 at 0x800BF8C3 gives variant 3 at once; otherwise 255 at
    // 0x800BF907 gives 5 or 4 depending on whether 0x800BF908 is 255 too; only then does
    // 0x800BF906 choose, with 0 giving 0, 255 giving 2 and other values, such as 7, giving 1.
    play({"stage-g-01", 0x8011E47C, {self}, {{self.u32(0xCC), record_CC}, {self.u32(0xD0), record_D0}}},
         {
             row("byte 0x800BF8C3 at 0 wins over all",
                 {{progress_800BF8C3, 0}, {progress_800BF907, 255}, {progress_800BF908, 255}}, 3),
             row("bytes 0x800BF907 and 0x800BF908 at 255", {{progress_800BF907, 255}, {progress_800BF908, 255}}, 5),
             row("byte 0x800BF907 at 255 alone", {{progress_800BF907, 255}, {progress_800BF908, 17}}, 4),
             row("byte 0x800BF906 at 0", {{progress_800BF907, 254}, {progress_800BF906, 0}}, 0),
             row("byte 0x800BF906 at 255", {progress_800BF906, 255}, 2),
             row("byte 0x800BF906 some other value", {{progress_800BF907, 254}, {progress_800BF906, 7}}, 1),
         });
}

TEST(TriggeredWanderer, RunsTheStateHandlerBetweenItsPerActorCalls) {
    // The byte at +1 must already be 1 when the first call is made, not merely by the time the
    // driver returns.
    const Calls before = {
        {resident_80077E7C, self, with({self.u8(1), 1})}, {resident_80041098, self}, {resident_8004190C, self}};
    // The flag goes in as 3 and must come out as 0. The wandering step starts the sequence on a 3,
    // so the driver has to clear the flag after running the handler, or the trigger would be lost.
    const auto row = [&](const char* name, u32 which, Calls handler) {
        return Row{name,
                   {{state, which}, {flag, 3}},
                   {},
                   {before, handler, {resident_800518FC, self}},
                   only({{self.u8(1), 1}, {flag, 0}})};
    };
    // States 3 and 255 have no handler, yet the calls around it are still made and the flag is
    // still cleared. In lifecycle 3 the flag keeps its 3, because that path does nothing but the
    // one call.
    play({"stage-g-01",
          0x8011E47C,
          {self},
          {{life, 1}},
          {{wandering_step, 0}, {sequence_state_1_step, 0}, {sequence_state_2_step, 0}}},
         {
             row("wandering", 0, {{wandering_step, self}}),
             row("sequence state 1", 1, {{sequence_state_1_step, self}}),
             row("sequence state 2", 2, {{sequence_state_2_step, self}}),
             row("no handler above the last state", 3, {}),
             row("nor at 255", 255, {}),
             {"idle", {life, 2}, {}, {}, only()},
             {"lifecycle 3 hands it to resident_8007A624",
              {{life, 3}, {flag, 3}},
              {},
              {{resident_8007A624, self}},
              only()},
             {"above the last lifecycle", {life, 4}, {}, {}, only()},
         });
}

TEST(TriggeredWanderer, WandersUntilTheFlagStartsTheSequence) {
    // Only exactly 3 triggers; 2 and 7 wander like any other value. The marker byte must be 1
    // before resident_80042354 is called. A nonzero gate byte suppresses the wander, as the last
    // row shows.
    play({"stage-g-01", 0x8011E674, {self}},
         {
             {"the flag starts the sequence, without a wander",
              {flag, 3},
              {},
              {{resident_80040D68, self, 0x800A3D18}, {resident_80042354, 1, 1, with({marker_byte, 1})}},
              only({{marker_byte, 1}, {state, 1}})},
             {"other flag values wander", {flag, 7}, {}, {{wander, self}}, only()},
             {"a flag of 2 wanders too", {flag, 2}, {}, {{wander, self}}, only()},
             {"a nonzero gate byte: no wander", {{flag, 1}, {object_gate_byte, 2}}, {}, {}, only()},
         });
}

TEST(TriggeredWanderer, RunsTheVariantsSequenceOnceByte71Reads255) {
    // Four table words indexed by variant: variant 1 picks the second, 0x80100010, and variant 3
    // the fourth, 0x80100030. Variant 3 also changes the third argument of the next call from 10
    // to 19.
    const Values tables = {{mem.u32(0x8012AEFC), {0x80100000, 0x80100010, 0x80100020, 0x80100030}}};
    play({"stage-g-01", 0x8011E6EC, {self}, tables},
         {
             {"waits for the condition byte to read 255", {condition_byte, 254}, {}, {}, only()},
             {"the sequence table of the variant",
              {{condition_byte, 255}, {variant, 1}},
              {},
              {{resident_80040D68, self, 0x80100010}, {resident_80041768, self, 10, 4}},
              only({{marker_byte, 1}, {state, 2}})},
             {"variant 3 passes 19 instead",
              {{condition_byte, 255}, {variant, 3}},
              {},
              {{resident_80040D68, self, 0x80100030}, {resident_80041768, self, 19, 4}},
              only({{marker_byte, 1}, {state, 2}})},
         });
    // Variant 0 must already have become 1 when resident_80041768 is called. State and sub-state
    // both return to 0, which puts the actor back in the wandering step.
    play({"stage-g-01", 0x8011E76C, {self}, {{condition_byte, 255}, {state, 2}, {sub, 5}}},
         {
             {"waits for the condition byte to read 255", {condition_byte, 0}, {}, {}, only()},
             {"variant 0 becomes 1",
              {variant, 0},
              {},
              {{resident_80041768, self, 0, 4, with({variant, 1})}},
              only({{variant, 1}, {state, 0}, {sub, 0}})},
             {"the other variants stay",
              {variant, 5},
              {},
              {{resident_80041768, self, 0, 4}},
              only({{state, 0}, {sub, 0}})},
         });
}

}  // namespace
}  // namespace test
