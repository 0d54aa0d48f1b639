/*
 * Plays single calls of a sequence that picks a side, turns, slides backwards, lets a child out
 * and waits. The step byte at +6 chooses the part to run: 0 picks the side, 1 turns, 2 slides, 3
 * and 4 wait. The side byte left by step 0 is shared with the turn and the slide, which add half a
 * turn to the axis when it is 1. The rows answer the resident calls, so the checks are on
 * arguments, order and the fields left behind.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), status = record(1);
constexpr Address aim = 0x800782B0, resident_turn_direction = 0x80077768, resident_angle_approach = 0x800776F8,
                  resident_80041768 = 0x80041768, resident_80074590 = 0x80074590, spawn = 0x801175B8,
                  touches = 0x8010C948, chooser = 0x8010CA34, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  direction_probe = 0x80045CAC, resident_80041AC0 = 0x80041AC0, resident_800455C0 = 0x800455C0;
// The five words that placed puts at 0x80109160 go with steps 0 to 4, so step 5 lies past them and
// changes nothing. The positions x and z are 16.16 fixed point: a change of 65536 is one whole
// unit.
constexpr Place flags = self.u8(0), state = self.u8(5), step = self.u8(6), work_byte = self.u8(7),
                span_contact_byte = self.u8(0x29), x = self.s32(0x2C), z = self.s32(0x34), timer = self.u16(0x40),
                speed = self.s16(0x44), heading = self.u16(0x56), direction_contact_byte = self.u8(0x5F),
                axis = self.u16(0x60), kind = self.s16(0x64), side = self.u8(0xBE), status_halfword = status.u16(2),
                hold_flag = mem.u8(0x800BF809), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164),
                children = mem.u8(0x1F80025A);

// Axis 3000 against its side: the probes look along 5048, the facing target is 952.
const Values placed{{mem.u32(0x80109160), {0x8010F59C, 0x8010F614, 0x8010F688, 0x8010F8F0, 0x8010F930}},
                    {self.u32(0x38), status},
                    {self.s16(0x80), 90},
                    {self.s16(0x84), 170},
                    {self.s16(0x86), 270},
                    {ref_x, 700},
                    {ref_z, -300},
                    {axis, 3000},
                    {side, 1},
                    {state, 5},
                    {kind, 5}};
// A slide frame brakes by 128 first, from -8192 to -8064, and moves with the new speed. For x that
// is -8064 * 4096 / 16 = -2064384, or 31.5 units back. The sine part is taken away from z, so
// -8064 * 2048 / 16 raises z by 1032192.
const Values sliding{{step, 2}, {speed, -8192}, {heading, 952}};
// These are the queries of a slide frame with neither contact byte set. A byte that is already set
// skips its own query, and a hit of the first direction probe skips the second one. The probes get
// 5048 as it is, while the facing target is wrapped to a turn of 4096.
const Calls probes{{direction_probe, self, 90, 50, 5048},
                   {direction_probe, self, 90, -85, 5048},
                   {resident_80041AC0, self},
                   {resident_800455C0, self, 0, 180, 5048}};
// A contact leaves the sequence for state 1. The timer is still 9 afterwards because that frame is
// not counted, and flags must already be 2 when resident_80041768 is called.
const Values contact_holds{{flags, 2}, {state, 1}, {step, 1}, {work_byte, 0}, {timer, 9}};

// Step 0 normally runs on into the turn within the same call. With two children about it sets the
// timer to 1 and goes to step 3 instead, so nothing slides or spawns. The answer of aim is handed
// on as a signed halfword: 0x8F00 - 0x10000 = -0x7100.
TEST(RetreatAndSpawn, ChoosesTurnsSlidesSpawnsAndWaits) {
    // Braking stops at 0, so -64 + 128 does not become 64. A wait ends in the call that finds its
    // timer at 1. In step 4 the timer is looked at before it is counted: 10 makes no contact test,
    // 9 does. At the end, kind 2 keeps the state and goes back to step 0, and since kind is
    // cleared the same 2 cannot ask for another round.
    play(
        {"stage-m", 0x8010F544, {self}, placed},
        {
            {"does nothing while the hold flag is set", {{hold_flag, 1}, {step, 1}}, {}, {}, only()},
            {"no sub-state 5", {step, 5}, {}, {}, only()},
            {"takes the far side and turns in the same call",
             {{step, 0}, {heading, 100}, {side, 0}},
             {{aim, 0x8F00}, {resident_turn_direction, 7}, {resident_angle_approach, 356}},
             {{aim, self + 0x2C, 700, -300},
              {resident_turn_direction, -0x7100, 3000, 0},
              {resident_angle_approach, 952, 100, 256}},
             only({{side, 1}, {step, 1}, {heading, 356}})},
            {"two children about: only the waits",
             {{step, 0}, {children, 2}},
             {},
             {aim, resident_turn_direction},
             only({{side, 0}, {timer, 1}, {step, 3}})},
            {"facing the target starts the slide",
             {{step, 1}, {side, 0}, {heading, 2900}},
             {resident_angle_approach, 3000},
             {{resident_angle_approach, 3000, 2900, 256}, {resident_80041768, self, 12, 5}},
             only({{heading, 3000}, {speed, -8192}, {step, 2}})},
            {"the first slide frame moves after braking, probes and sets the span contact byte",
             sliding + Values{{x, 0x100000}, {z, 0x200000}},
             {{resident_cos, 4096}, {resident_sin, 2048}, {resident_800455C0, 0x101}, {resident_angle_approach, 952}},
             Calls{{resident_cos, 952}, {resident_sin, 952}} + probes + Calls{{resident_angle_approach, 952, 952, 256}},
             only({{speed, -8064}, {x, 0x100000 - 2064384}, {z, 0x200000 + 1032192}, {span_contact_byte, 0x81}})},
            {"a span answer without bit 0 leaves the byte 0",
             sliding,
             {{resident_800455C0, 2}, {resident_angle_approach, 952}},
             {etc, {resident_800455C0, self}, resident_angle_approach},
             only({{speed, -8064}, {x, any}, {z, any}, {span_contact_byte, 0}})},
            {"a hit of the first direction probe marks the side",
             sliding + Values{{span_contact_byte, 1}},
             {{direction_probe, 1}, {resident_angle_approach, 952}},
             {resident_cos, resident_sin, {direction_probe, self, 90, 50}, resident_80041AC0, resident_angle_approach},
             only({{speed, -8064}, {x, any}, {z, any}, {direction_contact_byte, 3}})},
            {"the slide stops at 0 and status halfword 9 lets the child out",
             {{step, 2}, {speed, -64}, {direction_contact_byte, 2}, {span_contact_byte, 1}, {status_halfword, 9}},
             {resident_angle_approach, 952},
             {resident_cos,
              resident_sin,
              resident_80041AC0,
              resident_angle_approach,
              {resident_80074590, 134, 0, 0, with({step, 3})},
              {spawn, self, 0, 1}},
             only({{speed, 0}, {heading, 952}, {step, 3}, {timer, 40}})},
            {"a status halfword past 9 keeps it sliding",
             {{step, 2}, {direction_contact_byte, 2}, {span_contact_byte, 1}, {status_halfword, 10}, {heading, 952}},
             {resident_angle_approach, 952},
             {resident_cos, resident_sin, resident_80041AC0, resident_angle_approach},
             only()},
            {"first wait counts", {{step, 3}, {timer, 5}}, {}, {}, only({timer, 4})},
            {"first wait ends with resident_80041768 (0, 6)",
             {{step, 3}, {timer, 1}},
             {},
             {{resident_80041768, self, 0, 6, with({step, 4})}},
             only({{step, 4}, {timer, 60}})},
            {"no contact test with 10 frames left", {{step, 4}, {timer, 10}}, {touches, 1}, {}, only({timer, 9})},
            {"the contact test from 9 frames left", {{step, 4}, {timer, 9}}, {}, {{touches, self}}, only({timer, 8})},
            {"a contact late in the final wait",
             {{step, 4}, {timer, 9}},
             {touches, 1},
             {{touches, self}, {resident_80041768, self, 3, 4, with({flags, 2})}, {chooser, self}},
             only(contact_holds)},
            {"the final wait ends in state 0",
             {{step, 4}, {timer, 1}},
             {},
             {{touches, self}},
             only({{timer, 0}, {state, 0}, {step, 0}, {kind, 0}})},
            {"action kind 2 runs the sequence once more",
             {{step, 4}, {timer, 1}, {kind, 2}},
             {},
             {{touches, self}},
             only({{timer, 0}, {step, 0}, {kind, 0}})},
        });
}

}  // namespace
}  // namespace test
