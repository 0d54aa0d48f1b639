/*
 * Calls the step routines of variants 1, 2 and 4 directly, without the driver that normally runs
 * them once per running call. Each keeps a mode at +5 and a sub-state at +6, and waits for event 3
 * before it installs a table, runs it until the status byte turns 255, and waits again. Variant 1
 * can break off for an excursion, and variant 4 can leave its cycle for a last table. The steps
 * leave the event byte set, as clearing it is the driver's work.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address variant_1_step = 0x80113488, variant_2_step = 0x801136F0, variant_4_step = 0x80113A7C,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, resident_80077C40 = 0x80077C40,
                  resident_8001B4DC = 0x8001B4DC;
constexpr Address spawn_type_3_prop = 0x80112350;  // the allocator of variant 2's companion record
// The three halves at +0x60, +0x62 and +0x64 keep x, z and heading during variant 1's excursion. G
// in the row names is the byte at 0x800BFA28, and A and B are 0x800BF8FC and 0x800BF8FB.
constexpr Place mode = self.u8(5), sub = self.u8(6), event = self.u8(0x2B), status = self.u8(0x70),
                chosen_value = self.u8(0x7A), progress_800BF8FC = mem.u8(0x800BF8FC),
                progress_800BF8FB = mem.u8(0x800BF8FB), progress_800BF8FA = mem.u8(0x800BF8FA),
                g_byte = mem.u8(0x800BFA28), progress_800BFA52 = mem.u8(0x800BFA52), x = self.u16(0x2E),
                z = self.u16(0x36), heading = self.u16(0x56), countdown = self.u16(0x40), saved = self.u16(0x60);

/// The full cycle of variants 1 and 4 in their mode 0.
Rows full_cycle(Address table, int a_255, int a_nonzero, int b_nonzero, int neither) {
    // The last four parameters are the values expected at +0x7A. A is tested before B, which the A
    // 255 row proves by setting both, and 254 counts as merely nonzero. The sub-state is stored
    // ahead of the call in the event, install and ended rows, so the called routine already sees
    // the new one.
    return {
        {"event 2", {event, 2}, {}, {}, only()},
        {"event 3", {event, 3}, {}, {{resident_80042354, 1, 3, with({sub, 1})}}, only({sub, 1})},
        {"install",
         {sub, 1},
         {},
         {{resident_object_set_state_table, self, resident_8001B4DC, table, with({sub, 2})}},
         only({{sub, 2}, {chosen_value, neither}, {status, 1}})},
        {"install, A 255",
         {{sub, 1}, {progress_800BF8FC, 255}, {progress_800BF8FB, 1}},
         {},
         {resident_object_set_state_table},
         only({{sub, 2}, {chosen_value, a_255}, {status, 1}})},
        {"install, A nonzero",
         {{sub, 1}, {progress_800BF8FC, 254}},
         {},
         {resident_object_set_state_table},
         only({{sub, 2}, {chosen_value, a_nonzero}, {status, 1}})},
        {"install, B nonzero",
         {{sub, 1}, {progress_800BF8FB, 1}},
         {},
         {resident_object_set_state_table},
         only({{sub, 2}, {chosen_value, b_nonzero}, {status, 1}})},
        {"running", {{sub, 2}, {status, 1}}, {}, {{resident_80041098, self}}, only()},
        {"ended",
         {{sub, 2}, {status, 1}},
         {resident_80041098, sets({status, 255}, 0)},
         {{resident_80041098, self}, {resident_80042310, with({sub, 0})}},
         only({{sub, 0}, {status, 255}})},
        {"other sub-state", {{sub, 3}, {event, 3}}, {}, {}, only()},
    };
}

TEST(StageIVariantSteps, Variant1Cycles) {
    // Variant 1 expects 5 for A nonzero and for B nonzero alike, so these rows cannot tell the two
    // cases apart.
    play({"stage-i-01", variant_1_step, {self}, {{mode, 0}}}, full_cycle(0x8011CC2C, 11, 5, 5, 0));
    // G = 2 is tested before the cycle: although a table is running and event 3 is set, the call
    // only switches to mode 1 and resets the sub-state.
    play({"stage-i-01", variant_1_step, {self}},
         {
             {"G = 2 starts the excursion", {{g_byte, 2}, {sub, 2}, {event, 3}}, {}, {}, only({{mode, 1}, {sub, 0}})},
             {"other mode", {{mode, 2}, {event, 3}}, {}, {}, only()},
         });
}

// Sub-state 0 saves the place and moves the record, 1 steps z until G is 3, and 2 counts down from
// 60 and restores. The count wraps before it ends the wait, so 60 calls bring it to 0 and the 61st
// goes back.
TEST(StageIVariantSteps, Variant1MakesItsExcursion) {
    const Values before{{mode, 1}, {x, 100}, {z, 200}, {heading, 300}};
    // The old x, z and heading must be saved before the fixed ones overwrite them, or there would
    // be nothing to return to.
    const Values during{{sub, 1}, {x, 17573}, {z, 7999}, {heading, 1024}, {saved, {100, 200, 300}}};
    // With G already 3, the call that moves the record also goes on to sub-state 2. A z of 5 steps
    // down by 10 to -5, which is 0xFFFB in the halfword. On the way back the start call passes 5
    // again, the same number as in variant 1's set-up.
    play({"stage-i-01", variant_1_step, {self}},
         {
             {"to the fixed place", before, {}, {{resident_80077C40, self, resident_8001B4DC, 10, 200}}, only(during)},
             {"to the fixed place with G at 3",
              before + Values{{g_byte, 3}},
              {},
              {resident_80077C40},
              only(during + Values{{sub, 2}, {countdown, 60}})},
             {"halves with bit 15 set: the old halves are read unsigned",
              {{mode, 1}, {x, 0x9000}, {z, 0x8001}, {heading, 0xF000}},
              {},
              {{resident_80077C40, self, resident_8001B4DC, 10, 0x8001}},
              only({{sub, 1}, {x, 17573}, {z, 7999}, {heading, 1024}, {saved, {0x9000, 0x8001, 0xF000}}})},
             {"z steps by 10", {{mode, 1}, {sub, 1}, {z, 5}, {g_byte, 2}}, {}, {}, only({z, 0xFFFB})},
             {"counts down", {{mode, 1}, {sub, 2}, {countdown, 1}}, {}, {}, only({countdown, 0})},
             {"back",
              {{mode, 1}, {sub, 2}, {countdown, 0}, {saved, {100, 200, 300}}, {x, 9}, {z, 9}, {heading, 9}},
              {},
              {{resident_80077C40, self, resident_8001B4DC, 5, 300}},
              only({{mode, 0}, {sub, 0}, {countdown, 0xFFFF}, {x, 100}, {z, 200}, {heading, 300}})},
             {"back to a heading with bit 15 set",
              {{mode, 1}, {sub, 2}, {countdown, 0}, {saved, {0x9000, 0x8001, 0xF000}}},
              {},
              {{resident_80077C40, self, resident_8001B4DC, 5, 0xF000}},
              only({{mode, 0}, {sub, 0}, {countdown, 0xFFFF}, {x, 0x9000}, {z, 0x8001}, {heading, 0xF000}})},
             {"other sub-state", {{mode, 1}, {sub, 3}, {countdown, 0}}, {}, {}, only()},
         });
}

// The first call does two things: it allocates the companion and then tests the event within the
// same call, so an event 3 that arrives with it is not lost. The end of a table returns to mode 1,
// not 0, so that a second companion is not allocated.
TEST(StageIVariantSteps, Variant2AllocatesACompanionAndPlaysOnEvent3) {
    // On event 3 the old sub-state, 5 in the row, is still in place during the call and is cleared
    // afterwards. At the end of a table it is the other way round: sub-state and mode are stored
    // before the call.
    play({"stage-i-01", variant_2_step, {self}},
         {
             {"first call", {}, {}, {{spawn_type_3_prop, self}}, only({mode, 1})},
             {"first call with event 3",
              {event, 3},
              {},
              {{spawn_type_3_prop, self}, {resident_80042354, 1, 3}},
              only({mode, 2})},
             {"waits", {{mode, 1}, {event, 2}}, {}, {}, only()},
             {"event 3",
              {{mode, 1}, {event, 3}, {sub, 5}},
              {},
              {{resident_80042354, 1, 3, with({sub, 5})}},
              only({{mode, 2}, {sub, 0}})},
             {"install",
              {mode, 2},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CC5C, with({sub, 1})}},
              only({{sub, 1}, {chosen_value, 1}, {status, 1}})},
             {"install, A 255",
              {{mode, 2}, {progress_800BF8FC, 255}},
              {},
              {resident_object_set_state_table},
              only({{sub, 1}, {chosen_value, 12}, {status, 1}})},
             {"install, A nonzero",
              {{mode, 2}, {progress_800BF8FC, 1}},
              {},
              {resident_object_set_state_table},
              only({{sub, 1}, {chosen_value, 8}, {status, 1}})},
             {"install, B nonzero",
              {{mode, 2}, {progress_800BF8FB, 1}},
              {},
              {resident_object_set_state_table},
              only({{sub, 1}, {chosen_value, 6}, {status, 1}})},
             {"running", {{mode, 2}, {sub, 1}, {status, 1}}, {}, {{resident_80041098, self}}, only()},
             {"ended",
              {{mode, 2}, {sub, 1}, {status, 1}},
              {resident_80041098, sets({status, 255}, 0)},
              {{resident_80041098, self}, {resident_80042310, with({{sub, 0}, {mode, 1}})}},
              only({{sub, 0}, {mode, 1}, {status, 255}})},
             {"other sub-state", {{mode, 2}, {sub, 2}}, {}, {}, only()},
             {"other mode", {{mode, 3}, {event, 3}}, {}, {}, only()},
         });
}

TEST(StageIVariantSteps, Variant4CyclesUntilItsLastTable) {
    // A byte 0x800BF8FA of 255 keeps the cycle going even though 0x800BFA52 is nonzero.
    play({"stage-i-01", variant_4_step, {self}, {{mode, 0}, {progress_800BF8FA, 255}, {progress_800BFA52, 1}}},
         full_cycle(0x8011CCB4, 13, 9, 7, 3));
    // The same rows must hold with 0x800BFA52 at zero, whatever is not 255 in 0x800BF8FA; here it
    // is 0.
    play({"stage-i-01", variant_4_step, {self}, {{mode, 0}}}, full_cycle(0x8011CCB4, 13, 9, 7, 3));
    // Variant 4 leaves its cycle only when 0x800BFA52 is nonzero and 0x800BF8FA is not 255, and
    // this is tested before event 3. The last table needs no event, stores nothing at +0x7A, and
    // ends in sub-state 2 without the call to resident_80042310. Nothing happens after that, so it
    // is played once.
    play({"stage-i-01", variant_4_step, {self}},
         {
             {"leaves its cycle",
              {{progress_800BFA52, 1}, {progress_800BF8FA, 254}, {event, 3}},
              {},
              {},
              only({{mode, 1}, {self.u8(0), 2}})},
             {"last table",
              {mode, 1},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CCF4, with({sub, 1})}},
              only({{sub, 1}, {status, 1}})},
             {"last table running", {{mode, 1}, {sub, 1}, {status, 1}}, {}, {{resident_80041098, self}}, only()},
             {"last table ended",
              {{mode, 1}, {sub, 1}, {status, 1}},
              {resident_80041098, sets({status, 255}, 0)},
              {{resident_80041098, self}},
              only({{sub, 2}, {status, 255}})},
             {"after the last table", {{mode, 1}, {sub, 2}, {event, 3}}, {}, {}, only()},
             {"other mode", {{mode, 2}, {event, 3}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
