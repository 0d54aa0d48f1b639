/*
 * Checks a camera script at 0x8010A200 that plays four keys and then swings the camera point
 * around a target. Keys and waits bring cam_step to 4, where the angle and distance are worked out
 * once; step 5 then moves the point on each call, keeping speed, angle and distance in the camera
 * record in between. When speed and heights have run into their limits, a cue and a timer are set,
 * and step 6 is the wait that counts this timer down. The resident maths routines get fixed
 * answers, so the expected numbers can be worked out by hand.
 */
#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

constexpr Address keys = 0x80114F68, resident_8006CBA8 = 0x8006CBA8, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_atan2 = 0x80085690, resident_isqrt = 0x80084080;
constexpr Record target = record(1);
// The angle is declared unsigned, but the orbit reads it signed: 0x9000 reaches the cosine as
// -28672. The set-up keeps the low 12 bits of what resident_atan2 answers, so 0x1ABC is stored as
// 0xABC.
constexpr Place height = cam.s16(0x3E), angle = cam.u16(0x52), distance = cam.s32(0x58), speed = cam.s16(0x78);
// The orbit works out point_x and point_z afresh from the target on each call, while point_y goes
// on from its last value, 8 higher on each braking call until it meets its limit.
constexpr Place point_x = mem.s16(0x1F8000D2), point_y = mem.s16(0x1F8000D6), point_z = mem.s16(0x1F8000DA);
constexpr Place progress_800BF9EB = mem.u8(0x800BF9EB), progress_800BF839 = mem.u8(0x800BF839);

// Seven words for steps 0 to 6. Step 7, stored when the script ends, has no word and idles.
const Values step_table{mem.u32(0x80109030),
                        {0x8010A24C, 0x8010A29C, 0x8010A2E8, 0x8010A338, 0x8010A394, 0x8010A474, 0x8010A618}};
// The script finds its target through the pointer at 0x1F80024C. The target's y at + 0x32 is left
// unset here; the cases about the height limits give it 1000.
const Values with_target{{mem.u32(0x1F80024C), target}, {target.s16(0x2E), 100}, {target.s16(0x36), 200}};

// Byte 0x800BFA57 paces two steps: step 2 goes on at 1 and holds at 4, step 3 the other way round.
// The step is raised from what memory holds after the key call, not set to a fixed number, so a
// call that leaves 9 there gives 10. The 60 that step 3 loads is the wait that step 4 counts down.
TEST(OrbitScript, KeysAndWaits) {
    play({"stage-k", 0x8010A200, {cam}, step_table},
         {
             {.name = "starts on key 5 and calls resident_8001D71C",
              .given = {{cam_flags, 0x01}, {camera_cue, 9}},
              .calls = {{resident_8006CBD0, cam, keys + 60}, {resident_8001D71C, 13}, tail},
              .stores = {{camera_cue, 0}, {cam_key_index, 6}, {cam_step, 1}, {cam_flags, 0x81}, {cam_timer, 60}}},
             {.name = "bit 0x80 clear: goes on at once",
              .given = {{cam_step, 1}, {cam_timer, 9}, {flags_800BE0E4, 0x7F}},
              .calls = {tail},
              .stores = {{progress_800BF9EB, 1}, {cam_step, 2}}},
             {.name = "bit 0x80 set: the timer counts down",
              .given = {{cam_step, 1}, {cam_timer, 9}, {flags_800BE0E4, 0x80}},
              .calls = {tail},
              .holds = only({cam_timer, 8})},
             {.name = "the hold runs out",
              .given = {{cam_step, 1}, {cam_timer, 1}, {flags_800BE0E4, 0x80}},
              .calls = {tail},
              .stores = {{cam_timer, 0}, {progress_800BF9EB, 1}, {cam_step, 2}}},
             {.name = "waits for byte 0x800BFA57 at 1",
              .given = {{cam_step, 2}, {progress_800BFA57, 4}},
              .calls = {tail},
              .holds = only()},
             {.name = "byte 0x800BFA57 at 1: the next key",
              .given = {{cam_step, 2}, {progress_800BFA57, 1}, {cam_key_index, 6}},
              .calls = {{resident_8006CBD0, cam, keys + 72}, tail},
              .stores = {{cam_key_index, 7}, {cam_step, 3}}},
             {.name = "the step is read again after the key",
              .given = {{cam_step, 2}, {progress_800BFA57, 1}},
              .answers = {resident_8006CBD0, [](Machine& m) { m.set(cam_step, 9); }},
              .holds = {cam_step, 10}},
             {.name = "waits for byte 0x800BFA57 at 4",
              .given = {{cam_step, 3}, {progress_800BFA57, 1}},
              .calls = {tail},
              .holds = only()},
             {.name = "byte 0x800BFA57 at 4: the next key and a wait",
              .given = {{cam_step, 3}, {progress_800BFA57, 4}, {cam_key_index, 7}},
              .calls = {{resident_8006CBD0, cam, keys + 84}, tail},
              .stores = {{cam_key_index, 8}, {cam_timer, 60}, {cam_step, 4}}},
             {.name = "a wait cleared by another routine wraps",
              .given = {{cam_step, 4}, {cam_timer, 0}},
              .calls = {tail},
              .holds = only({cam_timer, 0xFFFF})},
             {.name = "the final wait",
              .given = {{cam_step, 6}, {cam_timer, 2}},
              .calls = {tail},
              .holds = only({cam_timer, 1})},
             {.name = "ends: the wait byte and byte 0x800BF839 are written",
              .given = {{cam_step, 6}, {cam_timer, 1}},
              .calls = {tail},
              .stores = {{cam_timer, 0}, {cam_step, 7}, {camera_wait_byte, 2}, {progress_800BF839, 8}}},
             {.name = "idles after", .given = {cam_step, 7}, .calls = {tail}, .holds = only()},
         });
}

