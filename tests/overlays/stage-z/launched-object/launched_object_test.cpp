/*
 * Tests an object behaviour that branches on its lifecycle byte, together with the three workers
 * it can run. Lifecycle 0 sets the object up, and 1 moves it until something stops it. An
 * impact-like exit leads to 2 with a worker selected, while running out leads to 3. Lifecycle 2
 * runs the selected worker and then resident_8007A624; lifecycle 3 calls resident_8007A624 alone.
 * The workers are also called directly, to check the arguments they pass on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address launched_object_behaviour = 0x801160CC, worker_0 = 0x801164D0, worker_1 = 0x80116518,
                  worker_2 = 0x801165BC;
constexpr Address resident_8007778C = 0x8007778C, resident_800518FC = 0x800518FC, resident_80077E7C = 0x80077E7C,
                  resident_80077A4C = 0x80077A4C, resident_8004766C = 0x8004766C, resident_800495DC = 0x800495DC,
                  resident_8007A624 = 0x8007A624, resident_800313A0 = 0x800313A0, resident_8003116C = 0x8003116C;
// The three control bytes lie side by side at +4, +5 and +6. While the object moves, word_64 is
// the source from which word_60 is refreshed.
constexpr Place lifecycle = self.u8(4), worker_selector = self.u8(5), motion_countdown = self.u8(6),
                byte_01 = self.u8(1), byte_5F = self.u8(0x5F), word_60 = self.u32(0x60), word_64 = self.u32(0x64),
                object_gate_byte = mem.u8(0x1F800137);

TEST(LaunchedObject, SetsUpAndEnds) {
    // The first row leaves lifecycle at 0. Set-up stores the address 0x8013F60C in +0x64, but the
    // contents of the word just before it, 0xABCD, in +0x68. It does not move the object in the
    // same call, so the countdown is still 60 afterwards.
    play({"stage-z", launched_object_behaviour, {self}, {mem.u32(0x8013F608), 0xABCD}},
         {{"set-up",
           {},
           {},
           {},
           only({{self.u8(0xB), 32},
                 {self.u32(0x18), 0x8013788C},
                 {self.u8(0), 1},
                 {word_64, 0x8013F60C},
                 {self.u32(0x68), 0xABCD},
                 {self.u16(0x80), {40, 80, 40, 80}},
                 {lifecycle, 1},
                 {worker_selector, 0},
                 {motion_countdown, 60},
                 {byte_5F, 0}})},
          {"handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
          {"lifecycle 4", {lifecycle, 4}, {}, {}, only()}});
}

TEST(LaunchedObject, MovesUntilItsCountdownRunsOut) {
    // The z coordinate starts just below the signed limit to show that adding the velocity wraps:
    // 0x7FFFFF00 + 0x100 gives 0x80000000.
    const Values moving{{lifecycle, 1},
                        {motion_countdown, 60},
                        {byte_01, 1},
                        {word_64, 0x80150000},
                        {self.u32(0x2C), {0x10000, 0, 0x7FFFFF00}},
                        {self.s16(0x4E), {-1, 2, 1}},
                        {self.s16(0x80), 40}};
    // A velocity counts in 256ths of a whole unit, so it is multiplied by 256 before it is added:
    // -1 takes x from 0x10000 to 0xFF00.
    const Values moved{{word_60, 0x80150000}, {motion_countdown, 59}, {self.u32(0x2C), {0xFF00, 0x200, 0x80000000}}};
    // A set gate byte holds everything, the countdown and word_60 included. Past the gate, word_60
    // is refreshed before any exit is taken, with 0x8013F60C standing in when +0x64 is 0. A
    // nonzero answer from resident_800495DC ends the flight after the move, whereas byte_5F ends
    // it before the move and the countdown. A countdown already at 0 is still decremented, so 255
    // is stored along with lifecycle 3.
    play(
        {"stage-z", launched_object_behaviour, {self}, moving},
        {{"gate byte set, resident_8007778C answers 0", {object_gate_byte, 1}, {}, {{resident_8007778C, self}}, only()},
         {"gate byte set",
          {object_gate_byte, 1},
          {{resident_8007778C, 1}},
          {resident_8007778C, {resident_800518FC, self}},
          only()},
         {"moves",
          {},
          {},
          {{resident_80077A4C, self, 0, 0, 0},
           {resident_8004766C, self},
           {resident_800495DC, self, 40, 0},
           {resident_80077E7C, self}},
          only(moved)},
         {"resident_800495DC answers nonzero",
          {},
          {{resident_800495DC, 1}},
          {resident_80077A4C, resident_8004766C, resident_800495DC, resident_80077E7C},
          only({moved, {lifecycle, 2}, {worker_selector, 1}})},
         {"+0x64 at 0", {word_64, 0}, {}, {etc}, only({moved, {word_60, 0x8013F60C}})},
         {"byte_5F set",
          {byte_5F, 1},
          {},
          {{resident_80077E7C, self}},
          only({{word_60, 0x80150000}, {lifecycle, 2}, {worker_selector, 1}})},
         {"byte +1 reads 0",
          {byte_01, 0},
          {},
          {resident_80077A4C},
          only({{word_60, 0x80150000}, {motion_countdown, 59}, {lifecycle, 3}})},
         {"countdown at 0",
          {motion_countdown, 0},
          {},
          {},
          only({{word_60, 0x80150000}, {motion_countdown, 255}, {lifecycle, 3}})}});
}

TEST(LaunchedObject, InState2ItRunsItsWorkerThenResident8007A624) {
    // A selector of 3 matches no worker, yet resident_8007A624 is still called, so an out-of-range
    // selector cannot keep the object from reaching it.
    play({"stage-z", launched_object_behaviour, {self}, {lifecycle, 2}},
         {{"worker 0", {}, {}, {{worker_0, self}, {resident_8007A624, self}}, only()},
          {"worker 1", {worker_selector, 1}, {}, {{worker_1, self}, resident_8007A624}, only()},
          {"worker 2", {worker_selector, 2}, {}, {{worker_2, self}, resident_8007A624}, only()},
          {"none", {worker_selector, 3}, {}, {resident_8007A624}, only()}});
}

TEST(LaunchedObject, ItsWorkersMakeTheirResidentCalls) {
    // The workers pass these as addresses inside self, so the called routine reads the fields as
    // they are at that moment.
    const Record position = self + 0x2C, rotation = self + 0x54;
    play({"stage-z", worker_0, {self}},
         {{"worker 0",
           {},
           {},
           {{resident_800313A0, 1542, position, -10, rotation}, {resident_8003116C, 1543, position, -10}},
           only()}});
    // Worker 1 moves the object first and then adds a half turn to +0x58 for the first call alone:
    // 0x900 is 0x1100 during the call and 0x900 again afterwards. The sum wraps at 16 bits, so
    // 0xF900 + 0x800 reads as 0x0100.
    play({"stage-z",
          worker_1,
          {self},
          {{self.u32(0x2C), {0, 0, 0}}, {self.s16(0x4E), {1, -1, 3}}, {self.u16(0x58), 0x900}}},
         {{"worker 1",
           {},
           {},
           {{resident_800313A0, 1542, position, -10, rotation, with({self.u16(0x58), 0x1100})},
            {resident_8003116C, 1543, position, -10}},
           only({self.u32(0x2C), {0x100, -0x100, 0x300}})},
          {"a half turn wraps",
           {self.u16(0x58), 0xF900},
           {},
           {{resident_800313A0, with({self.u16(0x58), 0x0100})}, resident_8003116C},
           only({self.u32(0x2C), {0x100, -0x100, 0x300}})}});
    // The sign of the z velocity selects the first argument, and 0 goes with the non-negative
    // case.
    play({"stage-z", worker_2, {self}},
         {{"z velocity 0", {self.s16(0x52), 0}, {}, {{resident_8003116C, 1551, position, -10}}, only()},
          {"z velocity negative", {self.s16(0x52), -1}, {}, {{resident_8003116C, 1554, position, -10}}, only()}});
}

}  // namespace
}  // namespace test
