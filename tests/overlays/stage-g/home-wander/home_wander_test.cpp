/*
 * Exercises a routine that lets an object roam around a home point, one run per case. Sub-state 0
 * picks a pause or a direction and a time, 1 turns until the heading is reached, 2 walks, and 3
 * pauses before going back to 0. The timer, side and mode fields carry decisions from one run to
 * the next, so a case starts in the middle of the cycle by setting them. Random numbers, angles
 * and probe results come from supplied answers, which makes each outcome exact.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self points to the other two: +0x14 leads to parameters, with the home point and range, and
// +0x38 leads to record_38.
constexpr Record self = record(0), parameters = record(1), record_38 = record(2);
constexpr Address wander = 0x8011CE8C;
// step_ahead and grid_ground_probe are both called on a walking run, in that order, and a nonzero
// answer from step_ahead is enough to stop the walk.
constexpr Address resident_rand = 0x8009A450, resident_atan2 = 0x80085690, resident_80041438 = 0x80041438,
                  resident_80041768 = 0x80041768, resident_80074590 = 0x80074590, step_ahead = 0x8010A73C,
                  grid_ground_probe = 0x8010A868;
// mode packs several things: 0x01 bounds x, 0x02 bounds z, and 0x80 remembers that half_04 was
// nonzero on the last walking run. Changes to that memory must leave the lower bits as they were,
// as 0x81 becoming 0x01 shows.
constexpr Place sub_state = self.u8(6), x = self.u16(0x2E), z = self.u16(0x36), timer = self.u16(0x40),
                side = self.u16(0x42), speed = self.u16(0x44), direction = self.u8(0x47), mode = self.u8(0x5F),
                stop_index = self.u8(0x7B), flag_byte = self.u8(0x2B), object_gate_byte = mem.u8(0x1F800137),
                half_04 = record_38.u16(4);

// Home at (1000, 2000), range 100: nine tenths is 90.
const Values at_home{{self.u32(0x14), parameters},
                     {parameters.u16(4), 1000},
                     {parameters.u16(8), 2000},
                     {parameters.u16(0x12), 100},
                     {self.u32(0x38), record_38},
                     {x, 1000},
                     {z, 2000}};

// Three separate gates leave memory untouched. Only bit 1 of the flag byte blocks: the deciding
// test below runs with the byte at 1.
TEST(StageGHomeWander, FlagBit1GateByteOrLaterSubStateDoesNothing) {
    play({"stage-g-01", wander, {self}, at_home + Values{{sub_state, 0}}},
         {
             {"bit 1 of the flag byte", {flag_byte, 2}, {}, {}, only()},
             {"the flag byte's value 3 has bit 1 too", {flag_byte, 3}, {}, {}, only()},
             {"the gate byte", {object_gate_byte, 1}, {}, {}, only()},
             {"a sub-state past pausing", {sub_state, 4}, {}, {}, only()},
         });
}

// The inner limit is nine tenths of the range, so at range 100 a distance of 91 already turns the
// object home although it is still within the full range. Angles have 4096 units to a turn and
// directions 32, so a direction is the angle divided by 128 within one turn: 0x7A34 leaves 0xA34,
// or 2612, which gives 20. The arguments to resident_atan2 are z minus home z, then home x minus
// x.
TEST(StageGHomeWander, DecidesWhereToGo) {
    // The first number picks the direction and whether to pause; the second the time.
    const Answers numbers{{resident_rand, {0x1F, 0x25}}};
    // The second number 0x25 gives a time of 21, doubled to 42 on the fixed axis. With a range of
    // 1 the inner limit rounds down to 0, and x 990 is moved to 1000 - 1 = 999 before the angle is
    // asked for, hence the arguments 0 and 1. Home heading also records side: direction 20 gives
    // 1, while 0 and 1 give 0.
    play({"stage-g-01", wander, {self}, at_home + Values{{sub_state, 0}, {flag_byte, 1}}, numbers},
         {
             {"a pause instead",
              {},
              {{resident_rand, {0x20, 0x25}}},
              {resident_rand, resident_rand},
              only({{timer, 21}, {sub_state, 3}})},
             {"inside, on the fixed axis, twice as long",
              {{mode, 0x10}, {side, 1}},
              {},
              {resident_rand, resident_rand},
              only({{timer, 42}, {direction, 16}, {sub_state, 1}})},
             {"on the fixed axis bounded in z, side 1: direction 24",
              {{mode, 0x12}, {side, 1}},
              {},
              {resident_rand, resident_rand},
              only({{timer, 42}, {direction, 16}, {direction, 24}, {sub_state, 1}})},
             {"inside, at random",
              {mode, 0x03},
              {},
              {resident_rand, resident_rand},
              only({{timer, 21}, {direction, 0x1F}, {sub_state, 1}})},
             {"past nine tenths: back toward home",
              {{mode, 0x11}, {x, 1091}, {z, 2500}},
              {{resident_atan2, 0x7A34}},
              {resident_rand, resident_rand, {resident_atan2, 500, -91}},
              only({{timer, 21}, {direction, 20}, {side, 1}, {sub_state, 1}})},
             {"heading home at random keeps the side word",
              {{mode, 0x13}, {z, 1909}, {side, 7}},
              {{resident_atan2, 0x0234}},
              {resident_rand, resident_rand, {resident_atan2, -91, 0}},
              only({{timer, 21}, {direction, 4}, {sub_state, 1}})},
             {"a range of 1 snaps to the edge",
              {{mode, 0x11}, {parameters.u16(0x12), 1}, {x, 990}},
              {{resident_atan2, 0}},
              {resident_rand, resident_rand, {resident_atan2, 0, 1}},
              only({{x, 999}, {timer, 21}, {direction, 0}, {side, 0}, {sub_state, 1}})},
             // The home point is read before the position, and the edge reads the range last.
             {.name = "the order of the reads that snap it",
              .given = {{mode, 0x11}, {parameters.u16(0x12), 1}, {x, 990}},
              .accesses = {etc, load(parameters.u16(4)), load(x), load(parameters.u16(4)), load(x),
                           load(parameters.u16(0x12)), store(x, 999), etc}},
             {"a range of -10 gives a limit of -9: always outside",
              {{mode, 0x12}, {parameters.u16(0x12), 0xFFF6}},
              {{resident_atan2, 0x80}},
              {resident_rand, resident_rand, {resident_atan2, 0, 0}},
              only({{timer, 21}, {direction, 1}, {side, 0}, {sub_state, 1}})},
         });
}

// The turn is a wait: while resident_80041438 answers 0 nothing is written, so sub-state 1 repeats
// on the next run. Speed and the move to sub-state 2 come together once it answers nonzero.
TEST(StageGHomeWander, TurnsThenWalks) {
    // Direction 3 is turned back into an angle as 3 * 128 = 384, the reverse of the division made
    // when deciding. Stop indexes 0 and 4 lie on either side of the group that walks with 7.
    play({"stage-g-01", wander, {self}, at_home + Values{{sub_state, 1}, {direction, 3}}, {{resident_80041438, 1}}},
         {
             {"still turning", {}, {{resident_80041438, 0}}, {{resident_80041438, self, 384, 256}}, only()},
             {"stop index 0 walks with 6",
              {stop_index, 0},
              {},
              {resident_80041438, {resident_80041768, self, 6, 8}},
              only({{speed, 3584}, {sub_state, 2}})},
             {"1 to 3 with 7",
              {stop_index, 1},
              {},
              {resident_80041438, {resident_80041768, self, 7, 8}},
              {sub_state, 2}},
             {"3", {stop_index, 3}, {}, {resident_80041438, {resident_80041768, self, 7, 8}}, {sub_state, 2}},
             {"4 with 6", {stop_index, 4}, {}, {resident_80041438, {resident_80041768, self, 6, 8}}, {sub_state, 2}},
         });
}

// A walk can end through its timer, a probe hit or the edge, and each way passes the stop index to
// resident_80041768 and draws a new pause. The timer is checked before the step, yet the step and
// both bounds still run after it expires. A second stop in the same run therefore overwrites the
// first pause.
TEST(StageGHomeWander, WalksPausesAndStops) {
    // The number 0x7F becomes a pause of 0x1F when time runs out but 0x3F after a probe hit or at
    // the edge. The walking bound is the full range: z 1900 is exactly 100 from home and passes,
    // while 1890 is 110 away and is clamped to 1900. A pause timer already at 0 wraps to 0xFFFF
    // and still ends, rather than running on for another 65535 runs.
    play({"stage-g-01",
          wander,
          {self},
          at_home + Values{{sub_state, 2}, {timer, 5}, {stop_index, 23}},
          {{resident_rand, 0x7F}}},
         {
             {"a step", {}, {}, {{step_ahead, self, 1}, {grid_ground_probe, self}}, only({timer, 4})},
             {"the half at +4 turns nonzero: one resident call",
              {half_04, 1},
              {},
              {{resident_80074590, 0, 0, 0}, step_ahead, grid_ground_probe},
              only({{timer, 4}, {mode, 0x80}})},
             {"the half stays nonzero: no resident call",
              {{half_04, 1}, {mode, 0x80}},
              {},
              {step_ahead, grid_ground_probe},
              only({timer, 4})},
             {"the half turns 0", {mode, 0x81}, {}, {step_ahead, grid_ground_probe}, only({{timer, 4}, {mode, 0x01}})},
             {"a probe hit stops it",
              {},
              {{step_ahead, 1}},
              {step_ahead, grid_ground_probe, {resident_80041768, self, 23, 8}, resident_rand},
              only({{timer, 0x3F}, {sub_state, 3}})},
             {"the full range, not nine tenths, bounds the walk",
              {{mode, 0x02}, {z, 1900}},
              {},
              {step_ahead, grid_ground_probe},
              only({timer, 4})},
             {"the edge stops it, clamped",
              {{mode, 0x02}, {z, 1890}},
              {},
              {step_ahead, grid_ground_probe, resident_80041768, resident_rand},
              only({{z, 1900}, {timer, 0x3F}, {sub_state, 3}})},
             {"time up and at the edge: it stops twice",
              {{timer, 1}, {mode, 0x01}, {x, 1101}},
              {},
              {{resident_80041768, self, 23, 8},
               resident_rand,
               step_ahead,
               grid_ground_probe,
               {resident_80041768, self, 23, 8},
               resident_rand},
              only({{x, 1100}, {timer, 0x3F}, {sub_state, 3}})},
             {"time up only",
              {timer, 1},
              {},
              {resident_80041768, resident_rand, step_ahead, grid_ground_probe},
              only({{timer, 0x1F}, {sub_state, 3}})},
             {"pausing", {{sub_state, 3}, {timer, 2}}, {}, {}, only({timer, 1})},
             {"a pause of 0 ends at once",
              {{sub_state, 3}, {timer, 0}},
              {},
              {},
              only({{timer, 0xFFFF}, {sub_state, 0}})},
         });
}

}  // namespace
}  // namespace test
