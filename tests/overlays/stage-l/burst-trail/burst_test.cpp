/*
 * Checks a three-particle burst whose lifecycle byte at +4 picks the work of each call. State 0
 * scatters the particles and runs a first step, state 1 runs a step, states 2 and 3 go to a
 * resident routine, and the higher values tried do nothing. A step advances the timer by a random
 * amount; when the new value is 128 or more, the next value becomes the current one. A zero next
 * value ends the burst, otherwise the particles move by their velocities.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_burst = 0x80111548, resident_rand = 0x8009A450, resident_8002B278 = 0x8002B278,
                  resident_80031780 = 0x80031780, resident_8007A624 = 0x8007A624;
// The timer is a single byte, so its sum wraps at 256 before it is compared with 128.
constexpr Place kind = self.u8(3), lifecycle = self.u8(4), byte_06 = self.u8(6), timer = self.u8(7);
constexpr Place current_value = self.u32(0x34), next_value = self.u32(0x38), half_4E = self.u16(0x4E);

// Each particle takes eight bytes from +0x50: x, y, z and size. The velocities start at +0x68,
// right after the third, so i must stay within 0 to 2; px(3) would be vx(0).
Place px(int i) { return self.s16(0x50 + 8 * i); }
Place py(int i) { return self.s16(0x52 + 8 * i); }
Place pz(int i) { return self.s16(0x54 + 8 * i); }
Place size(int i) { return self.u16(0x56 + 8 * i); }
Place vx(int i) { return self.s16(0x68 + 8 * i); }
Place vy(int i) { return self.s16(0x6A + 8 * i); }
Place vz(int i) { return self.s16(0x6C + 8 * i); }

// An offset is the random number masked with 0x3F, less 32, and its velocity is a quarter of that,
// rounded down: 0x7F gives 31 and 7, 0x1F gives -1 and -1. The y base 0xFFF0 counts as -16.
TEST(Burst, SetUpScattersThreeParticlesAndRunsAFirstStep) {
    // The random numbers, four per particle: x, y, z offsets (masked with 0x3F) and a size.
    const Values base{{self.u16(0x2C), 1000},   {self.u16(0x2E), 0xFFF0}, {self.u16(0x30), 300},
                      {next_value, 0x12345678}, {self.u16(0x6E), 0xEEEE}, {self.u16(0x76), 0xEEEE},
                      {self.u16(0x7E), 0xEEEE}};
    // Offsets -32 and 31 and -1 give velocities -8, 7 and -1; the last number is the run step's (t = 32).
    Machine machine("stage-l-02");
    machine.given(base + Values{{kind, 44}})
        .answer(resident_rand, {0x40, 0x7F, 0x1F, 0x1FF, 0x3F, 0x00, 0x20, 0x3FF, 0x21, 0x1E, 0x3F, 0xC0, 0});
    // The lifecycle byte is not given, so this call starts in state 0 and leaves 1. The particles
    // move with the scattered vy before it grows by one, which is why py(0) gains 7 while vy(0)
    // ends at 8.
    machine.call(run_burst, self);
    // Positions after the first run step: base + offset + velocity, and vy one higher.
    EXPECT_THAT(machine, Holds({{lifecycle, 1},
                                {byte_06, 0},
                                {timer, 32},
                                {current_value, 0x12345678},
                                {half_4E, 3},
                                {px(0), 1000 - 32 - 8},
                                {py(0), -16 + 31 + 7},
                                {pz(0), 300 - 1 - 1},
                                {vx(0), -8},
                                {vy(0), 8},
                                {vz(0), -1},
                                {size(0), 0x3F + 32},
                                {px(1), 1000 + 31 + 7},
                                {py(1), -16 - 32 - 8},
                                {pz(1), 300},
                                {vy(1), -7},
                                {vz(1), 0},
                                {size(1), 95},
                                {px(2), 1000 + 1},
                                {py(2), -16 - 2 - 1},
                                {pz(2), 300 + 31 + 7},
                                {vx(2), 0},
                                {vy(2), 0},
                                {vz(2), 7},
                                {size(2), 32},
                                // the fourth halfword of each velocity is not written
                                {self.u16(0x6E), 0xEEEE},
                                {self.u16(0x76), 0xEEEE},
                                {self.u16(0x7E), 0xEEEE}}));
    // Three particles take four numbers each, and the first run step takes one more for the timer.
    EXPECT_EQ(machine.count(resident_rand), 13u);

    // Any other kind takes its size from 128 to 383.
    Machine other_kind("stage-l-02");
    // For this kind the size is 128 plus the low byte of the number: 0xFF and 0x1FF both give 383,
    // and 0 gives 128. Kind 44 uses 32 plus the low six bits, so at most 95.
    other_kind.given(base + Values{{kind, 45}}).answer(resident_rand, {0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x1FF, 0});
    other_kind.call(run_burst, self);
    EXPECT_THAT(other_kind, Holds({{size(0), 383}, {size(1), 128}, {size(2), 383}}));
}

// Particle 1 sits at y 0x7FFF with vy 1, so the next step wraps it to -0x8000. Particle 2 has vy
// -1, which rises to 0 after moving it.
const Values running{{lifecycle, 1}, {px(0), 10},     {py(0), 20}, {pz(0), 30}, {vx(0), 2}, {vy(0), 0}, {vz(0), -3},
                     {px(1), -1},    {py(1), 0x7FFF}, {pz(1), 0},  {vy(1), 1},  {px(2), 5}, {vy(2), -1}};
const Values moved{{px(0), 12}, {py(0), 20}, {vy(0), 1},  {pz(0), 27}, {py(1), -0x8000},
                   {vy(1), 2},  {px(2), 5},  {py(2), -1}, {vy(2), 0}};
const Values unmoved{{px(0), 10}, {py(0), 20}, {vy(0), 0}, {pz(0), 30}};

TEST(Burst, RunStepAdvancesTheTimerAndMovesTheParticles) {
    // The timer grows by 32 plus the low four bits of the random number: 0x7FFF adds 47, 0 adds
    // 32. From 100 it reaches 132 and passes; a nonzero low half from resident_8002B278 then takes
    // 128 off, leaving 4. From 240 the sum 272 wraps to 16, below 128, so no pass happens. With no
    // next value the step stops before resident_80031780 and the movement.
    play({"stage-l-02", run_burst, {self}, running + Values{{next_value, 0x800}}},
         {
             {"below a pass",
              {timer, 0},
              {resident_rand, 0x7FFF},
              {{resident_8002B278, self}, resident_rand},
              moved + Values{{timer, 47}, {lifecycle, 1}}},
             {"a pass hands over the next value and flips the timer back while the answer's low half is set",
              {timer, 100},
              {{resident_rand, 0}, {resident_8002B278, 0x10000 + 1}},
              {{resident_8002B278, self}, resident_rand},
              moved + Values{{timer, 4}, {current_value, 0x800}}},
             {"a zero low half calls resident_80031780 and keeps the timer high",
              {timer, 100},
              {{resident_rand, 0}, {resident_8002B278, 0x10000}},
              {{resident_8002B278, self}, resident_rand, {resident_80031780, self}},
              moved + Values{{timer, 132}, {current_value, 0x800}}},
             {"a timer already at 128 or more passes again without a carry",
              {timer, 132},
              {{resident_rand, 0}, {resident_8002B278, 0}},
              {{resident_8002B278, self}, resident_rand, {resident_80031780, self}},
              {{timer, 164}, {current_value, 0x800}}},
             {"a carry past 255 is no pass",
              {timer, 240},
              {{resident_rand, 0}, {resident_8002B278, 0}},
              {{resident_8002B278, self}, resident_rand},
              {{timer, 16}, {current_value, 0}}},
             {"no next value ends the burst before the particles move",
              {{timer, 100}, {next_value, 0}, {current_value, 9}},
              {resident_rand, 0},
              {{resident_8002B278, self}, resident_rand},
              unmoved + Values{{lifecycle, 2}, {current_value, 0}, {timer, 132}}},
         });
}

TEST(Burst, LaterStatesCallResident8007A624OrDoNothing) {
    // Each row expects nothing written by the routine itself, so lifecycle keeps the value it was
    // given.
    play({"stage-l-02", run_burst, {self}},
         {
             {"2 is handed to resident_8007A624", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"3 is handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 does nothing", {lifecycle, 4}, {}, {}, only()},
             {"255 does nothing", {lifecycle, 255}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
