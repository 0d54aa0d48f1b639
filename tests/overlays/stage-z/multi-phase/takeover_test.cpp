/*
 * Checks the routine at 0x8011C988, which takes over an object and puts it straight into phase 3,
 * sub-state 4, in motion mode 2. It calls 0x800518FC and 0x8011B9EC, then fills in the state,
 * saving the object's position and heading in other fields. One test compares the final values,
 * the other the order of loads and stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(MultiPhaseTakeover, FallsIntoTheAimedShotsPhase) {
    const Values taken{{self.u16(0x56), 0x0C00}, {self.s16(0x2E), 321}, {self.s16(0x36), -45}};
    // +0x62 and +0x64 are copies of the position halves at +0x2E and +0x36, and +0x6C is a copy of
    // the heading. +0x60 depends on the turn sense and is added by each row.
    const Values after{{self.u32(0x1C), 0x8011A95C},
                       {self.u8(2), 45},
                       {self.u8(4), {1, 3, 4, 0}},
                       {self.u8(0xBF), 2},
                       {self.s16(0x50), 0x180},
                       {self.u16(0x42), 3},
                       {self.s16(0x44), 0},
                       {self.s16(0x4A), 0},
                       {self.s16(0x7A), 47},
                       {self.u8(3), 1},
                       {self.u8(0), 1},
                       {self.s16(0x80), {96, 192, 96, 192}},
                       {self.s16(0x6C), 0x0C00},
                       {self.u8(0x2B), 0},
                       {self.u8(0x29), 0},
                       {self.u8(0x5F), 0},
                       {self.s16(0x68), 0},
                       {self.s16(0x72), -1},
                       {self.s16(0x62), 321},
                       {self.s16(0x64), -45}};
    // 0x8011B9EC has to see +3 still at 0, so the store of 1 there must come after this call.
    const Calls first{{0x800518FC, self}, {0x8011B9EC, self, 7, with({self.u8(3), 0})}};
    // A set turn sense adds 0x800 to the heading: 0x0C00 becomes 0x1400, not wrapped at 0x1000.
    play({"stage-z-01", 0x8011C988, {self}, taken},
         {
             {"turn sense 0", {}, {}, first, only(after + Values{self.u16(0x60), 0x0C00})},
             {"turn sense set", {self.u8(0xBE), 1}, {}, first, only(after + Values{self.u16(0x60), 0x1400})},
             {"with a resident_80074590 call", {self.u8(1), 1}, {}, first + Calls{{0x80074590, 140, 0, 0}}, {after}},
         });
}

// The heading and the turn sense are both read before the seven stores; only the heading is read again.
TEST(MultiPhaseTakeover, ReadsItsTurnSenseBeforeItsStores) {
    const Accesses stores{store(self.u8(3), 1),         store(self.u8(0), 1),      store(self.s16(0x80), 96),
                          store(self.s16(0x82), 192),   store(self.s16(0x84), 96), store(self.s16(0x86), 192),
                          store(self.u16(0x6C), 0x0C00)};
    // With turn sense 0, +0x60 comes from a second load of the heading. With it set there is no
    // second load, and 0x1400 is built from the value read before the stores.
    play({"stage-z-01", 0x8011C988, {self}, {self.u16(0x56), 0x0C00}},
         {
             {.name = "turn sense 0",
              .accesses = {etc, 0x8011B9EC, load(self.u16(0x56)), load(self.u8(0xBE), 0), stores, load(self.u16(0x56)),
                           store(self.u16(0x60), 0x0C00), etc}},
             {.name = "turn sense set",
              .given = {self.u8(0xBE), 1},
              .accesses = {etc, 0x8011B9EC, load(self.u16(0x56)), load(self.u8(0xBE), 1), stores,
                           store(self.u16(0x60), 0x1400), etc}},
         });
}

}  // namespace
}  // namespace test
