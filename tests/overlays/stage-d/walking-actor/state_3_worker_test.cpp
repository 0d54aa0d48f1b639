/*
 * Plays one worker routine of the stage-d-45 overlay against tables of rows, where a row gives the
 * memory beforehand, the answers of the routines it calls, the calls expected and the memory
 * expected afterwards. The byte at +6 selects the step: 0 hops in place, 1 waits for a bit in a
 * shared flag byte, 2 counts down to a spawn and 3 waits for a second bit. Steps 0 and 1 also
 * raise bits in the shared bytes, and the last test fixes the order of the memory accesses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_80077B5C = 0x80077B5C, motion_step = 0x80126AA8, resident_rand = 0x8009A450,
                  resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, spawn_slot_actor = 0x80121918,
                  resident_80040C00 = 0x80040C00;
// The two flag bytes hold a low and a high side four bits apart: where the low side uses 0x02,
// 0x04 or 0x08, the high side uses 0x20, 0x40 or 0x80.
constexpr Place byte_01 = self.u8(1), variant = self.u8(3), main_state = self.u8(4), sub = self.u8(6),
                count = self.u16(0x40), vspeed = self.s16(0x4A), acceleration = self.s16(0x50), air = self.s16(0x64),
                side = self.s16(0x68), counter = parent.u32(0x18), word_24 = parent.u32(0x24),
                side_flag_bits = mem.u8(0x800BF8F2), slots = mem.u8(0x800BF9F3), progress_A47 = mem.u8(0x800BFA47),
                byte_B08 = mem.u8(0x800BFB08), byte_2A = mem.u8(0x800E7EAA), half_17E = mem.s16(0x800E7FFE),
                ref_x = mem.s16(0x1F800160);

// The parent's counter starts at 5, so a row expecting 4 shows a single subtraction, and an only()
// row that doesn't list the counter shows that it was left alone.
const Values placed{{self.u32(0x10), parent}, {counter, 5}};

TEST(WalkingActor, HopsInPlaceUntilItsCountEnds) {
    // Landing sets up the next hop before the count is judged, so these writes are expected even
    // in the rows where the count ends and the actor leaves the hop.
    const Values landed{{vspeed, -4096}, {acceleration, 512}, {self.s16(0x48), 0}, {self.s16(0x4C), 0}, {air, 1}};
    // The 9s make the zeroes that a landing writes to +0x48 and +0x4C visible; cells already at 0
    // would hide a lost write.
    const Values hopping{{sub, 0}, {self.s16(0x48), 9}, {self.s16(0x4C), 9}};
    // A nonzero low half from motion_step means a landing, which takes one from the count. The
    // variant matters only when the count reaches exactly 0, so 0 wraps to 0xFFFF and the hops go
    // on. The new waits fit the low six bits of the random answer plus one: 0x47 gives 7 + 1 = 8
    // and 0xFF gives 63 + 1 = 64.
    const Rows rows{
        {"rising",
         {hopping, {air, 1}, {vspeed, -300}, {acceleration, 100}},
         {},
         {{resident_80077B5C, self}, {motion_step, self}},
         only({vspeed, -200})},
        {"turns to fall",
         {hopping, {air, 1}, {vspeed, 0}, {acceleration, 100}},
         {},
         {etc},
         only({{air, 2}, {vspeed, 100}})},
        {"falls no faster than 8192",
         {hopping, {air, 2}, {vspeed, 8190}, {acceleration, 100}},
         {},
         {etc},
         only({vspeed, 8192})},
        {"no flight step on the ground", {hopping, {air, 0}, {vspeed, 8190}, {acceleration, 100}}, {}, {etc}, only()},
        {"lands and hops again", {hopping, {count, 2}}, {motion_step, 0x10000 | 8}, {etc}, only({landed, {count, 1}})},
        {"a count of 0 wraps", {hopping, {count, 0}}, {motion_step, 1}, {etc}, only({landed, {count, 0xFFFF}})},
        {"variant 2 raises its flag bit and becomes variant 3",
         {hopping, {count, 1}, {variant, 2}, {side, 0}},
         {{motion_step, 1}, {resident_rand, 0x47}},
         {{resident_80077B5C}, {motion_step}, {resident_rand}},
         only({landed, {counter, 4}, {variant, 3}, {slots, 0x02}, {side, 2}, {count, 8}, {sub, 1}})},
        {"on the high side",
         {hopping, {count, 1}, {variant, 2}, {side, 1}},
         {motion_step, 1},
         {etc},
         {{slots, 0x20}, {side, 3}}},
        {"variant 4 raises its bit",
         {hopping, {count, 1}, {variant, 4}, {side, 1}},
         {motion_step, 1},
         {{resident_80077B5C}, {motion_step}},
         only({landed, {count, 0}, {side_flag_bits, 0x20}, {sub, 3}})},
        {"variant 5 ends",
         {hopping, {count, 1}, {variant, 5}},
         {motion_step, 1},
         {etc},
         only({landed, {count, 0}, {progress_A47, 1}, {main_state, 3}})},
        {"others count again",
         {hopping, {count, 1}, {variant, 7}},
         {{motion_step, 1}, {resident_rand, 0xFF}},
         {etc},
         only({landed, {count, 64}, {sub, 1}})},
    };
    play({"stage-d-45", 0x80126F9C, {self}, placed}, rows);
}

TEST(WalkingActor, WaitsForTheVariant4BitAndSpawns) {
    // The flag bit is tested first; +0x2A counts only while it is absent. Sub-state 1 picks the
    // side by the low bit of +0x68, so 2 is low and 3 is high, while sub-state 3 takes 2 as high.
    // The spawn likewise passes 1 for a side of 3. The 5900 and 5901 rows pin the comparison to
    // "greater than".
    const Rows rows{
        {"the variant 4 bit there",
         {{sub, 1}, {side, 3}, {side_flag_bits, 0x20}, {slots, 0x01}},
         {},
         {{resident_8003116C, 271, self + 0x2C, -10}},
         only({{side_flag_bits, 0x60}, {slots, 0x81}, {count, 2}, {sub, 2}})},
        {"low side", {{sub, 1}, {side, 2}, {side_flag_bits, 0x02}}, {}, {etc}, {{side_flag_bits, 0x06}, {slots, 0x08}}},
        {"the bit absent, +0x2A at 3", {{sub, 1}, {byte_2A, 3}, {count, 5}}, {}, {}, only({count, 4})},
        {"count ends with a resident_80074590 call by chance",
         {{sub, 1}, {byte_2A, 3}, {count, 1}, {byte_01, 1}},
         {resident_rand, 1},
         {resident_rand, {resident_80074590, 152, 18, 0}},
         only({{count, 1}, {sub, 0}})},
        {"+0x2A at 10, x not past 5900", {{sub, 1}, {byte_2A, 10}, {ref_x, 5900}}, {}, {}, only()},
        {"+0x2A at 10, x past 5900", {{sub, 1}, {byte_2A, 10}, {ref_x, 5901}}, {}, {}, only({main_state, 3})},
        {"+0x2A at another value", {{sub, 1}, {byte_2A, 4}}, {}, {}, only({main_state, 3})},
        {"spawns after its count",
         {{sub, 2}, {count, 1}, {side, 3}, {self.u8(0x5E), 4}},
         {},
         {{spawn_slot_actor, parent, 1, 4}},
         only({{count, 0}, {main_state, 3}})},
        {"the sub-state 1 bit not yet there", {{sub, 3}, {side, 0}, {side_flag_bits, 0x40}}, {}, {}, only()},
        {"the bit there on the low side",
         {{sub, 3}, {side, 0}, {side_flag_bits, 0x04}, {half_17E, -1}, {byte_B08, 1}},
         {},
         {},
         only({{counter, 4}, {main_state, 3}})},
        {"the bit there on the high side",
         {{sub, 3}, {side, 2}, {side_flag_bits, 0x40}, {half_17E, -32768}, {byte_B08, 1}},
         {},
         {{resident_80040C00, 62}},
         only({{word_24, 120}, {counter, 4}, {main_state, 3}})},
        {"high side, bit 15 clear",
         {{sub, 3}, {side, 2}, {side_flag_bits, 0x40}, {half_17E, 0x7FFF}, {byte_B08, 1}},
         {},
         {etc},
         only({{counter, 4}, {main_state, 3}})},
        {"no sub-state beyond", {{sub, 4}}, {}, {}, only()},
    };
    play({"stage-d-45", 0x80126F9C, {self}, placed}, rows);
}

// The hop in place adds the acceleration to the speed that it read first, the wait for the variant 4 bit reads +0x2A
// once, and the spawn reads its arguments in turn.
TEST(WalkingActor, TheState3WorkerReadsInTurn) {
    // The new speed must be stored before motion_step runs, since that routine works from the same
    // cell. In the spawn row the count's 0 is stored before the arguments are loaded.
    play({"stage-d-45", 0x80126F9C, {self}, placed},
         {{.name = "rising",
           .given = {{air, 1}, {vspeed, -100}},
           .accesses = {etc, load(self.u16(0x4A)), load(self.u16(0x50)), store(self.u16(0x4A)), motion_step, etc}},
          {.name = "+0x2A at 10",
           .given = {{sub, 1}, {byte_2A, 10}, {ref_x, 6000}},
           .accesses = {etc, load(side_flag_bits), load(byte_2A), load(ref_x), store(main_state, 3), etc}},
          {.name = "spawns",
           .given = {{sub, 2}, {count, 1}},
           .accesses = {etc, store(count, 0), load(self.u32(0x10)), load(self.u16(0x68)), load(self.u8(0x5E)),
                        spawn_slot_actor, etc}}});
}

}  // namespace
}  // namespace test
