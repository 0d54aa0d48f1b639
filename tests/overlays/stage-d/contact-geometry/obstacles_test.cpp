#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place stood = mover.u8(0x29), turn_code = mover.u8(0x5F);

/// They touch at 100; in height while dy lies in -220..300.
Values obstacle(int dx, int dy) {
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), {40, 80, 50, 120}},
            {object.s16(0x80), 60},
            {object.s16(0x84), {150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000},
            {mover.s16(0x60), 0x456}};
}

const Values pushed = {{angle, 0}, {x, 1100}, {z, 3000}};

TEST(Obstacle, IsLeftByTheShallowerWay) {
    play({"stage-d", 0x80111620, {mover, object, link, 0}, {}, {math::atan2, 0}},
         {
             {"out of reach", obstacle(101, 0), {}, {{math::isqrt, 10201}}, only(), 0},
             {"pushed out",
              obstacle(100, 0),
              {},
              {math::isqrt, {math::atan2, 0, 100}, math::cos, math::sin},
              only(pushed),
              1},
             {"turning",
              {obstacle(100, 0), {mover.u8(0x0C), 2}},
              {{turn, 1}},
              {etc, {turn, 0, 0x456, 1}, etc},
              only({pushed, {turn_code, 3}}),
              1},
             {"on its high end",
              obstacle(0, 200),
              {},
              {math::isqrt, math::atan2},
              only({{angle, 0}, {fine_y, 2300 << 16}}),
              3},
             {"equal depths below",
              obstacle(0, -120),
              {},
              {etc},
              only({{angle, 0}, {stood, 1}, {fine_y, 1780 << 16}}),
              2},
             {"under the window", obstacle(0, -221), {}, {etc}, only(), 0},
             {"over it", obstacle(0, 301), {}, {etc}, only(), 0},
             {"set to the side",
              {obstacle(-70, 0), {object.u8(3), 5}},
              {},
              {etc, {math::atan2, 0, 0}, etc},
              only({{angle, 0}, {x, 1030}, {z, 3000}}),
              1},
         });
}

TEST(Obstacle, LooksOneStepAhead) {
    const Values stepping = {{mover.s16(0x7C), {10, 5}}};
    play({"stage-d", 0x80111620, {mover, object, link, 1}, stepping, {math::atan2, 0}},
         {
             {"pushed out",
              obstacle(90, 0),
              {},
              {{math::cos, 0}, {math::sin, 0}, {math::isqrt, 10000}, etc},
              only({{angle, 0}, {x, 1090}, {z, 3000}}),
              1},
             {"on its high end", obstacle(-10, 195), {}, {etc}, only({{angle, 0}, {fine_y, 2295 << 16}}), 3},
         });
}

}  // namespace
}  // namespace test::geometry
