/*
 * Checks a record that follows a parent and places itself at a ground point. The routine works by
 * lifecycle: 0 sets up, 1 follows, and 2 and 3 pass the record to a resident routine. While
 * following, it copies the parent's position, picks a ground height from one of three sources, and
 * turns the distance to the ground into two factors that also decide the shown flag. A fast parent
 * can start an effect as well.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address follow_parent = 0x8010F954, resident_800312D4 = 0x800312D4, resident_8007A624 = 0x8007A624;
constexpr Place lifecycle = self.u8(4), shown_flag = self.u8(1), parent_shown_flag = parent.u8(1),
                ground_contact = parent.u8(0x29), flag_bits = parent.s16(0x17E),
                last_ground_height = mem.s16(0x1F80019E), ground_y = self.s16(0x4A), first = self.s16(0x4E),
                second = self.s16(0x50);

// The stale 9s show that set-up clears those fields, including the shared probe height at
// 0x1F80019E. Storing -1 in the flag halfword sets all its bits, 0x8000 among them, and halves
// both sizes: 80 and 110 become 40 and 55.
TEST(GroundFollower, SetsUpAndHandsOnToTheResidentStep) {
    play(
        {"stage-f-01",
         follow_parent,
         {self},
         {{self.u32(0x10), parent}, {lifecycle, 0}, {last_ground_height, 9}, {self.u16(0x54), 9}, {self.u16(0x0E), 9}}},
        {
            {"set up",
             {},
             {},
             {},
             only({{lifecycle, 1},
                   {last_ground_height, 0},
                   {self.u16(0x54), 0},
                   {self.u16(0x0E), 0},
                   {self.u16(0x40), 80},
                   {self.u16(0x42), 110}})},
            {"set up for a parent with flag bit 0x8000",
             {flag_bits, -1},
             {},
             {},
             {{self.u16(0x40), 40}, {self.u16(0x42), 55}}},
            {"the resident step at 2", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
            {"the resident step at 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
            {"lifecycle 4: nothing", {lifecycle, 4}, {}, {}, only()},
        });
}

// Positions are 32-bit values with the whole part in the upper half, so 0x12345678 gives 0x1234 at
// +0x48. The parent's height 0xFE0C0000 is -500, and adding the 20 from +0x84 gives the ground
// height of -480.
const Values on_ground{{self.u32(0x10), parent},       {lifecycle, 1},
                       {parent_shown_flag, 1},         {ground_contact, 1},
                       {parent.s32(0x2C), 0x12345678}, {parent.s32(0x30), s32(0xFE0C0000)},
                       {parent.s32(0x34), 0x00220000}, {parent.u16(0x84), 20},
                       {parent.u16(0x140), 0x111},     {parent.u16(0x142), 0x222}};

// The rise is the ground height minus the parent's height. The expected factors fit tops of 128
// and 256, each less (rise - 120) / 4, kept between 0 and the top. A ground of -100 gives a rise
// of 400 and a loss of 70, so 58 and 186. A ground of 200 gives 700 and a loss of 145, so the
// first would be -17 and becomes 0, which clears the shown flag while the second is still 111. The
// access list fixes the order: the raw first factor is stored, read back and then replaced by 0.
TEST(GroundFollower, FindsItsGroundPoint) {
    play({"stage-f-01", follow_parent, {self}, on_ground},
         {
             {"on the parent's ground contact, both factors at their tops",
              {},
              {},
              {},
              {{shown_flag, 1},
               {self.s32(0x2C), 0x12345678},
               {self.s32(0x30), s32(0xFE0C0000)},
               {self.s32(0x34), 0x220000},
               {self.u16(0x48), 0x1234},
               {ground_y, -480},
               {self.u16(0x4C), 0x22},
               {self.u16(0x56), 0x111},
               {self.u16(0x58), 0x222},
               {first, 0x80},
               {second, 0x100},
               {self.u16(0x40), 80}}},
             {"at the fixed level while the parent's +0x16B is 8",
              {{ground_contact, 0}, {parent.u8(0x16B), 8}, {mem.s16(0x800BF812), -100}, {mem.u16(0x1F800210), 0x333}},
              {},
              {},
              {{ground_y, -100},
               {self.u16(0x48), 0x1234},
               {self.u16(0x56), 0x333},
               {self.u16(0x58), 0},
               {first, 58},
               {second, 186},
               {shown_flag, 1}}},
             {"at the last probe's height, the first factor below 0",
              {{ground_contact, 0}, {last_ground_height, 200}, {self.u16(0x56), 7}, {self.u16(0x58), 8}},
              {},
              {},
              {{ground_y, 200}, {first, 0}, {second, 111}, {shown_flag, 0}, {self.u16(0x56), 7}, {self.u16(0x58), 8}}},
             {"no ground point",
              {{ground_contact, 0}, {ground_y, 5}, {first, 9}},
              {},
              {},
              {{shown_flag, 0}, {ground_y, 5}, {first, 9}}},
             {"both factors gone",
              {{ground_contact, 0}, {last_ground_height, 1000}},
              {},
              {},
              {{first, 0}, {second, 0}, {shown_flag, 0}}},
             {"a parent with its shown flag clear",
              {{parent_shown_flag, 0}, {self.s32(0x2C), 5}},
              {},
              {},
              only({{shown_flag, 0}})},
             {.name = "reads the probe's height once, and the rise once for both factors",
              .given = {{ground_contact, 0}, {last_ground_height, 200}},
              .accesses = {etc, load(parent.u8(0x16B)), load(last_ground_height, 200), store(ground_y, 200), etc,
                           load(shown_flag), load(ground_y), load(parent.s16(0x32)), store(first), load(first),
                           store(first, 0), store(shown_flag, 0), store(second, 111), etc}},
         });
}

// The speed is judged by size and the limit itself does not count: -0xC01 starts the effect and
// 0xC00 does not. The low three bits of 0x1F80017C must all be 0, so a value of 4 is enough to
// block the call, as is a zero at 0x800BFE55.
TEST(GroundFollower, StartsAnEffectAtAFastParent) {
    const Values fast = on_ground + Values{{mem.u8(0x800BFE55), 1}, {parent.s16(0x44), -0xC01}};
    play({"stage-f-01", follow_parent, {self}, fast},
         {
             {"the effect call", {}, {}, {{resident_800312D4, 0x2C, parent + 0x2C, -20}}},
             {"not at 0xC00", {parent.s16(0x44), 0xC00}, {}, {}},
             {"not while the low three bits of 0x1F80017C are set", {mem.u16(0x1F80017C), 4}, {}, {}},
             {"not while 0x800BFE55 is clear", {mem.u8(0x800BFE55), 0}, {}, {}},
         });
}

}  // namespace
}  // namespace test
