// The two sequenced kinds: their start, count-down, waits on resident routines and conditions, and the step byte's
// steps.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), main{0x800E7E80};
constexpr Address resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14, resident_80073260 = 0x80073260,
                  resident_80072E60 = 0x80072E60;
constexpr Address resident_800735F4 = 0x800735F4, resident_80040B48 = 0x80040B48, resident_8004ED94 = 0x8004ED94,
                  resident_80074590 = 0x80074590;
// The sub-state picks a block through a table of addresses. The step byte matters within sub-state
// 4 alone and must be back at 0 when that sub-state ends, or the next pass through it would skip
// its two opening calls.
constexpr Place sub_state = object.u8(5), step = object.u8(6), active_byte = object.u8(0), flag_29 = object.u8(0x29);
constexpr Place byte_871 = mem.u8(0x800BF871), object_gate_byte = mem.u8(0x1F800137), byte_A11 = mem.u8(0x800BFA11);
constexpr Place byte_80F = mem.u8(0x800BF80F), byte_839 = mem.u8(0x800BF839), half_83A = mem.u16(0x800BF83A);
// Taken as signed, so the -1 a case puts here is the byte 0xFF.
constexpr Place byte_80D = mem.s8(0x800BF80D);

// Both flags have to be set before sub-state 3 does anything. One of the cases clears the object's
// flag, keeps the main actor's, and expects no change.
const Values conditions_met{{flag_29, 1}, {main.u8(0x29), 1}};
// Comes last in each F5 case that lists its calls, even when the sub-state is past the table, so
// no block may return without reaching it.
const Calls closing_call{{resident_800735F4, object, 87}};

TEST(KindF5Sequence, RunsItsSubStates) {
    // Six words serve sub-states 0 to 5, four bytes each: sub-state 2 reads 0x80109CA8. Sub-state
    // 6 has no word and leaves just the closing call.
    const Scene scene{
        "stage-z-01",
        0x80128694,
        {object},
        {{mem.u32(0x80109CA0), {0x801286D8, 0x80128720, 0x80128748, 0x80128778, 0x8012881C, 0x801288B0}}}};
    // The count is lowered first and the 16-bit result is then tested for its sign. From 0 it
    // becomes 0xFFFF, which is -1, and the sub-state moves on; from 0x8000 it becomes 0x7FFF,
    // which is positive, so the wait goes on. A start value of 15 therefore lasts sixteen calls.
    // In sub-state 4 the test of +0x5F against the main actor's +0x147 is not plain equality: 1
    // against 3 matches, while 2 against 2 does not. A match returns to sub-state 0, where
    // 0x800BF871 decides again between the start and sub-state 3.
    play(scene, {{"started",
                  {byte_871, 4},
                  {},
                  {{resident_80072EFC, object}, closing_call},
                  only({{sub_state, 1}, {active_byte, 2}, {object.u16(0x50), 1024}, {object.u16(0x42), 15}})},
                 {"byte 0x800BF871 not 4", {byte_871, 3}, {}, {closing_call}, only({sub_state, 3})},
                 {"count runs out",
                  {{sub_state, 1}, {object.u16(0x42), 0}},
                  {},
                  closing_call,
                  only({{sub_state, 2}, {object.u16(0x42), 0xFFFF}})},
                 {"count at 0x8000",
                  {{sub_state, 1}, {object.u16(0x42), 0x8000}},
                  {},
                  closing_call,
                  only({object.u16(0x42), 0x7FFF})},
                 {"waiting on 0x80072F14", {sub_state, 2}, {}, {{resident_80072F14, object}, closing_call}, only()},
                 {"0x80072F14 answers",
                  {sub_state, 2},
                  {resident_80072F14, 1},
                  {resident_80072F14, closing_call},
                  only({{active_byte, 1}, {sub_state, 3}, {byte_871, 7}})},
                 {"record +0x29 clear", {{sub_state, 3}, {flag_29, 0}, {main.u8(0x29), 1}}, {}, closing_call, only()},
                 {"the main actor's +0x17B set",
                  {{sub_state, 3}, conditions_met, {main.u8(0x17B), 1}},
                  {},
                  closing_call,
                  only()},
                 {"0x800BFA11 clear",
                  {{sub_state, 3}, conditions_met},
                  {},
                  {{resident_80040B48, 120}, closing_call},
                  only({sub_state, 4})},
                 {"byte 0x800BF80D set",
                  {{sub_state, 3}, conditions_met, {byte_A11, 1}, {byte_80D, -1}},
                  {},
                  {resident_80040B48, closing_call},
                  only()},
                 {"the progress tests pass",
                  {{sub_state, 3}, conditions_met, {byte_A11, 1}},
                  {},
                  {{resident_80040B48, 120}, {resident_80073260, object, 0x800BF808}, closing_call},
                  only({{sub_state, 5}, {object_gate_byte, 2}, {mem.u8(0x800BF81E), 0}})},
                 {"sub-state 4, step 0",
                  {{sub_state, 4}, {object_gate_byte, 2}},
                  {},
                  {{resident_8004ED94, 43, 65}, {resident_80074590, 25, 0, 15}, closing_call},
                  only({{step, 1}, {object_gate_byte, 0}})},
                 {"sub-state 4, +0x5F matches",
                  {{sub_state, 4}, {step, 1}, {object.u8(0x5F), 1}, {main.u8(0x147), 3}},
                  {},
                  closing_call,
                  only({{step, 0}, {sub_state, 0}})},
                 {"sub-state 4, +0x5F differs",
                  {{sub_state, 4}, {step, 1}, {object.u8(0x5F), 2}, {main.u8(0x147), 2}},
                  {},
                  closing_call,
                  only()},
                 {"0x80072E60 answers",
                  {sub_state, 5},
                  {resident_80072E60, 1},
                  {{resident_80072E60, object}, closing_call},
                  only({{sub_state, 6}, {byte_80F, 2}, {byte_839, 3}, {half_83A, 0x0501}})},
                 {"over", {sub_state, 6}, {}, closing_call, only()},
                 {.name = "a table word of no block",
                  .given = {{sub_state, 2}, {mem.u32(0x80109CA0 + 8), 0x8013F000}},
                  .exit = 0x8013F000}});
}

