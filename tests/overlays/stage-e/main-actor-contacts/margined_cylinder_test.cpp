/*
 * Plays the contact of the main actor with a cylinder whose size comes from one record and whose
 * position comes from another, the anchor. The routine compares the sideways overlap with the
 * vertical one and separates along the smaller, either pushing x outwards or placing the actor
 * above or below. Trigonometry and turn direction are answered by fixed values, so results depend
 * on the radii, the extents and y. The second test repeats the vertical case with the margin in
 * play.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record mover{0x800E7E80}, entry = record(1), anchor = record(2);
constexpr Address margined_cylinder_contact = 0x8010DBEC, resident_80022C78 = 0x80022C78,
                  resident_80054E24 = 0x80054E24, resident_turn_direction = 0x80077768, resident_atan2 = 0x80085690,
                  resident_cos = 0x80083F50, resident_sin = 0x80083E80;
// fine_y covers the same word as the half at +0x32, which is its upper part: y 0x100 reads as
// 0x1000000.
constexpr Place fine_y = mover.s32(0x30), x = mover.s16(0x2E), code_16A = mover.u8(0x16A), turn_code = mover.u8(0x5F),
                byte_1F800253 = mem.u8(0x1F800253), half_4A = mover.s16(0x4A);

// Radii of 0x20; the mover (the main actor) has the extents +0x84 and +0x86 of 0x40 and 0x80, the entry 0x20 and
// 0x40, and the anchor's y is 0x100. A +5 of 0x0F leaves the margin out.
const Values sized{{mover.u8(5), 0x0F},      {mover.s16(0x80), 0x20},         {mover.s16(0x84), {0x40, 0x80}},
                   {entry.s16(0x80), 0x20},  {entry.s16(0x84), {0x20, 0x40}}, {anchor.s16(0x30), 0x100},
                   {mover.s16(0x140), 0x345}};
// A cosine of 4096 stands for 1, so with a sine of 0 the whole push goes along x, whatever angle
// resident_atan2 reports.
const Answers measured{{resident_atan2, 0x10}, {resident_cos, 4096}, {resident_sin, 0}, {resident_turn_direction, 1}};

TEST(MarginedCylinder, SeparatesAlongTheSmallerOverlap) {
    // The radii add up to 0x40, so an anchor at x -0x30 pushes the actor to 0x10. Vertically the
    // actor reaches 0x40 either way and the entry 0x20, so the actor rests at 0x100 - 0x60 = 0xA0
    // on top or 0x160 below. At y 0xB0 the vertical overlap is 0x10; with the anchor at -0x30 the
    // sideways one is 0x10 as well, and the tie goes to the top. +0x16A becomes the turn answer
    // plus 2. With +0x145 at 3 the top no longer holds the actor, while the underside still moves
    // it but keeps +0x4A.
    play({"stage-e-01", margined_cylinder_contact, {mover, entry, anchor}, {sized, {mover.s16(0x32), 0x100}}, measured},
         {
             {"sideways, onto the circle of both radii",
              {anchor.s16(0x2C), -0x30},
              {},
              {etc, {resident_atan2, 0, 0x30}, resident_cos, resident_sin, {resident_turn_direction, 0x10, 0x345, 1}},
              {{x, 0x10}, {turn_code, 3}, {fine_y, 0x1000000}}},
             {"bit 0x04 of +0: only the turn code",
              {{anchor.s16(0x2C), -0x30}, {mover.u8(0), 4}},
              {},
              {etc, resident_atan2, resident_turn_direction},
              {{x, 0}, {turn_code, 3}}},
             {"touching radii still meet",
              {anchor.s16(0x2C), -0x40},
              {},
              {etc, resident_atan2, resident_cos, resident_sin, resident_turn_direction}},
             {"one unit further they do not", {anchor.s16(0x2C), -0x41}, {}, {etc}, {{turn_code, 0}, {x, 0}}},
             {"set on top",
              {mover.s16(0x32), 0xB0},
              {},
              {etc,
               resident_atan2,
               {resident_80022C78, mover, -0x60},
               {resident_turn_direction, 0x10, 0x345, 0},
               {resident_80054E24, mover, 0, 0}},
              {{fine_y, 0xA00000}, {code_16A, 3}}},
             {"on a turn of 0, +0x16A is 2",
              {mover.s16(0x32), 0xB0},
              {resident_turn_direction, 0},
              {etc},
              {code_16A, 2}},
             {"equal overlaps set it on top too",
              {{mover.s16(0x32), 0xB0}, {anchor.s16(0x2C), -0x30}},
              {},
              {etc, resident_atan2, resident_80022C78, resident_turn_direction, resident_80054E24},
              {fine_y, 0xA00000}},
             {"+0x78 set, only the height",
              {{mover.s16(0x32), 0xB0}, {mover.u8(0x78), 1}},
              {},
              {etc, resident_atan2, resident_80022C78},
              {{fine_y, 0xA00000}, {code_16A, 0}}},
             {"+0x145 of 3 on top: no landing",
              {{mover.s16(0x32), 0xB0}, {mover.u8(0x145), 3}, {half_4A, -5}},
              {},
              {etc, resident_atan2},
              {{fine_y, 0xB00000}, {half_4A, -5}}},
             {"held below",
              {{mover.s16(0x32), 0x150}, {mover.u8(0x145), 1}, {half_4A, -5}},
              {},
              {etc, resident_atan2},
              {{fine_y, 0x1600000}, {byte_1F800253, 4}, {half_4A, 0}}},
             {"held below, +0x145 of 3 keeps a negative +0x4A",
              {{mover.s16(0x32), 0x150}, {mover.u8(0x145), 3}, {half_4A, -5}},
              {},
              {etc, resident_atan2},
              {{fine_y, 0x1600000}, {half_4A, -5}}},
         });
}

TEST(MarginedCylinder, TheMarginNarrowsTheMainActor) {
    // At y 0xD0 the full extents overlap by 0x30. A negative +0x17E shortens the offset passed on
    // from -0x60 to -0x3C, a margin of 0x24, yet y still ends at 0xA0 because the margin is taken
    // out again when the actor is placed. With the larger margin the same position is no contact.
    play({"stage-e-01",
          margined_cylinder_contact,
          {mover, entry, anchor},
          {sized, {mover.s16(0x32), 0xD0}, {mover.u8(5), 0}},
          measured},
         {
             {"+0x17E negative: the margin cancels on top",
              {mover.s16(0x17E), -1},
              {},
              {etc, resident_atan2, {resident_80022C78, mover, -0x3C}, resident_turn_direction, resident_80054E24},
              {fine_y, 0xA00000}},
             {"the larger margin: out of reach", {}, {}, {etc}, {fine_y, 0xD00000}},
             {"state 0x0F: no margin",
              {mover.u8(5), 0x0F},
              {},
              {etc, resident_atan2, {resident_80022C78, mover, -0x60}, etc},
              {fine_y, 0xA00000}},
         });
}

}  // namespace
}  // namespace test
