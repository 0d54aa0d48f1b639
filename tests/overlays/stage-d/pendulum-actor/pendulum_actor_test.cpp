/*
 * Checks the routine at 0x80136158, which swings an actor about an angle and carries the main
 * actor along on contact. The angle sits in a second record reached through the actor's +0xC0, so
 * the tests link the two before a swing. Set-up runs straight on into a first swing when the gate
 * allows it, and later calls go on from the speed and angle left in memory. The speed a step
 * leaves in +0x64 is what the next step compares with to decide whether an effect starts or is
 * kept.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), angle_record = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C, resident_80048750 = 0x80048750,
                  resident_sin = 0x80083E80, resident_8007703C = 0x8007703C, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8, resident_80074AF0 = 0x80074AF0, resident_80074590 = 0x80074590,
                  resident_8007A624 = 0x8007A624;
// previous takes the new speed at the end of a running step, frozen or not. actor_gate holds the
// actor at 23 and lets it run at 24.
constexpr Place main_state = self.u8(4), sub = self.u8(5), speed = self.s16(0x44), angle = angle_record.s16(0xC),
                contact = self.u8(0x29), previous = self.s16(0x64), effect_handle = self.u32(0x68), z = self.s16(0x36),
                actor_gate = mem.u8(0x1F800207), frozen = mem.u8(0x800BF809), main_byte_2A = mem.u8(0x800E7EAA),
                main_z = mem.s16(0x800E7EB6);

TEST(PendulumActor, SetsUpAndStartsItsSwing) {
    // Set-up keeps the high bit of byte 0 (0x80 becomes 0x81) and saves the position: the halves
    // 10, 20 and 30 at +0x2E, +0x32 and +0x36 go to +0x90 on. The last of them, at +0x94, is the
    // rest z from which a swing is measured.
    const Values set_up = {{self.u16(0x80), 576}, {self.u16(0x82), 1152},  {self.u8(0), 0x81},
                           {main_state, 1},       {self.u16(0x56), 0x123}, {self.u16(0x90), {10, 20, 30}}};
    // The first swing starts from angle 256: the pull of 256 / 8 takes the speed from 0 to -32,
    // and -32 >> 8 = -1 makes the angle 255. A sine of 4096 counts as one and moves z by 832, from
    // 30 to 862. A nonzero answer from resident_80051B70 leaves the state at 0, so the next call
    // tries set-up again.
    play({"stage-d-16",
          0x80136158,
          {self},
          {{self.u32(0xC0), angle_record},
           {self.u8(0), 0x80},
           {self.s16(0x2E), {10, 0, 20, 0, 30}},
           {mem.u16(0x1F8001A0), 0x123},
           {contact, 1},
           {sub, 7},
           {effect_handle, 5}}},
         {
             {"resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 6}},
              only()},
             {"held",
              {actor_gate, 23},
              {},
              {{resident_80051B70, self, 12, 6}, {resident_8004766C, self}, {resident_80048750, self}},
              only(set_up + Values{{contact, 0}, {sub, 0}, {effect_handle, 0}})},
             {.name = "first swing at once",
              .given = {actor_gate, 24},
              .answers = {resident_sin, 4096},
              .calls = {resident_80051B70,
                        resident_8004766C,
                        resident_80048750,
                        {resident_sin, 255},
                        {resident_8007778C, self}},
              .holds = set_up + Values{{sub, 2}, {angle, 255}, {speed, -32}, {previous, -32}, {z, 862}}},
             {"state 2 hands it to resident_8007A624", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"state 3 too", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"unknown", {main_state, 4}, {}, {}, only()},
         });
}

TEST(PendulumActor, Swings) {
    // A step that ends held, so that only the swing shows.
    const Values swinging = {{main_state, 1}, {sub, 2}, {self.u32(0xC0), angle_record}, {self.u16(0x94), 500}};
    // The sine is 0 in these steps, so z stays at rest. The new speed is expected in previous as
    // well, and sub falls from 2 to 1 because the actor ends held.
    const auto step = [](const char* name, s16 from_speed, s16 from_angle, s16 to_speed, s16 to_angle) {
        return Row{.name = name,
                   .given = {{speed, from_speed}, {angle, from_angle}},
                   .holds = {{speed, to_speed}, {angle, to_angle}, {previous, to_speed}, {sub, 1}}};
    };
    // An eighth of the angle, rounded toward zero, is taken from the speed: -7 gives no pull, -8
    // gives 1. Speeds beyond 1280 either way also lose 32 and are capped at 16384. The angle moves
    // by speed >> 8, rounded down, so -1249 gives -5. At 1024 the angle stops and an outward speed
    // is cleared; from 1100 the speed -100 - 137 = -237 already points inward and is kept. When
    // pushed, z goes from 400 to 500 + 832 = 1332, and main_z gets the same 932: 100 becomes 1032.
    play({"stage-d-16", 0x80136158, {self}, swinging, {resident_sin, 0}},
         {
             step("limit keeps 1280", 1280, 0, 1280, 5),
             step("limit steps 1281", 1281, 0, 1249, 4),
             step("limit caps", 20000, 0, 16384, 64),
             step("limit steps -1281", -1281, 0, -1249, -5),
             step("limit caps below", -20000, 0, -16384, -64),
             step("no pull at -7", 0, -7, 0, -7),
             step("pull at -8", 0, -8, 1, -8),
             step("pull at 8", 0, 8, -1, 7),
             step("held at 1024", 8000, 1000, 0, 1024),
             step("held at -1024", -8000, -1000, 0, -1024),
             step("from 1100, held at 1024", -100, 1100, -237, 1024),
             {.name = "pushed",
              .given = {{contact, 1}, {self.s16(0x60), -3}, {self.u16(0x40), 9}, {main_z, 100}, {z, 400}},
              .answers = {resident_sin, 4096},
              .holds = {{speed, -1}, {angle, -1}, {z, 1332}, {main_z, 1032}, {contact, 0}, {self.u16(0x40), 0}}},
             {.name = "without the contact flag the main actor stays",
              .given = {{contact, 2}, {main_z, 100}},
              .holds = {{main_z, 100}, {contact, 0}, {z, 500}}},
             {.name = "frozen",
              .given = {{frozen, 1}, {speed, 300}, {angle, 10}, {contact, 1}},
              .calls = {},
              .holds = only({{previous, 300}, {sub, 1}})},
         });
}

TEST(PendulumActor, KeepsAnEffectWhileItsSpeedIsAbove255) {
    // Byte +0x01 at 1 lets the effect logic run. main_byte_2A at 31 selects resident_8007703C,
    // where 0 selects resident_8007778C and 34 selects neither.
    const Values running_step = {{main_state, 1},    {sub, 2},        {self.u32(0xC0), angle_record}, {actor_gate, 24},
                                 {main_byte_2A, 31}, {self.u8(1), 1}, {effect_handle, 0x77}};
    // The angle starts at 0, so a speed of 300 or 400 makes the sine's argument 1 (speed >> 8),
    // and -255 makes it -1.
    const Calls calls = {{resident_sin, 1}, {resident_8007703C, self}, {resident_800517F8, self}};
    // Crossing from 200 to 300 hands the old handle to resident_80074AF0 before the new one
    // overwrites it; from 300 to 400 the handle is kept, and at -255 it is handed over and zeroed.
    // A frozen step skips the sine and the effect but still records the speed. Byte 0x800BF816 at
    // 1 holds the actor after its swing although the gate is at 24.
    play({"stage-d-16", 0x80136158, {self}, running_step, {{resident_sin, 0}, {resident_80074590, 0x99}}},
         {
             {"rises above 255",
              {{speed, 300}, {previous, 200}},
              {},
              calls + Calls{{resident_80074AF0, 0x77}, {resident_80074590, 129, 0, 0}},
              {{effect_handle, 0x99}, {previous, 300}}},
             {"still above 255", {{speed, 400}, {previous, 300}}, {}, calls, {{effect_handle, 0x77}, {previous, 400}}},
             {"255 or less",
              {{speed, -255}, {previous, 300}},
              {},
              {{resident_sin, -1}, resident_8007703C, resident_800517F8, {resident_80074AF0, 0x77}},
              {{effect_handle, 0}, {previous, -255}}},
             {"byte +0x01 clear",
              {{speed, 400}, {self.u8(1), 0}},
              {},
              {{resident_sin, 1}, {resident_8007703C, self}},
              {{effect_handle, 0x77}, {previous, 400}}},
             {"main actor byte +0x2A at 34: no call",
              {{speed, 400}, {self.u8(1), 0}, {main_byte_2A, 34}},
              {},
              {{resident_sin, 1}}},
             {"other values of byte +0x2A",
              {{speed, 400}, {self.u8(1), 0}, {main_byte_2A, 0}},
              {},
              {{resident_sin, 1}, {resident_8007778C, self}}},
             {"frozen: no effect logic",
              {{speed, 400}, {frozen, 1}},
              {},
              {{resident_8007703C, self}, {resident_800517F8, self}},
              {{effect_handle, 0x77}, {previous, 400}}},
             {"byte 0x800BF816 at 1",
              {{mem.u8(0x800BF816), 1}, {speed, 400}},
              {},
              {{resident_sin, 1}},
              only({{sub, 1}, {previous, 400}, {angle, 1}})},
             {"unknown sub-state", {sub, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
