/*
 * Steps through a longer camera script that is driven mainly by the values of byte 0x800BFA57.
 * When the value a step waits for arrives, the script hands the key at the current index to a
 * resident routine, then moves the index and the step on. Step 4 is different: it starts a
 * 20-frame timer, and step 5 plays its key when that runs out. The cases close with the shared
 * tail call.
 */
#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

// The steps use indexes 0 to 7, and eight keys of 12 bytes reach from here up to 0x80114F5C.
constexpr Address run_keys = 0x80114EFC;

const Values step_table{mem.u32(0x80108FE8),
                        {0x80109CA4, 0x80109CE4, 0x80109D3C, 0x80109D8C, 0x80109DE4, 0x80109E10, 0x80109E74, 0x80109ECC,
                         0x80109F24, 0x80109F7C}};

TEST(KeyRun, StartsAndWaitsForTheFirstValues) {
    // Step 3 is given an answer of 1 from resident_8006CDCC together with the value 4, and it
    // stays where it is: the call is made, but its answer does not end the wait. Step 4 uses no
    // key, so step 5 continues at index 4, which is run_keys + 48.
    play({"stage-k", 0x80109C64, {cam}, step_table},
         {
             {.name = "starts on key 0",
              .given = {{cam_flags, 0x01}, {camera_cue, 9}, {cam_timer, 9}},
              .calls = {{resident_8006CBD0, cam, run_keys}, tail},
              .stores = {{camera_cue, 0}, {cam_key_index, 1}, {cam_step, 1}, {cam_flags, 0x81}, {cam_timer, 0}}},
             {.name = "byte 0x800BFA57 at 1: the key at the index, at once",
              .given = {{cam_step, 1}, {progress_800BFA57, 1}, {cam_key_index, 1}},
              .calls = {{resident_8006CBD0, cam, run_keys + 12}, tail},
              .stores = {{cam_step, 2}, {cam_key_index, 2}}},
             {.name = "byte 0x800BFA57 at 3: a resident_8006CC1C with a count of 30",
              .given = {{cam_step, 2}, {progress_800BFA57, 3}, {cam_key_index, 2}},
              .calls = {{resident_8006CC1C, cam, run_keys + 24, 30}, tail},
              .stores = {{cam_key_index, 3}, {cam_step, 3}}},
             {.name = "calls resident_8006CDCC and looks only at byte 0x800BFA57",
              .given = {{cam_step, 3}, {progress_800BFA57, 4}},
              .answers = {resident_8006CDCC, 1},
              .calls = {{resident_8006CDCC, cam}, tail},
              .holds = only()},
             {.name = "byte 0x800BFA57 at 6: a timer of 20 frames",
              .given = {{cam_step, 4}, {progress_800BFA57, 6}},
              .calls = {{resident_8006CDCC, cam}, tail},
              .stores = {{cam_timer, 20}, {cam_step, 5}}},
             {.name = "the timer counts down",
              .given = {{cam_step, 5}, {cam_timer, 20}},
              .calls = {tail},
              .holds = only({cam_timer, 19})},
             {.name = "a timer cleared by another routine wraps",
              .given = {{cam_step, 5}, {cam_timer, 0}},
              .calls = {tail},
              .holds = only({cam_timer, 0xFFFF})},
             {.name = "after the timer, a resident_8006CC1C",
              .given = {{cam_step, 5}, {cam_timer, 1}, {cam_key_index, 4}},
              .calls = {{resident_8006CC1C, cam, run_keys + 48, 30}, tail},
              .stores = {{cam_timer, 0}, {cam_step, 6}, {cam_key_index, 5}}},
         });
}

TEST(KeyRun, EachLaterValueMovesToTheNextKey) {
    struct Case {
        int step, value, count;
    };
    // The steps that share one pattern: wait for a value, then pass the key and a frame count on.
    // Steps 4 and 5 are missing because the timer interrupts the pattern there.
    for (const Case c : {Case{2, 3, 30}, Case{3, 5, 30}, Case{6, 14, 30}, Case{7, 15, 30}, Case{8, 24, 60}}) {
        SCOPED_TRACE(c.step);
        // Step 2 is the one step in this list that waits without calling resident_8006CDCC.
        const Calls may_go_on_call = c.step == 2 ? Calls{} : Calls{{resident_8006CDCC, cam}};
        // Index 0x10 is unrelated to the step, so the expected address run_keys + 0xC0 shows that
        // the key comes from the stored index.
        play({"stage-k", 0x80109C64, {cam}, {step_table, {cam_step, c.step}, {cam_key_index, 0x10}}},
             {
                 {.name = "the wrong value",
                  .given = {progress_800BFA57, c.value - 1},
                  .calls = may_go_on_call + Calls{tail},
                  .holds = only()},
                 {.name = "its value",
                  .given = {progress_800BFA57, c.value},
                  .calls = may_go_on_call + Calls{{resident_8006CC1C, cam, run_keys + 12 * 0x10, c.count}, tail},
                  .stores = {{cam_key_index, 0x11}, {cam_step, c.step + 1}}},
             });
    }
}

TEST(KeyRun, WaitsForResident8006CDCCThenIdles) {
    // In step 9 the answer does count: 0 keeps waiting and nonzero moves to step 10, which is past
    // the ten-word table and idles. Index -2 must give run_keys - 24, so the halfword is
    // sign-extended before it is multiplied by 12.
    play({"stage-k", 0x80109C64, {cam}, step_table},
         {
             {.name = "it answers 0",
              .given = {cam_step, 9},
              .calls = {{resident_8006CDCC, cam}, tail},
              .holds = only()},
             {.name = "it answers nonzero",
              .given = {cam_step, 9},
              .answers = {resident_8006CDCC, 1},
              .calls = {{resident_8006CDCC, cam}, tail},
              .holds = only({cam_step, 10})},
             {.name = "idles", .given = {cam_step, 10}, .calls = {tail}, .holds = only()},
             {.name = "a key index is signed",
              .given = {{cam_step, 1}, {progress_800BFA57, 1}, {cam_key_index, -2}},
              .calls = {{resident_8006CBD0, cam, run_keys - 24}, tail}},
         });
}

}  // namespace
}  // namespace test
