/*
 * Checks how a parent record spawns a hopping child and how each of the child's hops is prepared.
 * The spawner allocates a record, gives it its behaviour address and index, and puts it at the
 * first of two points that the parent refers to. The hop set-up later reaches the same points
 * through the child's word +0x10 and stores a base point, an offset back to the start, a frame
 * count and an angle step.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), child = record(1), first = record(2), second = record(3);
constexpr Address resident_actor_alloc = 0x80072DDC, spawn_hopping_child = 0x80127358, set_up_hop = 0x801273F8;

// The points' position words, with junk in their high halves that no hop may take.
const Values points = {{parent.u32(0xD0), first},       {parent.u32(0xDC), second},     {first.u32(0x2C), 0x7777'0100},
                       {first.u32(0x30), 0x7777'FF00},  {first.u32(0x34), 0x7777'0300}, {second.u32(0x2C), 0x1111'0180},
                       {second.u32(0x30), 0x1111'FE00}, {second.u32(0x34), 0x1111'0200}};

TEST(HopSpawner, PlacesTheChildAtTheFirstPoint) {
    // The second argument 0x305 ends up as 5 in the child's byte +3, so just its low byte counts.
    // Byte +0x28 goes from 0x05 to 0x85: bit 0x80 is added and the bits already there are kept. If
    // the allocation answers 0, the routine must return 0 without writing anything.
    play({"stage-f-01",
          spawn_hopping_child,
          {parent, 0x305},
          points + Values{{child.u8(0x28), 0x05}},
          {{resident_actor_alloc, child}}},
         {
             {"a child",
              {},
              {},
              {{resident_actor_alloc, parent, 0, 2, 86}},
              only({{child.u32(0x1C), 0x80126F84},
                    {child.u8(0x28), 0x85},
                    {child.u16(0x2E), 0x0100},
                    {child.u16(0x32), 0xFF00},
                    {child.u16(0x36), 0x0300},
                    {child.u8(3), 5}}),
              1},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
         });
}

TEST(HopSpawner, SetsUpEachHopFromThePointsAsTheyStand) {
    const Values start = points + Values{{child.u32(0x10), parent}, {child.u16(0x4A), 999}};
    // The base is the point where the hop ends, and the offset is start less end. For the short
    // hop x gives 0x0100 - 0x0180 = 0xFF80, which is -128. Frames times angle step is 2048 for
    // both hops, 16 * 128 and 64 * 32, half a turn, so the sine starts and ends at zero. A nonzero
    // argument such as 7 picks the long hop, and the stale 999 shows that the angle is reset.
    play({"stage-f-02", set_up_hop, {child}, start}, {
                                                         {"the short hop, from the first point to the second",
                                                          {a1, 0},
                                                          {},
                                                          {},
                                                          only({{child.u16(0x40), 16},
                                                                {child.u16(0x50), 128},
                                                                {child.u16(0x4A), 0},
                                                                {child.u16(0x60), {0x0180, 0xFE00, 0x0200}},
                                                                {child.u16(0x66), {0xFF80, 0x0100, 0x0100}}})},
                                                         {"the long hop back",
                                                          {a1, 7},
                                                          {},
                                                          {},
                                                          only({{child.u16(0x40), 64},
                                                                {child.u16(0x50), 32},
                                                                {child.u16(0x4A), 0},
                                                                {child.u16(0x60), {0x0100, 0xFF00, 0x0300}},
                                                                {child.u16(0x66), {0x0080, 0xFF00, 0xFF00}}})},
                                                     });
}

}  // namespace
}  // namespace test
