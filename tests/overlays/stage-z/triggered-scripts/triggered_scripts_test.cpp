// Objects that a touch sets off: the trigger, the table, and the hand-over when it has run out.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address begin_scene = 0x80042354, end_scene = 0x80042310, set_table = 0x80040CDC, step_table = 0x80041098;
constexpr Place sub_state = self.u8(6), event = self.u8(0x2B), status = self.u8(0x70);

// Rows shared by the four objects; only the ending differs. Each sub-state is stored before the
// call that goes with it, so the callee already sees the new value. The status is compared with
// 0xFF after step_table returns, so that call still happens on the last pass, while 0xFE keeps the
// table playing.
Rows life(Address table, const Calls& ending, const Values& ended) {
    return {{.name = "untouched", .given = {event, 2}, .calls = {}, .holds = only()},
            {"touched", {event, 3}, {}, {{begin_scene, 1, 1, with({sub_state, 1})}}, only({sub_state, 1})},
            {"set up",
             {sub_state, 1},
             {},
             {{set_table, self, 0x80140F7C, table, with({sub_state, 2})}},
             only({{sub_state, 2}, {status, 1}})},
            {"playing", {{sub_state, 2}, {status, 0xFE}}, {}, {{step_table, self}}, only()},
            {"played", {{sub_state, 2}, {status, 0xFF}}, {}, Calls{{step_table, self}} + ending, ended},
            {.name = "beyond its steps", .given = {sub_state, 3}, .calls = {}, .holds = only()}};
}

// The first two objects finish without end_scene. The third calls it and stays in sub-state 3, and
// the fourth goes back to 0, where another touch can start it again.
TEST(TriggeredScripts, PlayTheirTablesOnceTouched) {
    play({"stage-z-01", 0x801225CC, {self}}, life(0x8013E820, {}, only({sub_state, 3})));
    play({"stage-z-01", 0x80122888, {self}}, life(0x8013E868, {}, only({sub_state, 3})));
    play({"stage-z-01", 0x801226A4, {self}},
         life(0x8013E8B0, {{end_scene, with({sub_state, 3})}}, only({sub_state, 3})));
    play({"stage-z-01", 0x80122A54, {self}},
         life(0x8013ED98, {{end_scene, with({sub_state, 0})}}, only({sub_state, 0})));
}

// Sub-state 3 in the shared rows is an increment, not a constant: with 7 written during
// step_table, the routine stores 8, so it must read the byte again after the call.
TEST(TriggeredScripts, TheStepThatTheTableLeavesIsTheOneThatMovesOn) {
    play({"stage-z-01", 0x801225CC, {self}, {{sub_state, 2}, {status, 0xFF}}, {{step_table, sets({sub_state, 7}, 0)}}},
         {{"moved on from where the table left it", {}, {}, {step_table}, {sub_state, 8}}});
}

}  // namespace
}  // namespace test
