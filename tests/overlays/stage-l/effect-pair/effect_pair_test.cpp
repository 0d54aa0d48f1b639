/*
 * Pins a routine that spawns two effects and then makes one call to resident_80074590. The effects
 * take x and z from the routine's record but their height from the halfword at 0x1F8001A4, the
 * second one 80 further along y.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800312D4 = 0x800312D4, resident_80074590 = 0x80074590;
constexpr Place probe_height = mem.u16(0x1F8001A4);

/// The point is 16.16: only its integer halves are written, so the low halves show what the stack held.
Argument point(u16 x, u16 y, u16 z) { return halves({0x5A5A, x, 0x5A5A, y, 0x5A5A, z}); }

TEST(EffectPair, SpawnsTwoEffectsOnTheProbeHeightAndASound) {
    // The point is built at +16 of the routine's 40-byte frame, so those three words are filled
    // beforehand; the 0x5A5A halves must still be there at both spawn calls.
    const Values stack_held{{frame(40).u32(16), {0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A}}};
    // 80 is 0x50, so 0xFF00 becomes 0xFF50, while 0xFFB0 reaches 0x10000 and is kept as 0x0000.
    play({"stage-l-01 stage-l-02",
          0x8010B4F4,
          {self},
          stack_held + Values{{self.u16(0x2E), 1200}, {self.u16(0x36), 0xF000}}},
         {
             {.name = "the second 80 further along y",
              .given = {probe_height, 0xFF00},
              .calls = {{resident_800312D4, 3846, point(1200, 0xFF00, 0xF000), -10},
                        {resident_800312D4, 3852, point(1200, 0xFF50, 0xF000), -10},
                        {resident_80074590, 7, 0, 0}},
              .holds = only()},
             {.name = "its y wraps at 16 bits",
              .given = {probe_height, 0xFFB0},
              .calls = {{resident_800312D4, 3846, point(1200, 0xFFB0, 0xF000)},
                        {resident_800312D4, 3852, point(1200, 0x0000, 0xF000)},
                        resident_80074590}},
         });
}

}  // namespace
}  // namespace test
