/*
 * Steps the behaviour routine at 0x80117D1C through its states, one call per case, and checks the
 * calls made and the fields written. State 0 sets the record up and falls into state 1, which
 * counts a timer and watches for an obstacle or a contact; state 2 closes according to end_cause,
 * and state 3 hands the record to resident_8007A624. The end_cause written in state 1 decides what
 * state 2 does, so the two must agree on it: 0 for an obstacle or contact, 1 for time.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address type_210_behaviour = 0x80117D1C;
constexpr Address resident_800310F4 = 0x800310F4, resident_80041A1C = 0x80041A1C, resident_80041AC0 = 0x80041AC0,
                  resident_8007778C = 0x8007778C, resident_800313A0 = 0x800313A0, resident_800495DC = 0x800495DC,
                  resident_80074590 = 0x80074590, resident_8007A624 = 0x8007A624;
constexpr Place state = self.u8(4), end_cause = self.u8(5), kind_active_byte = self.u8(0), life_timer = self.s16(0x42),
                obstacle_flag = self.u8(0x5F), angle = self.u16(0x60), direction_byte_BE = self.u8(0xBE),
                heading = self.u16(0x56);
constexpr Place tick_half = mem.u16(0x1F80017C);

// These three calls open every tick in state 1, before the obstacle flag is looked at. The answer
// of the last one also decides whether the code-0xF01 call may follow.
const Calls active_tick = {{resident_80041A1C, self, 1}, {resident_80041AC0, self}, {resident_8007778C, self}};
// The last argument points at self + 0x54, so the heading at 0x56 is the second half the callee
// can read there. It has to be stored before this call.
const Calls code_0xF01_call = {{resident_800313A0, 0xF01, self + 0x2C, -30, self + 0x54}};

// The timer is set to 90 and the same call already counts it down, hence 89; a contact ends the
// tick before the countdown and leaves 90. The obstacle flag starts at 1 and must be cleared
// before that tick, or it would end the actor without a contact test. Reversed, the heading is
// half a turn on: 0xF900 + 0x800 is 0x10100, kept as 0x0100. The 0xEEEEEEEE shows that a failed
// request still stores 0 in the link.
TEST(Type210Actor, SetUpRunsTheFirstTickInTheSameCall) {
    play({"stage-l",
          type_210_behaviour,
          {self},
          {{angle, 0x300}, {obstacle_flag, 1}, {self.u16(0x54), 7}, {self.u16(0x58), 7}}},
         {
             {"forward, with its linked record",
              {direction_byte_BE, 0},
              {resident_800310F4, linked},
              Calls{{resident_800310F4, 0xF00, -20}, {resident_80041AC0, self}} + active_tick
                  + Calls{{resident_800495DC, self, 0, 0}},
              {{kind_active_byte, 1},
               {state, 1},
               {self.u8(0xB), 0xFF},
               {self.s16(0x80), {50, 100, 50, 100}},
               {self.u16(0x54), 0},
               {self.u16(0x58), 0},
               {self.u32(0x10), linked},
               {linked.u32(0x10), self},
               {life_timer, 89},
               {self.s16(0x44), 10240},
               {heading, 0x300},
               {obstacle_flag, 0}}},
             {"reversed, with no record to link",
              {{direction_byte_BE, 1}, {angle, 0xF900}, {self.u32(0x10), 0xEEEEEEEE}},
              {},
              {etc},
              {{self.u32(0x10), 0}, {life_timer, 89}, {self.s16(0x44), -10240}, {heading, 0x0100}}},
             {"contact in the first tick",
              {},
              {resident_800495DC, 1},
              {etc},
              {{life_timer, 90}, {state, 2}, {kind_active_byte, 2}, {end_cause, 0}}},
         });
}

// A tick tests the obstacle flag first, then contact, then the timer, and the first one that ends
// the actor skips the rest. The code-0xF01 call needs the low two bits of tick_half clear: 4 and 8
// pass, 6 does not. The timer ends the actor only when the decrement lands on 0, so 1 ends it
// while 0 becomes -1 and runs on. end_cause starts at 9 so that a write of either 0 or 1 is
// visible.
TEST(Type210Actor, EachTickMayMakeTheCode0xF01CallAndEndsOnContactOrTime) {
    play({"stage-l", type_210_behaviour, {self}, {{state, 1}, {life_timer, 40}, {end_cause, 9}, {tick_half, 1}}},
         {
             {"on its way", {}, {}, active_tick + Calls{{resident_800495DC, self, 0, 0}}, only({life_timer, 39})},
             {"the code-0xF01 call on a fourth tick while resident_8007778C allows it",
              {tick_half, 8},
              {resident_8007778C, 1},
              active_tick + code_0xF01_call + Calls{resident_800495DC},
              {life_timer, 39}},
             {"a tick of 4 is a fourth tick too",
              {tick_half, 4},
              {resident_8007778C, 1},
              active_tick + code_0xF01_call + Calls{resident_800495DC},
              {life_timer, 39}},
             {"none on other ticks",
              {tick_half, 6},
              {resident_8007778C, 1},
              active_tick + Calls{resident_800495DC},
              {life_timer, 39}},
             {"none while resident_8007778C answers 0",
              {tick_half, 8},
              {},
              active_tick + Calls{resident_800495DC},
              {life_timer, 39}},
             {"obstacle flag set: no contact test, the timer stays",
              {obstacle_flag, 3},
              {},
              active_tick,
              only({{kind_active_byte, 2}, {state, 2}, {end_cause, 0}})},
             {"contact keeps the timer",
              {},
              {resident_800495DC, 1},
              {etc},
              only({{kind_active_byte, 2}, {state, 2}, {end_cause, 0}})},
             {"time runs out",
              {life_timer, 1},
              {},
              {etc},
              only({{life_timer, 0}, {kind_active_byte, 2}, {state, 2}, {end_cause, 1}})},
             {"a timer at 0 wraps and goes on", {life_timer, 0}, {}, {etc}, only({life_timer, -1})},
         });
}

// Only end_cause 0 recomputes the heading and makes calls; a timeout just moves on to state 3. The
// forward case keeps 0xF900 whole, so the angle is not masked to one turn. The reversed case
// checks the heading at the moment of the call, which fixes the order of store and call.
TEST(Type210Actor, EndingAfterContactMakesTheCode0xF01CallOnceMoreAndCallsResident80074590) {
    play({"stage-l", type_210_behaviour, {self}, {{state, 2}, {angle, 0xF900}}},
         {
             {"timed out: no calls", {end_cause, 1}, {}, {}, only({state, 3})},
             {"after contact, forward",
              {end_cause, 0},
              {},
              code_0xF01_call + Calls{{resident_80074590, 2, 15, 30}},
              only({{state, 3}, {heading, 0xF900}})},
             {"after contact, reversed",
              {{end_cause, 0}, {direction_byte_BE, 1}},
              {},
              {{resident_800313A0, 0xF01, any, any, any, with({heading, 0x0100})}, resident_80074590},
              only({{state, 3}, {heading, 0x0100}})},
         });
}

// State 3 stays as it is after the call, and a state of 4 must fall through without touching the
// record.
TEST(Type210Actor, EndedCallsResident8007A624AndOtherStatesReturn) {
    play({"stage-l", type_210_behaviour, {self}}, {
                                                      {"ended", {state, 3}, {}, {{resident_8007A624, self}}, only()},
                                                      {"beyond the states", {state, 4}, {}, {}, only()},
                                                  });
}

}  // namespace
}  // namespace test
