/*
 * Plays the approach and oscillate routines, which move the linked record's values at +0x38 and
 * +0x3A. The approach steps both until the first reaches its target, then sets run state 3, in
 * which oscillate swings the second around the centre at +0x74 with a shrinking amplitude. When
 * the amplitude is used up, the actor waits in state 4 or goes back to idle, state 0. Some rows
 * also fix the order of loads and stores, because the link at +0xC0 is read again for each move.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), main = Record{0x800E7E80};
constexpr Address start_oscillation = 0x80133610, test_trigger = 0x80133700, fit_extents = 0x80133774,
                  resident_80051B04 = 0x80051B04;
// +0x40 serves two states: it is the amplitude here and the start delay in the idle state. That is
// why going back to idle writes 20 to it, the same delay that set-up gives.
constexpr Place run_state = self.u8(5), direction = self.u8(6), trigger = self.u8(0x29), amplitude = self.s16(0x40),
                amplitude_shrink = self.u16(0x4A), first_value_step = self.s16(0x4E),
                second_value_step = self.s16(0x50), next_mode = self.u8(0x5E), crossing_marker = self.s16(0x6A),
                started_oscillation = self.s16(0x6C), first_value = linked.u16(0x38), second_value = linked.u16(0x3A),
                first_value_copy = linked.u16(0x3C);
// The two targets differ so that a mix-up of first and second value would show. 0x280 is the
// centre from which the oscillation's bounds are measured.
const Values targets = {{self.u32(0xC0), linked}, {self.u16(0x64), {0x1000, 0x300}}, {self.s16(0x74), 0x280}};

// Only the first value is tested against its target, and reaching it sets both: 0x0FD0 + 0x30 =
// 0x1000 arrives, and the second value jumps from 8 to 0x300. In direction 1 the test is for
// falling to the target, so 0x1020 - 0x30 = 0xFF0 is put back to 0x1000. Arriving flips the
// direction; direction 2 steps on past the target.
TEST(IndexedOscillation, Approach) {
    constexpr Address approach = 0x80132D58;
    // Both calls come last whether or not the target was reached. The approach returns
    // test_trigger's answer, as the row expecting 2 shows.
    const Calls tail = {{fit_extents, self}, {test_trigger, self}};
    // The marker at +0x6A makes a crossing count once. Rising from 0xDE0 to 0xE10 with the marker
    // at 1 calls resident_80051B04 with 4 and clears it; falling from 0xE20 to 0xDF0 with it at 0
    // passes 5 and sets it. The falling row lowers the target to 0x200, since with 0x1000 the
    // value would already count as arrived.
    play({"stage-d-63",
          approach,
          {self},
          targets + Values{{run_state, 2}, {first_value_step, 0x30}, {second_value_step, 8}}},
         {
             {"reaches its target",
              {first_value, 0x0FD0},
              {},
              {{start_oscillation, self, 1}, tail},
              only({{first_value, 0x1000},
                    {second_value, 0x300},
                    {first_value_copy, 0x1000},
                    {run_state, 3},
                    {direction, 1}})},
             {"crosses upward once",
              {{first_value, 0xDE0}, {crossing_marker, 1}},
              {},
              {{resident_80051B04, linked, 12, 4}, tail},
              only({{first_value, 0xE10}, {second_value, 8}, {first_value_copy, 0xE10}, {crossing_marker, 0}})},
             {"already crossed",
              {first_value, 0xDE0},
              {},
              tail,
              only({{first_value, 0xE10}, {second_value, 8}, {first_value_copy, 0xE10}})},
             {"below the crossing",
              {{first_value, 0x100}, {crossing_marker, 1}},
              {},
              tail,
              only({{first_value, 0x130}, {second_value, 8}, {first_value_copy, 0x130}})},
             {"crosses downward once",
              {{direction, 1}, {first_value_step, -48}, {first_value, 0xE20}, {self.u16(0x64), 0x200}},
              {test_trigger, 2},
              {{resident_80051B04, linked, 12, 5}, tail},
              only({{first_value, 0xDF0}, {second_value, 8}, {first_value_copy, 0xDF0}, {crossing_marker, 1}}),
              2},
             {"shrinks to its target",
              {{direction, 1}, {first_value_step, -48}, {first_value, 0x1020}},
              {},
              {{start_oscillation, self, 1}, tail},
              only({{first_value, 0x1000},
                    {second_value, 0x300},
                    {first_value_copy, 0x1000},
                    {run_state, 3},
                    {direction, 0}})},
             {.name = "reads each link once, before its step and its value, and once for the copy",
              .given = {first_value, 0x100},
              .accesses = {load(self.u32(0xC0)), load(first_value_step), load(first_value), store(first_value, 0x130),
                           load(self.u32(0xC0)), load(second_value_step), load(second_value), store(second_value, 8),
                           load(direction), load(self.u32(0xC0)), load(first_value), load(self.s16(0x64)), etc,
                           load(self.u32(0xC0)), load(first_value), store(first_value_copy, 0x130), fit_extents, etc}},
             {"other directions only step",
              {{direction, 2}, {first_value, 0x2000}},
              {},
              tail,
              only({{first_value, 0x2030}, {second_value, 8}, {first_value_copy, 0x2030}})},
         });
}

// Direction 0 raises the first value and lowers the second; direction 1 does the reverse. The
// bounds are the centre minus or plus the amplitude, 0x280 - 0x40 = 0x240 and 0x280 + 0x40 =
// 0x2C0. A second value that passes its bound is set to it, the amplitude shrinks by +0x4A and the
// direction flips.
TEST(IndexedOscillation, Oscillates) {
    constexpr Address oscillate = 0x80132EDC;
    // The second value's step of 0x21 is applied in full and then decays by one to 0x20, so the
    // next move is slightly smaller.
    const Values swinging =
        targets + Values{{run_state, 3},           {first_value_step, 4}, {second_value_step, 0x21}, {amplitude, 0x40},
                         {amplitude_shrink, 0x20}, {next_mode, 0},        {started_oscillation, 0}};
    // The second value is compared as unsigned: 0x10 - 0x21 wraps to 0xFFEF, which cannot be at or
    // below a bound of 0x30 - 0x40 = -0x10, so no turn happens. An amplitude shrunk to 0 or less
    // ends the swing before fit_extents is called. The second value then rests at 0x280 in state
    // 4, unless +0x68 or +0x6C is 1; in that case both values take their targets and the actor is
    // idle again.
    play({"stage-d-63", oscillate, {self}, swinging},
         {
             {"the second value moves toward the lower bound",
              {{first_value, 0x100}, {second_value, 0x280}},
              {},
              {{{fit_extents, self}}},
              only({{first_value, 0x104}, {second_value, 0x25F}, {second_value_step, 0x20}})},
             {.name = "each move reads its link once, and the step's decay reads the step once",
              .given = {{first_value, 0x100}, {second_value, 0x280}},
              .accesses = {load(direction), load(self.u32(0xC0)), load(first_value), load(first_value_step),
                           store(first_value), load(self.u32(0xC0)), load(second_value), load(second_value_step),
                           store(second_value), etc, load(second_value_step), store(second_value_step, 0x20),
                           fit_extents, etc}},
             {.name = "the bound is formed before the second value is read against it",
              .given = {{first_value, 0x100}, {second_value, 0x250}},
              .accesses = {etc, store(second_value, 0x22F), load(self.s16(0x74)), load(amplitude), load(self.u32(0xC0)),
                           load(second_value), store(second_value, 0x240), etc}},
             {.name = "and so is the upper bound",
              .given = {{direction, 1}, {first_value, 0x100}, {second_value, 0x2B0}},
              .accesses = {etc, store(second_value, 0x2D1), load(self.s16(0x74)), load(amplitude), load(self.u32(0xC0)),
                           load(second_value), store(second_value, 0x2C0), etc}},
             {"turns at the lower bound",
              {{first_value, 0x100}, {second_value, 0x250}},
              {},
              {{{fit_extents, self}}},
              only({{first_value, 0x104},
                    {second_value, 0x240},
                    {amplitude, 0x20},
                    {direction, 1},
                    {second_value_step, 0x20}})},
             {"turns at the upper bound",
              {{direction, 1}, {first_value, 0x100}, {second_value, 0x2B0}},
              {},
              {{{fit_extents, self}}},
              only({{first_value, 0xFC},
                    {second_value, 0x2C0},
                    {amplitude, 0x20},
                    {direction, 0},
                    {second_value_step, 0x20}})},
             {"a bound at or below 0 is never reached",
              {{self.s16(0x74), 0x30}, {amplitude, 0x40}, {first_value, 0x100}, {second_value, 0x10}},
              {},
              {{{fit_extents, self}}},
              only({{first_value, 0x104}, {second_value, u16(0x10 - 0x21)}, {second_value_step, 0x20}})},
             {"used up, waits in state 4",
              {{amplitude, 0x20}, {second_value, 0x250}},
              {},
              {},
              only({{first_value, 4}, {second_value, 0x280}, {amplitude, 0}, {run_state, 4}})},
             {"used up, back to idle while +0x68 is 1",
              {{amplitude, 0x10}, {second_value, 0x250}, {self.s16(0x68), 1}},
              {},
              {},
              only({{first_value, 0x1000}, {second_value, 0x300}, {amplitude, 20}, {run_state, 0}})},
             {"used up, back to idle after a started oscillation",
              {{amplitude, 0x10}, {second_value, 0x280}, {started_oscillation, 1}, {direction, 1}},
              {},
              {},
              only({{first_value, 0x1000}, {second_value, 0x300}, {amplitude, 20}, {run_state, 0}, {direction, 0}})},
             {"other directions", {{direction, 2}, {second_value_step, -0x48}}, {}, {{{fit_extents, self}}}, only()},
         });
}

// test_trigger is asked only while +0x6C is set, and its answer counts by the low 16 bits, so
// 0x10000 is no trigger. A real one puts both values on their targets, sets direction 0, clears
// +0x6C and restarts with mode 0. A nonzero byte at +0x5E passes its own value as the mode
// instead, with direction 1 and +0x6C set. fit_extents follows in all these cases.
TEST(IndexedOscillation, AroundTheOscillation) {
    constexpr Address oscillate = 0x80132EDC;
    // With a step of 0 and the second value at its centre, the swing itself changes nothing, so
    // whatever a row lists comes from the trigger, the mode or the push.
    const Values quiet = targets + Values{{run_state, 3},         {direction, 0},        {amplitude, 0x40},
                                          {second_value_step, 0}, {second_value, 0x280}, {main.u16(0x32), 100}};
    // The push adds 5 to the main actor's +0x32, 100 to 105, and needs byte +0x29 set, direction
    // 0, bit 0 of the main actor's +0x145 clear and its +0x164 at 0. The value 3 at +0x145 blocks
    // it because bit 0 is among its bits.
    play({"stage-d-63", oscillate, {self}, quiet},
         {
             {"a trigger answer of 0x10000 is none",
              {started_oscillation, 1},
              {test_trigger, 0x10000},
              {{test_trigger, self}, {fit_extents, self}},
              only()},
             {"restarted by a trigger",
              {{started_oscillation, 1}, {direction, 1}},
              {test_trigger, 1},
              {{test_trigger, self}, {start_oscillation, self, 0}, {fit_extents, self}},
              only({{first_value, 0x1000}, {second_value, 0x300}, {direction, 0}, {started_oscillation, 0}})},
             {"a new mode",
              {next_mode, 2},
              {},
              {{start_oscillation, self, 2}, {fit_extents, self}},
              only({{direction, 1}, {started_oscillation, 1}})},
             {"pushes the main actor", {trigger, 1}, {}, {{{fit_extents, self}}}, only({main.u16(0x32), 105})},
             {"not with +0x145 bit 0 set", {{trigger, 1}, {main.u8(0x145), 3}}, {}, {{{fit_extents, self}}}, only()},
             {"not with +0x164 set", {{trigger, 1}, {main.u8(0x164), 1}}, {}, {{{fit_extents, self}}}, only()},
             {"not while shrinking", {{trigger, 1}, {direction, 1}}, {}, {{{fit_extents, self}}}, only()},
         });
}

}  // namespace
}  // namespace test
