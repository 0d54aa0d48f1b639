// The arc with its sine hold, and the arc without horizontal movement; both end in a run to contact.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

constexpr Address computed_arc = 0x801240E4, computed_arc_without_horizontal_movement = 0x801244DC,
                  resident_atan2 = 0x80085690, resident_sin = 0x80083E80, resident_8003116C = 0x8003116C,
                  resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250, resident_80049674 = 0x80049674,
                  resident_80049760 = 0x80049760;
// y_speed and y_acceleration are signed 16-bit values, while fine_y is 32 bits wide and takes the
// speed times 256. hold_countdown and hold_phase_angle matter to the sine hold alone.
constexpr Place speed = self.s16(0x44), y_speed = self.s16(0x4A), y_acceleration = self.s16(0x50),
                fine_y = self.s32(0x30), frame_count = self.s16(0x6A), hold_countdown = self.u16(0x40),
                hold_phase_angle = self.s16(0x42);

// Object and main actor start in the same zone, because the resident_80074590 call is expected
// only then; a case sets zone 5 to see it left out. `given` is added last, on top of these
// defaults.
Scene scene(Address start, Values given = {}, Answers answers = {}) {
    return {"stage-z-01",
            start,
            {self},
            Values{{zone, 4}, {main_actor_zone, 4}, {self.s16(0x84), {80, 144}}} + given,
            answers};
}

TEST(PhaseObjectArcs, SetUp) {
    // Expected even when the zones differ, so the other-zone case uses this list alone.
    const Calls aiming{resident_atan2, etc, {resident_80077C40, self, table_80142108, 3}};
    // The speeds fit -215040 and 102400 divided by the frame count and truncated: 31 frames give
    // -6936 and 3303, 13 frames give -16541 and 7876. The acceleration is the negated y speed
    // divided by the count again, 6936 / 31 = 223. A count of 0 does not trap: the MIPS divide
    // yields 1 for a negative dividend and -1 otherwise, hence y speed 1, speed -1, and then -1 /
    // 0 = 1 for the acceleration.
    play(scene(computed_arc, {speed, 5}),
         {{"arc",
           {},
           {},
           aiming + Calls{{resident_80074590, 138, 0, -20}},
           only({{sub_state, 1},
                 {frame_count, 31},
                 {y_speed, -6936},
                 {speed, 3303},
                 {y_acceleration, 223},
                 {self.u8(0xBE), any},
                 {self.u8(0x46), any}})},
          {.name = "arc, n held at 19",
           .given = {level, 7},
           .holds = {{frame_count, 13}, {y_speed, -16541}, {speed, 7876}, {y_acceleration, 1272}}},
          {.name = "arc, a frame count of 0",
           .given = {mem.s32(0x800BF85C), 31},
           .holds = {{frame_count, 0}, {y_speed, 1}, {speed, -1}, {y_acceleration, 1}}},
          {"arc in another zone", {zone, 5}, {}, aiming},
          {.name = "beyond the arc's steps", .given = {sub_state, 4}, .calls = {}, .holds = only()}});
    // The same vertical numbers as the arc above, but the 5 placed in `speed` must survive. This
    // variant has one step fewer, so sub_state 3 is already past its end.
    play(scene(computed_arc_without_horizontal_movement, {speed, 5}),
         {{"arc without horizontal movement",
           {},
           {},
           aiming + Calls{{resident_80074590, 138, 0, -20}},
           {{sub_state, 1}, {frame_count, 31}, {y_speed, -6936}, {speed, 5}, {y_acceleration, 223}}},
          {.name = "beyond the arc without horizontal movement's steps",
           .given = {sub_state, 3},
           .calls = {},
           .holds = only()}});
}

