/*
 * Checks the walk routine, which takes main_actor along one axis to a target coordinate over
 * repeated calls and keeps its progress in the task record. Phase 0 measures the distance and
 * settles the side, phase 1 turns, and phase 2 sets the speed and goes straight on into the
 * walking of phase 3. Turning and walking give 0 until the walk ends with 1.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address walk = 0x80134454, resident_atan2 = 0x80085690, resident_turn_direction = 0x80077768,
                  resident_80041438 = 0x80041438, resident_object_change_state = 0x80054D14,
                  resident_80056B48 = 0x80056B48, resident_80055D5C = 0x80055D5C, resident_80054198 = 0x80054198;
constexpr Record task = record(0), main_actor{0x800E7E80};
// Axis 0 walks along +0x2E and axis 1 along +0x36. A side of 2 leaves the choice to the routine.
// The sign of distance outlives the first call because phase 2 takes the direction of the speed
// from it.
constexpr Place distance = task.s16(0x64), side = task.s16(0x72), axis = task.s16(0x74), target = task.s16(0x76),
                phase = task.u8(0x78), speed = main_actor.s16(0x44), angle_140 = main_actor.u16(0x140),
                facing_side = main_actor.u8(0x147);

TEST(AxisWalk, StartsByTurningToTheSide) {
    // atan2 gets the negated z distance, then the x distance: 100 to 50 along z gives (50, 0), 100
    // to 130 along x gives (0, 30). resident_turn_direction turns that angle into the side. If the
    // side equals facing_side, the turn is skipped and phase goes to 2.
    play({"stage-e-01", walk, {task}, {{main_actor.s16(0x2E), 100}, {main_actor.s16(0x36), 100}, {angle_140, 0x300}}},
         {
             {"already there", {{side, 1}, {target, 100}}, {}, {}, only(), 1},
             {"along z, choosing its side",
              {{side, 2}, {axis, 1}, {target, 50}},
              {{resident_atan2, 3072}, {resident_turn_direction, 1}},
              {{resident_atan2, 50, 0}, {resident_turn_direction, 3072, 0x300, 0}},
              only({{side, 1}, {distance, -50}, {main_actor.u8(5), 33}, {phase, 1}}),
              0},
             {"along x, choosing",
              {{side, 2}, {target, 130}},
              {{resident_atan2, 1024}, {resident_turn_direction, 0}},
              {{resident_atan2, 0, 30}, {resident_turn_direction, 1024, 0x300, 0}},
              {{side, 0}, {distance, 30}},
              0},
             {"facing that side already",
              {{side, 1}, {target, 90}, {facing_side, 1}, {main_actor.u8(6), 7}},
              {},
              {},
              only({{distance, -10}, {main_actor.u8(5), 33}, {main_actor.u8(6), 0}, {phase, 2}}),
              0},
             {"a phase past walking", {{phase, 7}, {target, 90}}, {}, {}, only(), 0},
         });
    // Entered at its closing part, the routine reloads s0 to s2 from stack +16, +20 and +24 and
    // must not disturb the result in v0.
    play({"stage-e-06", 0x801344AC, {}, {{stack.u32(16), {0x11, 0x22, 0x33}}, {v0, 7}}},
         {{"the closing entry keeps v0", {}, {}, {}, only({{s0, 0x11}, {s1, 0x22}, {s2, 0x33}}), 7}});
}

TEST(AxisWalk, TurnsThenWalksToTheTarget) {
    // Side 1 turns towards the angle plus 0x800, so 0x300 becomes 0xB00; otherwise the angle is
    // passed as signed, so 0xF000 becomes -4096. Arrival writes target << 16 over the whole
    // coordinate word, which also clears a fraction such as 0x1234. With distance +10, position
    // 100 counts as past target 99 and is put back. The last row ends with 1 while still 20 short,
    // so 1 alone does not prove arrival.
    play({"stage-e-01", walk, {task}, {{main_actor.s16(0x2E), 100}, {main_actor.s16(0x36), 100}, {angle_140, 0x300}}},
         {
             {"turning", {{phase, 1}, {side, 1}}, {}, {{resident_80041438, main_actor, 0xB00, 256}}, only(), 0},
             {.name = "the angle read once for the reverse side",
              .given = {{phase, 1}, {side, 1}},
              .result = 0,
              .accesses = {etc, load(angle_140), load(side), resident_80041438, etc}},
             {"turning forward",
              {{phase, 1}, {angle_140, 0xF000}},
              {},
              {{resident_80041438, main_actor, -4096, 256}},
              only(),
              0},
             {"turned",
              {{phase, 1}, {side, 1}},
              {resident_80041438, 1},
              {resident_80041438},
              only({{facing_side, 1}, {phase, 2}}),
              0},
             {"starts walking and walks in the same call",
              {{phase, 2}, {side, 1}, {distance, -10}, {target, 90}, {speed, 5}},
              {},
              {{resident_object_change_state, main_actor, 206, 4},
               {resident_80056B48, main_actor, 0},
               {resident_80055D5C, main_actor}},
              only({{speed, -3072}, {phase, 3}}),
              0},
             {"forward",
              {{phase, 2}, {distance, 10}, {target, 110}},
              {},
              {resident_object_change_state, resident_80056B48, resident_80055D5C},
              {{speed, 3072}},
              0},
             {"arrives along z",
              {{phase, 3}, {axis, 1}, {distance, -5}, {target, 100}, {main_actor.u16(0x34), 0x1234}, {speed, -3072}},
              {},
              {{resident_80056B48, main_actor, 0}, {resident_80055D5C, main_actor}, {resident_80054198, main_actor}},
              only({{main_actor.u32(0x34), 100 << 16}, {speed, 0}}),
              1},
             {"overshoots, then is put back",
              {{phase, 3}, {distance, 10}, {target, 99}, {speed, 3072}},
              {},
              {resident_80056B48, resident_80055D5C, resident_80054198},
              only({{main_actor.u32(0x2C), 99 << 16}, {speed, 0}}),
              1},
             {"stopped by the resident routines",
              {{phase, 3}, {distance, 10}, {target, 120}},
              {},
              {resident_80056B48, resident_80055D5C, resident_80054198},
              only(),
              1},
         });
}

}  // namespace
}  // namespace test
