/*
 * Checks the routine at 0x8010DD30, which asks resident_actor_alloc_alt for a record and fills it
 * from a parent record and two arguments. If the allocation answers 0, it writes nothing and
 * returns 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), child = record(1);
constexpr Address resident_actor_alloc_alt = 0x8007A980;

// The variant 0x105 indexes the table with the whole word; only its low byte is stored.
const Values parent_fields{{parent.u32(0x2C), {0x1111AAAA, 0x2222BBBB, 0x3333CCCC}},
                           {parent.u16(0x56), 0x0777},
                           {parent.u8(0x2A), 9},
                           {mem.u32(0x8011A9F8 + 4 * 0x105), 0x80123456},
                           fill(child, 0x100, 0xEE)};

// The child's halves at +0x2E, +0x32 and +0x36 are the upper halves of the parent's words at
// +0x2C, +0x30 and +0x34, so 0x1111AAAA gives 0x1111. The argument 0x1FF is cut to its low byte
// 0xFF at +0x46. The child begins filled with 0xEE, which shows up a write to any other field.
// Success returns the kind, 211, and leaves the child in a0.
TEST(ObjectSpawner, MakesAKind211RecordBesideItsParent) {
    play({"stage-h-01", 0x8010DD30, {parent, 0x1FF, 0x105}, parent_fields},
         {
             {"the child takes the parent's whole halves, heading and byte +0x2A",
              {},
              {resident_actor_alloc_alt, child},
              {{resident_actor_alloc_alt, 3, 2, 0, with({{s0, parent}, {s1, 0x1FF}, {s2, 0x105}})}},
              only({{child.u8(2), 211},
                    {child.u8(3), 5},
                    {child.u32(0x1C), 0x80123456},
                    {child.u8(0x2A), 9},
                    {child.u16(0x2E), 0x1111},
                    {child.u16(0x32), 0x2222},
                    {child.u16(0x36), 0x3333},
                    {child.u8(0x46), 0xFF},
                    {child.u16(0x54), {0, 0x0777, 0}}})
                  + Values{a0, child},
              211},
             {"no record",
              {},
              {resident_actor_alloc_alt, 0},
              {{resident_actor_alloc_alt, 3, 2, 0}},
              only() + Values{a0, 0},
              0},
         });
}

}  // namespace
}  // namespace test
