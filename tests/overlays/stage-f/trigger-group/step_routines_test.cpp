/*
 * Checks the small step routines that decide whether and when a longer trigger routine runs for an
 * object. Seven of them pass their call straight on, one first tests two progress values, and two
 * choose by the object's step_state. The longer routines are replaced by set answers, so the cases
 * see only which one is called, with what arguments, and whether its answer comes back unchanged.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), main_actor{0x800E7E80};
constexpr Address six_step_sequence = 0x801199C0, timed_trigger = 0x80119C84, gated_sequence = 0x80119DA0;
constexpr Address resident_8004ED94 = 0x8004ED94, resident_80074590 = 0x80074590, conditional_step = 0x8011A9A0,
                  watch_step = 0x8011A89C, switch_over = 0x8011AA0C;
// step_state picks the routine that runs, and sub_state is that routine's own position. Routines
// that take turns on one object share sub_state, so it must be reset when one replaces another.
constexpr Place step_state = self.u8(5), sub_state = self.u8(6), trigger_code = main_actor.u16(0x6A);

TEST(TriggerSteps, ThePlainStepHandsOnItsArgumentsAndAnswer) {
    // Seven entry points with the same behaviour; SCOPED_TRACE adds the entry address to a failure
    // message, since the case names are the same for each.
    for (const Address entry : {0x8011A83C, 0x8011A85C, 0x8011A87C, 0x8011A980, 0x8011A9EC, 0x8011AAFC, 0x8011AB1C}) {
        SCOPED_TRACE(entry);
        // The return address is checked too: on MIPS a jal leaves its own address + 8 in ra, so
        // entry + 0x10 puts the call at entry + 8, for example 0x8011A84C for 0x8011A83C.
        play({"stage-f-01", entry, {self, 5, 6, 7}, {}, {six_step_sequence, 1}},
             {
                 {"done", {}, {}, {{six_step_sequence, self, 5, 6, 7, with({ra, entry + 0x10})}}, only(), 1},
                 {"not yet", {}, {six_step_sequence, 0}, {six_step_sequence}, only(), 0},
             });
    }
}

TEST(TriggerSteps, TheConditionalStep) {
    // Either condition is enough. 0x1FF sets all nine bits below 0x200, so the first case proves
    // that only that bit counts, not a nonzero halfword.
    play({"stage-f-01", conditional_step, {self, 5}, {}, {six_step_sequence, 1}},
         {
             {"neither", {mem.u16(0x800BF89E), 0x1FF}, {}, {}, only(), 0},
             {"progress_800BF8D8 up", {mem.u8(0x800BF8D8), 1}, {}, {{six_step_sequence, self, 5}}, only(), 1},
             {"bit 0x200 of progress_800BF89E", {mem.u16(0x800BF89E), 0x200}, {}, {six_step_sequence}, only(), 1},
         });
}

TEST(TriggerSteps, TheWatchStep) {
    // At step_state 0 the two calls are made once per trigger: sub_state 1 blocks them until the
    // kind 0x2000 has left the trigger code. The number no longer matters by then, as 0x2007 holds
    // object 5 at sub_state 1.
    play({"stage-f-01", watch_step, {self, 0, 0x55}, {{self.u8(3), 5}, {trigger_code, 0x2005}}, {resident_80074590, 9}},
         {
             {"the trigger test passes",
              {},
              {},
              {{resident_8004ED94, 43, 65, main_actor}, {resident_80074590, 25, 0, 15}},
              only({sub_state, 1}),
              9},
             {"another number", {trigger_code, 0x2004}, {}, {}, only(), 4},
             {"another kind", {trigger_code, 0x1005}, {}, {}, only(), 5},
             {"busy", {main_actor.u8(0x17B), 2}, {}, {}, only(), 1},
             {"sub-state 1, the group's kind still in the trigger code",
              {{sub_state, 1}, {trigger_code, 0x2007}},
              {},
              {},
              only(),
              0x2000},
             {"sub-state 1, another kind",
              {{sub_state, 1}, {trigger_code, 0x1005}},
              {},
              {},
              only({sub_state, 0}),
              0x1000},
             {"past the sub-states", {sub_state, 2}, {}, {}, only(), 1},
             {"the gated sequence", {step_state, 1}, {gated_sequence, 6}, {{gated_sequence, self}}, only(), 6},
             {"past the states", {step_state, 3}, {}, {}, only(), 1},
         });
}

TEST(TriggerSteps, TheSwitchOverStep) {
    // The way from the timed trigger to the six-step sequence is step_state 0, 2, 1. State 2 waits
    // for byte 0x1F800137 to be 0, then ends the linked object and clears handle, sub_state and
    // timer. Without that, a sub_state of 1 left by the timed trigger would start the sequence at
    // its step 1. The stores are checked in order: the object is ended before its handle is lost.
    play({"stage-f-01", switch_over, {self}, {}, {{timed_trigger, 4}, {six_step_sequence, 1}}},
         {
             {"progress byte 0x800BF873 set", {mem.u8(0x800BF873), 7}, {}, {}, only(), 7},
             {"the timed trigger routine", {}, {}, {{timed_trigger, self}}, only(), 4},
             {"bit 0x04 of +0x174", {main_actor.u8(0x174), 4}, {}, {}, only({step_state, 2}), 2},
             {"the six-step sequence while bit 0x04 is set",
              {{step_state, 1}, {main_actor.u8(0x174), 4}},
              {},
              {{six_step_sequence, self}},
              only(),
              1},
             {"at 1 with bit 0x04 clear, back to 0", {step_state, 1}, {}, {}, only({step_state, 0}), 0},
             {"object_gate_byte set", {{step_state, 2}, {mem.u8(0x1F800137), 3}}, {}, {}, only(), 3},
             {.name = "object_gate_byte clear, in order",
              .given = {{step_state, 2}, {sub_state, 4}, {self.u16(0x40), 9}, {self.u32(0x14), linked}},
              .calls = {},
              .result = linked,
              .stores = {{linked.u8(4), 2}, {self.u32(0x14), 0}, {step_state, 1}, {sub_state, 0}, {self.u16(0x40), 0}}},
             {"no linked object",
              {{step_state, 2}, {sub_state, 4}, {self.u16(0x40), 9}},
              {},
              {},
              only({{step_state, 1}, {sub_state, 0}, {self.u16(0x40), 0}}),
              0},
             {"past the states", {step_state, 9}, {}, {}, only(), 0x1F800000},
         });
}

}  // namespace
}  // namespace test
