// The sums behind the arcs and runs, and the two timed wait states that choose the next state.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Checks the arithmetic that turns a level and a frame count into speeds, and two wait routines
// that end by choosing the next state. The set-up routines divide by the frame count without
// guarding against 0 or a negative value, so the rows pin down those results too. The wait
// routines count wait_counter down one per call and then store the low byte of
// choose_next_action's answer as the state, with sub_state returned to 0.
constexpr Address set_up_arc = 0x80126788, set_up_arc_speed = 0x80126844, set_up_run = 0x80126880,
                  sized_wait_then_choose = 0x801269B8, long_wait_then_choose = 0x80126924;
constexpr Place frame_count = self.s16(0x6A), y_speed = self.s16(0x4A), y_acceleration = self.s16(0x50),
                speed = self.s16(0x44), speed_change = self.s16(0x4E), frame_shortening = mem.s32(0x800BF85C);

// The y speed fits -215040 divided by the frame count, and the acceleration is the negated speed
// divided by it again: at level 1 there are 28 frames, giving -7680 and 7680 / 28 = 274. Flag 1
// scales the dividend by 1.3. With -7 frames the signs cancel and the y speed turns positive,
// 0x7800.
TEST(PhaseObjectSetUps, ArcsAndRuns) {
    play({"stage-z-01", set_up_arc, {self, 0}},
         {{.name = "flag 0", .given = {}, .holds = only({{frame_count, 31}, {y_speed, -6936}, {y_acceleration, 223}})},
          {.name = "flag 1", .given = {a1, 1}, .holds = {{y_speed, -9017}, {y_acceleration, 290}}},
          {.name = "level 1",
           .given = {level, 1},
           .holds = {{frame_count, 28}, {y_speed, -7680}, {y_acceleration, 274}}},
          {.name = "a frame count of 0",
           .given = {{level, 7}, {frame_shortening, 13}},
           .holds = {{frame_count, 0}, {y_speed, 1}, {y_acceleration, 1}}},
          {.name = "a negative frame count",
           .given = {{level, 7}, {frame_shortening, 20}},
           .holds = {{frame_count, -7}, {y_speed, 0x7800}, {y_acceleration, 4388}}}});
    // The value is multiplied by 256 and divided by the frame count: 102400 / 31 = 3303. In the
    // last row the dividend is 0x80000000, and dividing it by -1 gives the same word back on MIPS,
    // so the stored low half is 0.
    play(
        {"stage-z-01", set_up_arc_speed, {self, 400}, {frame_count, 31}},
        {{.name = "horizontal speed", .given = {}, .holds = only({speed, 3303})},
         {.name = "a frame count of 0", .given = {frame_count, 0}, .holds = {speed, -1}},
         {.name = "a frame count of 0, a negative value", .given = {{frame_count, 0}, {a1, -400}}, .holds = {speed, 1}},
         {.name = "dividend 0x80000000 over -1", .given = {{frame_count, -1}, {a1, 0x00800000}}, .holds = {speed, 0}}});
    // The frame count is 33 less the level, held at 18, less frame_shortening. Level 19 with a
    // word of 15 therefore gives 33 - 18 - 15 = 0.
    play({"stage-z-01", set_up_run, {self, 640}},
         {{.name = "run", .given = {}, .holds = only({{speed, 9929}, {speed_change, -300}})},
          {.name = "level 18, n at 19", .given = {level, 18}, .holds = {{speed, 21845}, {speed_change, -1456}}},
          {.name = "a frame count of 0",
           .given = {{level, 19}, {frame_shortening, 15}},
           .holds = {{speed, -1}, {speed_change, -1}}}});
}

TEST(PhaseObjectSetUps, WaitsEndInAChoice) {
    // The wait is 16 less the level, and at level 16 the routine skips both the wait and the call
    // to resident_80077C40. The counter is decremented before it is compared with 0, so a counter
    // that is already 0 wraps to 0xFFFF and keeps waiting. When the wait ends, the choice is left
    // to the next call.
    play({"stage-z-01", sized_wait_then_choose, {self}, {}, {{choose_next_action, 0x104}}},
         {{"level 6",
           {level, 6},
           {},
           {{resident_80077C40, self, table_80142108, 0}},
           only({{wait_counter, 10}, {sub_state, 1}})},
          {.name = "level 7", .given = {level, 7}, .holds = {wait_counter, 9}},
          {.name = "level 15", .given = {level, 15}, .holds = {wait_counter, 1}},
          {.name = "level 16, no wait", .given = {level, 16}, .calls = {}, .holds = only({sub_state, 2})},
          {.name = "waiting", .given = {{sub_state, 1}, {wait_counter, 2}}, .holds = only({wait_counter, 1})},
          {.name = "waited",
           .given = {{sub_state, 1}, {wait_counter, 1}},
           .holds = only({{wait_counter, 0}, {sub_state, 2}})},
          {.name = "the wait counter wrapping from 0",
           .given = {{sub_state, 1}, {wait_counter, 0}},
           .holds = only({wait_counter, 0xFFFF})},
          {"choosing", {sub_state, 2}, {}, {{choose_next_action, self}}, only({{state, 4}, {sub_state, 0}})},
          {.name = "beyond its steps", .given = {sub_state, 3}, .calls = {}, .holds = only()}});
    // The counter must already hold 90 when resident_80077C40 is called. Unlike the sized wait,
    // this one makes its choice in the same call that brings the counter to 0. The answer 0x1FF is
    // stored as state 255.
    play({"stage-z-01", long_wait_then_choose, {self}, {}, {{choose_next_action, 0x1FF}}},
         {{"starting the wait",
           {},
           {},
           {{resident_80077C40, self, table_80142108, 9, with({wait_counter, 90})}},
           only({{wait_counter, 90}, {sub_state, 1}})},
          {.name = "waiting", .given = {{sub_state, 1}, {wait_counter, 2}}, .holds = only({wait_counter, 1})},
          {"then a choice",
           {{sub_state, 1}, {wait_counter, 1}, {state, 3}},
           {},
           {{choose_next_action, self}},
           only({{wait_counter, 0}, {state, 255}, {sub_state, 0}})},
          {.name = "beyond its steps", .given = {sub_state, 2}, .calls = {}, .holds = only()}});
}

}  // namespace
}  // namespace test::phase_object
