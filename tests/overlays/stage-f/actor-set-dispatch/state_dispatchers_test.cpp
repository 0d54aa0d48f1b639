/*
 * Checks two dispatchers that jump through a table on the state byte at +5 and run one step of the
 * chosen behaviour. The helpers fill a table with a single handler, so that a test can drive that
 * handler directly. Handlers share the sub-state at +6, the byte at 0x800BF80E and the gate byte
 * at 0x1F800137. In the first dispatcher a set gate moves the actor to main state 4; in the
 * second, handlers wait while the gate is set and move on once it clears.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The actor reaches its parent through the pointer at +0x10, which both table helpers supply.
constexpr Record self = record(0), parent = record(1);
constexpr Address load_dispatch_words = 0x80111884, dispatch_second = 0x80111B10, resident_80076D68 = 0x80076D68,
                  resident_object_change_state = 0x80054D14, stand = 0x8010FC30, push_parent = 0x801103D8,
                  progress_flag_state = 0x80110850, probe_ground = 0x8010DF90, resident_80074590 = 0x80074590,
                  turn_to_angle = 0x8010E728, resident_80061A7C = 0x80061A7C;
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                fast_mode = self.u8(0x165), object_gate_byte = mem.u8(0x1F800137), action_done = mem.u8(0x800BF80E),
                substitute_pad_buttons = mem.u16(0x1F800166), substitute_button_word = mem.u16(0x1F800190),
                hand_over_pause = self.u8(0x180);

/// The first dispatcher's table, every state leading to `handler`.
Values first_table(Address handler) {
    // The state picks one of these words, so giving them the same address reaches the handler
    // whichever of states 0 to 3 a row sets. The parent pointer is needed because the release
    // writes the parent's +0x2B through it.
    return {{mem.u32(0x80109260), {handler, handler, handler, handler}}, {self.u32(0x10), parent}};
}
Values second_table(Address handler) {
    return {{mem.u32(0x80109350), {handler, handler, handler, handler}}, {self.u32(0x10), parent}};
}

// Both substitute words are cleared along with the switch, so no earlier buttons are carried into
// main state 4.
const Values main_state_4_switch{{main_state, 4}, {substitute_pad_buttons, 0}, {substitute_button_word, 0}};
// What a finished release leaves behind: main state 1 with state, sub-state and +7 back at 0, and
// a pause of 20 at +0x180.
const Values reset{{action_done, 0}, {hand_over_pause, 20}, {main_state, 1},
                   {state, 0},       {sub_state, 0},        {self.u8(7), 0}};

TEST(FirstDispatcher, MarksFastModeOnEveryCall) {
    // The flag starts at 7, so a write of 0 shows as clearly as a write of 1. The mask test is a
    // bitwise and: 0x0300 with 0x0100 is nonzero and sets the flag, 0x0300 with 0x0400 is 0 and
    // clears it. Bit 0x10 of +0x174 sets it without any button.
    play({"stage-f-01", load_dispatch_words, {self}, {{state, 59}, {fast_mode, 7}}},
         {
             {"a button of the fast-mode mask",
              {{mem.u16(0x800ECF54), 0x0300}, {mem.u16(0x1F800170), 0x0100}},
              {},
              {},
              only({fast_mode, 1})},
             {"bit 0x10 of +0x174, no mask", {self.u8(0x174), 0x10}, {}, {}, only({fast_mode, 1})},
             {"neither", {{mem.u16(0x800ECF54), 0x0300}, {mem.u16(0x1F800170), 0x0400}}, {}, {}, only({fast_mode, 0})},
         });
}

TEST(FirstDispatcher, TheGateByteSwitchesToMainState4) {
    const Values switched = main_state_4_switch + Values{{kind_active, 3}, {action_done, 1}};
    // The gate is tested after the state routine returns, and the state must still be the
    // handler's own. When stand changes it from 0 to 1, the set gate is ignored and main state
    // stays as it was, so a change made by the callee is not overwritten. The word preset to 5
    // proves that the switch clears it.
    play({"stage-f-01", load_dispatch_words, {self}, first_table(0x80111900) + Values{{substitute_pad_buttons, 5}}},
         {
             {"standing, the gate clear", {}, {}, {{stand, self}}, only({fast_mode, 0})},
             {"standing, the gate set", {object_gate_byte, 2}, {}, {stand}, switched},
             {"the state routine changed the state",
              {object_gate_byte, 2},
              {stand, [](Machine& m) { m.set(state, 1); }},
              {stand},
              {{main_state, 0}, {kind_active, 0}}},
         });
    // The same check with state 2 as the one that must survive the call; state 3 blocks the
    // switch.
    play({"stage-f-01", load_dispatch_words, {self}, first_table(0x80111950) + Values{{state, 2}}},
         {
             {"push_parent leaves state 2, the gate set", {object_gate_byte, 1}, {}, {{push_parent, self}}, switched},
             {"push_parent leaves state 3", {{object_gate_byte, 1}, {state, 3}}, {}, {push_parent}, {{main_state, 0}}},
         });
    // Unlike the two handlers above, this path leaves 0x800BF80E at 0 when it switches.
    play({"stage-f-01", load_dispatch_words, {self}, first_table(0x80111A68)},
         {
             {"gate check: the gate clear", {}, {}, {{progress_flag_state, self}}, {{main_state, 0}}},
             {"gate check: the gate set",
              {object_gate_byte, 1},
              {},
              {progress_flag_state},
              main_state_4_switch + Values{{kind_active, 3}, {action_done, 0}}},
         });
}

TEST(FirstDispatcher, TheRelease) {
    // Sub-state 0 marks the parent at +0x2B and then runs on into sub-state 1's work in the same
    // call, so with the gate clear the first call already ends in the reset values. With the gate
    // set, the state change call is skipped, main state 4 is taken and sub-state 1 remains. The
    // reset of main state and 0x800BF80E comes before resident_object_change_state, which
    // therefore sees the new values. From sub-state 2 on, only the gate is acted on.
    play({"stage-f-01", load_dispatch_words, {self}, first_table(0x801119A0)},
         {
             {"first call, the gate clear",
              {{sub_state, 0}, {self.u8(7), 9}},
              {},
              {{resident_80076D68, self},
               {resident_object_change_state, self, 2, 6, with({{action_done, 0}, {main_state, 1}})}},
              reset + Values{{parent.u8(0x2B), 1}}},
             {"first call, the gate set",
              {{sub_state, 0}, {object_gate_byte, 1}},
              {},
              {resident_80076D68},
              main_state_4_switch + Values{{kind_active, 3}, {action_done, 1}, {sub_state, 1}, {parent.u8(0x2B), 1}}},
             {"running", {sub_state, 1}, {}, {resident_80076D68, resident_object_change_state}, reset},
             {"past it, the gate clear", {sub_state, 2}, {}, {}, only({fast_mode, 0})},
             {"past it, the gate set",
              {{sub_state, 2}, {object_gate_byte, 1}},
              {},
              {},
              main_state_4_switch + Values{{kind_active, 3}}},
             {.name = "steps on from the sub-state that it read",
              .given = {sub_state, 0},
              .accesses = {etc, load(sub_state, 0), load(self.u32(0x10)), store(parent.u8(0x2B), 1),
                           store(sub_state, 1), store(action_done, 1), resident_80076D68, etc}},
         });
    // The parent's mark, the sub-state and the byte at 0x800BF80E are stored in that order before
    // the resident call, so the callee sees them updated.
    play({"stage-f-01", dispatch_second, {self}, second_table(0x80111BB0)},
         {{.name = "the second dispatcher's release, likewise",
           .given = {sub_state, 0},
           .accesses = {etc, load(sub_state, 0), load(self.u32(0x10)), store(parent.u8(0x2B), 1), store(sub_state, 1),
                        store(action_done, 1), resident_80076D68, etc}}});
}

TEST(FirstDispatcher, AForeignWordLeavesToTheHost) {
    // The table word matches no known handler, so the jump leaves with that very address as the
    // exit.
    play({"stage-f-01", load_dispatch_words, {self}, first_table(0x80100000)},
         {{.name = "foreign", .exit = 0x80100000}});
}

TEST(SecondDispatcher, TheGateTail) {
    // The tail runs after stand: a clear gate moves the actor to state 32 at sub-state 0, a set
    // gate leaves it waiting. Sub-state 3 is preset so that the reset to 0 is visible.
    play({"stage-f-01", dispatch_second, {self}, second_table(0x80111B54)},
         {
             {"the gate clear", {sub_state, 3}, {}, {{stand, self}}, only({{state, 32}, {sub_state, 0}})},
             {"the gate still set", {{object_gate_byte, 1}, {sub_state, 3}}, {}, {stand}, only()},
         });
    // With the progress byte clear, the handler itself clears the gate and the same call ends in
    // state 32, just as the tail does for a clear gate. A set progress byte leaves both the gate
    // and the state alone.
    play({"stage-f-01", dispatch_second, {self}, second_table(0x80111CB4)},
         {
             {"after resident_80061A7C, progress byte 0x800BF809 clear",
              {object_gate_byte, 1},
              {},
              {{resident_80061A7C, self}},
              only({{object_gate_byte, 0}, {state, 32}, {sub_state, 0}})},
             {"progress byte 0x800BF809 set",
              {{object_gate_byte, 1}, {mem.u8(0x800BF809), 1}},
              {},
              {resident_80061A7C},
              only()},
         });
    // Here a clear gate leads back to main state 1 instead of state 32, and 0x800BF80E drops from
    // 1 to 0.
    play({"stage-f-01", dispatch_second, {self}, second_table(0x80111B74) + Values{{action_done, 1}}},
         {
             {"push_parent, the gate clear", {}, {}, {{push_parent, self}}, only({{action_done, 0}, {main_state, 1}})},
             {"push_parent, the gate set", {object_gate_byte, 1}, {}, {push_parent}, only()},
         });
}

TEST(SecondDispatcher, ReturnsToMainStateOne) {
    // The state change call belongs to sub-state 0 here, whereas the first dispatcher's release
    // makes it when it finishes. Sub-state 1 repeats the reset without that call. Past it, the
    // actor still probes the ground, and a landing at fall speed 0x1401 makes the extra call to
    // resident_80074590 before +0x50 is zeroed.
    play({"stage-f-01", dispatch_second, {self}, second_table(0x80111CF8) + Values{{self.u8(0x29), 1}}},
         {
             {"first call",
              {sub_state, 0},
              {},
              {{resident_object_change_state, self, 2, 6}, {resident_80076D68, self}, {probe_ground, self}},
              reset + Values{{kind_active, 3}}},
             {"running",
              {{sub_state, 1}, {action_done, 1}},
              {},
              {resident_80076D68, probe_ground},
              reset + Values{{kind_active, 3}}},
             {"past it",
              {{sub_state, 2}, {self.s16(0x50), 0x1401}},
              {},
              {resident_80076D68, probe_ground, {resident_80074590, 3, 0, 0}},
              only({self.s16(0x50), 0})},
         });
}

TEST(SecondDispatcher, Waits) {
    // The gate is held set so that the first call stays in this wait. Once it is clear, sub-state
    // 2 goes to state 32 without calling anything.
    play({"stage-f-01", dispatch_second, {self}, second_table(0x80111DEC) + Values{{object_gate_byte, 1}}},
         {
             {"wait, first call",
              {sub_state, 0},
              {},
              {{resident_80076D68, self}},
              only({{sub_state, 1}, {action_done, 1}})},
             {"wait, past it", {{sub_state, 2}, {object_gate_byte, 0}}, {}, {}, only({{state, 32}, {sub_state, 0}})},
         });
    // An answer of 1 from resident_80076D68 is what sets 0x800BF80E; the first call has cleared
    // it, so the wait cannot look finished too early. While the word at 0x1F800184 is 1, the
    // ground probe is skipped and both +0x50 and +0x4A are zeroed, so no fall speed builds up.
    play({"stage-f-01",
          dispatch_second,
          {self},
          second_table(0x80111E28) + Values{{object_gate_byte, 1}, {self.u8(0x29), 1}}},
         {
             {"airborne wait, first call",
              {{sub_state, 0}, {action_done, 1}},
              {},
              {resident_80076D68, probe_ground},
              only({{sub_state, 1}, {action_done, 0}})},
             {"resident_80076D68 answers 1",
              {sub_state, 1},
              {resident_80076D68, 1},
              {resident_80076D68, probe_ground},
              only({action_done, 1})},
             {"the pending partner word at 1: no fall",
              {{sub_state, 1}, {mem.u32(0x1F800184), 1}, {self.s16(0x50), 9}, {self.s16(0x4A), 9}},
              {},
              {resident_80076D68},
              only({{self.s16(0x50), 0}, {self.s16(0x4A), 0}})},
         });
    // The same answer of 1 also starts a state change with arguments 2 and 4, before the ground
    // probe; with no such answer nothing changes.
    play({"stage-f-01",
          dispatch_second,
          {self},
          second_table(0x80111F6C) + Values{{object_gate_byte, 1}, {self.u8(0x29), 1}}},
         {
             {"airborne wait with a state change",
              {sub_state, 1},
              {resident_80076D68, 1},
              {resident_80076D68, {resident_object_change_state, self, 2, 4}, probe_ground},
              only({action_done, 1})},
             {"not yet", {sub_state, 1}, {}, {resident_80076D68, probe_ground}, only()},
         });
    // State 30 is stored before turn_to_angle runs, so the callee already sees it. The state ends
    // at 30 and not 32, although no value here sets the gate.
    play({"stage-f-01",
          dispatch_second,
          {self},
          second_table(0x80111F1C) + Values{{self.u16(0x58), 9}, {action_done, 1}}},
         {{"the state 30 entry",
           {sub_state, 0},
           {},
           {{turn_to_angle, self, with({{state, 30}})}},
           only({{self.u16(0x58), 0}, {action_done, 0}, {state, 30}, {sub_state, 1}})}});
}

TEST(SecondDispatcher, MovesAndSettles) {
    // Speed is tested against 0 and its sign does not matter: -5 asks for the same change, 4 and
    // 2, as 5 does. The call to resident_80074590 is paced by the remainder of the counter by 7,
    // so 14 makes it and 15, with remainder 1, does not.
    play({"stage-f-01",
          dispatch_second,
          {self},
          second_table(0x80112070) + Values{{object_gate_byte, 1}, {self.u8(0x29), 1}}},
         {
             {"speed 0", {}, {}, {{resident_80076D68, self}, {resident_object_change_state, self, 2, 2}, probe_ground}},
             {"speed nonzero, the counter at 0x1F80017C a multiple of 7",
              {{self.s16(0x44), 5}, {mem.u16(0x1F80017C), 14}},
              {},
              {resident_80076D68,
               {resident_80074590, 0, 5, 0},
               {resident_object_change_state, self, 4, 2},
               probe_ground}},
             {"speed nonzero, the counter not a multiple of 7",
              {{self.s16(0x44), -5}, {mem.u16(0x1F80017C), 15}},
              {},
              {resident_80076D68, {resident_object_change_state, self, 4, 2}, probe_ground}},
         });
    // The byte at 0x1F800236 must be 5 before the ground is probed. In area 7 the y at +0x32 goes
    // from 100 to 110 before the probe, and when the probe answers 1 the higher y is kept and
    // 0x800E7EFE is set. The set gate keeps the actor from leaving for state 32 in these rows.
    play({"stage-f-01",
          dispatch_second,
          {self},
          second_table(0x80112168)
              + Values{{object_gate_byte, 1}, {mem.u8(0x1F800236), 5}, {mem.u8(0x800BF870), 7}, {self.s16(0x32), 100}}},
         {
             {"settles in area 7",
              {},
              {probe_ground, 1},
              {{resident_80076D68, self}, {probe_ground, self, with({{self.s16(0x32), 110}})}},
              only({{self.s16(0x32), 110}, {sub_state, 1}, {mem.u16(0x800E7EFE), 1}})},
             {"no ground yet", {mem.u8(0x800BF870), 6}, {probe_ground, 0}, {resident_80076D68, probe_ground}, only()},
             {"another value of 0x1F800236", {mem.u8(0x1F800236), 4}, {}, {resident_80076D68}, only()},
         });
}

}  // namespace
}  // namespace test
