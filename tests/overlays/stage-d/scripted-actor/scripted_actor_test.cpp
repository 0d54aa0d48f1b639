/*
 * Checks an actor whose byte +0x03 picks one of two variants and whose byte +0x04 leads through
 * set-up, running, hand-over and release. Variant 1 runs a selector that goes by phase from an arc
 * to a drop and, after the hand-over, to a closing view; variant 0 runs a script of numbered
 * steps. A routine that calls another is checked for the call alone, and the called part has tests
 * of its own. The parts meet in shared memory: the arc sets sequence to 4, the hand-over to 6, and
 * 7 ends the closing, while the script waits on progress.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), source = record(2), linked = record(3), hand = record(4),
                 grip = record(5), holder = record(6), main_record{0x800E7E80};
// arc, drop, select and script are tested here as routines and also expected as calls from the
// routine above them.
constexpr Address resident_test = 0x8007778C, update = 0x80051844, show = 0x80077EFC, follow = 0x8004766C,
                  resident_8006CBA8 = 0x8006CBA8, resident_80042354 = 0x80042354, camera = 0x8006E1C0,
                  resident_80042310 = 0x80042310, resident_8006E1E4 = 0x8006E1E4, close_view = 0x80051614,
                  arc = 0x801168C4, drop = 0x80116CC4, select = 0x80116E3C, script = 0x80116F64;
// The y position is a 32-bit word at +0x30 whose whole part is the halfword +0x32. speed is
// shifted left by 8 before it is added, so 256 is one unit a call, and a positive speed moves the
// actor down toward the floor at -1375.
constexpr Place phase = self.u8(0x5E), step = self.u8(6), contact = self.u8(0x29), moves = self.s16(0x40),
                speed = self.s16(0x4A), sequence = mem.u8(0x800BF9E5), progress = mem.u8(0x800BF9E0);

TEST(ScriptedActorPhases, SelectorRunsThePhase) {
    const Values closing = {{phase, 2}, {main_record.u8(0x145), 1}};
    const Place view = mem.s16(0x1F8000C0);
    // Closing writes +0x54 and the three view halves even in the call that ends it. Byte +0x146 of
    // the main record changes the view to 6, 10, 28 and the third argument of close_view from 4 to
    // 3. At sequence 7 nothing is shown, and state 3 has the actor released on its next run.
    play({"stage-d-01", 0x80116E3C, {self}, {}},
         {{"arc", {}, {}, {{arc, self}}, only()},
          {"drop", {phase, 1}, {}, {{drop, self}}, only()},
          {"none", {phase, 3}, {}, {}, only()},
          {"closing, close up",
           closing,
           {},
           {{close_view, self, 0x1F8000C0, 4, 0}, {show, self}},
           only({{self.u16(0x54), 0x800}, {view, {60, 8, 72}}, {self.u8(1), 1}})},
          {"closing, while it acts",
           {closing, {main_record.u8(0x146), 1}},
           {},
           {{close_view, self, 0x1F8000C0, 3, 0}, {show}},
           only({{self.u16(0x54), 0x800}, {view, {6, 10, 28}}, {self.u8(1), 1}})},
          {"closing ends",
           {closing, {sequence, 7}},
           {},
           {},
           only({{self.u16(0x54), 0x800}, {view, {60, 8, 72}}, {self.u8(4), 3}})}});
}

TEST(ScriptedActorPhases, FollowsItsParentUntilTheArc) {
    // The source position comes in 32-bit words of which the low half is taken: 0x00050100 gives
    // 0x100.
    const Values scene_ = {{self.u32(0x10), parent},
                           {parent.u32(0xE4), source},
                           {self.u32(0xC0), linked},
                           {source.s32(0x2C), 0x00050100},
                           {source.s32(0x30), 0x00060200},
                           {source.s32(0x34), 0x00070300},
                           {contact, 5}};
    // These values hold for each call made in step 0. Byte +0x01 follows the parent's, so it is 0
    // here and 1 once the parent's is set.
    const Values kept = {{self.s16(0x2E), 0x100},
                         {self.s16(0x32), 0x200},
                         {self.s16(0x36), 0x300},
                         {self.s16(0xB8), {0x1800, 0x2000, 0x1800}},
                         {linked.s16(0x38), {0x1000, 0x1000, 0x1000}},
                         {self.u8(1), 0},
                         {contact, 0}};
    // State 2 of the parent sends the actor off. Sequence 4 records this, so that a later set-up
    // begins with the drop. The bytes 0x800BF841 and 0x800BF809 stay at 1 until the hold hands
    // over; the second is the one that freezes the pendulum in PendulumActor. An unknown step
    // still clears contact.
    play({"stage-d-01 stage-d-12", 0x801168C4, {self}, scene_},
         {{"follows", {}, {}, {{update, self}}, only(kept)},
          {"shows itself with its parent",
           {parent.u8(1), 1},
           {},
           {{update}, {show, self}},
           only({kept, {self.u8(1), 1}})},
          {"sets out",
           {parent.u8(4), 2},
           {},
           {{update}, {resident_80042354, 1, 1}, {camera, 8}, {resident_8006CBA8, self + 0x2C}},
           only({kept, {sequence, 4}, {step, 1}, {mem.u8(0x800BF841), 1}, {mem.u8(0x800BF809), 1}})},
          {"another step", {step, 5}, {}, {}, only({contact, 0})}});
}

TEST(ScriptedActorPhases, ArcsAndHolds) {
    // -3610 is 0xF1E6, so the entries for +0x32 and +0x30 describe the same y.
    const Values start = {{step, 1},
                          {self.s16(0x2E), 13866},
                          {self.s16(0x32), -3610},
                          {self.s16(0x36), 8131},
                          {self.s32(0x30), s32(0xF1E60000)},
                          {contact, 3}};
    // The way to the target is split into 94 moves, cut to whole units: 950 / 94 = 10, 190 / 94 =
    // 2 and 285 / 94 = 3. The first move is made in this same call, while moves still reads 94. y
    // gets its 2 and the speed of -12032, which is -47 units: -3610 + 2 - 47 = -3655.
    const Values set_out = {{self.s16(0x88), {14816, -3420, 8416}},
                            {moves, 94},
                            {step, 2},
                            {speed, -12032},
                            {self.s16(0x4E), {10, 2, 3}},
                            {self.s16(0x2E), 13876},
                            {self.s16(0x36), 8134},
                            {self.u16(0x58), 64},
                            {contact, 0},
                            {self.s32(0x30), s32(0xF1E80000) + (-12032 << 8)}};
    // resident_test decides only whether update is called here; the actor moves the same way with
    // either answer.
    play({"stage-d-01 stage-d-12", 0x801168C4, {self}, start},
         {{"sets out on the arc", {}, {}, {{resident_test, self}, {resident_8006CBA8, self + 0x2C}}, only(set_out)},
          {"in view", {}, {resident_test, 1}, {{resident_test}, {update, self}, {resident_8006CBA8}}, only(set_out)}});
    const Values arcing = {{step, 2}, {moves, 61}, {speed, 12100}, {self.s16(0x4E), {1, 1, 1}}};
    // The speed is capped at 12288, or 48 units a call, and byte 0 is set when 60 moves are left.
    // Contact and running out of moves end the arc alike: no further move, speed 0, and 15 calls
    // to hold in step 3.
    play({"stage-d-01 stage-d-12", 0x801168C4, {self}, arcing},
         {{"halfway", {}, {}, {{resident_test}, {resident_8006CBA8}}, {{moves, 60}, {self.u8(0), 1}, {speed, 12288}}},
          {"stopped",
           {contact, 1},
           {},
           {{resident_test}, {follow, self}, {resident_8006CBA8}},
           only({{moves, 15}, {speed, 0}, {step, 3}, {contact, 0}})},
          {"at the end",
           {moves, 0},
           {},
           {{resident_test}, {follow}, {resident_8006CBA8}},
           only({{moves, 15}, {speed, 0}, {step, 3}})}});
    const Values holding = {{step, 3}, {moves, 2}, {speed, 8000}};
    // The cap is 8192 here, or 32 units a call. An answer of 0 from resident_test stops the fall
    // but not the count, so the hold ends on time out of view as well. The last call still falls,
    // then clears step so that the drop begins with its placing, and clears the two bytes that
    // were set at the start of the arc.
    play({"stage-d-01 stage-d-12", 0x801168C4, {self}, holding, {resident_test, 1}},
         {{"holds",
           {},
           {},
           {{resident_test}, {update}, {follow, self}},
           only({{moves, 1}, {speed, 8192}, {self.s32(0x30), 8192 << 8}})},
          {"held", {contact, 1}, {}, {{resident_test}, {update}}, only({{moves, 1}, {speed, 0}, {contact, 0}})},
          {"out of view", {}, {resident_test, 0}, {{resident_test}}, only({moves, 1})},
          {"hands over to the drop",
           {moves, 1},
           {},
           {{resident_test}, {update}, {follow}, {resident_80042310}, {resident_8006E1E4}},
           only({{moves, 0},
                 {speed, 8192},
                 {self.s32(0x30), 8192 << 8},
                 {phase, 1},
                 {step, 0},
                 {mem.u8(0x800BF841), 0},
                 {mem.u8(0x800BF809), 0}})}});
}

TEST(ScriptedActorPhases, Drops) {
    // Step 0 puts the actor at the x and z the arc aimed for, so rounding in the arc's moves does
    // not carry over. Falling adds 12288 << 8, or 48 units: 0xF0000000 becomes 0xF0300000. A y
    // past -1375 is set back to it, as -1374 shows, and step 2 then keeps the actor there. Nonzero
    // contact stops the fall for one call and is cleared, so it has to be set again to hold the
    // actor up.
    play({"stage-d-01", 0x80116CC4, {self}, {{self.u32(0xC0), linked}, {contact, 4}}},
         {{"is placed",
           {},
           {},
           {{follow, self}, {resident_test, self}},
           only({{self.s16(0x2E), 14816},
                 {self.s16(0x32), -3450},
                 {self.s16(0x36), 8416},
                 {self.s16(0xB8), {0x1800, 0x2000, 0x1800}},
                 {step, 1},
                 {self.u8(0), 1},
                 {self.u16(0x58), 0},
                 {speed, 0},
                 {linked.s16(0x38), {0x1000, 0x1000, 0x1000}},
                 {contact, 0}})},
          {"reaches the floor",
           {{step, 1}, {self.s16(0x32), -1374}},
           {},
           {{resident_test}},
           only({{self.s16(0x32), -1375}, {step, 2}, {contact, 0}})},
          {"falls",
           {{step, 1}, {speed, 12200}, {contact, 0}, {self.s32(0x30), s32(0xF0000000)}},
           {resident_test, 1},
           {{resident_test}, {update}, {follow}},
           only({{speed, 12288}, {self.s32(0x30), s32(0xF0300000)}})},
          {"held up",
           {{step, 1}, {speed, 12200}, {self.s32(0x30), s32(0xF0000000)}},
           {resident_test, 1},
           {{resident_test}, {update}},
           only({{speed, 0}, {contact, 0}})},
          {"lies", {step, 2}, {resident_test, 1}, {{resident_test}, {update}}, only({contact, 0})}});
}

TEST(ScriptedActorBehaviour, SetsUpRunsAndHandsOver) {
    constexpr Address prepare = 0x8004BEF4, set_up_gate = 0x80051B70, ask = 0x80040C00, cue = 0x80040B48,
                      give = 0x8004D4C4, collected = 0x8004B0D8, release = 0x8007A624;
    // The 0xEE bytes make it visible that set-up writes zeros to +0x54 through +0x59 and to
    // contact.
    const Values phased = {{self.u8(3), 1}, fill(self + 0x54, 6, 0xEE), {contact, 0xEE}};
    // Set-up goes to state 1 whatever the variant, even when set_up_gate answers nonzero and
    // nothing else is written. Sequence 4 means the arc has already set out, so phase starts at 1.
    // The hand-over needs state 2, variant 1, byte +0x05 at 0 and an answer from ask that is not
    // negative. It returns to state 1 with phase 2, so that the next run reaches the closing.
    play({"stage-d-01", 0x80117228, {self}, {}},
         {{"first variant", {}, {}, {{prepare, self}}, only({self.u8(4), 1})},
          {"second variant",
           phased,
           {},
           {{set_up_gate, self, 1, 2}},
           only({{self.u16(0x80), {40, 80, 75, 115}}, {self.u16(0x54), {0, 0, 0}}, {contact, 0}, {self.u8(4), 1}})},
          {"second variant after the arc", {phased, {sequence, 4}}, {}, {{set_up_gate}}, {{phase, 1}, {self.u8(4), 1}}},
          {"second variant without its model", phased, {set_up_gate, 1}, {{set_up_gate}}, only({self.u8(4), 1})},
          {"no variant", {self.u8(3), 2}, {}, {}, only({self.u8(4), 1})},
          {"runs the script", {self.u8(4), 1}, {}, {{script, self}}, only()},
          {"script over", {{self.u8(4), 1}, {phase, 1}}, {}, {}, only()},
          {"runs the phase", {{self.u8(4), 1}, {self.u8(3), 1}}, {}, {{select, self}}, only()},
          {"hands over",
           {{self.u8(4), 2}, {self.u8(3), 1}, {self.u8(6), 4}},
           {},
           {{ask, 6}, {cue, 7}, {give, 41, 1}, {collected, self}},
           only({{phase, 2}, {self.u8(4), 1}, {self.u8(5), 0}, {self.u8(6), 0}, {sequence, 6}})},
          {"not yet", {{self.u8(4), 2}, {self.u8(3), 1}}, {ask, -1}, {{ask}}, only()},
          {"busy", {{self.u8(4), 2}, {self.u8(3), 1}, {self.u8(5), 1}}, {}, {}, only()},
          {"first variant waits", {self.u8(4), 2}, {}, {}, only()},
          {"released", {self.u8(4), 3}, {}, {{release, self}}, only()},
          {"beyond", {self.u8(4), 4}, {}, {}, only()}});
    // The hand-over is entered directly. It checks +0x05 and the answer of ask itself, but leaves
    // the state and the variant to its caller: neither is set here.
    play({"stage-d-01", 0x801175A8, {self}, {self.u8(6), 4}},
         {{"hands over",
           {},
           {},
           {{ask, 6}, {cue, 7}, {give, 41, 1}, {collected, self}},
           only({{phase, 2}, {self.u8(4), 1}, {self.u8(5), 0}, {self.u8(6), 0}, {sequence, 6}})},
          {"not yet", {}, {ask, -5}, {{ask}}, only()},
          {"busy", {self.u8(5), 3}, {}, {}, only()}});
}

TEST(ScriptedActorScript, WaitsForEachCue) {
    constexpr Address place = 0x8004BD64, part_set_up = 0x80051B04, hand_4F4 = 0x8004D4F4, request = 0x8004BD04,
                      pass_on = 0x8004BEA8, collected = 0x8004B0D8, give = 0x8004D4C4;
    // Byte +0x05 is the script's step number in variant 0, whereas in variant 1 a nonzero value
    // blocks the hand-over.
    constexpr Place number = self.u8(5), parked = mem.u32(0x800BF860);
    // The script jumps through the words at 0x801096EC by its step number, so they must be in
    // memory; the last row shows control going to whatever address stands there. holder has hand
    // and grip at the opposite offsets from the main record, so the order of the arguments tells
    // which record was read.
    const Values scene_ = {
        {mem.u32(0x801096EC),
         {0x80116FA8, 0x80116FC4, 0x80117020, 0x80117090, 0x80117110, 0x80117188, 0x801171A4, 0x80117204}},
        {main_record.u32(0xDC), hand},
        {main_record.u32(0xD0), grip},
        {holder.u32(0xDC), grip},
        {holder.u32(0xD0), hand},
        {self.u32(0xC0), linked}};
    const Call on_main_actor = {place, self, 1, hand, grip, self + 0x88},
               on_holder = {place, self, 1, grip, hand, self + 0x88};
    // From step 3 on the actor is placed by the record in +0x10, which step 2 stores there from
    // the parked word.
    const Values held = {{self.u32(0x10), holder}};
    // Step 0 runs on through step 1 in the same call, hence number 2. Step 2 takes the parked
    // record at progress 12, clears its word and sets progress to 13. Step 3 forks: progress 7
    // leads to step 4, 17 to step 5. Step 4 ends at progress 10 once request answers nonzero, and
    // that answer goes to pass_on. The long way needs progress 20 and then 21 before step 7 gives
    // 97. Both ways end in state 3, the one that releases the actor.
    play({"stage-d-01", 0x80116F64, {self}, scene_},
         {{"sets its offset and goes on",
           {},
           {},
           {on_main_actor, {show, self}},
           only({{self.u16(0x88), {0, 96, 0}}, {self.u8(1), 1}, {number, 2}})},
          {"waits while 0x800BF80B is 99",
           {{number, 1}, {mem.u8(0x800BF80A), 1}, {mem.u8(0x800BF80B), 99}},
           {},
           {on_main_actor, {show}},
           only({self.u8(1), 1})},
          {"another id", {{number, 1}, {mem.u8(0x800BF80A), 1}}, {}, {etc}, only({{self.u8(1), 1}, {number, 2}})},
          {"takes the parked record",
           {{number, 2}, {progress, 12}, {parked, holder}},
           {},
           {{place, self, 0, hand, grip, self + 0x88}, {show}},
           only({{self.u8(1), 1}, {progress, 13}, {self.u32(0x10), holder}, {parked, 0}, {number, 3}})},
          {"waits for the first cue", {{number, 2}, {progress, 3}}, {}, {etc}, only({self.u8(1), 1})},
          {"short way",
           {held, {number, 3}, {progress, 7}},
           {},
           {on_holder, {show}, {part_set_up, linked, 1, 0}},
           only({{self.u8(1), 1}, {number, 4}})},
          {"long way",
           {held, {number, 3}, {progress, 17}},
           {},
           {on_holder, {show}, {part_set_up, linked, 1, 0}},
           only({{self.u8(1), 1}, {number, 5}})},
          {"ends the short way",
           {held, {number, 4}, {progress, 10}},
           {request, 5},
           {on_holder, {show}, {hand_4F4, 40, 1}, {request, self, 0, 0}, {pass_on, 40, 5}},
           only({{self.u8(1), 1}, {self.u8(4), 3}})},
          {"waits for its request",
           {held, {number, 4}, {progress, 10}},
           {},
           {on_holder, {show}, {hand_4F4}, {request}},
           only({self.u8(1), 1})},
          {"long way on", {{number, 5}, {progress, 20}}, {}, {}, only({number, 6})},
          {"long way waits", {{number, 5}, {progress, 21}}, {}, {}, only()},
          {"long way closes",
           {held, {number, 6}, {progress, 21}},
           {},
           {on_holder, {show}, {collected, self}},
           only({{self.u8(1), 1}, {number, 7}})},
          {"ends the long way", {number, 7}, {}, {{give, 97, 1}}, only({self.u8(4), 3})},
          {"beyond", {number, 8}, {}, {}, only()},
          {"a foreign step word",
           {{number, 0}, {mem.u32(0x801096EC), 0x80123456}},
           {},
           {},
           only(),
           any,
           any_stores(),
           {etc},
           0x80123456}});
}

}  // namespace
}  // namespace test
