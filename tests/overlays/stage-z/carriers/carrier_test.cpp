// The carrier with its arrival and boarding carries: its set-up, the arrival and the boarding.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1), main{0x800E7E80};
constexpr Address resident_80051B70 = 0x80051B70, carry_on_arrival = 0x8012C44C, carry_on_boarding = 0x8012C628,
                  resident_8007778C = 0x8007778C;
constexpr Address resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14;
constexpr Place main_state = self.u8(4), carrier_sub_state = self.u8(5), carry_step = self.u8(6),
                step_timer = self.s16(0x40);
constexpr Place y = self.u16(0x32), main_y = main.u16(0x32), scratchpad_counter = mem.u16(0x1F80017C);
// Expected at counter values 10, 20 and 65530 but not at 3, which fits a tick on multiples of ten.
// 65530 is such a multiple just when read unsigned; as a signed halfword it would be -6.
const Calls counter_tick{{resident_80074590, 39, -16, -40}};

// Main state 0 builds the carrier and then runs the arrival, main state 1 runs the boarding, and
// the answer of carry_on_arrival is what moves the carrier from one to the other.
TEST(Carrier, SetsUpAndRunsItsCarries) {
    const Scene scene{"stage-z-01", 0x8012C858, {self}, {self.u32(0xC0), linked_record}};
    // A nonzero answer from resident_80051B70 leaves sub-state 0, so the build is tried again in
    // the next frame. When the arrival answers 1, the step has to go back from 3 to 0, because the
    // boarding counts its steps in the same byte. That frame still makes its two closing calls.
    play(scene,
         {{"resident_80051B70 answering nonzero",
           {},
           {resident_80051B70, 1},
           {{resident_80051B70, self, 12, 43}},
           only()},
          {"set up",
           {},
           {},
           {resident_80051B70},
           only({{self.u8(0xD), 4},
                 {linked_record.u8(0x3F), 0x60},
                 {self.u16(0x54), {0, 0xFE89, 0}},
                 {carrier_sub_state, 1}})},
          {"arriving",
           {carrier_sub_state, 1},
           {},
           {{carry_on_arrival, self}, {resident_8007778C, self}, {resident_800517F8, self}},
           only()},
          {"arrived",
           {{carrier_sub_state, 1}, {carry_step, 3}},
           {carry_on_arrival, 1},
           {carry_on_arrival, resident_8007778C, resident_800517F8},
           only({{main_state, 1}, {carrier_sub_state, 0}, {carry_step, 0}})},
          {"boarding", {main_state, 1}, {}, {{carry_on_boarding, self}, resident_8007778C, resident_800517F8}, only()},
          {"idle", {main_state, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()}});
}

TEST(Carrier, RunsTheArrivalCarry) {
    // The main actor's +0x84 is subtracted from the carrier's y to place it, so 30 here shows up
    // as a gap of 30.
    const Scene scene{
        "stage-z-01", carry_on_arrival, {self}, {{y, 1000}, {main.u16(0x84), 30}, {scratchpad_counter, 3}}};
    // Placing adds 400 to y, 1000 becoming 1400, and puts the main actor at 1400 - 30 = 1370. Step
    // 2 then takes 10 from both in each of 40 frames, which brings y back to exactly 1000, so the
    // 400, the 40 and the 10 must be changed together. The frame that lowers the timer from 1 to 0
    // still moves before going to step 3. Answer 1 means finished, and byte 0x800BF871 at 3 gives
    // it at once with nothing placed.
    play(scene,
         {{"byte 0x800BF871 at 3", {mem.u8(0x800BF871), 3}, {}, {}, only(), 1},
          {.name = "placed",
           .given = {{mem.u8(0x800BF871), 6}, {scratchpad_counter, 10}},
           .calls = counter_tick,
           .result = 0,
           .stores = {{carry_step, 1},
                      {step_timer, 8},
                      {y, 1400},
                      {main.s16(0x2E), 11130},
                      {main.s16(0x36), 19904},
                      {main.u8(0), 2},
                      {main_y, 1370}}},
          {"wait ends", {{carry_step, 1}, {step_timer, 0}}, {}, {}, only({{step_timer, 40}, {carry_step, 2}}), 0},
          {"moving along y",
           {{carry_step, 2}, {step_timer, 2}, {main_y, 500}},
           {},
           {},
           only({{y, 990}, {main_y, 490}, {step_timer, 1}}),
           0},
          {"moved",
           {{carry_step, 2}, {step_timer, 1}, {main_y, 500}},
           {},
           {},
           only({{y, 990}, {main_y, 490}, {step_timer, 0}, {carry_step, 3}}),
           0},
          {"arrival end",
           {{carry_step, 3}, {mem.u8(0x1F800137), 2}, {main.u8(0), 2}, {self.u8(0x29), 1}},
           {},
           {{resident_80074590, 49, -16, -40}},
           only({{main.u8(4), {4, 36, 4, 0}},
                 {mem.u8(0x1F800137), 0},
                 {main.u8(0), 3},
                 {self.u8(0x29), 0},
                 {mem.u8(0x800BF871), 5}}),
           1}});
}

TEST(Carrier, TakesTheMainActorOver) {
    // 19905 is the smallest z that passes, since the test wants more than 19904.
    const Values boarding_ready{{main.u8(0x2A), 10}, {main.s16(0x36), 19905}, {main.u8(0x29), 1}};
    const Scene scene{"stage-z-01", carry_on_boarding, {self}, {{y, 1000}, {main_y, 500}, {scratchpad_counter, 3}}};
    // The main actor is put at z 19904 before its +0x29 is tested, so with that byte clear it is
    // stopped at the line but not taken, and has to pass the line again to be considered. Step 1
    // tests the timer after moving: from 15 down to the stored -1 that makes 16 moves of 10, or
    // 160. Step 2 writes the progress bytes without moving, and step 3 goes on moving without a
    // timer.
    play(scene, {{"main actor's z not exceeding 19904", {{main.u8(0x2A), 10}, {main.s16(0x36), 19904}}, {}, {}, only()},
                 {"the main actor's +0x29 clear",
                  {boarding_ready, {main.u8(0x29), 0}},
                  {},
                  {},
                  only({{main.s16(0x2E), 11130}, {main.s16(0x36), 19904}})},
                 {"taken",
                  boarding_ready,
                  {},
                  {{resident_object_change_state, main, 2, 6}},
                  only({{main.s16(0x2E), 11130},
                        {main.s16(0x36), 19904},
                        {mem.u8(0x1F800137), 2},
                        {step_timer, 15},
                        {carry_step, 1},
                        {main.u8(4), {4, 33, 0}},
                        {main.u8(0), 2},
                        {main.u16(0x56), 641}})},
                 {"carrying",
                  {{carry_step, 1}, {step_timer, 4}, {scratchpad_counter, 20}},
                  {},
                  counter_tick,
                  only({{y, 1010}, {main_y, 510}, {step_timer, 3}})},
                 {"step 1 ends",
                  {{carry_step, 1}, {step_timer, 0}},
                  {},
                  {},
                  only({{y, 1010}, {main_y, 510}, {step_timer, -1}, {carry_step, 2}})},
                 {"progress bytes",
                  {carry_step, 2},
                  {},
                  {},
                  only({{mem.u8(0x1F800236), 4},
                        {mem.u8(0x800BF839), 1},
                        {mem.u8(0x800BF80F), 2},
                        {mem.u16(0x800BF83A), 0x600},
                        {carry_step, 3}})},
                 {"step 3 moves on",
                  {{carry_step, 3}, {scratchpad_counter, 65530}},
                  {},
                  counter_tick,
                  only({{y, 1010}, {main_y, 510}})}});
}

}  // namespace
}  // namespace test
