/*
 * Drives an object through its main state, its mode and, inside a mode, its state and sub-state.
 * Set-up chooses the mode from the byte at 0x800BF925; a normal run then does that mode's work,
 * makes three fixed calls and clears +0x2B. The modes play tables in the same steps: wait until
 * +0x2B is 3, install a table, run it until +0x70 is 255, then return to sub-state 0 or go on to
 * another state. The mode routines are also started directly, and then +0x2B is left as it was.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
// The mode routines and the flag-selected sequence appear both as starts and as expected calls, so
// a caller is checked by what it does with their answers and not by their inner work.
constexpr Address behave = 0x80115198, run_mode_0 = 0x80114CC8, run_mode_1 = 0x80114F88,
                  run_flag_selected_sequence = 0x801149A8;
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042354 = 0x80042354, resident_80042310 = 0x80042310, resident_8006CBA8 = 0x8006CBA8,
                  resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC;
// sub_state is shared by whichever sequence is current, so a change of state has to leave it at
// the step where the next sequence should begin. sequence_status is set to 1 at an install, and
// 255 marks the end of the table.
constexpr Place main_state = self.u8(4), mode = self.u8(3), state = self.u8(5), sub_state = self.u8(6),
                release_byte = self.u8(0x2B), sequence_status = self.u8(0x70), variant_index = self.u8(0xBF),
                progress_800BF925 = mem.u8(0x800BF925);
// One set flag is enough for the flagged path in the rows below: flag4 in mode 0, flag3 in mode 1
// and flag1 for the repeat of the flag-selected sequence.
constexpr Place flag1 = mem.u8(0x800BFAEE), flag2 = mem.u8(0x800BFAF1), flag3 = mem.u8(0x800BFAEF),
                flag4 = mem.u8(0x800BFAF0);

Calls install(Address table) { return {{resident_object_set_state_table, self, 0x80140F7C, table}}; }

TEST(ThreeModeObject, SetsUpInTheModeThatTheProgressByteGives) {
    // The second word, 0x2222, is passed to 0x800519E0; the first, 0x1111, goes to 0x80077C40 and
    // into +0x3C.
    const Values resources{mem.u32(0x800ECF90), {0x1111, 0x2222}};
    const Values fields{
        {self.u8(0), 9},    {self.u16(0x80), {140, 280, 128, 256}}, {self.u8(0xB), 0},        {release_byte, 0},
        {self.u8(0x29), 0}, {self.u16(0x54), {0, 0xFB00, 0}},       {self.u32(0x3C), 0x1111}, {main_state, 1}};
    // A nonzero answer from 0x800519E0 leaves the record untouched with main state 0, so a later
    // run tries the set-up again. The progress byte gives mode 0 for 0, mode 1 for 254 and mode 2
    // for 255, and it is read after the call to 0x80077C40. Bit 0x20 of 0x800BFE56 changes just
    // the last argument of the first call.
    play({"stage-z", behave, {self}, resources},
         {{"resident_800519E0 answering nonzero",
           {},
           {{0x800519E0, 1}},
           {{0x800519E0, self, 15, 0x2222, 0x8013B42C}},
           only()},
          {"bit 0x20 of 0x800BFE56 set",
           {mem.u16(0x800BFE56), 0x20},
           {{0x800519E0, 1}},
           {{0x800519E0, self, 15, 0x2222, 0x8013B81C}},
           only()},
          {"0x800BF925 at 0",
           {},
           {},
           {0x800519E0, {0x80077C40, self, 0x80140F7C, 16, 0x1111}},
           only({fields, {mode, 0}})},
          {"0x800BF925 at 254", {{progress_800BF925, 254}, {mode, 7}}, {}, {etc}, only({fields, {mode, 1}})},
          {.name = "0x800BF925 at 255",
           .given = {progress_800BF925, 255},
           .holds = only({fields, {mode, 2}}),
           .accesses = {etc, 0x80077C40, load(progress_800BF925, 255), store(mode, 2), etc}},
          {"main state 2", {main_state, 2}, {}, {}, only()},
          {"main state 3 calls resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()}});
}

TEST(ThreeModeObject, RunsItsModeThenItsRunTail) {
    // This tail follows in every row, even for mode 3, which has no work of its own.
    const Calls run_tail{{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    // With +0x2B at 3, mode 2 begins at once, while a 2 makes it wait. The mode sees the byte
    // before the run clears it, so a release lasts for one run.
    const Values running{{main_state, 1}, {release_byte, 3}};
    // Mode 2 does its steps in place, without a routine of its own. It stores the new sub-state
    // before the resident calls at both ends: 1 is there when resident_80042354 runs, and 0 when
    // resident_80042310 runs.
    play({"stage-z", behave, {self}, running},
         {{"mode 0", {}, {}, {{run_mode_0, self}, run_tail}, only({release_byte, 0})},
          {"mode 1", {mode, 1}, {}, {{run_mode_1, self}, run_tail}, only({release_byte, 0})},
          {"mode 2 waits", {{mode, 2}, {release_byte, 2}}, {}, run_tail, only({release_byte, 0})},
          {"mode 2 begins",
           {mode, 2},
           {},
           {{resident_80042354, 1, 1, with({sub_state, 1})}, run_tail},
           only({{sub_state, 1}, {release_byte, 0}})},
          {"mode 2 installs",
           {{mode, 2}, {sub_state, 1}},
           {},
           {install(0x8013CAB0), run_tail},
           only({{sub_state, 2}, {sequence_status, 1}, {release_byte, 0}})},
          {"mode 2 runs",
           {{mode, 2}, {sub_state, 2}},
           {},
           {{resident_80041098, self}, run_tail},
           only({release_byte, 0})},
          {"mode 2 ends",
           {{mode, 2}, {sub_state, 2}, {sequence_status, 255}},
           {},
           {resident_80041098, {resident_80042310, with({sub_state, 0})}, run_tail},
           only({{sub_state, 0}, {release_byte, 0}})},
          {"no mode", {mode, 3}, {}, run_tail, only({release_byte, 0})}});
}

TEST(ThreeModeObject, Mode0PlaysCountsDownAndHandsOver) {
    // States 0 to 4 have a jump word, and state 5 does nothing. If a flag is set when table
    // 0x8013CA08 ends, resident_80042310 is not called and a countdown of 30 starts. The 30th run
    // takes it from 1 to 0 and sets sub-state 1, so the flag-selected sequence skips its wait for
    // +0x2B. A countdown already at 0 wraps to 0xFFFF and goes on. After the sequence, a progress
    // byte of 255 leads to state 4 and table 0x8013CAB0 instead of state 1.
    play({"stage-z",
          run_mode_0,
          {self},
          {mem.u32(0x80109858), {0x80114D0C, 0x80114E30, 0x80114E68, 0x80114E98, 0x80114ECC}}},
         {{"table 0x8013CA08 waits", {}, {}, {}, only()},
          {"table 0x8013CA08 begins", {release_byte, 3}, {}, {{resident_80042354, 1, 1}}, only({sub_state, 1})},
          {"table 0x8013CA08 installs",
           {sub_state, 1},
           {},
           install(0x8013CA08),
           only({{sub_state, 2}, {sequence_status, 1}})},
          {"table 0x8013CA08 ends, no flag",
           {{sub_state, 2}, {sequence_status, 255}},
           {},
           {resident_80041098, resident_80042310},
           only({{sub_state, 0}, {state, 1}})},
          {"table 0x8013CA08 ends, a flag",
           {{sub_state, 2}, {sequence_status, 255}, {flag4, 1}},
           {},
           {resident_80041098},
           only({{sub_state, 0}, {state, 2}, {self.u16(0x40), 30}})},
          {"table 0x8013CA80 installs",
           {{state, 1}, {sub_state, 1}},
           {},
           install(0x8013CA80),
           only({{sub_state, 2}, {sequence_status, 1}})},
          {"counts down", {{state, 2}, {self.u16(0x40), 30}}, {}, {}, only({self.u16(0x40), 29})},
          {"a countdown from 0 wraps", {state, 2}, {}, {}, only({self.u16(0x40), 0xFFFF})},
          {"counted down",
           {{state, 2}, {self.u16(0x40), 1}},
           {},
           {},
           only({{self.u16(0x40), 0}, {sub_state, 1}, {state, 3}})},
          {"flag-selected sequence goes on", {state, 3}, {}, {{run_flag_selected_sequence, self}}, only()},
          {"flag-selected sequence done",
           {state, 3},
           {{run_flag_selected_sequence, 1}},
           {run_flag_selected_sequence},
           only({state, 1})},
          {"flag-selected sequence done, 0x800BF925 at 255",
           {{state, 3}, {progress_800BF925, 255}},
           {{run_flag_selected_sequence, 1}},
           {run_flag_selected_sequence},
           only({state, 4})},
          {"table 0x8013CAB0 installs",
           {{state, 4}, {sub_state, 1}},
           {},
           install(0x8013CAB0),
           only({{sub_state, 2}, {sequence_status, 1}})},
          {"beyond", {state, 5}, {}, {}, only()}});
}

TEST(ThreeModeObject, Mode1ChoosesAtOnce) {
    // State 0 decides in a single run, with no table and no countdown. The sub-state stays 0 on
    // the way to state 2, so here the flag-selected sequence does wait for +0x2B to be 3. State 1
    // plays table 0x8013CA80 as in mode 0, but states 2 and 3 do what mode 0 does in states 3 and
    // 4. When table 0x8013CA80 ends the state stays 1, so another release plays it again.
    play({"stage-z", run_mode_1, {self}}, {{"no flag", {}, {}, {}, only({state, 1})},
                                           {"a flag", {flag3, 1}, {}, {}, only({state, 2})},
                                           {"table 0x8013CA80 begins",
                                            {{state, 1}, {release_byte, 3}},
                                            {},
                                            {{resident_80042354, 1, 1}},
                                            only({sub_state, 1})},
                                           {"table 0x8013CA80 installs",
                                            {{state, 1}, {sub_state, 1}},
                                            {},
                                            install(0x8013CA80),
                                            only({{sub_state, 2}, {sequence_status, 1}})},
                                           {"table 0x8013CA80 ends",
                                            {{state, 1}, {sub_state, 2}, {sequence_status, 255}},
                                            {},
                                            {resident_80041098, resident_80042310},
                                            only({sub_state, 0})},
                                           {"flag-selected sequence done",
                                            {state, 2},
                                            {{run_flag_selected_sequence, 1}},
                                            {{run_flag_selected_sequence, self}},
                                            only({state, 1})},
                                           {"flag-selected sequence done, 0x800BF925 at 255",
                                            {{state, 2}, {progress_800BF925, 255}},
                                            {{run_flag_selected_sequence, 1}},
                                            {run_flag_selected_sequence},
                                            only({state, 3})},
                                           {"table 0x8013CAB0 begins",
                                            {{state, 3}, {release_byte, 3}},
                                            {},
                                            {{resident_80042354, 1, 1}},
                                            only({sub_state, 1})},
                                           {"table 0x8013CAB0 installs",
                                            {{state, 3}, {sub_state, 1}},
                                            {},
                                            install(0x8013CAB0),
                                            only({{sub_state, 2}, {sequence_status, 1}})},
                                           {"beyond", {state, 4}, {}, {}, only()}});
}

// The answer stays 0 until the sequence is really over. A flag still set at the end sends it back
// to sub-state 1, past the wait; with no flag it answers 1. At that point resident_80042310 is
// called while the sub-state is still 4, whereas mode 2 clears it first.
TEST(ThreeModeObject, TheFlagSelectedSequencePicksByTheFlags) {
    // The sub-state indexes these five steps: wait, choose the first table, run it and install the
    // second, run that and install the third, run that and repeat or finish.
    const Values steps{mem.u32(0x80109840), {0x801149E8, 0x80114A18, 0x80114AE4, 0x80114BB8, 0x80114C34}};
    // With no flag set, step 1 installs nothing and keeps the old variant, but still moves on.
    // Step 2 uses the variant to find the second table: 2 gives 0x8013CC00, while 4 installs none
    // and the rest of the step is done all the same. The third table depends on the low four bits
    // of 0x800BF9C0: 0x1F has them all, and 0x0E lacks bit 0.
    play({"stage-z", run_flag_selected_sequence, {self}, steps},
         {{"waits", {release_byte, 2}, {}, {}, only(), 0},
          {"begins", {release_byte, 3}, {}, {{resident_80042354, 1, 1, with({sub_state, 1})}}, only({sub_state, 1}), 0},
          {"flags 2 and 3",
           {{sub_state, 1}, {flag2, 1}, {flag3, 1}},
           {},
           install(0x8013CB70),
           only({{sub_state, 2}, {variant_index, 1}, {sequence_status, 1}}),
           0},
          {"flag 4",
           {{sub_state, 1}, {flag4, 1}},
           {},
           install(0x8013CC20),
           only({{sub_state, 2}, {variant_index, 3}, {sequence_status, 1}}),
           0},
          {"no flag", {{sub_state, 1}, {variant_index, 2}}, {}, {}, only({{sub_state, 2}, {sequence_status, 1}}), 0},
          {"first table runs", {sub_state, 2}, {}, {{resident_80041098, self}}, only(), 0},
          {.name = "second table",
           .given = {{sub_state, 2}, {sequence_status, 255}, {variant_index, 2}},
           .calls = {resident_80041098,
                     {resident_object_set_state_table, self, 0x80140F7C, 0x8013CC00},
                     {resident_8006CBA8, self + 0x2C}},
           .holds = only({{sequence_status, 1}, {sub_state, 3}, {main_actor.u8(0x1EC), 8}}),
           .result = 0},
          {"an index past the variants",
           {{sub_state, 2}, {sequence_status, 255}, {variant_index, 4}},
           {},
           {resident_80041098, resident_8006CBA8},
           only({{sequence_status, 1}, {sub_state, 3}, {main_actor.u8(0x1EC), 8}}),
           0},
          {"second table, +0x70 not 255",
           {sub_state, 3},
           {},
           {resident_80041098, {resident_8006CBA8, self + 0x2C}},
           only(),
           0},
          {"the low four bits of 0x800BF9C0 all set",
           {{sub_state, 3}, {sequence_status, 255}, {mem.u8(0x800BF9C0), 0x1F}},
           {},
           {resident_80041098, install(0x8013CCA4)},
           only({{sequence_status, 1}, {sub_state, 4}}),
           0},
          {"not all of them set",
           {{sub_state, 3}, {sequence_status, 255}, {mem.u8(0x800BF9C0), 0x0E}},
           {},
           {resident_80041098, install(0x8013CC78)},
           only({{sequence_status, 1}, {sub_state, 4}}),
           0},
          {"again while a flag is set",
           {{sub_state, 4}, {sequence_status, 255}, {flag1, 1}},
           {},
           {resident_80041098},
           only({sub_state, 1}),
           0},
          {"no flag at the end",
           {{sub_state, 4}, {sequence_status, 255}, {release_byte, 3}},
           {},
           {resident_80041098, {resident_80042310, with({sub_state, 4})}},
           only({sub_state, 0}),
           1},
          {"beyond", {sub_state, 5}, {}, {}, only(), 0}});
}

TEST(ThreeModeObject, TheFlowControllerEntersStep2Continued) {
    // This entry lies inside step 2, so the row supplies what the instructions before it would
    // have left: the record in s0, the sub-state in v0, the call's argument in a0 and the return
    // address on the stack. The stored sub-state is v0 + 1, here 6 + 1 = 7, so it comes from the
    // register and not from the record.
    play({"stage-z-01", 0x80114B90, {}, {}},
         {{.name = "from its registers",
           .given = {{s0, self}, {v0, 6}, {a0, 0x1234}, {stack.u32(20), caller}},
           .calls = {{resident_8006CBA8, 0x1234}},
           .holds = only({{sequence_status, 1}, {sub_state, 7}, {main_actor.u8(0x1EC), 8}}),
           .result = 0}});
}

TEST(ThreeModeObject, PlaysEachTableOnItsOwn) {
    // These rows do not depend on the table, so the three starts share them. A +0x70 of 254 keeps
    // the table running.
    const Rows rows{
        {"waits", {release_byte, 4}, {}, {}, only()},
        {"begins", {release_byte, 3}, {}, {{resident_80042354, 1, 1, with({sub_state, 1})}}, only({sub_state, 1})},
        {"runs", {{sub_state, 2}, {sequence_status, 254}}, {}, {{resident_80041098, self}}, only()},
        {"beyond", {sub_state, 3}, {}, {}, only()}};
    for (const auto& [start, table] :
         {std::pair{0x80115740u, 0x8013CA80u}, {0x80115810u, 0x8013CAB0u}, {0x801158E0u, 0x8013CAB0u}}) {
        play({"stage-z", start, {self}}, rows);
        // The 7 shows that an install overwrites +0x70 with 1; a 255 left there by an earlier
        // table would end the new one on its first run.
        play({"stage-z", start, {self}},
             {{"installs",
               {{sub_state, 1}, {sequence_status, 7}},
               {},
               {{resident_object_set_state_table, self, 0x80140F7C, table, with({sub_state, 2})}},
               only({{sub_state, 2}, {sequence_status, 1}})},
              {"finishes by call",
               {{sub_state, 2}, {sequence_status, 255}},
               {},
               {resident_80041098, {resident_80042310, with({sub_state, 0})}},
               only({sub_state, 0})}});
    }
    // This start reports its end by answering 1 and makes no call to resident_80042310, so the
    // rows check results as well as fields.
    play({"stage-z", 0x80115668, {self}},
         {{"waits", {release_byte, 2}, {}, {}, only(), 0},
          {"installs", {sub_state, 1}, {}, install(0x8013CA08), only({{sub_state, 2}, {sequence_status, 1}}), 0},
          {"runs", {sub_state, 2}, {}, {{resident_80041098, self}}, only(), 0},
          {"ends", {{sub_state, 2}, {sequence_status, 255}}, {}, {{resident_80041098, self}}, only({sub_state, 0}), 1},
          {"beyond", {sub_state, 4}, {}, {}, only(), 0}});
}

}  // namespace
}  // namespace test
