/*
 * Tests two sprite routines whose progress is kept in byte +5 of the record. The bouncing sprite
 * copies its start position from the parent at +0x10, rises, falls and bounces until the byte
 * reaches 4, after which it just makes the view call. A moving step calls `path`, then `probe` to
 * learn of a landing, then `view`, and a nonzero answer from `view` leads to `animate`. The still
 * sprite has one setup step and then repeats the same two calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address path = 0x8004766C, angles = 0x80049760, probe = 0x80049250, view = 0x8007778C, animate = 0x80077B5C;
constexpr Place bounces = self.u8(5), speed = self.s16(0x44), rise = self.s16(0x4A), sign = self.s16(0x78),
                x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34);

// The height, the halfword at +0x32, starts 160 less than the parent's: 100 - 160 = -60, or
// 0xFFC4. The position must be in place before `path` runs, hence the check of +0x36 at that call.
TEST(BouncingSprite, DropsFromItsParent) {
    play({"stage-z", 0x80112F88, {self}, {{self.u32(0x10), parent}, {parent.u16(0x2E), {1, 0, 100, 0, 3}}}},
         {{.name = "set up",
           .calls = {{path, self, with({self.u16(0x36), 3})}, {angles, self}, {view, self}},
           .holds = only({{self.u16(0x2E), {1, 0, 0xFFC4, 0, 3}},
                          {speed, 4096},
                          {rise, -512},
                          {self.u8(0x29), 0},
                          {bounces, 1}})}});
}

// Movement is component times speed: x goes from 1000 to 1000 + 2 * 100 = 1200. `sign` at 0
// subtracts the x and z steps but leaves y alone. The rise then grows by 48, from -512 to -464.
TEST(BouncingSprite, FallsAndBounces) {
    const Values moving{
        {self.s16(0x48), {2, -512, 3}}, {speed, 100}, {x, 1000}, {y, 2000}, {z, 3000}, {sign, 1}, {bounces, 2}};
    const Calls steps{{path, self, with({a3, -51200})}, {probe, self, 0, 50}, {view, self}};
    // A landing needs an answer of exactly 1 from `probe`; 2 changes nothing. It sets the rise to
    // -256, raises the byte at +5 and halves the speed by an arithmetic shift, so -3 becomes -2
    // and not -1. The limit is 4096: 4090 + 48 = 4138 is stored first and then replaced, while
    // 4048 + 48 = 4096 needs no second store.
    play({"stage-z", 0x80112F88, {self}, moving, {{view, 1}}},
         {{"along", {}, {}, {steps, {animate, self}}, only({{x, 1200}, {y, 2000 - 51200}, {z, 3300}, {rise, -464}})},
          {"against", {sign, 0}, {}, {etc}, only({{x, 800}, {y, 2000 - 51200}, {z, 2700}, {rise, -464}})},
          {.name = "reads its speed and sense once",
           .accesses = {load(bounces), load(self.u32(0x10)), load(speed), load(sign), load(self.s16(0x48)), etc}},
          {.name = "lands",
           .given = {speed, -3},
           .answers = {probe, 1},
           .calls = {etc},
           .holds = only({{x, 994}, {y, 2000 + 1536}, {z, 2991}, {rise, -256}, {bounces, 3}, {speed, -2}})},
          {"not quite a landing",
           {},
           {{probe, 2}},
           {etc},
           only({{x, 1200}, {y, 2000 - 51200}, {z, 3300}, {rise, -464}})},
          {.name = "held at the top",
           .given = {rise, 4090},
           .stores = {{x, any}, {z, any}, {y, any}, {rise, 4138}, {rise, 4096}}},
          {.name = "reaches the top", .given = {rise, 4048}, .stores = {{x, any}, {z, any}, {y, any}, {rise, 4096}}},
          {"at rest", {bounces, 4}, {{view, 0}}, {{view, self}}, only()}});
}

// The switch to falling looks at the rise before 48 is added: -16 ends at 32 and the byte stays 1,
// while 0 ends at 48 and moves it to 2. A landing during the rise also moves it to 2.
TEST(BouncingSprite, StartsFallingOnceItRises) {
    play({"stage-z", 0x80112F88, {self}, {{bounces, 1}, {speed, 0}}},
         {{"still rising", {rise, -16}, {}, {path, probe, view}, only({rise, 32})},
          {"falls", {rise, 0}, {}, {path, probe, view}, only({{rise, 48}, {bounces, 2}, {self.u8(0), 1}})},
          {"rising, and lands", {rise, -16}, {{probe, 1}}, {path, probe, view}, only({{rise, -256}, {bounces, 2}})}});
}

// The waking call already views and animates, so no frame is lost to setup. A value of 2 in byte
// +5 makes no calls at all.
TEST(StillSprite, WakesOnceAndAnimates) {
    play({"stage-z", 0x801132F0, {self}},
         {{"wakes", {}, {}, {{view, self}, {animate, self}}, only({{self.u8(5), 1}, {self.u8(0), 1}})},
          {"awake", {self.u8(5), 1}, {}, {{view, self}, {animate, self}}, only()},
          {"other", {self.u8(5), 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
