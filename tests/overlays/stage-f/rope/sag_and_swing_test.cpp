/*
 * Runs the routine that moves the hanging rope's load height from frame to frame. Its state goes
 * from rest (0) to loaded (1) when the flag is set, to swinging (2) when the flag is gone, and
 * back to rest once the swing has died out. The load flag is a request for one frame: the routine
 * reads it and clears it, so it must be set again before each run for as long as the load stays.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record rope = record(0);
constexpr Address sag_and_swing = 0x8011793C;
// The phase counts just within state 2: phase 0 prepares the swing and phase 1 runs it. Leaving
// the loaded state sets it to 0, so an old value such as 9 can't skip the preparation.
constexpr Place swing_state = rope.u8(5), swing_phase = rope.u8(6), load_flag = rope.s16(0x60), sag_y = rope.s16(0x64);
constexpr Place swing_amplitude = rope.s16(0x66), swing_angle = rope.u16(0x68);

TEST(RopeSwing, FollowsTheLoad) {
    // Every frame ends with the load flag cleared, for the standing actor to set again.
    play({"stage-f-01", sag_and_swing, {rope}, {{sag_y, -3000}}},
         {
             {"rest takes a load of exactly 1", {load_flag, 1}, {}, {}, only({{swing_state, 1}, {load_flag, 0}}), 1},
             {"rest ignores any other flag", {load_flag, 2}, {}, {}, only({load_flag, 0}), 2},
             {"rest ignores a negative one", {load_flag, -1}, {}, {}, only({load_flag, 0}), -1},
             {"loaded while it stands", {{swing_state, 1}, {load_flag, 1}}, {}, {}, only({load_flag, 0})},
             {"the load leaves",
              {{swing_state, 1}, {swing_phase, 9}},
              {},
              {},
              only({{swing_state, 2}, {swing_phase, 0}})},
             {"the swing starts and keeps the release height",
              {{swing_state, 2}, {swing_phase, 0}},
              {},
              {},
              only({{swing_angle, 1024}, {swing_amplitude, -200}, {swing_phase, 1}}),
              1},
             {"a load stops the swing where it stands",
              {{swing_state, 2}, {swing_phase, 1}, {load_flag, 3}, {swing_angle, 2000}, {swing_amplitude, 50}},
              {},
              {},
              only({load_flag, 0}),
              3},
             {"a swing phase beyond the swing only clears the flag",
              {{swing_state, 2}, {swing_phase, 2}, {load_flag, 3}},
              {},
              {},
              only({load_flag, 0})},
             {"a state beyond swinging only clears the flag",
              {{swing_state, 3}, {load_flag, 5}},
              {},
              {},
              only({load_flag, 0})},
         });
}

TEST(RopeSwing, RunsADampedSine) {
    // The angle grows by 240 a frame and the height is -3200 + amplitude * sine / 4096: -200 *
    // -4096 = 819200 gives 200 and so -3000. At 3856 + 240 = 4096 the angle wraps to 0 and the
    // amplitude is halved with its sign kept, rounding down. So 1 becomes 0 and returns the rope
    // to rest, while -1 stays -1 and the state remains 2.
    play({"stage-f-01", sag_and_swing, {rope}, {{swing_state, 2}, {swing_phase, 1}, {swing_amplitude, -200}}},
         {
             {"a step below the full turn",
              {swing_angle, 3850},
              {{math::sin, -4096}},
              {{math::sin, 4090}},
              only({{swing_angle, 4090}, {sag_y, -3000}}) + Values{{v1, u32(-200)}, {a2, 819200}},
              -3000},
             {"the full turn halves the amplitude and wraps",
              {swing_angle, 3856},
              {{math::sin, 0}},
              {{math::sin, 0}},
              only({{swing_angle, 0}, {swing_amplitude, -100}, {sag_y, -3200}}),
              -3200},
             {"a positive 1 halves to 0 and the swing ends",
              {{swing_angle, 3856}, {swing_amplitude, 1}},
              {{math::sin, 0}},
              {{math::sin, 0}},
              only({{swing_angle, 0}, {swing_amplitude, 0}, {swing_state, 0}, {sag_y, -3200}})},
             {"a negative 1 never ends",
              {{swing_angle, 3856}, {swing_amplitude, -1}},
              {{math::sin, 4096}},
              {{math::sin, 0}},
              only({{swing_angle, 0}, {sag_y, -3201}})},
         });
}

TEST(RopeSwing, ResumesAfterTheLoadLeavesAgain) {
    Machine machine("stage-f-01");
    // A load during the swing freezes angle and amplitude without going back to state 1. The first
    // call clears the flag, so the second one goes on from 2000 to 2240 rather than starting over
    // at 1024.
    machine.given({{swing_state, 2}, {swing_phase, 1}, {swing_angle, 2000}, {swing_amplitude, 64}, {load_flag, 1}});
    machine.call(sag_and_swing, rope);
    EXPECT_THAT(machine, Holds({{swing_angle, 2000}, {swing_amplitude, 64}, {swing_phase, 1}, {swing_state, 2}}));
    machine.call(sag_and_swing, rope);  // the load has gone: no new start
    EXPECT_THAT(machine, Holds({{swing_angle, 2240}, {swing_amplitude, 64}, {swing_phase, 1}}));
}

}  // namespace
}  // namespace test
