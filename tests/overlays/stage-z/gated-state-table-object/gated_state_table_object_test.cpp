/*
 * Plays an object that is refused or set up, waits in a first phase, runs two state tables one
 * after the other and ends in its final state. Byte +4 chooses the main state, byte +5 the phase
 * and byte +6 the step within the phase. A table has run out when byte +0x70 reads 255, and the
 * object then installs the next table or finishes. The waiting phase is played once as a recorded
 * call and once on its own, and a separate routine that installs the same two final tables is
 * played last.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behave = 0x80114354, waiting_phase = 0x801141F8;
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_80042354 = 0x80042354;
// sequence_status goes to 1 when a table is installed and is compared with 255 after a step.
// Because sub_state is used by both the waiting phase and the phase after it, each puts it back to
// 0 when its second table runs out.
constexpr Place life = self.u8(4), phase = self.u8(5), sub_state = self.u8(6), sequence_status = self.u8(0x70),
                progress_800BF9BF = mem.u8(0x800BF9BF);

// The two words at 0x800ECFE0 have different uses: the first is an argument of resident_800519E0,
// and the second must be in +0x3C before resident_80077C40 is called. An answer of 1 refuses
// without a change. Life becomes 1 along with the set-up values, so they are not stored again on
// the next call.
TEST(GatedStateTableObject, SetsUpOnceAllowed) {
    const Values resources{{mem.u32(0x800ECFE0), {0x1111, 0x2222}}};
    play({"stage-z", behave, {self}, resources},
         {{.name = "refused",
           .answers = {resident_800519E0, 1},
           .calls = {{resident_800519E0, self, 13, 0x1111, 0x8013BA8C}},
           .holds = only()},
          {.name = "set up",
           .calls = {resident_800519E0, {resident_80077C40, self, 0x80141AF8, 0, with({self.u32(0x3C), 0x2222})}},
           .stores = {{self.u32(0x3C), 0x2222},
                      {self.u8(0), 9},
                      {self.u16(0x80), {150, 300, 128, 256}},
                      {self.u8(0x2B), 0},
                      {self.u8(0x29), 0},
                      {self.u8(0x5E), 0},
                      {self.u8(0xB), 15},
                      {life, 1}}},
          {"idle", {life, 2}, {}, {}, only()},
          {"final", {life, 3}, {}, {{0x8007A624, self}}, only()},
          {"unknown", {life, 9}, {}, {}, only()}});
}

// Phase 0 calls waiting_phase, unless bit 0x80 of byte 0x800BF9BF is set. That bit skips the call
// and moves to phase 1, where the first table is installed on the next call, not this one. In
// phase 1 sub_state is already 1 when the first install is called. When the second table runs out,
// life goes to 3 but the tail still runs in that same call.
TEST(GatedStateTableObject, WaitsThenRunsItsSequence) {
    // The last two calls depend on resident_8007778C: they follow its common answer of 1 and are
    // left out when it answers 0. An unknown phase or sub-state does no work of its own but still
    // runs the tail.
    const Calls tail{{resident_8007778C, self}, {resident_8004190C, self}, {resident_800518FC, self}};
    const Values active{life, 1};
    play({"stage-z", behave, {self}, active, {{resident_8007778C, 1}}},
         {{"waits", {}, {}, {{waiting_phase, self}, tail}, only()},
          {"resident_8007778C answers 0",
           {},
           {{resident_8007778C, 0}},
           {{waiting_phase, self}, {resident_8007778C, self}},
           only()},
          {"the bit ends the waiting", {progress_800BF9BF, 0x80}, {}, tail, only({phase, 1})},
          {.name = "first table",
           .given = {phase, 1},
           .calls = {{resident_object_set_state_table, self, 0x80141AF8, 0x8013C748, with({sub_state, 1})}, tail},
           .holds = only({{sub_state, 1}, {sequence_status, 1}})},
          {"first table stepped", {{phase, 1}, {sub_state, 1}}, {}, {{resident_80041098, self}, tail}, only()},
          {.name = "second table",
           .given = {{phase, 1}, {sub_state, 1}, {sequence_status, 255}},
           .calls = {{resident_80041098, self}, {resident_object_set_state_table, self, 0x80141AF8, 0x8013C83C}, tail},
           .holds = only({{sub_state, 2}, {sequence_status, 1}})},
          {"second table stepped", {{phase, 1}, {sub_state, 2}}, {}, {{resident_80041098, self}, tail}, only()},
          {"second table run out, to the final state",
           {{phase, 1}, {sub_state, 2}, {sequence_status, 255}},
           {},
           {{resident_80041098, self}, tail},
           only({{sub_state, 0}, {life, 3}})},
          {"past the sub-states", {{phase, 1}, {sub_state, 3}}, {}, tail, only()},
          {"unknown phase", {phase, 2}, {}, tail, only()}});
}

// Nothing starts until byte +0x2B is 3. When the first table runs out, two progress bytes choose
// the second: 0x8013C768 if 0x800BF924 is clear, even with 0x800BFB18 set, 0x8013C7C0 if only
// 0x800BF924 is set, and 0x8013C810 if both are. The result stays 0 until the second table runs
// out, and the 1 comes together with sub_state going back to 0.
TEST(GatedStateTableObject, WaitingPhaseInstallsTwoTables) {
    constexpr Place byte_2B = self.u8(0x2B), progress_800BF924 = mem.u8(0x800BF924),
                    progress_800BFB18 = mem.u8(0x800BFB18);
    const Values second{{sub_state, 1}, {sequence_status, 255}};
    // Builds the expected calls for a chosen second table. The step through resident_80041098
    // comes before the install, even when the status is already 255.
    auto replies = [&](Address table) {
        return Calls{{resident_80041098, self}, {resident_object_set_state_table, self, 0x80141AF8, table}};
    };
    // The access list fixes that sub_state is loaded after the install call returns and only then
    // raised to 2. Loading it before the call would lose a change made by the installing routine.
    play({"stage-z", waiting_phase, {self}},
         {{"byte +0x2B not 3", {byte_2B, 2}, {}, {}, only(), 0},
          {.name = "byte +0x2B at 3",
           .given = {byte_2B, 3},
           .calls = {{resident_80042354, 1, 1, with({sub_state, 1})},
                     {resident_object_set_state_table, self, 0x80141AF8, 0x8013C748}},
           .holds = only({{sub_state, 1}, {sequence_status, 1}}),
           .result = 0},
          {"first table stepped", {sub_state, 1}, {}, {{resident_80041098, self}}, only(), 0},
          {.name = "progress_800BF924 clear",
           .given = {second, {progress_800BFB18, 1}},
           .calls = replies(0x8013C768),
           .holds = only({{sub_state, 2}, {sequence_status, 1}}),
           .result = 0,
           .accesses = {etc,
                        {resident_object_set_state_table, self},
                        load(sub_state),
                        store(sequence_status, 1),
                        store(sub_state, 2),
                        etc}},
          {"only byte 0x800BF924 set",
           {second, {progress_800BF924, 1}},
           {},
           replies(0x8013C7C0),
           only({{sub_state, 2}, {sequence_status, 1}}),
           0},
          {"both bytes set",
           {second, {progress_800BF924, 1}, {progress_800BFB18, 1}},
           {},
           replies(0x8013C810),
           only({{sub_state, 2}, {sequence_status, 1}}),
           0},
          {"its second table stepped", {sub_state, 2}, {}, {{resident_80041098, self}}, only(), 0},
          {"second table run out",
           {{sub_state, 2}, {sequence_status, 255}},
           {},
           {{resident_80041098, self}},
           only({sub_state, 0}),
           1},
          {"unknown sub-state", {sub_state, 3}, {}, {}, only(), 0}});
}

// Here a 1 is returned once both tables have run out, and 0 before that or in an unknown
// sub-state. A status of 254 still only steps the table, so 255 is the exact end value. In one
// case the install itself sets sub_state to 5 and the expected result is 6, which shows an
// increment of the reloaded byte where a fixed store of 2 would fail.
TEST(GatedStateTableObject, InstallsTwoTablesOnTheirOwn) {
    const Calls second_table{{resident_80041098, self},
                             {resident_object_set_state_table, self, 0x80141AF8, 0x8013C83C}};
    play({"stage-z", 0x801145F0, {self}},
         {{.name = "first",
           .calls = {{resident_object_set_state_table, self, 0x80141AF8, 0x8013C748, with({sub_state, 1})}},
           .holds = only({{sub_state, 1}, {sequence_status, 1}}),
           .result = 0},
          {"first stepped", {{sub_state, 1}, {sequence_status, 254}}, {}, {{resident_80041098, self}}, only(), 0},
          {"second",
           {{sub_state, 1}, {sequence_status, 255}},
           {},
           second_table,
           only({{sub_state, 2}, {sequence_status, 1}}),
           0},
          {"the sub-state as the install leaves it",
           {{sub_state, 1}, {sequence_status, 255}},
           {{resident_object_set_state_table, sets({sub_state, 5})}},
           second_table,
           only({{sub_state, 6}, {sequence_status, 1}}),
           0},
          {"second stepped", {sub_state, 2}, {}, {{resident_80041098, self}}, only(), 0},
          {"both run out",
           {{sub_state, 2}, {sequence_status, 255}},
           {},
           {{resident_80041098, self}},
           only({sub_state, 0}),
           1},
          {"beyond", {sub_state, 3}, {}, {}, only(), 0}});
}

}  // namespace
}  // namespace test
