/*
 * Checks five small routines that turn flag bits into an answer or an argument. One combines a
 * resident call with the object gate byte. The other four come in wide and narrow pairs that test
 * the same bits of the main actor's half at +0x17E, with the wide ones also heeding a progress
 * half. The tests answer 0 or 1, while the choices pass either the caller's value or 2 to
 * resident_80042354 and return what it answers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address gate_byte_test = 0x80130CB0, wide_test = 0x80130CF8, narrow_test = 0x80130D44,
                  wide_choice = 0x80130D80, narrow_choice = 0x80130DD8;
constexpr Address resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C, resident_80040C00 = 0x80040C00,
                  resident_80042354 = 0x80042354;
constexpr Place main_actor_half_17E = mem.u16(0x800E7FFE), progress_800BFE56 = mem.u16(0x800BFE56),
                object_gate_byte = mem.u8(0x1F800137);

TEST(GateByteTest, AnswersOneWhenResident8007778CIsNonzeroAndObjectGateByteIsZero) {
    // The order matters: resident_8007778C decides first, and its 0 ends the routine before
    // resident_8004190C is called. The gate byte affects only the answer, because
    // resident_8004190C is still called when the byte is 2. Any nonzero gate byte, not just 1, is
    // meant to give 0.
    play({"stage-f-01", gate_byte_test, {self}}, {
                                                     {"resident_8007778C answers 0: no resident_8004190C call",
                                                      {},
                                                      {resident_8007778C, 0},
                                                      {{resident_8007778C, self}},
                                                      {},
                                                      0},
                                                     {"resident_8007778C answers 1",
                                                      {},
                                                      {resident_8007778C, 1},
                                                      {{resident_8007778C, self}, {resident_8004190C, self}},
                                                      {},
                                                      1},
                                                     {"object_gate_byte set",
                                                      {object_gate_byte, 2},
                                                      {resident_8007778C, 1},
                                                      {resident_8007778C, resident_8004190C},
                                                      {},
                                                      0},
                                                 });
}

TEST(WideAndNarrowTests, AnswerOneOnTheirConditions) {
    const Calls condition_held{{resident_80040C00, 35}};
    // The wide test heeds bits 0x100 and 0x80 of +0x17E and bit 0x80 of 0x800BFE56; the narrow one +0x17E alone.
    for (Address test_routine : {wide_test, narrow_test}) {
        // Both routines run through the same rows, and this flag switches the expected outcome in
        // the one row where they differ.
        const bool wide = test_routine == wide_test;
        // The failing row sets bits that must not count: 0x8200 has neither 0x100 nor 0x80, and
        // 0xFF7F is every bit except 0x80. When the condition holds, resident_80040C00 is called
        // with 35 before the answer 1; when it fails, no call is made.
        play({"stage-f-01", test_routine},
             {
                 {"condition fails", {{main_actor_half_17E, 0x8200}, {progress_800BFE56, 0xFF7F}}, {}, {}, {}, 0},
                 {"+0x17E bit 0x100", {main_actor_half_17E, 0x100}, {}, condition_held, {}, 1},
                 {"+0x17E bit 0x80", {main_actor_half_17E, 0x80}, {}, condition_held, {}, 1},
                 {"0x800BFE56 bit 0x80",
                  {progress_800BFE56, 0x80},
                  {},
                  wide ? condition_held : Calls{},
                  {},
                  wide ? 1 : 0},
             });
    }
}

TEST(WideAndNarrowChoices, PassTheValuesLowByteOnlyOnTheirConditions) {
    for (Address choice : {wide_choice, narrow_choice}) {
        const bool wide = choice == wide_choice;
        // The argument 0x1234 shows that only the low byte 0x34 is passed on. A failed condition
        // does not skip the call but replaces the value with 2, and the result is 9 either way
        // because it is resident_80042354's own answer.
        play({"stage-f-01", choice, {0x1234}, {}, {resident_80042354, 9}},
             {
                 {"condition holds: the value's low byte",
                  {main_actor_half_17E, 0x80},
                  {},
                  {{resident_80042354, 1, 0x34}},
                  {},
                  9},
                 {"condition fails: 2", {main_actor_half_17E, 0x200}, {}, {{resident_80042354, 1, 2}}, {}, 9},
                 {"0x800BFE56 bit 0x80",
                  {progress_800BFE56, 0x80},
                  {},
                  {{resident_80042354, 1, wide ? 0x34 : 2}},
                  {},
                  9},
             });
    }
}

}  // namespace
}  // namespace test
