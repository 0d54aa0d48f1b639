// The object of two run modes: its set-up, its own run mode, and the selectors that its second run mode takes.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), owner = record(1);
constexpr Address behave = 0x80115E04, second_mode = 0x80115B48;
constexpr Address attach = 0x800519E0, set_table = 0x80040CDC, use_table = 0x800416A8, set_motion = 0x80041718,
                  change_motion = 0x80041768, begin = 0x80042354, start = 0x80040D68, view = 0x8007778C,
                  submit = 0x80077E7C, step_table = 0x80041098, call_8004190C = 0x8004190C,
                  per_object_call = 0x800518FC, release = 0x8007A624, look_up = 0x8006FB0C, hand_over = 0x8004D4F4;
// life chooses set-up (0), running (1) or release (3). While running, mode 1 stays in the object's
// own code and mode 0 goes to second_mode. Within a mode, state is the outer position, sub the
// position inside it and step the one below that. A status of 255 lets a sequence move on.
constexpr Place life = self.u8(4), state = self.u8(5), sub = self.u8(6), step = self.u8(7), run_gate = self.u8(1),
                signal = self.u8(0x2B), mode = self.u8(0x5E), selector = self.u8(0x5F), status = self.u8(0x70);
// These lie outside the object: gate and offered_id are read when a selector is offered, handled
// receives the answer of look_up, and progress chooses the mode at set-up.
constexpr Place gate = mem.u8(0x800BF80A), offered_id = mem.u8(0x800BF80B), handled = mem.u32(0x800BF844),
                progress = mem.u8(0x800BF911);

TEST(TwoRunModeObject, SetsUpByItsTask) {
    // The first word must reach self + 0x3C and the second is passed to attach, so two different
    // values show that they are not swapped.
    const Values resources{mem.u32(0x800ECF90), {0x1111, 0x2222}};
    // Stores shared by both set-up paths. Life becomes 1 along with them, so the next call runs
    // the mode instead of the set-up.
    const Values common{{self.u8(0xB), 128},
                        {self.u8(0), 9},
                        {self.u16(0x80), {96, 192, 192, 344}},
                        {self.u8(0x7B), 4},
                        {signal, 0},
                        {self.u8(0x29), 0},
                        {self.u16(0x54), {0, 0, 0}},
                        {self.u32(0x3C), 0x1111},
                        {life, 1}};
    // Starting from non-zero bytes makes the zeros in common prove real stores.
    const Values dirty = fill(self + 0x54, 6, 0xEE) + Values{{signal, 5}, {self.u8(0x29), 5}};
    // When attach answers 1 nothing is stored, so life stays 0 and the next call tries the set-up
    // again. Otherwise a progress of 255 gives mode 1 and motion 4, and the row without it gives
    // mode 0 and motion 223. Byte 0xD keeps its bits and gains 2: 0x41 becomes 0x43.
    play({"stage-z", behave, {self}, resources + dirty},
         {{"too few parts", {}, {{attach, 1}}, {{attach, self, 15, 0x2222, 0x8013B6AC}}, only()},
          {"progress byte at 255",
           {progress, 255},
           {},
           {attach, {set_table, self, 0x80140F7C, 0x800A3D18}, {set_motion, self, 4, 0}},
           only({common, {mode, 1}})},
          {"second mode",
           {{self.u8(0xD), 0x41}, {mode, 7}},
           {},
           {attach, set_table, {use_table, self, -1, 0}, {set_motion, self, 223, 0}},
           only({common, {mode, 0}, {self.u8(0x18), {48, 48, 48}}, {self.u8(0xD), 0x43}})},
          {"idle", {life, 2}, {}, {}, only()},
          {"beyond", {life, 4}, {}, {}, only()},
          {"released", {life, 3}, {}, {{release, self}}, only()}});
}

