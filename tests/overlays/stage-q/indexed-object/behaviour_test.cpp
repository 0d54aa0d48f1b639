/*
 * Checks the routine at 0x8010C2E0, which runs one object through its life by the state byte at
 * +4. State 0 sets the object up, state 1 runs a phase of it each frame, state 3 hands it over to
 * resident_8007A624, and the other states tried do nothing. The phase handlers are expected here
 * as calls with chosen answers, so these rows cover the switching between phases and not the work
 * inside them. The index at +3 selects the table entries, the progress bit and the companion's
 * numbers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1), old_companion = record(2);
constexpr Address behave = 0x8010C2E0;
constexpr Address resident_80051B70 = 0x80051B70, resident_80031220 = 0x80031220, resident_80077EBC = 0x80077EBC,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
constexpr Address arrive = 0x8010C01C, wait_for_flag = 0x8010BD00, run_timed_event = 0x8010BE20;

// state decides which part of the routine runs, phase is read only within state 1, and sub_step
// goes back to 0 whenever a phase ends so that the next handler starts from its beginning.
constexpr Place kind_active = self.u8(0), byte_01 = self.u8(1), index = self.u8(3), state = self.u8(4),
                phase = self.u8(5), sub_step = self.u8(6), companion_record = self.u32(0x10), byte_29 = self.u8(0x29),
                byte_2B = self.u8(0x2B), home_y = self.u16(0x60);
constexpr Place progress_800BFA3D = mem.u8(0x800BFA3D), progress_800BFA41 = mem.u8(0x800BFA41);

/// The tables of overlay data, by index: index_arg_table, index_flag_table and index_wait_table.
Values tables(int index, int arg, int flag_offset, int wait_value) {
    // The three tables lie 12 bytes apart, which leaves room for six halves each. Index 2, for
    // example, reads its argument at 0x8010E390.
    return {{mem.s16(0x8010E38C + 2 * index), arg},
            {mem.s16(0x8010E398 + 2 * index), flag_offset},
            {mem.s16(0x8010E3A4 + 2 * index), wait_value}};
}

const Values placed{{self.u16(0x2E), 1000}, {self.u16(0x32), 0xFE00}, {self.u16(0x36), 3000}};
const Values extents{{self.s16(0x80), 280}, {self.s16(0x82), 560}, {self.s16(0x84), 370}, {self.s16(0x86), 370}};
// Old values in these bytes and in home_y make the clearing visible; had they started at 0, a
// set-up that left them alone would pass as well.
const Values to_be_cleared{{byte_29, 5}, {byte_2B, 6}, {home_y, 77}};

// The companion's position lies at +0x2C, +0x2E and +0x30, not at the offsets that the object uses
// for its own. Its y is the object's less 150: 0xFE00 is -512, so the companion stands at -662.
// Its +3 holds the index plus 1.
Values companion_of(int index_plus_1, s16 first, s16 second, s16 third) {
    return {{companion.u8(3), index_plus_1},
            {companion.u16(0x2C), 1000},
            {companion.u16(0x2E), 0xFE00 - 150},
            {companion.u16(0x30), 3000},
            {companion.s16(0x50), {first, second, third}},
            {companion_record, companion}};
}

// The progress byte holds one bit per index: for index 2, 0x04 has the bit set and 0xFB has every
// other bit set. A nonzero answer from resident_80051B70 leaves the state at 0, so the whole
// set-up is tried again on the next call. The flag bytes start at 0x800BF8B4, so offset 5 reads
// 0x800BF8B9. When no companion can be had, the set-up still completes and +0x10 keeps its former
// value.
const Rows set_up_rows{
    {"an object whose bit is set goes to state 3 at once, with the bit left in v0",
     {{index, 2}, {progress_800BFA3D, 0x04}},
     {},
     {},
     only({state, 3}),
     1},
    {"another index's bit keeps it, and a nonzero resident_80051B70 waits for the next frame",
     {{index, 2}, {progress_800BFA3D, 0xFB}, tables(2, 44, 0, 0)},
     {resident_80051B70, 1},
     {{resident_80051B70, self, 12, 44}},
     only(),
     280},
    {"with progress_800BFA41 at 0 it starts in phase 0, without a companion",
     {{index, 1}, tables(1, -3, 0, 0), to_be_cleared},
     {},
     {{resident_80051B70, self, 12, -3}},
     only(extents + Values{{kind_active, 1}, {state, 1}, {phase, 0}, {byte_29, 0}, {byte_2B, 0}, {home_y, 0}})},
    {"with progress_800BFA41 nonzero and its flag set: phase 2, +0 = 2 and a companion",
     {{index, 1}, {progress_800BFA41, 3}, tables(1, 0, 5, 0), {mem.u8(0x800BF8B9), 1}, placed},
     {resident_80031220, companion},
     {resident_80051B70, {resident_80031220, 2562, 0, 0}},
     only(extents + companion_of(2, 3328, -1257, 3309) + Values{{kind_active, 2}, {state, 1}, {phase, 2}})},
    {"index 0 gives its companion (1920, -824, 2304); a clear flag gives phase 1",
     {{index, 0}, {progress_800BFA41, 1}, tables(0, 0, 5, 0), placed},
     {resident_80031220, companion},
     {resident_80051B70, resident_80031220},
     only(extents + companion_of(1, 1920, -824, 2304) + Values{{kind_active, 1}, {state, 1}, {phase, 1}})},
    {"no companion to be had keeps the old +0x10",
     {{index, 0}, {progress_800BFA41, 1}, {companion_record, old_companion}},
     {resident_80031220, 0},
     {resident_80051B70, resident_80031220},
     only(extents + Values{{kind_active, 1}, {state, 1}, {phase, 1}})},
};

/// The running frame's tail, after the phase.
const Calls tail{{resident_800517F8, self}};

// Each frame writes 1 to +1 before it calls resident_80077EBC, and ends with resident_800517F8
// whatever the phase did. An arrival that ends only moves the phase on, and the flag is first
// tested in the next frame. The end of phase 1 is different: for index 0 the event already runs in
// the same frame.
const Rows running_rows{
    {"phase 0 runs the arrival",
     {{state, 1}, {phase, 0}, {byte_29, 1}, {byte_2B, 3}},
     {},
     {{resident_80077EBC, self, with({byte_01, 1})}, {arrive, self}, resident_800517F8},
     only({{byte_01, 1}, {byte_29, 0}, {byte_2B, 0}})},
    {"an ended arrival moves on to the flag",
     {{state, 1}, {phase, 0}, {sub_step, 2}},
     {arrive, 1},
     {resident_80077EBC, arrive, resident_800517F8},
     only({{byte_01, 1}, {sub_step, 0}, {phase, 1}})},
    {"a set flag ends phase 1, and the index-0 object runs its event",
     {{state, 1}, {phase, 1}, {sub_step, 2}, {kind_active, 1}, {index, 0}},
     {wait_for_flag, 1},
     {resident_80077EBC, {wait_for_flag, self}, {run_timed_event, self}, resident_800517F8},
     only({{byte_01, 1}, {sub_step, 0}, {kind_active, 2}, {phase, 2}})},
    {"other indices have no event",
     {{state, 1}, {phase, 1}, {index, 4}},
     {},
     {resident_80077EBC, wait_for_flag, resident_800517F8},
     only({byte_01, 1})},
    {"phase 2 runs only the event, for index 0",
     {{state, 1}, {phase, 2}},
     {},
     {resident_80077EBC, run_timed_event, resident_800517F8},
     only({byte_01, 1})},
    {"and for another index only the tail",
     {{state, 1}, {phase, 2}, {index, 1}},
     {},
     {resident_80077EBC, resident_800517F8},
     only({byte_01, 1})},
    {"a later phase runs only the tail",
     {{state, 1}, {phase, 3}},
     {},
     {resident_80077EBC, resident_800517F8},
     only({byte_01, 1})},
};

// The result 3 is what the last comparison leaves in v0, not an answer meant for a caller.
const Rows other_states{
    {"state 3 hands the object to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"state 2 does nothing", {state, 2}, {}, {}, only(), 3},
    {"nor does any state above 3", {state, 4}, {}, {}, only(), 3},
};

// Both modules hold this routine at the same address and have to pass the same rows, so a change
// to the expectations affects both.
TEST(IndexedObject, SetsUp) {
    play({"stage-q-01", behave, {self}}, set_up_rows);
    play({"stage-q-04", behave, {self}}, set_up_rows);
}

TEST(IndexedObject, RunsItsPhases) {
    play({"stage-q-01", behave, {self}}, running_rows);
    play({"stage-q-04", behave, {self}}, running_rows);
}

TEST(IndexedObject, OtherStates) {
    play({"stage-q-01", behave, {self}}, other_states);
    play({"stage-q-04", behave, {self}}, other_states);
}

// The host enters the state switch at its blocks, with the frame open and the registers as they stand. From there the
// routine goes on by the branches, whatever s0 holds: at the test for 2, 0 finds no case and sets nothing up. The
// first test reads the flag that the entry block leaves in v0, and the tests for 2 and 3 leave 3 there.
TEST(IndexedObject, EnteredInsideTheStateSwitch) {
    // The fourth word, at stack + 28, is the return address, which is why the rows below leave at
    // 0x80109000.
    const Values caller{{stack.u32(16), {0, self, 1, 0x80109000}}, {s1, self}, {s2, 1}};
    play({"stage-q-04", 0x8010C320, {}, caller},
         {
             {.name = "0 leaves", .given = {{s0, 0}, {v0, 7}}, .calls = {}, .result = 3, .exit = 0x80109000},
             {.name = "3 ends", .given = {s0, 3}, .calls = {{resident_8007A624, self}}, .exit = 0x80109000},
         });
    // Index 2 with bit 0x04 set takes the shortest way through the set-up, a single store of state
    // 3. That shows the set-up was reached without needing answers for its calls.
    play({"stage-q-04", 0x8010C308, {}, caller},
         {
             {.name = "a clear flag takes 0 to the tests for 2 and 3",
              .given = {{s0, 0}, {v0, 0}},
              .calls = {},
              .result = 3,
              .exit = 0x80109000},
             {.name = "a set flag takes 0 to the set-up",
              .given = {{s0, 0}, {v0, 1}, {index, 2}, {progress_800BFA3D, 0x04}},
              .calls = {},
              .holds = {state, 3},
              .exit = 0x80109000},
         });
    // The 7 put into v0 would have become 3 at the later tests, so its survival shows that this
    // way out comes before them.
    play({"stage-q-04", 0x8010C310, {}, caller}, {
                                                     {.name = "at the test for 0, 2 leaves v0 as it stands",
                                                      .given = {{s0, 2}, {v0, 7}},
                                                      .calls = {},
                                                      .result = 7,
                                                      .exit = 0x80109000},
                                                 });
}

}  // namespace
}  // namespace test
