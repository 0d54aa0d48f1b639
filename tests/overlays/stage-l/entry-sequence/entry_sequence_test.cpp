/*
 * Runs the stage L routine at 0x8010FE74 on one record and checks its calls, the memory it leaves
 * and, in some rows, the order of its stores. State 0 goes to the preparation and state 1 to the
 * playback. A playback frame has up to three parts, in this order: one path entry, the sub-step
 * picked through a jump table, and the closing calls. The shared base values switch all three
 * parts off, so a row turns on just what it is about.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_entry_sequence = 0x8010FE74, no_known_target = nowhere;
constexpr Address entry_preparation = 0x8010ECA8, resident_8006CBD0 = 0x8006CBD0, resident_800782B0 = 0x800782B0,
                  resident_80041098 = 0x80041098, resident_8006E1E4 = 0x8006E1E4, resident_80042310 = 0x80042310,
                  resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC;
// One playback index steps through both tables, with 12 bytes to a key and 6 to a point. Index 5
// therefore reads the key at 0x801181F8 + 60 and the point at 0x80119D70 + 30.
constexpr u32 path_keys = 0x801181F8, path_points = 0x80119D70;
// The signed types carry meaning: a playback index of -1 stands for no path, and the wait count is
// tested below 0 as well as at 0.
constexpr Place state = self.u8(5), entry_sub_step = self.u8(6), playback_index = self.s16(0x6A),
                wait_count = self.s8(0x70), closing_call_flag = self.u8(1), heading = self.s16(0x56),
                progress_800BFA1A = mem.u8(0x800BFA1A);

// The jump table has five words, for sub-steps 0 to 4, so sub-step 5 selects none of them. Index
// -1 skips the path and a set closing flag skips the closing calls.
const Values playing{{mem.u32(0x801091E0), {0x8010FF90, 0x8010FFC4, 0x8010FFFC, 0x80110014, 0x80110028}},
                     {state, 1},
                     {playback_index, -1},
                     {entry_sub_step, 5},
                     {closing_call_flag, 1},
                     {mem.s16(0x1F800160), {-5, 0, 7}}};
const Calls closing_calls{{resident_80077E7C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
// The last two arguments are the first and third halves at 0x1F800160; the 0 between them is not
// passed on.
const Calls turn_call{{resident_800782B0, self + 0x2C, -5, 7}};

/// The first s16 of path key i; a key whose first s16 is 0 ends the playback.
Values key(int i, int first_half) { return {{mem.s16(path_keys + 12 * i), first_half}}; }

TEST(EntrySequence, TheStateByteChoosesPreparationOrPlayback) {
    play({"stage-l", run_entry_sequence, {self}, playing},
         {
             {"state 0 runs the preparation alone",
              {{state, 0}, {closing_call_flag, 0}},
              {},
              {{entry_preparation, self}},
              only()},
             {"state 2 does nothing", {{state, 2}, {closing_call_flag, 0}}, {}, {}, only()},
             {.name = "no path and no sub-step: only the closing calls",
              .given = {closing_call_flag, 0},
              .calls = closing_calls,
              .holds = only({closing_call_flag, 1}),
              .stores = {{closing_call_flag, 1}}},
             {"and with the flag set not those", {}, {}, {}, only()},
         });
}

TEST(EntrySequence, ThePathPlaysOneEntryAFrame) {
    // Key 6 has to be nonzero here, because the routine looks at the key after the entry it has
    // just played to decide whether the index moves to 6 or drops to -1.
    const Values at_5 = Values{{playback_index, 5}, {mem.u16(path_points + 6 * 5), {11, 0xFFEE, 33}}} + key(6, 1);
    // The three point halves go to +0x2E, +0x32 and +0x36, the upper halves of the words at +0x2C,
    // +0x30 and +0x34. The zeros in the expected run are the lower halves, which stay untouched.
    play({"stage-l", run_entry_sequence, {self}, playing + at_5},
         {
             {.name = "entry 5",
              .calls = {{resident_8006CBD0, 0x800E8008, path_keys + 12 * 5}},
              .holds = only({{self.u16(0x2E), {11, 0, 0xFFEE, 0, 33}}, {playback_index, 6}}),
              .stores = {{self.u16(0x2E), 11}, {self.u16(0x32), 0xFFEE}, {self.u16(0x36), 33}, {playback_index, 6}}},
             {"a zero key after it ends the playback", key(6, 0), {}, {resident_8006CBD0}, {playback_index, -1}},
         });
}

TEST(EntrySequence, TheSubStepsTurnWaitAndHandBack) {
    // The path entry comes before the sub-step, so the sub-step sees the index already advanced:
    // 469 becomes 470 and still turns, while 470 becomes 471 and moves sub-step 0 on. An ended
    // path leaves -1, which is also below 471, so sub-step 0 then keeps turning. Sub-step 1 waits
    // for that same -1 before it sets the count to 2.
    play({"stage-l",
          run_entry_sequence,
          {self},
          playing + key(470, 1) + key(471, 1) + key(472, 1),
          {resident_800782B0, 0x0123}},
         {
             {"turning while the playback index is below 471",
              {{entry_sub_step, 0}, {playback_index, 469}},
              {},
              Calls{resident_8006CBD0} + turn_call,
              {{heading, 0x0123}, {playback_index, 470}, {entry_sub_step, 0}}},
             {.name = "at 471 sub-step 0 gives way",
              .given = {{entry_sub_step, 0}, {playback_index, 470}},
              .holds = {{playback_index, 471}, {entry_sub_step, 1}}},
             {"a path that has ended never reaches it",
              {entry_sub_step, 0},
              {},
              turn_call,
              {{heading, 0x0123}, {entry_sub_step, 0}}},
             {.name = "sub-step 1 waits for the end",
              .given = {{entry_sub_step, 1}, {playback_index, 471}},
              .holds = {{playback_index, 472}, {entry_sub_step, 1}}},
             {"and then sets the count",
              {entry_sub_step, 1},
              {},
              turn_call,
              {{heading, 0x0123}, {wait_count, 2}, {entry_sub_step, 2}}},
             {"resident_80041098 runs while the count is above 0",
              {{entry_sub_step, 2}, {wait_count, 1}},
              {},
              {{resident_80041098, self}},
              {entry_sub_step, 2}},
             {"at 0 it moves on",
              {{entry_sub_step, 2}, {wait_count, 0}},
              {},
              {{resident_80041098, self}},
              {entry_sub_step, 3}},
             {"below 0 too", {{entry_sub_step, 2}, {wait_count, -1}}, {}, {resident_80041098}, {entry_sub_step, 3}},
             {"sub-step 3 only moves on", {entry_sub_step, 3}, {}, {}, only({entry_sub_step, 4})},
             {.name = "a sub-step word of no known target leaves",
              .given = {{entry_sub_step, 0}, {mem.u32(0x801091E0), no_known_target}},
              .exit = no_known_target},
         });
}

TEST(EntrySequence, TheLastSubStepGivesTheRecordBackToTheDriver) {
    // These four fields must already hold their new values when resident_8006E1E4 is called; the
    // clear of +0x58 and the progress bit are checked only in the final state and the store order.
    const Values handed{{self.u8(0), 1}, {self.u32(0x1C), 0x8010F9B4}, {state, 1}, {entry_sub_step, 0}};
    // The progress byte starts at 0x01 and ends at 0x11, which shows that bit 0x10 is added and
    // the old bit kept. The closing flag starts at 0, so the closing calls follow the hand-over
    // within the same frame.
    play(
        {"stage-l",
         run_entry_sequence,
         {self},
         playing + Values{{entry_sub_step, 4}, {closing_call_flag, 0}, {progress_800BFA1A, 0x01}, {self.s16(0x58), 9}}},
        {{.name = "handed over",
          .calls = Calls{{resident_8006E1E4, with(handed)}, resident_80042310} + closing_calls,
          .holds = only(handed + Values{{self.s16(0x58), 0}, {progress_800BFA1A, 0x11}, {closing_call_flag, 1}}),
          .stores = {{self.u8(0), 1},
                     {self.u32(0x1C), 0x8010F9B4},
                     {state, 1},
                     {entry_sub_step, 0},
                     {self.s16(0x58), 0},
                     {progress_800BFA1A, 0x11},
                     {closing_call_flag, 1}}}});
}

}  // namespace
}  // namespace test
