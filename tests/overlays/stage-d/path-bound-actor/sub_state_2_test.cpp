/*
 * Tests the worker for the actor's last stretch, which its step byte takes through four stages. It
 * sets a speed and a y step, rises until rise_step answers 1, closes in on a target taken from the
 * parent's table of links, and records the target's bits in a global byte. It then ends in main
 * state 3, either at once or after a countdown if this actor holds the event.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked = record(2), part0 = record(3), target = record(4);
// The low bits of side_and_target number an entry in the parent's links from +0xC0 on, so 2 means
// +0xC8 and 4 means +0xD0. The countdown serves twice, first for the steps toward the target and
// later for the final wait.
constexpr Place step_06 = self.u8(6), side_and_target = self.u8(0x5F), step_y = self.s16(0x4A),
                target_index = parent.u16(0x7A), countdown = self.s16(0x40), main_state = self.u8(4);
constexpr Address rise_step = 0x80126040;

TEST(PathBoundActor, SubState2Worker) {
    const Values scene = {{self.u32(0x10), parent}, {parent.u32(0xC4), linked}, {self.u32(0xC0), part0}};
    // The distance is split into 8 steps: (180 - 100) / 8 = 10 for x and (-40 - 0) / 8 = -5 for z.
    // The last step copies the target's own x, here 77, so what the division dropped does not add
    // up to a miss. Step 2 goes on closing in while target_index is not 0. After that the target
    // bits are shifted by four per variant: 0x14 keeps its 4, variant 1 makes it 0x40, and 1 |
    // 0x40 = 0x41. Those are the bits that hold back the spawner. The wait of 45 starts where
    // +0x60 is 1.
    play({"stage-d-22", 0x80125800, {self}, scene},
         {
             {"step 0 with the side set",
              {{linked.s16(8), 3000}, {side_and_target, 1}},
              {},
              {},
              only({{self.s16(0x44), -4096},
                    {step_y, 2112},
                    {self.u8(0xBF), 1},
                    {self.s16(0x80), {30, 60}},
                    {step_06, 1}})},
             {"step 0", {linked.s16(8), 3000}, {}, {}, {{self.s16(0x44), 4096}, {step_y, -15424}}},
             {"step 0 with the link angle 1000", {linked.s16(8), 1000}, {}, {}, {step_y, 1344}},
             {"the rise step answers 0",
              {{step_06, 1}, {step_y, 640}},
              {},
              {0x80126138, 0x80110EE4, rise_step},
              only({{self.s16(0x84), {120, 240}}})},
             {"ends its rise and aims at the next target",
              {{step_06, 1},
               {parent.u32(0xC8), target},
               {target.s16(0x2C), 180},
               {target.s16(0x34), -40},
               {self.s16(0x2E), {100}},
               {self.s16(0x36), 0},
               {target.s16(0x0C), 2048}},
              {rise_step, 1},
              {etc, rise_step},
              {{self.u8(0xBF), 2},
               {part0.u8(0x3F), 15},
               {side_and_target, 2},
               {target_index, 2 | 4},
               {self.s16(0x48), 10},
               {self.s16(0x4C), -5},
               {countdown, 8},
               {step_06, 2}}},
             {"steps toward the target",
              {{step_06, 2}, {target_index, 2}, {countdown, 3}, {self.s16(0x48), 4}, {self.s16(0x2E), {10}}},
              {},
              {{rise_step, self}},
              {{countdown, 2}, {self.s16(0x2E), {14}}, {self.s16(0xB8), {-64, -64, -64}}}},
             {"snaps to it",
              {{step_06, 2}, {target_index, 2}, {countdown, 1}, {parent.u32(0xC0), target}, {target.s16(0x2C), 77}},
              {},
              {rise_step},
              {{countdown, 0}, {self.s16(0x2E), {77}}}},
             {"ORs the target bits into 0x800BF9F2 and ends in main state 3",
              {{step_06, 2},
               {self.u8(3), 1},
               {side_and_target, 0x14},
               {parent.u32(0xD0), target},
               {mem.u8(0x800BF9F2), 1}},
              {},
              {},
              only({{side_and_target, 0x40}, {mem.u8(0x800BF9F2), 0x41}, {main_state, 3}})},
             {"ORs them in and starts a countdown of 45",
              {{step_06, 2}, {side_and_target, 1}, {parent.u32(0xC4), target}, {self.s16(0x60), 1}},
              {0x80040B48, -1},
              {{0x80040B48, 60}, {0x8006CBA8, self + 0x2C}},
              only({{mem.u8(0x800BF9F2), 1}, {mem.u8(0x800BFA12), 0}, {countdown, 45}, {step_06, 3}})},
             {"the countdown runs out",
              {{step_06, 3}, {countdown, 1}, {self.s16(0x60), 1}, {mem.u8(0x800BF841), 1}},
              {},
              {0x8006E1E4},
              only({{countdown, 0}, {self.s16(0x60), 0}, {mem.u8(0x800BF841), 0}, {main_state, 3}})},
             {"step byte 4", {step_06, 4}, {}, {}, only()},
         });
}

// Step 0 reads the linked angle through the parent that it holds, the end of the rise hands on the new target number
// that it stored, and the counted steps read each field once, in turn.
TEST(PathBoundActor, SubState2WorkerReadsEachFieldOnce) {
    // The global byte and the event fields are left out here, since these cases stop before the
    // target bits are recorded.
    const Values scene = {{self.u32(0x10), parent}, {parent.u32(0xC4), linked}, {self.u32(0xC0), part0}};
    // One closing step in order: x, z, then y from its own step, and last the spin, which depends
    // on the speed.
    const Accesses closes = {load(self.u16(0x2E)), load(self.u16(0x48)), store(self.u16(0x2E)),
                             load(self.u16(0x36)), load(self.u16(0x4C)), store(self.u16(0x36)),
                             load(step_y),         load(self.u16(0x32)), store(self.u16(0x32)),
                             load(self.u16(0x54)), load(self.u16(0x44)), store(self.u16(0x54))};
    // The rise case starts with side 0, so the stored 2 is the number just chosen. It reaches
    // target_index before the link at +0xC8 is loaded, and target_index is loaded again later,
    // after the parent's +0x5E and +0x6C, when the routine adds to it. The countdown is stored
    // before the position moves, and rise_step runs after the whole move.
    play({"stage-d-22", 0x80125800, {self}, scene},
         {{.name = "step 0",
           .given = {linked.s16(8), 100},
           .accesses = {load(step_06), load(self.u32(0x10)), load(parent.u32(0xC4)), load(linked.u16(8)), etc}},
          {.name = "ends its rise",
           .given = {{step_06, 1}, {parent.u32(0xC8), target}, {parent.u8(0x5E), 2}, {parent.s16(0x6C), 2}},
           .answers = {rise_step, 1},
           .accesses = {etc, load(side_and_target), store(side_and_target, 2), store(target_index, 2),
                        load(parent.u32(0xC8)), etc, load(parent.u8(0x5E)), load(parent.u16(0x6C)), load(target_index),
                        load(parent.u16(0x6E)), etc}},
          {.name = "steps toward the target",
           .given = {{step_06, 2}, {target_index, 2}, {countdown, 3}},
           .accesses = {etc, store(countdown, 2), closes, rise_step, etc}}});
}

}  // namespace
}  // namespace test
