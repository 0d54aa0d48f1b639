/*
 * Checks the per-frame routine that moves a record around an anchor, launches it from a base,
 * lands it and fades it out. Byte 5 picks the step through launch_state_table, and the steps
 * advance it from 1 to 4 as launch, landing and release happen. Whatever the step, the routine
 * finishes with resident_8007778C and, if that answers nonzero, resident_800517F8. The end of the
 * fade writes 16 to the shared progress byte and 3 to byte 4, the value on which the variant
 * object's dispatcher ends the record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), anchor = record(2), base = record(3);
constexpr Address launch_and_fade = 0x801146D8, launch_state_table = 0x801094A4;
constexpr Address resident_cos = 0x80083F50, resident_sin = 0x80083E80, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8;
// y is the upper half of the 32-bit position at +0x30, so that word counts in 1/65536 of a unit.
// The speed is added to it times 256, which makes a speed of 256 one whole unit per frame.
constexpr Place state = self.u8(5), vertical_speed = self.s16(0x4A), pull = self.s16(0x50), y = self.s16(0x32),
                progress_800BFA03 = mem.u8(0x800BFA03);

// The launch takes base from the parent's +0x10 and saves it at self + 0x14. Later steps can then
// work from that saved pointer, which is why it is filled in here for cases that start after the
// launch.
const Values records_used{{self.u32(0x10), parent},
                          {parent.u32(0xD0), anchor},
                          {parent.u32(0x10), base},
                          {mem.u32(launch_state_table), {0x8011471C, 0x80114778, 0x801147C8, 0x80114850, 0x80114878}},
                          {base.s16(0x2C), {1000, -500, 3000}},
                          {self.u32(0x14), base}};
const Calls tail{{resident_8007778C, self}, {resident_800517F8, self}};

// The three bytes +0x18 to +0x1A move together, and y follows them during the wait and the fade:
// base y + 32 - level / 2, rounded down. With the base at -500, level 127 gives -531, 123 gives
// -529 and 0 gives -468.
Values levels_at(u8 level) { return {{self.u8(0x18), level}, {self.u8(0x19), level}, {self.u8(0x1A), level}}; }

TEST(StageGLaunchAndFade, States) {
    // On the ellipse 4096 stands for 1.0: x is 100 + 16 * 2048 / 4096 = 108, and z subtracts the
    // sine, 300 + 32 = 332. In flight the pull is added to the speed first and the new speed moves
    // y, -896 + 128 = -768. Landing overwrites just the upper half of the position, so the whole
    // word is left open there. The fade takes 4 off each frame and ends once the result is
    // negative as a signed byte: 3 gives -1, and 132 gives 128, which reads as -128.
    play({"stage-g-01", launch_and_fade, {self}, records_used, {resident_8007778C, 1}},
         {
             {"following the ellipse around the anchor",
              {{state, 0},
               {self.u16(0x56), 512},
               {anchor.u16(0x2C), 100},
               {anchor.u16(0x30), 200},
               {anchor.u16(0x34), 300}},
              {{resident_cos, 2048}, {resident_sin, -4096}},
              Calls{{resident_cos, 512}, {resident_sin, 512, with({y, 328})}} + tail,
              only({{self.s16(0x2E), 108}, {y, 328}, {self.s16(0x36), 332}})},
             {"launched from the base",
              {{state, 1}, {self.u32(0x14), 0}},
              {},
              tail,
              only({{vertical_speed, -12288},
                    {pull, 896},
                    {self.u32(0x14), base},
                    {self.s16(0x2E), 1000},
                    {y, -500},
                    {state, 2},
                    {self.s16(0x36), 3000}}),
              any,
              {{vertical_speed, -12288},
               {pull, 896},
               {self.u32(0x14), base},
               {self.s16(0x2E), 1000},
               {y, -500},
               {state, 2},
               {self.s16(0x36), 3000}}},
             {"a negative speed: no landing test even below the base",
              {{state, 2}, {vertical_speed, -896}, {pull, 128}, {self.s32(0x30), -1000 << 16}},
              {},
              tail,
              only({{vertical_speed, -768}, {self.s32(0x30), (-1000 << 16) - 768 * 256}})},
             {"the speed is capped from 8192 on",
              {{state, 2}, {vertical_speed, 8000}, {pull, 192}, {self.s32(0x30), -1000 << 16}},
              {},
              tail,
              only({{vertical_speed, 8192}, {self.s32(0x30), (-1000 << 16) + 8192 * 256}})},
             {"a speed not negative, not yet within 64 of the base",
              {{state, 2}, {vertical_speed, 0}, {pull, 10}, {self.s32(0x30), -600 << 16}},
              {},
              tail,
              only({{vertical_speed, 10}, {self.s32(0x30), (-600 << 16) + 2560}})},
             {"landing sets y to the base's y - 32 whatever the overshoot",
              {{state, 2}, {vertical_speed, 100}, {pull, 0}, {self.s32(0x30), -400 << 16}},
              {},
              tail,
              only({{self.s32(0x30), any}, levels_at(127), {y, -532}, {state, 3}})},
             {"waiting", levels_at(127) + Values{{state, 3}, {progress_800BFA03, 14}}, {}, tail, only({y, -531})},
             {"released",
              levels_at(127) + Values{{state, 3}, {progress_800BFA03, 15}},
              {},
              tail,
              only({{self.u8(0x0D), 3}, {state, 4}, {y, -531}})},
             {"fading", levels_at(127) + Values{{state, 4}}, {}, tail, only({levels_at(123), {y, -529}})},
             {"a level of 7 falls to 3 and the fade goes on",
              levels_at(7) + Values{{state, 4}},
              {},
              tail,
              only({levels_at(3), {y, -469}})},
             {"the fade runs out",
              levels_at(3) + Values{{state, 4}},
              {},
              tail,
              only({levels_at(0), {progress_800BFA03, 16}, {self.u8(4), 3}, {y, -468}})},
             {"a level of 132 runs out at once",
              levels_at(132) + Values{{state, 4}},
              {},
              tail,
              only({levels_at(0), {progress_800BFA03, 16}, {self.u8(4), 3}, {y, -468}})},
             {"a later state runs only the per-frame tail", {state, 5}, {}, tail, only()},
             {"resident_8007778C answers 0: no resident_800517F8 call",
              {state, 5},
              {resident_8007778C, 0},
              {resident_8007778C},
              only()},
         });
}

}  // namespace
}  // namespace test
