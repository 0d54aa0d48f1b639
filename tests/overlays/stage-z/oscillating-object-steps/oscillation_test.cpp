// The oscillating object's y back and forth between its turning points, and its pause pulse.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The direction byte picks the sign of each step: 1 lowers y, while 0 and 7 both raise it.
constexpr Place sub_state = self.u8(6), direction = self.u8(0x47), half_cycle_frame = self.u16(0x42),
                y = self.u32(0x30);

TEST(Oscillation, TravelsTurnsAndPauses) {
    // Offset 0x4A holds the step: 3 moves the 32-bit y by 3 * 256 = 0x300 a call, so 0x10000 falls
    // to 0xFD00. Offset 0x64 holds the length of a half cycle, so half_cycle_frame going from 9 to
    // 10 ends the half.
    const Scene scene{"stage-z-01",
                      0x8012C978,
                      {self},
                      {{self.s16(0x4A), 3}, {self.s16(0x64), 10}, {y, 0x10000}, {direction, 1}, {half_cycle_frame, 4}}};
    // The call that ends a half still moves y before it turns, so half_cycle_frame is stored
    // twice, 10 and then 0. At the end of the decreasing half, kind 2 with bit 0 of 0x800BF9CA set
    // also raises sub_state to 1; the next call only puts it back to 0, and y rests for that call.
    play(scene,
         {{.name = "y decreasing", .stores = {{half_cycle_frame, 5}, {y, 0x10000 - 0x300}}},
          {.name = "end of the decreasing half",
           .given = {half_cycle_frame, 9},
           .stores = {{half_cycle_frame, 10}, {y, 0xFD00}, {direction, 0}, {half_cycle_frame, 0}}},
          {.name = "end of the decreasing half, pause pulse kind",
           .given = {{half_cycle_frame, 9}, {self.u8(3), 2}, {mem.u8(0x800BF9CA), 1}},
           .stores = {{half_cycle_frame, 10}, {y, 0xFD00}, {direction, 0}, {half_cycle_frame, 0}, {sub_state, 1}}},
          {.name = "pause pulse kind, bit 0 clear",
           .given = {{half_cycle_frame, 9}, {self.u8(3), 1}, {mem.u8(0x800BF9CA), 2}},
           .stores = {{half_cycle_frame, 10}, {y, 0xFD00}, {direction, 0}, {half_cycle_frame, 0}}},
          {.name = "other kind",
           .given = {{half_cycle_frame, 9}, {self.u8(3), 3}, {mem.u8(0x800BF9CA), 1}},
           .stores = {{half_cycle_frame, 10}, {y, 0xFD00}, {direction, 0}, {half_cycle_frame, 0}}},
          {.name = "y increasing", .given = {direction, 7}, .stores = {{half_cycle_frame, 5}, {y, 0x10300}}},
          {.name = "end of the increasing half",
           .given = {{direction, 0}, {half_cycle_frame, 9}},
           .stores = {{half_cycle_frame, 10}, {y, 0x10300}, {direction, 1}, {half_cycle_frame, 0}}},
          {.name = "pause pulse", .given = {sub_state, 1}, .stores = {{sub_state, 0}}},
          {.name = "sub-state 2 changes nothing", .given = {sub_state, 2}, .stores = {}}});
}

}  // namespace
}  // namespace test
