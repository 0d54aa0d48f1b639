/*
 * Drives the contact routine at 0x80109AA0 with a subject, an upright cylinder and the link point
 * that places the cylinder, and checks its answer: 0 for apart or refused, 1 for pushed out
 * sideways, 2 for set on top, 3 for bumped from below. The horizontal distance and a vertical
 * window decide whether the two touch; then the distance, some subject fields and the sign of the
 * vertical offset choose the case. Smaller y is higher up, so a landing puts the subject's y below
 * the link's in value and a bump puts it above.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject{0x800E7E80}, cylinder = record(1), link = record(2);
constexpr Address upright_cylinder_contact = 0x80109AA0, resident_isqrt = 0x80084080, resident_atan2 = 0x80085690,
                  resident_turn_direction = 0x80077768, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_80022C78 = 0x80022C78, resident_80054E24 = 0x80054E24;
// byte_78 matters twice: before the case is chosen, where it forces a sideways push, and again
// after resident_80022C78, which may have set it in the meantime.
constexpr Place x = subject.s16(0x2E), y = subject.s16(0x32), z = subject.s16(0x36), speed = subject.s16(0x44),
                vertical_speed = subject.s16(0x4A), byte_78 = subject.u8(0x78), byte_145 = subject.u8(0x145),
                landing_side = subject.u8(0x16A), byte_1F800253 = mem.u8(0x1F800253);

// Radii of 0x20. The subject spans y - 0x40 to y + 0x40, the cylinder 0x100 - 0x20 to 0x100 + 0x20 (its link point's
// y is 0x100). State 15 leaves the margin out, so the two touch with the subject's y 0x60 from the link point's y
// either way. The subject's y is the link point's unless a row moves it.
const Values sized{{subject.u8(5), 15},         {subject.s16(0x80), 0x20},  {subject.s16(0x84), {0x40, 0x80}},
                   {subject.s16(0x16E), 1},     {cylinder.s16(0x80), 0x20}, {cylinder.s16(0x84), {0x20, 0x40}},
                   {cylinder.s16(0x56), 0x400}, {link.s16(0x30), 0x100},    {y, 0x100}};
// With the subject's x and z at 0 the distance is 0x40, equal to the radius sum 0x20 + 0x20 and
// the farthest that still touches.
const Values in_outer_ring{link.s16(0x2C), -0x40};  // at the radius sum, straight along x
// Each is 0x40 from the link's y of 0x100. Touching takes 0x60, so the spans overlap by 0x20.
const Values above{y, 0xC0}, below{y, 0x140};

// A push puts the subject on a circle of the radius sum around the link point, at the cylinder's
// heading +0x56 or the opposite one. Heading 0x400 is a quarter turn with cosine 0 and sine 1, so
// x = -0x40 + 0 and z = 0 - 0x40. A nonzero answer from resident_turn_direction adds 0x800, giving
// 0xC00 and z = 0x40. The speed at +0x44 is cleared between the stores of x and z.
TEST(StageOUprightCylinder, PushesOutSidewaysInTheOuterRing) {
    // A distance of 0x2D still gives a push, while 0x2C goes on to the vertical cases. Those rows
    // use a subject below the link, so that the two sides of the ring's inner edge give different
    // answers, 1 and 3.
    play({"stage-o-02", upright_cylinder_contact, {subject, cylinder, link}, sized + in_outer_ring},
         {
             {.name = "along the heading, at the radius sum from the reference point",
              .calls = {{resident_isqrt, 0x1000},
                        {resident_atan2, 0, 0x40},
                        {resident_turn_direction, 0, 0x400, 0},
                        {resident_cos, 0x400},
                        {resident_sin, 0x400}},
              .holds = only({{x, -0x40}, {z, -0x40}, {speed, 0}}),
              .result = 1,
              .stores = {{x, -0x40}, {speed, 0}, {z, -0x40}}},
             {.name = "against it when resident_turn_direction answers nonzero",
              .answers = {resident_turn_direction, 1},
              .calls = {etc, {resident_cos, 0xC00}, {resident_sin, 0xC00}},
              .holds = {{x, -0x40}, {z, 0x40}},
              .result = 1},
             {.name = "the distance reads the subject's x, the reference x, then the two z",
              .accesses = {load(x), load(link.s16(0x2C)), load(z), load(link.s16(0x34)), resident_isqrt, etc}},
             {.name = "one unit further the two are apart",
              .given = {link.s16(0x2C), -0x41},
              .calls = {resident_isqrt},
              .holds = only(),
              .result = 0},
             {.name = "21 units inside the radius sum is past the ring",
              .given = {{link.s16(0x2C), -0x2C}, below},
              .calls = {etc, resident_atan2},
              .result = 3},
             {.name = "20 units inside is still in it",
              .given = {{link.s16(0x2C), -0x2D}, below},
              .calls = {etc, resident_atan2, resident_turn_direction, resident_cos, resident_sin},
              .result = 1},
         });
}

// The link's x and z are not moved here, so the distance is 0, far inside the ring, and the
// subject is above. The same position is a landing in the next test; either of these fields turns
// it into a push.
TEST(StageOUprightCylinder, SomeSubjectsAreOnlyEverPushedSideways) {
    play({"stage-o-02", upright_cylinder_contact, {subject, cylinder, link}, sized + above},
         {
             {.name = "byte +0x78 set",
              .given = {byte_78, 1},
              .calls = {etc, resident_turn_direction, resident_cos, resident_sin},
              .result = 1},
             {.name = "zero at +0x16E",
              .given = {subject.s16(0x16E), 0},
              .calls = {etc, resident_turn_direction, resident_cos, resident_sin},
              .result = 1},
         });
}

// The touching heights are 0x100 - 0x60 = 0xA0 on top and 0x100 + 0x60 = 0x160 below. The same two
// values bound the contact window, and both still count as contact.
TEST(StageOUprightCylinder, LandsOnTopOrIsBumpedFromBelow) {
    // A landing calls resident_80022C78 before its stores and then looks at byte +0x78 again: if
    // the call has set it, the landing side and the two later calls are left out and y alone is
    // written. Otherwise the side is stored before y, and resident_80054E24 is called last. The
    // refusal by bit 0 of +0x145 comes after the distance and angle calls and answers 0, the same
    // as being apart.
    play({"stage-o-02", upright_cylinder_contact, {subject, cylinder, link}, sized},
         {
             {.name = "on top at the touching height in state 15",
              .given = above,
              .answers = {resident_turn_direction, 1},
              .calls = {resident_isqrt,
                        resident_atan2,
                        {resident_80022C78, subject, 0},
                        {resident_turn_direction, 0, 0x400, 0},
                        {resident_80054E24, subject, 0, 0}},
              .holds = only({{landing_side, 3}, {y, 0xA0}}),
              .result = 2,
              .stores = {{landing_side, 3}, {y, 0xA0}}},
             {"a turn direction of 0 gives landing side 2", above, {}, {etc}, {landing_side, 2}, 2},
             {.name = "a landing after which byte +0x78 is set sets only its height",
              .given = above,
              .answers = {resident_80022C78, sets({byte_78, 1})},
              .calls = {etc, resident_atan2, resident_80022C78},
              .holds = only({{byte_78, 1}, {y, 0xA0}}),
              .result = 2},
             {.name = "bit 0 of +0x145: a landing is refused",
              .given = {above, {byte_145, 1}},
              .calls = {etc, resident_atan2},
              .holds = only(),
              .result = 0},
             {.name = "level with the reference point takes the non-negative offset: bumped from below, a negative "
                      "vertical speed cleared",
              .given = {vertical_speed, -5},
              .calls = {etc, resident_atan2},
              .holds = only({{byte_1F800253, 4}, {y, 0x160}, {vertical_speed, 0}}),
              .result = 3,
              .stores = {{byte_1F800253, 4}, {y, 0x160}, {vertical_speed, 0}}},
             {"a downward speed stays",
              {below, {vertical_speed, 5}},
              {},
              {etc},
              only({{byte_1F800253, 4}, {y, 0x160}}),
              3},
             {"at the window's far end still in contact", {y, 0x160}, {}, {etc}, {y, 0x160}, 3},
             {.name = "one unit past it, apart",
              .given = {y, 0x161},
              .calls = {resident_isqrt},
              .holds = only(),
              .result = 0},
             {"at the window's near end",
              {y, 0xA0},
              {},
              {etc, resident_80022C78, resident_turn_direction, resident_80054E24},
              {y, 0xA0},
              2},
             {.name = "one unit past it, apart",
              .given = {y, 0x9F},
              .calls = {resident_isqrt},
              .holds = only(),
              .result = 0},
         });
}

// Outside state 15 the subject is shortened at each end: by 36 while +0x17E is negative, else by 72. A landing then
// sets its y to the reference y less the cylinder's top offset and 55, or 110.
TEST(StageOUprightCylinder, TheMarginShortensTheSubjectAndPlacesALanding) {
    // Without a margin the touching distance is 96. Margin 36 leaves 60, so the window starts at
    // 256 - 60 = 0xC4 and 0xC3 is apart; a landing gives 256 - 32 - 55 = 0xA9. If byte +0x78
    // becomes set during the landing, y is 0xC4 - 36 = 0xA0 instead. Margin 72 leaves 24: a
    // landing gives 256 - 32 - 110 = 0x72 and a bump 256 + 24 = 0x118.
    play({"stage-o-02", upright_cylinder_contact, {subject, cylinder, link}, {sized, {subject.u8(5), 0}}},
         {
             {"margin 36",
              {{subject.s16(0x17E), -1}, {y, 0xD0}},
              {},
              {etc, resident_80022C78, resident_turn_direction, resident_80054E24},
              {y, 0xA9},
              2},
             {.name = "margin 36: the window's near end moves in",
              .given = {{subject.s16(0x17E), -1}, {y, 0xC3}},
              .calls = {resident_isqrt},
              .result = 0},
             {.name = "margin 36, byte +0x78 set after resident_80022C78: the touching height less the margin",
              .given = {{subject.s16(0x17E), -1}, {y, 0xD0}},
              .answers = {resident_80022C78, sets({byte_78, 1})},
              .holds = only({{byte_78, 1}, {y, 0xA0}}),
              .result = 2},
             {"margin 72",
              {y, 0xF0},
              {},
              {etc, resident_80022C78, resident_turn_direction, resident_80054E24},
              {y, 0x72},
              2},
             {"margin 72: bumped from below at the touching height", {y, 0x110}, {}, {etc}, {y, 0x118}, 3},
         });
}

// Differences count by their low halves: a distance past 32767 is in reach by its unsigned half, and by its sign
// far inside the outer ring.
TEST(StageOUprightCylinder, ALongRootIsInReachButNotInTheRing) {
    // Both differences are 0x7000 in size, so resident_isqrt gets 2 * 0x7000 * 0x7000 = 0x62000000
    // and the root is about 40548. Unsigned, that is less than the radius sum 0xE000 = 57344, so
    // the two touch. As a signed half it is -24988, which is short of the ring, and with the
    // subject above a landing follows. The angle 0x600 is three eighths of a turn, from a z term
    // of 0x7000 and an x term of -0x7000.
    play({"stage-o-02",
          upright_cylinder_contact,
          {subject, cylinder, link},
          {sized,
           above,
           {subject.s16(0x80), 0x7000},
           {cylinder.s16(0x80), 0x7000},
           {link.s16(0x2C), 0x7000},
           {link.s16(0x34), 0x7000}}},
         {
             {.name = "set on top",
              .calls = {{resident_isqrt, 0x62000000},
                        {resident_atan2, 0x7000, -0x7000},
                        {resident_80022C78, subject, 0x600},
                        {resident_turn_direction, 0x600},
                        resident_80054E24},
              .holds = {y, 0xA0},
              .result = 2},
         });
}

}  // namespace
}  // namespace test
