/*
 * Checks two stage F actor routines by calling each on prepared records and comparing calls,
 * memory and return value. The first holds an actor until a gate byte reads zero, then resets its
 * state bytes so that it can go on. The second spawns companions, puts the actor in its starting
 * pose and fills in a second record, with a different outcome when the progress byte is 3. Both
 * reach other records through pointers that the rows plant in memory, so those pointers must be in
 * place before the call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// parent is reached through self +0x10 and mode_record through the pointer at 0x1F800138, while
// second_record comes back from resident_8003315C.
constexpr Record self = record(0), parent = record(1), second_record = record(2), mode_record = record(3);
constexpr Address wait_for_gate = 0x8011237C, set_up_with_companions = 0x80112428;
// spawn_link_request_actor (stage F's companion set-up): "companion record allocation"
constexpr Address resident_80076D68 = 0x80076D68, resident_object_change_state = 0x80054D14,
                  resident_80054198 = 0x80054198, spawn_link_request_actor = 0x80115334, resident_8003315C = 0x8003315C;
// The gate byte releases the wait only at zero; the rows use 7 to show that another nonzero value
// holds it, and that the value itself is returned.
constexpr Place object_gate_byte = mem.u8(0x1F800137), action_done = mem.u8(0x800BF80E),
                progress_800BF871 = mem.u8(0x800BF871);

// The gate is read after resident_80076D68 has run, so a gate that clears during that call
// releases the actor in the same frame. Reading it earlier would cost one more frame of waiting.
TEST(GateWait, HoldsUntilTheGateByteClears) {
    // Final memory after a release. action_done must already be 0 when
    // resident_object_change_state is called, which the first row checks at the moment of that
    // call, not just at the end.
    const Values released{{action_done, 0}, {self.u8(0x180), 20}, {self.u8(4), 1},
                          {self.u8(5), 0},  {self.u8(6), 0},      {self.u8(7), 0}};
    // State 3 and parameter 4 start out nonzero so that their clearing shows. The parent's byte
    // +0x2B is set on the first call whether or not the gate is clear; sub-state 1 does not repeat
    // it.
    play({"stage-f-01", wait_for_gate, {self}, {{self.u32(0x10), parent}, {self.u8(5), 3}, {self.u8(7), 4}}},
         {
             {"object_gate_byte clear on the first call",
              {},
              {},
              {{resident_80076D68, self}, {resident_object_change_state, self, 2, 6, with({action_done, 0})}},
              released + Values{{parent.u8(0x2B), 1}}},
             {"object_gate_byte set",
              {object_gate_byte, 7},
              {},
              {{resident_80076D68, self}},
              {{self.u8(6), 1}, {action_done, 1}, {parent.u8(0x2B), 1}},
              7},
             {"still waiting", {{object_gate_byte, 7}, {self.u8(6), 1}}, {}, {resident_80076D68}, only(), 7},
             {"object_gate_byte cleared during resident_80076D68",
              {{object_gate_byte, 7}, {self.u8(6), 1}},
              {resident_80076D68, sets({object_gate_byte, 0})},
              {resident_80076D68, resident_object_change_state},
              released},
             {"another sub-state", {self.u8(6), 2}, {}, {}, only(), 1},
         });
}

// The heading at +0x56 is settled before the object state changes: 0 normally, 0x400 with progress
// 3. Without a second record the routine returns 0x80110000, which is the stored address
// 0x8010F954 plus 0x6AC, and there is no record to write to.
TEST(CompanionSetUp, ProgressThreeTurnsTheActor) {
    // Nonzero starting values tell "cleared" from "left alone". In the ordinary case +4 stays 9
    // and the word at 0x1F800184 stays 5; progress 3 turns them into 4 and 0.
    const Values start{{mem.u32(0x1F800138), mode_record},
                       {self.u16(0x56), 0x123},
                       {self.u8(4), 9},
                       {mem.u32(0x1F800184), 5},
                       {self.u16(0x6A), 7}};
    // The last entry of the set-up makes resident_8003315C return second_record by default, and
    // the final row overrides it with 0.
    play({"stage-f-01", set_up_with_companions, {self}, start, {{resident_8003315C, second_record}}},
         {
             {"another progress value",
              {},
              {},
              {spawn_link_request_actor,
               {resident_object_change_state, self, 2, 0, with({self.u16(0x56), 0})},
               {resident_8003315C, self}},
              {{self.u8(1), 1},
               {self.u16(0x6A), 0},
               {self.u8(4), 9},
               {mem.u32(0x1F800184), 5},
               {second_record.u32(0x1C), 0x8010F954},
               {mode_record.u16(0x4C), 0}},
              0x8010F954},
             {"progress value 3",
              {progress_800BF871, 3},
              {},
              {spawn_link_request_actor,
               {resident_80054198, self},
               {resident_object_change_state, self, 2, 0, with({self.u16(0x56), 0x400})},
               resident_8003315C},
              {{self.u8(4), 4},
               {mem.u32(0x1F800184), 0},
               {mem.u8(0x800BF816), 1},
               {mem.u8(0x800BF818), 2},
               {mode_record.u16(0x4C), 4},
               {mode_record.u16(0x4E), 3}}},
             {"no second record",
              {},
              {resident_8003315C, 0},
              {spawn_link_request_actor, resident_object_change_state, resident_8003315C},
              {},
              0x80110000},
         });
}

}  // namespace
}  // namespace test
