// The triggered state-table objects that answer 1 once their table has ended: the base form and its copies, the one
// with a second trigger in its wait, and the two with a leading sub-state of their own.
#include "tests/support/machine.h"

namespace test {
namespace {

// The routines tested here also return a value, so most rows end with the expected answer.
constexpr Record self = record(0);
constexpr Place byte_5 = self.u8(5), sub_state = self.u8(6), trigger = self.u8(0x2B),
                state_table_status = self.u8(0x70), heading = self.u16(0x56), progress_800BF9C5 = mem.u8(0x800BF9C5);
constexpr Address resident_80042354 = 0x80042354, resident_80042310 = 0x80042310,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80077C40 = 0x80077C40;

/// From the sub-state that waits for the trigger on.
Rows played(int wait, u32 data, u32 table) {
    // Only the value 3 triggers; 2 and 4 on either side do nothing. Set-up replaces a stale status
    // of 9 with 1, so that the new table starts as running. The one answer of 1 comes with status
    // 255, and the sub-state then returns to 0 rather than to wait, so an object with a leading
    // sub-state passes through it again.
    return {{"not triggered", {{sub_state, wait}, {trigger, 2}}, {}, {}, only(), 0},
            {"another value", {{sub_state, wait}, {trigger, 4}}, {}, {}, only(), 0},
            {"triggered",
             {{sub_state, wait}, {trigger, 3}},
             {},
             {{resident_80042354, 1, 1, with({sub_state, wait + 1})}},
             only({sub_state, wait + 1}),
             0},
            {"set up",
             {{sub_state, wait + 1}, {state_table_status, 9}},
             {},
             {{resident_object_set_state_table, self, data, table, with({sub_state, wait + 2})}},
             only({{sub_state, wait + 2}, {state_table_status, 1}}),
             0},
            {"playing", {{sub_state, wait + 2}, {state_table_status, 0}}, {}, {{resident_80041098, self}}, only(), 0},
            {"played",
             {{sub_state, wait + 2}, {state_table_status, 255}},
             {},
             {resident_80041098, {resident_80042310, with({sub_state, 0})}},
             only({sub_state, 0}),
             1},
            {"beyond its steps", {sub_state, wait + 3}, {}, {}, only(), 0}};
}

// Apart from their addresses, these routines behave alike, so one set of rows serves them all; the
// stage-e one also has its own data address.
TEST(TriggeredStateTableObjects, BaseFormAndItsCopiesPlayTheirTables) {
    play({"stage-z-01", 0x80120E58, {self}}, played(0, 0x80140F7C, 0x8013E618));
    play({"stage-z-01", 0x80120F34, {self}}, played(0, 0x80140F7C, 0x8013E6F8));
    play({"stage-z-02", 0x80121010, {self}}, played(0, 0x80140F7C, 0x8013E738));
    play({"stage-z-01", 0x801210EC, {self}}, played(0, 0x80140F7C, 0x8013E778));
    play({"stage-e-01", 0x8011A9C8, {self}}, played(0, 0x8013995C, 0x80135D88));
}

TEST(TriggeredStateTableObjects, SecondaryEntryAnswersZeroThroughTheOpenFrame) {
    // This entry point expects its caller's frame to be open already: it reloads s0 and s1 from
    // stack + 16 and stack + 20 and answers 0.
    play({"stage-z-01", 0x80121040, {}, {{stack.u32(16), 0x11}, {stack.u32(20), 0x22}}},
         {{"entered", {}, {}, {}, only({{s0, 0x11}, {s1, 0x22}}), 0}});
}

TEST(TriggeredStateTableObjects, HasASecondTriggerWhileItWaits) {
    // With the progress byte left unset, the object runs the ordinary cycle.
    play({"stage-z-01", 0x80120B48, {self}}, played(0, 0x80140F7C, 0x8013E454));
    // At 2 the progress byte starts a motion while the sub-state stays 0, so the object goes on
    // waiting. Heading and byte 5 are written before the call; byte 5 starts at 0xFF to make its
    // clearing visible. If the trigger reads 3 as well, it wins and the motion is not started.
    play({"stage-z-01", 0x80120B48, {self}, {{sub_state, 0}, {progress_800BF9C5, 2}}},
         {{"byte 0x800BF9C5 at 2",
           {byte_5, 0xFF},
           {},
           {{resident_80077C40, self, 0x80140F7C, 25, with({{heading, -512}, {byte_5, 0}})}},
           only({{heading, -512}, {byte_5, 0}}),
           0},
          {"triggered as well", {trigger, 3}, {}, {resident_80042354}, only({sub_state, 1}), 0},
          {"byte 0x800BF9C5 at 3", {progress_800BF9C5, 3}, {}, {}, only(), 0}});
}

TEST(TriggeredStateTableObjects, LeadingSubStateOfTheirOwn) {
    // Passing 1 for wait moves the whole cycle up by one: trigger at 1, set-up at 2, playing at 3.
    play({"stage-z-01", 0x80120C64, {self}}, played(1, 0x80140F7C, 0x8013E474));
    play({"stage-z-01", 0x80120D50, {self}}, played(1, 0x80140F7C, 0x8013E51C));
    // The leading step makes no call and just moves on to the waiting sub-state.
    play({"stage-z-01", 0x80120C64, {self}}, {{"armed", {sub_state, 0}, {}, {}, only({sub_state, 1}), 0}});
    // Here the leading step also starts a motion, with the sub-state already at 1 when
    // resident_80077C40 is entered.
    play({"stage-z-01", 0x80120D50, {self}}, {{"motion started",
                                               {sub_state, 0},
                                               {},
                                               {{resident_80077C40, self, 0x80140F7C, 23, with({sub_state, 1})}},
                                               only({{sub_state, 1}, {heading, -200}}),
                                               0}});
}

}  // namespace
}  // namespace test
