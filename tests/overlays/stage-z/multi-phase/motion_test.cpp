/*
 * Checks two routines that share the object's position and contact fields: the mover at 0x8011BFA4
 * and the routine at 0x8011C1D4 that starts a fall. The mover adds the velocity to the position,
 * runs contact queries chosen by the motion mode and, with turn state -1, takes its heading from
 * the contact angle in scratch memory. The fall routine lowers the object by 8, makes the
 * 0x80049250 query and, unless that answers 1, sets motion mode 2 and the state bytes picked by
 * its second argument. Both do nothing for an object that is not listed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Motion mode 0 is on the ground, 1 is rising and 2 is falling. Turn state -1 lets the mover write
// the heading; at 0 the heading stays as it is.
constexpr Place listed_flag = self.s16(0x7C), motion_mode = self.u8(0xBF), contact_flags = self.u8(0x29),
                y = self.s16(0x32), vertical_speed = self.s16(0x4A), heading = self.u16(0x56),
                spin_angle = self.u16(0x58), turn_state = self.s16(0x72);
constexpr Address resident_8004766C = 0x8004766C, resident_8004954C = 0x8004954C, resident_80049250 = 0x80049250,
                  resident_800493E8 = 0x800493E8, resident_80049674 = 0x80049674, resident_80049760 = 0x80049760;

TEST(MultiPhaseMotion, MovesAndRunsTheContactQueries) {
    // +0x44 multiplies both +0x48 and +0x4C: 3 * -2 takes +0x2C from 100 to 94, and 3 * 5 takes
    // +0x34 from 200 to 215. The 40 and 50 at +0x80 and +0x84 are handed on to the contact
    // queries.
    const Values moving{
        {listed_flag, 1},      {self.s16(0x44), 3},  {self.s16(0x48), -2}, {self.s16(0x4C), 5}, {self.s32(0x2C), 100},
        {self.s32(0x34), 200}, {self.s16(0x80), 40}, {self.s16(0x84), 50}, {turn_state, 0},     {y, 10}};
    // On the ground y gains a fixed 8, even with a vertical speed of 0x7000. In a fall the speed
    // is divided by 256 and rounded down, so 0xFF80, which is -128, moves y from 10 to 9.
    // Attribute 7, in the high byte of 0x1F8001A6, sets +4 to 3 and leaves out the closing
    // 0x80049760 call. Bit 7 of +0x29 ends a rise just as an upward hit does, but without making
    // the query.
    play({"stage-z-01", 0x8011BFA4, {self, 0}},
         {
             {"not listed", {listed_flag, 0}, {}, {}, only(), 0},
             {"on the ground",
              moving + Values{vertical_speed, 0x7000},
              {resident_80049250, 0},
              {{resident_8004766C, self},
               {resident_8004954C, self, 40, 0},
               {resident_80049250, self, 0, 50},
               {resident_80049760, self}},
              only({{self.s32(0x2C), 94}, {self.s32(0x34), 215}, {y, 18}}),
              0},
             {"falling",
              moving + Values{{motion_mode, 2}, {vertical_speed, 0xFF80}},
              {resident_80049250, 0},
              {etc},
              {y, 9},
              0},
             {"+0x29 at 1: one extra contact",
              moving + Values{contact_flags, 1},
              {resident_80049250, 1},
              {etc, {resident_80049250, self, 0, 50}, {resident_80049674, self}},
              {{self.s16(0x44), 0}, {vertical_speed, 0x100}},
              2},
             {"on contact attribute 7",
              moving + Values{mem.u16(0x1F8001A6), 0x0700},
              {resident_80049250, 2},
              {{resident_8004766C, self}, {resident_8004954C, self, 40, 0}, {resident_80049250, self, 0, 50}},
              {{self.u8(4), 3}},
              0},
             {"rising, the upward query hits",
              moving + Values{motion_mode, 1},
              {resident_800493E8, 1},
              {etc, {resident_800493E8, self, 0, -50}, {resident_80049760, self}},
              {{vertical_speed, 0}, {motion_mode, 2}},
              0},
             {"rising, bit 7 of +0x29 set",
              moving + Values{{motion_mode, 1}, {contact_flags, 0x80}},
              {},
              {{resident_8004766C, self}, {resident_8004954C, self, 40, 0}, {resident_80049760, self}},
              {{vertical_speed, 0}, {motion_mode, 2}},
              0},
             {"rising, no hit",
              moving + Values{motion_mode, 1},
              {resident_800493E8, 0},
              {etc, resident_800493E8, resident_80049760},
              {motion_mode, 1},
              0},
         });
    // A quarter of -64 is -16, stored as 0xFFF0. With the turn sense set, the spin angle is 0x1000
    // + 16 = 0x1010 and the heading is 0x900 - 0x800 = 0x100.
    const Values contact_angles{
        {listed_flag, 1}, {turn_state, -1}, {mem.u16(0x1F8001A0), 0x900}, {mem.s16(0x1F8001A2), -64}};
    // +0x60 keeps the raw contact angle while +0x6C follows the heading, so the two differ when
    // the turn sense is set. An angle of 0x1900 is stored whole: code that reads the heading can't
    // count on it being below 0x1000.
    play({"stage-z-01", 0x8011BFA4, {self, 0}, contact_angles},
         {
             {"takes the contact angle",
              {},
              {},
              {etc},
              {{heading, 0x900}, {spin_angle, 0xFFF0}, {self.u16(0x60), 0x900}, {self.s16(0x6C), 0x900}},
              0},
             {"takes the contact angle, turn sense set",
              {self.u8(0xBE), 1},
              {},
              {etc},
              {{heading, 0x100}, {spin_angle, 0x1010}, {self.u16(0x60), 0x900}, {self.s16(0x6C), 0x100}},
              0},
             {"unmasked", {mem.u16(0x1F8001A0), 0x1900}, {}, {etc}, {heading, 0x1900}, 0},
         });
    // A second argument of 1 still takes the heading but spares the spin angle, for callers that
    // drive the spin themselves.
    play({"stage-z-01", 0x8011BFA4, {self, 1}, contact_angles + Values{spin_angle, 0x123}},
         {
             {"keeps the spin angle", {}, {}, {etc}, {{heading, 0x900}, {spin_angle, 0x123}}, 0},
         });
}

TEST(MultiPhaseMotion, MovesInTheOrderOfItsSteps) {
    const Place angle = mem.u16(0x1F8001A0);
    const Values moving{{listed_flag, 1}, {turn_state, -1}, {angle, 0x900}};
    // +0x44 is loaded once for both products, and each position is read only after its product's
    // factors. The contact angle is loaded a second time for +0x60, whereas +0x6C gets the heading
    // without reading it back from the object.
    play({"stage-z-01", 0x8011BFA4, {self, 0}, moving},
         {
             {.name = "the product before the place",
              .accesses = {etc, load(self.s16(0x44)), load(self.s16(0x48)), load(self.s32(0x2C)), store(self.s32(0x2C)),
                           load(self.s16(0x4C)), load(self.s32(0x34)), store(self.s32(0x34)), etc}},
             {.name = "the heading held for its copy",
              .accesses = {etc, store(heading, 0x900), load(angle), store(self.u16(0x60)), store(self.s16(0x6C), 0x900),
                           etc}},
             {.name = "the turned heading held for its copy",
              .given = {self.u8(0xBE), 1},
              .accesses = {etc, store(heading, 0x100), etc, load(angle), store(self.u16(0x60)),
                           store(self.s16(0x6C), 0x100), etc}},
         });
}

TEST(MultiPhaseMotion, StartsAFall) {
    const Values standing{{listed_flag, 1}, {self.s16(0x84), 50}, {y, 10}, {self.u8(6), 1}};
    // Fields written by every fall, whichever second argument is given. The vertical speed is not
    // among them.
    const Values falls{{motion_mode, 2}, {self.s16(0x50), 0x180}, {y, 18}};
    const Calls probes{{resident_8004766C, self}, {resident_80049250, self, 0, 50}};
    const auto mode_of = [](u32 value) -> Scene { return {"stage-z-01", 0x8011C1D4, {self, value}}; };
    // The 8 is added to y before the query and stays there when the query answers 1. The first
    // three rows leave before that, so y keeps its value. With argument 0 the bytes from +5 on
    // become 1, 4 and 2, and the result 1 says that the next state has been chosen.
    play(mode_of(0), {
                         {"not listed", {listed_flag, 0}, {}, {}, only(), 0},
                         {"motion mode 1", standing + Values{motion_mode, 1}, {}, {}, only(), 0},
                         {"+0x29 at 1", standing + Values{contact_flags, 1}, {}, {}, only(), 0},
                         {"the query reports 1", standing, {resident_80049250, 1}, probes, only({y, 18}), 0},
                         {"falls into the hop",
                          standing + Values{self.s16(0x66), 2},
                          {resident_80049250, 0},
                          probes,
                          only(falls + Values{{self.u8(5), {1, 4, 2}}, {self.s16(0x66), 0}, {self.s16(0x68), 1}}),
                          1},
                     });
    // A query answer of 2 starts a fall just as 0 does; the answer 1 is what holds the object up.
    play(mode_of(1), {{"falls into the shots",
                       standing,
                       {resident_80049250, 2},
                       probes,
                       only(falls + Values{self.u8(5), {3, 4, 1}}),
                       1}});
    // Argument 2 leaves +5 alone and maps step 1 to 3 and step 2 to 4. From step 5 the fall starts
    // too, yet the result is 0, so a result of 0 does not prove that nothing was changed.
    play(mode_of(2),
         {
             {"from step 1", standing, {resident_80049250, 0}, probes, only(falls + Values{self.u8(6), {3, 0}}), 1},
             {"from step 2",
              standing + Values{self.u8(6), 2},
              {resident_80049250, 0},
              probes,
              only(falls + Values{self.u8(6), {4, 0}}),
              1},
             {"from another step", standing + Values{self.u8(6), 5}, {resident_80049250, 0}, probes, only(falls), 0},
         });
}

}  // namespace
}  // namespace test
