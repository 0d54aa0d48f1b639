/*
 * Checks a camera script at 0x80109FB8 that hands out five 12-byte keys from one table, moving on
 * by cam_step. Between the keys it is held back by a timer, by a routine's answer, by byte
 * 0x800BFA57 or by camera_cue. A case sets memory, runs the script once and compares the calls and
 * the changes to memory. The state passes from step to step in the camera record, so a case for a
 * later step sets cam_step itself.
 */
#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

// Key n lies at 12 * n from here, so key index 3 gives + 36. The orbit script's tests use the same
// address and start at key 5, just after the five keys played here.
constexpr Address camera_key_table = 0x80114F68;

// The jump table, with one word for each step from 0 to 7. A cam_step of 8 has no word, and the
// case for it expects nothing but the tail.
const Values step_table{
    mem.u32(0x80109010),
    {0x80109FF8, 0x8010A044, 0x8010A088, 0x8010A0E0, 0x8010A130, 0x8010A14C, 0x8010A190, 0x8010A1E4}};

// The timer is lowered first and tested afterwards: 1 becomes 0 and ends the wait, while 0 becomes
// 0xFFFF and leaves 65535 more calls to wait. Step 1 reloads the timer with 60 as it ends, which
// is why 0 and then 60 are stored when it runs out.
TEST(KeyTableRun, PlaysTheCameraKeyTable) {
    play({"stage-k", 0x80109FB8, {cam}, step_table},
         {
             {.name = "starts on key 0 and calls resident_8001D71C",
              .given = {{cam_flags, 0x01}, {camera_cue, 9}},
              .calls = {{resident_8006CBD0, cam, camera_key_table}, {resident_8001D71C, 12}, tail},
              .stores = {{camera_cue, 0}, {cam_key_index, 1}, {cam_step, 1}, {cam_flags, 0x81}, {cam_timer, 60}}},
             {.name = "bit 0x80 clear: goes on at once",
              .given = {{cam_step, 1}, {flags_800BE0E4, 0x7F}, {cam_timer, 5}},
              .calls = {tail},
              .stores = {{cam_timer, 60}, {cam_step, 2}}},
             {.name = "bit 0x80 set: the timer counts down",
              .given = {{cam_step, 1}, {flags_800BE0E4, 0x80}, {cam_timer, 5}},
              .calls = {tail},
              .holds = only({cam_timer, 4})},
             {.name = "the timer runs out",
              .given = {{cam_step, 1}, {flags_800BE0E4, 0x80}, {cam_timer, 1}},
              .calls = {tail},
              .stores = {{cam_timer, 0}, {cam_timer, 60}, {cam_step, 2}}},
             {.name = "a wait cleared by another routine wraps",
              .given = {{cam_step, 2}, {cam_timer, 0}},
              .calls = {tail},
              .holds = only({cam_timer, 0xFFFF})},
             {.name = "then a resident_8006CC1C with a count of 60",
              .given = {{cam_step, 2}, {cam_timer, 1}, {cam_key_index, 1}},
              .calls = {{resident_8006CC1C, cam, camera_key_table + 12, 60}, tail},
              .stores = {{cam_timer, 0}, {cam_key_index, 2}, {cam_step, 3}}},
             {.name = "resident_8006CDCC answers 0",
              .given = {cam_step, 3},
              .calls = {{resident_8006CDCC, cam}, tail},
              .holds = only()},
             {.name = "resident_8006CDCC answers nonzero: the next key at once, and cue 1",
              .given = {{cam_step, 3}, {cam_key_index, 2}},
              .answers = {resident_8006CDCC, 1},
              .calls = {{resident_8006CDCC, cam}, {resident_8006CBD0, cam, camera_key_table + 24}, tail},
              .stores = {{cam_key_index, 3}, {camera_cue, 1}, {cam_step, 4}}},
             {.name = "waits for byte 0x800BFA57 at 1",
              .given = {{cam_step, 4}, {progress_800BFA57, 2}},
              .calls = {tail},
              .holds = only()},
             {.name = "byte 0x800BFA57 at 1",
              .given = {{cam_step, 4}, {progress_800BFA57, 1}},
              .calls = {tail},
              .holds = only({cam_step, 5})},
             {.name = "the next key, and cue 2",
              .given = {{cam_step, 5}, {cam_key_index, 3}},
              .calls = {{resident_8006CBD0, cam, camera_key_table + 36}, tail},
              .stores = {{cam_key_index, 4}, {camera_cue, 2}, {cam_step, 6}}},
             {.name = "waits for camera_cue 3",
              .given = {{cam_step, 6}, {camera_cue, 2}},
              .calls = {tail},
              .holds = only()},
             {.name = "cue 3: the last key",
              .given = {{cam_step, 6}, {camera_cue, 3}, {cam_key_index, 4}},
              .calls = {{resident_8006CBD0, cam, camera_key_table + 48}, tail},
              .stores = {{cam_key_index, 5}, {cam_step, 7}}},
             {.name = "the last step idles", .given = {cam_step, 7}, .calls = {tail}, .holds = only()},
             {.name = "past the table", .given = {cam_step, 8}, .calls = {tail}, .holds = only()},
         });
}

}  // namespace
}  // namespace test
