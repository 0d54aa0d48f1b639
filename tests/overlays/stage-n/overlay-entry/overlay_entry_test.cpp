/*
 * Steps the stage-n entry routine through its sub-states. The routine finds its record through the
 * scratchpad word at 0x1F800138. At sub-state 0 it prepares and does not ask yet, at 1 it calls
 * the choice routine and acts on the answer, and at 2 and 0xFFFF it does nothing. An answer of 0
 * leaves it waiting; answers 1 to 4 close the prompt, 2 and 3 after posting request bytes.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record modes = record(0), moved = record(1);
constexpr Address entry_routine = 0x8011185C, menu = 0x80111484;  // menu: stage N: "the three-entry choice routine"
constexpr Place sub_state = modes.u16(0x50), byte_6B = modes.u8(0x6B), pause_state = mem.u8(0x1F800136),
                object_gate_byte = mem.u8(0x1F800137), prompt_cursor = mem.u8(0x800BF808),
                moved_sub_state = moved.u16(0x50);

// Closing puts sub_state back to 0, so the next opening starts with the preparation again.
const Values closing{{byte_6B, 0}, {pause_state, 0}, {sub_state, 0}};

// Choices 2 and 3 post opposite requests: 2 stores 3 at 0x800BF80D and 0 at 0x800BF839, while 3
// stores 0 and 3 there. Choice 3 also moves sub_state on before the closing stores reset it.
TEST(StageNOverlayEntry, TheEntrySetsUpThenActsOnTheChoice) {
    const Values scene{{mem.u32(0x1F800138), modes}, {sub_state, 1}, {byte_6B, 6}, {pause_state, 1}};
    play(
        {"stage-n", entry_routine, {}, scene},
        {
            {.name = "preparation",
             .given = {{sub_state, 0}, {prompt_cursor, 2}},
             .calls = {},
             .stores = {{sub_state, 1}, {pause_state, 1}, {prompt_cursor, 0}}},
            {"a later sub-state", {sub_state, 2}, {}, {}, only()},
            {"sub-state 0xFFFF", {sub_state, 0xFFFF}, {}, {}, only()},
            {"no choice yet", {}, {menu, 0}, {{menu, modes}}, only()},
            {.name = "choice 1", .answers = {menu, 1}, .holds = only(closing), .stores = closing},
            {.name = "a choice of 4 closes as 1 does", .answers = {menu, 4}, .holds = only(closing), .stores = closing},
            // The record is found again through the scratchpad for each store after the choice has run.
            {.name = "the stores after the choice follow a moved record",
             .given = {moved_sub_state, 4},
             .answers = {menu,
                         [](Machine& m) {
                             // Switches the scratchpad word to the other record while the choice
                             // routine runs. That record's sub_state goes from 4 to 5, so choice 3
                             // adds 1 and does not store a fixed 2, and the old record keeps its
                             // 1.
                             m.set(mem.u32(0x1F800138), moved);
                             return 3;
                         }},
             .holds = {{sub_state, 1}, {moved_sub_state, 0}},
             .stores = Values{{mem.u8(0x800BF80F), 2},
                              {mem.u8(0x800BF80D), 0},
                              {mem.u8(0x800BF839), 3},
                              {mem.u16(0x800BF83A), 0x0104},
                              {mem.u8(0x800BF9FB), 3},
                              {object_gate_byte, 2},
                              {moved_sub_state, 5},
                              {moved.u8(0x6B), 0},
                              {pause_state, 0},
                              {moved_sub_state, 0}}},
            {.name = "choice 2",
             .answers = {menu, 2},
             .stores =
                 Values{
                     {object_gate_byte, 2}, {mem.u8(0x800BF80F), 2}, {mem.u8(0x800BF80D), 3}, {mem.u8(0x800BF839), 0}}
                 + closing},
            {.name = "choice 3",
             .answers = {menu, 3},
             .holds = {{mem.u16(0x800BF83A), 0x0104}, {sub_state, 0}},
             .stores = Values{{mem.u8(0x800BF80F), 2},
                              {mem.u8(0x800BF80D), 0},
                              {mem.u8(0x800BF839), 3},
                              {mem.u16(0x800BF83A), 0x0104},
                              {mem.u8(0x800BF9FB), 3},
                              {object_gate_byte, 2},
                              {sub_state, 2}}
                       + closing},
        });
}

}  // namespace
}  // namespace test
