/*
 * Checks an object with two modes, run through the entry at behave. Mode 0 hands the frame to
 * take_items, which greets and answers items put to it; mode 1 has a greeting of its own. Set-up
 * picks the mode from the progress byte, and take_items itself switches to mode 1 after answering
 * item 102. The signal byte starts a greeting or an offer and lasts one frame, since behave clears
 * it. take_items is a recorded call in the tests of behave and is played directly in the last two.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), owner = record(1);
constexpr Address behave = 0x80115E04, take_items = 0x80115B48;
constexpr Address attach = 0x800519E0, set_table = 0x80040CDC, use_table = 0x800416A8, set_motion = 0x80041718,
                  change_motion = 0x80041768, begin = 0x80042354, start = 0x80040D68, view = 0x8007778C,
                  submit = 0x80077E7C, step_table = 0x80041098, animate = 0x8004190C, update = 0x800518FC,
                  release = 0x8007A624, find_owner = 0x8006FB0C, hand_over = 0x8004D4F4;
// state, sub and step nest: state 0 waits, 1 greets and 2 answers an item, sub splits 1 and 2 into
// stages, and step picks the branch inside sub 1 of state 2. A status of 255 is what lets a
// greeting or an answer move on.
constexpr Place life = self.u8(4), state = self.u8(5), sub = self.u8(6), step = self.u8(7), shown = self.u8(1),
                signal = self.u8(0x2B), mode = self.u8(0x5E), item = self.u8(0x5F), status = self.u8(0x70);
constexpr Place using_item = mem.u8(0x800BF80A), item_used = mem.u8(0x800BF80B), handled = mem.u32(0x800BF844),
                progress = mem.u8(0x800BF911);

// attach has to succeed before anything is written: when it answers 1, life stays 0 and the next
// run tries the set-up again. After that a progress of 255 gives mode 1 and motion 4, while the
// other case gives mode 0 and motion 223 and also calls use_table.
TEST(ItemTakingObject, SetsUpByItsTask) {
    // The first word ends up at +0x3C and the second is passed to attach; two different values
    // show that they are not swapped.
    const Values resources{mem.u32(0x800ECF90), {0x1111, 0x2222}};
    const Values common{{self.u8(0xB), 128},
                        {self.u8(0), 9},
                        {self.u16(0x80), {96, 192, 192, 344}},
                        {self.u8(0x7B), 4},
                        {signal, 0},
                        {self.u8(0x29), 0},
                        {self.u16(0x54), {0, 0, 0}},
                        {self.u32(0x3C), 0x1111},
                        {life, 1}};
    // Nonzero beforehand, so the zeros in common can only come from writes. The six filled bytes
    // are the three halfwords at +0x54.
    const Values dirty = fill(self + 0x54, 6, 0xEE) + Values{{signal, 5}, {self.u8(0x29), 5}};
    // Going from 0x41 to 0x43 at +0x0D shows that bit 0x02 is added and the other bits are kept.
    play({"stage-z", behave, {self}, resources + dirty},
         {{"too few parts", {}, {{attach, 1}}, {{attach, self, 15, 0x2222, 0x8013B6AC}}, only()},
          {"task done",
           {progress, 255},
           {},
           {attach, {set_table, self, 0x80140F7C, 0x800A3D18}, {set_motion, self, 4, 0}},
           only({common, {mode, 1}})},
          {"takes items",
           {{self.u8(0xD), 0x41}, {mode, 7}},
           {},
           {attach, set_table, {use_table, self, -1, 0}, {set_motion, self, 223, 0}},
           only({common, {mode, 0}, {self.u8(0x18), {48, 48, 48}}, {self.u8(0xD), 0x43}})},
          {"idle", {life, 2}, {}, {}, only()},
          {"beyond", {life, 4}, {}, {}, only()},
          {"released", {life, 3}, {}, {{release, self}}, only()}});
}

// The clearing must follow the mode's step, because the greeting still needs to find a 3 in
// signal. It does not depend on the mode or on the signal being used: a 7 starts nothing here and
// is cleared all the same. update runs in frames with shown at 1, including the frame in which the
// greeting sets it.
TEST(ItemTakingObject, RunsItsModeThenUpdatesAndClearsTheEvent) {
    // The greeting in steps: signal 3 in view gives state 1, sub 0 and status 2; the first 255
    // starts 0x8013CEDC and moves to sub 1; the second 255 returns to state 0. +0x7A must already
    // hold 4 when that start call is made. The motion passed to change_motion is read from +0x7B,
    // hence the 6.
    play({"stage-z", behave, {self}, {{life, 1}, {signal, 7}}},
         {{"taking items", {}, {}, {{take_items, self}}, only({signal, 0})},
          {"in view", {shown, 1}, {}, {take_items, {update, self}}, only({signal, 0})},
          {"other mode", {mode, 2}, {}, {}, only({signal, 0})},
          {"own, waits out of view", {mode, 1}, {}, {{view, self}, {animate, self}}, only({signal, 0})},
          {"own, waits for the signal", {mode, 1}, {{view, 1}}, {view, animate}, only({signal, 0})},
          {"own, greets",
           {{mode, 1}, {signal, 3}, {self.u8(0x7B), 6}, {sub, 9}},
           {{view, 1}},
           {view, {change_motion, self, 6, 4}, {begin, 1, 1}, {start, self, 0x800A3D70}, animate},
           only({{status, 2}, {sub, 0}, {state, 1}, {signal, 0}})},
          {"own, greeting plays",
           {{mode, 1}, {state, 1}},
           {},
           {{submit, self}, {step_table, self}, animate, update},
           only({{shown, 1}, {signal, 0}})},
          {"own, greeting goes on",
           {{mode, 1}, {state, 1}, {status, 255}},
           {},
           {submit, {start, self, 0x8013CEDC, with({self.u8(0x7A), 4})}, step_table, animate, update},
           only({{shown, 1}, {self.u8(0x7A), 4}, {status, 2}, {sub, 1}, {signal, 0}})},
          {"own, greeting ends",
           {{mode, 1}, {state, 1}, {status, 255}, {sub, 1}},
           {},
           {submit, step_table, animate, update},
           only({{shown, 1}, {state, 0}, {signal, 0}})},
          {"own, beyond", {{mode, 1}, {state, 2}}, {}, {animate}, only({signal, 0})}});
}

// Two runs of item numbers are taken, 89 to 92 and 102 to 104. The rows test both ends of each run
// and the numbers just outside: 88, 93, 101 and 105. A refused number is still stored in item, but
// state stays 0 and handled is left alone.
TEST(ItemTakingObject, TakesItsItemsAndHandsOnTheirRecords) {
    // Both are needed for an offer; the rows with just one of them do not even store the item.
    const Values offered{{signal, 2}, {using_item, 1}};
    // The item argument is left open because rows with different items share this list; the row
    // for item 89 checks it exactly.
    const Calls taken{view, {begin, 1, 1}, {find_owner, self, any}, {start, self, 0x8013CE04}, animate};
    // Taking an item also copies this object's +0x36 to 0x800E7EB6. When no owner is found,
    // handled is set to 0, so an old value such as the 7 does not survive.
    const Values moved{{state, 2}, {sub, 0}, {mem.u16(0x800E7EB6), 0x1234}};
    play({"stage-z", take_items, {self}, {{self.u16(0x36), 0x1234}, {sub, 5}}},
         {{"out of view", {}, {}, {{view, self}, {animate, self}}, only()},
          {"greets",
           {signal, 3},
           {{view, 1}},
           {view, {begin, 1, 1}, {start, self, 0x800A3D70}, animate},
           only({{status, 2}, {sub, 0}, {state, 1}})},
          {"no item in use", {{signal, 2}}, {{view, 1}}, {view, animate}, only()},
          {"an item, no offer", {{using_item, 1}, {item_used, 90}}, {{view, 1}}, {view, animate}, only()},
          {"an item it takes",
           offered + Values{{item_used, 89}},
           {{view, 1}, {find_owner, owner}},
           {view, begin, {find_owner, self, 89}, etc},
           only({moved, {item, 89}, {handled, owner}, {owner.u8(0x5E), 0}})},
          {"no owner",
           offered + Values{{item_used, 104}, {handled, 7}},
           {{view, 1}},
           taken,
           only({moved, {item, 104}, {handled, 0}})},
          {"the last of the first run",
           offered + Values{{item_used, 92}},
           {{view, 1}},
           taken,
           only({moved, {item, 92}, {handled, 0}})},
          {"the first of the second",
           offered + Values{{item_used, 102}},
           {{view, 1}},
           taken,
           only({moved, {item, 102}, {handled, 0}})},
          {"below", offered + Values{{item_used, 88}}, {{view, 1}}, {view, animate}, only({item, 88})},
          {"between", offered + Values{{item_used, 101}}, {{view, 1}}, {view, animate}, only({item, 101})},
          {"between, low", offered + Values{{item_used, 93}}, {{view, 1}}, {view, animate}, only({item, 93})},
          {"above", offered + Values{{item_used, 105}}, {{view, 1}}, {view, animate}, only({item, 105})},
          {"beyond", {state, 3}, {}, {animate}, only()}});
}

// In state 2, sub 0 waits for using_item to clear, whatever status says, and sub 1 then waits for
// status 255. At step 0, item 102 leads to step 1, which ends in mode 1 for good as far as
// take_items goes; item 90 leads to step 2, which calls hand_over and keeps mode 0, so another
// item can be offered. sub stays at 1 on the way out, which is harmless because both ways out of
// state 0 reset it.
TEST(ItemTakingObject, GreetsAndAnswersTheItem) {
    // Closes the frame in states 1 and 2, after submit and after a start call if there is one.
    const Calls frame{step_table, animate};
    play({"stage-z", take_items, {self}},
         {{"greeting plays", {state, 1}, {}, {{submit, self}, {step_table, self}, {animate, self}}, only({shown, 1})},
          {"greeting goes on",
           {{state, 1}, {status, 255}},
           {},
           {submit, {start, self, 0x8013CDD4}, frame},
           only({{shown, 1}, {status, 2}, {sub, 1}})},
          {"greeting ends", {{state, 1}, {status, 255}, {sub, 1}}, {}, {submit, frame}, only({{shown, 1}, {state, 0}})},
          {"waits for the item to be put away", {{state, 2}, {using_item, 1}}, {}, {submit, frame}, only({shown, 1})},
          {"item put away",
           {{state, 2}, {step, 9}},
           {},
           {submit, frame},
           only({{shown, 1}, {status, 2}, {step, 0}, {sub, 1}})},
          {"answer waits", {{state, 2}, {sub, 1}}, {}, {submit, frame}, only({shown, 1})},
          {"the kept item",
           {{state, 2}, {sub, 1}, {status, 255}, {item, 102}},
           {},
           {submit, {start, self, 0x8013CE1C}, frame},
           only({{shown, 1}, {step, 1}, {status, 2}})},
          {"another item",
           {{state, 2}, {sub, 1}, {status, 255}, {item, 90}},
           {},
           {submit, {start, self, 0x8013CEA4}, frame},
           only({{shown, 1}, {step, 2}, {status, 2}})},
          {"done with items",
           {{state, 2}, {sub, 1}, {status, 255}, {step, 1}},
           {},
           {submit, frame},
           only({{shown, 1}, {mode, 1}, {state, 0}})},
          {"hands the item over",
           {{state, 2}, {sub, 1}, {status, 255}, {step, 2}, {item, 90}},
           {},
           {submit, {hand_over, 90, 1}, frame},
           only({{shown, 1}, {state, 0}})},
          {"no such step", {{state, 2}, {sub, 1}, {status, 255}, {step, 3}}, {}, {submit, frame}, only({shown, 1})},
          {"no such sub-state", {{state, 2}, {sub, 2}}, {}, {submit, frame}, only({shown, 1})}});
}

}  // namespace
}  // namespace test
