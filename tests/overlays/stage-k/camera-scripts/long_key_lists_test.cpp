/*
 * Checks a camera script at 0x8010983C that plays two long lists of 12-byte keys, at most one key
 * a call. cam_step picks the list and cam_substep the stage within it; the key index is shared, so
 * step 0 clears it before handing over to step 1. Between stretches of keys the script sets
 * camera_wait_byte and holds until it finds the byte at 0. A case sets up memory, makes one call
 * and compares calls, stores and, in places, the order of the loads.
 */
#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

// Key n of either list starts at 12 * n. The first halfword of a key also tells whether the list
// goes on: cases that set it to 1 continue, and those that leave it unset see the index become -1.
constexpr Address step_0_list = 0x80113D08, step_1_list = 0x801131BC;
// The halfword follows the byte directly, and both are written in the call that ends step 1.
constexpr Place progress_800BF839 = mem.u8(0x800BF839), progress_800BF83A = mem.u16(0x800BF83A);

// One word for each sub-step of step 0. Sub-step 3 loads the word at 0x80108FD0 + 12, which is the
// 0x80108FDC in the access list below. Sub-step 5 is past the table and expects nothing but the
// tail.
const Values step_0_table{mem.u32(0x80108FD0), {0x801098A4, 0x801098F8, 0x80109960, 0x801099A8, 0x80109A3C}};

/// The first half of key n of a list.
Place first_half(Address list, int n) { return mem.s16(list + 12 * n); }

// A list step passes the key at the current index, raises the index and then looks at the key it
// now points to. From index 5 it plays the key at + 60 and stores 6; if the list ends there it
// also stores -1 and moves to sub-step 4 in the same call. The index is a signed halfword, so
// 0x7FFF is followed by -0x8000, and the end is then looked for 0x60000 bytes below the list.
TEST(LongKeyLists, StepZero) {
    play({"stage-k", 0x8010983C, {cam}, step_0_table},
         {
             {.name = "opens on its key, with the resident_8003116C at the record's +8",
              .given = {{cam_flags, 0x01}, {camera_cue, 9}, {cam_key_index, 7}},
              .calls = {{resident_8006CBD0, cam, 0x80114EE4}, {resident_8003116C, 0x1600, cam + 8, 0}, tail},
              .stores = {{cam_flags, 0x81}, {camera_cue, 0}, {cam_key_index, 0}, {cam_timer, 60}, {cam_substep, 1}}},
             {.name = "counts the timer down",
              .given = {{cam_substep, 1}, {cam_timer, 2}},
              .calls = {tail},
              .holds = only({cam_timer, 1})},
             {.name = "a timer cleared by another routine wraps to 65535 frames",
              .given = {{cam_substep, 1}, {cam_timer, 0}},
              .calls = {tail},
              .holds = only({cam_timer, 0xFFFF})},
             {.name = "then plays the key at the index of the step-0 list and cues 1",
              .given = {{cam_substep, 1}, {cam_timer, 1}, {cam_key_index, 3}},
              .calls = {{resident_8006CBD0, cam, step_0_list + 36}, tail},
              .stores = {{cam_timer, 0}, {cam_substep, 2}, {cam_key_index, 4}, {camera_cue, 1}}},
             {.name = "plays the next key",
              .given = {{cam_substep, 2}, {cam_key_index, 4}},
              .calls = {{resident_8006CBD0, cam, step_0_list + 48}, tail},
              .stores = {{cam_key_index, 5}, {cam_substep, 3}}},
             {.name = "a list step",
              .given = {{cam_substep, 3}, {cam_key_index, 5}, {first_half(step_0_list, 6), 1}},
              .calls = {{resident_8006CBD0, cam, step_0_list + 60}, tail},
              .holds = only({cam_key_index, 6}),
              // The key is the one at the index that the test read; the index is read again after the call.
              .accesses = {etc, load(mem.u32(0x80108FDC)), load(cam_key_index, 5), resident_8006CBD0,
                           load(cam_key_index, 5), store(cam_key_index, 6), etc}},
             {.name = "the step that reaches the list's end also moves on",
              .given = {{cam_substep, 3}, {cam_key_index, 5}},
              .calls = {{resident_8006CBD0, cam, step_0_list + 60}, tail},
              .stores = {{cam_key_index, 6}, {cam_key_index, -1}, {cam_substep, 4}, {camera_wait_byte, 2}}},
             {.name = "the end is looked for at the new index sign-extended",
              .given = {{cam_substep, 3}, {cam_key_index, 0x7FFF}, {first_half(step_0_list, -0x8000), 1}},
              .calls = {{resident_8006CBD0, cam, step_0_list + 12 * 0x7FFF}, tail},
              .holds = only({cam_key_index, -0x8000})},
             {.name = "an ended list moves on without a key",
              .given = {{cam_substep, 3}, {cam_key_index, -1}},
              .calls = {tail},
              .holds = only({{cam_substep, 4}, {camera_wait_byte, 2}})},
             {.name = "waits for the wait byte to clear",
              .given = {{cam_substep, 4}, {camera_wait_byte, 2}},
              .calls = {tail},
              .holds = only()},
             {.name = "then starts the step-1 list on its key 0",
              .given = {{cam_substep, 4}, {cam_key_index, 9}, {camera_cue, 9}},
              .calls = {{resident_8006CBD0, cam, step_1_list}, tail},
              .stores = {{camera_cue, 4}, {cam_substep, 0}, {cam_key_index, 0}, {cam_step, 1}}},
             {.name = "no sub-step 5", .given = {cam_substep, 5}, .calls = {tail}, .holds = only()},
         });
}

