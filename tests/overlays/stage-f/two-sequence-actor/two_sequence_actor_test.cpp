/*
 * Checks an actor in two layers: the dispatcher, with its state body replaced by a recorded call,
 * and then the state body by itself. The body accepts event 3, asks the gate query which way to
 * go, and plays one sequence or two before turning back to the starting heading. Sub-state, step
 * and sequence status carry that progress from frame to frame. The dispatcher clears the event
 * after the body returns, so an event lasts one active frame.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address two_sequence_actor = 0x80121FF8, state_body = 0x80121E3C;
// wide_test (stage F's event actors): "the gate query"
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_8007778C = 0x8007778C, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_80041438 = 0x80041438, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624, resident_80040D68 = 0x80040D68, wide_test = 0x80130CF8,
                  wide_choice = 0x80130D80;
// Unlike a plain two-level machine, sub-state 2 has its own step at +6, and the sequence status
// reading 255 is what lets a sub-state or step move on.
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), event = self.u8(0x2B),
                sequence_status = self.u8(0x70), code_byte = self.u8(0x7A);

// The two closing tails of the state body: A calls resident_80041098 and goes on into B, B calls resident_8004190C.
const Calls closing_a = {{resident_80041098, self}, {resident_8004190C, self}}, closing_b = {{resident_8004190C, self}};

TEST(TwoSequenceActor, Dispatcher) {
    // +0x7B must already hold 23 when resident_80041718 is called with the same number.
    const Calls set_up = {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18},
                          {resident_80041718, self, 23, 0, with({self.u8(0x7B), 23})}};
    // The 3072 written at +0x56 is also the value the state body later passes to
    // resident_80041438, so the two must stay equal for the actor to return to its initial facing.
    const Values faced = {{self.u8(0x7B), 23}, {self.u16(0x54), {0, 3072, 0}}, {state, 1}};
    // The 0xEE fill over +0x54 to +0x59 makes the zeros written around 3072 visible. The 7 at
    // +0x32 must survive a set-up without bit 0x80 and become -2720 with it. When active,
    // resident_800518FC follows the body if +1 is nonzero.
    play({"stage-f-01", two_sequence_actor, {self}, {fill(self + 0x54, 6, 0xEE), {self.u16(0x32), 7}}},
         {
             {"set up", {}, {}, set_up, only(faced)},
             {"set up with bit 0x80 of 0x800BFE56: y -2720",
              {mem.u16(0x800BFE56), 0x80},
              {},
              set_up,
              only(faced + Values{{self.u16(0x32), -2720}})},
             {"active", {{state, 1}, {event, 3}}, {}, {{state_body, self}}, only({event, 0})},
             {"active, with a request",
              {{state, 1}, {self.u8(1), 2}},
              {},
              {{state_body, self}, {resident_800518FC, self}},
              only({event, 0})},
             {"idle", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 200}, {}, {}, only()},
         });
}

// A zero gate answer leads through sub-states 0, 1, 0. A nonzero one leads through 0, then 2 with
// steps 0 and 1, then 1, and back to 0, so the closing turn is asked for in both 2 and 1.
TEST(TwoSequenceActor, Sequences) {
    // Step starts at 9 so that its reset to 0 on a new event can be seen. If resident_8007778C
    // answers 0, even the closing tail is skipped. In step 0 of sub-state 2, 0x800BF934 at 255
    // stores 13 in +0x7A before 0x80134354 is started; with that byte not set and +0x7A at 4,
    // 0x80134364 starts and the 4 stays.
    play({"stage-f-01", state_body, {self}, {{step, 9}}},
         {
             {"resident_8007778C answers 0", {event, 3}, {}, {{resident_8007778C, self}}, only()},
             {"another event", {event, 1}, {resident_8007778C, 1}, {resident_8007778C, closing_b}, only()},
             {"the gate query answers 0",
              {event, 3},
              {resident_8007778C, 1},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x8013F730}, closing_b},
              only({{sub_state, 1}, {step, 0}, {sequence_status, 2}})},
             {"the gate query answers nonzero",
              {event, 3},
              {{resident_8007778C, 1}, {wide_test, 1}},
              {resident_8007778C, {wide_choice, 1}, wide_test, {resident_80040D68, self, 0x800A3D18}, closing_b},
              only({{sub_state, 2}, {step, 0}, {sequence_status, 2}})},
             {"the closing turn waits for the sequence status",
              {{sub_state, 1}, {sequence_status, 2}},
              {},
              {{resident_80077E7C, self, with({self.u8(1), 1})}, closing_a},
              only({self.u8(1), 1})},
             {"the closing turn done",
              {{sub_state, 1}, {sequence_status, 255}},
              {resident_80041438, 1},
              {resident_80077E7C, {resident_80041438, self, 3072, 256}, closing_a},
              only({{self.u8(1), 1}, {sub_state, 0}})},
             {"the second sequence 0x80134354",
              {{sub_state, 2}, {step, 0}, {sequence_status, 255}, {mem.u8(0x800BF934), 255}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x80134354, with({code_byte, 13})}, closing_a},
              only({{self.u8(1), 1}, {code_byte, 13}, {sequence_status, 2}, {step, 1}})},
             {"the second sequence 0x80134364",
              {{sub_state, 2}, {step, 0}, {sequence_status, 255}, {code_byte, 4}},
              {},
              {resident_80077E7C, {resident_80040D68, self, 0x80134364}, closing_a},
              only({{self.u8(1), 1}, {sequence_status, 2}, {step, 1}})},
             {"the closing turn after it",
              {{sub_state, 2}, {step, 1}, {sequence_status, 255}},
              {resident_80041438, 1},
              {resident_80077E7C, {resident_80041438, self, 3072, 256}, closing_a},
              only({{self.u8(1), 1}, {sub_state, 1}})},
             {"past the steps",
              {{sub_state, 2}, {step, 2}, {sequence_status, 255}},
              {},
              {resident_80077E7C, closing_a},
              only({self.u8(1), 1})},
             {"past the sub-states", {sub_state, 3}, {}, closing_b, only()},
         });
}

}  // namespace
}  // namespace test
