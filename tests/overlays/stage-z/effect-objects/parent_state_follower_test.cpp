/*
 * Plays a routine that calls resident_80032918 and returns its answer whatever the parent's state,
 * and sets the record's own state to 3 when the parent at +0x10 is in state 2 or higher; state 200
 * shows that the byte is compared as unsigned.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(ParentStateFollower, TakesState3WhileItsParentIsAt2OrMore) {
    constexpr Record parent = record(3);
    constexpr Address resident_80032918 = 0x80032918;
    play({"stage-z-01", 0x8013A3B8, {self}, {{self.u32(0x10), parent}, {self.u8(4), 1}}, {{resident_80032918, 42}}},
         {
             {"parent in state 1", {parent.u8(4), 1}, {}, {{resident_80032918, self}}, only(), 42},
             {"parent in state 2", {parent.u8(4), 2}, {}, {{resident_80032918, self}}, only({self.u8(4), 3}), 42},
             {"parent in state 200", {parent.u8(4), 200}, {}, {resident_80032918}, only({self.u8(4), 3})},
         });
}

}  // namespace
}  // namespace test
