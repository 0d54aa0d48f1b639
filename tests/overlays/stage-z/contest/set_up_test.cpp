/*
 * Checks the set-up routines of the three contest objects, which answer 1 once resident_800519E0
 * answers 0 and the record's initial fields are written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0;

TEST(ContestSetUp, WritesTheInitialFieldsOnceResident800519E0Answers0) {
    struct Variant {
        Address entry, a2_word, table;
        int half_86;
    };
    for (const Variant& v :
         {Variant{0x80117404, 0x800ECFA8, 0x8013B24C, 0x100}, Variant{0x801177EC, 0x800ECFAC, 0x8013B2C4, 0xE0},
          Variant{0x80117CC4, 0x800ECFB0, 0x8013B33C, 0xD0}}) {
        SCOPED_TRACE(v.entry);
        // The record is filled with 0xFF so that fields set to 0 show as changes. The two words
        // are pointers the routine reads: one is passed to resident_800519E0, the other is stored
        // at 0x3C.
        const Values given{
            fill(self, 0x100, 0xFF), {mem.u32(v.a2_word), 0x80150000}, {mem.u32(0x800ECF90), 0x80160000}};
        const Calls set_up_call{{resident_800519E0, self, 15, 0x80150000, v.table}};
        // A nonzero answer must leave the record untouched, because the calling object then stays
        // in its first state and tries again.
        play({"stage-z-01", v.entry, {self}, given},
             {
                 {"resident_800519E0 answering nonzero", {}, {resident_800519E0, 2}, set_up_call, only(), 0},
                 {"set up",
                  {},
                  {resident_800519E0, 0},
                  set_up_call,
                  only({{self.u8(0x0B), 0x80},
                        {self.u8(0), 9},
                        {self.s16(0x80), {0x55, 0xAA, 0x80, v.half_86}},
                        {self.u8(0x2B), 0},
                        {self.u8(0x29), 0},
                        {self.u16(0x54), {0, 0, 0}},
                        {self.u32(0x3C), 0x80160000}}),
                  1},
             });
    }
}

}  // namespace
}  // namespace test
