/*
 * Checks a small routine, present in stage-g and stage-i builds at different addresses, that marks
 * the parent on its first call and resets the record's state bytes once the gate byte is clear.
 * One table of rows serves both addresses, and a second test fixes the order of the stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_80076D68 = 0x80076D68, resident_object_change_state = 0x80054D14;
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                lockout = self.u8(0x180), parent_mark = parent.u8(0x2B), gate = mem.u8(0x1F800137);

const Values state_resets{{lockout, 20}, {main_state, 1}, {state, 0}, {sub_state, 0}, {byte_07, 0}};

// The number at the end of a row is the returned value. After a reset it is the state change's
// answer, 44 here; while waiting it is the gate byte, as the 3 shows; past sub-state 1 it is 1,
// even with the gate byte clear in the last row.
const Rows hand_over_rows{
    {"first call, gate byte clear",
     {},
     {resident_object_change_state, 44},
     {{resident_80076D68, self}, {resident_object_change_state, self, 2, 6, with({{byte_07, 0}, {main_state, 1}})}},
     only(state_resets + Values{{parent_mark, 1}}),
     44},
    {"first call, gate byte set",
     {gate, 3},
     {},
     {{resident_80076D68, self}},
     only({{parent_mark, 1}, {sub_state, 1}}),
     3},
    {"sub-state 1, gate byte clear",
     {sub_state, 1},
     {},
     {resident_80076D68, resident_object_change_state},
     only(state_resets)},
    {"sub-state 1, gate byte set", {{sub_state, 1}, {gate, 1}}, {}, {resident_80076D68}, only(), 1},
    {"sub-state 2", {{sub_state, 2}, {gate, 1}}, {}, {}, only(), 1},
    {"far past it", {sub_state, 0xFF}, {}, {}, only(), 1},
};

TEST(StageGSubStateHandOver, ResetsTheStateBytesOnceTheGateByteIsClear) {
    // The state bytes start away from their reset values, so that a skipped store is caught.
    const Values given{{self.u32(0x10), parent}, {main_state, 4}, {state, 9}, {byte_07, 9}, {lockout, 0}};
    play({"stage-g-01 stage-g-02", 0x8010F948, {self}, given}, hand_over_rows);
    play({"stage-i-01 stage-i-02", 0x8010F830, {self}, given}, hand_over_rows);
}

// Sub-state is stored twice in one call, first 1 and then 0, which end values cannot show. byte_07
// comes last.
TEST(StageGSubStateHandOver, StoresInOrder) {
    play({"stage-g-01", 0x8010F948, {self}, {self.u32(0x10), parent}}, {{.name = "first call",
                                                                         .stores = {{parent_mark, 1},
                                                                                    {sub_state, 1},
                                                                                    {lockout, 20},
                                                                                    {main_state, 1},
                                                                                    {state, 0},
                                                                                    {sub_state, 0},
                                                                                    {byte_07, 0}}}});
}

}  // namespace
}  // namespace test
