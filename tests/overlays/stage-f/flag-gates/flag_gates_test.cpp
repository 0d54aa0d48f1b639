#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address gate_byte_test = 0x80130CB0, wide_test = 0x80130CF8, narrow_test = 0x80130D44,
                  wide_choice = 0x80130D80, narrow_choice = 0x80130DD8;
constexpr Address resident_test = 0x8007778C, resident_8004190C = 0x8004190C, resident_80040C00 = 0x80040C00,
                  resident_80042354 = 0x80042354;
constexpr Place status = mem.u16(0x800E7FFE), areas = mem.u16(0x800BFE56), gate = mem.u8(0x1F800137);

TEST(TakeTrigger, WantsResidentTestAndTheGateOpen) {
    play({"stage-f-01", gate_byte_test, {self}},
         {
             {"resident_test answers 0: no resident_8004190C call",
              {},
              {resident_test, 0},
              {{resident_test, self}},
              {},
              0},
             {"resident_test answers 1",
              {},
              {resident_test, 1},
              {{resident_test, self}, {resident_8004190C, self}},
              {},
              1},
             {"the object gate set", {gate, 2}, {resident_test, 1}, {resident_test, resident_8004190C}, {}, 0},
         });
}

TEST(Gates, OpenOnTheirFlags) {
    const Calls finished{{resident_80040C00, 35}};
    // The wide gates heed bits 0x100 and 0x80 of the status and bit 0x80 of the areas; the narrow ones the status.
    for (Address gate_test : {wide_test, narrow_test}) {
        const bool wide = gate_test == wide_test;
        play({"stage-f-01", gate_test},
             {
                 {"shut", {{status, 0x8200}, {areas, 0xFF7F}}, {}, {}, {}, 0},
                 {"status 0x100", {status, 0x100}, {}, finished, {}, 1},
                 {"status 0x80", {status, 0x80}, {}, finished, {}, 1},
                 {"areas 0x80", {areas, 0x80}, {}, wide ? finished : Calls{}, {}, wide ? 1 : 0},
             });
    }
}

TEST(GatedChoice, TakesTheCallersModeOnlyWhenTheGateIsOpen) {
    for (Address choice : {wide_choice, narrow_choice}) {
        const bool wide = choice == wide_choice;
        play({"stage-f-01", choice, {0x1234}, {}, {resident_80042354, 9}},
             {
                 {"open: the mode's low byte", {status, 0x80}, {}, {{resident_80042354, 1, 0x34}}, {}, 9},
                 {"shut: 2", {status, 0x200}, {}, {{resident_80042354, 1, 2}}, {}, 9},
                 {"areas 0x80", {areas, 0x80}, {}, {{resident_80042354, 1, wide ? 0x34 : 2}}, {}, 9},
             });
    }
}

}  // namespace
}  // namespace test
