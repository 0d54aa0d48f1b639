/*
 * Plays three functions of stage-d-05 that deal with round objects: a cylinder contact test, the
 * handler that calls it, and a routine that pushes the acting record out or knocks it back. The
 * test returns -1 for no contact or a kind from 0 to 3, and leaves the direction in `angle`. The
 * handler and the push-out routine take both as input, so their tables set the contact result
 * through answers and seed the angle where it matters. Directions are 4096 to the turn in `angle`
 * and 256 to the turn in the records' byte at +0x2B.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address offset_cylinder_test = 0x8010DFD8, offset_cylinder_handler = 0x8010E258,
                  push_out_or_knock_back = 0x8010EA80, resident_8001FF7C = 0x8001FF7C, resident_80022D08 = 0x80022D08,
                  resident_8001F40C = 0x8001F40C, resident_turn_direction = 0x80077768;
// Set to 4 together with the y placement of a kind 3 contact.
constexpr Place byte_253 = mem.u8(0x1F800253);

/// The acting record 50 along x from an upright cylinder of 200 whose y is 0; both have a radius of 40.
const Values cylinder{{acting.s16(0x2E), 1050},      {acting.s16(0x36), 1000},   {acting.s16(0x80), 40},
                      {acting.s16(0x84), {20, 100}}, {first.s16(0x2E), 1000},    {first.s16(0x36), 1000},
                      {first.s16(0x80), 40},         {first.s16(0x84), {0, 200}}};

TEST(OffsetCylinder, AnswersTheKindOfContact) {
    // Reach is 40 + 40 = 80, so at distance 50 the horizontal overlap is 30. The vertical limit is
    // 200 + 100 - 20 = 280: y = 150 overlaps by 130 and gives kind 2, y = 270 by 10 and gives kind
    // 3, placed at 280. At y = -15 the vertical overlap is 20 - 15 = 5; that is kind 1 at distance
    // 50, but kind 0 at distance 78, where the horizontal overlap is 2. With the centre moved 60
    // along x, the record at 50 lies on its other side, hence the angle 2048.
    play({"stage-d-05", offset_cylinder_test, {acting, first, 0}, cylinder},
         {
             {.name = "kind 2: the horizontal overlap the smaller",
              .given = {acting.s16(0x32), 150},
              .holds = {angle, 0},
              .result = 2,
              // the centre's shift after the sine, before the positions; the acting record's extent before the object's
              .accesses = {etc, math::sin, load(first.u16(0x7C)), load(acting.u16(0x2E)), load(first.u16(0x2E)),
                           load(acting.u16(0x36)), load(first.u16(0x36)), math::isqrt, etc, math::atan2, store(angle),
                           load(acting.u16(0x80)), load(first.u16(0x80)), load(acting.u16(0x86)),
                           load(acting.u16(0x84)), load(first.u16(0x86)), load(first.u16(0x84)), etc}},
             {"kind 3, with the y placement",
              {acting.s16(0x32), 270},
              {},
              {etc},
              {{acting.s16(0x32), 280}, {byte_253, 4}},
              3},
             {"no y placement with the flag", {{acting.s16(0x32), 270}, {a2, 1}}, {}, {etc}, only({angle, 0}), 3},
             {"kind 1: dy below minus half of +0x84", {acting.s16(0x32), -15}, {}, {etc}, {}, 1},
             {"kind 0: the vertical overlap the larger",
              {{acting.s16(0x32), -15}, {acting.s16(0x2E), 1078}},
              {},
              {etc},
              {},
              0},
             {"out of reach", {acting.s16(0x2E), 1081}, {}, {etc}, only(), -1},
             {"out of the vertical range", {acting.s16(0x32), 281}, {}, {etc}, only(), -1},
             {"the centre lies along the heading",
              {{first.s16(0x7C), 60}, {acting.s16(0x32), 150}},
              {},
              {etc},
              {angle, 2048},
              2},
         });
}

TEST(OffsetCylinder, ItsHandlerKnocksAnObjectWith81At03IntoANewState) {
    constexpr Record position = record(6);
    // The bytes 0x81 at +3 and 1 at +4 together bring on the new state; the row with 3 at +4 still
    // makes the calls but leaves byte 0 alone.
    const Values given{cylinder, {acting.s16(0x32), 150}, {first.u8(3), 0x81}, {first.u8(4), 1}};
    // The default answer of -1 means no contact, whatever the positions say, and rows override it.
    // In the proximity branch the position record is 50 further along z, so the angle is 1024 and
    // the byte at +0x2B is 1024 / 16 = 0x40.
    play({"stage-d-05", offset_cylinder_handler, {acting, first}, given, {offset_cylinder_test, -1}},
         {
             {"a contact",
              {},
              {offset_cylinder_test, 2},
              {offset_cylinder_test, {resident_8001FF7C, acting, first, 2, 1}},
              {{first.u8(0), {3, 0, 0, 0x81, 2, 0, 0}}, {first.u8(0x2B), 0x80}}},
             {"another object keeps its state",
              {first.u8(4), 3},
              {offset_cylinder_test, 0},
              {offset_cylinder_test, resident_8001FF7C},
              {first.u8(0), 0}},
             {.name = "the proximity branch without a contact",
              .given = {{acting.s16(0x2E), 1100},
                        {first.u16(0x62), 8},
                        {first.u32(0xFC), position},
                        {position.s16(0x2C), 1100},
                        {position.s16(0x34), 1050},
                        {acting.s16(0x32), 0}},
              .calls = {offset_cylinder_test, etc, {resident_80022D08, acting, first, 1, 0}},
              .holds = {{angle, 1024}, {acting.u8(0x2B), 0x40}},
              // the window's span before the difference and the offset
              .accesses = {etc, math::isqrt, load(acting.u16(0x80)), load(acting.u16(0x86)), load(acting.u16(0x32)),
                           load(position.u16(0x30)), load(acting.u16(0x84)), math::atan2, etc}},
             {"not without bit 3 of +0x62", {acting.s16(0x2E), 1100}, {}, {offset_cylinder_test}, only()},
         });
}

TEST(PushOut, SolidObjectsPushTheMainActorOut) {
    // Byte 0 of the object chooses the branch: 1 pushes out, and the second table replaces it with
    // 3 for the knock-back. The cursor starts at 5 so that its reset to 0 is visible.
    const Values given{cylinder, {first.u8(0), 1}, {angle, 0}, {object_pass_cursor, 5}};
    // At angle 0 the rim is 40 + 40 = 80 along x, so 1000 becomes 1080 and z stays. A miss leaves
    // the cursor at 5, and bit 0x200 of +0x17E returns before the contact is even tested. With
    // +0x144 at 1 and an answer of 1 the record is handed to another routine, chosen by bit 0x8000
    // of +0x17E.
    play({"stage-d-05", push_out_or_knock_back, {acting, first}, given},
         {
             {"to the rim",
              {},
              {},
              {{resident_8001F40C, acting, first, 1}, etc},
              only({{acting.s16(0x2E), 1080}, {acting.s16(0x36), 1000}, {object_pass_cursor, 0}})},
             {"or it is handed on",
              {acting.u8(0x144), 1},
              {resident_8001F40C, 1},
              {resident_8001F40C, {0x8001FDB4, first, -32766, 3, 32}}},
             {"bit 0x8000 of +0x17E: resident_8001F830",
              {{acting.u8(0x144), 1}, {acting.s16(0x17E), -32768}},
              {resident_8001F40C, 1},
              {resident_8001F40C, {0x8001F830, acting, first}}},
             {"no contact", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only()},
             {"not with bit 0x200 of +0x17E", {acting.u16(0x17E), 0x200}, {}, {}, only()},
         });
    // The angle 0x400 becomes 0x40 in the 256-step byte, and facing away adds half a turn: 0x40 +
    // 0x80 = 0xC0. The answer of the turn direction call picks between the two. A set gate byte
    // stops the knock-back but not the cursor reset.
    play({"stage-d-05", push_out_or_knock_back, {acting, first}, {given, {first.u8(0), 3}, {angle, 0x400}}},
         {
             {"others knock it back, facing the contact",
              {},
              {resident_turn_direction, 1},
              {resident_8001F40C, {resident_turn_direction, 0, 0x400, 0}},
              {{acting.u8(0x2B), 0x40}, {acting.u8(0), 3}, {acting.u8(4), {2, 2, 0}}, {acting.u16(0x172), 120}}},
             {"or facing away",
              {},
              {resident_turn_direction, 0},
              {resident_8001F40C, resident_turn_direction},
              {acting.u8(0x2B), 0xC0}},
             {"not while object_gate_byte is set",
              {mem.u8(0x1F800137), 1},
              {},
              {resident_8001F40C},
              only({object_pass_cursor, 0})},
         });
}

}  // namespace
}  // namespace test::passes
