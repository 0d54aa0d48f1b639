/*
 * Checks a falling routine one frame at a time. Setup runs straight on into the first move; each
 * later frame in state 1 adds 768 to a speed capped at 12288, and the speed times 256 is added to
 * the fixed-point y. The closing check calls the routine repeatedly on one machine, so the speed
 * carries over between frames.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0);
constexpr Address fall = 0x80113490, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250,
                  resident_8007778C = 0x8007778C;
constexpr Place fall_state = object.u8(5), y_speed = object.s16(0x4A), y = object.s32(0x30), flag_29 = object.u8(0x29);

TEST(FallingObject, AcceleratesAlongYUpToItsCap) {
    const Values halves_84_86 = {{object.u16(0x84), 30}, {object.u16(0x86), 10}};
    // At 11600 the sum 12368 is cut to 12288, so y gains 12288 * 256 = 48 << 16. With +0x29 set
    // the speed still grows, but resident_8007778C is the one call made and the flag is cleared;
    // state 2 clears it without moving.
    play({"stage-e-02", fall, {object}, {halves_84_86, {y, 5 << 16}}, {resident_8007778C, 0x44}},
         {
             {"sets up and moves",
              {},
              {},
              {{resident_8004766C, object}, {resident_80049250, object, 0, -20}, {resident_8007778C, object}},
              only({{fall_state, 1}, {object.u8(0), 1}, {y_speed, 768}, {y, (5 << 16) + (3 << 16)}}),
              0x44},
             {"at its limit",
              {{fall_state, 1}, {y_speed, 11600}},
              {},
              {etc},
              {{y_speed, 12288}, {y, (5 << 16) + (48 << 16)}}},
             {"past it", {{fall_state, 1}, {y_speed, 12000}}, {}, {etc}, {y_speed, 12288}},
             {"a negative speed",
              {{fall_state, 1}, {y_speed, -2000}},
              {},
              {etc},
              {{y_speed, -1232}, {y, (5 << 16) - 1232 * 256}}},
             {"+0x29 set",
              {{fall_state, 1}, {flag_29, 1}},
              {},
              {{resident_8007778C, object}},
              {{flag_29, 0}, {y_speed, 768}}},
             {"other states", {{fall_state, 2}, {flag_29, 1}}, {}, {{resident_8007778C, object}}, only({flag_29, 0})},
         });
    Machine machine("stage-e-02");
    // Sixteen steps of 768 reach 12288 exactly, so the seventeenth frame shows the cap holding.
    for (int frame = 1; frame <= 17; ++frame) machine.call(fall, object);
    EXPECT_THAT(machine, Holds({y_speed, 12288}));
}

}  // namespace
}  // namespace test
