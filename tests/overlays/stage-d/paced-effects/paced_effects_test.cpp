/*
 * Checks an emitter that a free-running counter paces: the low bits of the count decide whether it
 * calls resident_8003116C for the centre, for an offset place, for both or not at all. The place
 * is built from self's position and the first link's +2, and an effect that comes back is tied to
 * that link.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), effect = record(2);
constexpr Address resident_8003116C = 0x8003116C;
constexpr Place counter = mem.u16(0x1F80017C);

// The zeros fill the halfwords between x, y and z. The eight values at 0x8014A248 are four x, z
// pairs.
const Values placed{{self.s16(0x2E), {100, 0, 200, 0, 300}},
                    {self.u32(0xC0), link},
                    {link.u16(2), 5},
                    {mem.s16(0x8014A242), {41, 42}},
                    {mem.u16(0x8014A248), {1, 2, 3, 4, 5, 6, 7, 8}}};
const Call centre{resident_8003116C, 42,
                  points_to({{pointee.s16(2), 100}, {pointee.s16(6), 205}, {pointee.s16(10), 300}}), -100};
// The y is 200 + 5 from the link, as for the centre, and 100 more.
Call offset(int dx, int dz) {
    return {resident_8003116C, 41,
            points_to({{pointee.s16(2), 100 + dx}, {pointee.s16(6), 305}, {pointee.s16(10), 300 + dz}}), -100};
}

TEST(PacedEffects, EmitsByTheScratchpadCounter) {
    const Values given_link{{effect.u32(0x10), link}, {effect.u8(0x28), 0x81}};
    // Bits 3 and 4 of the count pick the pair: 0x08 takes the second (3, 4), 0x18 the fourth (7,
    // 8), and 0x20 is back at the first. An answer of 0 means no effect, so nothing may be written
    // through it. The flag 0x80 is ORed in, which keeps the 1 already in +0x28.
    play({"stage-d-04", 0x8012A54C, {self, 0}, placed},
         {
             {"every 32nd count, both", {counter, 0x20}, {resident_8003116C, 0}, {centre, offset(1, 2)}, only()},
             {"every 8th count, an offset", {counter, 0x08}, {resident_8003116C, 0}, {offset(3, 4)}, only()},
             {"between, none", {counter, 0x09}, {}, {}, only()},
             {"gives the effect the first link word",
              {{counter, 0x18}, {effect.u8(0x28), 1}},
              {resident_8003116C, effect},
              {offset(7, 8)},
              only(given_link)},
             {"always the centre alone with a mode",
              {{counter, 0x08}, {a1, 1}, {effect.u8(0x28), 1}},
              {resident_8003116C, effect},
              {centre},
              only(given_link)},
         });
}

// Each place is read as it is built: x, then y and the first link's +2, then z.
TEST(PacedEffects, ReadsThePlaceInTurn) {
    const Accesses centre = {load(self.u16(0x2E)), load(self.u16(0x32)), load(self.u32(0xC0)), load(link.u16(2)),
                             load(self.u16(0x36))};
    const Accesses offset = {load(self.u16(0x2E)),     load(mem.u16(0x8014A248)), load(self.u16(0x32)),
                             load(self.u32(0xC0)),     load(link.u16(2)),         load(self.u16(0x36)),
                             load(mem.u16(0x8014A24A))};
    // The count is loaded afresh for the offset, after the centre has been dealt with.
    play({"stage-d-04", 0x8012A54C, {self, 0}, placed},
         {{.name = "both",
           .given = {counter, 0x20},
           .accesses = {load(counter), centre, etc, load(counter), offset, etc}}});
}

}  // namespace
}  // namespace test
