/*
 * Tests the routine that allocates a launched object, places it at a linked record's position and
 * gives it a velocity from two angles and a speed factor. The sine and cosine calls get scripted
 * answers, so the velocity rows check the arithmetic independently of the real tables. A second
 * test covers how the launch angle is rounded.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), made = record(1), linked = record(2);
constexpr Address stage_z_spawn_launched_object = 0x8011632C, resident_actor_alloc_alt = 0x8007A980,
                  resident_sin = 0x80083E80, resident_cos = 0x80083F50, resident_80074590 = 0x80074590;
constexpr Place byte_BF = parent.u8(0xBF), launch_angle = made.u16(0x58), velocity = made.s16(0x4E);

/// The sine and the cosine of the angles that a row uses, as the resident routines give them.
Answers circle(s32 sin_angle, s32 cos_angle, s32 cos_heading, s32 sin_heading) {
    // The answers are queued per routine, the launch angle first and the heading second, although
    // the cosine of the heading is requested before its sine.
    return {{resident_actor_alloc_alt, made},
            {resident_sin, {sin_angle, sin_heading}},
            {resident_cos, {cos_angle, cos_heading}}};
}

TEST(LaunchedObjectSpawner, PlacesAndLaunchesTheObject) {
    // The linked coordinates are full words, but just their low halves are kept: 0x12345678
    // arrives as 0x5678.
    const Values scene{
        {parent.u32(0xC4), linked}, {parent.u16(0x56), 0x400}, {linked.u32(0x2C), {0x12345678, 0x9ABC, 0x7FFF0001}}};
    // The word at +0x1C is the address of the behaviour that the launched-object tests call.
    const Values placed{{made.u32(0x1C), 0x801160CC}, {made.u32(0x10), parent}, {made.u8(2), 33},
                        {made.u16(0x54), {0, 0x400}}, {made.u16(0x2E), 0x5678}, {made.u16(0x32), 0x9ABC},
                        {made.u16(0x36), 0x0001}};
    // A failed allocation returns 0 and stores nothing. The negative cosine fits a shift by 8 that
    // rounds down: -1567 / 256 becomes -7, times 4096 / 256 = 16 and the speed 4 gives -448, and z
    // takes the opposite sign. Cutting towards zero would give 384.
    play({"stage-z", stage_z_spawn_launched_object, {parent, 0, 4}, scene},
         {{"the allocation fails", {}, {resident_actor_alloc_alt, 0}, {{resident_actor_alloc_alt, 2, 2, 0}}, only(), 0},
          {"angle 0, along x",
           {},
           circle(0, 4096, 4096, 0),
           {resident_actor_alloc_alt,
            {resident_sin, 0},
            {resident_cos, 0},
            {resident_cos, 0x400},
            {resident_sin, 0x400}},
           only({placed, {launch_angle, 0}, {velocity, {1024, 0, 0}}}),
           made},
          {"a quarter turn",
           {{byte_BF, 1}, {a1, 1024}},
           circle(4096, 0, 4096, 0),
           {resident_actor_alloc_alt, {resident_sin, 1024}, etc},
           only({placed, {launch_angle, 1024}, {velocity, {0, 1024, 0}}}),
           made},
          {"a negative cosine rounds away from zero",
           {parent.u8(1), 1},
           circle(0, -1567, 0, 4096),
           {resident_actor_alloc_alt,
            resident_sin,
            resident_cos,
            resident_cos,
            resident_sin,
            {resident_80074590, 141, 0, 0}},
           only({placed, {launch_angle, 0}, {velocity, {0, 0, 448}}}),
           made},
          {"speed factor 0", {a2, 0}, circle(1000, 2000, 3000, 4000), {etc}, {{velocity, {0, 0, 0}}}, made}});
}

TEST(LaunchedObjectSpawner, RoundsTheLaunchAngleToASixteenth) {
    // Adding 128 and dropping the low 8 bits rounds to steps of 256: 1920 gives 2048, and 1919
    // gives 1792. With byte_BF clear, a result below the half turn becomes 0, so 1792 survives
    // just when that byte is set. Results stay within one turn: 3968 rounds to 4096 and wraps to
    // 0, and -200 becomes 3840.
    play({"stage-z",
          stage_z_spawn_launched_object,
          {parent, 0, 1},
          {parent.u32(0xC4), linked},
          {resident_actor_alloc_alt, made}},
         {{"just a half turn", {a1, 1920}, {}, {etc}, {{launch_angle, 2048}}, made},
          {"below it", {a1, 1919}, {}, {etc}, {{launch_angle, 0}}, made},
          {"below it, byte +0xBF set", {{a1, 1919}, {byte_BF, 1}}, {}, {etc}, {{launch_angle, 1792}}, made},
          {"a full turn", {a1, 3968}, {}, {etc}, {{launch_angle, 0}}, made},
          {"negative", {a1, -200}, {}, {etc}, {{launch_angle, 3840}}, made}});
}

}  // namespace
}  // namespace test
