/*
 * Checks how flying objects are set up, launched and judged to have arrived, by running the
 * overlay's routines on a prepared object record. The set-up rows follow the variant to its stores
 * and resident calls. The launch and arrival rows share one placement: the current actor's
 * coordinate record gives a translation, the answered rotation call gives an offset, and their sum
 * is the point where an object starts or which it must reach.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), current = record(1), coordinates = record(2);
constexpr Address common_object_set_up = 0x8010D394, launch_returning_object = 0x8010C198,
                  launch_spinning_object = 0x8010CA3C, has_arrived = 0x8010C0A8, resident_800844C0 = 0x800844C0,
                  resident_80031558 = 0x80031558, resident_80077B38 = 0x80077B38, resident_80051B70 = 0x80051B70,
                  resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760;
constexpr Place variant = self.u8(3), flag_bits = self.u8(0x46), pitch = self.u16(0x6A), x = self.u16(0x2E),
                y = self.u16(0x32), z = self.u16(0x36), offset_x = mem.s16(0x1F8000C0), offset_y = mem.s16(0x1F8000C2),
                offset_z = mem.s16(0x1F8000C4), scratch_rotated_vector = mem.s16(0x1F8000C8);

// The fixture's set-up table sends variants 0 to 2 to case A and 3 to 5 to case B.
const Values set_up_cases{
    {mem.u32(0x80109024), {0x8010D3DC, 0x8010D3DC, 0x8010D3DC, 0x8010D418, 0x8010D418, 0x8010D418}},
    {mem.u8(0x8011A9EC), {0, 0, 0, 41, 42, 43}},
    {mem.u32(0x800ECF80), 0x800A1234}};

// The stores made whatever the case. The three equal halves depend on the variant: 7168 for
// variant 5 and 6144 for the others in the rows.
Values common(s32 halves) {
    return {{self.u16(0x72), 0},      {self.u8(0x29), 0},       {self.u16(0x54), 0},      {self.u16(0x58), 0},
            {self.u16(0xB8), halves}, {self.u16(0xBA), halves}, {self.u16(0xBC), halves}, {self.u8(0x2B), 0},
            {self.u16(0x44), 0},      {self.u8(0x5E), 0}};
}
const Values sizes{{self.u16(0x80), 70}, {self.u16(0x82), 140}, {self.u16(0x84), 70}, {self.u16(0x86), 140}};
// These calls close the set-up in this order, even for variant 6, where neither case runs.
const Calls finished{{resident_8004766C, self}, {resident_80049760, self}};

TEST(FlyingObjects, CommonSetUp) {
    // The fill reaches past the last field at 0xBC, so a zero that was not stored would still read
    // as 0xEE. Case B passes on the variant's byte from 0x8011A9EC: variant 4 gives 42. The three
    // halves are chosen after that call, so a variant of 3 that the call turns into 5 gets 7168
    // and not 6144.
    play({"stage-h-01", common_object_set_up, {self}, fill(self, 0xC0, 0xEE) + set_up_cases},
         {
             {.name = "case A",
              .given = {variant, 1},
              .calls = Calls{{resident_80077B38, self, 0x80129EC0, 0}} + finished,
              .stores =
                  Values{{self.u8(0x0B), 16}, {self.u8(0x0D), 0}, {self.u16(0x5C), 0}, {self.u32(0x3C), 0x800A1234}}
                  + sizes + common(6144)},
             {.name = "case B",
              .given = {variant, 4},
              .calls = Calls{{resident_80051B70, self, 1, 42}} + finished,
              .stores = Values{{self.u8(0x0B), 0}} + sizes + common(6144)},
             {.name = "variant 5 takes 7168",
              .given = {variant, 5},
              .calls = Calls{{resident_80051B70, self, 1, 43}} + finished,
              .stores = Values{{self.u8(0x0B), 0}} + sizes + common(7168)},
             {.name = "the variant is read again after the case",
              .given = {variant, 3},
              .answers = {resident_80051B70, sets({variant, 5}, 0)},
              .stores = Values{{self.u8(0x0B), 0}} + sizes + common(7168)},
             {.name = "from 6 on: only the common part",
              .given = {variant, 6},
              .calls = finished,
              .stores = common(6144)},
         });
}

// The current actor's translation at (1000, 2000, 3000); its coordinate record rotates the offset to (10, 20, 30).
const Values placement{{mem.u32(0x1F80024C), current}, {current.u32(0xE4), coordinates},
                       {coordinates.u16(0x2C), 1000},  {coordinates.u16(0x30), 2000},
                       {coordinates.u16(0x34), 3000},  {mem.u16(0x8011A9D8), {90, 91, 92, 93}}};
// The answer is the same whatever offset goes in, so the offset itself has to be checked through
// rotated_from.
const Answers rotated_offset{resident_800844C0, sets({scratch_rotated_vector, {10, 20, 30}}, 0)};
Call rotated_from(s32 offset) {
    return {resident_800844C0, coordinates + 0x18, 0x1F8000C0, 0x1F8000C8,
            with({{offset_x, 0}, {offset_y, offset}, {offset_z, 0}})};
}
// Translation plus rotated offset: 1000 + 10, 2000 + 20 and 3000 + 30.
const Values placed{{x, 1010}, {y, 2020}, {z, 3030}};

/// The launch pitch by bits 1-2 of the flag byte, and the bits that stay.
Rows pitches(s32 choice_3_pitch) {
    // The low three bits stay, so 0xFF becomes 0x07. Bits 1-2 pick the pitch: 0x04 is choice 2 and
    // gives 3648, while 0x01 and 0x03 are choices 0 and 1 and give 0.
    const auto row = [](const char* name, s32 given, s32 kept, s32 launch_pitch) {
        return Row{.name = name, .given = {flag_bits, given}, .holds = {{flag_bits, kept}, {pitch, launch_pitch}}};
    };
    return {row("0xFF: the kind's choice-3 pitch", 0xFF, 0x07, choice_3_pitch), row("0x04: 3648", 0x04, 0x04, 3648),
            row("0x01: 0", 0x01, 0x01, 0), row("0x03: 0", 0x03, 0x03, 0)};
}

TEST(FlyingObjects, Launches) {
    const Values counted{{self.u16(0x40), 2}, {self.u16(0x44), 90}};
    // The pitch starts at 0x7777 so that a launch pitch of 0 has to be stored to show. The variant
    // indexes the halves at 0x8011A9D8: variant 0 gets 90 and variant 3 gets 93.
    play({"stage-h-01", launch_returning_object, {self}, placement + Values{pitch, 0x7777}, rotated_offset},
         pitches(3088)
             + Rows{{.name = "variant 0 is placed at -180, before resident_80031558",
                     .given = {flag_bits, 0x04},
                     .calls = {rotated_from(-180), {resident_80031558, self, 0, with(placed)}},
                     .holds = Values{{self.u16(0x58), 3648}} + counted + placed},
                    {.name = "the others at -60",
                     .given = {variant, 3},
                     .calls = {rotated_from(-60), {resident_80031558, self, 3}},
                     .holds = Values{{self.u16(0x44), 93}} + placed}});
    // The order is reversed here: x is still 0 when resident_80031558 runs, though the 90 is
    // already stored. The result equals the placed z.
    play({"stage-h-01", launch_spinning_object, {self}, placement + Values{pitch, 0x7777}, rotated_offset},
         pitches(3104)
             + Rows{{.name = "resident_80031558 first, then placed at -200",
                     .given = {self.u16(0x68), 1234},
                     .calls = {{resident_80031558, self, 0, with({{x, 0}, {self.u16(0x44), 90}})}, rotated_from(-200)},
                     .holds = Values{{self.u16(0x42), 2}, {self.u16(0x56), 1234}} + counted + placed,
                     .result = 3030}});
}

TEST(FlyingObjects, ArrivalIsWithin230OnEachAxis) {
    const auto at = [](const char* name, s32 dx, s32 dy, s32 dz, s32 result) {
        // The object is put short of the goal point by dx, dy and dz, so each number is the
        // difference on its axis.
        return Row{.name = name, .given = {{x, 1010 - dx}, {y, 2020 - dy}, {z, 3030 - dz}}, .result = result};
    };
    // The limit is inclusive on both sides, and a single axis at 231 is enough to fail. In the
    // wrap row the goal's z is 65376 + 30 = 65406; less 100 that is 65306, which is -230 as a
    // signed half and so counts as arrived.
    play({"stage-h-01", has_arrived, {self}, placement, rotated_offset},
         {
             {.name = "rotates the offset (0, -100, 0)", .given = placed, .calls = {rotated_from(-100)}, .result = 1},
             at("230 on each axis", 230, 230, 230, 1),
             at("-230 on each axis", -230, -230, -230, 1),
             at("231 in z", 0, 0, 231, 0),
             at("-231 in z", 0, 0, -231, 0),
             at("231 in x", 231, 0, 0, 0),
             at("-231 in y", 0, -231, 0, 0),
             {.name = "the difference wraps at 16 bits",
              .given = {{coordinates.u16(0x34), 65306 + 100 - 30}, {z, 100}, {x, 1010}, {y, 2020}},
              .result = 1},
         });
}

}  // namespace
}  // namespace test
