/*
 * Plays the routine that runs the actor while main_state is 2, choosing a case by the state byte
 * at +5 through a twelve-word table. The settling case shakes off a push and, when its hover
 * answers 1, returns the actor to main_state 1; the glide keeps it inside a zone; the two falls
 * end in main_state 3, which the dispatcher treats as the ending. Each case uses the byte at +6
 * for its own steps, with 0 as the set-up that runs on into the first frame.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address shade = 0x80077E20, follow = 0x8004766C, ground = 0x80049674, sound = 0x80074590, push = 0x800331D8,
                  rand_ = 0x8009A450, probe = 0x80049250, roaming_hover = 0x80116740, anchored_hover = 0x80118F90,
                  travel = 0x80116620, sin_ = 0x80083E80, settle_check = 0x80080750, follower = 0x80123F28,
                  turn = 0x80077768, touch = 0x800495DC, land = 0x800315D4, held_test = 0x800777FC, model = 0x800518FC,
                  start = 0x80077C40;
// The half called rate changes its meaning with the state: settling stores an angle in it, while
// the glide and the falls use it as vertical speed.
constexpr Place main_state = self.u8(4), state = self.u8(5), sub = self.u8(6), countdown = self.u16(0x42),
                rate = self.s16(0x50), speed = self.s16(0x4E), bits = self.u16(0x66), angle = mem.u16(0x1F8001A0),
                contact = self.u8(0x29);
// The settle entry for states 0, 4 and 5, the glide for 1, the two falls for 2 and 3.
const Values cases{{mem.u32(0x80109854),
                    {0x801169E0, 0x80116CB8, 0x80116F54, 0x80116F78, 0x801169E0, 0x801169E0, 0x801169E0, 0x801169E0,
                     0x801169E0, 0x801169E0, 0x801169E0, 0x801169E0}},
                   {self.u32(0xC4), linked},
                   {self.u8(0x2A), 5}};

TEST(HandedOver, SettlesBackUnderItsOwnControl) {
    // A first frame in state 4 sets 60 and counts at once, leaving 59; running out moves on to
    // state 0 and hovers in the same call. Damping keeps 15/16 rounded down, so 100 becomes 93 and
    // -100 becomes -94. Handing back must also clear +0x2B, since the dispatcher reads that byte
    // as its sway countdown and a leftover 7 would start a sway, and it drops bit 0x40 of +0x1B,
    // turning 0x41 into 1.
    const Rows rows{
        {"counts down in the counted state",
         {{state, 4}, {sub, 2}, {countdown, 1}},
         {},
         {{probe, self, 0, 90}, {follow, self}, {held_test, self}},
         {{countdown, 0}, {state, 4}}},
        {"the count runs out",
         {{state, 4}, {sub, 2}, {countdown, 0}, {self.u8(0xD), 3}},
         {},
         {probe, roaming_hover, follow, held_test},
         {{countdown, 0xFFFF}, {state, 0}, {self.u8(0xD), 1}}},
        {"the first frame of the counted state",
         {{state, 4}, {sub, 0}},
         {},
         {{shade, self, 32, 48, 255}, follow, ground, {sound, 143, 0, 0}, push, rand_, probe, follow, held_test},
         {{countdown, 59}, {sub, 2}}},
        {"the other shade", {{state, 5}, {sub, 0}}, {}, {{shade, self, 255, 48, 48}, follow, etc}},
        {"sets out by its byte +0x2B",
         {{state, 0}, {sub, 0}, {angle, 0x800}, {self.u8(0x2B), 0}},
         {},
         {follow, ground, sound, {push, self, linked, -100, 0}, rand_, probe, {roaming_hover, self, 13, 120}, etc},
         {{rate, 0x800}, {self.u16(0x64), 0x800}, {bits, 1}, {self.u8(0x1B), 0x40}, {self.s16(0x52), -10752}}},
        {"along it",
         {{state, 0}, {sub, 0}, {angle, 0}, {self.u8(0x2B), 0}, {bits, 0xFE}},
         {rand_, 0x8000},
         {etc},
         {{bits, 0xFE}, {self.s16(0x52), 0x1000 - 0x200}}},
        {"damps",
         {{state, 0}, {sub, 2}, {self.s16(0x54), 100}, {rate, 0x100}, {self.s16(0x52), 0x1000}, {self.s16(0x58), -100}},
         {},
         {probe, roaming_hover, follow, held_test},
         only({{self.s16(0x54), 93},
               {self.u16(0x56), 0x100},
               {self.s16(0x52), 0xE00},
               {self.s16(0x58), -94},
               {countdown, any}})},
        {"hands back",
         {{state, 0}, {sub, 2}, {self.u8(3), 3}, {self.u8(0x1B), 0x41}, {self.u8(0x2B), 7}},
         {anchored_hover, 1},
         {probe, {anchored_hover, self, 13, 120}, follow, held_test},
         {{self.u8(0), 1}, {main_state, 1}, {state, 0}, {self.u8(0x2B), 0}, {self.u8(0x1B), 1}}},
        {"past the states", {state, 12}, {held_test, 1}, {held_test, {model, self}}, only({contact, 0})},
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13", "stage-e-26", "stage-e-30"}) {
        play({module, 0x80116994, {self}, cases}, rows);
    }
}

TEST(HandedOver, ReadsItsStateOnceForTheTableJump) {
    // State 2 selects the word at +8 of the table. A second load of the state between the bound
    // check and the jump would break this order.
    play({"stage-e-01", 0x80116994, {self}, cases + Values{{state, 2}}, {settle_check, 1}},
         {{.name = "the bound and the word", .accesses = {load(state), load(mem.u32(0x80109854 + 8)), etc}}});
}

TEST(HandedOver, GlidesInsideItsZone) {
    // The speed is set to 256 and loses 12 in the same call, hence 244. The rate gains 3 per frame
    // and stops at zero: -40 becomes -37, but 33 becomes 0 and not 36. The zone limits are lower
    // bounds that depend on +0x2A and, in zone 11, on the variant: z = 5300 stays for variant 3,
    // whose bound is 5200, though it lies under the 6600 of variant 2.
    const Rows rows{
        {"sets out",
         {{state, 1}, {sub, 0}, {mem.u32(0x800ECFC4), 0x80200000}, {mem.u32(0x8020004C), 0x40}},
         {},
         {{0x80026100, 8},
          {start, self, 0x80139B24, 15, linked},
          {sound, 144, 0, 0},
          travel,
          sin_,
          follow,
          0x80049760,
          0x8004954C,
          0x800493E8,
          probe,
          held_test},
         {{self.u8(0x46), 15},
          {linked.u32(0x40), 0x80200040},
          {self.u16(0x84), 20},
          {self.u16(0x86), 100},
          {speed, 256 - 12},
          {self.u8(0), 6},
          {sub, 1},
          {self.u16(0x70), 64},
          {mem.u8(0x800E7EAA), 5}}},
        {"eases", {{state, 1}, {sub, 1}, {rate, 33}, {speed, 256}}, {}, {etc}, {{rate, 0}, {speed, 244}}},
        {"keeps rising", {{state, 1}, {sub, 1}, {rate, -40}}, {}, {etc}, {{rate, -37}}},
        {"against the main actor",
         {{state, 1}, {sub, 1}, {mem.u8(0x800E7FC7), 1}, {angle, 0x100}},
         {},
         {etc},
         {{bits, 1}, {self.u16(0x56), 0x900}}},
        {"zone limit",
         {{state, 1}, {sub, 1}, {self.u8(0x2A), 11}, {self.u8(3), 2}, {self.s16(0x36), 6599}},
         {},
         {etc},
         {{self.s16(0x36), 6600}}},
        {"the other limit",
         {{state, 1}, {sub, 1}, {self.u8(0x2A), 11}, {self.u8(3), 3}, {self.s16(0x36), 5199}},
         {},
         {etc},
         {{self.s16(0x36), 5200}}},
        {"above it",
         {{state, 1}, {sub, 1}, {self.u8(0x2A), 11}, {self.u8(3), 3}, {self.s16(0x36), 5300}},
         {},
         {etc},
         {{self.s16(0x36), 5300}}},
        {"the x limit",
         {{state, 1}, {sub, 1}, {self.u8(0x2A), 24}, {self.s16(0x2E), 9081}},
         {},
         {etc},
         {{self.s16(0x2E), 9082}}},
        {"ends", {{state, 1}, {sub, 2}}, {}, {held_test}, only({{sub, 3}, {contact, 0}})},
    };
    play({"stage-e-01", 0x80116994, {self}, cases}, rows);
    play({"stage-e-26", 0x80116994, {self}, cases}, rows);
}

TEST(HandedOver, FallsUntilItTouchesSomething) {
    // Only the low half of the follower's answer counts: 0x10001 refuses, 0x80120000 does not.
    // State 3 sets out and then stores state 2, so later frames go through settle_check instead.
    // The turn starts from +0x2B times 16, 0x10 giving 0x100. A fall moves y by the rate held
    // before its increase, 100 + 58 = 158, and leaves the rate at 60. A contact byte already set
    // lands the actor without the touch test.
    const Rows rows{
        {"refused", {state, 3}, {follower, 0x10001}, {{follower, self}}, only({main_state, 3})},
        {"the other refusal", {state, 2}, {settle_check, 1}, {{settle_check, self, 0, 0}}, only({main_state, 3})},
        {"sets out",
         {{state, 3}, {self.u8(0x2B), 0x10}, {self.s16(0x64), 0x300}},
         {follower, 0x80120000},
         {follower, {start, self, 0x80139B24, 17, linked}, {turn, 0x100, 0x300, 0}, {sound, 143, 0, 0}, held_test},
         {{state, 2}, {sub, 1}, {speed, -512}, {rate, -40}, {bits, 1}, {self.u8(0x46), 17}}},
        {"falls",
         {{state, 2}, {sub, 1}, {rate, 58}, {self.s16(0x32), 100}},
         {},
         {settle_check, travel, {touch, self, 50, 100}, held_test},
         {{rate, 60}, {self.s16(0x32), 158}, {self.s16(0x58), 204}}},
        {"lands",
         {{state, 2}, {sub, 1}, {contact, 1}},
         {},
         {settle_check, travel, {land, self + 0x2C}},
         {{main_state, 3}, {contact, 1}}},
        {"touches down", {{state, 2}, {sub, 1}}, {touch, 1}, {settle_check, travel, touch, land}, {{main_state, 3}}},
        {"past its steps", {{state, 2}, {sub, 2}}, {}, {settle_check}, only({main_state, 3})},
    };
    play({"stage-e-01", 0x80116994, {self}, cases}, rows);
    // A zero in v0 stands for a check that let the fall go on. State 7 is given so that the store
    // of state 2 is visible, and sub 2 then ends the actor.
    play({"stage-e-30", 0x80116F64, {}, {cases, {s0, self}, {s1, self + 0x60}, {state, 7}, {sub, 2}}},
         {{"the entry after the check", {v0, 0}, {}, {}, only({{state, 2}, {main_state, 3}})}});
}

}  // namespace
}  // namespace test