// The per-object call depends on run_gate after the mode has run: it is made when the gate was
// given as 1, and also when state 1 raises the gate during the same call. The signal is cleared
// whichever mode ran, so it lasts for one call.
TEST(TwoRunModeObject, RunsItsModeThenUpdatesAndClearsTheEvent) {
    // The signal starts at 7, not the 3 that the object waits for, so a row in view shows that
    // other signals are ignored. The started sequence then needs a status of 255 twice: with sub 0
    // it starts 0x8013CEDC and sets sub to 1, and with sub 1 it returns to state 0.
    play({"stage-z", behave, {self}, {{life, 1}, {signal, 7}}},
         {{"second mode", {}, {}, {{second_mode, self}}, only({signal, 0})},
          {"run gate set", {run_gate, 1}, {}, {second_mode, {per_object_call, self}}, only({signal, 0})},
          {"other mode", {mode, 2}, {}, {}, only({signal, 0})},
          {"own, waits out of view", {mode, 1}, {}, {{view, self}, {call_8004190C, self}}, only({signal, 0})},
          {"own, waits for the signal", {mode, 1}, {{view, 1}}, {view, call_8004190C}, only({signal, 0})},
          {"own, the signal",
           {{mode, 1}, {signal, 3}, {self.u8(0x7B), 6}, {sub, 9}},
           {{view, 1}},
           {view, {change_motion, self, 6, 4}, {begin, 1, 1}, {start, self, 0x800A3D70}, call_8004190C},
           only({{status, 2}, {sub, 0}, {state, 1}, {signal, 0}})},
          {"own, the signalled sequence plays",
           {{mode, 1}, {state, 1}},
           {},
           {{submit, self}, {step_table, self}, call_8004190C, per_object_call},
           only({{run_gate, 1}, {signal, 0}})},
          {"own, the signalled sequence goes on",
           {{mode, 1}, {state, 1}, {status, 255}},
           {},
           {submit, {start, self, 0x8013CEDC, with({self.u8(0x7A), 4})}, step_table, call_8004190C, per_object_call},
           only({{run_gate, 1}, {self.u8(0x7A), 4}, {status, 2}, {sub, 1}, {signal, 0}})},
          {"own, the signalled sequence ends",
           {{mode, 1}, {state, 1}, {status, 255}, {sub, 1}},
           {},
           {submit, step_table, call_8004190C, per_object_call},
           only({{run_gate, 1}, {state, 0}, {signal, 0}})},
          {"own, beyond", {{mode, 1}, {state, 2}}, {}, {call_8004190C}, only({signal, 0})}});
}

TEST(TwoRunModeObject, TakesItsSelectorsAndHandsOnTheirRecords) {
    // Both values are needed: signal 2 without the gate, or the gate without signal 2, leaves even
    // the selector byte unwritten.
    const Values offered{{signal, 2}, {gate, 1}};
    const Calls taken{view, {begin, 1, 1}, {look_up, self, any}, {start, self, 0x8013CE04}, call_8004190C};
    // The halfword 0x1234 starts in the object at 0x36 and must turn up at 0x800E7EB6; sub starts
    // at 5 so that its reset shows.
    const Values moved{{state, 2}, {sub, 0}, {mem.u16(0x800E7EB6), 0x1234}};
    // Numbers 89 to 92 and 102 to 104 are taken, and the rows test the ends of both runs and their
    // neighbours. A refused number is still written to selector, so that byte alone does not tell
    // that one was taken; state 2 does. Without an owner, handled is overwritten with 0.
    play(
        {"stage-z", second_mode, {self}, {{self.u16(0x36), 0x1234}, {sub, 5}}},
        {{"out of view", {}, {}, {{view, self}, {call_8004190C, self}}, only()},
         {"the signal",
          {signal, 3},
          {{view, 1}},
          {view, {begin, 1, 1}, {start, self, 0x800A3D70}, call_8004190C},
          only({{status, 2}, {sub, 0}, {state, 1}})},
         {"no gate", {{signal, 2}}, {{view, 1}}, {view, call_8004190C}, only()},
         {"a gate, no offer", {{gate, 1}, {offered_id, 90}}, {{view, 1}}, {view, call_8004190C}, only()},
         {"a selector it takes",
          offered + Values{{offered_id, 89}},
          {{view, 1}, {look_up, owner}},
          {view, begin, {look_up, self, 89}, etc},
          only({moved, {selector, 89}, {handled, owner}, {owner.u8(0x5E), 0}})},
         {"no owner",
          offered + Values{{offered_id, 104}, {handled, 7}},
          {{view, 1}},
          taken,
          only({moved, {selector, 104}, {handled, 0}})},
         {"the last of the first run",
          offered + Values{{offered_id, 92}},
          {{view, 1}},
          taken,
          only({moved, {selector, 92}, {handled, 0}})},
         {"the first of the second",
          offered + Values{{offered_id, 102}},
          {{view, 1}},
          taken,
          only({moved, {selector, 102}, {handled, 0}})},
         {"below", offered + Values{{offered_id, 88}}, {{view, 1}}, {view, call_8004190C}, only({selector, 88})},
         {"between", offered + Values{{offered_id, 101}}, {{view, 1}}, {view, call_8004190C}, only({selector, 101})},
         {"between, low", offered + Values{{offered_id, 93}}, {{view, 1}}, {view, call_8004190C}, only({selector, 93})},
         {"above", offered + Values{{offered_id, 105}}, {{view, 1}}, {view, call_8004190C}, only({selector, 105})},
         {"beyond", {state, 3}, {}, {call_8004190C}, only()}});
}

