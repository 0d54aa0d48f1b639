/*
 * Checks where the camera routine puts the camera and its target for a path follower, on lane A
 * (bit 0 of path_flags set) and lane B (bit clear). The path walk and the length call are answered
 * from the test, so the rows compare the calls made, the order of the writes and the final
 * coordinates. Three things carry over from call to call: a ring of eight past follower positions,
 * its index, and target_lift. The camera starts from the ring entry at the index, which is then
 * overwritten with the follower's present position, so that entry must be read before it is
 * written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address place_follower_camera = 0x8010C948;
constexpr Address query_path_first_timing = 0x8010C060, query_path_second_timing = 0x8010C36C,
                  resident_80077FB0 = 0x80077FB0;
constexpr Address node3 = 0x80111BD8;

constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), vertical_step = self.s16(0x4A);
constexpr Place current_node = self.u32(0x60), segment_distance = self.s16(0x6A), path_speed = self.s16(0x6C),
                path_flags = self.u8(0x72);
constexpr Place m00 = self.s16(0x98), m10 = self.s16(0x9E), m20 = self.s16(0xA4);
constexpr Place target_x = mem.s16(0x800E8042), target_y = mem.s16(0x800E8046), target_z = mem.s16(0x800E804A);
constexpr Place camera_x = mem.s16(0x1F8000D2), camera_y = mem.s16(0x1F8000D6), camera_z = mem.s16(0x1F8000DA);
// target_lift goes half way to its goal on each call: on lane A the goal is -path_speed / 16 (160
// gives -10), on lane B 3 * vertical_step / 16 (160 gives 30, so 40 becomes 35). The target's y
// uses the value from before that move.
constexpr Place follow_history_index = mem.u32(0x8011C0D8), target_lift = mem.s32(0x8011C0DC),
                camera_height_offset = mem.s32(0x8011BAE8);

// An entry takes 8 bytes, with x, y and z in its first three halves. The place is unsigned, so a
// negative coordinate is given as its 16-bit pattern: 0xFED4 is -300 and 0xFE0C is -500.
constexpr Place slot(int i) { return mem.u16(0x8011BCD8 + 8 * i); }
constexpr Address node(int index) { return 0x80111B48 + 48 * index; }

/// The walk leaves its point where a2 points.
Answers walk_to(Address walk, s32 px, s32 py, s32 pz, s32 measured = 0) {
    // Both walks of a lane A run get the same point and the same node, so only their distances and
    // output pointers tell them apart. The length call returns the measured value whatever square
    // it is handed.
    return {{walk, sets({behind(a2).s16(0), {px, py, pz}}, node3)}, {resident_80077FB0, measured}};
}

TEST(PathCamera, OnLaneATheGoalTakesInThePointAwayFromTheTarget) {
    // m00 4096: the goal's x starts at the follower's x - 200; the path point lies 600 further on z.
    const Values follower = {{x, 1000},
                             {y, -500},
                             {z, 2000},
                             {m00, 4096},
                             {current_node, node3},
                             {segment_distance, 100},
                             {path_speed, 160},
                             {path_flags, 1},
                             {camera_height_offset, -400},
                             {follow_history_index, 7},
                             {slot(7), {1200, 0xFED4, 1800}}};
    // On x the goal is halfway between 800 and 1000, so 900; from the old entry's 1200 an eighth
    // of -300 rounds down to -38, giving 1162. On z the point is 2000 - 600 * 1000 / 600 = 1000,
    // the goal 1500, and 1800 - 38 = 1762. On y the height offset goes on first: -300 - 400 =
    // -700, then (-500 + 700) / 8 = 25 gives -675.
    const Values placed = {{target_x, 1000},
                           {target_y, -500},
                           {target_z, 2600},
                           {camera_x, 1162},
                           {camera_y, -675},
                           {camera_z, 1762},
                           {slot(7), {1000, 0xFE0C, 2000}},
                           {follow_history_index, 0},
                           {target_lift, -5}};
    // The first walk goes 1000 beyond 100 + 2 * 160 / 16, the second 1500 back from 100 + 160 /
    // 16. By the second walk s4, s3 and s6 already hold the goal (900, -500, 1500). In the later
    // rows 66136 - 65536 is 600 again, and 0x10020 adds only its low half, 32, to the target's y,
    // while the halving works on the whole word.
    play({"stage-n", place_follower_camera, {self}, follower, walk_to(query_path_first_timing, 1000, -500, 2600, 600)},
         {
             {"the goal is halfway to the point 1000 away from the target, and the camera an eighth of the way there",
              {},
              {},
              {{query_path_first_timing, node3, 1120, frame(144) + 56, frame(144) + 64},
               {resident_80077FB0, 360000},
               {query_path_first_timing, node3, -1390, frame(144) + 16, frame(144) + 24,
                with({{s5, self},
                      {s7, self + 0x60},
                      {s1, 0x800E8008},
                      {fp, 110},
                      {s2, -200},
                      {s4, 900},
                      {s3, -500},
                      {s6, 1500}})}},
              placed},
             {"a length of 65536 and more counts modulo 65536", {}, {resident_80077FB0, 66136}, {etc}, placed},
             {"the target's y takes the low half of target_lift",
              {target_lift, 0x10020},
              {},
              {etc},
              {{target_y, -468}, {target_lift, 0x10020 + (-10 - 0x10020) / 2}}},
         });
}

TEST(PathCamera, OnLaneAAZeroLengthGivesQuotientsOfMinusOne) {
    // Follower and path point coincide, so the point comes out as (799, -1, 799). The goal's x is
    // then 1599 / 2 = 799 and an eighth of it 99, where a quotient of 0 would give 100. On y, -1 /
    // 2 rounds down to -1, and -400 + 399 / 8 gives -351 instead of -350.
    play({"stage-n",
          place_follower_camera,
          {self},
          {{x, 800}, {z, 800}, {current_node, node3}, {path_flags, 1}, {camera_height_offset, -400}},
          walk_to(query_path_first_timing, 800, 0, 800)},
         {
             {"the point away from the target is the follower less 1 on each axis",
              {},
              {resident_80077FB0, 0},
              {etc},
              {{camera_x, 99}, {camera_y, -351}, {camera_z, 99}, {slot(0), {800, 0, 800}}, {follow_history_index, 1}}},
         });
}

TEST(PathCamera, StretchesOfLaneA) {
    // The follower at the origin with a zero rotation; the path point at (400, 800, 1600); the ring still empty.
    const Values follower = {{current_node, node3}, {path_flags, 1}, {camera_height_offset, -400}};
    const auto at = [](int index) { return Values{current_node, node(index)}; };
    // The point away from the target is (-333, -666, -1333), from 400, 800 and 1600 times 1000 /
    // 1200. Halved and divided by 8, rounding down, x gives -21 and z -84; y gives -400 + (-333 +
    // 400) / 8 = -392.
    const Values elsewhere = {{target_x, 400}, {camera_x, -21}, {camera_y, -392}, {camera_z, -84}};
    // The -200 is added after the averaging: (-533 + 400) / 8 rounds down to -17.
    const Values shifted = {{target_x, 400}, {camera_x, -21}, {camera_y, -417}, {camera_z, -84}};
    // A slow stretch makes no length call and takes no average. The target goes a quarter of the
    // way back to the follower in x and z and half of it in y, and the goal's y of -200 draws the
    // camera from -400 to -375.
    const Values slow = {{target_x, 300}, {target_y, 400}, {target_z, 1200}, {camera_x, 0}, {camera_y, -375}};
    // 3360000 is 400, 800 and 1600 squared and summed. Its root is not the 1200 answered, so the
    // expected coordinates depend on the answer being used.
    const Calls averaging = {query_path_first_timing, {resident_80077FB0, 3360000}, query_path_first_timing},
                pulling = {query_path_first_timing, query_path_first_timing};
    play({"stage-n", place_follower_camera, {self}, follower, walk_to(query_path_first_timing, 400, 800, 1600, 1200)},
         {
             {"252", at(252), {}, averaging, elsewhere},
             {"253 shifts the goal's y by -200", at(253), {}, averaging, shifted},
             {"263 too", at(263), {}, averaging, shifted},
             {"264", at(264), {}, averaging, elsewhere},
             {"278", at(278), {}, averaging, elsewhere},
             {"279 is slow", at(279), {}, pulling, slow},
             {"310 too", at(310), {}, pulling, slow},
             {"in a slow stretch: the target set, then pulled x, z, y; the camera set, then drawn x, y, z",
              at(300),
              {},
              pulling,
              {},
              any,
              {{target_x, 400},
               {target_y, 800},
               {target_z, 1600},
               {target_x, 300},
               {target_z, 1200},
               {target_y, 400},
               {camera_x, 0},
               {camera_y, -400},
               {camera_z, 0},
               {camera_x, 0},
               {camera_y, -375},
               {camera_z, 0},
               {slot(0), {0, 0, 0}},
               {follow_history_index, 1},
               {target_lift, 0}}},
             {"311", at(311), {}, averaging, elsewhere},
             {"479", at(479), {}, averaging, elsewhere},
             {"480 is slow", at(480), {}, pulling, slow},
             {"500 too", at(500), {}, pulling, slow},
             {"501", at(501), {}, averaging, elsewhere},
             {"the goal's y takes the second row shifted by 9, its z the third",
              {{m10, 512}, {m20, 2048}},
              {},
              averaging,
              {{camera_x, -21}, {camera_y, -405}, {camera_z, -90}}},
         });
}

TEST(PathCamera, OnLaneBItClosesOnThePathPoint) {
    // The ring entry, the old target and the path point all differ, so each result shows which of
    // them it came from.
    const Values follower = {{current_node, node3},
                             {segment_distance, 100},
                             {path_speed, 160},
                             {path_flags, 0},
                             {camera_height_offset, -400},
                             {follow_history_index, 2},
                             {target_lift, 40},
                             {vertical_step, 160},
                             {target_x, 100},
                             {target_y, 200},
                             {target_z, 300},
                             {slot(2), {1000, 50, 2000}}};
    // The camera closes on the target as just moved, so the target has to be written first: x 1000
    // + (175 - 1000) / 8 rounds down to 896. The target's y heads for the follower's y plus the
    // old lift: 200 + (0 + 40 - 200) / 4 = 160. In the last row 0xFF00 is read as 65280, and (-256
    // - 65280) / 8 = -8192.
    play({"stage-n", place_follower_camera, {self}, follower, walk_to(query_path_second_timing, 400, 800, 1600)},
         {
             {"a quarter for the target, an eighth for the camera, each camera half written twice",
              {},
              {},
              {{query_path_second_timing, node3, 1110, frame(144) + 56, frame(144) + 64}},
              {},
              any,
              {{target_x, 175},
               {target_z, 625},
               {target_y, 160},
               {camera_x, 1000},
               {camera_x, 896},
               {camera_y, -350},
               {camera_y, -287},
               {camera_z, 2000},
               {camera_z, 1828},
               {slot(2), {0, 0, 0}},
               {follow_history_index, 3},
               {target_lift, 35}}},
             {"a target on the point stays in x and z",
              {{target_x, 400}, {target_z, 1600}},
              {},
              {query_path_second_timing},
              {{target_x, 400}, {target_z, 1600}}},
             {"the ring's x and z are read unsigned: a negative one lands 8192 short",
              {{slot(2), {0xFF00, 50, 0xFF00}}, {target_x, -256}, {target_z, -256}},
              walk_to(query_path_second_timing, -256, 800, -256),
              {query_path_second_timing},
              {{target_x, -256}, {target_z, -256}, {camera_x, -8448}, {camera_z, -8448}}},
         });
}

TEST(PathCamera, TheLiftHalvesTowardItsGoalRoundingTowardZero) {
    const Values lane_a = {{current_node, node3}, {path_flags, 1}};
    const Values lane_b = {{current_node, node3}, {path_flags, 0}};
    // Starting from a lift of 0, a plain right shift would turn -1 into -1 and -3 into -2; the
    // expected 0 and -1 need a division that truncates.
    play({"stage-n", place_follower_camera, {self}, {}, {}},
         {
             {"goal -1 leaves 0", lane_a + Values{path_speed, 16}, {}, {etc}, {target_lift, 0}},
             {"goal -3 gives -1", lane_a + Values{path_speed, 48}, {}, {etc}, {target_lift, -1}},
             {"goal 3 gives 1", lane_b + Values{vertical_step, 16}, {}, {etc}, {target_lift, 1}},
             {"the ring index wraps from 7",
              lane_b + Values{follow_history_index, 7},
              {},
              {etc},
              {follow_history_index, 0}},
         });
}

}  // namespace
}  // namespace test
