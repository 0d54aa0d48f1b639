// The rise, in y only, and the dive that follows it to contact.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Drives rise_and_dive through set-up, rise, dive and contact, checking the fields it leaves and
// the calls it makes. sub_state picks the step: 0 sets up, 1 rises until the y speed is no longer
// negative, and 2 dives until the contact test answers nonzero. Contact then puts the object in
// state 10 with sub_state back at 0. Both tests build on scene(), and their rows change a few
// inputs on top of it.
constexpr Address rise_and_dive = 0x80123880, resident_atan2 = 0x80085690, resident_8003116C = 0x8003116C,
                  resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250, resident_80049674 = 0x80049674,
                  resident_80049760 = 0x80049760;
// The height at +0x30 moves by the old y speed times 256 before the acceleration is added. From
// 0x100000 a y speed of -301 gives 0xED300, and the speed then becomes -1.
constexpr Place speed = self.s16(0x44), horizontal_acceleration = self.s16(0x4E), y_speed = self.s16(0x4A),
                y_acceleration = self.s16(0x50), fine_y = self.s32(0x30), frame_shortening = mem.s32(0x800BF85C),
                frame_count = self.s16(0x6A), dive_cycle = self.u16(0x40), dive_speed_mode = self.u8(0xBF);

// Both zones start at 4, so a row that sets zone alone to 5 puts the object and the main actor
// apart. Those rows expect no call to resident_80074590.
Scene scene(Values given = {}, Answers answers = {}) {
    return {"stage-z-01",
            rise_and_dive,
            {self},
            Values{{zone, 4}, {main_actor_zone, 4}, {self.s16(0x84), {80, 144}}} + given,
            answers};
}

// The frame count is 31 less 3 per level, with level 7 counting as 6, less frame_shortening: level
// 6 gives 31 - 18 = 13. The y speed fits -279552 / 13 = -21504, and 21504 / 13 truncates to the
// acceleration 1654. A shortening of 31 makes the divisor 0, and the fields then take the -1 or 1
// that a MIPS divide leaves, depending on the dividend's sign.
TEST(PhaseObjectRise, SetsUpIntoTheRise) {
    play(scene(),
         {{"toward",
           {},
           {},
           {resident_atan2, etc, {resident_80077C40, self, table_80142108, 3}, {resident_80074590, 138, 0, -20}},
           {{sub_state, 1},
            {frame_count, 31},
            {speed, 0},
            {horizontal_acceleration, 412},
            {y_speed, -9017},
            {y_acceleration, 290}}},
          {.name = "a high level",
           .given = {level, 6},
           .holds = {{frame_count, 13}, {horizontal_acceleration, 984}, {y_speed, -21504}, {y_acceleration, 1654}}},
          {.name = "n held at 19", .given = {level, 7}, .holds = {frame_count, 13}},
          {"in another zone", {zone, 5}, {}, {resident_atan2, etc, resident_80077C40}},
          {.name = "a frame count of 0",
           .given = {frame_shortening, 31},
           .holds = {{frame_count, 0}, {horizontal_acceleration, -1}, {y_speed, 1}, {y_acceleration, 1}}},
          {.name = "beyond its steps", .given = {sub_state, 3}, .calls = {}, .holds = only()}});
}

TEST(PhaseObjectRise, RisesThenDivesUntilContact) {
    // The last argument, 64, equals 144 - 80, the two halfwords that scene() places at +0x84.
    const Calls contact{{resident_8004766C, self}, {resident_80049250, self, 0, 64}};
    const Values diving{
        {sub_state, 2},     {speed, 100},       {horizontal_acceleration, 10}, {y_speed, 1000}, {y_acceleration, 300},
        {fine_y, 0x100000}, {frame_counter, 1}, {mem.u16(0x1F8001A0), 0x900}};
    // The rise ends when the new y speed is exactly 0, and the acceleration is tripled from 300 to
    // 900 for the dive. dive_speed_mode 0 adds the acceleration until the y speed passes 6144,
    // mode 1 takes off 256 per call until it falls below 4096, and mode 2 holds it. The horizontal
    // speed is clamped: 151 + 10 would be 161 but ends at 160. With the half-turn, 0x900 + 0x800
    // is cut to 12 bits, giving 0x100.
    play(scene(diving, {{resident_80049250, 0}}),
         {{.name = "rising",
           .given = {{sub_state, 1}, {y_speed, -301}},
           .holds = only({{y_speed, -1}, {fine_y, 0xED300}})},
          {"the rise ends",
           {{sub_state, 1}, {y_speed, -300}, {y_acceleration, 300}, {dive_cycle, 3}, {dive_speed_mode, 2}},
           {},
           {{resident_80077C40, self, table_80142108, 5}},
           {{sub_state, 2}, {y_acceleration, 900}, {dive_cycle, 0}, {dive_speed_mode, 0}}},
          {"diving",
           {},
           {},
           Calls{{step_and_probe, self, 1}} + contact + Calls{{resident_80049760, self}},
           {{speed, 110}, {y_speed, 1300}, {fine_y, 0x13E800}, {dive_speed_mode, 0}, {sub_state, 2}}},
          {"the cycle counter",
           {{frame_counter, 4}, {dive_cycle, 3}},
           {},
           {{resident_80077C40, self, table_80142108, 5}, etc},
           {dive_cycle, 0}},
          {.name = "at its speed limit", .given = {speed, 150}, .holds = {speed, 160}},
          {.name = "past its speed limit", .given = {speed, 151}, .holds = {speed, 160}},
          {.name = "mode 0, the y speed reaching 6145",
           .given = {y_speed, 5845},
           .holds = {{y_speed, 6145}, {dive_speed_mode, 1}}},
          {.name = "mode 0, the y speed at 6144",
           .given = {y_speed, 5844},
           .holds = {{y_speed, 6144}, {dive_speed_mode, 0}}},
          {.name = "mode 1, the y speed shrinking to 4096",
           .given = {{y_speed, 4352}, {dive_speed_mode, 1}},
           .holds = {{y_speed, 4096}, {dive_speed_mode, 1}}},
          {.name = "mode 1, the y speed reaching 4095",
           .given = {{y_speed, 4351}, {dive_speed_mode, 1}},
           .holds = {{y_speed, 4095}, {dive_speed_mode, 2}}},
          {.name = "mode 2, the y speed held",
           .given = {{y_speed, 4351}, {dive_speed_mode, 2}},
           .holds = {{y_speed, 4351}, {dive_speed_mode, 2}}},
          {"contact",
           {},
           {{resident_80049250, 1}},
           Calls{step_and_probe} + contact
               + Calls{resident_80049674, resident_80074590, {resident_8003116C, 0, self + 0x2C, -50}},
           {{state, 10}, {sub_state, 0}, {self.u16(0x56), 0x900}, {self.u16(0x60), 0x900}}},
          {.name = "contact with bit 0 of +0x46, the half-turn",
           .given = {self.u8(0x46), 1},
           .answers = {{resident_80049250, 1}},
           .holds = {self.u16(0x56), 0x100}},
          {"contact in another zone",
           {zone, 5},
           {{resident_80049250, 1}},
           Calls{step_and_probe} + contact + Calls{resident_80049674, resident_8003116C}}});
}

}  // namespace
}  // namespace test::phase_object