// States 1 and 2 raise run_gate but make no per-object call themselves; that is left to behave,
// which tests the gate afterwards.
TEST(TwoRunModeObject, GreetsAndAnswersTheSelector) {
    const Calls frame{step_table, call_8004190C};
    // State 2 waits for the gate to reach 0, then for a status of 255. At step 0, selector 102
    // leads to step 1 and 90 to step 2. At the next 255, step 1 sets mode 1, so behave no longer
    // calls second_mode, while step 2 passes the selector to hand_over. Both go back to state 0.
    play({"stage-z", second_mode, {self}},
         {{"the signalled sequence plays",
           {state, 1},
           {},
           {{submit, self}, {step_table, self}, {call_8004190C, self}},
           only({run_gate, 1})},
          {"the signalled sequence goes on",
           {{state, 1}, {status, 255}},
           {},
           {submit, {start, self, 0x8013CDD4}, frame},
           only({{run_gate, 1}, {status, 2}, {sub, 1}})},
          {"the signalled sequence ends",
           {{state, 1}, {status, 255}, {sub, 1}},
           {},
           {submit, frame},
           only({{run_gate, 1}, {state, 0}})},
          {"waits for the gate to close", {{state, 2}, {gate, 1}}, {}, {submit, frame}, only({run_gate, 1})},
          {"gate closed",
           {{state, 2}, {step, 9}},
           {},
           {submit, frame},
           only({{run_gate, 1}, {status, 2}, {step, 0}, {sub, 1}})},
          {"answer waits", {{state, 2}, {sub, 1}}, {}, {submit, frame}, only({run_gate, 1})},
          {"the selector that changes the mode",
           {{state, 2}, {sub, 1}, {status, 255}, {selector, 102}},
           {},
           {submit, {start, self, 0x8013CE1C}, frame},
           only({{run_gate, 1}, {step, 1}, {status, 2}})},
          {"another selector",
           {{state, 2}, {sub, 1}, {status, 255}, {selector, 90}},
           {},
           {submit, {start, self, 0x8013CEA4}, frame},
           only({{run_gate, 1}, {step, 2}, {status, 2}})},
          {"to its own mode",
           {{state, 2}, {sub, 1}, {status, 255}, {step, 1}},
           {},
           {submit, frame},
           only({{run_gate, 1}, {mode, 1}, {state, 0}})},
          {"hands the selector over",
           {{state, 2}, {sub, 1}, {status, 255}, {step, 2}, {selector, 90}},
           {},
           {submit, {hand_over, 90, 1}, frame},
           only({{run_gate, 1}, {state, 0}})},
          {"no such step", {{state, 2}, {sub, 1}, {status, 255}, {step, 3}}, {}, {submit, frame}, only({run_gate, 1})},
          {"no such sub-state", {{state, 2}, {sub, 2}}, {}, {submit, frame}, only({run_gate, 1})}});
}

}  // namespace
}  // namespace test
