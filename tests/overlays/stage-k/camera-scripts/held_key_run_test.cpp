/*
 * Steps through a camera script that plays five keys from a table, one call at a time. The step
 * number selects the code through an eight-word jump table, and the key index separately selects
 * the key. Between keys the script waits on a timer, on an answer from resident_8006CDCC, on byte
 * 0x800BFA57 or on the cue byte. The resident_8006E3B0 call closes every case, including those
 * that only wait.
 */
#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

// Keys are 12 bytes apart, so index 1 is keys + 12 and index 4 is keys + 48.
constexpr Address keys = 0x80114F68;

const Values step_table{
    mem.u32(0x80109010),
    {0x80109FF8, 0x8010A044, 0x8010A088, 0x8010A0E0, 0x8010A130, 0x8010A14C, 0x8010A190, 0x8010A1E4}};

TEST(HeldKeyRun, PlaysTheCameraKeyTable) {
    // The timer is decremented and stored before it is compared with 0, so a start of 1 ends the
    // wait in the same call, while a start of 0 wraps to 0xFFFF and keeps waiting. When step 1
    // ends, by the hold bit or by the timer, it loads 60 again for step 2. Step 8 lies past the
    // table and must do no more than the tail call.
    play({"stage-k", 0x80109FB8, {cam}, step_table},
         {
             {.name = "starts on key 0 with its start call",
              .given = {{flags, 0x01}, {cue, 9}},
              .calls = {{resident_8006CBD0, cam, keys}, {resident_8001D71C, 12}, tail},
              .stores = {{cue, 0}, {index, 1}, {step, 1}, {flags, 0x81}, {timer, 60}}},
             {.name = "the hold bit clear: goes on at once",
              .given = {{step, 1}, {hold, 0x7F}, {timer, 5}},
              .calls = {tail},
              .stores = {{timer, 60}, {step, 2}}},
             {.name = "held",
              .given = {{step, 1}, {hold, 0x80}, {timer, 5}},
              .calls = {tail},
              .holds = only({timer, 4})},
             {.name = "the hold runs out",
              .given = {{step, 1}, {hold, 0x80}, {timer, 1}},
              .calls = {tail},
              .stores = {{timer, 0}, {timer, 60}, {step, 2}}},
             {.name = "a wait cleared by another routine wraps",
              .given = {{step, 2}, {timer, 0}},
              .calls = {tail},
              .holds = only({timer, 0xFFFF})},
             {.name = "then a resident_8006CC1C of 60 frames",
              .given = {{step, 2}, {timer, 1}, {index, 1}},
              .calls = {{resident_8006CC1C, cam, keys + 12, 60}, tail},
              .stores = {{timer, 0}, {index, 2}, {step, 3}}},
             {.name = "resident_8006CDCC answers 0",
              .given = {step, 3},
              .calls = {{resident_8006CDCC, cam}, tail},
              .holds = only()},
             {.name = "resident_8006CDCC answers nonzero: the next key at once, and cue 1",
              .given = {{step, 3}, {index, 2}},
              .answers = {resident_8006CDCC, 1},
              .calls = {{resident_8006CDCC, cam}, {resident_8006CBD0, cam, keys + 24}, tail},
              .stores = {{index, 3}, {cue, 1}, {step, 4}}},
             {.name = "waits for byte 0x800BFA57 at 1",
              .given = {{step, 4}, {byte_A57, 2}},
              .calls = {tail},
              .holds = only()},
             {.name = "byte 0x800BFA57 at 1",
              .given = {{step, 4}, {byte_A57, 1}},
              .calls = {tail},
              .holds = only({step, 5})},
             {.name = "the next key, and cue 2",
              .given = {{step, 5}, {index, 3}},
              .calls = {{resident_8006CBD0, cam, keys + 36}, tail},
              .stores = {{index, 4}, {cue, 2}, {step, 6}}},
             {.name = "waits for the stage's cue 3", .given = {{step, 6}, {cue, 2}}, .calls = {tail}, .holds = only()},
             {.name = "cue 3: the last key",
              .given = {{step, 6}, {cue, 3}, {index, 4}},
              .calls = {{resident_8006CBD0, cam, keys + 48}, tail},
              .stores = {{index, 5}, {step, 7}}},
             {.name = "the last step idles", .given = {step, 7}, .calls = {tail}, .holds = only()},
             {.name = "past the table", .given = {step, 8}, .calls = {tail}, .holds = only()},
         });
}

}  // namespace
}  // namespace test
