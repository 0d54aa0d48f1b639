/*
 * Checks the top routine that runs an actor once, choosing by the main state at +4 which
 * dispatcher to call. Around that call it replaces the two controller words with zeros or
 * substitutes, then puts the live words back. The gate byte and a progress byte decide what the
 * dispatcher sees. A second test runs two relocated copies of the routine, each with its own table
 * and dispatchers.
 */
#include <tuple>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_actor = 0x80112220, load_dispatch_words = 0x80111884, dispatch_second = 0x80111B10,
                  resident_800597AC = 0x800597AC, resident_80058648 = 0x80058648;
constexpr Place main_state = self.u8(4), pad_buttons = mem.u16(0x800E7E68), pad_state_button_word = mem.u16(0x800ECF54),
                pad_state_kind = mem.u16(0x800ECF48), axis_x = mem.u8(0x800ECF52), axis_y = mem.u8(0x800ECF53),
                progress_800BF80F = mem.u8(0x800BF80F), object_gate_byte = mem.u8(0x1F800137),
                substitute_pad_buttons = mem.u16(0x1F800166), substitute_button_word = mem.u16(0x1F800190);

// The table sends main state 0 to its own call, 1 and 2 to the dispatchers, and 3 and 4 to one
// shared address. Live and substitute words all differ, so a row can tell which of them a
// dispatcher was given.
const Values pad{{mem.u32(0x80109440), {0x80112268, 0x8011227C, 0x801122E4, 0x80112364, 0x80112364}},
                 {pad_buttons, 0x1234},
                 {pad_state_button_word, 0x5678},
                 {pad_state_kind, 7},
                 {axis_x, 0x40},
                 {axis_y, 0x50},
                 {substitute_pad_buttons, 0x11},
                 {substitute_button_word, 0x22}};
// The axis bytes are not part of this: the routine puts back the two words, but axes that it
// zeroed stay 0.
const Values restored{{pad_buttons, 0x1234}, {pad_state_button_word, 0x5678}};

TEST(ActorSetTop, ChoosesADispatcherAndTheControllerWordsItSees) {
    // The first dispatcher sees the live words unless the progress byte or the gate is set, and
    // then it sees zeros. The second never sees the live ones: it gets 0x11 and 0x22 with the gate
    // set and zeros with it clear. Axes are cleared for pad kind 7 but left at 0x40 for kind 4.
    // The restored values come from before the call, so the 0x99 that a dispatcher writes is
    // replaced by 0x1234. Main state 5 lies past the five words and does nothing.
    play({"stage-f-01", run_actor, {self}, pad},
         {
             {"first dispatcher: live",
              {main_state, 1},
              {},
              {{load_dispatch_words, self,
                with({{pad_buttons, 0x1234}, {pad_state_button_word, 0x5678}, {axis_x, 0x40}})},
               {resident_800597AC, self}},
              restored},
             {"first dispatcher, with progress byte 0x800BF80F set",
              {{main_state, 1}, {progress_800BF80F, 1}},
              {},
              {{load_dispatch_words, self,
                with({{pad_buttons, 0}, {pad_state_button_word, 0}, {axis_x, 0}, {axis_y, 0}})},
               resident_800597AC},
              restored + Values{{axis_x, 0}, {axis_y, 0}}},
             {"first dispatcher, the gate set, with a pad of no axes",
              {{main_state, 1}, {object_gate_byte, 2}, {pad_state_kind, 4}},
              {},
              {{load_dispatch_words, self, with({{pad_buttons, 0}, {pad_state_button_word, 0}, {axis_x, 0x40}})},
               resident_800597AC},
              restored},
             {"second dispatcher, the gate set: the substitutes",
              {{main_state, 2}, {object_gate_byte, 1}},
              {},
              {{dispatch_second, self, with({{pad_buttons, 0x11}, {pad_state_button_word, 0x22}, {axis_x, 0}})},
               {resident_800597AC, self}},
              restored + Values{{axis_x, 0}, {axis_y, 0}}},
             {"second dispatcher, the gate clear: both words 0",
              {main_state, 2},
              {},
              {{dispatch_second, self, with({{pad_buttons, 0}, {pad_state_button_word, 0}})}, resident_800597AC},
              restored},
             {"what a dispatcher leaves in the words is undone",
              {main_state, 2},
              {dispatch_second, [](Machine& m) { m.set(pad_buttons, 0x99); }},
              {dispatch_second, resident_800597AC},
              restored},
             {"main state 0", {main_state, 0}, {}, {{resident_80058648, self, 0}}, only()},
             {"main state 3 does nothing", {main_state, 3}, {}, {}, only()},
             {"past the table", {main_state, 5}, {}, {}, only()},
         });
}

// Stage G's copy lies 0x2BE4 lower with its table at 0x80109270 and runs 0x8010ED88 and 0x8010F01C; stage I's lies
// 0x2BCC lower with its table at 0x80109290 and runs 0x8010ED6C and 0x8010EF80.
TEST(ActorSetTop, CopiesRunTheirOwnDispatchers) {
    // Entry and case addresses move by the shift, for example 0x80112220 - 0x2BE4 = 0x8010F63C.
    // The dispatchers do not: 0x80111884 - 0x2BE4 would be 0x8010ECA0, not 0x8010ED88, so they are
    // listed separately.
    for (const auto& [modules, shift, table, first_dispatcher, second_dispatcher] :
         {std::tuple{"stage-g-01", 0x2BE4u, 0x80109270u, 0x8010ED88u, 0x8010F01Cu},
          std::tuple{"stage-i-01", 0x2BCCu, 0x80109290u, 0x8010ED6Cu, 0x8010EF80u}}) {
        // Word 0 of the table can stay 0 because these rows use main states 1 and 2. The resident
        // routine keeps its address in both copies.
        play({modules, run_actor - shift, {self}, {{mem.u32(table), {0, 0x8011227C - shift, 0x801122E4 - shift}}}},
             {
                 {"the first dispatcher's path",
                  {main_state, 1},
                  {},
                  {{first_dispatcher, self}, {resident_800597AC, self}}},
                 {"the second dispatcher's path",
                  {main_state, 2},
                  {},
                  {{second_dispatcher, self}, {resident_800597AC, self}}},
             });
    }
}

}  // namespace
}  // namespace test
