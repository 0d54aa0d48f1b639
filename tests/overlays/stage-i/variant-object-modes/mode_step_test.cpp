/*
 * Checks the step routine that takes an object through its modes, kept in a mode byte and a
 * sub-state byte. Where a mode runs a state table, sub-state 1 installs it and sub-state 2 runs it
 * until table_status is 255; several modes first wait for a cue in sub-state 0. At the end of the
 * run modes 0 and 3 lead to mode 1, and modes 6, 7 and 8 to mode 5. Modes 2, 4 and 99 hand over to
 * routines of their own, which are checked here only as calls. Scripted actions play the part of
 * the resident functions, so the rows show the step's own writes and their order around the calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310;
constexpr Address mode_2_step = 0x80114170, mode_4_step = 0x801142C0, timed_sequence_step = 0x80113D7C;
constexpr Word resident_8001B4DC = 0x8001B4DC;
// Fields that a row does not set read as 0, and 0 has a meaning here: in 0x800BF80F it is the cue
// for modes 3 and 6, and in 0x800BFA28 it picks the first of mode 1's two tables. Modes 0 and 5
// take an event_byte of 3 as their cue.
constexpr Place mode = self.u8(5), sub_state = self.u8(6), event_byte = self.u8(0x2B), table_status = self.u8(0x70),
                display_flag = self.u8(1), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BFA28 = mem.u8(0x800BFA28);

// The case blocks that the overlay's data gives for modes 0 to 8 and 99; 9 to 98 lead to the return.
Values mode_table() {
    Values table = {
        {mem.u32(0x8010935C),
         {0x8011444C, 0x801144D4, 0x80114578, 0x80114588, 0x80114614, 0x80114624, 0x8011469C, 0x801146D4, 0x801146FC}}};
    // Entry m lies 4 * m bytes in, so mode 50 reads +200 and mode 99, the last, +396. The row for
    // mode 100 puts 0xDEAD at +400, just past the end, where a step without a range check would
    // take it as its target.
    for (u32 m = 9; m < 99; ++m) table += Values{mem.u32(0x8010935C + 4 * m), 0x801147BC};
    table += Values{mem.u32(0x8010935C + 4 * 99), 0x801147B0};
    return table;
}

// Plays a resident call that leaves `value` in table_status. Only 255 ends a run; 254 and 3 let it
// go on, so a test for a merely high or nonzero status would fail the rows.
auto ends_run(u32 value) {
    return [value](Machine& m) { m.set(table_status, value); };
}

// The with() values are those at the moment of the call and so fix the order of writes. sub_state
// is already 1 at resident_80042354 and 2 at the install, and the new mode is in place at
// resident_80042310. Status 1 is written after the install: the scripted install leaves 9, yet the
// row expects 1.
TEST(VariantModeStep, SingleTableModesWaitInstallAndRun) {
    // Modes 1 and 5 are end points: at 255 they keep sub-state 2, so the next step calls
    // resident_80041098 again. Modes 3 and 7 ignore an event_byte of 3 while 0x800BF80F is not 0.
    play({"stage-i-01", 0x80114408, {self}, mode_table()},
         {
             {"mode 100 reads no table", {{mode, 100}, {mem.u32(0x8010935C + 400), 0xDEAD}}, {}, {}, only()},
             {"mode 50 returns", {mode, 50}, {}, {}, only()},
             {"mode 0 without the cue", {{mode, 0}, {event_byte, 2}}, {}, {}, only()},
             {"mode 0 cue",
              {{mode, 0}, {event_byte, 3}},
              {},
              {{resident_80042354, 1, 3, with({{sub_state, 1}})}},
              only({sub_state, 1})},
             {"mode 0 installs",
              {{mode, 0}, {sub_state, 1}},
              {resident_object_set_state_table, [](Machine& m) { m.set(table_status, 9); }},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CDC0,
                with({{sub_state, 2}, {s0, self}, {s1, 1}})}},
              only({{sub_state, 2}, {table_status, 1}})},
             {"mode 0 runs on",
              {{mode, 0}, {sub_state, 2}},
              {resident_80041098, ends_run(254)},
              {{resident_80041098, self}},
              only({table_status, 254})},
             {"mode 0 ends into mode 1",
              {{mode, 0}, {sub_state, 2}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}, {resident_80042310, with({{mode, 1}, {sub_state, 0}})}},
              only({{table_status, 255}, {mode, 1}, {sub_state, 0}})},
             {"mode 3 waits for byte 0x800BF80F",
              {{mode, 3}, {progress_800BF80F, 0x80}, {event_byte, 3}},
              {},
              {},
              only()},
             {"mode 3 cue", {{mode, 3}}, {}, {{resident_80042354, 1, 3}}, only({sub_state, 1})},
             {"mode 3 table",
              {{mode, 3}, {sub_state, 1}},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011D0F0}},
              {table_status, 1}},
             {"mode 3 ends into mode 1",
              {{mode, 3}, {sub_state, 2}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}, resident_80042310},
              {{mode, 1}, {sub_state, 0}}},
             {"mode 1, byte 0x800BFA28 0",
              {{mode, 1}, {sub_state, 1}},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CE30}},
              {table_status, 1}},
             {"mode 1, byte 0x800BFA28 set",
              {{mode, 1}, {sub_state, 1}, {progress_800BFA28, 1}},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011CEF8, with({{sub_state, 2}})}},
              {table_status, 1}},
             {"mode 1 stays at sub-state 2",
              {{mode, 1}, {sub_state, 2}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}},
              only({table_status, 255})},
             {"mode 5 cue", {{mode, 5}, {event_byte, 3}}, {}, {{resident_80042354, 1, 3}}, only({sub_state, 1})},
             {"mode 5 table",
              {{mode, 5}, {sub_state, 1}},
              {},
              {{resident_object_set_state_table, self, resident_8001B4DC, 0x8011D2E8}},
              {table_status, 1}},
             {"mode 5 stays at its end",
              {{mode, 5}, {sub_state, 2}},
              {resident_80041098, ends_run(255)},
              {{resident_80041098, self}},
              only({table_status, 255})},
             {"mode 6 sub-state 3", {{mode, 6}, {sub_state, 3}}, {}, {}, only()},
             {"mode 6 cue on byte 0x800BF80F",
              {{mode, 6}, {progress_800BF80F, 0}},
              {},
              {{resident_80042354, 1, 3}},
              only({sub_state, 1})},
             {"mode 7 waits", {{mode, 7}, {progress_800BF80F, 1}, {event_byte, 3}}, {}, {}, only()},
         });
}

// From sub-state 1 on, the three modes differ only in their table. The table addresses do not
// follow the mode numbers: mode 8's lies below mode 7's.
TEST(VariantModeStep, Modes6To8LeadToMode5) {
    struct ModeTable {
        u32 mode;
        Word table;
    };
    for (const ModeTable row : {ModeTable{6, 0x8011D3A0}, ModeTable{7, 0x8011D4A8}, ModeTable{8, 0x8011D458}}) {
        SCOPED_TRACE(row.mode);
        // The end writes sub_state 0 along with mode 5, so mode 5 then waits for its own cue
        // before it installs its table.
        play({"stage-i-01", 0x80114408, {self}, mode_table() + Values{{mode, row.mode}}},
             {
                 {"table",
                  {sub_state, 1},
                  {},
                  {{resident_object_set_state_table, self, resident_8001B4DC, row.table, with({{sub_state, 2}})}},
                  only({{sub_state, 2}, {table_status, 1}})},
                 {"runs on",
                  {sub_state, 2},
                  {resident_80041098, ends_run(3)},
                  {{resident_80041098, self}},
                  only({table_status, 3})},
                 {"ends into mode 5",
                  {sub_state, 2},
                  {resident_80041098, ends_run(255)},
                  {{resident_80041098, self}, resident_80042310},
                  only({{table_status, 255}, {mode, 5}, {sub_state, 0}})},
             });
    }
}

// The scripted call of mode 99 leaves 5 in display_flag, and the expected 0 shows that the clear
// comes after it; a clear before the call would leave the 5. Modes 2 and 4 keep the byte at 1.
TEST(VariantModeStep, ChainsAndTheSequenceAreCalled) {
    play({"stage-i-01", 0x80114408, {self}, mode_table() + Values{{display_flag, 1}}},
         {
             {"mode 2", {mode, 2}, {}, {{mode_2_step, self}}, only()},
             {"mode 4", {mode, 4}, {}, {{mode_4_step, self}}, only()},
             {"mode 99 clears +1 after the call",
              {mode, 99},
              {timed_sequence_step, [](Machine& m) { m.set(display_flag, 5); }},
              {{timed_sequence_step, self}},
              only({display_flag, 0})},
         });
}

TEST(VariantModeStep, EveryHolderRunsIt) {
    // The same block addresses go into the jump table for each module, so the row passes only
    // where the code lies as it does in stage-i-01. The full set of rows runs on stage-i-01 alone.
    for (const char* module : {"stage-i-02", "stage-i-03", "stage-i-04", "stage-i-05", "stage-i-06", "stage-i-08",
                               "stage-i-09", "stage-i-10"}) {
        SCOPED_TRACE(module);
        play({module, 0x80114408, {self}, mode_table()},
             {{"mode 0 cue", {{mode, 0}, {event_byte, 3}}, {}, {{resident_80042354, 1, 3}}, only({sub_state, 1})}});
    }
}

}  // namespace
}  // namespace test
