/*
 * Checks an object's set-up, its ground test and the frame routine that runs the test. The test
 * reports through the flags at +0x29, and the frame routine uses them to pick an argument for
 * resident_80041768 and then clears them. Two conditions can cut a frame short: byte 0x800BF816
 * being set, or push_if_in_current_zone answering 0. Even then resident_800518FC is called and
 * byte +0x5F is cleared.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place contact_flags = self.u8(0x29), y = self.s16(0x32), byte_5F = self.u8(0x5F);
constexpr Address resident_800519E0 = 0x800519E0, resident_80041718 = 0x80041718, resident_80041AC0 = 0x80041AC0,
                  resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250, resident_80041768 = 0x80041768,
                  resident_800518FC = 0x800518FC, resident_8007778C = 0x8007778C, push_if_in_current_zone = 0x8012B118;

// A nonzero answer from resident_800519E0 refuses, with result 0 and no change. Otherwise the
// result is 1, and a second argument of 1 adds a call to resident_80041AC0 after
// resident_80041718.
TEST(GroundContact, SetsUpOnceResident800519E0Answers0) {
    const Values set_up{{self.u8(0), 1},     {self.u16(0x80), 96}, {self.u16(0x82), 192}, {self.u16(0x84), 64},
                        {self.u16(0x58), 0}, {self.u16(0x54), 0},  {self.u16(0x86), 160}, {self.u8(0xBE), 0},
                        {contact_flags, 0},  {byte_5F, 0},         {self.u16(0x56), 1234}};
    // The whole record is filled with 0xEE so that fields set to 0 are seen to be stored. Halfword
    // +0x60 gets 1234 on top of the fill because the set-up copies it to +0x56.
    const Values given{
        fill(self, 0x100, 0xEE), {mem.u32(0x800ECFC8), 0x4444}, {mem.u32(0x800ECFD8), 0x5555}, {self.u16(0x60), 1234}};
    play({"stage-z-01", 0x8011EB84, {self, 0}, given},
         {{"refused",
           {},
           {resident_800519E0, 1},
           {{resident_800519E0, self, 5, 0x4444, 0x8013B9EC, with({s1, 0x800ECF58})}},
           only(),
           0},
          {"set up",
           {},
           {},
           {{resident_800519E0, self, 5, 0x4444, 0x8013B9EC}, {resident_80041718, self, 0, 0}},
           only({set_up, {self.u32(0x7C), 0x80142108}, {self.u32(0x3C), 0x5555}}),
           1},
          {.name = "set up with a1 = 1",
           .given = {a1, 1},
           .calls = {resident_800519E0, {resident_80041718, self, 0, 0}, {resident_80041AC0, self}},
           .holds = set_up,
           .result = 1}});
}

// The last argument of resident_80049250 is halfword +0x86 less +0x84, here 100 - 140 = -40. With
// a1 at 1, y goes from 50 to 66 whether or not contact is found, and with a1 at 0 it stays. Of the
// answers tried, only 1 counts as contact and gives flag 0x40; 2 and -1 do not. Flags already at
// 0x81 skip the test and come back unchanged as the result.
TEST(GroundContact, TestsForContact) {
    play({"stage-z-01", 0x8011EC58, {self, 1, 7, 9}, {{self.u16(0x86), 100}, {self.u16(0x84), 140}, {y, 50}}},
         {{"contact found",
           {},
           {resident_80049250, 1},
           {{resident_8004766C, self, 1, 7, 9}, {resident_80049250, self, 0, -40}},
           only({{y, 66}, {contact_flags, 0x40}}),
           0x40},
          {"resident_80049250 answering 2",
           {},
           {resident_80049250, 2},
           {resident_8004766C, resident_80049250},
           only({y, 66}),
           0},
          {"a1 at 0, resident_80049250 answering -1",
           {a1, 0},
           {resident_80049250, -1},
           {{resident_8004766C, self, 0}, resident_80049250},
           only(),
           0},
          {"not tested", {contact_flags, 0x81}, {}, {}, only(), 0x81}});
}

// The third argument of resident_80041768 is 0 when the flags are nonzero and 3 when the test
// found nothing. Flag 0x80 skips the test and so also gives 0. The flags end at 0 in these cases,
// so the 0x40 from a contact does not last into the next frame, and a 0x80 set beforehand spares
// the object one test only. The height difference passed on here is 160 - 64 = 96.
TEST(GroundContact, RunsAFrameAroundTheTest) {
    play({"stage-z-01",
          0x8011ECEC,
          {self},
          {{self.u16(0x86), 160}, {self.u16(0x84), 64}, {y, 50}, {byte_5F, 2}},
          {push_if_in_current_zone, 1}},
         {{"contact found",
           {},
           {resident_80049250, 1},
           {{resident_8007778C, self},
            {push_if_in_current_zone, self},
            {resident_8004766C, self},
            {resident_80049250, self, 0, 96},
            {resident_80041768, self, 0, 4},
            {resident_800518FC, self}},
           only({{y, 66}, {byte_5F, 0}})},
          {"no contact",
           {},
           {},
           {resident_8007778C,
            push_if_in_current_zone,
            resident_8004766C,
            resident_80049250,
            {resident_80041768, self, 3, 4},
            resident_800518FC},
           only({{y, 66}, {byte_5F, 0}})},
          {"not tested",
           {contact_flags, 0x80},
           {},
           {resident_8007778C, push_if_in_current_zone, {resident_80041768, self, 0, 4}, resident_800518FC},
           only({{contact_flags, 0}, {byte_5F, 0}})},
          {"func_8012B118 answering 0",
           {},
           {push_if_in_current_zone, 0},
           {resident_8007778C, push_if_in_current_zone, resident_800518FC},
           only({byte_5F, 0})},
          {"byte 0x800BF816 set", {mem.u8(0x800BF816), 1}, {}, {{resident_800518FC, self}}, only({byte_5F, 0})}});
}

}  // namespace
}  // namespace test
