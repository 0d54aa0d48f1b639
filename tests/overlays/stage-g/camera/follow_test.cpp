/*
 * Checks the helpers that move the camera toward its wanted place. horizontal_follow works out a
 * point around the actor, may have keep_out_of_obstacles push it out of a rectangle, and steps x
 * and z toward it; height_follow does the same for y without obstacles. They report through
 * separate bits of arrived, 1 for horizontal and 2 for height. With mode at 1 both take the
 * alternate distance, whose defaults the last test covers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record camera{0x800E8008}, actor = record(0), point = record(1);
constexpr Address horizontal_follow = 0x80115794, height_follow = 0x80115994, keep_out_of_obstacles = 0x8011518C,
                  set_alternate_defaults_body = 0x801167A8;
constexpr Place camera_position_y = mem.s16(0x1F8000D6);
// The same position as full words: steps are fractions of a unit, so the lower halves matter when
// a move is checked.
constexpr Place camera_position_word_x = mem.s32(0x1F8000D0), camera_position_word_y = mem.s32(0x1F8000D4),
                camera_position_word_z = mem.s32(0x1F8000D8);
constexpr Place camera_distance = mem.s16(0x1F8000EE), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817);
constexpr Place arrived = camera.u8(0x66), mode = camera.u8(0x64), elevation = camera.s16(0xA),
                alternate_distance = camera.s16(0x6C), alternate_elevation = camera.s16(0x6E),
                target_height = camera.s16(0xE);

/// Three obstacle rectangles: centre x, half-width in x, centre z, half-depth in z.
Values rectangles(std::initializer_list<Word> halves) { return Values(mem.u16(0x80129BDC), halves); }

TEST(StageGCameraFollow, ObstaclePushOut) {
    const Place x = point.s16(2), z = point.s16(10);
    // Builds a row from a point, the rectangles and the expected answer: 1 for a push along x, 2
    // along z, 0 for none.
    const auto row = [](const char* name, s32 px, s32 pz, Values given, Values holds, s32 result) {
        return Row{name, Values{{point.s16(2), px}, {point.s16(10), pz}} + given, {}, {}, only(holds), result};
    };
    // The push takes the axis with the smaller depth. At x 1050 the depth is 100 - 50 = 50 against
    // 200 in z, so x goes to 1100; a tie goes to z. The search ends at the first hit: going on to
    // the third rectangle would push x from 1100 to 1500. A radius of 600 widens a half-width of
    // 100 to 700, so 1650 is inside and moves to 1700.
    play({"stage-g-01", keep_out_of_obstacles, {point, 0}},
         {
             row("nearer the x side", 1050, 2000, rectangles({1000, 100, 2000, 200}), {x, 1100}, 1),
             row("on the centre line: out along +x", 1000, 2050, rectangles({1000, 100, 2000, 300}), {x, 1100}, 1),
             row("equal depths: along z", 1000, 2000, rectangles({1000, 100, 2000, 100}), {z, 2100}, 2),
             row("below the centre: out along -z", 1000, 1950, rectangles({1000, 300, 2000, 100}), {z, 1900}, 2),
             row("on the enlarged edge counts", 1100, 2000, rectangles({1000, 100, 2000, 200}), {x, 1100}, 1),
             row("one beyond", 1101, 2000, rectangles({1000, 100, 2000, 200}), {}, 0),
             row("only the first that holds it", 1050, 2000,
                 rectangles({5000, 10, 5000, 10, 1000, 100, 2000, 200, 1000, 500, 2000, 500}), {x, 1100}, 1),
             {"the radius widens them",
              {{x, 1650}, {z, 2000}, {a1, 600}, rectangles({1000, 100, 2000, 100})},
              {},
              {},
              only({x, 1700}),
              1},
         });
}

TEST(StageGCameraFollow, HorizontalFollow) {
    // Length 1000 at elevation 0 along 0x800: the wanted point lies 1000 along -x from the actor at (5000, 3000).
    const Values start{{camera_distance, -1000}, {actor.s16(0x2E), 5000}, {actor.s16(0x36), 3000}};
    const Calls placed{{math::cos, 0}, {math::cos, 0x800}, {math::sin, 0x800}};
    // The wanted point is (4000, 3000), and the angle 0x1800 is cut to 12 bits, 0x800. The root is
    // scripted because arrival depends on it: 400 sets bit 0, 401 leaves arrived as it was. The
    // rectangle row lets the real push-out run: both depths are 700, so z becomes 3700. The
    // alternate elevation needs mode 1, byte 0x800BF816 set and 0x800BF817 not at 7.
    play(
        {"stage-g-01", horizontal_follow, {camera, actor, 0x1800}, start, {{math::isqrt, 400}}},
        {
            {"with byte 0x800BF816 clear: kept out of the rectangles, arrived at 400",
             {},
             {},
             placed + Calls{{keep_out_of_obstacles, stack - 56 + 16, 600}, {math::atan2, -3000, 4000}, etc},
             {arrived, 1}},
            {.name = "401 is not arrived", .given = {arrived, 2}, .answers = {math::isqrt, 401}, .holds = {arrived, 2}},
            {"a rectangle moves the place",
             rectangles({4000, 100, 3000, 100}),
             {keep_out_of_obstacles, runs},
             placed + Calls{keep_out_of_obstacles, {math::atan2, -3700, 4000}, etc}},
            {"with byte 0x800BF816 set it is not kept out",
             {{progress_800BF816, 1}, {progress_800BF817, 7}},
             {},
             placed + Calls{{math::atan2, -3000, 4000}, etc}},
            {"the alternate distance with byte 0x800BF816 clear keeps the own elevation",
             {{mode, 1}, {alternate_elevation, 0x99}, {alternate_distance, 2000}},
             {},
             placed + Calls{keep_out_of_obstacles, {math::atan2, -3000, 3000}, etc}},
            {"and with byte 0x800BF817 at 7",
             {{mode, 1},
              {progress_800BF816, 1},
              {progress_800BF817, 7},
              {elevation, 0x30},
              {alternate_elevation, 0x99}},
             {},
             {{math::cos, 0x30}, etc}},
            {"another value of byte 0x800BF817 takes the alternate elevation",
             {{mode, 1},
              {progress_800BF816, 1},
              {progress_800BF817, 3},
              {alternate_elevation, 0x99},
              {alternate_distance, 1000}},
             {},
             {{math::cos, 0x99}, {math::cos, 0x800}, {math::sin, 0x800}, math::atan2, etc}},
        });
}

TEST(StageGCameraFollow, HorizontalStepIsTheRootTimesTheDirection) {
    Machine machine("stage-g-01");
    machine.given({{camera_distance, -1600}}).answer(math::isqrt, 100);
    machine.call(horizontal_follow, camera, actor, 0);
    // At angle 0 the wanted point lies along +x, where the cosine is 4096. A root of 100 therefore
    // adds 409600 to the word, which is 6.25 units, and z stays put.
    EXPECT_EQ(machine[camera_position_word_x], 100 * 4096);
    EXPECT_EQ(machine[camera_position_word_z], 0);
}

// The difference is taken between whole units: 0x006E8000 is 110.5, yet it counts as 110 and
// snaps. At 111 the step is an eighth of the difference, 11 * 65536 / 8 = 11 * 8192, and the
// arrival bit stays clear. A sine of 4096 at elevation 1024 puts the full distance into the
// target, 100 - 1000 = -900.
TEST(StageGCameraFollow, HeightSnapsWithinTen) {
    // Base 100 and no follow length: the target is 100.
    play({"stage-g-01", height_follow, {camera, 100}, {{camera_position_word_y, 0x006E8000}}},
         {
             {"a difference of 10 snaps",
              {},
              {},
              {math::sin},
              only({{camera_position_y, 100}, {arrived, 2}, {target_height, 100}})},
             {.name = "11 moves an eighth",
              .given = {camera_position_word_y, 0x006F0000},
              .holds = only({{camera_position_word_y, 0x006F0000 - 11 * 8192}, {target_height, 100}})},
             {.name = "-10 snaps",
              .given = {camera_position_word_y, 0x005A0000},
              .holds = {{camera_position_y, 100}, {arrived, 2}}},
             {"camera_distance times the sine of the elevation",
              {{camera_distance, -1000}, {elevation, 1024}},
              {},
              {{math::sin, 1024}},
              {target_height, 100 - 1000}},
             {"the alternate distance, negated, times the sine",
              {{mode, 1}, {alternate_distance, 1000}, {elevation, 1024}},
              {},
              {{math::sin, 1024}},
              {target_height, 100 - 1000}},
             {"the alternate elevation with byte 0x800BF816 set",
              {{mode, 1}, {progress_800BF816, 1}, {alternate_elevation, 0x55}},
              {},
              {{math::sin, 0x55}}},
             {"but not with byte 0x800BF817 at 7",
              {{mode, 1}, {progress_800BF816, 1}, {progress_800BF817, 7}, {elevation, 0x44}},
              {},
              {{math::sin, 0x44}}},
         });
}

TEST(StageGCameraFollow, DefaultsStoreOnlyTheirTwoHalves) {
    // The routine takes no arguments and answers the address of the fixed camera record. The 0xEE
    // fill makes a store outside the two halves visible.
    play({"stage-g-01", set_alternate_defaults_body, {}, fill(camera, 0x70, 0xEE)},
         {{"", {}, {}, {}, only({{alternate_distance, 1280}, {alternate_elevation, 160}}), 0x800E8008}});
}

}  // namespace
}  // namespace test
