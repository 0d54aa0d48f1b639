/*
 * Runs the routine that carries the main actor along an arc to a target record, and checks its
 * stores, calls and return value. The first call works out the steps and starting speed and sets
 * the phase to 1; later calls move and turn the actor until one lands it and returns 1. The
 * flight's state sits in the target record, while position and heading belong to the main actor,
 * so both must be placed first. The last test plays a whole flight.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record target = record(0), main_actor{0x800E7E80};
constexpr Address arc_to_target = 0x80113854, resident_object_change_state = 0x80054D14,
                  resident_angle_approach = 0x800776F8;
// Steps and speed count 256 to a unit, so a step of 512 moves x by 2 a call. The fine_ places are
// 32-bit positions whose upper half holds the whole units: fine_x at 0x2C covers the s16 at 0x2E.
constexpr Place variant = target.u8(3), arc_timer = target.u16(0x40), arc_vertical_speed = target.s16(0x4A),
                arc_step_x = target.s16(0x4E), arc_step_y = target.s16(0x50), arc_step_z = target.s16(0x52),
                arc_phase = target.u8(0x78), arc_height_offset = target.s16(0x8A), target_x = target.s16(0x2E),
                target_y = target.s16(0x32), target_z = target.s16(0x36), fine_x = main_actor.u32(0x2C),
                fine_y = main_actor.u32(0x30), fine_z = main_actor.u32(0x34), heading = main_actor.s16(0x56);

constexpr u32 units(s32 whole) { return u32(whole) << 16; }

// A step is the distance times 8, which covers it in 32 calls: x (164 - 100) * 8 = 512, y (50 -
// 80) * 8 = -240, z (0 - 10) * 8 = -80.
TEST(StageIMainActorArc, StartWorksOutTheStepsTowardTheLandingPoint) {
    const Values placed{{target_x, 164},
                        {target_y, 50},
                        {target_z, 0},
                        {main_actor.s16(0x2E), 100},
                        {main_actor.s16(0x32), 80},
                        {main_actor.s16(0x36), 10}};
    // The landing height is the target's y plus the offset less 100: an offset of 100 gives 50,
    // and an offset of 0 gives -50, so a y step of 8 * -130 = -1040.
    play({"stage-i-01", arc_to_target, {target}, placed},
         {
             {.name = "landing on the record's own height",
              .given = {arc_height_offset, 100},
              .calls = {{resident_object_change_state, main_actor, 99, 0}},
              .result = 0,
              .stores = {{arc_phase, 1},
                         {arc_vertical_speed, -12288},
                         {arc_timer, 34},
                         {arc_step_x, 512},
                         {arc_step_y, -240},
                         {arc_step_z, -80}}},
             {.name = "no offset: the landing height is its y less 100",
              .given = {arc_height_offset, 0},
              .calls = {{resident_object_change_state, main_actor, 99, 0}},
              .holds = {arc_step_y, 8 * (50 - 100 - 80)},
              .result = 0},
             {.name = "phase 2 does nothing",
              .given = {{arc_phase, 2}, {arc_height_offset, 0}},
              .calls = {},
              .holds = only(),
              .result = 0},
         });
}

// A flight call adds the steps and the current speed, then raises the speed by 768 and lowers the
// count. It lands if the count reaches 0, or if the raised speed is above 0 and y is at least the
// landing height.
TEST(StageIMainActorArc, FlightMovesTurnsAndLands) {
    // Landing height 200 (the record's y + 100 - 100); the fraction halves carry 0x1234 to show that landing keeps
    // them.
    const Values flying{{arc_phase, 1},
                        {target_x, 300},
                        {target_y, 200},
                        {target_z, -40},
                        {arc_height_offset, 100},
                        {arc_step_x, 512},
                        {arc_step_y, -256},
                        {arc_step_z, 0},
                        {fine_x, units(100) + 0x1234},
                        {fine_z, units(7)},
                        {heading, -5}};
    // The arguments are the heading to turn toward, the present heading and 64. The answer, 777
    // here, becomes the heading unless the call lands.
    const Calls plain{{resident_angle_approach, 0, -5, 64}};
    const Calls turned{{resident_angle_approach, 3072, -5, 64}};
    const Calls land_plain = plain + Calls{{resident_object_change_state, main_actor, 231, 5}};
    const Calls land_turned = turned + Calls{{resident_object_change_state, main_actor, 231, 5}};
    // Landing writes only the whole halves of the position, putting the actor exactly on the
    // target's x and z and on the landing height.
    const Values landed{{main_actor.s16(0x2E), 300},
                        {main_actor.s16(0x32), 200},
                        {main_actor.s16(0x36), -40},
                        {main_actor.u16(0x2C), 0x1234}};
    // In the first case y goes from 150 to 101: -256 / 256 = -1 from the step and -12288 / 256 =
    // -48 from the speed before its rise. From y 201 at speed 0, y becomes 200 and the speed 768,
    // which lands; from y 200 it gets to 199 and flies on.
    play({"stage-i-01", arc_to_target, {target}, flying, {resident_angle_approach, 777}},
         {
             {.name = "a negative speed, far from the end",
              .given = {{arc_vertical_speed, -12288}, {arc_timer, 34}, {fine_y, units(150)}},
              .calls = plain,
              .holds = only({{fine_x, units(102) + 0x1234},
                             {fine_y, units(150 - 1 - 48)},
                             {heading, 777},
                             {arc_vertical_speed, -11520},
                             {arc_timer, 33}}),
              .result = 0},
             {.name = "variant 4 turns toward 3072",
              .given = {{variant, 4}, {arc_vertical_speed, -12288}, {arc_timer, 34}, {fine_y, units(150)}},
              .calls = turned,
              .result = 0},
             {.name = "coming down onto the landing height lands at once",
              .given = {{arc_vertical_speed, 0}, {arc_timer, 20}, {fine_y, units(201)}},
              .calls = land_plain,
              .holds = landed + Values{{heading, 0}, {arc_timer, 0}, {arc_vertical_speed, 768}},
              .result = 1},
             {.name = "variant 4 lands facing 3072",
              .given = {{variant, 4}, {arc_vertical_speed, 0}, {arc_timer, 20}, {fine_y, units(201)}},
              .calls = land_turned,
              .holds = landed + Values{{heading, 3072}},
              .result = 1},
             {.name = "still below the landing height",
              .given = {{arc_vertical_speed, 0}, {arc_timer, 20}, {fine_y, units(200)}},
              .calls = plain,
              .holds = {{arc_timer, 19}, {fine_y, units(199)}},
              .result = 0},
             {.name = "a negative speed does not land, past the landing height too",
              .given = {{arc_vertical_speed, -1536}, {arc_timer, 20}, {fine_y, units(300)}},
              .calls = plain,
              .holds = {{arc_timer, 19}, {arc_vertical_speed, -768}},
              .result = 0},
             {.name = "a speed that only reaches 0 is not coming down",
              .given = {{arc_vertical_speed, -768}, {arc_timer, 20}, {fine_y, units(205)}},
              .calls = plain,
              .holds = {{arc_timer, 19}, {arc_vertical_speed, 0}, {fine_y, units(201)}},
              .result = 0},
             {.name = "the count ends below the landing height",
              .given = {{arc_vertical_speed, -12288}, {arc_timer, 1}, {fine_y, units(150)}},
              .calls = land_plain,
              .holds = landed,
              .result = 1},
             {.name = "a call after landing counts down from 65535",
              .given = {{arc_vertical_speed, 768}, {arc_timer, 0}, {fine_y, units(100)}},
              .calls = plain,
              .holds = {arc_timer, 65535},
              .result = 0},
         });
}

// Call 33 moves by a speed of 48, from y 32 to 80, and the raised speed of 51 is above 0, so it
// lands there.
TEST(StageIMainActorArc, LevelArcComesBackDownOnItsThirtyThirdFlightCall) {
    // The speeds -48, -45, ... sum to 0 after 33 calls, so the main actor is back at the landing height then, still
    // short of the 34-call count; x has moved 2 units a call toward a point 64 away.
    Machine m("stage-i-01");
    m.given({{target_x, 164},
             {target_y, 80},
             {arc_height_offset, 100},
             {main_actor.s16(0x2E), 100},
             {main_actor.s16(0x32), 80}});
    m.answer(resident_angle_approach, 0);
    EXPECT_EQ(m.call(arc_to_target, target), 0);
    for (int call = 1; call < 33; ++call) {
        ASSERT_EQ(m.call(arc_to_target, target), 0) << "flight call " << call;
        EXPECT_EQ(m[main_actor.s16(0x2E)], 100 + 2 * call);
    }
    // The steps alone would carry x to 166 on this call; landing sets it to 164 and clears the
    // count, which would still stand at 1.
    EXPECT_EQ(m.call(arc_to_target, target), 1);
    EXPECT_THAT(m, Holds({{main_actor.s16(0x2E), 164}, {main_actor.s16(0x32), 80}, {arc_timer, 0}}));
}

}  // namespace
}  // namespace test
