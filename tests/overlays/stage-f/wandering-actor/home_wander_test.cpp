/*
 * Checks how an actor wanders around a home point, one frame at a time. Sub-state 0 picks a
 * heading and a time or goes straight to a pause, 1 turns toward the heading, 2 walks until time,
 * an obstacle or the edge stops it, and 3 waits before choosing again. The timer is shared by
 * walking and pausing, and byte_5F says which axes are bounded and how headings are chosen. The
 * random numbers and the probes are given as answers, so each outcome is fixed.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The actor reaches home through its word at +0x14 and record_38 through the one at +0x38.
constexpr Record self = record(0), home = record(1), record_38 = record(2);
constexpr Address wander_home = 0x8011F190;
constexpr Address resident_rand = 0x8009A450, resident_atan2 = 0x80085690, resident_80041438 = 0x80041438,
                  resident_80041768 = 0x80041768, resident_80074590 = 0x80074590, step_ahead = 0x80130E20,
                  grid_ground_probe = 0x80130F50;
// In byte_5F, bit 0x01 bounds x and bit 0x02 bounds z, while bit 0x80 remembers whether the
// watched half was nonzero. Headings count 32 to a full turn, so 8 is a quarter and 16 a half.
constexpr Place sub_state = self.u8(6), x = self.u16(0x2E), z = self.u16(0x36), timer = self.u16(0x40),
                half_turn = self.u16(0x42), speed = self.u16(0x44), chosen_heading = self.u8(0x47),
                byte_5F = self.u8(0x5F), set_up_code = self.u8(0x7B), watched = record_38.u16(4);

// Home at (1000, 2000), half-size 100: nine tenths is 90.
const Values at_home{{self.u32(0x14), home},
                     {home.u16(4), 1000},
                     {home.u16(8), 2000},
                     {home.u16(18), 100},
                     {self.u32(0x38), record_38},
                     {x, 1000},
                     {z, 2000}};

// Inside the limit, 0x10 and 0x12 walk along an axis for double the time, 42 instead of 21, with
// half_turn choosing between opposite directions. Beyond it the heading comes from atan2: x = 1091
// exceeds 1000 + 90, and the low 12 bits of 0x7A34 are 2612, which divided by 128 gives heading
// 20. Both axes enter the angle even if only one is bounded.
TEST(HomeWander, ChoosesWhereToGo) {
    // The first number picks the heading and whether to pause; the second the time.
    const Answers numbers{{resident_rand, {0x1F, 0x25}}};
    // A first number of 0x1F walks and 0x20 pauses. With half-size 1, nine tenths round down to 0;
    // x goes from 990 to 999 before the angle is taken, so atan2 sees a difference of 1 and not
    // 10.
    play({"stage-f-01", wander_home, {self}, at_home + Values{{sub_state, 0}}, numbers},
         {
             {"a pause instead",
              {},
              {{resident_rand, {0x20, 0x25}}},
              {resident_rand, resident_rand},
              only({{timer, 21}, {sub_state, 3}})},
             {"inside, along the axes, twice as long",
              {{byte_5F, 0x10}, {half_turn, 1}},
              {},
              {resident_rand, resident_rand},
              only({{timer, 42}, {chosen_heading, 16}, {sub_state, 1}})},
             {"inside, bounded in z",
              {byte_5F, 0x12},
              {},
              {resident_rand, resident_rand},
              only({{timer, 42}, {chosen_heading, 0}, {chosen_heading, 8}, {sub_state, 1}})},
             {"inside, any heading",
              {byte_5F, 0x03},
              {},
              {resident_rand, resident_rand},
              only({{timer, 21}, {chosen_heading, 0x1F}, {sub_state, 1}})},
             {"past nine tenths: back toward the centre",
              {{byte_5F, 0x11}, {x, 1091}, {z, 2500}},
              {{resident_atan2, 0x7A34}},
              {resident_rand, resident_rand, {resident_atan2, 500, -91}},
              only({{timer, 21}, {chosen_heading, 20}, {half_turn, 1}, {sub_state, 1}})},
             {"with any heading the half is not kept",
              {{byte_5F, 0x13}, {z, 1909}},
              {{resident_atan2, 0x0234}},
              {resident_rand, resident_rand, {resident_atan2, -91, 0}},
              only({{timer, 21}, {chosen_heading, 4}, {sub_state, 1}})},
             {"only the bounded axis counts",
              {{byte_5F, 0x12}, {x, 5000}},
              {},
              {resident_rand, resident_rand},
              {{sub_state, 1}, {chosen_heading, 8}}},
             {"a half-size too small for nine tenths puts it on the edge",
              {{byte_5F, 0x11}, {home.u16(18), 1}, {x, 990}},
              {{resident_atan2, 0}},
              {resident_rand, resident_rand, {resident_atan2, 0, 1}},
              only({{x, 999}, {timer, 21}, {chosen_heading, 0}, {half_turn, 0}, {sub_state, 1}})},
             // The home centre is read before the position, and the edge reads the half-size last.
             {.name = "the order of the reads that put it on the edge",
              .given = {{byte_5F, 0x11}, {home.u16(18), 1}, {x, 990}},
              .accesses = {etc, load(home.u16(4)), load(x), load(home.u16(4)), load(x), load(home.u16(18)),
                           store(x, 999), etc}},
         });
}

TEST(HomeWander, TurnsThenWalks) {
    // A jump table for the set-up codes 1 to 4. The index is the code less 1, taken as unsigned,
    // so code 0 lands past the end just as 51 does, and both get walk code 4.
    const Values codes{{mem.u32(0x80109808), {0x8011F470, 0x8011F478, 0x8011F480, 0x8011F488}}};
    // Heading 3 is passed on as 3 * 128 = 384 of 4096. While resident_80041438 answers 0 nothing
    // is stored and the turn goes on next frame; the walk code, the speed and sub-state 2 wait for
    // a nonzero answer.
    play({"stage-f-01",
          wander_home,
          {self},
          at_home + codes + Values{{sub_state, 1}, {chosen_heading, 3}},
          {{resident_80041438, 1}}},
         {
             {"still turning", {}, {{resident_80041438, 0}}, {{resident_80041438, self, 384, 256}}, only()},
             {"each code its walk code",
              {set_up_code, 1},
              {},
              {resident_80041438, {resident_80041768, self, 24, 8}},
              only({{speed, 3072}, {sub_state, 2}})},
             {"code 2", {set_up_code, 2}, {}, {resident_80041438, {resident_80041768, self, 51, 8}}, {sub_state, 2}},
             {"code 3", {set_up_code, 3}, {}, {resident_80041438, {resident_80041768, self, 35, 8}}, {sub_state, 2}},
             {"code 4", {set_up_code, 4}, {}, {resident_80041438, {resident_80041768, self, 4, 8}}, {sub_state, 2}},
             {"code 0 wraps to walk code 4",
              {set_up_code, 0},
              {},
              {resident_80041438, {resident_80041768, self, 4, 8}},
              {sub_state, 2}},
             {"past the table",
              {set_up_code, 51},
              {},
              {resident_80041438, {resident_80041768, self, 4, 8}},
              {sub_state, 2}},
         });
}

// The edge here is the full half-size, not nine tenths of it: z = 1890 is put back to 2000 - 100 =
// 1900. The timer is checked before the step, and the step is still made on the frame that time
// runs out. Obstacle and edge are handled after both probes.
TEST(HomeWander, WalksPausesAndStops) {
    // From the number 0x7F, a stop by time keeps 0x1F as the pause and a stop by obstacle or edge
    // 0x3F. When both happen in one frame, the later stop decides, leaving 0x3F. Stopping passes
    // set_up_code, 23, back to resident_80041768. The watched half causes a call only when it
    // turns nonzero, and bit 0x80 is cleared without touching the low bits, so 0x81 becomes 0x01.
    // A pause timer of 0 wraps to 0xFFFF and counts as over.
    play({"stage-f-01",
          wander_home,
          {self},
          at_home + Values{{sub_state, 2}, {timer, 5}, {set_up_code, 23}},
          {{resident_rand, 0x7F}}},
         {
             {"a step", {}, {}, {{step_ahead, self, 1}, {grid_ground_probe, self}}, only({timer, 4})},
             {"the watched half turns nonzero: one call",
              {watched, 1},
              {},
              {{resident_80074590, 0, 0, 0}, step_ahead, grid_ground_probe},
              only({{timer, 4}, {byte_5F, 0x80}})},
             {"the watched half stays nonzero: no call",
              {{watched, 1}, {byte_5F, 0x80}},
              {},
              {step_ahead, grid_ground_probe},
              only({timer, 4})},
             {"the watched half turns 0",
              {byte_5F, 0x81},
              {},
              {step_ahead, grid_ground_probe},
              only({{timer, 4}, {byte_5F, 0x01}})},
             {"a hit of the step probe stops it",
              {},
              {{step_ahead, 1}},
              {step_ahead, grid_ground_probe, {resident_80041768, self, 23, 8}, resident_rand},
              only({{timer, 0x3F}, {sub_state, 3}})},
             {"the edge stops it, clamped",
              {{byte_5F, 0x02}, {z, 1890}},
              {},
              {step_ahead, grid_ground_probe, resident_80041768, resident_rand},
              only({{z, 1900}, {timer, 0x3F}, {sub_state, 3}})},
             {"time up and at the edge: it stops twice",
              {{timer, 1}, {byte_5F, 0x01}, {x, 1101}},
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
             {"other sub-states", {sub_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
