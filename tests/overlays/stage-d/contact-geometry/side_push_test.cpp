/*
 * Examines the reaction once resident_8002300C has reported a pair as within handling range. From
 * the distance D and the summed radii S, the routine marks the object's +0x2B with 1 or 2 and, on
 * overlap, places the mover at distance S. When the gate byte is 0 and the pair is farther apart,
 * it also compares the bearing to the object with the mover's heading and notes which side it is
 * on.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place contact_byte = object.u8(0x2B), side_heading = mem.u16(0x1F80018C), side_code = mem.u16(0x1F80018E),
                side_mark = mem.u8(0x800BF840);

/// Radii 40 and 60, the steered record heading 100, the object at (1000, 3000); D as the resident test left it.
Values pair_at(int reach_distance) {
    // S is 40 + 60 = 100. D comes from contact_distance and not from the coordinates, so the 200
    // units between the two x values do not affect the distance tests.
    return {{mover.s16(0x80), 40},
            {object.s16(0x80), 60},
            {mover.u16(0x140), 100},
            {object.s16(0x2E), 1000},
            {object.s16(0x36), 3000},
            {contact_distance, reach_distance},
            {x, 1200},
            {z, 3000},
            {object_gate_byte, 1}};
}

const Values in_handling_range = {contact_byte, 1};

TEST(SidePush, MarksTheSideAndPushesOut) {
    // D up to S + 60 = 160 writes 2, and 161 writes 1 with result 2. The push needs D no greater
    // than S, so 101 leaves x and z alone. The contact angle of 0 is turned by 2048, half a turn,
    // which puts x at 1000 - 100 = 900. The mark is stored before the cosine and sine calls, and
    // the radii are read again after them.
    play({"stage-d", 0x80111304, {mover, object}, {}, {resident_8002300C, 1}},
         {
             {"out of handling range",
              pair_at(0),
              {resident_8002300C, 0},
              {{resident_8002300C, mover, object, 240}},
              only(),
              1},
             {"D = S + 60", pair_at(160), {}, {resident_8002300C}, only({contact_byte, 2}), 1},
             {"D = S + 61", pair_at(161), {}, {resident_8002300C}, only(in_handling_range), 2},
             {.name = "D = S: pushed out",
              .given = pair_at(100),
              .calls = {resident_8002300C, {math::cos, 2048}, {math::sin, 2048}},
              .holds = only({{contact_byte, 2}, {x, 900}, {z, 3000}}),
              // the sum and the distance once for both tests; the radii again after each call, then x before z
              .accesses = {etc, load(object_gate_byte), load(mover.u16(0x80)), load(object.u16(0x80)),
                           load(contact_distance), store(contact_byte, 2), load(contact_angle), math::cos,
                           load(mover.u16(0x80)), load(object.u16(0x80)), load(contact_angle), math::sin,
                           load(mover.u16(0x80)), load(object.u16(0x80)), load(object.u16(0x2E)), store(x, 900),
                           load(object.u16(0x36)), store(z, 3000), etc}},
             {"D = S + 1", pair_at(101), {}, {resident_8002300C}, only({contact_byte, 2}), 1},
             // the object's z is an unsigned half, so the answer is the new z without a sign
             {"D = S, the object's z 0x9000",
              {pair_at(100), {object.u16(0x36), 0x9000}, {contact_angle, 0}},
              {},
              {resident_8002300C, {math::cos, 2048}, {math::sin, 2048}},
              only({{contact_byte, 2}, {x, 900}, {z, 0x9000}}),
              0x9000},
         });
}

TEST(SidePush, NotesTheSideOfTheHeading) {
    // The side heading is the mover's 100 less a quarter turn: 100 - 1024 = -924, stored as
    // 0xFC64. Modulo 4096 that is 3172, the bearing used in the rows.
    const Values side_4100 = {{side_code, 0x4100}, {side_mark, 0x42}, {side_heading, 0xFC64}};
    // The bearing must lie within 255 units of a side heading, and 256 leaves the side fields
    // unwritten. The other side is 100 + 1024 = 1124, with code 0x4200 and mark 0x43. The expected
    // arguments 0 and -200 are object minus mover in z and x, so swapping the operands would turn
    // the bearing around.
    play({"stage-d", 0x80111304, {mover, object}, {pair_at(200), {object_gate_byte, 0}}, {resident_8002300C, 1}},
         {
             {.name = "on the 0x4100 side",
              .answers = {math::atan2, 3172},
              .calls = {resident_8002300C, {math::atan2, 0, -200}},
              .holds = only({in_handling_range, side_4100}),
              .result = 2,
              // both z before both x
              .accesses = {etc, load(object_gate_byte), load(object.u16(0x36)), load(z), load(object.u16(0x2E)),
                           load(x), math::atan2, etc}},
             {"255 units off it", {}, {math::atan2, 3172 + 255}, {etc}, only({in_handling_range, side_4100}), 2},
             {"256 units off it", {}, {math::atan2, 3172 + 256}, {etc}, only(in_handling_range), 2},
             {"on the 0x4200 side",
              {},
              {math::atan2, 1124 - 255},
              {etc},
              only({in_handling_range, {side_heading, 1124}, {side_code, 0x4200}, {side_mark, 0x43}}),
              2},
         });
}

}  // namespace
}  // namespace test::geometry
