/*
 * Checks the main behaviour at 0x80137198, which sends pulses of scale along the parts of a chain.
 * Each part has its own pulse state at +0x3E: it swells, starts the next part, peaks, shrinks back
 * and goes idle, and the first part begins again after an interval. In a chain with a head the
 * last part has state 4 instead and follows a second state at +0x3F through greeting, attacks and
 * closing. The parent's order reaches both through mode, and finishing resets phase and step to 0,
 * where the dispatcher waits for a release again.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), first = record(10), second = record(11), third = record(12);
// countdown serves two users, the interval between pulses and the head's hold. The interval runs
// in odd modes and stands still in mode 2, so the two do not both count it down during an attack.
constexpr Place phase = self.u8(5), step = self.u8(6), gate = self.u8(1), variant = self.u8(3),
                countdown = self.u16(0x40), counter = self.u16(0x42), mode = self.s16(0x6A), pulses = self.s16(0x6C),
                flag = mem.u8(0x800BF821), order = parent.u16(0x76), half_78 = parent.s16(0x78);
constexpr Address start_morph = 0x80137E70, step_morph = 0x801386A0, emit = 0x80137BE8, resident_80074590 = 0x80074590,
                  resident_8004ED94 = 0x8004ED94;

/// A part's pulse: its scale, step, limit and state.
Values pulse(Record part, s32 scale, s32 speed, s32 limit, u32 state) {
    // Just the first of the three scale halves is set, so the copy to the other two shows in the
    // results.
    return {{part.s16(0x38), scale}, {part.s16(0x10), {speed, limit}}, {part.u8(0x3E), state}};
}

// Order and mode both start at 1, so following the order changes nothing unless a row alters one
// of them. The two tables hold code addresses, five for the pulse states 0 to 4 and ten for the
// head states 0 to 9. Values added after the scene replace its own.
const Values scene{{gate, 1},
                   {self.u8(9), 3},
                   {self.u32(0xC0), {first, second, third}},
                   {self.u32(0x10), parent},
                   {order, 1},
                   {mode, 1},
                   {step, 1},
                   {phase, 1},
                   {mem.u32(0x80109ED8), {0x80137340, 0x80137420, 0x8013747C, 0x80137508, 0x801375D8}},
                   {mem.u32(0x80109EF0),
                    {0x80137610, 0x80137680, 0x801376E4, 0x8013774C, 0x80137868, 0x80137920, 0x8013795C, 0x80137A30,
                     0x80137A54, 0x80137A90}}};

TEST(ChainActorPulses, SetsUp) {
    // The first part starts swelling at once. The head's state is given to the last part and wins
    // over that start, as the row with a single part shows: it ends in state 4, not 1. A chain
    // with a head starts counter at 5, a plain one at 2.
    play({"stage-d-21", 0x80137198, {self}, scene + Values{{step, 0}}},
         {
             {"a plain chain",
              {},
              {},
              {},
              {{first.s16(0x10), {512, 5120}},
               {first.u8(0x3E), 1},
               {second.u8(0x3E), 0},
               {third.u8(0x3E), 0},
               {counter, 2},
               {mode, 1},
               {pulses, 1},
               {step, 1}}},
             {"with a head",
              {variant, 1},
              {},
              {},
              {{third.u8(0x3E), 4}, {third.u8(0x3F), 0}, {counter, 5}, {first.u8(0x3E), 1}}},
             {"one part is first and last",
              {{self.u8(9), 1}, {variant, 2}},
              {},
              {},
              {{first.u8(0x3E), 4}, {counter, 5}}},
         });
}

TEST(ChainActorPulses, SendsPulsesAlong) {
    // One pulse in numbers: 5000 + 512 = 5512 passes the limit 5120, so the limit rises by 1024 to
    // 6144 and the next part starts. Then 6000 + 512 = 6512 is cut to 6144 and the step turns to
    // -512. Finally 4100 - 512 = 3588 is held at 4096, the resting scale. The last part emits at
    // its peak. In mode 4 a pulse that ends in the middle of the chain also lowers pulses, and
    // mode becomes 0 when none are left. A stop order, mode 5, becomes 4 once counter is used up,
    // without starting another pulse.
    play({"stage-d-21", 0x80137198, {self}, scene},
         {
             {"a swelling part passes its peak on",
              pulse(first, 5000, 512, 5120, 1),
              {},
              {},
              {{first.s16(0x38), {5512, 5512, 5512}},
               {first.s16(0x12), 6144},
               {first.u8(0x3E), 2},
               {second.s16(0x10), {512, 5120}},
               {second.u8(0x3E), 1}}},
             {"the peak of the last part emits",
              pulse(third, 6000, 512, 6144, 2),
              {},
              {{emit, self}},
              {{third.s16(0x38), 6144}, {third.s16(0x10), -512}, {third.u8(0x3E), 3}}},
             {"the last pulse ends the activity",
              pulse(third, 4100, -512, 6144, 3) + Values{{pulses, 0}},
              {},
              {},
              {{third.s16(0x38), 4096},
               {third.s16(0x10), 0},
               {third.u8(0x3E), 0},
               {phase, 0},
               {step, 0},
               {mode, 0},
               {countdown, 30}}},
             {"a stopping chain stops with its last pulse",
              pulse(second, 4100, -512, 6144, 3) + Values{{pulses, 1}, {mode, 4}},
              {},
              {},
              {{pulses, 0}, {mode, 0}}},
             {"the first part's interval",
              pulse(first, 4100, -512, 6144, 3),
              {},
              {},
              {{countdown, 8}, {first.u8(0x3E), 0}}},
             {"a new pulse when the interval runs out",
              {{countdown, 1}, {counter, 2}, {pulses, 1}},
              {},
              {},
              {{counter, 1}, {pulses, 2}, {first.u8(0x3E), 1}, {first.s16(0x10), {512, 5120}}}},
             {"a stop order takes effect",
              {{countdown, 1}, {counter, 0}, {mode, 5}},
              {},
              {},
              {{mode, 4}, {first.u8(0x3E), 0}, {pulses, 0}}},
             {"no interval while the mode is even",
              {{countdown, 1}, {mode, 2}},
              {},
              {},
              {{countdown, 1}, {first.u8(0x3E), 0}}},
             {"an unknown pulse state only copies the scale",
              pulse(first, 77, 0, 0, 9),
              {},
              {},
              {{first.s16(0x38), {77, 77, 77}}}},
             {"no parts", {self.u8(9), 0}, {}, {}, only()},
         });
}

// Cuts the chain to two parts, so second is the head and first is the part whose peak it greets.
const Values head_at(u32 state) {
    return {{variant, 1}, {self.u8(9), 2}, {second.u8(0x3E), 4}, {second.u8(0x3F), state}};
}

TEST(ChainActorPulses, RunsTheHead) {
    // 110 is the resting angle and 24 the step. From 100 the head reaches 124, within its sway;
    // from 120 it would reach 144, so it is held at 110 + 24 = 134 and the step changes sign.
    const Values sway{{self.s16(0x64), 110}, {second.s16(0x0A), 100}, {second.s16(0x14), 24}};
    // States 4, 5 and 6 form the attack loop: 6 goes back to 4 while counter is above 0 and on to
    // 7 at 0. In state 3, emit must see mode already at 2 but counter still at 3, since it
    // recognises the first attack by that 3; lowering counter before the call would lose it. A
    // morph in progress holds a state until step_morph answers 1. State 7 ends with the flag left
    // as it was, whereas state 9 waits for mode 0 and clears it.
    play({"stage-d-21", 0x80137198, {self}, scene},
         {
             {"sways and greets a pulse",
              head_at(0) + sway + Values{{first.u8(0x3E), 2}},
              {},
              {{resident_80074590, 139, 0, 0}},
              {{second.s16(0x0A), 124}, {second.u8(0x3F), 1}, {counter, 5}}},
             {"turns back at the end of its sway",
              head_at(0) + sway + Values{{second.s16(0x0A), 120}},
              {},
              {},
              {{second.s16(0x0A), 134}, {second.s16(0x14), -24}, {second.u8(0x3F), 0}}},
             {"greets silently out of view",
              head_at(1) + Values{{first.u8(0x3E), 2}, {gate, 0}},
              {},
              {},
              {{second.u8(0x3F), 2}, {flag, 0}}},
             {"finishes its morph",
              head_at(2) + Values{{counter, 3}},
              {step_morph, 1},
              {{step_morph, self}},
              {{counter, 2}, {second.u8(0x3F), 3}, {self.s16(0x68), 0x1048}, {second.s16(0x14), 24}}},
             {"waits too long", head_at(2) + Values{{counter, 1}}, {}, {}, {{counter, 0}, {second.u8(0x3F), 0}}},
             {"rises into its first attack",
              head_at(3) + sway + Values{{counter, 3}, {second.s16(0x38), 0x1040}, {self.s16(0x68), 0x1048}, {mode, 3}},
              {},
              {{start_morph, self, 20, 1}, {emit, self, with({{mode, 2}, {counter, 3}})}},
              {{second.s16(0x38), 0x1048},
               {counter, 2},
               {second.s16(0x0A), 110},
               {second.u8(0x3F), 4},
               {self.u8(0x2B), 0}}},
             {"turns with its attack",
              head_at(4) + Values{{second.s16(0x0A), 5}, {second.s16(0x14), -24}, {self.s16(0x68), 100}},
              {step_morph, 1},
              {step_morph, {start_morph, self, 4, 2}},
              {{second.s16(0x0A), -19},
               {second.s16(0x0C), -24},
               {second.s16(0x14), -120},
               {countdown, 1},
               {self.u8(0x2B), 1},
               {second.u8(0x3F), 5},
               {self.s16(0x68), 76}}},
             {"holds",
              head_at(5) + Values{{countdown, 1}, {mode, 2}},
              {},
              {},
              {{countdown, 0}, {second.u8(0x3F), 6}, {self.u8(0x2B), 2}}},
             {"attacks again",
              head_at(6) + Values{{counter, 2}, {second.s16(0x38), 0x1000}, {self.s16(0x68), 0x1010}},
              {step_morph, 1},
              {step_morph, {start_morph, self, 20, 1}, {emit, self}},
              {{second.s16(0x38), 0x1010}, {counter, 1}, {second.u8(0x3F), 4}}},
             {"closes after the last attack",
              head_at(6) + Values{{counter, 0}, {second.s16(0x38), 0x1000}, {self.s16(0x68), 0x0F00}},
              {step_morph, 1},
              {step_morph, {start_morph, self, 20, 3}},
              {{second.s16(0x38), 0xFFE}, {second.u8(0x3F), 7}}},
             {"ends after its closing morph",
              head_at(7) + Values{{flag, 1}},
              {step_morph, 1},
              {step_morph, {start_morph, self, 12, 0}},
              {{phase, 0}, {step, 0}, {countdown, 30}, {flag, 1}, {second.u8(0x3F), 7}}},
             {"withdraws",
              head_at(8),
              {step_morph, 1},
              {step_morph, {start_morph, self, 12, 0}},
              {{second.u8(0x3F), 9}}},
             {"waits for the mode to stop", head_at(9), {}, {}, {{phase, 1}, {second.u8(0x3F), 9}}},
             {"ends when it has stopped",
              head_at(9) + Values{{mode, 0}, {flag, 1}},
              {},
              {},
              {{phase, 0}, {step, 0}, {countdown, 30}, {flag, 0}}},
         });
}

TEST(ChainActorPulses, TakesItsOrders) {
    // Orders are taken while mode is 1; a mode of 3 ignores them. Order 2 means an attack for a
    // chain with a head, giving mode 3, and a stop for a plain one: mode 5 if counter still has
    // pulses to give, otherwise 4 at once. Order 0 stops a plain chain directly, but a head first
    // needs its withdrawing morph, so it goes to state 8 under mode 4. Other values, such as 7,
    // are copied into mode unchanged.
    play(
        {"stage-d-21", 0x80137198, {self}, scene + Values{{step, 2}}},
        {
            {"follows", {order, 7}, {}, {}, only({mode, 7})},
            {"attack ordered", {{order, 2}, {variant, 1}}, {}, {}, only({mode, 3})},
            {"a stop shows its notice", {{order, 2}, {counter, 1}}, {}, {{resident_8004ED94, 37, 65}}, only({mode, 5})},
            {"a stop with no pulses left", {{order, 2}, {half_78, 1}}, {}, {}, only({mode, 4})},
            {"a head withdraws",
             {{order, 0}, {variant, 1}},
             {},
             {{start_morph, self, 12, 4}},
             only({{mode, 4}, {third.u8(0x3F), 8}})},
            {"a plain chain stops", {order, 0}, {}, {}, only({mode, 0})},
            {"only while following", {{mode, 3}, {order, 2}}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test