// Kind F6 makes no closing call and has no block that runs by the step byte, so its sub-state 4 is
// already the wait on 0x80072E60 that F5 keeps in sub-state 5.
TEST(KindF6Sequence, RunsItsSubStatesWithoutTheStepByte) {
    // This table begins right behind F5's six words, 0x80109CA0 + 24 = 0x80109CB8, and holds five,
    // so sub-state 5 is the first without a block.
    const Scene scene{"stage-z-01",
                      0x80128904,
                      {object},
                      {{mem.u32(0x80109CB8), {0x8012894C, 0x80128984, 0x801289AC, 0x801289BC, 0x80128A40}}}};
    // The start mirrors F5's: +0x50 gets 0xFC00, which is -1024 where F5 has 1024, and the count
    // sits at +0x40, not +0x42. A set 0x800BF9C3 skips start, count and wait by going straight to
    // sub-state 3. There 0x800BF839 must be clear, as that sub-state writes 3 to it; F5 makes the
    // same three progress writes only once 0x80072E60 has answered, with 0x0501 in place of
    // 0x0504.
    play(scene,
         {{"started",
           {},
           {},
           {{resident_80072EFC, object}},
           only({{sub_state, 1}, {object.u16(0x50), 0xFC00}, {object.u16(0x40), 15}})},
          {"progress_800BF9C3 set", {mem.u8(0x800BF9C3), 1}, {}, {}, only({sub_state, 3})},
          {"count runs out",
           {{sub_state, 1}, {object.u16(0x40), 0}},
           {},
           {},
           only({{sub_state, 2}, {object.u16(0x40), 0xFFFF}})},
          {"0x80072F14 answers",
           {sub_state, 2},
           {resident_80072F14, 1},
           {{resident_80072F14, object}},
           only({sub_state, 3})},
          {"byte 0x800BF839 set", {{sub_state, 3}, conditions_met, {byte_839, 1}}, {}, {}, only()},
          {"conditions hold",
           {{sub_state, 3}, conditions_met},
           {},
           {{resident_80073260, object}},
           only({{sub_state, 4}, {byte_80F, 2}, {byte_839, 3}, {half_83A, 0x0504}})},
          {"waiting on 0x80072E60", {sub_state, 4}, {}, {{resident_80072E60, object}}, only()},
          {"0x80072E60 answers", {sub_state, 4}, {resident_80072E60, 1}, {resident_80072E60}, only({sub_state, 5})},
          {"over", {sub_state, 5}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
