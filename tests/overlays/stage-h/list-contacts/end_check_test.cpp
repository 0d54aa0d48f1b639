/*
 * Runs the check that consumes a record's pending code in stage-h-01 and stage-o-02 against one
 * list of rows, then looks at a register it leaves behind.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a = record(0);
constexpr Place pending_code = record_a.u16(0x6A), progress_800BF81E = mem.u8(0x800BF81E),
                object_gate_byte = mem.u8(0x1F800137), progress_800BF80D = mem.u8(0x800BF80D);

const Values state_bytes_set{{record_a.u8(0), 3}, {record_a.u8(4), {2, 5, 0, 0}}};

// The top bit marks a code as pending, and the code itself is in bits 0x0F00: 0xF7FF counts as
// 0x700 just as 0x8700 does, while 0x8F00 is consumed without setting the state bytes.
const Rows end_rows{
    {"code 0x700", {pending_code, 0x8700}, {}, {}, only({{pending_code, 0}, {progress_800BF81E, 0}, state_bytes_set})},
    {"other bits play no part",
     {pending_code, 0xF7FF},
     {},
     {},
     only({{pending_code, 0}, {progress_800BF81E, 0}, state_bytes_set})},
    {"another code", {pending_code, 0x8F00}, {}, {}, only({{pending_code, 0}, {progress_800BF81E, 0}})},
    {"no code", {pending_code, 0x8000}, {}, {}, only({{pending_code, 0}, {progress_800BF81E, 0}})},
    {"not pending", {pending_code, 0x7F00}, {}, {}, only()},
    {"gate set", {{object_gate_byte, 1}, {pending_code, 0x8700}}, {}, {}, only()},
    {"0x800BF80D set", {{progress_800BF80D, 0x80}, {pending_code, 0x8700}}, {}, {}, only()},
};

TEST(EndCheck, ConsumesAPendingCodeWhileBothGatesAreClear) {
    // Starting from 0xEE and 9 makes the stores of 0 visible.
    const Values given{fill(record_a, 0x70, 0xEE), {progress_800BF81E, 9}};
    play({"stage-h-01", 0x8010ACE4, {record_a}, given}, end_rows);
    play({"stage-o-02", 0x8010BA30, {record_a}, given}, end_rows);
}

TEST(EndCheck, LeavesTheProgressBaseInA1OnceTheFirstGateHasPassed) {
    Machine machine("stage-h-01");
    const Record record = machine.record();
    machine.given({{record.u16(0x6A), 0x8700}});
    machine.call(0x8010ACE4, record);
    // Both progress bytes are reached from this base: +5 is 0x800BF80D and +0x16 is 0x800BF81E.
    EXPECT_EQ(machine[a1], 0x800BF808u);
}

}  // namespace
}  // namespace test
