/*
 * Follows the actor along its path. One routine adds speed and steps to the position, a second
 * makes it rise until there is contact, a third turns it, and the sub-state 1 worker calls them in
 * a fixed order. The worker's own step byte goes from rising to a speed ramp, and the contact byte
 * decides whether the ramp runs. The last test pins the order of loads and stores, including
 * values that are stored and then replaced.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked = record(2), part0 = record(3), target = record(4);
// The speed is signed, and its sign also sets the direction of the spin.
constexpr Place speed = self.s16(0x44), step_y = self.s16(0x4A), spin = self.u16(0x54), vertical_mode = self.u8(0xBF),
                contact = self.u8(0x29), step_06 = self.u8(6), rise = self.u8(7), side_and_target = self.u8(0x5F);
constexpr Address place_on_base = 0x80110EE4, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  rise_step = 0x80126040;

TEST(PathBoundActor, MotionSteps) {
    // The x and z words move by step times speed: 3 * -16 = -48 and -2 * -16 = 32. The spin moves
    // by speed / 16 and stays within 12 bits, so 0 - 1 becomes 4095. In vertical mode the y step
    // counts in 1/256 units, so -512 takes 10 to 8.
    play({"stage-d-22", 0x80126138, {self}, {{speed, -16}, {self.s16(0x48), 3}, {self.s16(0x4C), -2}}},
         {
             {"no contact: y steps by 8",
              {},
              {},
              {},
              only({{self.s32(0x2C), -48}, {self.s32(0x34), 32}, {self.s16(0x32), 8}, {spin, 4095}})},
             {"with contact: y moves by the speed",
              {{contact, 1}, {step_y, 5}, {spin, 20}},
              {},
              {},
              {{self.s32(0x30), -80}, {spin, 19}}},
             {"vertical mode: y moves by its step alone",
              {{vertical_mode, 1}, {step_y, -512}, {self.s16(0x32), 10}},
              {},
              {},
              {self.s16(0x32), 8}},
         });
    // The same routine in another module; a speed of 16 turns the spin forward by 1.
    play({"stage-d-72", 0x80126138, {self}, {{speed, 16}}}, {{"the copy", {}, {}, {}, {spin, 1}}});
    // While the y step is negative it just grows by 512, and -1 may end at 511 without starting
    // the rise proper; the next call does that. From then on the step is capped at 8192, and
    // contact ends the rise with answer 1. The step keeps its last value and the rise byte stays
    // 1, so the caller has to reset what it needs.
    play({"stage-d-22", 0x80126040, {self}},
         {
             {"no such step", {{rise, 2}, {contact, 1}}, {}, {}, only(), 0},
             {"a negative y step grows by 512", {step_y, -1}, {}, {}, only({step_y, 511}), 0},
             {"first step, y step not negative", {}, {}, {}, only({{vertical_mode, 2}, {rise, 1}, {step_y, 512}}), 0},
             {"held at the limit", {{rise, 1}, {step_y, 8000}}, {}, {}, only({step_y, 8192}), 0},
             {"contact ends the rise",
              {{rise, 1}, {contact, 1}, {vertical_mode, 2}},
              {},
              {},
              only({{step_y, 512}, {vertical_mode, 0}}),
              1},
         });
    // The +0x46 byte 3 is passed as 3 * 16 = 48. The y step of -6144 lifts the actor off, and
    // clearing +0x2B keeps the turn from being repeated on the next call.
    play({"stage-d-22", 0x801260CC, {self}, {{self.u8(0x46), 3}, {self.s16(0x56), -5}, {self.u8(0x2B), 1}}},
         {
             {"turn test non-zero",
              {},
              {0x80077768, 1},
              {{0x80077768, 48, -5, 0}},
              only({{speed, -2048}, {side_and_target, 1}, {step_y, -6144}, {vertical_mode, 1}, {self.u8(0x2B), 0}}),
              1},
             {"turn test zero",
              {},
              {},
              {0x80077768},
              only({{speed, 2048}, {step_y, -6144}, {vertical_mode, 1}, {self.u8(0x2B), 0}}),
              1},
         });
}

TEST(PathBoundActor, SubState1Worker) {
    const Values scene = {{self.u32(0x10), parent}, {parent.u32(0xC4), linked}, {self.u32(0xC0), part0}};
    // Motion comes before place_on_base, whose answer becomes the contact byte, so the steps after
    // it see this frame's contact.
    const Calls moves = {{0x80126138, self}, {place_on_base, self}};
    // The linked angle sets the y step as its sine / 16 (0x800 gives 0x80) and the sign of the
    // ramp: 100 adds 256 to the speed, 3000 takes 256 off, up to 4096 either way. A speed of
    // exactly 0 leaves the side at 1. The tilt is -cosine * 40 / 4096 rounded up, so -2896 gives
    // 28.3 and is stored as 29. It applies for spins from 1024 to 3072; outside them the old value
    // 5 must be cleared. Step byte 2 keeps the rise and the ramp out of the tilt cases.
    play(
        {"stage-d-22", 0x801255CC, {self}, scene},
        {
            {"arrives",
             {{self.u8(0x5E), 3},
              {side_and_target, 1},
              {parent.u32(0xCC), target},
              {part0.u16(2), 9},
              {target.u8(0x3E), 1},
              {step_06, 1},
              {rise, 1}},
             {place_on_base, 1},
             moves,
             only(
                 {{contact, 1}, {part0.u16(2), 0}, {target.u8(0x3E), 0x41}, {self.u8(5), 2}, {step_06, 0}, {rise, 0}})},
            {"turns when the turn flag is set",
             {{self.u8(0x2B), 1}, {step_06, 1}, {rise, 1}},
             {},
             {moves, {0x801260CC, self}},
             only({{step_06, 0}, {rise, 0}})},
            {"rise step",
             {linked.s16(8), 512},
             {{rise_step, 1}, {resident_sin, 0x800}},
             {moves, rise_step, {resident_sin, 512}},
             only({{step_y, 0x80}, {step_06, 1}})},
            {"no contact, no speed ramp", {{step_06, 1}, {speed, 100}}, {}, moves, only()},
            {"speed ramp held at 4096",
             {{step_06, 1}, {speed, 4000}, {side_and_target, 1}, {linked.s16(8), 100}},
             {{place_on_base, 1}, {resident_sin, 0}},
             {moves, {resident_sin, 100}},
             only({{contact, 1}, {speed, 4096}, {side_and_target, 0}, {step_y, 0}})},
            {"speed ramp down to 0",
             {{step_06, 1}, {speed, 256}, {side_and_target, 1}, {linked.s16(8), 3000}},
             {{place_on_base, 1}, {resident_sin, 0}},
             {moves, resident_sin},
             only({{contact, 1}, {speed, 0}})},
            {"tilts by the spin",
             {{spin, 2048}, {step_06, 2}},
             {resident_cos, -4096},
             {moves, {resident_cos, 2048}},
             only({part0.u16(2), 40})},
            {"a negative cosine tilts the same way",
             {{spin, 1024}, {step_06, 2}},
             {resident_cos, -2896},
             {moves, resident_cos},
             only({part0.u16(2), 29})},
            {"no tilt above 3072", {{spin, 3073}, {step_06, 2}, {part0.u16(2), 5}}, {}, moves, only({part0.u16(2), 0})},
            {"no tilt below 1024", {{spin, 1023}, {step_06, 2}, {part0.u16(2), 5}}, {}, moves, only({part0.u16(2), 0})},
            {"event recorded", {{step_06, 2}, {self.s16(0x60), 1}}, {}, {moves, {0x8006CBA8, self + 0x2C}}, only()},
        });
}

// The rise and the speed ramp test the sum that they stored, and the tilt reads the spin once.
TEST(PathBoundActor, StepsTestWhatTheyStored) {
    // The sum 8512 goes to memory before the limit replaces it, so two stores are expected and the
    // contact byte is read after both.
    play({"stage-d-22", 0x80126040, {self}},
         {{.name = "held at the limit",
           .given = {{rise, 1}, {step_y, 8000}},
           .accesses = {load(rise), load(step_y), store(step_y, 8512), store(step_y, 8192), load(contact)}}});
    const Values scene = {{self.u32(0x10), parent}, {parent.u32(0xC4), linked}, {self.u32(0xC0), part0}};
    // The side is chosen from the speed loaded again after the limit, not from the sum held before
    // it. The y step is stored first, before the speed is read.
    play({"stage-d-22", 0x801255CC, {self}, scene},
         {{.name = "the speed ramp up, held at 4096",
           .given = {{step_06, 1}, {speed, 4000}, {linked.s16(8), 100}},
           .answers = {place_on_base, 1},
           .accesses = {etc, resident_sin, store(step_y), load(speed), store(speed, 4256), store(speed, 4096),
                        load(speed), store(side_and_target, 0), load(spin), etc}},
          {.name = "the speed ramp down, held at -4096",
           .given = {{step_06, 1}, {speed, -4000}, {linked.s16(8), 3000}},
           .answers = {place_on_base, 1},
           .accesses = {etc, resident_sin, store(step_y), load(speed), store(speed, -4256), store(speed, -4096),
                        load(speed), store(side_and_target, 1), load(spin), etc}},
          {.name = "tilts",
           .given = {{step_06, 2}, {spin, 2048}},
           .accesses = {etc, load(step_06), load(spin), resident_cos, etc}}});
}

}  // namespace
}  // namespace test
