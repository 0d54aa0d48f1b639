/*
 * Checks an effect object that waits for its progress bytes, then sways and throws out bursts at
 * random offsets around its place. The state byte at +4 separates set-up, running and the
 * hand-over to resident_8007A624. While it runs, a timer at +0x58 decides when a burst is due, and
 * the byte at +5 makes the first running call special, with fourteen spawns instead of one. Canned
 * answers for the random and sine calls make the offsets exact.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8002B278 = 0x8002B278, resident_rand = 0x8009A450, resident_sin = 0x80083E80,
                  resident_80031220 = 0x80031220, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), byte_05 = self.u8(5), y = self.s16(0x2E), burst_timer = self.s16(0x58),
                progress_800BF924 = mem.u8(0x800BF924), progress_800BF9BF = mem.u8(0x800BF9BF),
                progress_800BF873 = mem.u8(0x800BF873);

// With 0x800BF924 at 255 the height is held at -7018, so these rows start from a settled object.
const Values running = {{state, 1}, {self.u8(1), 1}, {progress_800BF924, 255}, {self.s16(0x2C), {100, -7018, 300}}};

TEST(BurstingEffect, SetsUpAndWaitsForItsProgressBytes) {
    const Values set_up = {{self.u32(0x40), self + 0x54},
                           {self.u32(0x3C), self + 0x54},
                           {self.u32(0x50), 0x8013FC14},
                           {self.u32(0x54), 0x10101010},
                           {self.s16(0x2C), {15032, -6850, 5092, -10}},
                           {state, 1},
                           {byte_05, 0},
                           {self.u8(0x29), 0},
                           {self.u32(0x48), 0},
                           {self.u16(0x4C), 0},
                           {burst_timer, 0}};
    // Filling the record with 0xEE makes each field that set-up writes stand out. The top bit of
    // 0x800BF9BF does not count: 0x81 reads as 1 and the object still waits. When it is placed at
    // once, the height is stored twice, first -6850 and then -7018.
    play({"stage-z-01", 0x8013725C, {self}, {fill(self, 0x60, 0xEE), {state, 0}, {self.u8(1), 0}}},
         {
             {"while 0x800BF9BF & 0x7F is below 2", {progress_800BF9BF, 0x81}, {}, {}, only(set_up)},
             {.name = "placed",
              .given = {progress_800BF924, 255},
              .holds = {set_up, {y, -7018}},
              .stores = set_up + Values{{y, -7018}}},
             {"once 0x800BF9BF & 0x7F reaches 2", {progress_800BF9BF, 2}, {}, {resident_8002B278}, set_up},
             {"handed to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"does nothing in state 4", {state, 4}, {}, {}, only()},
         });
}

TEST(BurstingEffect, WavesAndBursts) {
    // Taking 0x4000 off centres the draw, and the shift sets the spread: 0x1234 gives -367 with a
    // shift of 5 and -184 with 6. A due burst leaves the timer at 0 - 18 + 256 = 238, while 0x13
    // less 18 leaves 1 and no burst. Even then +5 becomes 1, so the fourteen spawns can come on
    // the first running call alone. Easing covers an eighth of the gap: from -6850 it is -168 / 8
    // = -21, which gives -6871.
    play({"stage-z-01", 0x8013725C, {self}, running, {{resident_rand, 0x1234}, {resident_sin, 0x800}}},
         {
             {"stopped after the step", {progress_800BF873, 1}, {}, {resident_8002B278}, only()},
             {"frame_flag 0", {self.u8(1), 0}, {}, {resident_8002B278}, only()},
             {.name = "a burst while +5 is 0 makes 14 calls",
              .calls = {resident_8002B278,
                        resident_rand,
                        {resident_sin, 0},
                        resident_rand,
                        {resident_sin, 0},
                        resident_rand,
                        resident_rand,
                        resident_rand,
                        {resident_80031220, 13,
                         halves({100 + ((0x1234 - 0x4000) >> 5), -7018, 300 + ((0x1234 - 0x4000) >> 5)}), -5},
                        etc},
              .holds = {{byte_05, 1},
                        {burst_timer, 256 - 0x12},
                        {self.u16(0x48), 8},
                        {self.u16(0x4C), 8},
                        {self.u16(0x5A), 9},
                        {self.u16(0x5C), 0x12}}},
             {.name = "fourteen of them", .given = {progress_800BF9BF, 0}, .holds = {y, -7018}},
             {.name = "later ones are single, shifted by 6",
              .given = {byte_05, 1},
              .calls = {resident_8002B278,
                        resident_rand,
                        resident_sin,
                        resident_rand,
                        resident_sin,
                        resident_rand,
                        resident_rand,
                        resident_rand,
                        {resident_80031220, 13,
                         halves({100 + ((0x1234 - 0x4000) >> 6), -7018, 300 + ((0x1234 - 0x4000) >> 6)}), -5}}},
             {.name = "no burst while the timer lasts",
              .given = {burst_timer, 0x13},
              .calls = {resident_8002B278, resident_rand, resident_sin, resident_rand, resident_sin, resident_rand},
              .holds = {{burst_timer, 1}, {byte_05, 1}}},
             {.name = "eases toward -7018",
              .given = {{progress_800BF924, 0}, {progress_800BF9BF, 2}, {burst_timer, 0x100}, {y, -6850}},
              .holds = {y, -6871}},
         });
}

TEST(BurstingEffect, CountsTheFirstBurst) {
    Machine machine("stage-z-01");
    machine.given(running).answer(resident_rand, 0x1234);
    machine.call(0x8013725C, self);
    // The row above stops listing calls after the first spawn, so the number is pinned here.
    EXPECT_EQ(machine.count(resident_80031220), 14);
}

}  // namespace
}  // namespace test
