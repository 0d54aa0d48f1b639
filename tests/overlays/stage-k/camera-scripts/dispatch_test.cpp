/*
 * Checks the camera dispatcher, which sets byte 0x800BF84C to 1 and uses the area entry to pick a
 * script through a six-word table. Entries 0, 1, 3 and 4 call a script routine with the camera
 * record, entry 2 starts a script in place, and entry 5 runs nothing. That start code is also
 * tested at an address of its own.
 */
#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

constexpr Place area_entry = mem.u8(0x800BF871), progress_800BF84C = mem.u8(0x800BF84C);
const Values case_table{mem.u32(0x80109050), {0x8010A6C0, 0x8010A6D0, 0x8010A6E0, 0x8010A734, 0x8010A744, 0x8010A74C}};

const Calls script_start{{resident_8006CBD0, cam, 0x80114F5C}, tail};
// The stores come in this order. The flags go from 0x01 to 0x81, so bit 0x80 is added and the old
// bit kept.
const Values started{{camera_cue, 0}, {cam_flags, 0x81}, {cam_step, 1}};

TEST(CameraDispatch, RunsTheScriptOfTheAreaEntry) {
    // A step other than 0 marks a started script: entry 2 then makes no calls at all, not even the
    // tail.
    play({"stage-k", 0x8010A680, {cam}, case_table},
         {
             {.name = "area_entry 0",
              .given = {area_entry, 0},
              .calls = {{0x8010983C, cam}},
              .holds = only({progress_800BF84C, 1})},
             {.name = "area_entry 1",
              .given = {area_entry, 1},
              .calls = {{0x80109C64, cam}},
              .holds = only({progress_800BF84C, 1})},
             {.name = "area_entry 3",
              .given = {area_entry, 3},
              .calls = {{0x80109FB8, cam}},
              .holds = only({progress_800BF84C, 1})},
             {.name = "area_entry 4",
              .given = {area_entry, 4},
              .calls = {{0x8010A200, cam}},
              .holds = only({progress_800BF84C, 1})},
             {.name = "area_entry 5 runs nothing",
              .given = {area_entry, 5},
              .calls = {},
              .holds = only({progress_800BF84C, 1})},
             {.name = "past the table", .given = {area_entry, 6}, .calls = {}, .holds = only({progress_800BF84C, 1})},
             {.name = "area_entry 2 starts a script",
              .given = {{area_entry, 2}, {cam_flags, 0x01}, {camera_cue, 9}},
              .calls = script_start,
              .stores = started + Values{{progress_800BF84C, 1}}},
             {.name = "but not a started one",
              .given = {{area_entry, 2}, {cam_step, 3}},
              .calls = {},
              .holds = only({progress_800BF84C, 1})},
         });
}

// The tail call changes the step to 4 and the result is 5, so the step is loaded and incremented
// after the calls. Storing a constant 1 would fail here.
TEST(CameraDispatch, ScriptStartOnItsOwn) {
    play(
        {"stage-k", 0x8010A768, {cam}},
        {
            {.name = "starts", .given = {{cam_flags, 0x01}, {camera_cue, 9}}, .calls = script_start, .stores = started},
            {.name = "started already", .given = {cam_step, 1}, .calls = {}, .holds = only()},
            {.name = "the step is read again after the calls",
             .answers = {resident_8006E3B0, [](Machine& m) { m.set(cam_step, 4); }},
             .holds = {cam_step, 5}},
        });
}

}  // namespace
}  // namespace test
