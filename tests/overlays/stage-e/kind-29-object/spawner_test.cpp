/*
 * Checks that the spawner asks for a record, marks it with 29 at +2 and 0 at +3, stores its
 * behaviour at +0x1C and returns it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record made = record(1);
constexpr Address spawn = 0x8012B2D8, alloc = 0x8007A980;

TEST(StageEKind29Object, IsSpawnedWithItsBehaviour) {
    // The second row gives the allocator no answer, which reads as 0; the spawner then writes
    // nothing and returns 0.
    play({"stage-e-01", spawn, {}}, {
                                        {"spawned",
                                         {},
                                         {alloc, made},
                                         {{alloc, 1, 4, 0}},
                                         only({{made.u8(2), 29}, {made.u8(3), 0}, {made.u32(0x1C), 0x8012AF08}}),
                                         made},
                                        {"none free", {}, {}, {alloc}, only(), 0},
                                    });
}

}  // namespace
}  // namespace test