// The two differences run in opposite directions: x is the point's minus the target's, z the
// target's minus the point's, here 500 - 100 = 400, and z is the first argument of resident_atan2.
// The squares add up to 30647296 + 160000 = 30807296, whose root is a little over 5550, the answer
// given. The speed is cleared, so the orbit starts from rest.
TEST(OrbitScript, SetsUpTheOrbitFromTheCameraPoint) {
    // The differences are taken in 16 bits: 30000 - (-30000) is -5536 here.
    play({"stage-k", 0x8010A200, {cam}, step_table + with_target},
         {
             {.name = "after the wait",
              .given = {{cam_step, 4},
                        {cam_timer, 1},
                        {cam_key_index, 8},
                        {target.s16(0x2E), -30000},
                        {point_x, 30000},
                        {point_z, 100},
                        {target.s16(0x36), 500}},
              .answers = {{resident_atan2, 0x1ABC}, {resident_isqrt, 5550}},
              .calls = {{resident_8006CBD0, cam, keys + 96},
                        {resident_8006CBA8, target + 0x2C},
                        {resident_atan2, 400, -5536},
                        {resident_isqrt, 5536 * 5536 + 400 * 400},
                        tail},
              .stores = {{cam_timer, 0},
                         {cam_key_index, 9},
                         {cam_step, 5},
                         {angle, 0xABC},
                         {distance, 5550},
                         {cam.u16(0x7C), 0},
                         {cam.u16(0x7A), 0},
                         {speed, 0}}},
         });
}

