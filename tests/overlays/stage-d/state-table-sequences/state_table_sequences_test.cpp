/*
 * Checks two small routines that install a state table on an actor, run it until its progress byte
 * reads 255 and answer 1 when it is over. The first waits for 3 in the byte at +0x2B and stays at
 * its end; the second starts at once and begins again after it has answered.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place sub_state = self.u8(6), flag_byte = self.u8(0x2B), state_table_progress = self.u8(0x70);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310;

// The step is never moved on after the end, so every later call at 255 answers 1 again and also
// calls resident_80042310 again. A caller should therefore act on the first 1.
TEST(StateTableSequences, RunsOnceAfterThreeIn2B) {
    // sub_state is already 2 when the table is installed, as the check inside the call shows. The
    // last row has 3 in the flag byte too, so a step past the end does not restart on it.
    play({"stage-d-29", 0x801230A4, {self}},
         {
             {"+0x2B not 3", {flag_byte, 2}, {}, {}, only(), 0},
             {"+0x2B at 3", {flag_byte, 3}, {}, {{resident_80042354, 1, 1}}, only({sub_state, 1}), 0},
             {"installs the table",
              {sub_state, 1},
              {},
              {{resident_object_set_state_table, self, 0x8014E4EC, 0x80149564, with({sub_state, 2})}},
              only({{sub_state, 2}, {state_table_progress, 1}}),
              0},
             {"running", {sub_state, 2}, {}, {{resident_80041098, self}}, only(), 0},
             {"ended, and stays so",
              {{sub_state, 2}, {state_table_progress, 255}},
              {},
              {resident_80041098, resident_80042310},
              only(),
              1},
             {"beyond the steps", {{sub_state, 3}, {flag_byte, 3}}, {}, {}, only(), 0},
         });
}

// The end takes two calls: the one that sees 255 still answers 0, and the next answers 1 and
// returns to step 0. Installing sets the progress to 1, so a 255 left from the round before does
// not end the new one.
TEST(StateTableSequences, Repeated) {
    play({"stage-d-29", 0x801233DC, {self}},
         {
             {"installs the table",
              {},
              {},
              {{resident_object_set_state_table, self, 0x8014E4EC, 0x80149854, with({sub_state, 1})}},
              only({{sub_state, 1}, {state_table_progress, 1}}),
              0},
             {"running", {sub_state, 1}, {}, {{resident_80041098, self}}, only(), 0},
             {"the end of the table seen",
              {{sub_state, 1}, {state_table_progress, 255}},
              {},
              {resident_80041098, resident_80042310},
              only({sub_state, 2}),
              0},
             {"answers and starts over", {sub_state, 2}, {}, {}, only({sub_state, 0}), 1},
             {"beyond the steps", {sub_state, 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
