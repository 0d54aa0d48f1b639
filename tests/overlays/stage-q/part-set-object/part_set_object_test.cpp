/*
 * Plays one table of rows against the routine at run_object, once in each of two overlays, so both
 * must build an object's parts and act on its state byte alike. A row gives the starting memory,
 * the answers of the stubbed resident routines, the calls expected and the memory left changed.
 * type_three sets up an object still to be built, while the later rows start from a state byte
 * alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part_data = record(1), part_0 = record(2), part_1 = record(3);
constexpr Address run_object = 0x8010A228, resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), part_count = self.u8(8), part_count_copy = self.u8(9), byte_0B = self.u8(0x0B),
                byte_0D = self.u8(0x0D), object_stack_count = mem.s16(0x800ED098);

/// Type 3, with the given number of parts, filled from `part_data`.
Values type_three(int parts) {
    // Each part has 16 bytes of data. Of 1, 2, 3, 4, 5, 6, 7, -10 the first half lands fourth in
    // the part, giving 2, 3, 4, 1, 5, 6, 7, and the eighth goes to resident_80051B04.
    return {{self.u8(3), 3},
            {mem.u8(0x8010E15C + 6), parts},
            {mem.u32(0x8010E158 + 12), part_data},
            {part_data.s16(0), {1, 2, 3, 4, 5, 6, 7, -10}},
            {part_data.s16(16), {11, 12, 13, 14, 15, 16, 17, 20}},
            {byte_0B, 5},
            {byte_0D, 6}};
}

// The signed stack count must be at least the part count: 2 for 2 builds, while 1 for 2 takes
// nothing and sets state 3, as does -1 for 0.
const Rows rows = {
    {"takes and fills each part",
     {type_three(2), {object_stack_count, 2}},
     {resident_8007AAE8, {part_0, part_1}},
     {resident_8007AAE8, {resident_80051B04, part_0, 12, -10}, resident_8007AAE8, {resident_80051B04, part_1, 12, 20}},
     only({{part_count, 2},
           {part_count_copy, 2},
           {byte_0B, 0},
           {byte_0D, 0},
           {state, 1},
           {self.u32(0xC0), {part_0, part_1}},
           {part_0.s16(0), {2, 3, 4, 1, 5, 6, 7}},
           {part_1.s16(0), {12, 13, 14, 11, 15, 16, 17}}})},
    {"the stack count one below",
     {type_three(2), {object_stack_count, 1}},
     {},
     {},
     only({{part_count, 2}, {state, 3}})},
    {"no part to take",
     {type_three(0), {object_stack_count, 0}},
     {},
     {},
     only({{state, 1}, {byte_0B, 0}, {byte_0D, 0}})},
    {"a negative stack count", {type_three(0), {object_stack_count, -1}}, {}, {}, only({state, 3})},
    {"running", {state, 1}, {}, {{resident_800517F8, self, with({self.u8(1), 1})}}, only({self.u8(1), 1})},
    {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"state 2", {state, 2}, {}, {}, only()},
    {"state 4", {state, 4}, {}, {}, only()},
};

TEST(PartSetObject, BuildsItsPartsAndMarksItselfEachRun) {
    play({"stage-q-01", run_object, {self}}, rows);
    play({"stage-q-02", run_object, {self}}, rows);
}

}  // namespace
}  // namespace test
