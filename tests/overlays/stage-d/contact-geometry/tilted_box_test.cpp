#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place flags_145 = mover.u8(0x145), half_4A = mover.s16(0x4A);

/// In x the two overlap while dx lies in -100..100, in y while dy lies in -200..320.
Values box(int dx, int dy) {
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), {40, 80, 50, 120}},
            {object.s16(0x80), {60, 120, 150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy}};
}

const Values on_top = {{high_y_mark, 4}, {fine_y, 2320 << 16}};

TEST(TiltedBox, IsLeftByItsFaces) {
    play({"stage-d", 0x8010F390, {mover, object, link, 1}},
         {
             {"beyond its far face", box(101, 0), {}, {}, only(), 0},
             {"beyond its near face", box(-101, 0), {}, {}, only(), 0},
             {"above it", box(0, 321), {}, {math::sin}, only(), 0},
             {"pushed to the far face", box(90, 0), {}, {{math::sin, 0}}, only({x, 1100}), 1},
             {"pushed to the near face", box(-90, 0), {}, {math::sin}, only({x, 900}), 1},
             {"equal depths", box(0, 220), {}, {math::sin}, only(on_top), 3},
             {"on the low-y face",
              box(0, -150),
              {},
              {math::sin, {resident_80022C78, mover, -200}},
              only({fine_y, 1800 << 16}),
              2},
             {"placement locked", {box(0, -150), {flags_145, 3}}, {}, {math::sin}, only(), 0},
             {"+0x145 = 1 clears an upward +0x4A",
              {box(0, 220), {flags_145, 1}, {half_4A, -5}},
              {},
              {math::sin},
              only({on_top, {half_4A, 0}}),
              3},
             {"not with another odd +0x145",
              {box(0, 220), {flags_145, 3}, {half_4A, -5}},
              {},
              {math::sin},
              only(on_top),
              3},
         });
}

TEST(TiltedBox, FollowsItsTiltBelowOnly) {
    // a quarter turn: the box rises one unit per unit of x
    const Values tilted = {link.s16(0x0C), 1024};
    play({"stage-d", 0x8010F390, {mover, object, link, 1}, tilted},
         {
             {"below the tilted face", box(50, -100), {}, {etc, resident_80022C78}, only({fine_y, 1850 << 16}), 2},
             {"above the level face", box(50, 350), {}, {etc}, only(on_top), 3},
         });
    play({"stage-d", 0x8010F390, {mover, object, link, 0}},
         {
             {"no push allowed", box(90, 0), {}, {math::sin}, only(on_top), 3},
         });
}

}  // namespace
}  // namespace test::geometry
