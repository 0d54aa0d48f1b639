/*
 * Checks three step routines that run one state table after another, one step per call. A step
 * installs a table, and later steps run it through resident_80041098 until table_status is 255.
 * Mode 2 leads to mode 4 and mode 4 to mode 5, with the byte at 0x800BFB07 choosing the way; the
 * third routine repeats a cycle until two progress bytes move it to its next phase. The place in
 * the chain is kept in mode and sub_state, so a row can start anywhere by setting these two.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310;
constexpr Word resident_8001B4DC = 0x8001B4DC;
// modes_2_and_4_branch at 1 makes the end of a run lead to table 0x8011D190, in mode 2 as in mode
// 4. The row that sets it to 2 shows that mode 4's choice of its first table does not hang on the
// value 1.
constexpr Place kind_active_byte = self.u8(0), mode = self.u8(5), sub_state = self.u8(6), event_byte = self.u8(0x2B),
                table_status = self.u8(0x70), chosen_value = self.u8(0x7A), progress_800BF80F = mem.u8(0x800BF80F),
                modes_2_and_4_branch = mem.u8(0x800BFB07), progress_800BF8FA = mem.u8(0x800BF8FA),
                progress_800BF8FC = mem.u8(0x800BF8FC), progress_800BFA52 = mem.u8(0x800BFA52);

// Some rows also use this for the install call, with 0. They then expect table_status 1, which
// shows that the step writes the 1 after the install returns.
auto ends_run(u32 value) {
    return [value](Machine& m) { m.set(table_status, value); };
}

// Without the branch byte two tables run in turn, 0x8011CFA0 in sub-state 2 and 0x8011D0E0 in
// sub-state 3, and the object enters mode 4 at its start. With the byte at 1 the second table is
// left out: 0x8011D190 is installed and mode 4 is entered at sub-state 2, the one in which mode 4
// runs that table. The 2 therefore belongs to mode 4's numbering, and renumbering its sub-states
// would break this jump.
TEST(ModeTwoChain, LeadsToModeFour) {
    // The end of 0x8011CFA0 and the next install fall in one step, so table_status goes to 255 and
    // back to 1 within a single call. The end of 0x8011D0E0 installs nothing, and the 255 stays
    // until mode 4 installs a table of its own.
    play({"stage-i-01", 0x80114170, {self}, {mode, 2}},
         {
             {"waits for byte 0x800BF80F", {{progress_800BF80F, 2}}, {}, {}, only()},
             {"cue", {}, {}, {{resident_80042354, 1, 3, with({{sub_state, 1}})}}, only({sub_state, 1})},
             {"table 0x8011CFA0",
              {sub_state, 1},
              {resident_object_set_state_table, ends_run(0)},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CFA0, with({{sub_state, 2}})}},
              only({{sub_state, 2}, {table_status, 1}})},
             {"0x8011CFA0 runs on",
              {sub_state, 2},
              {resident_80041098, ends_run(7)},
              {{resident_80041098, self}},
              only({table_status, 7})},
             {"table 0x8011D0E0",
              {sub_state, 2},
              {{resident_80041098, ends_run(255)}, {resident_object_set_state_table, ends_run(0)}},
              {{resident_80041098, self},
               {resident_object_set_state_table, self, resident_8001B4DC, 0x8011D0E0,
                with({{sub_state, 3}, {s0, self}, {s1, 2}, {s2, 1}})}},
              only({{sub_state, 3}, {table_status, 1}})},
             {"branch byte set: table 0x8011D190",
              {{sub_state, 2}, {modes_2_and_4_branch, 1}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self},
               {resident_object_set_state_table, self, resident_8001B4DC, 0x8011D190,
                with({{mode, 4}, {sub_state, 2}})}},
              only({{mode, 4}, {sub_state, 2}, {table_status, 1}})},
             {"0x8011D0E0 ends",
              {sub_state, 3},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}, {resident_80042310, with({{mode, 4}, {sub_state, 0}})}},
              only({{table_status, 255}, {mode, 4}, {sub_state, 0}})},
             {"sub-state 4", {sub_state, 4}, {}, {}, only()},
         });
}

// Unlike mode 2, sub-state 0 does everything on the cue: it installs the table, sets table_status
// and sub_state to 1 and calls resident_80042354 last. While the branch byte is 0, the end of the
// run goes back to sub-state 0, which waits for the cue again. With 1 it installs 0x8011D190 and
// goes on to sub-state 2, whose end leads to mode 5.
TEST(ModeFourChain, RepeatsOrLeadsToMode5) {
    // sub_state is still 1 while 0x8011D190 is installed and becomes 2 afterwards, whereas mode 2
    // writes its new mode and sub_state before the same install.
    play({"stage-i-01", 0x801142C0, {self}, {mode, 4}},
         {
             {"waits for the cue", {event_byte, 2}, {}, {}, only()},
             {"table 0x8011D140, then the cue",
              {event_byte, 3},
              {resident_object_set_state_table, ends_run(0)},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011D140,
                with({{sub_state, 0}, {s0, self}, {s1, 0}})},
               {resident_80042354, 1, 3, with({{table_status, 1}, {sub_state, 1}})}},
              only({{table_status, 1}, {sub_state, 1}})},
             {"branch byte set: table 0x8011D168",
              {{event_byte, 3}, {modes_2_and_4_branch, 2}},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011D168}, resident_80042354}},
             {"sub-state 1 runs on",
              {sub_state, 1},
              {resident_80041098, ends_run(0)},
              {{resident_80041098, self}},
              only({table_status, 0})},
             {"starts again",
              {sub_state, 1},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}, {resident_80042310, with({{sub_state, 0}})}},
              only({{table_status, 255}, {sub_state, 0}})},
             {"table 0x8011D190",
              {{sub_state, 1}, {modes_2_and_4_branch, 1}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self},
               {resident_object_set_state_table, self, resident_8001B4DC, 0x8011D190, with({{sub_state, 1}})}},
              only({{table_status, 1}, {sub_state, 2}})},
             {"0x8011D190 ends",
              {sub_state, 2},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}, {resident_80042310, with({{mode, 5}, {sub_state, 0}})}},
              only({{table_status, 255}, {mode, 5}, {sub_state, 0}})},
             {"sub-state 3", {sub_state, 3}, {}, {}, only()},
         });
}

// The mode byte holds the phase here. The move to phase 1 is decided before the sub-state is
// looked at: with 0x800BF8FA at 255 and 0x800BFA52 at 1, the step makes no call even in sub-state
// 2, where it would otherwise run the table. With 0x800BFA52 at 0 the cycle goes on and takes its
// cue as usual.
TEST(Variant6, RepeatsItsCycleThenPlaysPhase1) {
    // chosen_value follows byte 0x800BF8FC at the install: 0 gives 4, 255 gives 14 and the 7 of
    // the first table row gives 10. Phase 1 installs its table without waiting for a cue and plays
    // it once: the end moves to sub-state 2, where nothing more is done, and resident_80042310 is
    // not called. Its with() values have self in s1 and the 1 in s0, so the two registers cannot
    // be taken over from the rows of the other chains.
    play({"stage-i-01", 0x801147D0, {self}},
         {
             {"waits for the cue", {event_byte, 2}, {}, {}, only()},
             {"cue", {event_byte, 3}, {}, {{resident_80042354, 1, 3, with({{sub_state, 1}})}}, only({sub_state, 1})},
             {"table, byte 0x800BF8FC other",
              {{sub_state, 1}, {progress_800BF8FC, 7}},
              {resident_object_set_state_table, ends_run(0)},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011D4F8, with({{sub_state, 2}})}},
              only({{sub_state, 2}, {chosen_value, 10}, {table_status, 1}})},
             {"table, byte 0x800BF8FC 255",
              {{sub_state, 1}, {progress_800BF8FC, 255}},
              {},
              {resident_object_set_state_table},
              {chosen_value, 14}},
             {"table, byte 0x800BF8FC 0", {sub_state, 1}, {}, {resident_object_set_state_table}, {chosen_value, 4}},
             {"run ends",
              {sub_state, 2},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}, {resident_80042310, with({{sub_state, 0}})}},
              only({{table_status, 255}, {sub_state, 0}})},
             {"byte 0x800BFA52 0: phase 0 goes on",
              {{progress_800BF8FA, 255}, {event_byte, 3}},
              {},
              {resident_80042354},
              only({sub_state, 1})},
             {"moves on at any sub-state",
              {{progress_800BF8FA, 255}, {progress_800BFA52, 1}, {sub_state, 2}},
              {},
              {},
              only({{mode, 1}, {kind_active_byte, 2}})},
             {"phase 1 table",
              {mode, 1},
              {resident_object_set_state_table, ends_run(0)},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011D528,
                with({{sub_state, 1}, {s1, self}, {s0, 1}})}},
              only({{sub_state, 1}, {table_status, 1}})},
             {"phase 1 runs on",
              {{mode, 1}, {sub_state, 1}},
              {resident_80041098, ends_run(0)},
              {{resident_80041098, self}},
              only({table_status, 0})},
             {"phase 1 ends",
              {{mode, 1}, {sub_state, 1}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}},
              only({{table_status, 255}, {sub_state, 2}})},
             {"phase 1, sub-state 2", {{mode, 1}, {sub_state, 2}}, {}, {}, only()},
             {"phase 2", {mode, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
