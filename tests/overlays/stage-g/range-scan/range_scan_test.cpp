#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record point = record(0), first = record(1), second = record(2), list = record(9);
constexpr Address scan_for_reach = 0x8010FD30, resident_isqrt = 0x80084080;
constexpr Place object_pass_cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800152), px = point.u16(0x2C),
                py = point.u16(0x30), pz = point.u16(0x34), first_partner_state = first.u8(0x2B),
                second_partner_state = second.u8(0x2B);

// Entries of kind 34 at x 100, y 0, z 0, reaching 50, their window from y less 20, 40 long.
Values entry(Record e, int x = 100) {
    return {{e.u8(0), 1}, {e.u8(2), 34}, {e.u16(0x2E), x}, {e.s16(0x80), 50}, {e.u16(0x84), 20}, {e.s16(0x86), 40}};
}
const Values listed{{mem.u32(0x1F80014C), list}, {count, 2}, {list.u32(0), {first, second}}};

TEST(StageGRangeScan, TheFirstListedObjectOfTheKindDecides) {
    // a1 = a horizontal margin of 10; a2 = a vertical margin of 50 either way.
    play({"stage-g-01 stage-g-02", scan_for_reach, {point, 10, 50}, {listed, entry(first), entry(second), {px, 130}}},
         {
             {"an empty list", {count, 0}, {}, {}, only({object_pass_cursor, 0}), 0},
             {"in reach",
              {},
              {},
              {{resident_isqrt, 30 * 30}},
              only({{first_partner_state, 1}, {object_pass_cursor, 1}}),
              1},
             {"just in reach", {px, 160}, {}, {etc}, {first_partner_state, 1}, 1},
             {"just out of reach: the next is not visited",
              {px, 161},
              {},
              {{resident_isqrt, 61 * 61}},
              only({object_pass_cursor, 1}),
              0},
             {"a byte +0x00 other than 1 is passed over",
              {first.u8(0), 3},
              {},
              {etc},
              only({{second_partner_state, 1}, {object_pass_cursor, 0}}),
              1},
             {"other kinds are passed over",
              {first.u8(2), 35},
              {},
              {etc},
              only({{second_partner_state, 1}, {object_pass_cursor, 0}}),
              1},
             {"none of the kind", {{first.u8(2), 35}, {second.u8(0), 0}}, {}, {}, only({object_pass_cursor, 0}), 0},
             // The entry's y less 70 is where the window starts, 140 further where it ends.
             {"y at the window's start", {py, -70}, {}, {etc}, {first_partner_state, 1}, 1},
             {"one before it", {py, -71}, {}, {etc}, only({object_pass_cursor, 1}), 0},
             {"y at the window's end", {py, 70}, {}, {etc}, {first_partner_state, 1}, 1},
             {"one past it", {py, 71}, {}, {etc}, only({object_pass_cursor, 1}), 0},
             {"z counts too", {{px, 100}, {pz, 61}}, {}, {{resident_isqrt, 61 * 61}}, only({object_pass_cursor, 1}), 0},
             {.name = "the x difference is read first, the point before the entry",
              .accesses = {etc, load(px), load(first.u16(0x2E)), load(pz), load(first.u16(0x36)), resident_isqrt, etc}},
             // 40000 less 0 is -25536 in 16 bits.
             {"differences wrap",
              {{first.u16(0x2E), 0}, {first.s16(0x80), 30000}, {px, 40000}},
              {},
              {{resident_isqrt, 25536 * 25536}},
              {first_partner_state, 1},
              1},
         });
}

// One module enters the scan at the kind test of an entry, with the frame open and the cursor already on the next
// entry: an entry of another kind there sends it round the loop to the next, as the whole routine would go.
TEST(StageGRangeScan, AnEntryAtTheKindTestGoesOnRoundTheLoop) {
    Machine m("stage-g-26");
    m.given({listed,
             entry(second),
             {first.u8(0), 1},
             {first.u8(2), 35},
             {px, 130},
             {object_pass_cursor, 1},
             {frame(48).u32(40), caller},
             {sp, frame(48)},
             {s0, first},
             {s1, 1},
             {s2, point},
             {s3, 50},
             {s4, 100},
             {s5, 10}});
    // a0 is the cursor on the next entry, a1 the scratchpad.
    EXPECT_EQ(m.call(0x8010FDA8, list + 4, 0x1F800000), 1);
    EXPECT_EQ(m[second_partner_state], 1);
    EXPECT_EQ(m[first_partner_state], 0);
    EXPECT_EQ(m[object_pass_cursor], 0);
    EXPECT_EQ(m.callees(), std::vector<Address>{resident_isqrt});
    EXPECT_TRUE(m.jumps().empty());  // the loop stays in the entry's own body
    EXPECT_TRUE(m.returned());
}

}  // namespace
}  // namespace test
