/*
 * Checks the update routines of props, most of them small state machines that keep their state in
 * the record's byte at +5. A row plants a state, runs the routine once and compares its calls and
 * writes, so it covers a single run and at most one transition. Global progress bytes and the
 * answers of resident routines decide the branch. Where only() is used, a write beyond the listed
 * ones fails the row, which also shows what a waiting routine leaves alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), parent = record(2);
constexpr Address resident_8007E038 = 0x8007E038, resident_80074BF8 = 0x80074BF8, resident_8004FB20 = 0x8004FB20,
                  resident_800517F8 = 0x800517F8, resident_80074590 = 0x80074590, resident_80072EFC = 0x80072EFC,
                  resident_80072F14 = 0x80072F14, resident_80077EBC = 0x80077EBC, resident_8004BD64 = 0x8004BD64,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8;
// A routine steps itself through state and writes 3 to lifecycle to finish; two of the triggers
// write the same 3 to +4 of their linked record. countdown is viewed as an unsigned half, so a
// step below 0 shows as 0xFFFF.
constexpr Place byte_01 = self.u8(1), lifecycle = self.u8(4), state = self.u8(5), linked_record = self.u32(0x14),
                countdown = self.u16(0x40), run_counter = self.s16(0x60), z = self.u16(0x36);
constexpr Place event_step = mem.u8(0x800BFA28), progress_800BF871 = mem.u8(0x800BF871),
                progress_800BF80F = mem.u8(0x800BF80F), progress_800BF841 = mem.u8(0x800BF841),
                item_high_flag = mem.u32(0x800BF854);

// The 5 makes the clearing of progress_800BF841 visible, and 0xEEEEEEEE shows whether
// linked_record was stored at all, even with 0.
const Values state_0_scene{{progress_800BF841, 5}, {linked_record, 0xEEEEEEEE}};

TEST(PropTriggers, TriggerWith50StartsOnceItsRecordComes) {
    // While resident_8007E038 answers 0, state stays 0, so the next run asks again. Once a record
    // comes, state moves to 1 and the starting calls can't repeat. linked_record is not among the
    // writes: this trigger uses the answer only as a yes or no.
    play({"stage-i-01", 0x80111E70, {self}, state_0_scene},
         {
             {"the record comes",
              {},
              {resident_8007E038, linked},
              {{resident_8007E038, 50, 3}, {resident_80074BF8, 11}, resident_8004FB20, {resident_800517F8, self}},
              only({{state, 1}, {progress_800BF841, 0}, {byte_01, 1}})},
             {"no record yet: asked again next run",
              {},
              {resident_8007E038, 0},
              {{resident_8007E038, 50, 3}, {resident_800517F8, self}},
              only({byte_01, 1})},
             {"afterwards only the closing steps", {state, 1}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
         });
}

TEST(PropTriggers, CallsAtOnce) {
    play({"stage-i-02", 0x80111F94, {self}},
         {
             {"first run",
              {},
              {},
              {{resident_80074590, 132, 0, 0}, {resident_800517F8, self}},
              only({{state, 1}, {byte_01, 1}})},
             {"later runs", {state, 1}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
         });
}

// The two that keep their linked record set its +4 to 3 once progress_800BF80F is set.
const Rows state_1_rows{
    {"progress_800BF80F is 0",
     {{state, 1}, {linked_record, linked}},
     {},
     {{resident_800517F8, self}},
     only({byte_01, 1})},
    {"progress_800BF80F is set",
     {{state, 1}, {linked_record, linked}, {progress_800BF80F, 1}},
     {},
     {{resident_800517F8, self}},
     only({{state, 2}, {linked.u8(4), 3}, {byte_01, 1}})},
    {"state 2", {{state, 2}, {progress_800BF80F, 1}}, {}, {{resident_800517F8, self}}, only({byte_01, 1})},
    {"a state above 2 is as 2",
     {{state, 200}, {progress_800BF80F, 1}},
     {},
     {{resident_800517F8, self}},
     only({byte_01, 1})},
};

TEST(PropTriggers, TriggerWith51KeepsItsRecord) {
    // The answer is stored in linked_record whether or not a record came, but state moves to 1
    // only with a nonzero one. That gives the later write through linked_record a real target.
    play({"stage-i-01", 0x80111EE4, {self}, state_0_scene},
         {
             {"the record comes",
              {},
              {resident_8007E038, linked},
              {{resident_8007E038, 51, 3}, {resident_80074BF8, 12}, resident_8004FB20, {resident_800517F8, self}},
              only({{linked_record, linked}, {state, 1}, {progress_800BF841, 0}, {byte_01, 1}})},
             {"no record yet: its 0 is kept",
              {},
              {resident_8007E038, 0},
              {{resident_8007E038, 51, 3}, {resident_800517F8, self}},
              only({{linked_record, 0}, {byte_01, 1}})},
         });
    // State 1 waits for progress_800BF80F, then writes 3 to +4 of the linked record and moves to
    // state 2, so the write happens once.
    play({"stage-i-01", 0x80111EE4, {self}}, state_1_rows);
}

TEST(PropTriggers, A0ByItemHighFlag) {
    // The flag picks 53 in place of 52 as the number asked for. Its test value 0x100 has a zero
    // low byte, so the row would fail if just that byte were tested.
    play(
        {"stage-i-02", 0x80111FE8, {self}, state_0_scene},
        {
            {"item_high_flag 0",
             {},
             {resident_8007E038, linked},
             {{resident_8007E038, 52, 3}, {resident_80074590, 132, 0, 0}, resident_8004FB20, {resident_800517F8, self}},
             only({{linked_record, linked}, {state, 1}, {progress_800BF841, 0}, {byte_01, 1}})},
            {"item_high_flag set",
             {item_high_flag, 0x100},
             {resident_8007E038, linked},
             {{resident_8007E038, 53, 3}, etc}},
            {"no record yet",
             {},
             {resident_8007E038, 0},
             {{resident_8007E038, 52, 3}, {resident_800517F8, self}},
             only({{linked_record, 0}, {byte_01, 1}})},
        });
    play({"stage-i-02", 0x80111FE8, {self}}, state_1_rows);
}

TEST(PropUpdates, HeightFollowerTakesItsYFromViewYOffsetAndCountsDownWhenByte871Is4) {
    const Values view_y_offset_set{{mem.u16(0x1F800240), 0x1000}, {self.u16(0x50), 9}};
    // These two writes belong to each row, whatever the state. With 0x1000 at 0x1F800240, y comes
    // out as 0x0A40, which is 1472 less.
    const Values closing{{byte_01, 1}, {self.u16(0x32), 0x0A40}};
    // The countdown ends on the run that finds 0 and leaves 0xFFFF, so a start of 15 lasts 16
    // runs. A count of 0x8000 becomes 0x7FFF and stays in state 1, so a negative count does not
    // end it by itself. State 2 then waits, run after run, for a nonzero answer from
    // resident_80072F14.
    play({"stage-i-01", 0x80112120, {self}, view_y_offset_set},
         {
             {"0x800BF871 at 4 starts the countdown",
              {progress_800BF871, 4},
              {},
              {{resident_80072EFC, self}, {resident_800517F8, self}},
              only(closing + Values{{countdown, 15}, {state, 1}, {self.u16(0x50), 0x400}})},
             {"0x800BF871 at 5 goes to state 3 at once",
              {progress_800BF871, 5},
              {},
              {{resident_800517F8, self}},
              only(closing + Values{{state, 3}})},
             {"the count runs out",
              {{state, 1}, {countdown, 0}},
              {},
              {{resident_800517F8, self}},
              only(closing + Values{{countdown, 0xFFFF}, {state, 2}})},
             {"the count goes on through its sign",
              {{state, 1}, {countdown, 0x8000}},
              {},
              {{resident_800517F8, self}},
              only(closing + Values{{countdown, 0x7FFF}})},
             {"resident_80072F14 answers 0",
              {state, 2},
              {resident_80072F14, 0},
              {{resident_80072F14, self}, {resident_800517F8, self}},
              only(closing)},
             {"resident_80072F14 answers nonzero",
              {state, 2},
              {resident_80072F14, 1},
              {{resident_80072F14, self}, {resident_800517F8, self}},
              only(closing + Values{{state, 3}})},
             {"state 3", {state, 3}, {}, {{resident_800517F8, self}}, only(closing)},
         });
}

TEST(PropUpdates, FallingPropMovesFromEventStep7AndFinishesAt8) {
    const Calls closing{{resident_80077EBC, self}, {resident_800517F8, self}};
    // The starting run sets the speed 0xD000 (-12288) and its change 0x180, but does not move. A
    // moving run adds the old speed times 256 to the word at +0x30: with -0x100 that is 0x100000 -
    // 0x10000 = 0xF0000. Then the speed gains 0x180 and becomes 0x80. From -12288 in steps of 384
    // it reaches 0 after 32 moves. From event step 8 on, state 1 no longer moves the prop.
    play(
        {"stage-i-02", 0x80112268, {self}},
        {
            {"waits", {event_step, 6}, {}, closing, only({byte_01, 1})},
            {"starts",
             {event_step, 7},
             {},
             closing,
             only({{state, 1}, {self.u16(0x4A), 0xD000}, {self.u16(0x50), 0x180}, {byte_01, 1}})},
            {"moves",
             {{state, 1},
              {event_step, 7},
              {self.s32(0x30), 0x100000},
              {self.s16(0x4A), -0x100},
              {self.u16(0x50), 0x180},
              {z, 1000},
              {self.u16(0x54), 5}},
             {},
             closing,
             only({{self.s32(0x30), 0xF0000}, {self.u16(0x4A), 0x80}, {z, 988}, {self.u16(0x54), 0x85}, {byte_01, 1}})},
            {"lifecycle 3 at event step 8",
             {{state, 1}, {event_step, 8}},
             {},
             closing,
             only({{lifecycle, 3}, {byte_01, 1}})},
            {"and at 255", {{state, 1}, {event_step, 255}}, {}, closing, only({{lifecycle, 3}, {byte_01, 1}})},
            {"other states close only", {state, 2}, {}, closing, only({byte_01, 1})},
        });
}

TEST(PropUpdates, CallsResident8004BD64WithTheParentsWords) {
    const Values parent_words{{self.u32(0x10), parent},
                              {parent.u32(0xD8), 0x80101111},
                              {parent.u32(0xCC), 0x80102222},
                              {self.u16(0x32), 100},
                              {z, 200}};
    const Values moved{{byte_01, 1}, {self.u16(0x32), 84}, {z, 216}};
    // The parent is reached through the pointer at +0x10; its word at +0xD8 goes third and the one
    // at +0xCC fourth, so the order is the reverse of their offsets.
    const Calls call_8004BD64{{resident_8004BD64, self, 0, 0x80101111, 0x80102222, 0}};
    play({"stage-i-01", 0x801123E4, {self}, parent_words},
         {{"the call, y 16 less, z 16 more", {}, {}, call_8004BD64, only(moved)}});
    struct Gate {
        Address entry;
        u32 step, call_a0;
    };
    for (const Gate gate : {Gate{0x801124D8, 4, 109}, Gate{0x80112810, 9, 156}}) {
        SCOPED_TRACE(gate.entry);
        // On the finishing run byte_01 is not written and resident_8004BD64 is not called. The
        // rows at step - 1 and step pin the boundary, 3 and 4 for the first routine, and 255 shows
        // that the compare is unsigned.
        play({"stage-i-02", gate.entry, {self}, parent_words},
             {
                 // The gated ones leave y and z as they stand.
                 {"below its step: the call of resident_8004BD64",
                  {event_step, gate.step - 1},
                  {},
                  call_8004BD64,
                  only({byte_01, 1})},
                 {"at its step it makes its two calls and sets +4 to 3",
                  {event_step, gate.step},
                  {},
                  {{resident_8004D4C4, gate.call_a0, 1}, {resident_8004B0D8, self}},
                  only({lifecycle, 3})},
                 {"255 counts as above",
                  {event_step, 255},
                  {},
                  {{resident_8004D4C4, gate.call_a0, 1}, etc},
                  only({lifecycle, 3})},
             });
    }
}

TEST(PropUpdates, RunCounterPropCallsResident80074590At14And40InState0) {
    const Calls called{{resident_80074590, 28, -15, -50}, {resident_800517F8, self}};
    // A counter of 40 is reset to 0 and then counted, so it ends at 1; in state 0 the calls thus
    // repeat every 40 runs, with gaps of 14 and 26. State 1 leaves run_counter alone and counts 60
    // down past 0, finishing on the 61st run. z loses 10 in each row, even in a state with no
    // other work.
    play({"stage-i-01", 0x801125FC, {self}, {z, 500}},
         {
             {"at 40 the counter restarts",
              {run_counter, 40},
              {},
              called,
              only({{run_counter, 1}, {z, 490}, {byte_01, 1}})},
             {"at 14", {run_counter, 14}, {}, called, only({{run_counter, 15}, {z, 490}, {byte_01, 1}})},
             {"otherwise it only counts",
              {run_counter, 5},
              {},
              {{resident_800517F8, self}},
              only({{run_counter, 6}, {z, 490}, {byte_01, 1}})},
             {"event step 3 starts the countdown",
              {{event_step, 3}, {run_counter, 5}},
              {},
              {{resident_800517F8, self}},
              only({{state, 1}, {countdown, 60}, {run_counter, 6}, {z, 490}, {byte_01, 1}})},
             {"counting down",
              {{state, 1}, {countdown, 5}},
              {},
              {{resident_800517F8, self}},
              only({{countdown, 4}, {z, 490}, {byte_01, 1}})},
             {"counted out",
              {{state, 1}, {countdown, 0}},
              {},
              {{resident_800517F8, self}},
              only({{countdown, 0xFFFF}, {lifecycle, 3}, {z, 490}, {byte_01, 1}})},
             {"other states close only", {state, 2}, {}, {{resident_800517F8, self}}, only({{z, 490}, {byte_01, 1}})},
         });
}

TEST(PropUpdates, FlowControllerEntersTheRunCounterPropAtItsSecondTimerTest) {
    // The entry lies in the middle of the routine, so the registers it relies on are set by hand:
    // s0 holds the record, v0 the 40 to compare with and v1 the counter as already loaded. The
    // first row puts 40 in v1 alone, so the compare must use the register and not read the record
    // again.
    play({"stage-i-01", 0x80112660, {}, {{s0, self}, {v0, 40}, {z, 500}}},
         {
             {"at 40",
              {v1, 40},
              {},
              {{resident_80074590, 28, -15, -50}, {resident_800517F8, self}},
              {{run_counter, 1}, {z, 490}, {byte_01, 1}}},
             {"otherwise",
              {{v1, 7}, {run_counter, 7}},
              {},
              {{resident_800517F8, self}},
              {{run_counter, 8}, {z, 490}, {byte_01, 1}}},
         });
}

}  // namespace
}  // namespace test
