/*
 * Checks the routine at 0x8012A814, which turns a position round a pivot, pushes it outward when
 * it is close and lowers its y as far as a limit. The pivot is found through 0x1F800218 and the
 * link record through the pivot's +0xC0, so both words must be set before a call. One test checks
 * the results, the other the order of the memory accesses.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record pivot = record(0), link = record(1), position = record(2);
constexpr Place px = position.s16(2), py = position.s16(6), pz = position.s16(10), angle_step = link.s16(0x16),
                word_1F800184 = mem.u32(0x1F800184);

// The position lies 100 from the pivot along x alone, so the angle is 0 and the squared distance
// 10000.
const Values placed{{mem.u32(0x1F800218), pivot},
                    {pivot.u32(0xC0), link},
                    {pivot.s16(0x2E), 1000},
                    {pivot.s16(0x32), 0},
                    {pivot.s16(0x36), 2000},
                    {px, 1100},
                    {pz, 2000},
                    {py, 50}};

TEST(PositionCarry, KeepsAPositionOnACircleRoundThePivot) {
    // The third argument is a shift for the angle step: 64 turns by 16 with 2 and by 32 with 1,
    // while -1 >> 2 stays -1, which is 4095 in 12 bits. A distance of 100 grows to 104, hence x =
    // 1104. A step of 64 also takes 1 from y, but not below the pivot's y plus the link's +0x02
    // less 300.
    const Rows rows{
        {"pushed out while near", {}, {}, {{0x80085690, 0, 100}, {0x80084080, 10000}, etc}, only({{px, 1104}}), any},
        {"y decreased by the angle step, not below the height limit",
         {{angle_step, 64}, {py, -300 + 0}, {link.s16(2), 0}},
         {{0x80084080, 100}, {0x80083F50, 4096}, {0x80083E80, 0}},
         {{0x80085690}, {0x80084080}, {0x80083F50, 16}, {0x80083E80, 16}},
         {{px, 1104}, {pz, 2000}, {py, -300}}},
        {"at 610 the distance stays, and a nonzero flag writes 0x1F800184",
         {{a1, 1}, {a2, 1}, {angle_step, 64}},
         {{0x80084080, 610}, {0x80083F50, 4096}},
         {{0x80085690}, {0x80084080}, {0x80083F50, 32}, etc},
         {{px, 1610}, {py, 49}, {word_1F800184, 1}}},
        {"a negative angle step rounds down",
         {{angle_step, -1}, {a2, 2}},
         {},
         {{0x80085690}, {0x80084080}, {0x80083F50, 4095}, etc},
         {}},
    };
    play({"stage-d-24", 0x8012A814, {position, 0, 2}, placed}, rows);
}

// Each difference and each sum reads its cells in the order of its terms.
TEST(PositionCarry, ReadsInTurn) {
    // y is stored before the limit's terms are read, then loaded again for the comparison. -400
    // lies below 0 + 40 - 300 = -260, which brings about the second store.
    play({"stage-d-24", 0x8012A814, {position, 0, 2}, placed},
         {{.name = "in turn",
           .given = {{link.s16(2), 40}, {py, -400}},
           .accesses = {load(mem.u32(0x1F800218)), load(position.u16(10)), load(pivot.u16(0x36)), load(position.u16(2)),
                        load(pivot.u16(0x2E)), 0x80085690, etc, load(pivot.u32(0xC0)), load(position.u16(6)),
                        load(link.u16(0x16)), store(position.u16(6)), load(pivot.u16(0x32)), load(link.u16(2)),
                        load(position.u16(6)), store(position.u16(6), -260)}}});
}

}  // namespace
}  // namespace test
