/*
 * Covers two small state machines that move a record. The first copies a point derived from its
 * parent into its own position, adds a bob to y and answers 1 or 0 according to its state. The
 * second swings a heading out to 2048 and back to 0 with a wait at either end, and passes on what
 * resident_80077B5C answers. Both keep their state in bytes of the record itself, so a case can
 * start in the middle of a cycle.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), record_at_C0 = record(2);
constexpr Address resident_80051D90 = 0x80051D90, resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C;
// The bob is added to the 32-bit y at +0x30 after a multiplication by 256, so 256 of it make one
// whole unit of the y at +0x32.
constexpr Place sub_state = self.u8(6), bob = self.s16(0x6C), bob_step = self.s16(0x92),
                bob_step_change = self.s16(0x96);
const Values point = {mem.u16(0x1F8000C0), {0x111, 0x222, 0x333}};

TEST(Placement, FollowsItsParentWithABob) {
    const Values parented = {
        {self.u32(0x10), parent}, {parent.u32(0xC0), record_at_C0}, {parent.u8(0x5F), 1}, {parent.s16(0x62), 5}};
    // The called routine leaves its result at 0x1F8000C0, which the mocked answer fills with
    // point; the position is then read from there.
    const Call placed = {resident_80051D90, record_at_C0, self + 0x64, 0x1F8000C0};
    // The bob takes the old step before the step changes: 100 + 2048 gives 2148, and then 2048 -
    // 2048 leaves 0. The steps 8192, 6144 and so on down to -8192 add up to 0, so nine of them
    // bring the bob back to its start. When the step goes below that, to -10240, sub-state 1 sets
    // it to 8192 again, while sub-state 2 clears the bob, returns to 0 and skips the placing. The
    // start replaces just the upper half of y, which keeps 0x1234 below it.
    play({"stage-d-02", 0x80123C94, {self}, parented, {{resident_80051D90, sets(point)}}},
         {
             {"no such sub-state", {sub_state, 3}, {}, {}, only(), 0},
             {"waits for its parent", {parent.s16(0x62), 0}, {}, {}, only(), 0},
             {"starts, the fraction of y kept",
              {{self.u16(0x30), 0x1234}, {bob, 2}, {self.s16(0x42), 9}},
              {},
              {placed},
              only(point
                   + Values{{bob_step, 8192},
                            {sub_state, 1},
                            {self.s16(0x42), 0},
                            {bob_step_change, -2048},
                            {self.s16(0x2E), 0x111},
                            {self.u32(0x30), 0x02221234 + 2 * 256},
                            {self.s16(0x36), 0x333}}),
              1},
             {"bobs",
              {{sub_state, 1}, {bob_step, 2048}, {bob_step_change, -2048}, {bob, 100}},
              {},
              {placed},
              {{bob, 2148}, {bob_step, 0}},
              1},
             {"starts the bob over",
              {{sub_state, 1}, {bob_step, -8192}, {bob_step_change, -2048}},
              {},
              {placed},
              {{bob, -8192}, {bob_step, 8192}, {bob_step_change, -2048}},
              1},
             {"the parent's +0x5F drops to 0",
              {{sub_state, 1}, {parent.u8(0x5F), 0}, {bob, 7}},
              {},
              {},
              only({sub_state, 2}),
              1},
             {"finishes its bob",
              {{sub_state, 2}, {bob_step, -8192}, {bob_step_change, -2048}, {bob, 7}},
              {},
              {},
              only({{bob, 0}, {bob_step, -10240}, {sub_state, 0}}),
              0},
             {"before the bob has ended",
              {{sub_state, 2}, {bob_step, 0}, {bob_step_change, -2048}},
              {},
              {placed},
              {{bob_step, -2048}},
              1},
         });
}

TEST(Swing, WaitsAndTurnsBackAndForth) {
    // In each turning frame offset_x takes the velocity first and the velocity then takes the
    // acceleration, while the heading moves by 128.
    constexpr Place swing_state = self.u8(5), wait_counter = self.u16(0x40), velocity = self.s16(0x48),
                    acceleration = self.s16(0x4E), heading = self.s16(0x56), offset_x = self.s16(0x64);
    // The routine jumps through this table by state, so it has to be in memory for the test.
    // States 1 and 3 share one entry, the wait; state 5 lies past the end and must not be looked
    // up.
    const Values table = {mem.u32(0x80109B18), {0x80123EDC, 0x80123F1C, 0x80123F44, 0x80123F1C, 0x80123FA4}};
    // A turn of 2048 takes 16 frames. Velocities 16, 14 and so on down to -14 add up to 16, which
    // is why offset_x goes from 30 to 16 in the last frame out; the way back runs from -16 to 14
    // and takes those 16 off again. The end is tested for equality, so a heading of 1930 steps to
    // 2058 and the turn goes on. Set-up stores 90 and falls into the wait, which leaves 89. The
    // wait counts down before it tests for 0, so starting from 0 it wraps to 0xFFFF and keeps the
    // state.
    play({"stage-d-02", 0x80123E9C, {self}, table, {{resident_80077B5C, 0x77}}},
         {
             {"sets up, and waits in the same frame",
              {{offset_x, 5}, {self.s16(0x68), 6}},
              {},
              {{resident_80077B38, self, 0x8014C808, 3, with({swing_state, 1})}, {resident_80077B5C, self}},
              only({{swing_state, 1},
                    {wait_counter, 89},
                    {velocity, 16},
                    {acceleration, -2},
                    {offset_x, 0},
                    {self.s16(0x68), 0}}),
              0x77},
             {"waits out",
              {{swing_state, 1}, {wait_counter, 1}},
              {},
              {resident_80077B5C},
              only({{wait_counter, 0}, {swing_state, 2}}),
              0x77},
             {"a wait from 0 wraps",
              {{swing_state, 3}, {wait_counter, 0}},
              {},
              {resident_80077B5C},
              only({wait_counter, 0xFFFF}),
              0x77},
             {"turns out",
              {{swing_state, 2}, {velocity, 16}, {acceleration, -2}, {heading, 128}},
              {},
              {resident_80077B5C},
              only({{offset_x, 16}, {velocity, 14}, {heading, 256}}),
              0x77},
             {.name = "tests the heading that it stored",
              .given = {{swing_state, 2}, {heading, 128}},
              .answers = {resident_80077B5C, 0x77},
              .accesses = {etc, store(heading, 256), resident_80077B5C, etc}},
             {.name = "tests the heading that it stored on the way back",
              .given = {{swing_state, 4}, {heading, 256}},
              .answers = {resident_80077B5C, 0x77},
              .accesses = {etc, store(heading, 128), resident_80077B5C, etc}},
             {"has turned out",
              {{swing_state, 2}, {velocity, -14}, {acceleration, -2}, {heading, 1920}, {offset_x, 30}},
              {},
              {resident_80077B5C},
              only({{offset_x, 16},
                    {heading, 2048},
                    {wait_counter, 90},
                    {velocity, -16},
                    {acceleration, 2},
                    {swing_state, 3}}),
              0x77},
             {"passes 2048 off a multiple of 128",
              {{swing_state, 2}, {heading, 1930}},
              {},
              {resident_80077B5C},
              only({heading, 2058}),
              0x77},
             {"has turned back",
              {{swing_state, 4}, {heading, 128}, {velocity, 14}, {acceleration, 2}},
              {},
              {resident_80077B5C},
              only({{offset_x, 14},
                    {heading, 0},
                    {swing_state, 1},
                    {wait_counter, 90},
                    {velocity, 16},
                    {acceleration, -2}}),
              0x77},
             {"no such swing state", {swing_state, 5}, {}, {{resident_80077B5C, self}}, only(), 0x77},
         });
}

}  // namespace
}  // namespace test
