/*
 * Checks one stage-g-01 routine that serves two kinds of record, told apart by the byte at self +
 * 3. With 0 there, the record waits a random delay, puts out a new record and starts over. The new
 * record gets 1 in that byte and the same routine address, so it runs the other branch: it slides
 * along z, falls, throws a ring of four effects on contact, shrinks and ends. Both share the
 * lifecycle byte (0 set-up, 1 running, 2 and 3 ending) and the countdown at 0x40. The ring is also
 * run by itself at its own address.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), new_record = record(1);
// stage G calls kind_five_contact_pass "the contact scan" and grid_ground_probe "the contact probe".
constexpr Address resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC, resident_rand = 0x8009A450,
                  resident_8003116C = 0x8003116C, kind_five_contact_pass = 0x80111FB4, grid_ground_probe = 0x8010A868,
                  resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// The height is 16.16 fixed point: y at 0x32 is the upper half of the word fine_y at 0x30, so
// 0x00C80000 in fine_y is a y of 200. Falling works on the whole word, while the effects take
// their place from y.
constexpr Place lifecycle = self.u8(4), variant = self.u8(3), phase = self.u8(5), countdown = self.u16(0x40),
                z_step = self.u16(0x42), vertical_speed = self.u16(0x44), latch = self.u8(0x29), x = self.u16(0x2E),
                y = self.u16(0x32), fine_y = self.u32(0x30), z = self.u16(0x36), heading = self.u16(0x56),
                size_x = self.u16(0x7A), size_y = self.u16(0x7C), size_z = self.u16(0x7E),
                progress_800BF8BE = mem.u8(0x800BF8BE);

/// The four effects about (100, 200, 300), at the quarters of a turn.
const Calls ring{
    {resident_cos, 0},    {resident_sin, 0},    {resident_8003116C, 0, halves({any, 170, any, 200, any, 300}), -90},
    {resident_cos, 1024}, {resident_sin, 1024}, {resident_8003116C, 0, halves({any, 100, any, 200, any, 230}), -90},
    {resident_cos, 2048}, {resident_sin, 2048}, {resident_8003116C, 0, halves({any, 30, any, 200, any, 300}), -90},
    {resident_cos, 3072}, {resident_sin, 3072}, {resident_8003116C, 0, halves({any, 100, any, 200, any, 370}), -90}};
// The centre that the ring's numbers follow from, with a radius of 70: x is 100 + 70 cos and z is
// 300 - 70 sin. At angle 1024, a quarter turn, that gives x 100 and z 230.
const Values at_ring{{x, 100}, {y, 200}, {z, 300}};

// Set-up happens only in lifecycle 0. With the byte at 254 the record goes straight to lifecycle
// 3, and it is the next call that hands it to resident_8007A624. The stores are listed in order;
// the word read from 0x800ECF80 lands at self + 0x3C.
TEST(PieceEmitter, SetsUpOnlyWhileByte800BF8BEIs255) {
    play({"stage-g-01", 0x80122AC4, {self}, {{lifecycle, 0}, {mem.u32(0x800ECF80), 0x80170000}}},
         {
             {.name = "set-up",
              .given = {progress_800BF8BE, 255},
              .calls = {{resident_80077B38, self, 0x80139100, 21}},
              .stores = {{self.u8(0x0B), 17},
                         {size_y, 4095},
                         {size_x, 4096},
                         {size_z, 4096},
                         {self.u8(8), 208},
                         {self.u16(0x82), 160},
                         {lifecycle, 1},
                         {self.u8(0x0D), 0},
                         {self.u16(0x5C), 0},
                         {self.u16(0x54), 0},
                         {heading, 0},
                         {self.u16(0x58), 0},
                         {self.u8(0x47), 0},
                         {self.u16(0x80), 80},
                         {self.u16(0x84), 80},
                         {self.u16(0x86), 80},
                         {self.u32(0x3C), 0x80170000},
                         {z_step, 10}}},
             {"byte 0x800BF8BE not 255: it ends at once", {progress_800BF8BE, 254}, {}, {}, only({lifecycle, 3})},
             {"a finishing record at 2 goes to resident_8007A624",
              {lifecycle, 2},
              {},
              {{resident_8007A624, self}},
              only()},
             {"so does one at 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"nothing from 4 on", {lifecycle, 4}, {}, {}, only()},
         });
}

// Phase 0 picks a delay and phase 1 counts it down. The count is lowered before it is tested, so 1
// puts out a piece in that call, while 0 wraps to 0xFFFF and needs 65535 more calls. A failed
// allocation is not retried at once: phase goes back to 0 and a fresh delay is drawn first.
TEST(PieceEmitter, PutsOutAPieceAfterARandomDelay) {
    // The delay table the routine reads. The low two bits of the random number are the index: 0x7E
    // ends in binary 10, which is 2, and entry 2 is 7.
    const Values delays{mem.u16(0x8012C6A8), {5, 6, 7, 8}};
    play({"stage-g-01", 0x80122AC4, {self}, {delays, {lifecycle, 1}, {phase, 1}, {x, 100}, {y, 200}, {z, 300}}},
         {
             {"picks the delay by two random bits",
              {phase, 0},
              {resident_rand, 0x7E},
              {resident_rand},
              only({{countdown, 7}, {phase, 1}})},
             {"counts it down", {countdown, 2}, {}, {}, only({countdown, 1})},
             {.name = "then puts out a piece at its place",
              .given = {countdown, 1},
              .answers = {resident_actor_alloc, new_record},
              .calls = {{resident_actor_alloc, self, 0, 2, 31}},
              .stores = {{countdown, 0},
                         {phase, 0},
                         {new_record.u8(0), 1},
                         {new_record.u16(0x2E), 100},
                         {new_record.u16(0x32), 200},
                         {new_record.u8(3), 1},
                         {new_record.u32(0x1C), 0x80122AC4},
                         {new_record.u16(0x36), 300}}},
             {"without a free record it picks again",
              {countdown, 1},
              {resident_actor_alloc, 0},
              {resident_actor_alloc},
              only({{countdown, 0}, {phase, 0}})},
             {"a delay of 0 runs the whole count", {countdown, 0}, {}, {}, only({countdown, 0xFFFF})},
         });
}

// Phase 0 slides, 1 falls, 2 shrinks. The slide steps first and compares afterwards: 13867 - 10 =
// 13857 is below 13858 and starts the fall, 13868 - 10 = 13858 does not. A falling frame moves z
// by the old z step and then lowers the step by 1, so 3 takes z from 1000 to 997 and becomes 2.
TEST(PieceEmitter, PieceSlidesFallsAndShrinks) {
    // Falling adds 768 to the vertical speed, holds it at 12288, and adds the result shifted left
    // by 8 to fine_y. The contact case starts 768 << 8 short of y 200 because the fall is applied
    // before the probe, which puts the ring at 200. Shrinking takes 256 from size_x and 204 from
    // size_y and size_z: eight frames bring size_x from 4096 to 2048 and size_z from 4096 to 2464.
    play({"stage-g-01", 0x80122AC4, {self}, {at_ring, {lifecycle, 1}, {variant, 1}, {size_x, 4096}, {size_z, 4096}}},
         {
             {"slides along -z", {{z, 14000}, {z_step, 10}}, {}, {{resident_8007778C, self}}, only({z, 13990})},
             {"falls once z is below 13858",
              {{z, 13867}, {z_step, 10}, {latch, 1}, {vertical_speed, 5}},
              {},
              {resident_8007778C},
              only({{z, 13857}, {latch, 0}, {vertical_speed, 0}, {phase, 1}})},
             {"stays at 13858", {{z, 13868}, {z_step, 10}}, {}, {resident_8007778C}, only({z, 13858})},
             {"a falling frame",
              {{phase, 1}, {z_step, 3}, {z, 1000}, {vertical_speed, 100}, {fine_y, 0x00C80000}, {size_y, 4095}},
              {},
              {{resident_80077B5C, self},
               {kind_five_contact_pass, self},
               {grid_ground_probe, self},
               {resident_8007778C, self}},
              only({{z_step, 2}, {z, 997}, {vertical_speed, 868}, {fine_y, 0x00C80000 + (868 << 8)}, {size_y, 4197}})},
             {"vertical speed held at its top, no z step, the y factor no longer grows",
              {{phase, 1}, {z, 1000}, {vertical_speed, 11521}, {fine_y, 0}, {size_y, 6144}},
              {},
              {resident_80077B5C, kind_five_contact_pass, grid_ground_probe, resident_8007778C},
              only({{vertical_speed, 12288}, {fine_y, 12288 << 8}})},
             {.name = "the top itself stands",
              .given = {{phase, 1}, {vertical_speed, 11520}, {fine_y, 0}, {size_y, 6144}},
              .stores = {{vertical_speed, 12288}, {fine_y, 12288 << 8}}},
             {"a contact leaves the ring and starts shrinking",
              {{phase, 1}, {fine_y, 0x00C80000 - (768 << 8)}, {size_y, 6144}},
              {grid_ground_probe, 1},
              Calls{resident_80077B5C, kind_five_contact_pass, grid_ground_probe} + ring + Calls{resident_8007778C},
              only({{vertical_speed, 768}, {fine_y, 0x00C80000}, {heading, 4096}, {countdown, 8}, {phase, 2}})},
             {"shrinks",
              {{phase, 2}, {countdown, 2}, {size_y, 5000}},
              {},
              {{resident_80077B5C, self}, {resident_8007778C, self}},
              only({{countdown, 1}, {size_x, 3840}, {size_z, 3892}, {size_y, 4796}})},
             {"and ends on the eighth frame",
              {{phase, 2}, {countdown, 1}, {size_x, 2304}, {size_z, 2668}, {size_y, 5000}},
              {},
              {resident_80077B5C, resident_8007778C},
              only({{countdown, 0}, {lifecycle, 3}, {size_x, 2048}, {size_z, 2464}, {size_y, 4796}})},
             {"no motion from phase 3 on", {phase, 3}, {}, {{resident_8007778C, self}}, only()},
         });
}

// The ring uses the record's own heading as its angle counter. It starts from 0 whatever was
// there, here 77, and four steps of 1024 leave 4096 behind, so the old heading is lost.
TEST(PieceEmitter, RingAlone) {
    play({"stage-g-01", 0x80122EA8, {self}, {at_ring, {heading, 77}}},
         {
             {"four effects about the record", {}, {}, ring, only({heading, 4096}), 0},
         });
}

}  // namespace
}  // namespace test
