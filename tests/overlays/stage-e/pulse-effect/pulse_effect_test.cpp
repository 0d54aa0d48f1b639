/*
 * Checks that the spawner at 0x80133900 links a new record to its parent, gives it its routine
 * address and returns it, and that a failed allocation writes nothing and returns 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), child = record(1);
constexpr Address alloc_alt = 0x8007A980;

TEST(PulseEffect, SpawnsBesideItsParent) {
    play({"stage-e-01", 0x80133900, {parent}},
         {
             {"made",
              {},
              {alloc_alt, child},
              {{alloc_alt, 1, 2, 0}},
              only({{child.u32(0x1C), 0x8013362C}, {child.u32(0x10), parent}, {child.u8(2), {26, 0}}}),
              child},
             {"no room", {}, {alloc_alt, 0}, {{alloc_alt, 1, 2, 0}}, only(), 0},
         });
}

}  // namespace
}  // namespace test
