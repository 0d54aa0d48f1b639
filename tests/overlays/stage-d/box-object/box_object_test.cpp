/*
 * Runs the routine at 0x8012A0B8 of stage-d-41 on one record and checks its calls and writes. Byte
 * +4 of the record picks the path: the set-up rows leave it unset and expect it to become 1, state
 * 1 refreshes depending on a scratch byte, and states 2 and 3 hand over to a resident routine.
 * Byte +3 chooses which of the two shared boxes the set-up copies into the record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place main_state = self.u8(4), kind_03 = self.u8(3), scratch_1F800207 = mem.u8(0x1F800207);
constexpr Address build_arc_points = 0x80129E8C;

/// Boxes 1 and 2: bounds whose sums are odd, negative and positive.
const Values boxes = {{mem.u16(0x80149ECE), {100, u16(-3), 7, 0, 20}}, {mem.u16(0x80149ED8), {200, 3, u16(-9), 0, 0}}};

TEST(BoxObject, SetsUp) {
    // The middles truncate toward zero: kind 1 gives (-3 + 0) / 2 = -1 and (7 + 20) / 2 = 13, and
    // kind 2 gives (-9 + 0) / 2 = -4. An arithmetic shift alone would give -2 and -5 for the
    // negative sums.
    play({"stage-d-41", 0x8012A0B8, {self}, boxes},
         {
             {"kind 1",
              {kind_03, 1},
              {},
              {{0x801360F4, self, 1}, {0x80139838, self, 0}, {0x80139838, self, 1}, {build_arc_points, self, 100}},
              only({{self.u8(0x0B), 32},
                    {main_state, 1},
                    {self.u32(0x18), 0x8013EA64},
                    {self.s16(0x80), {-3, 0, 7, 20}},
                    {self.s16(0x2E), -1},
                    {self.s16(0x32), 100},
                    {self.s16(0x4E), -1},
                    {self.s16(0x36), 13},
                    {self.s16(0x50), {100, 100}}})},
             {"kind 2",
              {{kind_03, 2}, {self.u8(8), 5}, {self.u8(9), 5}},
              {},
              {{0x8013AC34, self, 2}, {build_arc_points, self, 200}},
              {{self.s16(0x80), {3, 0, -9, 0}}, {self.s16(0x2E), 1}, {self.s16(0x36), -4}, {self.u8(8), {0, 0}}}},
         });
}

TEST(BoxObject, Refreshes) {
    // The window is 25 to 31 inclusive, so the rows sit on both ends and one step outside each.
    play({"stage-d-41", 0x8012A0B8, {self}, {main_state, 1}},
         {
             {"below the window", {scratch_1F800207, 24}, {}, {}, only()},
             {"byte at 25", {scratch_1F800207, 25}, {}, {{build_arc_points, self}}, only({self.u8(1), 1})},
             {"byte at 31", {scratch_1F800207, 31}, {}, {build_arc_points}, only({self.u8(1), 1})},
             {"above the window", {scratch_1F800207, 32}, {}, {}, only()},
             {"state 2 calls resident_8007A624", {main_state, 2}, {}, {{0x8007A624, self}}, only()},
             {"state 3 too", {main_state, 3}, {}, {0x8007A624}, only()},
             {"state 4 does nothing", {main_state, 4}, {}, {}, only()},
             {"state 255 does nothing", {main_state, 255}, {}, {}, only()},
         });
}

// Each middle reads its first bound first, and the height is read once for both copies and the point builder.
TEST(BoxObject, PlacesInTurn) {
    // Kind 2 reads the second box, ten bytes after the first. The bounds pair up as +2 with +6 and
    // +4 with +8, not as neighbours.
    const Address box = 0x80149ED8;
    play({"stage-d-41", 0x8012A0B8, {self}, boxes},
         {{.name = "kind 2",
           .given = {kind_03, 2},
           .accesses = {etc, load(mem.u16(box + 2)), load(mem.u16(box + 6)), store(self.u16(0x2E)), etc,
                        load(mem.u16(box + 4)), load(mem.u16(box + 8)), store(self.u16(0x36)), load(self.u16(0x32)),
                        store(self.u16(0x50)), store(self.u16(0x52)), build_arc_points, etc}}});
}

}  // namespace
}  // namespace test
