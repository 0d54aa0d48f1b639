/*
 * Runs an object that stretches between two points of its parent, and the routine that spawns it.
 * The spawner stores the run routine's address and the parent in the new record. The run routine
 * then goes by the state byte at +0x04: 0 sets up, 1 copies the parent's points, and 3 hands the
 * record on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38, resident_8007A624 = 0x8007A624;

TEST(SpanObject, SpansItsParentsTwoPoints) {
    // The list at the parent's +0x2E fills five halfwords, so the first point is 10, 20, 3 with
    // unused zeros between. The second point, 40, 50, 60, is packed.
    const Values scene{{self.u32(0x10), parent},
                       {parent.u16(0x2E), {10, 0, 20, 0, 3}},
                       {parent.u16(0x60), {40, 50, 60}},
                       {parent.u8(1), 1},
                       {self.u8(4), 1}};
    // Each parent point becomes two corners, 8 below and 8 above its z: 3 gives -5 (0xFFFB) and
    // 11, and 60 gives 52 and 68. The coordinates are loaded again for the second corner. With the
    // parent's byte +1 clear, not even the object's own +1 is written. The set-up run writes no
    // corners.
    play({"stage-z-01", 0x80133878, {self}, scene},
         {
             {"spans",
              {},
              {},
              {},
              only({{self.u8(1), 1}, {self.u16(0x60), {10, 20, 0xFFFB, 10, 20, 11, 40, 50, 52, 40, 50, 68}}})},
             {.name = "reads each half of a point for its own store",
              .accesses = {etc, store(self.u8(1), 1), load(parent.u16(0x2E), 10), store(self.u16(0x60), 10),
                           load(parent.u16(0x32), 20), store(self.u16(0x62), 20), load(parent.u16(0x36), 3),
                           store(self.u16(0x64), 0xFFFB), load(parent.u16(0x2E), 10), etc}},
             {"the parent's flag byte +1 clear", {parent.u8(1), 0}, {}, {}, only()},
             {"set up", {self.u8(4), 0}, {}, {}, only({{self.u8(4), 1}, {self.u8(0x0B), 20}})},
             {"handed to resident_8007A624", {self.u8(4), 3}, {}, {{resident_8007A624, self}}, only()},
         });
    // The new record is filled with 0xEE first, so the zeros expected in it must come from real
    // stores. An allocator answer of 0 is returned as it is, with nothing written.
    play({"stage-z-01",
          0x801339A4,
          {parent},
          {{mem.u32(0x800ECF80), 0x7777}, fill(made, 0x60, 0xEE)},
          {resident_actor_alloc, made}},
         {{"spawned",
           {},
           {},
           {{resident_actor_alloc, 0, 0, 3, 24}, {resident_80077B38, made, 0x80140E40, 9}},
           {{made.u32(0x1C), 0x80133878},
            {made.u8(3), 0},
            {made.u32(0x10), parent},
            {made.u32(0x3C), 0x7777},
            {made.u8(0x0D), 0},
            {made.u16(0x5A), {0, 0}},
            {made.u8(0x47), 0},
            {made.u8(8), 0}},
           made},
          {.name = "the allocator answering 0", .answers = {resident_actor_alloc, 0}, .holds = only(), .result = 0}});
}

}  // namespace
}  // namespace test
