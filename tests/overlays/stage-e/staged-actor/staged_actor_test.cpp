/*
 * Checks an actor that stages a scene together with the main actor and a linked record. The outer
 * routine picks its work by the state byte at +4 and, in state 1, calls the staging step, which
 * keeps its own progress in the sub-state at +5. That step waits for the main actor, spawns a
 * child, and at its end writes state 3 to the outer byte, so the next outer call hands the actor
 * on.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), main_actor{0x800E7E80};
constexpr Address behave = 0x80111ECC, step_staging = 0x80111D74, resident_8004B528 = 0x8004B528,
                  spawn_stepped_actor = 0x80113D04;
constexpr Address resident_8004BD64 = 0x8004BD64, resident_80077EFC = 0x80077EFC;
constexpr Place state = self.u8(4), sub_state = self.u8(5), byte_5E = self.u8(0x5E),
                object_gate_byte = mem.u8(0x1F800137);

// Byte +0x5E silences the calls of states 0 and 1 but not the change of state: the set-up still
// moves on to state 1 and then stays there, since no staging step runs to move it further.
TEST(StagedActor, RunsItsStatesUnlessByte5EIsSet) {
    play({"stage-e-02", behave, {self}}, {
                                             {"sets up", {}, {}, {{0x8004BEF4, self}}, only({state, 1})},
                                             {"sets up without the call", {byte_5E, 1}, {}, {}, only({state, 1})},
                                             {"stages", {state, 1}, {}, {{step_staging, self}}},
                                             {"+0x5E set: no staging call", {{state, 1}, {byte_5E, 1}}, {}, {}, only()},
                                             {"state 2", {state, 2}, {}, {{0x8004B9C8, self}}, only()},
                                             {"handed on", {state, 3}, {}, {{0x8007A624, self}}, only()},
                                             {"beyond", {state, 4}, {}, {}, only()},
                                         });
}

TEST(StagedActor, StagesItselfOverTheLinkedRecord) {
    // Byte +1 must be 1 by the time resident_80077EFC is called, so it is stored before that call.
    const Calls tail = {{resident_8004BD64, self, 0, 0x11110000, 0x22220000, 0},
                        {resident_80077EFC, self, with({self.u8(1), 1})}};
    const Values given = {{self.u32(0x14), linked},
                          {linked.s16(0x2E), 300},
                          {linked.s16(0x36), -40},
                          {main_actor.u32(0xDC), 0x11110000},
                          {main_actor.u32(0xD0), 0x22220000},
                          {main_actor.s16(0x140), 77},
                          {main_actor.u16(0x56), 0x0123}};
    // Sub-state 0 waits until byte +5 of the main actor is 18, and it runs no tail, not even on
    // the call that moves it on. Only the low half of the first answer is used, with its sign:
    // 0x1FFFF is passed on as -1. Of the second, the low byte is kept, so 0x102 stores 2. Answer 1
    // counts only in sub-state 1 and answer 2 only in sub-state 2. The gate byte set to 2 at the
    // start is cleared at the end, together with byte 0x800BF809.
    play({"stage-e-02", step_staging, {self}, given},
         {
             {"waits for the main actor", {}, {}, {}, only()},
             {.name = "sets the main actor's turn direction",
              .given = {main_actor.u8(5), 18},
              .answers = {{0x800782B0, 0x1FFFF}, {0x80077768, 0x102}},
              .calls = {{0x800782B0, 0x800E7EAC, 300, -40},
                        {0x80077768, -1, 77, 0},
                        {0x80054198, main_actor},
                        {0x80055284, main_actor}},
              .holds =
                  only({{sub_state, 1}, {object_gate_byte, 2}, {main_actor.u8(0x147), 2}, {self.u16(0x56), 0x0123}}),
              // the linked record's x before its z
              .accesses = {etc, store(object_gate_byte, 2), load(linked.u16(0x2E)), load(linked.u16(0x36)), 0x800782B0,
                           etc}},
             {"answer 1 spawns the child",
              {sub_state, 1},
              {resident_8004B528, 1},
              {{resident_8004B528, self, linked}, {spawn_stepped_actor, linked}, tail},
              only({{sub_state, 2}, {self.u8(1), 1}})},
             {"another answer only runs the tail",
              {sub_state, 1},
              {resident_8004B528, 2},
              {resident_8004B528, tail},
              only({self.u8(1), 1})},
             {"answer 2 ends the staging",
              {{sub_state, 2}, {object_gate_byte, 2}, {mem.u8(0x800BF809), 5}},
              {resident_8004B528, 2},
              {{resident_8004B528, self, linked}, tail},
              only({{state, 3}, {object_gate_byte, 0}, {mem.u8(0x800BF809), 0}, {self.u8(1), 1}})},
             {"answer 1 again",
              {sub_state, 2},
              {resident_8004B528, 1},
              {resident_8004B528, tail},
              only({self.u8(1), 1})},
             {"afterwards only the tail", {sub_state, 3}, {}, tail, only({self.u8(1), 1})},
         });
}

}  // namespace
}  // namespace test