// The point is placed first, from the old angle and distance; speed, distance and angle change
// afterwards. From angle 129 up the speed grows by 1, to 16 at most; below that it drops by 1, to
// 4 at least, and the heights move too. With angle 128 and speed 10, the new speed 9 takes the
// distance from 2000 to 1991 and the angle to 119. A limit counts as reached when a value passes
// it and is put back: 797 becomes 800 and counts, an exact 800 does not.
TEST(OrbitScript, OrbitFrames) {
    // In units of 4096 the stubs answer 0.5 and 0.25. At distance 2000, x is 100 + 1000 = 1100 and
    // z is 200 - 500 = -300. At 810 the z part is 202.5, cut to 202 before it is subtracted, which
    // gives -2. The limits for height and point_y are the target's y less 200 and less 400, so
    // 1000 gives 800 and 600. With height stopped but point_y still at 8, neither cue nor timer is
    // set.
    play({"stage-k",
          0x8010A200,
          {cam},
          step_table + with_target + Values{cam_step, 5},
          {{resident_cos, 2048}, {resident_sin, 1024}}},
         {
             {.name = "swings on and speeds up, heights alone",
              .given = {{angle, 1000}, {speed, 3}, {distance, 2000}},
              .calls = {{resident_cos, 1000}, {resident_sin, 1000}, tail},
              .holds = only({{point_x, 1100}, {point_z, -300}, {speed, 4}, {distance, 1996}, {angle, 996}})},
             {.name = "no faster than 16, no nearer than 800",
              .given = {{angle, 1000}, {speed, 16}, {distance, 810}},
              .stores = {{point_x, 505},
                         {point_z, -2},
                         {speed, 17},
                         {speed, 16},
                         {distance, 794},
                         {distance, 800},
                         {angle, 984}}},
             {.name = "at 129 it still speeds up; reaching 16 and 800 exactly is no limit",
              .given = {{angle, 129}, {speed, 15}, {distance, 816}},
              .stores = {{point_x, 508}, {point_z, -4}, {speed, 16}, {distance, 800}, {angle, 113}}},
             {.name = "below 129 it brakes and moves the heights",
              .given = {{angle, 128}, {speed, 10}, {distance, 2000}, {point_y, -500}},
              .holds = only({{point_x, 1100},
                             {point_z, -300},
                             {speed, 9},
                             {height, -4},
                             {point_y, -492},
                             {distance, 1991},
                             {angle, 119}})},
             {.name = "no slower than 4, and an angle below 0 is 0",
              .given = {{angle, 3}, {speed, 4}, {distance, 2000}, {point_y, -500}},
              .stores = {{point_x, 1100},
                         {point_z, -300},
                         {speed, 3},
                         {speed, 4},
                         {height, -4},
                         {point_y, -492},
                         {distance, 1996},
                         {angle, 0xFFFF},
                         {angle, 0}}},
             {.name = "the angle is read signed",
              .given = {{angle, 0x9000}, {speed, 5}, {distance, 2000}, {point_y, -500}},
              .calls = {{resident_cos, -28672}, {resident_sin, -28672}, tail},
              .holds = {{speed, 4}, {angle, 0}}},
             {.name = "both heights at their limits: cue 1 and the final wait's timer",
              .given =
                  {{angle, 100}, {speed, 4}, {distance, 2000}, {target.s16(0x32), 1000}, {height, 801}, {point_y, 595}},
              .stores = {{point_x, 1100},
                         {point_z, -300},
                         {speed, 3},
                         {speed, 4},
                         {height, 797},
                         {height, 800},
                         {point_y, 603},
                         {point_y, 600},
                         {distance, 1996},
                         {angle, 96},
                         {camera_cue, 1},
                         {cam_timer, 150}},
              // Each height is moved before the target's y is read, and held to the limit that the test formed.
              .accesses = {etc, load(height, 801), store(height, 797), load(target.s16(0x32), 1000), store(height, 800),
                           load(point_y, 595), store(point_y, 603), load(target.s16(0x32), 1000), store(point_y, 600),
                           etc}},
             {.name = "a speed of exactly 4 and both heights exactly at their limits set no arrival bits",
              .given =
                  {{angle, 100}, {speed, 5}, {distance, 2000}, {target.s16(0x32), 1000}, {height, 804}, {point_y, 592}},
              .stores = {{point_x, 1100},
                         {point_z, -300},
                         {speed, 4},
                         {height, 800},
                         {point_y, 600},
                         {distance, 1996},
                         {angle, 96}}},
             {.name = "only cam_height at its limit",
              .given = {{angle, 100}, {speed, 4}, {distance, 2000}, {target.s16(0x32), 1000}, {height, 801}},
              .holds = {{height, 800}, {point_y, 8}, {camera_cue, 0}, {cam_timer, 0}}},
         });
}

}  // namespace
}  // namespace test
