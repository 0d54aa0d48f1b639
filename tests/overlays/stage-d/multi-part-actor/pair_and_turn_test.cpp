/*
 * Covers two routines that set motion up rather than carry it out. The first reads the selector,
 * sets the state bytes of a pair of members to 1 and marks the selector's own part; the second
 * computes the rate that turns part 1 toward a chosen target angle and starts a count of 16. Both
 * have preconditions, which the rows with an empty list of changes pin down.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Numbering starts at record 2 to leave room for part(-1): the array begins at +0xC0, and selector
// 1 without mode bit 1 reaches the slot before it, at +0xBC.
constexpr Record part(int k) { return record(2 + k); }
constexpr Place state(int k) { return part(k).u8(0x3E); }

constexpr Place readiness = self.u8(3), byte_5E = self.u8(0x5E), mode = self.u16(0x60), override_part = self.s16(0x6C),
                override_reference = self.u16(0x6E), designated = self.u16(0x72), selector = self.u16(0x7A);

// designated starts at 0x55, so a row that does not list it shows that it was not written, as with
// selector 1.
const Values parts = {{self.u32(0xBC),
                       {part(-1), part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7), part(8),
                        part(9), part(10), part(11)}},
                      {designated, 0x55}};

TEST(PairStart, StartsTwoMembers) {
    // With mode bit 1 the pair starts at 4 * (selector - 1), plus 2 when the reference is 0x800:
    // selector 2 gives 4 and 5, or 6 and 7. The mark is bit 1 ORed in, so with selector 1 member 1
    // ends at 1 | 2 = 3. An override counts just for the part it names.
    play({"stage-d-03 stage-d-42", 0x80131134, {self}, parts + Values{{mode, 2}}},
         {
             {"readiness 2", {{readiness, 2}, {selector, 6}}, {}, {}, only()},
             {"no selector", {selector, 4}, {}, {}, only()},
             {"selector busy", {{selector, 2}, {state(2), 1}}, {}, {}, only()},
             {"selector 2 with bit 2",
              {selector, 6},
              {},
              {},
              only({{state(4), 1}, {state(5), 1}, {state(2), 2}, {designated, 6}})},
             {"reference 0x800",
              {{selector, 2}, {part(2).u16(0xC), 0x800}},
              {},
              {},
              only({{state(6), 1}, {state(7), 1}, {state(2), 2}, {designated, 4}})},
             {"override",
              {{selector, 3}, {byte_5E, 2}, {override_part, 3}, {override_reference, 0xF800}},
              {},
              {},
              only({{state(10), 1}, {state(11), 1}, {state(3), 2}, {designated, 8}})},
             {"override for another part",
              {{selector, 3}, {byte_5E, 2}, {override_part, 2}, {override_reference, 0xF800}},
              {},
              {},
              only({{state(8), 1}, {state(9), 1}, {state(3), 2}, {designated, 8}})},
             {"selector 1", {selector, 1}, {}, {}, only({{state(0), 1}, {state(1), 3}})},
             {.name = "the selector part is read once for its mark",
              .given = {selector, 6},
              .accesses = {etc, store(state(5), 1), load(self.u32(0xC8)), load(state(2)), store(state(2), 2), etc}},
         });
    // Without mode bit 1 the pair starts one lower, at 3 or -1. Member 1 is then outside selector
    // 1's pair and ends at 2 instead of 3.
    play({"stage-d-03", 0x80131134, {self}, parts},
         {{"one group", {selector, 2}, {}, {}, only({{state(3), 1}, {state(4), 1}, {state(2), 2}, {designated, 4}})},
          {"selector 1 below the array", {selector, 1}, {}, {}, only({{state(-1), 1}, {state(0), 1}, {state(1), 2}})}});
}

constexpr Place actor_state = self.u8(5), sub_state = self.u8(6), count = self.u16(0x40), rate = self.u16(0x48),
                target_64 = self.s16(0x64), target_66 = self.s16(0x66), target_mode = self.u16(0x68),
                part1_angle = part(1).s16(8);

TEST(TurnSetUp, AimsByMode) {
    const Values turn = {{count, 16}, {actor_state, 1}, {sub_state, 4}, {byte_5E, 0}};
    // The rate is 16 times the angle still to go, kept in 16 bits: 0x300 - 0x200 = 0x100 gives
    // 0x1000. The mean is cut toward zero: -3 / 2 = -1 gives 0xFFF0. Bit 15 of the target mode is
    // ignored, so 0x8001 acts as 1.
    play({"stage-d-03",
          0x801313C4,
          {self},
          {{self.u32(0xC0), {part(0), part(1)}}, {byte_5E, 3}, {target_64, 0x300}, {target_66, 0x500}}},
         {
             {"sub-state set", {sub_state, 1}, {}, {}, only()},
             {"mode field 0x40", {mode, 0x40}, {}, {}, only({byte_5E, 0})},
             {"mode 0", {part1_angle, 0x200}, {}, {}, only(turn + Values{{rate, 0x1000}})},
             {"angle above 0x800",
              {{part1_angle, 0x0C00}, {target_64, 0x0400}},
              {},
              {},
              only(turn + Values{{rate, 0x8000}})},
             {"mode 1, the mean",
              {{target_mode, 0x8001}, {part1_angle, 0x300}},
              {},
              {},
              only(turn + Values{{rate, 0x1000}})},
             {"mode 1, negative sum",
              {{target_mode, 1}, {target_64, -3}, {target_66, 0}},
              {},
              {},
              only(turn + Values{{rate, 0xFFF0}})},
             {"mode 2", {{target_mode, 2}, {part1_angle, 0x600}}, {}, {}, only(turn + Values{{rate, 0xF000}})},
             {"mode 3, the caller's a2, with a3 left alone",
              {{target_mode, 3}, {a2, 0x123}, {a3, 0x4567}, {part1_angle, 0x100}},
              {},
              {},
              only(turn + Values{{rate, 0x0230}, {a3, 0x4567}})},
         });
}

}  // namespace
}  // namespace test
