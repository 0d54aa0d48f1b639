/*
 * Checks how the grabber moves while it is free: perching, rising, patrolling and descending, then
 * the flight helpers these states share. A case runs one call from a given sub_state, lets the
 * answers of the callees pick the branch, and reads from state, sub_state and timer where the next
 * call would go on. The timer counts calls in the waits and distance in the flights. fly_on,
 * vertical and turn_about are answered by hand in the state tests and run themselves in the last
 * two, so the meaning of their return values must agree in both places.
 */
#include "tests/overlays/stage-b/grabber/grabber.h"

namespace test::grabber {
namespace {

const Values home = {mem.s16(0x80141AE6), {1300, -1000, 2600}};
// The list runs on from state into sub_state and step, so entering the swoop resets both.
const Values swooping = {{timer, 15}, {state, {4, 0, 0}}};
// Landing enters state 0 at sub_state 1, with a rest of 30 already running and no cry pending in
// counter. The direction_y of 8 lets the grabber sink if its ground goes away.
const Values resting = {{timer, {30, 0}}, {direction_y, 8}, {state, {0, 1}}, {eager, 0}, {aim_flag, 0}};

TEST(RoamingGrabber, Perches) {
    const Values crying = {{contact, 1}, {sub_state, 1}, {visible, 1}, {timer, {2, 1}}, {frame_header.u16(4), 1}};
    // With bit 1 of contact set, ground is not asked. Without it, y moves by direction_y (-2000 +
    // 8 = -1992) and an answer of 0 sends the grabber up. The same roll of 10 keeps a small
    // grabber on its perch and makes a large one take off. A pending cry in counter is used up
    // even where zone 5 mutes it, and the rest ends when the timer reaches 0.
    play(
        {"stage-b-01", 0x8012D05C, {self}, {placed, {eager, 1}}, {pastime, runs}, {follow, resident_8004954C, pastime}},
        {
            {"loses its perch",
             {direction_y, 8},
             {},
             {{ground, self, 0, 90}, {animate, self, 0, 0}},
             only({{y, -1992}, {state, 1}, {eager, 0}})},
            {"rests", {counter, 1}, {{ground, 1}, {dice, 6}}, {ground, dice}, only({{timer, {60, 0}}, {sub_state, 1}})},
            {"will cry",
             {contact, 1},
             {dice, 0x19},
             {dice, {animate, self, 2, 0}},
             only({{timer, {60, 1}}, {sub_state, 1}})},
            {"stays", {contact, 1}, {dice, 10}, {dice}, only()},
            {"takes off",
             {{contact, 1}, large},
             {dice, 10},
             {dice, {animate, self, 0, 0}},
             only({{state, 1}, {eager, 0}})},
            {"cries", {crying, {zone, 4}}, {}, {{sound, 144, 0, 0}}, only({timer, {1, 0}})},
            {"out of earshot", {crying, {zone, 5}, {timer, 1}}, {}, {}, only({{timer, {0, 0}}, {sub_state, 0}})},
        });
}

TEST(RoamingGrabber, RisesAndLooksRound) {
    const Values cases = {mem.u32(0x8010A168), {0x8012D1E4, 0x8012D244, 0x8012D2B8, 0x8012D38C, 0x8012D3B0}};
    // The timer starts at 1 so that a wait ends within the tested call. The answer 0x10000 has a
    // zero lower half and must count as still climbing, because just 16 bits of it are tested. A
    // counter of 1 grants another look of 60 calls; after that a small grabber takes a last look
    // in sub_state 4, while a large one goes to sub_state 3 and descends. A last look that fails
    // leads back to sub_state 2.
    play({"stage-b-01", 0x8012D1A0, {self}, {placed, cases, {timer, 1}}, {}, {bob, follow, dice}},
         {
             {"starts",
              {step, 1},
              {},
              {},
              only({{timer, 400}, {direction_y, -256}, {speed, 1536}, {height_mark, -2400}, {sub_state, {1, 0}}})},
             {"large", large, {}, {}, {{timer, 240}, {height_mark, -2240}}},
             {"climbs", {sub_state, 1}, {vertical, 0x10000}, {{vertical, self, 5120}}, only()},
             {"arrives",
              {sub_state, 1},
              {vertical, 2},
              {vertical, {animate, self, 10, 8}},
              only({{timer, {30, 1}}, {sub_state, 2}})},
             {"eager", {{sub_state, 1}, {eager, 1}}, {vertical, 1}, {vertical}, only(swooping)},
             {"notices", {sub_state, 2}, {notices, 1}, {{notices, self, 0}, {animate, self, 0, 4}}, only(swooping)},
             {"patrols", {sub_state, 2}, {dice, 6}, {notices, animate}, {state, {2, 0}}},
             {"looks again", {{sub_state, 2}, {counter, 1}}, {dice, 5}, {notices}, only({timer, {60, 0}})},
             {"gives up", {sub_state, 2}, {}, {notices, animate}, only({{timer, 30}, {sub_state, 4}})},
             {"large gives up", {{sub_state, 2}, large}, {}, {notices, animate}, {sub_state, 3}},
             {"descends", {sub_state, 3}, {}, {}, {state, {3, 0}}},
             {"last look finds", {sub_state, 4}, {notices, 1}, {{notices, self, 1}}, {state, {3, 0}}},
             {"last look fails",
              {sub_state, 4},
              {},
              {notices, {animate, self, 10, 8}},
              only({{timer, {30, 1}}, {sub_state, 2}})},
         });
}

TEST(RoamingGrabber, Patrols) {
    constexpr Address starts_over = 0x8012F734;
    const Values cases = {mem.u32(0x8010A180), {0x8012D4F8, 0x8012D644, 0x8012D6A0, 0x8012D794, 0x8012D800}};
    // Later values replace earlier ones, so home_again has 11 left to fly against the stride of 12
    // in counter. That matters at the edge: 12 - 12 = 0 flies on, while 11 - 12 falls below zero
    // and ends the run.
    const Values flying = {{sub_state, 2}, {timer, {12, 12}}}, home_again = {flying, large, {aim_flag, 1}, {timer, 11}};
    // The homeward run comes from the offset to home, 300 in x and -400 in z: 90000 + 160000 =
    // 250000, whose root is 500. The stride of 12 fits speed 3072, since 3072 * 256 / 65536 = 12.
    // On reaching home the grabber descends at once if reversed is set, otherwise it turns about
    // first in sub_state 4. When starting over, 0x2A must already hold 17 at the time place is
    // called.
    play({"stage-b-01",
          0x8012D424,
          {self},
          {placed, cases, home, {state, 2}, {heading, 0x900}, {path_heading, 0xA00}},
          {},
          {starts_over, bob, follow, find_heading}},
         {
             {"starts over",
              {{aim_flag, 1}, {eager, 1}},
              {starts_over, 1},
              {{place, self, with({self.u8(0x2A), 17})}, {animate, self, 1, 8}},
              only({resting, {self.u8(0x2A), 17}})},
             {"at random",
              {},
              {dice, {1, 2}},
              {dice, dice},
              only({{timer, {320, 12}}, {target, 0x100}, {sub_state, 1}, {self.s16(0x60), 0xA00}})},
             {"large goes straight on", large, {starts_over, 1}, {dice}, {{timer, 640}, {target, 0x900}}},
             {"homeward",
              {aim_flag, 1},
              {math::atan2, 5},
              {{math::atan2, -400, 300}, {turn, -5, 0xA00, 1}, {math::isqrt, 250000}},
              {{timer, 500}, {target, 0x200}}},
             {"turning", {sub_state, 1}, {}, {turn_about}, {sub_state, 1}},
             {"turned",
              {sub_state, {1, 1}},
              {turn_about, 1},
              {turn_about},
              {{reversed, 1}, {speed, -3072}, {sub_state, {2, 0}}}},
             {"no need to", {sub_state, 1}, {turn_about, 2}, {turn_about}, {{reversed, 0}, {speed, 3072}}},
             {"flies",
              {flying, {reversed, 1}},
              {},
              {{fly_on, self, 1}, {resident_8004954C, self, 200, 0}},
              {{heading, 0x200}, {timer, 0}, {sub_state, 2}}},
             {.name = "shortens its run, the length read before the step",
              .given = flying,
              .accesses = {etc, fly_on, load(self.u16(0x40), 12), load(self.u16(0x42), 12), store(self.u16(0x40), 0),
                           etc}},
             {"blocked",
              flying,
              {resident_8004954C, 1},
              {fly_on, resident_8004954C, {animate, self, 10, 8}},
              {{timer, 30}, {sub_state, 3}}},
             {"home", {home_again, {reversed, 1}}, {}, {fly_on}, {{state, {3, 0}}, {aim_flag, 0}}},
             {"home the wrong way", home_again, {}, {fly_on}, {{state, {2, 4}}, {target, 0x200}}},
             {"flies again",
              {{sub_state, 3}, {timer, 1}},
              {},
              {{animate, self, 0, 4}, {notices, self, 0}},
              {{sub_state, 0}, {aim_flag, 1}}},
             {"attacks", {{sub_state, 3}, {timer, 1}}, {notices, 1}, {animate, notices}, swooping},
             {"turns to land", {sub_state, 4}, {turn_about, 2}, {turn_about}, {{state, {3, 0}}, {reversed, 1}}},
         });
}

TEST(RoamingGrabber, Descends) {
    // The way down is measured from y at -2000. The perch at -1000 is 1000 away; with aim_flag set
    // the goal is 400 above it, so 600 remain and height_mark becomes -1400. An answer of 1 from
    // vertical means contact and starts the rest. An answer of 2 means the distance is used up:
    // with aim_flag the grabber looks round from there, without it it climbs back to height_mark,
    // -2000 + 2100 = 100 away.
    play({"stage-b-01",
          0x8012D844,
          {self},
          {placed, home, {state, {3, 1, 1}}, {height_mark, -2100}, {eager, 1}},
          {},
          {follow}},
         {
             {"to the perch",
              {sub_state, 0},
              {},
              {bob, {animate, self, 8, 4}},
              only({{timer, 1000}, {direction_y, 256}, {speed, 1536}, {sub_state, {1, 0}}})},
             {.name = "to above it",
              .given = {{sub_state, 0}, {aim_flag, 1}},
              .holds = {{timer, 600}, {height_mark, -1400}}},
             {"sinks", {}, {}, {bob, {vertical, self, 5120}}, only()},
             {"lands", {aim_flag, 1}, {vertical, 1}, {etc, {animate, self, 1, 8}}, only(resting)},
             {"hovers",
              {aim_flag, 1},
              {vertical, 2},
              {etc, {animate, self, 10, 8}},
              only({{aim_flag, 0}, {timer, {30, 1}}, {state, {1, 2}}})},
             {"finds no perch",
              {},
              {vertical, 2},
              {bob, vertical},
              only({{direction_y, -256}, {eager, 0}, {speed, 1536}, {state, {1, 1, 0}}, {timer, 100}})},
         });
}

TEST(GrabberFlight, MovesBobsAndClimbs) {
    constexpr Address ceiling = 0x800493E8;
    // Speed times a direction component is added in 16.16 fixed point: 512 * 256 is 2 units, 512 *
    // -512 is -4 and 512 * 128 is 1. A second argument of 1 leaves y alone. Speed is loaded again
    // for each component, and y comes last.
    play({"stage-b-01", fly_on, {self, 0}, {placed, {speed, 512}, {direction, {256, -512, 128}}}},
         {
             {"freely", {}, {}, {}, only(at(self, 1002, -2004, 3001)), 0},
             {"level", {a1, 1}, {}, {}, only(at(self, 1002, -2000, 3001)), 0},
             {.name = "speed before each component",
              .accesses = {load(speed), load(direction), load(self.u32(0x2C)), store(self.u32(0x2C)), load(speed),
                           load(self.s16(0x4C)), load(self.u32(0x34)), store(self.u32(0x34)), load(speed),
                           load(direction_y), load(self.u32(0x30)), store(self.u32(0x30))}},
             {.name = "bob", .given = {phase, 1024}, .holds = only({y, -2004}), .start = bob},
         });
    // Step 0 takes the speed from the argument and goes to step 1, which keeps the speed it finds.
    // At 5120 a call covers 5120 * 256 / 65536 = 20, and a timer of exactly 0 still returns 0. At
    // 6000 it covers 23 whole units, so the timer drops to -3 and the result is 2. Contact returns
    // 1: going down, bit 1 of contact is enough, while going up that bit is passed over and
    // ceiling is asked.
    play({"stage-b-01",
          vertical,
          {self, 5120},
          {placed, {speed, 6000}, {direction_y, 256}, {timer, 20}, {path_heading, 7}}},
         {
             {"down",
              {contact, 0x80},
              {ground, 2},
              {find_heading, {resident_8004954C, self, 200, 0, 20 << 16}, {ground, self, 0, 90}},
              only({{speed, 5120}, {step, 1}, {y, -1980}, {timer, 0}, {self.s16(0x60), 7}}),
              0},
             {"overrun", {step, 1}, {}, {etc}, {{speed, 6000}, {timer, -3}}, 2},
             {.name = "direction before speed",
              .given = {step, 1},
              .accesses = {etc, find_heading, load(path_heading), store(self.s16(0x60)), load(direction_y), load(speed),
                           load(self.u32(0x30)), store(self.u32(0x30)), load(self.s16(0x64)), resident_8004954C, etc}},
             {"on the floor", {contact, 1}, {}, {find_heading, resident_8004954C}, {timer, 20}, 1},
             {"ceiling",
              {{direction_y, -256}, {contact, 1}},
              {ceiling, 2},
              {etc, {ceiling, self, 0, -90}},
              {y, -2020},
              1},
             {"off", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(GrabberFlight, TurnsAboutInSixteenFrames) {
    // The first call, with turn answering 1, returns 2 and must not count as a frame. The next 16
    // add 128 each, half a turn of 2048 in all, and frames / 16 stays 0 until the last. The
    // heading is not wrapped, so 100 - 2048 remains -1948.
    for (const int side : {0, 1}) {
        Machine machine("stage-b-01");
        machine.given({{heading, 100}, {reversed, side}}).answer(turn, 1);
        EXPECT_EQ(machine.call(turn_about, self), 2);
        machine.answer(turn, 0);
        for (int frames = 1; frames <= 16; ++frames) EXPECT_EQ(machine.call(turn_about, self), frames / 16);
        EXPECT_THAT(machine, Holds({heading, side ? -1948 : 2148}));
    }
}

}  // namespace
}  // namespace test::grabber
