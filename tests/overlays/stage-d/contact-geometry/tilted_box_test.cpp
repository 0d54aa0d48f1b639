/*
 * Plays the box contact at 0x8010F390, which measures how deep the mover is in a tilted box and
 * moves it out through one side. The return value names the outcome: 0 for none, 1 for a push in
 * x, 2 for the low-y face and 3 for the high-y face. The depth in x is weighed against the depth
 * in y, and the tilt shifts the y range by a rise that depends on dx.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place flags_145 = mover.u8(0x145), half_4A = mover.s16(0x4A);

/// In x the two overlap while dx lies in -100..100, in y while dy lies in -200..320.
Values box(int dx, int dy) {
    // The x limit is 40 + 60 = 100. In y the low limit is -(50 + 150) = -200, and the two sizes
    // 120 + 400 = 520 above it give 320.
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), {40, 80, 50, 120}},
            {object.s16(0x80), {60, 120, 150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy}};
}

// The height is stored with its whole part in the upper 16 bits: 2000 + 320, with a fraction of 0.
const Values on_high_y_face = {{high_y_mark, 4}, {fine_y, 2320 << 16}};

TEST(TiltedBox, IsLeftByItsFaces) {
    // At dx = 90 the x depth is 100 - 90 = 10, the smaller one, so x goes to 1100. At dy = 220
    // both depths are 100, and a tie goes to the y face.
    play({"stage-d", 0x8010F390, {mover, object, link, 1}},
         {
             {"past the x overlap, dx = 101", box(101, 0), {}, {}, only(), 0},
             {"dx = -101", box(-101, 0), {}, {}, only(), 0},
             {"past the y overlap, dy = 321", box(0, 321), {}, {math::sin}, only(), 0},
             {"pushed in x, dx = 90", box(90, 0), {}, {{math::sin, 0}}, only({x, 1100}), 1},
             {"pushed in x, dx = -90", box(-90, 0), {}, {math::sin}, only({x, 900}), 1},
             {"px equal to py", box(0, 220), {}, {math::sin}, only(on_high_y_face), 3},
             {"on the low-y face",
              box(0, -150),
              {},
              {math::sin, {resident_80022C78, mover, -200}},
              only({fine_y, 1800 << 16}),
              2},
             {"+0x145 bit 0 refuses the low-y placement", {box(0, -150), {flags_145, 3}}, {}, {math::sin}, only(), 0},
             {"+0x145 = 1 clears a negative +0x4A",
              {box(0, 220), {flags_145, 1}, {half_4A, -5}},
              {},
              {math::sin},
              only({on_high_y_face, {half_4A, 0}}),
              3},
             {"+0x145 = 3 leaves +0x4A alone",
              {box(0, 220), {flags_145, 3}, {half_4A, -5}},
              {},
              {math::sin},
              only(on_high_y_face),
              3},
         });
}

TEST(TiltedBox, FollowsItsTiltOnTheLowYFaceOnly) {
    // angle 1024 (sine 4096): the rise is dx
    const Values tilted = {link.s16(0x0C), 1024};
    // With a rise of 50, dy = 350 counts as 300 and is still inside, although 350 is past the
    // untilted limit of 320. The low face lands at 2000 - 200 + 50 = 1850, the high face at 2320
    // and not 2370.
    play({"stage-d", 0x8010F390, {mover, object, link, 1}, tilted},
         {
             {"on the low-y face, with the rise",
              box(50, -100),
              {},
              {etc, resident_80022C78},
              only({fine_y, 1850 << 16}),
              2},
             {"on the high-y face, without it", box(50, 350), {}, {etc}, only(on_high_y_face), 3},
         });
    // Without the push the same dx = 90 ends on the high-y face, although dy = 0 is 200 from the
    // low limit and 320 from the high one.
    play({"stage-d", 0x8010F390, {mover, object, link, 0}},
         {
             {"a3 = 0: no push", box(90, 0), {}, {math::sin}, only(on_high_y_face), 3},
         });
}

}  // namespace
}  // namespace test::geometry
