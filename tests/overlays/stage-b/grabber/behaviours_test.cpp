/*
 * Tests the grabber's behaviours one routine at a time, then the movement routines they share.
 * behaviour_index selects waiting (0), rising (1), patrolling (2), descending (3) or the swoop
 * (4), and sub_state selects the step inside it. A routine hands over by writing the next index
 * and step, so the expected values of one test are often the starting point of another. The
 * behaviour tests answer the movement calls themselves; the last three plays and the turn loop run
 * that code for real.
 */
#include "tests/overlays/stage-b/grabber/grabber.h"

namespace test::grabber {
namespace {

const Values home = {mem.s16(0x80141AE6), {1300, -1000, 2600}};
// The list covers the index, sub_state and move_phase, which lie side by side. All three have to
// be reset together, since an old step or phase would make the swoop start partway through.
const Values swooping = {{countdown, 15}, {behaviour_index, {4, 0, 0}}};
// Both the patrol's reset and a descent that ends in contact lead here. The index is back at 0 and
// the step at 1, with 30 frames to wait and both flags cleared, so no earlier decision to aim or
// to swoop carries over.
const Values waiting_in_step_1 = {
    {countdown, {30, 0}}, {direction_y, 8}, {behaviour_index, {0, 1}}, {swoop_at_once, 0}, {aim_flag, 0}};

TEST(GrabberBehaviours, Waits) {
    // countdown holds two halves, the frames left and a flag that arms one call. With the frame
    // number at 1 the flag is used up whether or not the zone allows the call: {2, 1} becomes {1,
    // 0}, and {1, 1} becomes {0, 0} with the step back at 0.
    const Values waiting_with_call = {
        {contact_flags, 1}, {sub_state, 1}, {gate, 1}, {countdown, {2, 1}}, {record_38.u16(4), 1}};
    // choose_next_action is answered with runs, so its own code decides the outcome and the random
    // numbers below steer it. The last list names calls that the cases leave out of their call
    // lists.
    play({"stage-b-01",
          0x8012D05C,
          {self},
          {placed, {swoop_at_once, 1}},
          {choose_next_action, runs},
          {resident_8004766C, resident_8004954C, choose_next_action}},
         {
             {"resident_80049250 answers 0",
              {direction_y, 8},
              {},
              {{resident_80049250, self, 0, 90}, {start_sequence, self, 0, 0}},
              only({{y, -1992}, {behaviour_index, 1}, {swoop_at_once, 0}})},
             {"waits",
              {counter, 1},
              {{resident_80049250, 1}, {resident_rand, 6}},
              {resident_80049250, resident_rand},
              only({{countdown, {60, 0}}, {sub_state, 1}})},
             {"with sequence 2",
              {contact_flags, 1},
              {resident_rand, 0x19},
              {resident_rand, {start_sequence, self, 2, 0}},
              only({{countdown, {60, 1}}, {sub_state, 1}})},
             {"stays", {contact_flags, 1}, {resident_rand, 10}, {resident_rand}, only()},
             {"starts the rise",
              {{contact_flags, 1}, enlarged},
              {resident_rand, 10},
              {resident_rand, {start_sequence, self, 0, 0}},
              only({{behaviour_index, 1}, {swoop_at_once, 0}})},
             {"makes the call",
              {waiting_with_call, {current_zone, 4}},
              {},
              {{resident_80074590, 144, 0, 0}},
              only({countdown, {1, 0}})},
             {"0x1F800207 above +0x76",
              {waiting_with_call, {current_zone, 5}, {countdown, 1}},
              {},
              {},
              only({{countdown, {0, 0}}, {sub_state, 0}})},
         });
}

TEST(GrabberBehaviours, RisesAndWaits) {
    // The jump table for the five steps. The module is loaded without it being filled in for this
    // test, so the steps can't be reached unless it is given.
    const Values cases = {mem.u32(0x8010A168), {0x8012D1E4, 0x8012D244, 0x8012D2B8, 0x8012D38C, 0x8012D3B0}};
    // The rise starts from y -2000 and keeps the distance in countdown and its end in height_mark:
    // 400 leads to -2400, and 240 when enlarged to -2240. In step 1 the low half of
    // vertical_step's answer decides, so 0x10000 means still rising, 1 contact and 2 distance used
    // up. The shared countdown of 1 lets a waiting step run out within a single call.
    play({"stage-b-01",
          0x8012D1A0,
          {self},
          {placed, cases, {countdown, 1}},
          {},
          {sway_step, resident_8004766C, resident_rand}},
         {
             {"starts",
              {move_phase, 1},
              {},
              {},
              only({{countdown, 400}, {direction_y, -256}, {speed, 1536}, {height_mark, -2400}, {sub_state, {1, 0}}})},
             {"enlarged", enlarged, {}, {}, {{countdown, 240}, {height_mark, -2240}}},
             {"rising", {sub_state, 1}, {vertical_step, 0x10000}, {{vertical_step, self, 5120}}, only()},
             {"countdown runs out",
              {sub_state, 1},
              {vertical_step, 2},
              {vertical_step, {start_sequence, self, 10, 8}},
              only({{countdown, {30, 1}}, {sub_state, 2}})},
             {"swoop_at_once",
              {{sub_state, 1}, {swoop_at_once, 1}},
              {vertical_step, 1},
              {vertical_step},
              only(swooping)},
             {"reference-point test passes",
              {sub_state, 2},
              {reference_point_test, 1},
              {{reference_point_test, self, 0}, {start_sequence, self, 0, 4}},
              only(swooping)},
             {"patrols",
              {sub_state, 2},
              {resident_rand, 6},
              {reference_point_test, start_sequence},
              {behaviour_index, {2, 0}}},
             {"tests again",
              {{sub_state, 2}, {counter, 1}},
              {resident_rand, 5},
              {reference_point_test},
              only({countdown, {60, 0}})},
             {"no repeat left",
              {sub_state, 2},
              {},
              {reference_point_test, start_sequence},
              only({{countdown, 30}, {sub_state, 4}})},
             {"enlarged, no repeat left",
              {{sub_state, 2}, enlarged},
              {},
              {reference_point_test, start_sequence},
              {sub_state, 3}},
             {"wait, then behaviour 3", {sub_state, 3}, {}, {}, {behaviour_index, {3, 0}}},
             {"step 4 test passes",
              {sub_state, 4},
              {reference_point_test, 1},
              {{reference_point_test, self, 1}},
              {behaviour_index, {3, 0}}},
             {"step 4 test fails",
              {sub_state, 4},
              {},
              {reference_point_test, {start_sequence, self, 10, 8}},
              only({{countdown, {30, 1}}, {sub_state, 2}})},
         });
}

TEST(GrabberBehaviours, Patrols) {
    constexpr Address reset_test = 0x8012F734;
    const Values cases = {mem.u32(0x8010A180), {0x8012D4F8, 0x8012D644, 0x8012D6A0, 0x8012D794, 0x8012D800}};
    // The two halves are the distance left and the distance covered in a frame. Taking 12 from 12
    // leaves 0 and the run goes on, so home_again starts at 11 to get below 0 and end it.
    const Values running = {{sub_state, 2}, {countdown, {12, 12}}},
                 home_again = {running, enlarged, {aim_flag, 1}, {countdown, 11}};
    // Headings have 4096 steps to a turn, and a new target is half a turn, 0x800, from its source:
    // 0x900 gives 0x100 and 0xA00 gives 0x200. An enlarged grabber keeps 0x900, and it ignores a
    // reset test that answers 1. The aimed run takes its length from the home point: 300 and -400
    // away give a squared distance of 250000 and a length of 500.
    play(
        {"stage-b-01",
         0x8012D424,
         {self},
         {placed, cases, home, {behaviour_index, 2}, {heading, 0x900}, {reference_heading, 0xA00}},
         {},
         {reset_test, sway_step, resident_8004766C, resident_80049760}},
        {
            {"reset",
             {{aim_flag, 1}, {swoop_at_once, 1}},
             {reset_test, 1},
             {{place, self, with({self.u8(0x2A), 17})}, {start_sequence, self, 1, 8}},
             only({waiting_in_step_1, {self.u8(0x2A), 17}})},
            {"at random",
             {},
             {resident_rand, {1, 2}},
             {resident_rand, resident_rand},
             only({{countdown, {320, 12}}, {target_heading, 0x100}, {sub_state, 1}, {self.s16(0x60), 0xA00}})},
            {"enlarged keeps its heading",
             enlarged,
             {reset_test, 1},
             {resident_rand},
             {{countdown, 640}, {target_heading, 0x900}}},
            {"aimed run",
             {aim_flag, 1},
             {math::atan2, 5},
             {{math::atan2, -400, 300}, {resident_turn_direction, -5, 0xA00, 1}, {math::isqrt, 250000}},
             {{countdown, 500}, {target_heading, 0x200}}},
            {"turning", {sub_state, 1}, {}, {turn_about}, {sub_state, 1}},
            {"turned",
             {sub_state, {1, 1}},
             {turn_about, 1},
             {turn_about},
             {{side, 1}, {speed, -3072}, {sub_state, {2, 0}}}},
            {"no need to", {sub_state, 1}, {turn_about, 2}, {turn_about}, {{side, 0}, {speed, 3072}}},
            {"moves",
             {running, {side, 1}},
             {},
             {{move, self, 1}, {resident_8004954C, self, 200, 0}},
             {{heading, 0x200}, {countdown, 0}, {sub_state, 2}}},
            {.name = "shortens its run, the length read before the step",
             .given = running,
             .accesses = {etc, move, load(self.u16(0x40), 12), load(self.u16(0x42), 12), store(self.u16(0x40), 0),
                          etc}},
            {"the resident test stops the run",
             running,
             {resident_8004954C, 1},
             {move, resident_8004954C, {start_sequence, self, 10, 8}},
             {{countdown, 30}, {sub_state, 3}}},
            {"aimed run ends with side 1",
             {home_again, {side, 1}},
             {},
             {move},
             {{behaviour_index, {3, 0}}, {aim_flag, 0}}},
            {"aimed run ends with side 0",
             home_again,
             {},
             {move},
             {{behaviour_index, {2, 4}}, {target_heading, 0x200}}},
            {"plans again with the aim flag toggled",
             {{sub_state, 3}, {countdown, 1}},
             {},
             {{start_sequence, self, 0, 4}, {reference_point_test, self, 0}},
             {{sub_state, 0}, {aim_flag, 1}}},
            {"swoops at once",
             {{sub_state, 3}, {countdown, 1}},
             {reference_point_test, 1},
             {start_sequence, reference_point_test},
             swooping},
            {"turns to descend", {sub_state, 4}, {turn_about, 2}, {turn_about}, {{behaviour_index, {3, 0}}, {side, 1}}},
        });
}

TEST(GrabberBehaviours, Descends) {
    // The distance down is the home y less the record's own: -1000 less -2000 is 1000. With the
    // aim flag set it stops 400 short, so countdown is 600 and height_mark -1400. Once the
    // distance is used up without the aim flag, the grabber turns upward at once and has 100 to
    // climb, from -2000 to the height_mark of -2100. With the flag it waits in step 2 of the rise
    // instead.
    play({"stage-b-01",
          0x8012D844,
          {self},
          {placed, home, {behaviour_index, {3, 1, 1}}, {height_mark, -2100}, {swoop_at_once, 1}},
          {},
          {resident_8004766C}},
         {
             {"starts the descent",
              {sub_state, 0},
              {},
              {sway_step, {start_sequence, self, 8, 4}},
              only({{countdown, 1000}, {direction_y, 256}, {speed, 1536}, {sub_state, {1, 0}}})},
             {.name = "400 short of the home point",
              .given = {{sub_state, 0}, {aim_flag, 1}},
              .holds = {{countdown, 600}, {height_mark, -1400}}},
             {"descending", {}, {}, {sway_step, {vertical_step, self, 5120}}, only()},
             {"contact",
              {aim_flag, 1},
              {vertical_step, 1},
              {etc, {start_sequence, self, 1, 8}},
              only(waiting_in_step_1)},
             {"distance used up, aim flag set",
              {aim_flag, 1},
              {vertical_step, 2},
              {etc, {start_sequence, self, 10, 8}},
              only({{aim_flag, 0}, {countdown, {30, 1}}, {behaviour_index, {1, 2}}})},
             {"distance used up, aim flag clear",
              {},
              {vertical_step, 2},
              {sway_step, vertical_step},
              only({{direction_y, -256},
                    {swoop_at_once, 0},
                    {speed, 1536},
                    {behaviour_index, {1, 1, 0}},
                    {countdown, 100}})},
         });
}

TEST(GrabberMovement, MovesSwaysAndStepsVertically) {
    constexpr Address resident_800493E8 = 0x800493E8;
    // A step is speed times direction, with 0x10000 as one unit: 512 times 256 moves x by 2, -512
    // moves y by -4 and 128 moves z by 1. A second argument of 1 leaves y out. The access case
    // fixes the order x, z, y and a fresh load of the speed before each of them.
    play({"stage-b-01", move, {self, 0}, {placed, {speed, 512}, {direction, {256, -512, 128}}}},
         {
             {"freely", {}, {}, {}, only(at(self, 1002, -2004, 3001)), 0},
             {"level", {a1, 1}, {}, {}, only(at(self, 1002, -2000, 3001)), 0},
             {.name = "speed before each component",
              .accesses = {load(speed), load(direction), load(self.u32(0x2C)), store(self.u32(0x2C)), load(speed),
                           load(self.s16(0x4C)), load(self.u32(0x34)), store(self.u32(0x34)), load(speed),
                           load(direction_y), load(self.u32(0x30)), store(self.u32(0x30))}},
             {.name = "sway", .given = {sequence_phase, 1024}, .holds = only({y, -2004}), .start = sway_step},
         });
    // In phase 0 a speed over the limit in the second argument is cut to it and the phase becomes
    // 1: 6000 turns into 5120, which moves y by 20 and brings countdown to exactly 0, still
    // answered with 0. In phase 1 the 6000 stands, moves 23 whole units and leaves -3, answered
    // with 2. An answer of 1 reports contact, and in the +y case countdown is then left untouched.
    // Phase 2 does nothing.
    play({"stage-b-01",
          vertical_step,
          {self, 5120},
          {placed, {speed, 6000}, {direction_y, 256}, {countdown, 20}, {reference_heading, 7}}},
         {
             {"along +y, bit 0x80 ignored",
              {contact_flags, 0x80},
              {resident_80049250, 2},
              {resident_80049760, {resident_8004954C, self, 200, 0, 20 << 16}, {resident_80049250, self, 0, 90}},
              only({{speed, 5120}, {move_phase, 1}, {y, -1980}, {countdown, 0}, {self.s16(0x60), 7}}),
              0},
             {"countdown runs out", {move_phase, 1}, {}, {etc}, {{speed, 6000}, {countdown, -3}}, 2},
             {.name = "direction before speed",
              .given = {move_phase, 1},
              .accesses = {etc, resident_80049760, load(reference_heading), store(self.s16(0x60)), load(direction_y),
                           load(speed), load(self.u32(0x30)), store(self.u32(0x30)), load(self.s16(0x64)),
                           resident_8004954C, etc}},
             {"bit 0x01 along +y", {contact_flags, 1}, {}, {resident_80049760, resident_8004954C}, {countdown, 20}, 1},
             {"along -y",
              {{direction_y, -256}, {contact_flags, 1}},
              {resident_800493E8, 2},
              {etc, {resident_800493E8, self, 0, -90}},
              {y, -2020},
              1},
             {"off", {move_phase, 2}, {}, {}, only(), 0},
         });
}

// The machine is kept from call to call because the turn's progress lives in the record. A fresh
// one for each frame would never reach the sixteenth.
TEST(GrabberMovement, TurnsAboutInSixteenFrames) {
    for (const int side_value : {0, 1}) {
        Machine machine("stage-b-01");
        machine.given({{heading, 100}, {side, side_value}}).answer(resident_turn_direction, 1);
        // An answer of 1 from the direction test means no turn is needed, and 2 reports that. The
        // heading must not move here, or the total checked at the end would be off.
        EXPECT_EQ(machine.call(turn_about, self), 2);
        machine.answer(resident_turn_direction, 0);
        // The integer division gives 0 for frames 1 to 15 and 1 for frame 16, so the turn must
        // report its end on exactly that call.
        for (int frames = 1; frames <= 16; ++frames) EXPECT_EQ(machine.call(turn_about, self), frames / 16);
        // Sixteen frames of 128 make half a turn, 2048. Side 1 turns down from 100 to -1948 and
        // side 0 up to 2148; the stored heading is not wrapped to 0 to 4095.
        EXPECT_THAT(machine, Holds({heading, side_value ? -1948 : 2148}));
    }
}

}  // namespace
}  // namespace test::grabber
