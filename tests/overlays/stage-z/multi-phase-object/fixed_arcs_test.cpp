// The two fixed arcs, and the return to the active state at contact.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Runs two entry points, 0x80124828 and 0x80124FE4, one frame per row and compares the fields,
// calls and results left behind. Their set-up frames differ and are checked separately. From sub
// state 1 onward both play the same rows, so a change to the shared arc must hold for both
// addresses. Sub state 1 rises, sub state 2 runs on until the contact test answers, and contact
// hands over to the state that choose_next_action returns.
constexpr Address fixed_arc = 0x80124828, fixed_arc_80124FE4 = 0x80124FE4, resident_turn_direction = 0x80077768,
                  resident_8003116C = 0x8003116C, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250,
                  resident_80049674 = 0x80049674, resident_80049760 = 0x80049760;
constexpr Place speed = self.s16(0x44), y_speed = self.s16(0x4A), y_acceleration = self.s16(0x50),
                fine_y = self.s32(0x30), angle_58 = self.u16(0x58), sense = self.u8(0xBE);

Scene scene(Address start, Values given = {}, Answers answers = {}) {
    return {"stage-z-01", start, {self}, Values{{self.s16(0x84), {80, 144}}} + given, answers};
}

TEST(PhaseObjectFixedArcs, SetUp) {
    // The expected first argument 0x210 is the collision bits 0x21 times 16. Speed starts at 5 so
    // that the store of 0 shows, and type byte 66 replaces that 0 with 0x6C0.
    play(scene(fixed_arc, {{collision_bits, 0x21}, {self.s16(0x60), 99}, {speed, 5}},
               {{resident_turn_direction, 0x301}}),
         {{"the arc of 0x80124828",
           {},
           {},
           {{resident_turn_direction, 0x210, 99, 0}, {resident_80074590, 139, 0, -40}},
           only({{sub_state, 1}, {y_speed, -9728}, {y_acceleration, 512}, {sense, 1}, {speed, 0}})},
          {.name = "the arc of 0x80124828, +2 at 66", .given = {self.u8(2), 66}, .holds = {speed, 0x6C0}},
          {.name = "beyond its steps", .given = {sub_state, 3}, .calls = {}, .holds = only()}});
    play(scene(fixed_arc_80124FE4, {{main.u8(0x147), 3}}),
         {{.name = "the arc of 0x80124FE4",
           .given = {},
           .holds = only({{sub_state, 1}, {y_speed, -8192}, {y_acceleration, 512}, {sense, 1}, {speed, 0x800}})},
          {.name = "the arc of 0x80124FE4, bit 0 of the main actor's +0x147 clear",
           .given = {main.u8(0x147), 2},
           .holds = {sense, 0}},
          {.name = "beyond its steps", .given = {sub_state, 3}, .calls = {}, .holds = only()}});
}

// Position moves by the old y speed times 256 before the acceleration is added: -9728 moves it,
// then -9728 + 512 leaves -9216. The arc ends only on a positive new speed, so -512 gives 0 and
// stays, while -511 gives 1 and goes on. No cap applies later: 0x7E00 + 0x200 is stored as 0x8000.
const Rows arc_steps{
    {"arc",
     {sub_state, 1},
     {},
     {{step_and_probe, self, 1}},
     only({{angle_58, 0x300}, {y_speed, -9216}, {fine_y, 0x100000 - 9728 * 256}})},
    {.name = "arc, new y speed 0", .given = {{sub_state, 1}, {y_speed, -512}}, .holds = {{y_speed, 0}, {sub_state, 1}}},
    {.name = "arc, new y speed positive",
     .given = {{sub_state, 1}, {y_speed, -511}},
     .holds = {{y_speed, 1}, {sub_state, 2}}},
    {"run to contact, the contact test answering 0",
     {{sub_state, 2}, {y_speed, 0x7E00}},
     {{resident_80049250, 0}},
     {step_and_probe, resident_8004766C, {resident_80049250, self, 0, 64}, {resident_80049760, self}},
     {{y_speed, 0x8000}, {sub_state, 2}}},
    {"contact",
     {{sub_state, 2}, {main_state, 2}, {self.u8(7), 9}, {mem.u16(0x1F8001A0), 0x900}},
     {},
     {step_and_probe,
      resident_8004766C,
      resident_80049250,
      {resident_80049674, self},
      {choose_next_action, self},
      {resident_80074590, 137, 0, -20},
      {resident_8003116C, 0, self + 0x2C, -50}},
     {{self.u8(0), 1},
      {main_state, 1},
      {state, 5},
      {sub_state, 0},
      {self.u8(7), 0},
      {self.u16(0x56), 0x900},
      {self.u16(0x58), 0}}},
    {.name = "contact in another zone",
     .given = {{sub_state, 2}, {zone, 5}, {main_actor_zone, 4}},
     .calls = {etc, resident_80074590, resident_8003116C}}};

TEST(PhaseObjectFixedArcs, ArcThenRunToContact) {
    // From -9728, 19 frames of +512 reach 0 and the 20th leaves sub state 1.
    const Values flying{{y_speed, -9728}, {y_acceleration, 512}, {fine_y, 0x100000}, {angle_58, 0x100}};
    // The answer 0x105 is wider than the state byte, and the contact row expects only its low
    // byte, 5.
    play(scene(fixed_arc, flying, {{resident_80049250, 1}, {choose_next_action, 0x105}}), arc_steps);
    play(scene(fixed_arc_80124FE4, flying, {{resident_80049250, 1}, {choose_next_action, 0x105}}), arc_steps);
}

}  // namespace
}  // namespace test::phase_object