TEST(PhaseObjectArcs, ArcSineHoldAndRunToContact) {
    // One run from here moves fine_y by the old speed, -100 * 256 = -0x6400, to 0xF9C00, and only
    // then raises the speed to -50.
    const Values flying{{y_speed, -100}, {y_acceleration, 50}, {fine_y, 0x100000}};
    const Calls contact{{resident_8004766C, self}, {resident_80049250, self, 0, 64}};
    // The arc ends on the speed from before the acceleration: 1 goes on to the sine hold, while 0
    // stays although it becomes 50. The hold advances its angle by 128 before asking for the sine,
    // and the answer 10 adds 10 * 128 = 0x500 to fine_y. Its end doubles the acceleration from 50
    // to 100. In the run to contact, 0x7F00 + 0x200 would not fit a signed halfword and is held at
    // 0x7FFF, while the move still uses 0x7F00. Contact is answered with 1 by default, so the
    // cases that keep falling answer 0.
    play(scene(computed_arc, flying, {{step_and_probe, 3}, {resident_80049250, 1}, {resident_sin, 10}}),
         {{"arc, y speed negative",
           {sub_state, 1},
           {},
           {{step_and_probe, self, 1}},
           only({{probe_answer, 3}, {y_speed, -50}, {fine_y, 0xF9C00}})},
          {.name = "arc to the sine hold",
           .given = {{sub_state, 1}, {y_speed, 1}},
           .holds = {{y_speed, 51}, {sub_state, 2}, {hold_countdown, 60}, {hold_phase_angle, 0}}},
          {.name = "arc, y speed 0", .given = {{sub_state, 1}, {y_speed, 0}}, .holds = {{y_speed, 50}, {sub_state, 1}}},
          {"sine hold",
           {{sub_state, 2}, {hold_countdown, 60}, {hold_phase_angle, 0}},
           {},
           {{resident_sin, 128}},
           only({{hold_countdown, 59}, {hold_phase_angle, 128}, {fine_y, 0x100500}})},
          {"sine hold ends",
           {{sub_state, 2}, {hold_countdown, 1}, {hold_phase_angle, 128}},
           {},
           {{resident_sin, 256}},
           {{hold_countdown, 0}, {sub_state, 3}, {y_acceleration, 100}}},
          {"run to contact",
           {{sub_state, 3}, {y_speed, 300}},
           {{resident_80049250, 0}},
           contact + Calls{resident_80049760},
           {{y_speed, 350}, {fine_y, 0x112C00}, {sub_state, 3}}},
          {.name = "run to contact held at 0x7FFF",
           .given = {{sub_state, 3}, {y_speed, 0x7F00}, {y_acceleration, 0x200}},
           .answers = {{resident_80049250, 0}},
           .holds = {{y_speed, 0x7FFF}, {fine_y, 0x8F0000}}},
          {"contact ends the phase",
           {{sub_state, 3}, {mem.u16(0x1F8001A0), 0x900}, {self.u8(0x46), 1}},
           {},
           contact + Calls{resident_80049674, resident_80074590, {resident_8003116C, 0, self + 0x2C, -50}},
           {{state, 10}, {sub_state, 0}, {self.u16(0x56), 0x100}, {self.u16(0x60), 0x900}}},
          {"contact in another zone",
           {{sub_state, 3}, {zone, 5}},
           {},
           contact + Calls{resident_80049674, resident_8003116C}}});
    // Without a sine hold, the end of the arc itself doubles the acceleration and goes straight to
    // the run to contact, which is sub_state 2 here instead of 3.
    play(scene(computed_arc_without_horizontal_movement, flying, {{resident_80049250, 1}}),
         {{.name = "arc without horizontal movement, y speed negative",
           .given = {sub_state, 1},
           .holds = only({{y_speed, -50}, {fine_y, 0xF9C00}})},
          {.name = "arc without horizontal movement to the run to contact",
           .given = {{sub_state, 1}, {y_speed, 1}},
           .holds = {{y_speed, 51}, {sub_state, 2}, {y_acceleration, 100}}},
          {"arc without horizontal movement's run to contact held at 0x7FFF",
           {{sub_state, 2}, {y_speed, 0x7F00}, {y_acceleration, 0x200}},
           {{resident_80049250, 0}},
           contact + Calls{resident_80049760},
           {{y_speed, 0x7FFF}, {fine_y, 0x8F0000}}},
          {"contact ends the arc without horizontal movement",
           {sub_state, 2},
           {},
           contact + Calls{resident_80049674, resident_80074590, resident_8003116C},
           {{state, 10}, {sub_state, 0}}}});
}

}  // namespace
}  // namespace test::phase_object
