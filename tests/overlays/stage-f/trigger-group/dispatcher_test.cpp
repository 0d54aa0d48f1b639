/*
 * Checks how one routine serves a group of numbered objects: byte +4 selects set-up, running,
 * idling or release, and byte +3 selects what is particular to the number. Set-up waits for a gate
 * call to answer zero, writes values common to the group, then jumps through one table; running
 * frames jump through a second. Some frame steps act by themselves, while others pass the object
 * to a longer sequence, and these cases check which sequence is chosen and in what order it is
 * called. State and step carry progress from one frame to the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), linked = record(2), main_actor{0x800E7E80};
constexpr Address dispatcher = 0x8011A398;
constexpr Address set_up_gate = 0x80051B70, resident_80051B04 = 0x80051B04, update = 0x800517F8,
                  resident_test = 0x8007778C, release = 0x8007A624, resident_8004ED94 = 0x8004ED94,
                  resident_80074590 = 0x80074590;
// Each of these receives the object itself. Here it matters just that the right one is called; the
// gated sequence and the branching machine have their own cases in gated_and_branching_test.cpp.
constexpr Address six_steps = 0x801199C0, timed_link = 0x80119C84, gated_sequence = 0x80119DA0, branching = 0x80119F74,
                  sequence_phase_only = 0x8011A174;
// The called sequences use these bytes too: the gated sequence advances +6 and the branching
// machine advances +5. Changing what a frame step stores in them can therefore restart or skip
// part of a sequence.
constexpr Place main_state = self.u8(4), state = self.u8(5), step = self.u8(6), number = self.u8(3);
// The trigger code holds a kind in its top four bits and a number in its low byte. For number 1,
// 0x2101 is a trigger, 0x3001 fails on the kind and 0x2004 on the number.
constexpr Place code = main_actor.u16(0x6A), inside = mem.u8(0x800BF816), progress_800BF873 = mem.u8(0x800BF873),
                gate = mem.u8(0x1F800137);

/// Numbers 1 to 5 take the set-up steps in order, numbers 1 to 6 the frame steps.
const Values tables{
    {mem.u32(0x801096B0), {0x8011A464, 0x8011A4C8, 0x8011A4EC, 0x8011A544, 0x8011A57C}},
    {mem.u32(0x801096E0), {0x8011A5C0, 0x8011A694, 0x8011A6A4, 0x8011A6E0, 0x8011A7DC, 0x8011A7F4}},
    {self.u32(0xC0), part},
};

TEST(TriggerDispatcher, SetsUpOnceItsSetUpAnswersZero) {
    // What set-up writes whatever the number. Halfword +0x5A is copied from +0x56, and byte +0x28
    // keeps its old bits and gains 0x80, so 1 becomes 0x81.
    const Values common{{main_state, 1},         {self.u32(0x14), 0},   {self.u8(0xBF), 0},
                        {self.u16(0x5A), 0x123}, {self.u8(0x28), 0x81}, {part.u32(0x40), 0}};
    // The fields that set-up clears start out nonzero, so a missing clear shows. The common values
    // come first, and a numbered step may then replace one: byte +0xBF is cleared, then set to 1
    // for numbers 1 to 3. For number 2 that has to happen before resident_80051B04 is called.
    // Number 4 changes state and step only when 0x800BF816 is set and 0x800BF817 is 12; otherwise
    // the 7 in state survives. The last case swaps a table word and expects the jump to land on
    // it, which proves the address is read from the table.
    play({"stage-f-01",
          dispatcher,
          {self},
          tables
              + Values{{self.u16(0x56), 0x123},
                       {self.u8(0x28), 1},
                       {self.u32(0x14), linked},
                       {self.u8(0xBF), 1},
                       {part.u32(0x40), 7}}},
         {
             {"the set-up not done yet", {}, {set_up_gate, 1}, {{set_up_gate, self, 12, 0}}, only(), 1},
             {"number 0 takes the common set-up only", {}, {update, 5}, {set_up_gate, {update, self}}, only(common), 5},
             {"nor does number 13", {number, 13}, {}, {set_up_gate, update}, only(common)},
             {"set-up step 8011A464",
              {number, 1},
              {},
              {set_up_gate, {resident_80051B04, part, 12, 15}, update},
              only(common + Values{{self.u8(0x46), 1}, {self.u8(0xBF), 1}, {state, 0}})},
             {"set-up step 8011A464 with progress_800BF873 set, where the first area has changed",
              {{number, 1}, {progress_800BF873, 1}, {mem.u16(0x800BFE56), 2}},
              {},
              {set_up_gate, {resident_80051B04, part, 12, 58}, update},
              only(common + Values{{self.u8(0x46), 1}, {self.u8(0xBF), 1}, {state, 1}})},
             {"set-up step 8011A4C8",
              {number, 2},
              {},
              {set_up_gate, {resident_80051B04, part, 12, 13, with({{self.u8(0x46), 1}, {self.u8(0xBF), 1}})}, update},
              only(common + Values{{self.u8(0x46), 1}, {self.u8(0xBF), 1}})},
             {"set-up step 8011A4EC",
              {{number, 3}, {progress_800BF873, 1}, {self.u8(0x46), 1}, {self.u8(0x0D), 1}},
              {},
              {set_up_gate, {resident_80051B04, part, 12, 57}, update},
              only(common + Values{{self.u8(0x46), 0}, {self.u8(0xBF), 1}, {self.u8(0x0D), 5}, {part.u8(0x3F), 20}})},
             {"inside number 12, the sequence phase steps goes on inside",
              {{number, 4}, {inside, 1}, {mem.u8(0x800BF817), 12}, {state, 7}},
              {},
              {set_up_gate, update},
              only(common + Values{{state, 0}, {step, 2}})},
             {"inside another number",
              {{number, 4}, {inside, 1}, {mem.u8(0x800BF817), 4}, {state, 7}},
              {},
              {set_up_gate, update},
              only(common)},
             {"not inside",
              {{number, 4}, {mem.u8(0x800BF817), 12}, {state, 7}},
              {},
              {set_up_gate, update},
              only(common)},
             {"no set-up of its own", {number, 5}, {}, {set_up_gate, update}, only(common)},
             {.name = "a foreign word", .given = {{number, 1}, {mem.u32(0x801096B0), 0x80100000}}, .exit = 0x80100000},
         });
}

TEST(TriggerDispatcher, OtherMainStates) {
    // Numbers 0 and 13 have no frame step, so what remains is the closing work: byte +0x29 is
    // cleared on each running frame, but byte +1 only if 0x800BF816 is nonzero. The result follows
    // that byte, 4 in one case and 0 in the other. In main state 3 the answer of the release call
    // is passed back.
    play({"stage-f-01", dispatcher, {self}, tables},
         {
             {"idle", {main_state, 2}, {}, {}, only(), 3},
             {"unknown", {main_state, 4}, {}, {}, only(), 3},
             {"handed over", {main_state, 3}, {release, 8}, {{release, self}}, only(), 8},
             {"running without a frame step",
              {{main_state, 1}, {self.u8(0x29), 1}, {self.u8(1), 1}, {inside, 4}},
              {},
              {},
              only({{self.u8(0x29), 0}, {self.u8(1), 0}}),
              4},
             {"with byte 0x800BF816 clear the run gate stays",
              {{main_state, 1}, {number, 13}, {self.u8(0x29), 1}, {self.u8(1), 1}},
              {},
              {},
              only({self.u8(0x29), 0}),
              0},
         });
}

TEST(TriggerDispatcher, FrameSteps) {
    // Byte +0x29 starts at 1 because a running frame has to clear it, whichever step is taken.
    const Values running{{main_state, 1}, {self.u8(0x29), 1}};
    const Values triggered{{number, 1}, {code, 0x2101}};
    // The 0x55 is the third argument of the dispatcher itself. It turns up unchanged as the third
    // argument of resident_8004ED94, so the code in between must leave it alone. Numbers 1, 2 and
    // 4 do their step before resident_test, numbers 3, 5 and 6 after it; only number 1 is shown
    // going on to `update` when the answer is 1. Once number 1 has reacted, step 1 holds until the
    // kind leaves the trigger code, so another number's 0x2004 does not rearm it. Number 4 moves
    // between three states, and leaving state 2 requires the gate byte to be 0; a null link is
    // skipped, while a linked object gets 2 in its byte +4.
    play(
        {"stage-f-01", dispatcher, {self, 0, 0x55}, tables + running},
        {
            {"watch: a trigger gives the notice and the refusal, then the follow-up",
             triggered,
             {resident_test, 1},
             {{resident_8004ED94, 43, 65, 0x55}, {resident_80074590, 25, 0, 15}, {resident_test, self}, {update, self}},
             only({{step, 1}, {self.u8(0x29), 0}})},
            {"watch: another kind", {{number, 1}, {code, 0x3001}}, {}, {resident_test}, only({self.u8(0x29), 0})},
            {"watch: another number still in the trigger code keeps the trigger",
             {{number, 1}, {code, 0x2004}, {step, 1}},
             {},
             {resident_test},
             only({self.u8(0x29), 0})},
            {"watch: the trigger gone",
             {{number, 1}, {step, 1}},
             {},
             {resident_test},
             only({{step, 0}, {self.u8(0x29), 0}})},
            {"watch: the gated sequence", {{number, 1}, {state, 1}}, {}, {{gated_sequence, self}, resident_test}},
            {"watch: past its states", {{number, 1}, {state, 2}}, {}, {resident_test}},
            {"the branching machine", {number, 2}, {}, {{branching, self}, resident_test}},
            {"the conditional sequence phase steps only make the resident_test call",
             {number, 3},
             {resident_test, 1},
             {{resident_test, self}},
             only({self.u8(0x29), 0})},
            {"the conditional six-step sequence on progress_800BF8D8",
             {{number, 3}, {mem.u8(0x800BF8D8), 1}},
             {resident_test, 1},
             {resident_test, {six_steps, self}}},
            {"the conditional six-step sequence on bit 0x200 of progress_800BF89E",
             {{number, 3}, {mem.u16(0x800BF89E), 0x200}},
             {},
             {resident_test, six_steps}},
            {"switch-over: the timed link", {number, 4}, {}, {{timed_link, self}, resident_test}},
            {"switch-over: condition bit 0x04 set",
             {{number, 4}, {main_actor.u8(0x174), 4}},
             {},
             {resident_test},
             only({{state, 2}, {self.u8(0x29), 0}})},
            {"switch-over: the sequence phase steps while bit 0x04 is set",
             {{number, 4}, {state, 1}, {main_actor.u8(0x174), 4}},
             {},
             {{six_steps, self}, resident_test}},
            {"switch-over: grown again",
             {{number, 4}, {state, 1}},
             {},
             {resident_test},
             only({{state, 0}, {self.u8(0x29), 0}})},
            {"switch-over: the stage free, the linked object ends",
             {{number, 4}, {state, 2}, {step, 4}, {self.u16(0x40), 9}, {self.u32(0x14), linked}},
             {},
             {resident_test},
             only({{state, 1},
                   {step, 0},
                   {self.u16(0x40), 0},
                   {self.u32(0x14), 0},
                   {linked.u8(4), 2},
                   {self.u8(0x29), 0}})},
            {"switch-over: the stage free, no linked object",
             {{number, 4}, {state, 2}, {step, 4}, {self.u16(0x40), 9}},
             {},
             {resident_test},
             only({{state, 1}, {step, 0}, {self.u16(0x40), 0}, {self.u8(0x29), 0}})},
            {"switch-over: the stage held",
             {{number, 4}, {state, 2}, {gate, 2}},
             {},
             {resident_test},
             only({self.u8(0x29), 0})},
            {"switch-over: with progress_800BF873 set",
             {{number, 4}, {progress_800BF873, 1}},
             {},
             {resident_test},
             only({self.u8(0x29), 0})},
            {"the sequence phase steps", {number, 5}, {resident_test, 1}, {{resident_test, self}, {six_steps, self}}},
            {"the lighter sequence phase steps",
             {number, 6},
             {resident_test, 1},
             {{resident_test, self}, {sequence_phase_only, self}}},
            {.name = "a foreign word", .given = {{number, 1}, {mem.u32(0x801096E0), 0x80100000}}, .exit = 0x80100000},
        });
}

}  // namespace
}  // namespace test
