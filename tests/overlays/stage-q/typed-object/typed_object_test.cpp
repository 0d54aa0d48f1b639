/*
 * Runs one object's step routine and the sequence behind its type 0, checking the calls and memory
 * writes of each case. The state at +0x04 picks the step: set-up, running or a hand-over to
 * resident_8007A624. A running object of type 0 enters type_0_sequence, which keeps its own state
 * at +0x05 and finds its bodies through a table the tests put in memory. State 3 of that sequence
 * goes on to 4 or to 5, depending on a progress byte, and 5 leads back to 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_object_step = 0x8010A5D8, type_0_sequence = 0x8010A3EC;
constexpr Address resident_80051B70 = 0x80051B70, resident_80072EFC = 0x80072EFC, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, resident_80072F14 = 0x80072F14,
                  resident_80072E60 = 0x80072E60, resident_80074590 = 0x80074590, resident_8004ED94 = 0x8004ED94;
// kind_active holds more than on or off: set-up writes 1 for a placed object of type 3 and 2 for
// type 0, and the sequence puts it at 1 on leaving state 2.
constexpr Place kind_active = self.u8(0), type = self.u8(3), state = self.u8(4), sequence_state_05 = self.u8(5),
                sub_state = self.u8(6), byte_28 = self.u8(0x28), flag_29 = self.u8(0x29), byte_2A = self.u8(0x2A),
                timer = self.u16(0x40), byte_46 = self.u8(0x46), half_50 = self.u16(0x50), heading = self.u16(0x56),
                heading_copy = self.u16(0x5A), placement_byte = self.u8(0x5F), byte_BF = self.u8(0xBF);
// The main_ cells share the base 0x800E7E80: adding 0x147 gives 0x800E7FC7, adding 0x17B gives
// 0x800E7FFB.
constexpr Place main_byte_29 = mem.u8(0x800E7EA9), main_147 = mem.u8(0x800E7FC7), main_17B = mem.u8(0x800E7FFB),
                progress_800BFA40 = mem.u8(0x800BFA40), object_gate_byte = mem.u8(0x1F800137),
                scratch_1F800236 = mem.u8(0x1F800236), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BF839 = mem.u8(0x800BF839), progress_800BF83A = mem.u16(0x800BF83A);

/// The set-up pair and the placement of a type, with the record's position and heading.
Values type_tables(int t, int placed) {
    // Type 3 has its pair at 0x8010E166 and its 12-byte row at 0x8010E188. The pair's first byte,
    // 33, is passed to resident_80051B70; the second decides whether the row is used. With the
    // record at x 100 and z 300, the row's 150 and 0 become the offsets 50 and -300 (0xFED4). -3
    // halves to -1 and 7 to 3.
    const Address placement = 0x8010E164 + 12 * t;
    return {{type, t},
            {mem.u8(0x8010E160 + 2 * t), {33, placed}},
            {mem.u16(placement), {150, 0xFFEC, 0}},
            {mem.u8(placement + 6), 1},
            {mem.u16(placement + 8), {0xFFFD, 7}},
            {self.u16(0x2E), 100},
            {self.u16(0x36), 300},
            {heading, 77},
            {flag_29, 1}};
}

/// The placement that those tables give: the halves go toward zero.
const Values placed = {{byte_2A, 1},
                       {self.u16(0x60), {50, 0xFFEC, 0xFED4}},
                       {placement_byte, 1},
                       {self.u16(0x82), 0xFFFD},
                       {self.u16(0x80), 0xFFFF},
                       {kind_active, 1},
                       {self.u16(0x86), 7},
                       {self.u16(0x84), 3}};
// These writes are expected with or without a placement. flag_29 starts at 1 in the tables, so
// that its clearing shows.
const Values set_up = {{byte_BF, 1}, {half_50, 0}, {state, 1}, {heading_copy, 77}, {byte_28, 0x80}, {flag_29, 0}};

// A nonzero answer from resident_80051B70 ends the set-up with nothing written, so the state stays
// and the next step would try again. Type 0 adds its own values after the common ones: half_50
// goes from 0 to 0xFC00 and kind_active from 1 to 2, which is why its stores are listed in order.
TEST(TypedObject, SetsItselfUpByItsType) {
    play({"stage-q-01", run_object_step, {self}},
         {
             {"resident_80051B70 answers nonzero",
              type_tables(3, 1),
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 33}},
              only()},
             {"with a placement", type_tables(3, 1), {}, {{resident_80051B70, self, 12, 33}}, only({set_up, placed})},
             {"without one", type_tables(3, 0), {}, {resident_80051B70}, only(set_up)},
             {.name = "type 0 also calls resident_80072EFC",
              .given = {type_tables(0, 1), {byte_46, 1}},
              .calls = {resident_80051B70, {resident_80072EFC, self}},
              .stores = {{byte_BF, 1},
                         {half_50, 0},
                         {state, 1},
                         {heading_copy, 77},
                         {byte_28, 0x80},
                         {byte_2A, 1},
                         {self.u16(0x60), 50},
                         {self.u16(0x62), 0xFFEC},
                         {self.u16(0x64), 0xFED4},
                         {placement_byte, 1},
                         {self.u16(0x82), 0xFFFD},
                         {self.u16(0x80), 0xFFFF},
                         {kind_active, 1},
                         {self.u16(0x86), 7},
                         {self.u16(0x84), 3},
                         {flag_29, 0},
                         {self.u8(0x46), 0},
                         {byte_BF, 1},
                         {half_50, 0xFC00},
                         {kind_active, 2}}},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 2", {{state, 2}, {flag_29, 1}}, {}, {}, only()},
         });
}

// The second row lets resident_8007778C answer 1 and expects resident_800517F8 after it; the first
// gives no answer and expects no such call. flag_29 is cleared in both, so it must be set anew
// before the sequence can pass its state 3 at a later step.
TEST(TypedObject, RunsTheSequenceOfType0AndItsResidentCalls) {
    play({"stage-q-01", run_object_step, {self}, {{state, 1}, {flag_29, 1}}},
         {
             {"type 0", {}, {}, {{type_0_sequence, self}, {resident_8007778C, self}}, only({flag_29, 0})},
             {"another type",
              {type, 2},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({flag_29, 0})},
         });
}

/// The sequence's table as the object's data might fill it.
const Values bodies = {mem.u32(0x80108FFC),
                       {0x8010A430, 0x8010A444, 0x8010A470, 0x8010A490, 0x8010A504, 0x8010A544, 0x8010A5C8}};
// State 3 with all it needs to move on, main_17B being left out because it must be clear. Three
// rows below undo one condition each and expect no change.
const Values byte_29_set_in_both = {{sequence_state_05, 3}, {flag_29, 1}, {main_byte_29, 1}, {progress_800BFA40, 3}};

// Pins only the next state, as the row with progress 3 checks the call and the gate byte. Progress
// 0 and 2 lead to state 5, 3 and 255 to state 4: the byte counts as unsigned, since a signed 255
// would be -1 and fall below 3.
Row byte_29_set_with_progress(int value, int next) {
    return {"",
            {byte_29_set_in_both, {progress_800BFA40, value}},
            {},
            {etc},
            only({{sequence_state_05, next}, {object_gate_byte, any}})};
}

// State 1 lowers the timer before testing it and moves on at the step from 0 to 0xFFFF. States 2
// and 4 ask a resident routine and stay while it answers 0. The table has seven entries, for
// states 0 to 6, so 7 and 255 must be turned away before the lookup.
TEST(TypedObjectSequence, StepsThroughItsBodies) {
    play({"stage-q-01", type_0_sequence, {self}, {bodies}},
         {
             {"the timer is set", {}, {}, {}, only({{timer, 15}, {sequence_state_05, 1}})},
             {"counts down", {{sequence_state_05, 1}, {timer, 3}}, {}, {}, only({timer, 2})},
             {"has counted past 0",
              {{sequence_state_05, 1}, {timer, 0}},
              {},
              {},
              only({{timer, 0xFFFF}, {sequence_state_05, 2}})},
             {"no answer yet", {sequence_state_05, 2}, {}, {{resident_80072F14, self}}, only()},
             {"answered",
              {sequence_state_05, 2},
              {resident_80072F14, 1},
              {resident_80072F14},
              only({{kind_active, 1}, {sequence_state_05, 3}})},
             {"+0x29 set in both",
              byte_29_set_in_both,
              {},
              {{resident_80074590, 23, 0, 15}},
              only({{sequence_state_05, 4}, {object_gate_byte, 2}})},
             {"the object's +0x29 clear", {byte_29_set_in_both, {flag_29, 0}}, {}, {}, only()},
             {"the main actor's +0x29 clear", {byte_29_set_in_both, {main_byte_29, 0}}, {}, {}, only()},
             {"the main actor's +0x17B is set", {byte_29_set_in_both, {main_17B, 1}}, {}, {}, only()},
             byte_29_set_with_progress(0, 5),
             byte_29_set_with_progress(2, 5),
             byte_29_set_with_progress(255, 4),
             {"no answer yet", {sequence_state_05, 4}, {}, {{resident_80072E60, self}}, only()},
             {.name = "answered: the three progress values",
              .given = {{sequence_state_05, 4}, {scratch_1F800236, 9}},
              .answers = {resident_80072E60, 1},
              .calls = {resident_80072E60},
              .stores = {{sequence_state_05, 6},
                         {scratch_1F800236, 0},
                         {progress_800BF80F, 2},
                         {progress_800BF839, 1},
                         {progress_800BF83A, 0x0120}}},
             {"beyond the table", {sequence_state_05, 7}, {}, {}, only()},
             {"far beyond it", {sequence_state_05, 255}, {}, {}, only()},
         });
}

// main_147 need not equal placement_byte: against 1, the value 3 passes and 2 does not. Where
// +0x29 is still set, main_147 is 1, so the flag alone holds the body back. Leaving puts sub_state
// back to 0, so that the next entry into state 5 makes its two calls again.
TEST(TypedObjectSequence, TheTwoStageBodyEndsOnceByte29ClearsAtThePlacementByte) {
    play({"stage-q-01", type_0_sequence, {self}, {bodies, {sequence_state_05, 5}, {placement_byte, 1}}},
         {
             {"sub-state 0",
              {},
              {},
              {{resident_8004ED94, 52, 65}, {resident_80074590, 25, 0, 15}},
              only({sub_state, 1})},
             {"+0x29 still set", {{sub_state, 1}, {flag_29, 1}, {main_147, 1}}, {}, {}, only()},
             {"at the placement byte",
              {{sub_state, 1}, {main_147, 3}},
              {},
              {},
              only({{sub_state, 0}, {sequence_state_05, 3}})},
             {"off the placement byte", {{sub_state, 1}, {main_147, 2}}, {}, {}, only()},
             {"sub-state 2", {sub_state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
