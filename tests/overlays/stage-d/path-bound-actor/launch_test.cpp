/*
 * Tests how the actor is created, aimed and launched. The spawner allocates a record and gives it
 * its routine, two small routines store an angle or a heading and may call launch, and launch sets
 * speed, steps and state for the flight. Launch also hands the +0xC4 record back to the object
 * stack and records an event in a mask byte that outlives the actor.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_c0 = record(1), linked_c4 = record(2), parent = record(3),
                 new_record = record(4);
constexpr Place event_mask = mem.u8(0x800BFA12), object_stack_count = mem.u16(0x800ED098),
                object_stack_ptr = mem.u32(0x800E7E74);
constexpr Address resident_turn_direction = 0x80077768, launch = 0x80125C4C;

TEST(PathBoundActor, Launch) {
    // The y of 1 and the link's 0xFFFF are added in 16 bits, so the sum expected below is 0. The
    // stack pointer must be valid because launch writes through it.
    const Values scene = {{self.u32(0xC0), linked_c0},
                          {self.u32(0xC4), linked_c4},
                          {linked_c4.u16(0x2C), 7},
                          {linked_c4.u32(0x40), 0x1234},
                          {linked_c0.u16(2), 0xFFFF},
                          {self.s16(0x32), 1},
                          {self.u8(8), 0},
                          {self.u8(0x46), 2},
                          {self.s16(0x56), 1024},
                          {object_stack_count, 5},
                          {object_stack_ptr, 0x80100010},
                          {self.u8(3), 2}};
    // The object stack grows down: the pointer drops by 4 to 0x8010000C, linked_c4 is stored there
    // and the count rises to 6. The turn test gets the +0x46 byte times 16, here 2 * 16 = 32, and
    // its answer picks the sign of the speed. Variant 2 sets bit 1 << 2 = 4 in the event mask. For
    // variant 9 the bit falls outside the byte, so the mask stays 0 and the event is recorded at
    // every launch.
    play({"stage-d-07", 0x80125C4C, {self}, scene},
         {
             {"the first launch records the event",
              {},
              {{0x80083F50, 0}, {0x80083E80, 4096}},
              {{0x80027144, 0x1234, any, 1024, 4, with({stack.u16(-0x30 + 0x12), 7})},
               {0x80074590, 12, 0, 0},
               {resident_turn_direction, 32, 1024, 0},
               {0x80083F50, 1024},
               {0x80083E80, 1024},
               {0x8006E1C0, 8, 0x800BF870, with({mem.u8(0x800BF841), 1})},
               {0x8006CBA8, self + 0x2C}},
              {{object_stack_count, 6},
               {object_stack_ptr, 0x8010000C},
               {mem.u32(0x8010000C), linked_c4},
               {self.u8(8), {255, 255}},
               {self.s16(0x32), 0},
               {linked_c0.u16(2), 0},
               {self.s16(0x84), {80, 160}},
               {self.s16(0x44), 2048},
               {self.u8(0x5F), 0},
               {self.s16(0x48), {0, -6144, -256}},
               {self.u8(0xBF), 1},
               {self.u8(0), 9},
               {self.u8(0x5E), 1},
               {self.u8(5), {1, 0, 0}},
               {event_mask, 4},
               {self.u16(0x60), 1}}},
             {"recorded before",
              {{event_mask, 1}, {self.u16(0x60), 3}},
              {resident_turn_direction, -1},
              {etc, resident_turn_direction, 0x80083F50, 0x80083E80},
              {{self.s16(0x44), -2048}, {self.u8(0x5F), 1}, {self.u16(0x60), 0}, {event_mask, 1}}},
             {"a variant beyond the byte records it again", {self.u8(3), 9}, {}, {etc, 0x8006CBA8}, {event_mask, 0}},
         });
    // The heading is stored in +0x46 divided by 16: 0x0FFF gives 0xFF. The other way adds half a
    // turn, 0x80 in these units, and 0x17F is cut to 0x7F by the byte.
    play({"stage-d-72", 0x801261FC, {self}, {{self.u16(0x56), 0x0FFF}, {mem.s16(0x800E7ED6), 5}}},
         {
             {"along its heading",
              {},
              {},
              {{resident_turn_direction, 5, 0x0FFF, 0}, {launch, self}},
              only({{self.u8(4), 1}, {self.u8(0x46), 0xFF}})},
             {"the other way",
              {},
              {resident_turn_direction, 1},
              {resident_turn_direction, launch},
              only({{self.u8(4), 1}, {self.u8(0x46), 0x7F}})},
         });
    // Angles above 2048 count as negative and the half rounds down: 2049 stands for -2047 and
    // gives -1024, not -1023. 0x1800 is not reduced to 2048 beforehand, or it would give 1024.
    const std::pair<int, int> halves[] = {{2048, 1024}, {2049, -1024}, {4095, -1}, {-1, -1}, {0x1800, -1024}};
    for (auto [angle, half] : halves)
        play({"stage-d-22", 0x80125FE0, {self}, {{self.u32(0x10), parent}, {parent.u32(0xC4), linked_c4}}},
             {{"half the linked angle", {linked_c4.s16(8), angle}, {}, {}, only({self.s16(0x54), half})},
              {"launches when the flag byte +0x2B is set",
               {{linked_c4.s16(8), angle}, {self.u8(0x2B), 1}},
               {},
               {{launch, self}},
               only({self.s16(0x54), half})}});
}

// The +0xC0 record's +2 is added to the y that was read before it.
TEST(PathBoundActor, LaunchReadsYFirst) {
    // The link at +0xC0 is loaded a second time for the clearing store, so the y store comes
    // between the two uses.
    play({"stage-d-07",
          0x80125C4C,
          {self},
          {{self.u32(0xC0), linked_c0}, {self.u32(0xC4), linked_c4}, {object_stack_ptr, 0x80100010}}},
         {{.name = "adds the +0xC0 record's +2",
           .accesses = {etc, store(self.u8(9)), load(self.u16(0x32)), load(self.u32(0xC0)), load(linked_c0.u16(2)),
                        store(self.u16(0x32)), load(self.u32(0xC0)), store(linked_c0.u16(2), 0), etc}}});
}

TEST(PathBoundActor, Spawner) {
    // The byte at 0x800BF9F2 holds four bits for each of variants 0 and 1. With 0x30, variant 0
    // sees 0 and allocates, while variant 1 sees 3, allocates nothing and returns that 3. Variant
    // 2 lies beyond the byte and finds 0. A failed allocation returns 0 just as a successful one
    // does, and nothing is written through the null record.
    play({"stage-d-83", 0x80125F50, {parent}, {mem.u8(0x800BF9F2), 0x30}},
         {
             {"allocates one",
              {},
              {0x80072DDC, new_record},
              {{0x80072DDC, parent, 2, 2, 19}},
              only({{new_record.u32(0x1C), 0x80125E0C}}),
              0},
             {"held back by its count", {parent.u8(3), 1}, {}, {}, only(), 3},
             {"the allocation fails", {{parent.u8(3), 1}, {mem.u8(0x800BF9F2), 0x03}}, {}, {0x80072DDC}, only(), 0},
             {"copies the parent's variant",
              {{parent.u8(3), 2}, {mem.u8(0x800BF9F2), 0x01}},
              {0x80072DDC, new_record},
              {0x80072DDC},
              only({{new_record.u32(0x1C), 0x80125E0C}, {new_record.u8(3), 2}}),
              0},
         });
}

}  // namespace
}  // namespace test
