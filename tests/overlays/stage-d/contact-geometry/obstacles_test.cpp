/*
 * Exercises the push between a mover and a solid obstacle, treated as upright cylinders. The
 * routine compares the sideways penetration p with the vertical one e, then either moves x and z
 * out to the summed radii or sets fine_y to an edge. Results are 0 for no contact, 1 for sideways,
 * and 2 or 3 for the two height edges. The last test enters the same routine partway through, so
 * its rows must supply the registers and stack frame that the earlier instructions would have
 * left.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place byte_29 = mover.u8(0x29), turn_code = mover.u8(0x5F);

/// They touch at 100; in height while dy lies in -220..300.
Values obstacle(int dx, int dy) {
    // The low limit is c1 + h0 - c0 = 150 + 120 - 50 = 220 below the link's y. Adding both
    // lengths, 120 + 400 = 520, gives the high limit of 300. A change to one of these sizes moves
    // the limits and the expected fine_y values with them.
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), {40, 80, 50, 120}},
            {object.s16(0x80), 60},
            {object.s16(0x84), {150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000},
            {mover.s16(0x60), 0x456}};
}

const Values pushed = {{contact_angle, 0}, {x, 1100}, {z, 3000}};

TEST(Obstacle, ResolvesAlongTheSmallerPenetration) {
    // A tie goes to the height: at dx 0 and dy 200, p is 100 and e is 300 - 200 = 100, so y
    // becomes 2300. Contact includes distance 100, where p is 0 and the result is still 1. In the
    // turning row the stored code is 2 plus the answer, hence 3. The -70 shift puts the obstacle
    // at x 930, and the push ends at 1030.
    play({"stage-d", 0x80111620, {mover, object, link, 0}, {}, {math::atan2, 0}},
         {
             {"out of reach", obstacle(101, 0), {}, {{math::isqrt, 10201}}, only(), 0},
             {.name = "pushed out",
              .given = obstacle(100, 0),
              .calls = {math::isqrt, {math::atan2, 0, 100}, math::cos, math::sin},
              .holds = only(pushed),
              .result = 1,
              // c1 + h0 - c0 before the two lengths; after the sine the radii before the edge point
              .accesses = {etc, load(y), load(link.u16(0x30)), load(object.u16(0x84)), load(mover.u16(0x86)),
                           load(mover.u16(0x84)), load(mover.u16(0x86)), load(object.u16(0x86)), etc, math::sin,
                           load(mover.u16(0x80)), load(object.u16(0x80)), load(link.u16(0x2C)), etc, store(x),
                           load(link.u16(0x34)), store(z), etc}},
             {"+0x0C = 2 turns it",
              {obstacle(100, 0), {mover.u8(0x0C), 2}},
              {{resident_turn_direction, 1}},
              {etc, {resident_turn_direction, 0, 0x456, 1}, etc},
              only({pushed, {turn_code, 3}}),
              1},
             {"height set with t > 0",
              obstacle(0, 200),
              {},
              {math::isqrt, math::atan2},
              only({{contact_angle, 0}, {fine_y, 2300 << 16}}),
              3},
             {"p equal to e, dy negative",
              obstacle(0, -120),
              {},
              {etc},
              only({{contact_angle, 0}, {byte_29, 1}, {fine_y, 1780 << 16}}),
              2},
             {"dy = -221", obstacle(0, -221), {}, {etc}, only(), 0},
             {"dy = 301", obstacle(0, 301), {}, {etc}, only(), 0},
             {"+3 = 5 shifts the obstacle's x by -70",
              {obstacle(-70, 0), {object.u8(3), 5}},
              {},
              {etc, {math::atan2, 0, 0}, etc},
              only({{contact_angle, 0}, {x, 1030}, {z, 3000}}),
              1},
         });
}

TEST(Obstacle, LooksOneStepAhead) {
    // With the fourth argument set to 1, the halves at +0x7C and +0x7E are added before the test
    // and taken off again when the position is stored. From dx 90 the step of 10 reaches distance
    // 100, and x ends at 1100 - 10 = 1090. Likewise dy 195 is tested as 200 and y ends at 2300 - 5
    // = 2295.
    const Values stepping = {{mover.s16(0x7C), {10, 5}}};
    play({"stage-d", 0x80111620, {mover, object, link, 1}, stepping, {math::atan2, 0}},
         {
             {"pushed out",
              obstacle(90, 0),
              {},
              {{math::cos, 0}, {math::sin, 0}, {math::isqrt, 10000}, etc},
              only({{contact_angle, 0}, {x, 1090}, {z, 3000}}),
              1},
             {"height set with t > 0",
              obstacle(-10, 195),
              {},
              {etc},
              only({{contact_angle, 0}, {fine_y, 2295 << 16}}),
              3},
         });
}

}  // namespace
}  // namespace test::geometry

namespace test::geometry {
namespace {

/// What the routine holds when it reaches its fifth instruction past the height test, where the flow controller
/// enters it: A's +0x80 and +0x82 40 and 80 against B's +0x80 60 at a distance of 100, so that p is 0 and e is
/// 400 - s2.
Values found_at_entry(int dy, int upper, int span) {
    // The frame is 88 bytes: nine saved registers from 0x30 and the return address at 0x54. The
    // halves at 0x10, 0x18 and 0x20 stand for the x step, the z step and the x shift, while s7
    // holds the y step.
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), {40, 80}},
            {object.s16(0x80), 60},
            {mover.s16(0x60), 0x456},
            {s1, mover},
            {s6, object},
            {fp, link},
            {v1, upper},
            {v0, span},
            {s2, dy},
            {s3, 0},
            {s5, 100},
            {s7, 10},
            {stack.u16(0x10), 5},
            {stack.u16(0x18), 3},
            {stack.u16(0x20), -70},
            {stack.u16(0x28), 100},
            {stack.u32(0x30), {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x1E}},
            {stack.u32(0x54), caller}};
}

/// The caller's registers, from the frame that the entry finds, and that frame closed.
const Values restored{{s0, 0x10}, {s1, 0x11}, {s2, 0x12}, {s3, 0x13}, {s4, 0x14},
                      {s5, 0x15}, {s6, 0x16}, {s7, 0x17}, {fp, 0x1E}, {sp, stack + 88}};

TEST(Obstacle, TheFlowControllersEntryRunsOnWithTheRegistersAndFrameItFinds) {
    const Values scratchpad_base{{s3, 0x1F800000}};
    // No arguments are passed, because the entry takes its inputs from registers and the frame.
    // The sideways row gives x = 1000 - 70 + 100 - 5 = 1025 and z = 3000 - 3 = 2997. The height
    // rows take off the 10 in s7, giving 2390 and 1990. By the cosine, sine and turn calls s3 must
    // have changed from 0 to the scratchpad base.
    play({"stage-d-09", 0x8011185C, {}, {}, {math::atan2, 0}},
         {
             {"pushed out sideways",
              found_at_entry(100, 150, 250),
              {},
              {{math::atan2, 0, 100}, {math::cos, 0, with(scratchpad_base)}, {math::sin, 0, with(scratchpad_base)}},
              only({restored, {contact_angle, 0}, {x, 1025}, {z, 2997}}),
              1},
             {"turned when +0x0C is 2",
              {found_at_entry(100, 150, 250), {mover.u8(0x0C), 2}},
              {{resident_turn_direction, -1}},
              {math::atan2, {resident_turn_direction, 0, 0x456, 1, with(scratchpad_base)}, math::cos, math::sin},
              {restored, {turn_code, 1}, {x, 1025}},
              1},
             {"p equal to e: height set with t > 0",
              found_at_entry(400, 150, 250),
              {},
              {math::atan2},
              only({restored, {contact_angle, 0}, {fine_y, 2390 << 16}}),
              3},
             {"t = 0: result 2 and +0x29 set",
              found_at_entry(400, 0, 0),
              {},
              {math::atan2},
              only({restored, {contact_angle, 0}, {byte_29, 1}, {fine_y, 1990 << 16}}),
              2},
         });
}

}  // namespace
}  // namespace test::geometry
