/*
 * Exercises an actor run by one routine, with byte +4 as its main state, byte +5 as its phase and
 * byte +6 as its reaction step, and then a few small routines that return 1 in a single call.
 * Set-up leads to main state 1, where event code 3 starts the reaction. The reaction ends by
 * setting main state 2, which turns to 3 on the next call and is handed to resident_8007A624 on
 * the one after. A separate falling routine keeps its own phase in byte +0x78.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_r = record(1), record_l = record(2);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098,
                  resident_80040D68 = 0x80040D68, resident_8004190C = 0x8004190C, resident_8006CBA8 = 0x8006CBA8,
                  resident_atan2 = 0x80085690, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80074590 = 0x80074590;
constexpr Place main_state = self.u8(4), phase = self.u8(5), reaction_step = self.u8(6), event = self.u8(0x2B);

// Both calls open each frame of main state 1, and byte +1 must already be 1 when the first is
// made. The other main states make neither.
const Calls frame_head = {{resident_80077E7C, self, with({self.u8(1), 1})}, {resident_80041098, self}};

TEST(SingleRoutineActor, SetUp) {
    // The word at +0x3C comes from 0x800ECF90 and has to be stored before the state table call, as
    // the row below checks at that call.
    const Values ready = {{self.u8(0x0B), 64},
                          {self.u8(0), 9},
                          {self.u16(0x80), {190, 380, 140, 260}},
                          {self.u8(0x70), 1},
                          {event, 0},
                          {self.u8(0x5E), 0},
                          {self.u16(0x54), {0, 2048, 0}},
                          {main_state, 1},
                          {self.u32(0x3C), 0x33334444}};
    // The 0xEE fill and the nonzero event and +0x5E bytes make the zeros in the expected result
    // prove real stores. If resident_800519E0 answers nonzero, nothing is written, so main state 0
    // tries the whole set-up again next time.
    play({"stage-f-01",
          0x80129C20,
          {self},
          {fill(self + 0x54, 6, 0xEE),
           {event, 5},
           {self.u8(0x5E), 7},
           {mem.u32(0x800ECFEC), 0x11112222},
           {mem.u32(0x800ECF90), 0x33334444}}},
         {
             {"set up",
              {},
              {},
              {{resident_800519E0, self, 15, 0x11112222, 0x80131B48},
               {resident_object_set_state_table, self, 0x8014005C, 0x801359FC, with({self.u32(0x3C), 0x33334444})},
               {resident_80041718, self, 21, 0}},
              only(ready)},
             {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
         });
}

TEST(SingleRoutineActor, Frames) {
    // The event byte is cleared in each frame of main state 1, whether or not it was acted on, so
    // an event that arrives during the reaction is lost rather than kept for later. For the
    // heading, atan2 gets 300 - 50 = 250 and 40 - 100 = -60; its answer 0x1234 is cut to 12 bits,
    // which leaves 0x234. In the ending row, main state 2 and the write of 8 come from the same
    // call, so neither holds up the other.
    play({"stage-f-01",
          0x80129C20,
          {self},
          {{main_state, 1},
           {self.s16(0x2E), 40},
           {self.s16(0x36), 50},
           {mem.s16(0x1F800160), 100},
           {mem.s16(0x1F800164), 300}}},
         {
             {"waiting, another event",
              {event, 1},
              {},
              frame_head + Calls{{resident_800518FC, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"event code 3 starts the reaction",
              {event, 3},
              {},
              frame_head
                  + Calls{{resident_80040D68, self, 0x80135A24, with({self.u8(0), 2})}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {self.u8(0), 2}, {phase, 1}, {reaction_step, 0}, {self.u8(0x70), 1}, {event, 0}})},
             {"the reaction ignores the event",
              {{phase, 1}, {event, 3}},
              {},
              frame_head + Calls{{resident_800518FC, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"a +0x71 of 255 ends the actor as the one-shot write is made",
              {{phase, 1}, {reaction_step, 1}, {self.u8(0x71), 255}, {self.u8(0x5E), 1}},
              {},
              frame_head + Calls{{resident_8004190C, self}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {main_state, 2}, {mem.u8(0x800E806C), 8}, {reaction_step, 2}, {event, 0}})},
             {"the heading every frame",
              {{phase, 1}, {reaction_step, 2}},
              {resident_atan2, 0x1234},
              frame_head
                  + Calls{{resident_8006CBA8, self + 0x2C}, {resident_atan2, 250, -60}, {resident_800518FC, self}},
              only({{self.u8(1), 1}, {mem.u16(0x800E7ED6), 0x234}, {event, 0}})},
             {"past the phases",
              {phase, 2},
              {},
              frame_head + Calls{{resident_800518FC, self}},
              only({{self.u8(1), 1}, {event, 0}})},
             {"main state 2 changes to 3", {main_state, 2}, {}, {}, only({main_state, 3})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {main_state, 7}, {}, {}, only()},
         });
}

TEST(SingleRoutineActor, SmallRoutines) {
    // The resident_8004190C calls run back to back within one call of the routine, and
    // resident_800518FC follows just once, after the last of them.
    play({"stage-f-01", 0x80129E88, {self}}, {{"four resident_8004190C calls",
                                               {},
                                               {},
                                               {{resident_8004190C, self},
                                                resident_8004190C,
                                                resident_8004190C,
                                                resident_8004190C,
                                                {resident_800518FC, self}},
                                               only(),
                                               1}});
    play({"stage-f-01", 0x80129ED8, {self}}, {{"sets +0x5E", {}, {}, {}, only({self.u8(0x5E), 1}), 1}});
    // The routine takes no arguments: it finds R through 0x800BF844 and L through R's +0xC0. Byte
    // +0x0D goes from 0x11 to 0x15, so its old bits are kept and 4 is added to them, while the
    // other two fields are plainly overwritten.
    play({"stage-f-01",
          0x80129EE8,
          {},
          {{mem.u32(0x800BF844), record_r}, {record_r.u32(0xC0), record_l}, {record_r.u8(0x0D), 0x11}}},
         {{"changes record R and the record L that its +0xC0 names",
           {},
           {},
           {},
           only({{record_r.u8(0x0D), 0x15}, {record_l.u8(0x3F), 237}, {record_r.u16(0x62), 16}}),
           1}});
    // The step is a single byte, so 255 + 1 gives 0 and nothing carries into the byte after it.
    play({"stage-f-01", 0x80129F1C, {self}},
         {{"the step wraps", {reaction_step, 255}, {}, {}, only({reaction_step, 0}), 1}});
}

// y rises towards -2676 in three phases: start, gain speed, then hold the speed until the end
// height. The routine returns 1 only on the call that arrives there.
TEST(SingleRoutineActor, MoveToTheEndHeight) {
    constexpr Place fall_phase = self.u8(0x78), speed = self.s16(0x4A), y = self.s16(0x32);
    // The speed is raised before it is used, so the starting call already moves y by 2, and 14 + 2
    // = 16 moves it by 16 in the call that reaches the limit. At the end, -2680 + 16 = -2664 would
    // overshoot and is set to -2676, while -2693 + 16 = -2677 is one unit short and returns 0.
    // Arrival leaves the phase at 2, and a phase of 3 does not touch y even beyond the end height.
    play({"stage-f-01", 0x80129F34, {self}},
         {
             {"starts", {y, -2700}, {}, {}, only({{speed, 2}, {self.s16(0x50), 2}, {fall_phase, 1}, {y, -2698}}), 0},
             {"reaches the speed limit",
              {{fall_phase, 1}, {speed, 14}, {self.s16(0x50), 2}, {y, -3000}},
              {},
              {},
              only({{speed, 16}, {fall_phase, 2}, {y, -2984}}),
              0},
             {"reaches the end height",
              {{fall_phase, 2}, {speed, 16}, {y, -2680}},
              {},
              {{resident_80074590, 3, 0, 0}},
              only({y, -2676}),
              1},
             {"short of the end height", {{fall_phase, 2}, {speed, 16}, {y, -2693}}, {}, {}, only({y, -2677}), 0},
             {"past the phases", {{fall_phase, 3}, {y, -2000}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
