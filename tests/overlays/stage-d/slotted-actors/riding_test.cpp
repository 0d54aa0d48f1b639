/*
 * Checks how a slotted actor rides on its parent and how it hops once it has been let go. The
 * routine at 0x801241BC looks at the mode byte: in mode 0 it keeps the actor on the parent, and
 * when the parent's bit in the byte 0x800BF9CC is set it copies the parent's position and changes
 * to mode 1. In mode 1 it passes each call on to the hopping routine at 0x8012400C, which goes
 * through its own phases of set-up, take-off, rise and fall. Letting go clears the phase byte,
 * since the hopping has to begin with its set-up.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), record_C0 = record(2);
// vertical_speed and pull use the scale of y shifted right by 8, and negative values go up.
constexpr Place mode = self.u8(0x5E), phase = self.u8(5), vertical_speed = self.s16(0x4A), pull = self.s16(0x50),
                y = self.s32(0x30), heading = self.u16(0x56);
constexpr Address resident_8007778C = 0x8007778C, place_on_parent = 0x80123C94, swing = 0x80123E9C,
                  resident_80051D90 = 0x80051D90, resident_80077B5C = 0x80077B5C, resident_rand = 0x8009A450,
                  resident_80049250 = 0x80049250;

// The bit to test is numbered by the parent's byte +3: 2 asks for bit 2, which is the 4 in the
// detaching row, and 10 finds nothing even in 0xFF. When attached, the offset at +0x66 is minus
// half the parent's +0x84, rounded toward zero, so -3 gives 1 and 5 gives -2. It has to be stored
// before swing and resident_80051D90 run, as the latter takes the vector at +0x64 that contains
// it.
TEST(SlottedActors, Riding) {
    const Values attached = {{self.u32(0x10), parent}, {parent.u8(1), 1}, {parent.u32(0xC0), record_C0}};
    // In the placed row y is built anew from the 22 in scratch memory plus +0x6C shifted left by
    // 8: 22 << 16 is 0x00160000, and -2 takes off 0x200. The old y of 0x00100000 plays no part. If
    // place_on_parent answers 1, none of this happens and just byte +1 is set.
    play({"stage-d-07", 0x801241BC, {self}, attached},
         {
             {"no such mode", {mode, 2}, {}, {}, only()},
             {"hops", {mode, 1}, {}, {{0x8012400C, self}}, only()},
             {"the parent's byte +1 is 0", {parent.u8(1), 0}, {}, {}, only()},
             {"place_on_parent places it itself",
              {},
              {place_on_parent, 1},
              {{0x80077E7C, self}, {place_on_parent, self}},
              only({self.u8(1), 1})},
             {"placed on the parent",
              {{parent.s16(0x84), -3}, {self.s16(0x6C), -2}, {y, 0x00100000}},
              {resident_80051D90, sets({{mem.s16(0x1F8000C0), {11, 22, 33}}})},
              {0x80077E7C,
               place_on_parent,
               {swing, self, with({self.s16(0x66), 1})},
               {resident_80051D90, record_C0, self + 0x64, 0x1F8000C0}},
              only({{self.u8(1), 1},
                    {self.s16(0x66), 1},
                    {self.s16(0x2E), {11}},
                    {self.s16(0x36), 33},
                    {y, 0x00160000 - 0x200}})},
             {"a height of 5 is halved toward zero", {parent.s16(0x84), 5}, {}, {etc}, {self.s16(0x66), -2}},
             {"detaches",
              {{parent.u8(3), 2},
               {mem.u8(0x800BF9CC), 4},
               {parent.s16(0x2E), {7}},
               {parent.s16(0x32), 8},
               {parent.s16(0x36), 9},
               {phase, 3},
               {self.u8(6), 2}},
              {},
              {},
              only({{self.s16(0x2E), {7}},
                    {self.s16(0x32), 8},
                    {self.s16(0x36), 9},
                    {mode, 1},
                    {phase, 0},
                    {self.u8(6), 0},
                    {self.u8(0), 1}})},
             {"a bit beyond the byte never lets go", {{parent.u8(3), 10}, {mem.u8(0x800BF9CC), 0xFF}}, {}, {etc}, {}},
         });
}

// Take-off happens in phase 1 and already moves the actor in that frame. A low hop starts at -3072
// with a pull of 512, so it rises for six frames, 42 units in all; a high hop starts at -5120 with
// 384 and rises 143.5. Phase 2 gives way to phase 3 when the sum is above 0, so a sum of exactly 0
// keeps the rise for one more frame, in which y stands still.
TEST(SlottedActors, Hopping) {
    // An answer of 0 from resident_8007778C stops the frame before any movement. In the fall,
    // resident_80049250 decides the landing: when it answers 1 the phase goes back to 1, so the
    // next frame that passes the gate takes off again with a fresh random number and without a new
    // set-up.
    play({"stage-d-07", 0x8012400C, {self}},
         {
             {"resident_8007778C answers 0", {}, {}, {resident_8007778C}, only()},
             {"set-up",
              {self.u16(0x56), 5},
              {resident_8007778C, 1},
              {resident_8007778C, {0x80077B38, self, 0x8014C808, 4}, {resident_80077B5C, self}},
              only({{phase, 1}, {self.u8(0), 1}, {self.u16(0x54), {0, 0, 0}}})},
             {"high hop",
              {phase, 1},
              {{resident_8007778C, 1}, {resident_rand, 0}},
              {resident_8007778C, resident_rand, resident_80077B5C},
              only({{phase, 2}, {vertical_speed, -5120 + 384}, {pull, 384}, {y, -5120 << 8}})},
             {"low hop",
              {phase, 1},
              {{resident_8007778C, 1}, {resident_rand, 2}},
              {etc},
              {{vertical_speed, -3072 + 512}, {pull, 512}}},
             {"negative and not a multiple",
              {phase, 1},
              {{resident_8007778C, 1}, {resident_rand, -4}},
              {etc},
              {pull, 512}},
             {"rises to the top",
              {{phase, 2}, {vertical_speed, -512}, {pull, 512}},
              {resident_8007778C, 1},
              {resident_8007778C, resident_80077B5C},
              only({{vertical_speed, 0}, {y, -512 << 8}})},
             {"turns to fall",
              {{phase, 2}, {vertical_speed, 0}, {pull, 512}},
              {resident_8007778C, 1},
              {etc},
              only({{vertical_speed, 512}, {y, 0}, {phase, 3}})},
             {"falls",
              {{phase, 3}, {vertical_speed, 1024}, {pull, 512}, {self.s16(0x84), 16}, {self.s16(0x86), 32}},
              {resident_8007778C, 1},
              {resident_8007778C,
               {0x8004766C, self, 1024 << 8, 512},
               {resident_80049250, self, 0, 16},
               resident_80077B5C},
              only({{vertical_speed, 1536}, {y, 1024 << 8}})},
             {"lands",
              {{phase, 3}, {heading, 0xF800}},
              {{resident_8007778C, 1}, {resident_80049250, 1}},
              {resident_8007778C,
               0x8004766C,
               resident_80049250,
               {0x80074590, 143, 0, 0},
               {0x8003116C, 8, self + 0x2C, -10},
               resident_80077B5C},
              {{phase, 1}, {heading, 0}}},
             {"beyond the phases", {phase, 4}, {resident_8007778C, 1}, {resident_8007778C, resident_80077B5C}, only()},
         });
}

// A frame in the air reads the vertical speed once, and the fall hands on the pull that it added.
TEST(SlottedActors, HoppingReadsTheSpeedOnce) {
    // y moves by the speed from before the pull is added, the same order for rise and fall.
    const Accesses flies = {load(self.u16(0x4A)), load(y), store(y), load(self.u16(0x50)), store(self.u16(0x4A))};
    // Neither row changes phase: -1024 + 512 is still below 0, and the fall's resident_80049250 is
    // given no answer of 1. In the rise, resident_80077B5C therefore follows straight after the
    // speed is stored.
    play({"stage-d-07", 0x8012400C, {self}}, {{.name = "rises",
                                               .given = {{phase, 2}, {vertical_speed, -1024}, {pull, 512}},
                                               .answers = {resident_8007778C, 1},
                                               .accesses = {etc, flies, resident_80077B5C, etc}},
                                              {.name = "falls",
                                               .given = {{phase, 3}, {vertical_speed, 1024}, {pull, 512}},
                                               .answers = {resident_8007778C, 1},
                                               .accesses = {etc, flies, {0x8004766C, self, 1024 << 8, 512}, etc}}});
}

}  // namespace
}  // namespace test
