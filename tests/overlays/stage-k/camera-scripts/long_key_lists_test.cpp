#include "tests/overlays/stage-k/camera-scripts/camera_cells.h"

namespace test {
namespace {

using namespace camera_cells;

constexpr Address first_list = 0x80113D08, second_list = 0x801131BC;
constexpr Place byte_800BF839 = mem.u8(0x800BF839), half_800BF83A = mem.u16(0x800BF83A);

const Values first_step_table{mem.u32(0x80108FD0), {0x801098A4, 0x801098F8, 0x80109960, 0x801099A8, 0x80109A3C}};

/// The first half of key n of a list.
Place first_half(Address list, int n) { return mem.s16(list + 12 * n); }

TEST(LongKeyLists, OpeningStep) {
    play({"stage-k", 0x8010983C, {cam}, first_step_table},
         {
             {.name = "opens on its key, with the resident_8003116C at the record's +8",
              .given = {{flags, 0x01}, {cue, 9}, {index, 7}},
              .calls = {{resident_8006CBD0, cam, 0x80114EE4}, {resident_8003116C, 0x1600, cam + 8, 0}, tail},
              .stores = {{flags, 0x81}, {cue, 0}, {index, 0}, {timer, 60}, {substep, 1}}},
             {.name = "holds", .given = {{substep, 1}, {timer, 2}}, .calls = {tail}, .holds = only({timer, 1})},
             {.name = "a hold cleared by another routine wraps to 65535 frames",
              .given = {{substep, 1}, {timer, 0}},
              .calls = {tail},
              .holds = only({timer, 0xFFFF})},
             {.name = "then plays the key at the index of the first list and cues 1",
              .given = {{substep, 1}, {timer, 1}, {index, 3}},
              .calls = {{resident_8006CBD0, cam, first_list + 36}, tail},
              .stores = {{timer, 0}, {substep, 2}, {index, 4}, {cue, 1}}},
             {.name = "plays the next key",
              .given = {{substep, 2}, {index, 4}},
              .calls = {{resident_8006CBD0, cam, first_list + 48}, tail},
              .stores = {{index, 5}, {substep, 3}}},
             {.name = "a list step",
              .given = {{substep, 3}, {index, 5}, {first_half(first_list, 6), 1}},
              .calls = {{resident_8006CBD0, cam, first_list + 60}, tail},
              .holds = only({index, 6}),
              // The key is the one at the index that the test read; the index is read again after the call.
              .accesses = {etc, load(mem.u32(0x80108FDC)), load(index, 5), resident_8006CBD0, load(index, 5),
                           store(index, 6), etc}},
             {.name = "the step that reaches the list's end also moves on",
              .given = {{substep, 3}, {index, 5}},
              .calls = {{resident_8006CBD0, cam, first_list + 60}, tail},
              .stores = {{index, 6}, {index, -1}, {substep, 4}, {wait_byte, 2}}},
             {.name = "the end is looked for at the new index sign-extended",
              .given = {{substep, 3}, {index, 0x7FFF}, {first_half(first_list, -0x8000), 1}},
              .calls = {{resident_8006CBD0, cam, first_list + 12 * 0x7FFF}, tail},
              .holds = only({index, -0x8000})},
             {.name = "an ended list moves on without a key",
              .given = {{substep, 3}, {index, -1}},
              .calls = {tail},
              .holds = only({{substep, 4}, {wait_byte, 2}})},
             {.name = "waits for the wait byte to clear",
              .given = {{substep, 4}, {wait_byte, 2}},
              .calls = {tail},
              .holds = only()},
             {.name = "then starts the second list on its key 0",
              .given = {{substep, 4}, {index, 9}, {cue, 9}},
              .calls = {{resident_8006CBD0, cam, second_list}, tail},
              .stores = {{cue, 4}, {substep, 0}, {index, 0}, {step, 1}}},
             {.name = "no sixth sub-step", .given = {substep, 5}, .calls = {tail}, .holds = only()},
         });
}

TEST(LongKeyLists, SecondStepAndAfter) {
    play({"stage-k", 0x8010983C, {cam}, {{step, 1}, first_step_table}},
         {
             {.name = "hands the key at the index again, and waits for the wait byte",
              .given = {index, 7},
              .calls = {{resident_8006CBD0, cam, second_list + 84}, tail},
              .stores = {{wait_byte, 1}, {substep, 1}}},
             {.name = "waiting", .given = {{substep, 1}, {wait_byte, 1}}, .calls = {tail}, .holds = only()},
             {.name = "the wait byte is clear",
              .given = {substep, 1},
              .calls = {tail},
              .stores = {{substep, 2}, {cue, 5}}},
             {.name = "plays toward key 221",
              .given = {{substep, 2}, {index, 219}, {first_half(second_list, 220), 1}},
              .calls = {{resident_8006CBD0, cam, second_list + 12 * 219}, tail},
              .holds = only({index, 220}),
              .accesses = {etc, load(substep, 2), load(index, 219), resident_8006CBD0, load(index, 219), etc}},
             {.name = "the 221st key writes the progress request",
              .given = {{substep, 2}, {index, 220}, {first_half(second_list, 221), 1}},
              .calls = {{resident_8006CBD0, cam, second_list + 12 * 220}, tail},
              .stores =
                  {{index, 221}, {substep, 0}, {step, 2}, {wait_byte, 2}, {byte_800BF839, 3}, {half_800BF83A, 0x1502}}},
             {.name = "a shorter list ends at -1 and the step never ends",
              .given = {{substep, 2}, {index, 5}},
              .calls = {{resident_8006CBD0, cam, second_list + 60}, tail},
              .stores = {{index, 6}, {index, -1}}},
             {.name = "the last sub-step only plays the list",
              .given = {{substep, 3}, {index, 3}},
              .calls = {{resident_8006CBD0, cam, second_list + 36}, tail},
              .stores = {{index, 4}, {index, -1}},
              .accesses = {etc, load(substep, 3), load(index, 3), resident_8006CBD0, load(index, 3), etc}},
             {.name = "and then idles", .given = {{substep, 3}, {index, -1}}, .calls = {tail}, .holds = only()},
             {.name = "no fifth sub-step", .given = {substep, 4}, .calls = {tail}, .holds = only()},
             {.name = "a third step idles", .given = {step, 2}, .calls = {tail}, .holds = only()},
         });
}

TEST(LongKeyLists, AForeignTableWordLeavesToTheHost) {
    play({"stage-k", 0x8010983C, {cam}, {mem.u32(0x80108FD0), 0x80123000}},
         {{.name = "left to", .calls = {}, .exit = 0x80123000}});
}

}  // namespace
}  // namespace test
