#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place blocked = mover.u8(0x60), turn_code = mover.u8(0x5F), flags_145 = mover.u8(0x145),
                half_4A = mover.s16(0x4A), selector = object.u8(0x5E), flags = object.u16(0x60);
constexpr Place noted_object = mem.u32(0x1F800184), noted_x = mem.u16(0x1F800188), noted_z = mem.u16(0x1F80018A),
                noted_angle = mem.u16(0x1F80018C), noted_code = mem.u16(0x1F80018E),
                noted_heading = mem.u16(0x1F800196);

/// Radii 40 and 60; they overlap in height while dy lies in -200..320.
Values platform(int dx, int dy) {
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), 40},
            {mover.s16(0x84), {50, 120}},
            {object.s16(0x80), 60},
            {object.s16(0x84), {150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000},
            {mover.s16(0x140), 0x456},
            {object.u32(0xC4), second},
            {second.s16(0x0A), 3100}};
}

const Values pushed = {{angle, 0}, {x, 1100}, {z, 3000}, {turn_code, 2}};
const Values on_top = {{angle, any}, {high_y_mark, 4}, {fine_y, 2320 << 16}};
const Values below = {{angle, any}, {fine_y, 1800 << 16}};

TEST(Platform, IsLeftByTheShallowerWay) {
    play({"stage-d", 0x80111E18, {mover, object, link}, {}, {math::atan2, 0}},
         {
             {"out of reach", platform(101, 0), {}, {{math::isqrt, 10201}}, only(), 0},
             {"at the edge",
              platform(100, 0),
              {},
              {etc, {resident_turn_direction, 0, 0x456, 1}},
              only({pushed, {blocked, 1}}),
              1},
             {"a shallow push", platform(98, 320), {}, {etc, resident_turn_direction}, only(pushed), 1},
             {"equal depths", platform(0, 220), {}, {math::isqrt, math::atan2}, only(on_top), 3},
             {"under the window", platform(0, -201), {}, {etc}, only(), 0},
             {"over it", platform(0, 321), {}, {etc}, only(), 0},
             {"nearly a wall", platform(50, 175), {}, {etc}, only(pushed), 1},
             {"a wall", platform(50, 174), {}, {etc}, only({pushed, {blocked, 1}}), 1},
             {"+0x145 = 1 clears an upward +0x4A",
              {platform(0, 220), {half_4A, -4}},
              {},
              {etc},
              only({on_top, {half_4A, 0}}),
              3},
             {"no height change while the word at 0x1F800098 is set",
              {platform(0, 220), {scratch_1F800098, 1}},
              {},
              {etc},
              only({angle, any}),
              3},
             {"stands on it", platform(0, -150), {}, {etc, {resident_80022C78, mover, -200}}, only(below), 2},
             {"placement locked",
              {platform(0, -150), {flags_145, 1}},
              {},
              {math::isqrt, math::atan2},
              only({angle, any}),
              0},
         });
}

TEST(Platform, KnocksBackAndNotesWhatBearsTheRecord) {
    const Values noted = {{noted_code, 1}, {noted_object, object}, {noted_x, 1000},
                          {noted_z, 3000}, {noted_angle, 28},      {noted_heading, 28}};
    const Values knocked = {{mover.u8(5), {19, 0, 0}}, {mover.u8(0x2B), 0x12}};
    const Values running = {{mover.u8(4), {1, 3, 7, 7}}, {selector, 2}};
    play({"stage-d", 0x80111E18, {mover, object, link}, {flags, 2}, {math::atan2, 0x123}},
         {
             {"near the axis", platform(80, -190), {}, {etc}, only({below, noted}), 2},
             {"off it", platform(81, -190), {}, {etc}, only(below), 2},
             {"not flagged as stood on", {platform(0, -190), {flags, 1}}, {}, {etc}, only(below), 2},
             {"push-out state 19", {platform(100, 0), running}, {}, {etc}, knocked, 1},
             {"already in state 19",
              {platform(100, 0), running, {mover.u8(5), 19}},
              {},
              {etc},
              {mover.u8(6), {7, 7}},
              1},
             {"not running", {platform(100, 0), running, {mover.u8(4), 2}}, {}, {etc}, {mover.u8(5), 3}, 1},
             {"an object whose +0x5E is below 2",
              {platform(100, 0), running, {selector, 1}},
              {},
              {etc},
              {mover.u8(5), 3},
              1},
         });
}

}  // namespace
}  // namespace test::geometry
