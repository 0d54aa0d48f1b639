/*
 * Drives one actor's routines from four entry addresses and checks, case by case, the calls they
 * make and the memory they change. The entry at behave chooses its work by the main state and, in
 * state 1, hands the frame to a handler chosen by the active sub-state. The three handlers pass
 * control along by writing that sub-state: 0 waits for an event, 1 and 2 each wait for a sequence
 * to end, and the last handler goes back to 0. The variant byte filled at set-up later decides
 * which second sequence plays.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behave = 0x80120D64, start_on_event = 0x80120EC8, play_second_sequence = 0x80120F38,
                  end_second_sequence = 0x80120FA4;
// wide_test (stage F's event actors): "the gate query"
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, wide_test = 0x80130CF8,
                  resident_80040D68 = 0x80040D68;
constexpr Place main_state = self.u8(4), active_sub_state = self.u8(5), request_byte = self.u8(1),
                event = self.u8(0x2B), variant_byte = self.u8(0x5E), sequence_status = self.u8(0x70),
                sequence_flags = self.u8(0x71);
constexpr Place progress_800BF90F = mem.u8(0x800BF90F), progress_800BFE56 = mem.u16(0x800BFE56);

// Set-up adds one to the main state instead of storing 1: when resident_80041718 leaves 5 there,
// the case expects 6. The height at +0x32 starts at 10, so taking 25 off has to give -15.
TEST(GatedActor, SetUpAndStates) {
    play({"stage-f-01", behave, {self}, {{main_state, 0}, {progress_800BF90F, 4}, {self.u16(0x32), 10}}},
         {
             {"set up from byte 0x800BF90F",
              {},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x800A3CD0}, {resident_80041718, self, 23, 0}},
              only({{variant_byte, 4}, {main_state, 1}})},
             {"bit 0x80 of 0x800BFE56 takes 25 off y",
              {progress_800BFE56, 0x80},
              {},
              {resident_object_set_state_table, resident_80041718},
              only({{variant_byte, 4}, {main_state, 1}, {self.u16(0x32), -15}})},
             {"the state as the set-up calls leave it",
              {},
              {resident_80041718, sets({main_state, 5}, 0)},
              {resident_object_set_state_table, resident_80041718},
              {main_state, 6}},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {main_state, 4}, {}, {}, only()},
         });
}

// The event byte starts at 3 and must be 0 after the frame, even past the sub-states where no
// handler runs, so an unused event does not carry over to the next frame.
TEST(GatedActor, Frames) {
    // The condition on the first call fixes an order: the request byte must already be 1 when
    // resident_80077E7C is entered, not merely by the end of the frame.
    const Calls per_actor{
        {resident_80077E7C, self, with({request_byte, 1})}, {resident_80041098, self}, {resident_8004190C, self}};
    play({"stage-f-01", behave, {self}, {{main_state, 1}, {event, 3}}},
         {
             {"waiting",
              {active_sub_state, 0},
              {},
              per_actor + Calls{{start_on_event, self}, {resident_800518FC, self}},
              only({{request_byte, 1}, {event, 0}})},
             {"first sequence",
              {active_sub_state, 1},
              {},
              per_actor + Calls{{play_second_sequence, self}, resident_800518FC},
              only({{request_byte, 1}, {event, 0}})},
             {"second sequence",
              {active_sub_state, 2},
              {},
              per_actor + Calls{{end_second_sequence, self}, resident_800518FC}},
             {"past the sub-states",
              {active_sub_state, 3},
              {},
              per_actor + Calls{{resident_800518FC, self}},
              only({{request_byte, 1}, {event, 0}})},
         });
}

// Event 3 starts a sequence and event 2 does not. Both gate answers start one and set the status
// to 1, but a 0 leaves the sub-state alone, so a later event asks the gate again.
TEST(GatedActor, Interaction) {
    play({"stage-f-01", start_on_event, {self}, {{event, 3}}},
         {
             {"no event", {event, 2}, {}, {}, only()},
             {"the gate query answers 0: it stays waiting",
              {},
              {},
              {wide_test, {resident_80040D68, self, 0x80133FB8}},
              only({sequence_status, 1})},
             {"the gate query answers nonzero: it goes on",
              {},
              {wide_test, 1},
              {wide_test, {resident_80040D68, self, 0x80133EF8}},
              only({{sequence_status, 1}, {active_sub_state, 1}})},
         });
    // Flags of 2 hold the handler back and 0xFF lets it through, so a nonzero flag byte alone does
    // not mean that the first sequence has ended.
    play({"stage-f-01", play_second_sequence, {self}, {{sequence_flags, 0xFF}}},
         {
             {"the first still plays", {sequence_flags, 2}, {}, {}, only()},
             {"variant byte 0",
              {},
              {},
              {{resident_80040D68, self, 0x80133F20}},
              only({{sequence_status, 1}, {active_sub_state, 2}})},
             {"any nonzero variant byte",
              {variant_byte, 7},
              {},
              {{resident_80040D68, self, 0x80133F90}},
              only({{sequence_status, 1}, {active_sub_state, 2}})},
         });
    // Changing variant 0 to 1 makes the next round play 0x80133F90 instead of 0x80133F20. A value
    // such as 9 already selects that one and is kept.
    play({"stage-f-01", end_second_sequence, {self}, {{sequence_flags, 0xFF}, {active_sub_state, 2}}},
         {
             {"the second still plays", {sequence_flags, 0}, {}, {}, only()},
             {"variant byte 0 becomes 1", {}, {}, {}, only({{variant_byte, 1}, {active_sub_state, 0}})},
             {"a nonzero one stays", {variant_byte, 9}, {}, {}, only({active_sub_state, 0})},
         });
}

}  // namespace
}  // namespace test
