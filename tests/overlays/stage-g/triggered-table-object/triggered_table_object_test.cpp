/*
 * Checks one object handler at 0x8011B904 through its whole life. Lifecycle 0 sets it up, 1 waits
 * for a trigger and then plays two tables in turn, and 3 passes it to 0x8007A624. Within lifecycle
 * 1 the step at +0x05 separates waiting from playing, and the sub-step at +0x06 tells which table
 * has finished once the status at +0x70 reads 255.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C,
                  resident_object_set_state_table = 0x80040CDC, resident_80077EBC = 0x80077EBC,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8007A624 = 0x8007A624;
constexpr Place life = self.u8(4), step = self.u8(5), sub_step = self.u8(6), trigger = self.u8(0x2B),
                status = self.u8(0x70), progress_800BFA03 = mem.u8(0x800BFA03);

// The trigger is cleared by the object itself, at set-up and on going back to waiting. While
// 0x8007778C answers 0 it stays set, so it is still there when a later run gets a 1. Going back
// leaves the sub-step as it was; the next trigger resets it to 0, without which the second table
// would be skipped.
TEST(TriggeredTableObject, SetsUpWaitsInstallsBothTablesAndEnds) {
    // The 0xEE fill shows that set-up really writes the three zeros at +0x54. The progress byte is
    // tested ahead of the step, so at 255 even step 1 makes no calls; read as signed it would be
    // -1 and the object would not end. Where a case ends in a bare number, that is the value
    // returned, such as the 2 after a trigger.
    play({"stage-g-01", 0x8011B904, {self}, {{life, 1}}},
         {
             {"set-up waits while resident_80051B70 answers nonzero",
              {life, 0},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 58}},
              only()},
             {"set-up",
              {{life, 0}, fill(self + 0x54, 6, 0xEE), {trigger, 9}},
              {},
              {{resident_80051B70, self, 12, 58}, {resident_800517F8, self}},
              only({{self.s16(0x80), 60},
                    {self.s16(0x82), 120},
                    {self.s16(0x84), 100},
                    {self.s16(0x86), 200},
                    {self.u8(0), 1},
                    {trigger, 0},
                    {self.u16(0x54), {0, 0, 0}},
                    {life, 1}})},
             {"the progress byte ends it, read unsigned",
              {{progress_800BFA03, 255}, {step, 1}},
              {},
              {},
              only({life, 3}),
              3},
             {"the ending lifecycle hands it to resident_8007A624", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle lifecycles, the tree's 3 left in v0", {life, 2}, {}, {}, only(), 3},
             {"above the last", {life, 4}, {}, {}, only(), 3},
             {"waits while resident_8007778C answers 0, the trigger unread",
              {trigger, 1},
              {resident_8007778C, 0},
              {{resident_8007778C, self}},
              only()},
             {"resident_8007778C answers 1 without a trigger, a1 already cleared",
              {},
              {resident_8007778C, 1},
              {{resident_8007778C, self}},
              only() + Values{a1, 0}},
             {"a trigger installs the table 0x800A3CD0",
              {{trigger, 1}, {sub_step, 7}},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_object_set_state_table, self, 0, 0x800A3CD0}},
              only({{status, 2}, {sub_step, 0}, {step, 1}}) + Values{v1, 1},
              2},
             {"step 1 while the status is not 255",
              {{step, 1}, {status, 2}},
              {},
              {{resident_80077EBC, self, with({self.u8(1), 1})}, {resident_80041098, self}},
              only({self.u8(1), 1})},
             {"the status at 255 installs the second table",
              {{step, 1}, {status, 255}},
              {},
              {{resident_80077EBC, self}, {resident_80040D68, self, 0x8012A1C8}, {resident_80041098, self}},
              only({{self.u8(1), 1}, {status, 2}, {sub_step, 1}})},
             {"the status at 255 after the second table: back to waiting",
              {{step, 1}, {status, 255}, {sub_step, 1}, {trigger, 5}},
              {},
              {{resident_80077EBC, self}, {resident_80041098, self}},
              only({{self.u8(1), 1}, {trigger, 0}, {step, 0}})},
             {"a later sub-step goes back to waiting the same way",
              {{step, 1}, {status, 255}, {sub_step, 4}, {trigger, 5}},
              {},
              {{resident_80077EBC, self}, {resident_80041098, self}},
              only({{self.u8(1), 1}, {trigger, 0}, {step, 0}})},
             {"a later step does nothing", {step, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
