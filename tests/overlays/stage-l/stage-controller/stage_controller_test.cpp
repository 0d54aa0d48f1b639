/*
 * Checks the dispatcher that sets a stage up on its first call and then runs its steps on each
 * later one. main_state at +4 picks the branch: 0 sets up, 1 runs, 3 hands the record on, and the
 * other values tried do nothing. In the running state the answer of resident_80026AD0 decides
 * whether the list named at +3 is spawned.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Stage L calls step_colour_stream "the palette animation step" and build_circle_point_table "the ring table builder".
constexpr Address run_stage_controller = 0x8010BFD0, spawn_table = 0x8010BD38, step_colour_stream = 0x8010BEB0,
                  build_circle_point_table = 0x8011382C, resident_80026AD0 = 0x80026AD0, resident_80026A68 = 0x80026A68,
                  resident_8007ADD0 = 0x8007ADD0;
constexpr Place main_state = self.u8(4), list_number = self.u8(3);

// main_state must already be 1 when set-up calls spawn_table. Set-up makes none of the running
// calls, so those start with the following call.
TEST(StageController, SetsUpOnceThenSpawnsOnANonzeroAnswer) {
    // step_colour_stream gets 1 here but 0 during set-up. A spawn, when there is one, falls
    // between the two resident calls.
    const Calls running{{resident_80026AD0, self}, {resident_80026A68, self}, {step_colour_stream, 1}};
    play(
        {"stage-l", run_stage_controller, {self}},
        {
            {"sets up with the state already running",
             {},
             {},
             {{spawn_table, self, 0, with({main_state, 1})},
              {step_colour_stream, 0},
              build_circle_point_table,
              {0x80031220, 3843, 0, 0},
              {0x800752B4, 0},
              {0x80075D24, 0x1FFF}},
             only({main_state, 1})},
            {"a zero answer: no spawn, still steps", {main_state, 1}, {}, running, only()},
            {"a nonzero answer spawns list +0x03",
             {{main_state, 1}, {list_number, 6}},
             {resident_80026AD0, 1},
             {{resident_80026AD0, self}, {spawn_table, self, 6}, {resident_80026A68, self}, {step_colour_stream, 1}},
             only()},
            {"list 0 is spawned again",
             {main_state, 1},
             {resident_80026AD0, 1},
             {{resident_80026AD0, self}, {spawn_table, self, 0}, {resident_80026A68, self}, {step_colour_stream, 1}}},
            {"state 2 idles", {main_state, 2}, {}, {}, only()},
            {"state 3 hands the record to resident_8007ADD0", {main_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
            {"state 4 idles", {main_state, 4}, {}, {}, only()},
            {"state 255 idles", {main_state, 255}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test
