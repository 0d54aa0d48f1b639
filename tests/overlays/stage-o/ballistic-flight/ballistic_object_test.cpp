/*
 * Drives the ballistic object's routine at 0x80117DF8 through its lifecycle byte: 0 calls the
 * set-up, 1 flies, 2 bursts and goes to 3, and 3 hands the record to a resident routine. Flight
 * has two moving phases with the same motion and touch-down; only the first also bursts when the
 * object falls fast. The byte `no_spawn` links the states: flight sets it, and the burst reads it
 * to decide whether a flyer is spawned. Most cases run one frame from given fields with answered
 * calls, and the last one runs fourteen frames in a row.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Address set_up_ballistic_object = 0x80117BF4, spawn_flyer = 0x80117AC8, resident_8003116C = 0x8003116C,
                  resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C, resident_800495DC = 0x800495DC,
                  resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760;
constexpr Place kind_active_byte = object.u8(0), lifecycle_state = object.u8(4), flight_phase = object.u8(5),
                touch_down = object.u8(0x29), horizontal_speed = object.s16(0x4E), vertical_speed_50 = object.s16(0x50),
                heading = object.u16(0x56), spin_angle = object.u16(0x58), no_spawn = object.u8(0x5E),
                direction = object.s16(0x60);
constexpr Place scratch_1F8001A0 = mem.u16(0x1F8001A0), scratch_1F8001A6 = mem.u16(0x1F8001A6),
                end_objects_flag = mem.u8(0x1F800259), flyer_count = mem.u8(0x1F80025A),
                progress_800BF809 = mem.u8(0x800BF809);

// The burst makes this call with or without a flyer. It passes the address of the position at
// +0x2C, so the callee reads the object's own fields.
const Calls burst_call{{resident_8003116C, 0xD02, object + 0x2C, -20}};

// A flyer needs `no_spawn` at 0 and fewer than four live ones. The count is unsigned: 0x80 is 128
// and refuses the flyer, where a signed read would give -128 and spawn it. When both are due, the
// flyer is spawned before the burst call. State 3 leaves its own byte alone, so the hand-over
// repeats on each run that still finds it.
TEST(BallisticObject, RunsEachLifecycleState) {
    play({"stage-o-06", 0x80117DF8, {object}},
         {
             {"set-up", {lifecycle_state, 0}, {}, {{set_up_ballistic_object, object}}, only()},
             {"end, on every run", {lifecycle_state, 3}, {}, {{resident_8007A624, object}}, only()},
             {"beyond the states", {lifecycle_state, 4}, {}, {}, only()},
             {"far beyond", {lifecycle_state, 0xFF}, {}, {}, only()},
             {"burst with a flyer",
              {{lifecycle_state, 2}, {flyer_count, 3}},
              {},
              {{spawn_flyer, object}, burst_call},
              only({lifecycle_state, 3})},
             {"burst with four live",
              {{lifecycle_state, 2}, {flyer_count, 4}},
              {},
              burst_call,
              only({lifecycle_state, 3})},
             {"burst counts unsigned",
              {{lifecycle_state, 2}, {flyer_count, 0x80}},
              {},
              burst_call,
              only({lifecycle_state, 3})},
             {"burst without spawn", {{lifecycle_state, 2}, {no_spawn, 1}}, {}, burst_call, only({lifecycle_state, 3})},
         });
}

TEST(BallisticObject, FlightGatesAndSpin) {
    // The call to resident_8007778C is made in each row, even when nothing moves. The flag at
    // 0x1F800259 ends the object without a flyer, since it stores `no_spawn` 1 along with state 2.
    // The byte at 0x800BF809 freezes the object: not even the spin advances. A phase beyond 1 adds
    // 0x111 to the spin and does no more; 0xFFF0 + 0x111 wraps to 0x101 in 16 bits.
    play(
        {"stage-o-06", 0x80117DF8, {object}, {{lifecycle_state, 1}, {spin_angle, 0xFFF0}}},
        {
            {"0x1F800259 set",
             {end_objects_flag, 1},
             {},
             {{resident_8007778C, object}},
             {},
             any,
             {{kind_active_byte, 2}, {lifecycle_state, 2}, {no_spawn, 1}}},
            {"0x800BF809 set", {progress_800BF809, 1}, {}, {{resident_8007778C, object}}, only()},
            {"other phase only spins", {flight_phase, 2}, {}, {{resident_8007778C, object}}, only({spin_angle, 0x101})},
        });
}

// x gains 3 * 7 = 21 and z loses 5 * 7 = 35. The height adds the speed it finds, -100 << 12, and
// only then does the speed grow by 45 to -55; resident_8004766C gets the old step but must already
// see the new height and speed. The cosine and sine use the old direction 0x123. The 0x321 from
// scratch memory replaces it before resident_800495DC runs, so it steers from the next frame on.
TEST(BallisticObject, MovesAlongTheDirectionAsItsVerticalSpeedGrows) {
    // cos 3 and sin 5 of the direction, a speed of 7, rising at 100.
    play({"stage-o-06",
          0x80117DF8,
          {object},
          {{lifecycle_state, 1},
           {direction, 0x123},
           {horizontal_speed, 7},
           {vertical_speed_50, -100},
           {scratch_1F8001A0, 0x321},
           {object.s32(0x2C), 1000},
           {object.s32(0x30), 0x100000},
           {object.s32(0x34), 1000}},
          {{math::cos, 3}, {math::sin, 5}}},
         {
             {"first phase",
              {},
              {},
              {{math::cos, 0x123},
               {math::sin, 0x123},
               {resident_8004766C, object, -100 << 12,
                with({{object.s32(0x30), 0x100000 - (100 << 12)}, {vertical_speed_50, -55}})},
               {resident_80049760, object},
               {resident_800495DC, object, 0, 0, with({{direction, 0x321}, {heading, 0x321}})},
               {resident_8007778C, object}},
              only({{object.s32(0x2C), 1021},
                    {object.s32(0x30), 0x100000 - (100 << 12)},
                    {object.s32(0x34), 1000 - 35},
                    {vertical_speed_50, -55},
                    {direction, 0x321},
                    {heading, 0x321},
                    {spin_angle, 0x111}}),
              any,
              {{object.s32(0x30), 0x100000 - (100 << 12)},
               {vertical_speed_50, -55},
               {object.s32(0x2C), 1021},
               {object.s32(0x34), 1000 - 35},
               {direction, 0x321},
               {heading, 0x321},
               {touch_down, 0},
               {spin_angle, 0x111}}},
             {"second phase",
              {flight_phase, 1},
              {},
              {etc},
              {{object.s32(0x2C), 1021},
               {object.s32(0x34), 965},
               {vertical_speed_50, -55},
               {heading, 0x321},
               {spin_angle, 0x111}},
              any,
              {{object.s32(0x30), 0x100000 - (100 << 12)},
               {vertical_speed_50, -55},
               {object.s32(0x2C), 1021},
               {object.s32(0x34), 965},
               {direction, 0x321},
               {heading, 0x321},
               {touch_down, 0},
               {spin_angle, 0x111}}},
         });
}

/// The touch-down, alike in both phases; the object rises, so the first phase's fall test stays out of it.
const Rows touch_downs{
    {"the touch-down answer has a zero low byte",
     {},
     {resident_800495DC, 0x100},
     {etc},
     {{touch_down, 0}, {lifecycle_state, 1}, {kind_active_byte, 0}}},
    {"touches down",
     {},
     {resident_800495DC, 1},
     {etc},
     {{touch_down, 1}, {lifecycle_state, 2}, {kind_active_byte, 2}, {no_spawn, 0}}},
    {"bit 15 of 0x1F8001A6 refuses a flyer",
     {scratch_1F8001A6, 0x8000},
     {resident_800495DC, 3},
     {etc},
     {{touch_down, 3}, {lifecycle_state, 2}, {kind_active_byte, 2}, {no_spawn, 1}}},
    {"bit 15 without a touch-down", {scratch_1F8001A6, 0x8000}, {}, {etc}, {{lifecycle_state, 1}, {no_spawn, 0}}},
    {"a touch-down before",
     {touch_down, 5},
     {},
     {math::cos, math::sin, resident_8004766C, resident_80049760, resident_8007778C},
     {{touch_down, 5}, {lifecycle_state, 2}, {kind_active_byte, 2}}},
};

// Only the low byte of the answer is kept, so 0x100 counts as no touch-down while 1 and 3 do. A
// touch-down byte already set is enough by itself: resident_800495DC is then not asked again, and
// the 5 stays. Bit 15 of 0x1F8001A6 matters only together with a touch-down, where it sets
// `no_spawn` so that the burst brings no flyer.
TEST(BallisticObject, BurstsWhereItTouchesDown) {
    // One frame turns -200 into -155, far below the 129 at which the first phase would burst by
    // itself, so a change to state 2 can come from the touch-down alone.
    const Values rising{{lifecycle_state, 1}, {vertical_speed_50, -200}};
    play({"stage-o-06", 0x80117DF8, {object}, rising}, touch_downs);
    play({"stage-o-06", 0x80117DF8, {object}, rising + Values{{flight_phase, 1}}}, touch_downs);
}

// The test uses the speed after its growth and needs more than 128: 83 + 45 = 128 flies on, 84 +
// 45 = 129 acts. It bursts only if a flyer could be spawned, with `no_spawn` 0 and fewer than four
// live. Otherwise it stores `no_spawn` 1, whatever nonzero value was there, and goes to the second
// phase, which has no such test and falls on until it touches down.
TEST(BallisticObject, BurstsEarlyInTheFirstPhaseOnceItFallsFast) {
    play(
        {"stage-o-06", 0x80117DF8, {object}, {lifecycle_state, 1}},
        {
            {"falling at 128",
             {vertical_speed_50, 83},
             {},
             {etc},
             {{vertical_speed_50, 128}, {lifecycle_state, 1}, {flight_phase, 0}, {no_spawn, 0}}},
            {"falling at 129",
             {{vertical_speed_50, 84}, {flyer_count, 3}},
             {},
             {etc},
             {{vertical_speed_50, 129}, {lifecycle_state, 2}, {kind_active_byte, 2}, {flight_phase, 0}, {no_spawn, 0}}},
            {"no flyer to come",
             {{vertical_speed_50, 84}, {no_spawn, 7}},
             {},
             {etc},
             {{lifecycle_state, 1}, {kind_active_byte, 0}, {flight_phase, 1}, {no_spawn, 1}},
             any,
             {{object.s32(0x30), 84 << 12},
              {vertical_speed_50, 129},
              {object.s32(0x2C), 0},
              {object.s32(0x34), 0},
              {direction, 0},
              {heading, 0},
              {touch_down, 0},
              {no_spawn, 1},
              {flight_phase, 1},
              {spin_angle, 0x111}}},
            {"four live",
             {{vertical_speed_50, 84}, {flyer_count, 4}},
             {},
             {etc},
             {{lifecycle_state, 1}, {kind_active_byte, 0}, {flight_phase, 1}, {no_spawn, 1}}},
            {"the second phase falls on",
             {{vertical_speed_50, 84}, {flight_phase, 1}},
             {},
             {etc},
             {{lifecycle_state, 1}, {flight_phase, 1}, {no_spawn, 0}}},
        });
}

TEST(BallisticObject, WithoutSpawnTurnsToTheSecondPhaseInItsFourteenthFrame) {
    Machine machine("stage-o-06");
    const Record object = machine.record();
    // -469 is the vertical speed that the set-up stores for its aimed variants, so this flight
    // starts as theirs does.
    machine.given({{object.u8(4), 1}, {object.s16(0x50), -469}, {object.u8(0x5E), 1}});
    for (int frame = 1; frame <= 13; ++frame) machine.call(0x80117DF8, object);
    // After 13 frames the speed is -469 + 13 * 45 = 116, still within 128, so the first phase
    // holds.
    EXPECT_THAT(machine, Holds({{object.u8(5), 0}, {object.s16(0x50), 116}}));
    machine.call(0x80117DF8, object);
    // The fourteenth frame gives 116 + 45 = 161, past 128. With `no_spawn` set the object changes
    // phase instead of bursting, so its state stays 1.
    EXPECT_THAT(machine, Holds({{object.u8(5), 1}, {object.s16(0x50), 161}, {object.u8(4), 1}}));
}

}  // namespace
}  // namespace test
