/*
 * Runs a stage overlay's per-frame state routine and checks the calls it makes, their order and
 * the memory it leaves. The phase byte at +6 steers each run: 0 sets up and carries straight on
 * into 1, waiting; 2 is idling; 3 is the active phase that follows a press. Waiting gives way to
 * idling once bit 1 of +0x14A is clear, a press turns idling into active, and the timer running
 * out turns active back into idling. With bit 1 set, idling and active both fall back to waiting.
 * Table rows add their own values to shared ones, while one test keeps a single machine across
 * calls to follow the timer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// leap (0x8010A668) is stage L's "bob-at-level routine".
constexpr Address resident_80076D68 = 0x80076D68, resident_80053D90 = 0x80053D90,
                  resident_object_change_state = 0x80054D14, resident_80055E28 = 0x80055E28,
                  resident_80056878 = 0x80056878, resident_80056B48 = 0x80056B48, resident_80055D5C = 0x80055D5C,
                  resident_80055390 = 0x80055390, resident_800489E4 = 0x800489E4, resident_80074590 = 0x80074590,
                  leap = 0x8010A668, bobbing_state = 0x8010AB24;
// Bit 1 of byte_14A keeps the routine waiting. Bit 1 of byte_149 matters in that phase too: the
// change to state 221 is expected with both bits set and is absent when either is clear. When the
// probe answers nonzero, probe_code and probe_extra are copied to event_word and half_16C.
constexpr Place sub_state = self.u8(6), bob_state = self.u8(7), press_timer = self.u16(0x40),
                press_counter = self.u16(0x42), byte_149 = self.u8(0x149), byte_14A = self.u8(0x14A),
                event_word = self.u16(0x6A), half_16C = self.u16(0x16C), y = self.s16(0x32),
                pad_buttons = mem.u16(0x800E7E68), pad_action_mask = mem.u16(0x1F800170),
                frame_tick = mem.u16(0x1F80017C), probe_code = mem.u16(0x1F8001A6), probe_extra = mem.u16(0x1F8001A8);

// A press counts when the two words overlap: 0x0060 & 0x0020 leaves 0x0020, while 0x0040 & 0x0020
// leaves 0. Bit 0x0040 is down in both, so a routine that ignored the mask would fail the no_press
// rows.
const Values press{{pad_buttons, 0x0060}, {pad_action_mask, 0x0020}},
    no_press{{pad_buttons, 0x0040}, {pad_action_mask, 0x0020}};
// The second argument is the object's y taken as a signed halfword, so a table that expects this
// list has to give y as -4.
const Calls probed{{resident_800489E4, self, -4}};

// The calls after resident_80056878, by phase: the bob-at-level routine runs after resident_80056B48 and
// resident_80055D5C while waiting, before them otherwise.
const Calls wait_tail{
    {resident_80056B48, self, 1}, {resident_80055D5C, self}, {leap, self, 0}, {resident_80055390, self}, probed};
// The selector passed to leap is 0 while idling and 1 while active.
Calls bob_first(int selector) {
    return {{leap, self, selector},
            {resident_80056B48, self, 1},
            {resident_80055D5C, self},
            {resident_80055390, self},
            probed};
}

// Set-up does not return before waiting begins, so one call shows both sets of calls. The record
// is filled with 0xEE first, so that a field expected to be 0 has to be written. byte_14A reaches
// resident_80056878 whole, not just its tested bit: 0xFD arrives as 0xFD.
TEST(BobbingState, SetsUpAndWaits) {
    play({"stage-l-01", bobbing_state, {self}, {{y, -4}, {frame_tick, 1}}},
         {
             {"set-up runs on into the wait",
              {fill(self, 0x190, 0xEE), {y, -4}, {sub_state, 0}, {byte_14A, 2}, {byte_149, 2}},
              {},
              {{resident_80076D68, self},
               {resident_80053D90, self, with({{s0, self}, {s1, 1}})},
               {resident_object_change_state, self, 220, 4},
               {resident_80055E28, self, 1},
               {resident_object_change_state, self, 221, 6},
               {resident_80056878, self, 2, 0},
               wait_tail},
              {},
              any,
              {{self.u8(0x16A), 0},
               {self.u16(0x50), 0},
               {self.u16(0x58), 0},
               {self.u8(0x145), 0},
               {self.u8(0x17B), 1},
               {self.u8(0x181), 1},
               {self.u8(0x146), 0},
               {bob_state, 0},
               {sub_state, 1},
               {half_16C, 0},
               {event_word, 0}}},
             {"bit 1 of +0x14A clear: on to idling",
              {{sub_state, 1}, {byte_14A, 0xFD}, {byte_149, 2}},
              {},
              {{resident_80076D68, self}, {resident_80055E28, self, 1}, {resident_80056878, self, 0xFD, 0}, wait_tail},
              {{sub_state, 2}}},
             {"bit 1 of +0x14A set, bit 1 of +0x149 clear: no state change",
              {{sub_state, 1}, {byte_14A, 2}, {byte_149, 0xFD}},
              {},
              {{resident_80076D68, self}, {resident_80055E28, self, 1}, {resident_80056878, self, 2, 0}, wait_tail},
              {{sub_state, 1}}},
             {"the probe answers",
              {{sub_state, 1},
               {byte_14A, 2},
               {event_word, 9},
               {half_16C, 9},
               {probe_code, 0x8312},
               {probe_extra, 0x4455}},
              {resident_800489E4, 1},
              {etc, probed},
              {{event_word, 0x8312}, {half_16C, 0x4455}}},
             {"the probe answers 0: both cleared",
              {{sub_state, 1},
               {byte_14A, 2},
               {event_word, 9},
               {half_16C, 9},
               {probe_code, 0x8312},
               {probe_extra, 0x4455}},
              {},
              {etc, probed},
              {{event_word, 0}, {half_16C, 0}}},
             {"no such phase", {{sub_state, 4}, {byte_14A, 2}}, {}, {{resident_80076D68, self}}, only()},
         });
}

TEST(BobbingState, IdlesUntilAPress) {
    // Idling requests state 219 on each frame it stays clear of waiting. The fall back to waiting
    // requests 220 in its place, so that row spells out its own calls.
    const Calls idle_head{
        {resident_80076D68, self}, {resident_80055E28, self, 1}, {resident_object_change_state, self, 219, 6}};
    // Tick 1 is off the idle period, which keeps resident_80074590 out of these lists. The old
    // timer 3 and counter 5 show that a press out of idling sets 8 and 1 outright instead of
    // adding to them. The new counter is also the third argument of resident_80056878.
    play({"stage-l-01", bobbing_state, {self}, {{y, -4}, {sub_state, 2}, {frame_tick, 1}}},
         {
             {"a press starts the active phase",
              {press, {press_timer, 3}, {press_counter, 5}},
              {},
              {idle_head, {resident_80056878, self, 0, 1}, bob_first(0)},
              {{sub_state, 3}, {press_timer, 8}, {press_counter, 1}}},
             {"buttons outside pad_action_mask",
              no_press,
              {},
              {idle_head, {resident_80056878, self, 0, 0}, bob_first(0)},
              {{sub_state, 2}}},
             {"bit 1 of +0x14A set: back to waiting, the press ignored",
              {press, {byte_14A, 2}},
              {},
              {{resident_80076D68, self},
               {resident_80055E28, self, 1},
               {resident_object_change_state, self, 220, 6},
               {resident_80056878, self, 2, 0},
               bob_first(0)},
              only({{sub_state, 1}, {event_word, 0}, {half_16C, 0}})},
         });
}

TEST(BobbingState, AnswersFurtherPresses) {
    // The active phase calls resident_80076D68 twice per frame, where the other phases call it
    // once.
    const Calls active_head{{resident_80076D68, self}, {resident_80076D68, self}, {resident_80055E28, self, 1}};
    // A press sets the timer to 8 and the same call counts it down, hence 7. The counter goes from
    // 0xFFFE to 0xFFFF and is passed on as a signed halfword, -1. A timer of 1 reaches 0 and
    // returns to idling within one call. The fall back to waiting comes ahead of both the press
    // and the countdown, so its timer stays at 1.
    play(
        {"stage-l-01", bobbing_state, {self}, {{y, -4}, {sub_state, 3}, {frame_tick, 1}, {press_timer, 3}}},
        {
            {"a press renews the timer and counts",
             {press, {press_counter, 0xFFFE}},
             {},
             {active_head, {resident_80056878, self, 0, -1}, bob_first(1)},
             {{sub_state, 3}, {press_timer, 7}, {press_counter, 0xFFFF}}},
            {"no press",
             no_press,
             {},
             {active_head, {resident_80056878, self, 0, 0}, bob_first(1)},
             {{press_timer, 2}, {sub_state, 3}}},
            {"the timer runs out", {no_press, {press_timer, 1}}, {}, {etc}, {{press_timer, 0}, {sub_state, 2}}},
            {"bit 1 of +0x14A set: back to waiting, the timer kept",
             {press, {byte_14A, 2}, {press_timer, 1}},
             {},
             {active_head, {resident_object_change_state, self, 220, 6}, {resident_80056878, self, 2, 0}, bob_first(1)},
             only({{sub_state, 1}, {event_word, 0}, {half_16C, 0}})},
        });
}

// The ticks fit a period of 15 while idling and 7 while active. 65535 is 15 * 4369, so idling
// makes the call; read as a signed -1 it would leave a remainder. For the active phase 65535 is 7
// * 9362 + 1, so no call is made.
TEST(BobbingState, CallsResident80074590OnTicksOfItsPeriod) {
    // The call is expected last, after the probe. Rows without it end their list at the probe, so
    // a stray call would show. No button is pressed and the timer starts at 5, which keeps the
    // active rows from running out.
    const auto at_tick = [](const char* name, int phase, int given, bool calls_80074590) {
        return Row{name,
                   {{sub_state, phase}, {frame_tick, given}, no_press, {press_timer, 5}},
                   {},
                   calls_80074590 ? Calls{etc, probed, {resident_80074590, 51, 0, 0}} : Calls{etc, probed}};
    };
    play({"stage-l-01", bobbing_state, {self}, {{y, -4}}}, {
                                                               at_tick("idle, tick 0", 2, 0, true),
                                                               at_tick("idle, tick 30", 2, 30, true),
                                                               at_tick("idle, tick 14", 2, 14, false),
                                                               at_tick("idle, tick 65535", 2, 65535, true),
                                                               at_tick("active, tick 0", 3, 0, true),
                                                               at_tick("active, tick 14", 3, 14, true),
                                                               at_tick("active, tick 15", 3, 15, false),
                                                               at_tick("active, tick 65535", 3, 65535, false),
                                                               at_tick("waiting makes none", 1, 0, false),
                                                           });
}

// Follows one press through successive calls on the same machine, so each frame starts from what
// the previous one stored.
TEST(BobbingState, ActivePhaseEndsEightFramesAfterItsPress) {
    Machine machine("stage-l-01");
    const Record actor = machine.record();
    machine.given({{actor.u8(6), 2}, {pad_buttons, 0x20}, {pad_action_mask, 0x20}, {frame_tick, 1}});
    machine.call(bobbing_state, actor);
    EXPECT_THAT(machine, Holds({{actor.u8(6), 3}, {actor.u16(0x40), 8}}));
    // The button has to be released here, or each later frame would renew the timer to 7 and the
    // phase would not end.
    machine.given({{pad_buttons, 0}});
    // Frames 1 to 7 leave the timer at 7 down to 1, still in the active phase.
    for (int frame = 1; frame < 8; ++frame) {
        machine.call(bobbing_state, actor);
        EXPECT_THAT(machine, Holds({{actor.u8(6), 3}, {actor.u16(0x40), 8 - frame}})) << "frame " << frame;
    }
    // The eighth call takes the timer from 1 to 0 and returns to idling at once.
    machine.call(bobbing_state, actor);
    EXPECT_THAT(machine, Holds({{actor.u8(6), 2}, {actor.u16(0x40), 0}}));
}

TEST(BobbingState, SameCodeInStageD) {
    // The resident addresses are the same as in stage L; the routine and its leap counterpart at
    // 0x8010A33C lie elsewhere. Tick 7 is a multiple of the active period, so resident_80074590 is
    // called too.
    play({"stage-d-09", 0x8010A7F8, {self}, {{y, -4}, {sub_state, 3}, {frame_tick, 7}, {press_timer, 3}}},
         {{"active phase",
           press,
           {},
           {{resident_80076D68, self},
            {resident_80076D68, self},
            {resident_80055E28, self, 1},
            {resident_80056878, self, 0, 1},
            {0x8010A33C, self, 1},
            {resident_80056B48, self, 1},
            {resident_80055D5C, self},
            {resident_80055390, self},
            probed,
            {resident_80074590, 51, 0, 0}},
           {{press_timer, 7}, {press_counter, 1}}}});
}

TEST(BobbingState, EntryWrapperAndThreeCallCore) {
    // The wrapper passes self on and returns the routine's answer, 9. The second row enters at
    // 0x8010B408 instead, hands a1 to leap as the selector and returns what resident_80055D5C
    // answered. Here leap runs between the other two calls, an order that neither wait_tail nor
    // bob_first has.
    play({"stage-l-01 stage-l-02", 0x8010B3E8, {self}},
         {
             {"wrapper", {}, {{bobbing_state, 9}}, {{bobbing_state, self}}, only(), 9},
             {"the three-call core",
              {{a1, 7}},
              {{resident_80055D5C, 5}},
              {{resident_80056B48, self, 1}, {leap, self, 7}, {resident_80055D5C, self}},
              only(),
              5,
              {},
              {etc},
              caller,
              0x8010B408},
         });
}

}  // namespace
}  // namespace test
