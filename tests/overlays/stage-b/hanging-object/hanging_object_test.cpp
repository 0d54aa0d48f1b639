/*
 * Checks a hanging object's behaviour routine and the steps it dispatches to: set-up, bobbing,
 * being grabbed, bursting, rebounding and cycling its images. The life byte selects the stage,
 * with state and step refining it, and the vertical position is rebuilt from a fixed home height
 * plus a scaled sine of the phase. Several steps are run both through the behaviour and by their
 * own address, so both entries have to keep the same results.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address attach = 0x80051B70, gate = 0x8007778C, matrix = 0x800517F8, resident_80040B48 = 0x80040B48,
                  effect = 0x8003116C;
constexpr Address behaviour = 0x80138C80, images = 0x80138A98, rebound = 0x80138B74;
constexpr Address tether = 0x8011BDFC, clinging = 0x8011BF00, drifting = 0x8013EBE4;

// Life, state and step are neighbouring bytes, so a list given for life, such as {2, 1, 2}, fills
// all three.
constexpr Place life = self.u8(4), state = self.u8(5), step = self.u8(6), backward = self.u8(7), left = self.s16(0xE);
constexpr Place trigger = self.u8(0x2B), y = self.s16(0x32), image = self.s16(0x40), bobs = self.s16(0x42);
constexpr Place phase = self.s16(0x4E), palette = self.u16(0x5C), home_y = self.s16(0x66);

TEST(HangingObject, SetsUpOrLeavesItsItems) {
    // Each position coordinate is a pair of halves with the whole part second, which is why 1, 2
    // and 3 are what the set-up copies to offset 0x64. Image 3 and phase 9 are nonzero so that
    // their reset to 0 is visible.
    const Values given = {{self.u32(0xC0), part},
                          {self.s16(0x2C), {0, 1, 0, 2, 0, 3}},
                          {mem.s16(0x1F8001A0), 77},
                          {self.u8(0xD), 1},
                          {image, 3},
                          {phase, 9}};
    // If attach answers 1, nothing may be changed, so life stays as it was and the set-up can be
    // tried again.
    const Rows rows = {
        {"has burst",
         {mem.u8(0x800BFA0C), 0x96},
         {},
         {{drifting, self + 0x2C, 1, 0}, {drifting, self + 0x2C, 1, 3}},
         only({life, 3})},
        {"no part", {}, {attach, 1}, {attach}, only()},
        {"set up",
         {},
         {},
         {{attach, self, 12, 36},
          0x8004766C,
          0x80048750,
          {tether, self, 0},
          {tether, self, 1},
          {clinging, self, 0},
          {clinging, self, 1},
          {clinging, self, 2},
          {clinging, self, 3},
          {clinging, self, 4},
          {matrix, self, 2, 3}},
         only({{self.u8(0), 1},
               {life, 1},
               {self.s16(0x80), {100, 100, 110, 220}},
               {self.s16(0x56), 77},
               {part.s16(0xC), 0x300},
               {palette, 0x363F},
               {image, 0},
               {self.u8(0xD), 9},
               {self.s16(0x64), {1, 2, 3}},
               {phase, 0}})},
    };
    play({"stage-b-01", behaviour, {self}, given}, rows);
}

TEST(HangingObject, BobsInItsBehaviourAndInSingleSteps) {
    const Values given = {{home_y, 1000}, {mem.u32(0x8010A3BC), {0x80138F68, 0x80138FE0, 0x80138FF0, 0x80139010}}};
    // Runs the same rows twice. Only the run through the behaviour needs the values that lead it
    // to the step, and it leaves the gate call out of the expected lists, because the step alone
    // does not make that call.
    const auto play_both = [&](Values in_behaviour, Address single_step, const Rows& rows) {
        play({"stage-b-01", behaviour, {self}, {given, in_behaviour}, {math::sin, -2049}, {gate}}, rows);
        play({"stage-b-01", single_step, {self}, given, {math::sin, -2049}}, rows);
    };
    // The phase gains 512 a step, so 3584 wraps to 0 and completes a bob; two bobs lead back to
    // rest. The sine of -2049 tests rounding: divided by 128 it is just under -16 and rounds down
    // to -17, giving y 983.
    play_both({life, 1}, 0x801390EC,
              {
                  {"at rest", {}, {}, {}, only()},
                  {"touched", {trigger, 1}, {}, {}, {{state, 1}, {bobs, 2}}},
                  {"first bob ends",
                   {{state, 1}, {bobs, 2}, {phase, 3584}},
                   {},
                   {{math::sin, 0}},
                   only({{bobs, 1}, {phase, 0}, {y, 983}})},
                  {"second bob ends", {{state, 1}, {bobs, 1}, {phase, 3584}}, {}, {math::sin}, {state, 0}},
              });
    // Here the phase gains 256 and the swing is twice as large: -2049 / 64 rounds down to -33,
    // giving y 967.
    play_both({life, 2}, 0x80139058,
              {
                  {"grabbed",
                   {},
                   {},
                   {{resident_80040B48, 108}, {math::sin, 256}},
                   only({{step, 1}, {phase, 256}, {y, 967}})},
                  {"bob ends", {{step, 1}, {phase, 3840}}, {}, {math::sin}, {step, 2}},
                  {"hangs still", {step, 2}, {}, {}, only()},
              });
    // Life must already be 3 when resident_80040B48 is called, so the store comes before that
    // call.
    play_both({{life, 2}, {state, 2}}, 0x801391A4,
              {
                  {"bursts",
                   {},
                   {},
                   {{effect, 0x50C, self + 0x2C, -50}, {resident_80040B48, 108, with({life, 3})}},
                   only({life, 3})},
              });
    // The phase runs backward by 256, wrapping from 0 to 3840. A sine of 2048 lifts the offset to
    // 48 in the first step and 32 in the second, so the swing shrinks before the object returns to
    // life 1.
    play({"stage-b-01", rebound, {self}, given, {math::sin, 2048}},
         {
             {"high", {}, {}, {{math::sin, 3840}}, only({{phase, 3840}, {y, 1048}})},
             {"lower", {{step, 1}, {phase, 256}}, {}, {math::sin}, only({{phase, 0}, {y, 1032}, {step, 2}})},
             {"settled", {life, {2, 1, 2}}, {}, {}, only({{self.u8(0), 1}, {life, {1, 0, 0}}})},
         });

    // Both values are the last that count as seen from afar: 12299 or 1024 instead sends the
    // behaviour to the gate.
    const Values far = {{life, 1}, {mem.s16(0x1F800164), 12300}, {mem.s16(0x1F8000F2), 1023}};
    // Seen from afar, the images and matrix are handled without asking the gate; otherwise they
    // follow only in the row where the gate answers 1. The rebound comes before the gate.
    play({"stage-b-01", behaviour, {self}, given},
         {
             {"seen from afar",
              {far, {self.u8(1), 1}, {trigger, 1}},
              {},
              {0x8007703C, {images, self}, matrix},
              {trigger, 0}},
             {"too near", {far, {mem.s16(0x1F800164), 12299}}, {}, {gate}},
             {"looking away", {far, {mem.s16(0x1F8000F2), 1024}}, {}, {gate}},
             {"let go", {{life, 2}, {state, 1}}, {gate, 1}, {{rebound, self}, gate, images, matrix}},
             {"no reaction", {{life, 2}, {state, 3}}, {}, {gate}, only()},
         });
}

TEST(HangingObject, ShowsItsImagesToAndFro) {
    // Each image takes its duration from the table and its palette from its number: image 5 gets
    // 15 and 0x363F + 5 * 0x40 = 0x377F. Reaching image 6 sets the backward flag. A count of -1
    // does not move on but drops to -2, and a backward value of 2 freezes everything.
    play({"stage-b-01", images, {self}, {mem.u16(0x801421B8), {10, 11, 12, 13, 14, 15, 16}}},
         {
             {"lasts", {left, 3}, {}, {}, only({left, 2})},
             {"lasts backward", {{left, -1}, {backward, 1}}, {}, {}, only({left, -2})},
             {"next", {image, 4}, {}, {}, only({{image, 5}, {palette, 0x377F}, {left, 15}})},
             {"turns back", {image, 5}, {}, {}, only({{image, 6}, {backward, 1}, {palette, 0x37BF}, {left, 16}})},
             {"previous", {{image, 2}, {backward, 1}}, {}, {}, only({{image, 1}, {palette, 0x367F}, {left, 11}})},
             {.name = "the host turns it forward",
              .given = {{image, 1}, {backward, 1}},
              .holds = {{image, 0}, {v0, 0}, {a1, self}},
              .exit = 0x80138AFC},
             {"stopped", {{backward, 2}, {left, 3}}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