// Sub-step 0 plays the key at the index without raising it; as step 0 hands over with index 0,
// that is key 0 a second time. Sub-step 2 ends when the index reaches 221, whatever that key
// holds: from 220 it plays key 220, stores 221 and moves to step 2. A list that ends earlier sets
// the index to -1, and the sub-step stays at 2.
TEST(LongKeyLists, StepOneAndAfter) {
    // The step-0 table is loaded here too, but the access lists show the load of the sub-step
    // followed directly by that of the index, with no table word between them.
    play({"stage-k", 0x8010983C, {cam}, {{cam_step, 1}, step_0_table}},
         {
             {.name = "hands the key at the index again, and waits for the wait byte",
              .given = {cam_key_index, 7},
              .calls = {{resident_8006CBD0, cam, step_1_list + 84}, tail},
              .stores = {{camera_wait_byte, 1}, {cam_substep, 1}}},
             {.name = "waiting", .given = {{cam_substep, 1}, {camera_wait_byte, 1}}, .calls = {tail}, .holds = only()},
             {.name = "the wait byte is clear",
              .given = {cam_substep, 1},
              .calls = {tail},
              .stores = {{cam_substep, 2}, {camera_cue, 5}}},
             {.name = "plays toward key 221",
              .given = {{cam_substep, 2}, {cam_key_index, 219}, {first_half(step_1_list, 220), 1}},
              .calls = {{resident_8006CBD0, cam, step_1_list + 12 * 219}, tail},
              .holds = only({cam_key_index, 220}),
              .accesses = {etc, load(cam_substep, 2), load(cam_key_index, 219), resident_8006CBD0,
                           load(cam_key_index, 219), etc}},
             {.name = "raising the index to 221 writes 0x800BF839 and 0x800BF83A",
              .given = {{cam_substep, 2}, {cam_key_index, 220}, {first_half(step_1_list, 221), 1}},
              .calls = {{resident_8006CBD0, cam, step_1_list + 12 * 220}, tail},
              .stores = {{cam_key_index, 221},
                         {cam_substep, 0},
                         {cam_step, 2},
                         {camera_wait_byte, 2},
                         {progress_800BF839, 3},
                         {progress_800BF83A, 0x1502}}},
             {.name = "a shorter list ends at -1 and the step never ends",
              .given = {{cam_substep, 2}, {cam_key_index, 5}},
              .calls = {{resident_8006CBD0, cam, step_1_list + 60}, tail},
              .stores = {{cam_key_index, 6}, {cam_key_index, -1}}},
             {.name = "the last sub-step only plays the list",
              .given = {{cam_substep, 3}, {cam_key_index, 3}},
              .calls = {{resident_8006CBD0, cam, step_1_list + 36}, tail},
              .stores = {{cam_key_index, 4}, {cam_key_index, -1}},
              .accesses = {etc, load(cam_substep, 3), load(cam_key_index, 3), resident_8006CBD0, load(cam_key_index, 3),
                           etc}},
             {.name = "and then idles",
              .given = {{cam_substep, 3}, {cam_key_index, -1}},
              .calls = {tail},
              .holds = only()},
             {.name = "no sub-step 4", .given = {cam_substep, 4}, .calls = {tail}, .holds = only()},
             {.name = "step 2 idles", .given = {cam_step, 2}, .calls = {tail}, .holds = only()},
         });
}

// The first table word is replaced by an address that is not one of the listed handlers. The run
// has to leave through that address with no calls made, not even the tail.
TEST(LongKeyLists, AForeignTableWordLeavesToTheHost) {
    play({"stage-k", 0x8010983C, {cam}, {mem.u32(0x80108FD0), 0x80123000}},
         {{.name = "left to", .calls = {}, .exit = 0x80123000}});
}

}  // namespace
}  // namespace test
