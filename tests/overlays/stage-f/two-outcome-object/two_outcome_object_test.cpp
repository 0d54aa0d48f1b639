/*
 * Runs one object's behaviour on a test machine, one call per row, and compares the calls it makes
 * and the memory it leaves. State 0 repeats until a set-up call answers zero, state 1 waits for
 * event 3 and then plays one of two tables, and state 3 hands the record to resident_8007A624. Two
 * progress bytes outside the record decide the table, and the first outcome alters one of them, so
 * it cannot be chosen again while that byte stays at 3. A small setter for another progress byte
 * is checked at the end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_EC = record(1), linked_F0 = record(2);
constexpr Address behaviour = 0x8011D724, set_sequence_phase_7 = 0x8011D9A0;
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_80051B04 = 0x80051B04,
                  resident_8007778C = 0x8007778C, resident_8004190C = 0x8004190C, resident_80042354 = 0x80042354,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80042310 = 0x80042310, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), sub_state = self.u8(6), event = self.u8(0x2B), status_byte = self.u8(0x70);
constexpr Place progress_800BFA4E = mem.u8(0x800BFA4E), progress_800BFA48 = mem.u8(0x800BFA48);

TEST(TwoOutcomeObject, SetsUpOnceResident800519E0AnswersZero) {
    // The two words at 0x800ECFE4 and 0x800ECFE8 are distinct, so a swap would show: the first
    // must land in +0x3C, the second must be passed to resident_800519E0. Event starts at 7 to
    // make its clearing visible.
    const Values given{{state, 0},
                       {mem.u32(0x800ECFE4), 0x80210000},
                       {mem.u32(0x800ECFE8), 0x80220000},
                       {self.u32(0xEC), linked_EC},
                       {self.u32(0xF0), linked_F0},
                       {event, 7}};
    // A nonzero answer must leave the record untouched, state and event included, so the next
    // frame tries again. With zero, +0x3C has to be filled before resident_80077C40 is called,
    // which the with() check pins down.
    play({"stage-f-01", behaviour, {self}, given},
         {
             {"the set-up not done yet",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x80220000, 0x80133274}},
              only()},
             {"built",
              {},
              {},
              {{resident_800519E0, self, 15, 0x80220000, 0x80133274},
               {resident_80077C40, self, 0x8001B4DC, 0, with({{self.u32(0x3C), 0x80210000}})},
               {resident_80051B04, linked_EC, 36, 17},
               {resident_80051B04, linked_F0, 36, 18}},
              only({{self.u32(0x3C), 0x80210000},
                    {self.u16(0xB8), {2048, 2048, 2048}},
                    {self.u16(0x54), {0, 2048, 0}},
                    {self.u8(0), 9},
                    {self.u16(0x80), {100, 200, 80, 144}},
                    {event, 0},
                    {state, 1}})},
         });
}

// Sub-state 0 waits for event 3, 1 picks the table, 2 plays the second outcome and 3 the first.
// The first needs both progress bytes at 2 and raises 0x800BFA4E to 3; with 3 and 2 the next
// choice therefore falls to the second table.
TEST(TwoOutcomeObject, ChoosesItsTableByTwoProgressBytes) {
    // These two calls open a state 1 frame whatever the sub-state, and resident_800518FC closes
    // it.
    const Calls before{{resident_8007778C, self}, {resident_8004190C, self}};
    play({"stage-f-01", behaviour, {self}, {{state, 1}, {event, 3}}},
         {
             {"event 3 calls resident_80042354 (1, 3)",
              {sub_state, 0},
              {},
              {before, {resident_80042354, 1, 3, with({{sub_state, 1}})}, {resident_800518FC, self}},
              only({{sub_state, 1}, {event, 0}})},
             {"another event is dropped",
              {{sub_state, 0}, {event, 2}},
              {},
              {before, {resident_800518FC, self}},
              only({{event, 0}})},
             {"both progress bytes at 2: the first outcome's table",
              {{sub_state, 1}, {progress_800BFA4E, 2}, {progress_800BFA48, 2}},
              {},
              {before, {resident_object_set_state_table, self, 0x8001B4DC, 0x801332EC}, {resident_800518FC, self}},
              only({{progress_800BFA4E, 3}, {sub_state, 3}, {status_byte, 1}, {event, 0}})},
             {"only one at 2: the second outcome's table",
              {{sub_state, 1}, {progress_800BFA4E, 2}, {progress_800BFA48, 1}},
              {},
              {before, {resident_object_set_state_table, self, 0x8001B4DC, 0x8013339C}, {resident_800518FC, self}},
              only({{sub_state, 2}, {status_byte, 1}, {event, 0}})},
             {"after a first outcome, always the second",
              {{sub_state, 1}, {progress_800BFA4E, 3}, {progress_800BFA48, 2}},
              {},
              {before, {resident_object_set_state_table, self, 0x8001B4DC, 0x8013339C}, {resident_800518FC, self}},
              only({{sub_state, 2}, {status_byte, 1}, {event, 0}})},
         });
    play({"stage-f-01", behaviour, {self}, {{state, 1}, {event, 3}, {status_byte, 1}}},
         {
             {"the second outcome under way",
              {sub_state, 2},
              {},
              {before, {resident_80041098, self}, {resident_800518FC, self}},
              only({{event, 0}})},
             {"the second outcome's table ends: wait again",
              {sub_state, 2},
              {resident_80041098, [](Machine& m) { m.set(status_byte, 0xFF); }},
              {before, resident_80041098, resident_80042310, {resident_800518FC, self}},
              only({{status_byte, 0xFF}, {sub_state, 0}, {event, 0}})},
             {"the first outcome's table ends: state 3 for the next frame",
              {sub_state, 3},
              {resident_80041098, [](Machine& m) { m.set(status_byte, 0xFF); }},
              {before, resident_80041098, {resident_80042310, with({{state, 3}})}, {resident_800518FC, self}},
              only({{status_byte, 0xFF}, {state, 3}, {event, 0}})},
             {"other sub-states: services only",
              {sub_state, 4},
              {},
              {before, {resident_800518FC, self}},
              only({{event, 0}})},
         });
    // Event 3 survives in these rows, which shows that clearing it belongs to state 1 and not to
    // the dispatcher as a whole.
    play({"stage-f-01", behaviour, {self}, {{event, 3}}},
         {
             {"state 2", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {state, 4}, {}, {}, only()},
         });
}

TEST(SequencePhaseSetter, WritesPhase7) {
    // The last value in a row is the expected return value: 1 whether or not the byte already held
    // 7.
    play({"stage-f-01 stage-f-02", set_sequence_phase_7, {}},
         {
             {"from any phase", {mem.u8(0x800BF818), 6}, {}, {}, only({{mem.u8(0x800BF818), 7}}), 1},
             {"again", {mem.u8(0x800BF818), 7}, {}, {}, only({{mem.u8(0x800BF818), 7}}), 1},
         });
}

}  // namespace
}  // namespace test
