/*
 * Plays two routines against tables of rows: a spawner at 0x80133444 and the behaviour routine at
 * 0x8013259C, whose address the spawner stores at +0x1C of the records it obtains. A row gives, in
 * order, its name, starting values, answers of the called routines, expected calls and expected
 * values. The behaviour routine branches on the main state (+4) and, while that is 1, on the run
 * state (+5), after which hop and sway follow. The last test enters the same routine part-way
 * through.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), first = record(1), second = record(2), self = record(3);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_8007778C = 0x8007778C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624;
// hop (stage D): "the linked-record step"
constexpr Address set_up = 0x8013272C, end = 0x80133184, idle_state_routine = 0x80132954, approach = 0x80132D58,
                  oscillate = 0x80132EDC, stay_held = 0x80133500, hop = 0x80133550, sway = 0x80132A88;
constexpr Place main_state = self.u8(4), run_state = self.u8(5), index = self.u8(3),
                progress_800BF89C = mem.u8(0x800BF89C), main_actor_2A = mem.u8(0x800E7EAA), ref_x = mem.s16(0x1F800160);

// The low seven bits of the parent's byte +0x62 give the first index, and 0xFF there means no
// actor at all. Writing 0x00050002 at +0x60 puts 2 in the halfword +0x60, which asks for a second
// actor, and 5 in byte +0x62, so the indexes are 5 and 6. Bit 7 holds the second back: 0x85 gives
// 5 alone. The second index is a plain increment, so 0x7F is followed by 0x80. A failed first
// allocation does not cancel the second, which still gets 4 + 1 = 5.
TEST(IndexedActor, Spawner) {
    // Both allocations are expected with identical arguments, so what tells the two actors apart
    // is the index written at +3.
    const Call make = {resident_actor_alloc, parent, 1, 4, 3};
    play(
        {"stage-d-03", 0x80133444, {parent}},
        {
            {"no index", {{parent.u16(0x62), 0x00FF}, {parent.u32(0x60), 0x00FF0002}}, {}, {}, only()},
            {"one",
             {parent.u16(0x62), 0x0103},
             {resident_actor_alloc, first},
             {make},
             only({{first.u8(3), 3}, {first.u32(0x1C), 0x8013259C}})},
            {"the second not made: bit 7 set",
             {parent.u32(0x60), 0x00850002},
             {resident_actor_alloc, first},
             {make},
             only({{first.u8(3), 5}, {first.u32(0x1C), 0x8013259C}})},
            {"two",
             {parent.u32(0x60), 0x00050002},
             {resident_actor_alloc, {first, second}},
             {make, make},
             only(
                 {{first.u8(3), 5}, {second.u8(3), 6}, {first.u32(0x1C), 0x8013259C}, {second.u32(0x1C), 0x8013259C}})},
            {"second index past 0x7F",
             {parent.u32(0x60), 0x007F0002},
             {resident_actor_alloc, {first, second}},
             {make, make},
             {{first.u8(3), 0x7F}, {second.u8(3), 0x80}}},
            {"first allocation fails",
             {parent.u32(0x60), 0x00040002},
             {resident_actor_alloc, {0, second}},
             {make, make},
             only({{second.u8(3), 5}, {second.u32(0x1C), 0x8013259C}})},
            {"both allocations fail", {parent.u32(0x60), 0x00040002}, {resident_actor_alloc, 0}, {make, make}, only()},
        });
}

// In main state 1, resident_8007778C comes first unless a gate drops it: ref_x at 18001 (18000
// still lets it through), or a gated index such as 5 with main_actor_2A at 1 and progress_800BF89C
// at 0. With progress at 2, gated index 1 passes. A closed gate removes that one call; the run
// state's routine, hop and sway still run.
TEST(IndexedActor, Behaviour) {
    // Byte +0x29 starts at 1 so that rows can show it being cleared. It is the byte test_trigger
    // reads, so a trigger has to be set again for the next pass.
    const Values running = {{main_state, 1}, {self.u8(0x29), 1}};
    // Run states without a routine, such as 1 and 7, still reach these two calls, hop before sway.
    const Calls step_and_sway = {{hop, self}, {sway, self}};
    play(
        {"stage-d-03", 0x8013259C, {self}},
        {
            {"set-up", {}, {}, {{{set_up, self}}}, only()},
            {"end", {main_state, 2}, {}, {{{end, self}}}, only()},
            {"main state 3", {main_state, 3}, {}, {{{resident_8007A624, self}}}, only()},
            {"main state 4", {main_state, 4}, {}, {}, only()},
            {"idle state",
             running,
             {},
             {{resident_8007778C, self}, {idle_state_routine, self}, step_and_sway},
             only({self.u8(0x29), 0})},
            {"run state 2", running + Values{{run_state, 2}}, {}, {resident_8007778C, {approach, self}, step_and_sway}},
            {"oscillation",
             running + Values{{run_state, 3}},
             {},
             {resident_8007778C, {oscillate, self}, step_and_sway}},
            {"run state 4",
             running + Values{{run_state, 4}},
             {},
             {resident_8007778C, {stay_held, self}, step_and_sway}},
            {"no routine for 1", running + Values{{run_state, 1}}, {}, {resident_8007778C, step_and_sway}},
            {"no routine for 7", running + Values{{run_state, 7}}, {}, {resident_8007778C, step_and_sway}},
            {"byte +1 set",
             running + Values{{self.u8(1), 1}, {run_state, 1}},
             {},
             {resident_8007778C, step_and_sway, {resident_800518FC, self}},
             only({self.u8(0x29), 0})},
            {"ref_position x at 18001", running + Values{{ref_x, 18001}}, {}, {idle_state_routine, step_and_sway}},
            {"ref_position x below 18001",
             running + Values{{ref_x, 18000}},
             {},
             {resident_8007778C, idle_state_routine, step_and_sway}},
            {"gated index with main_actor +0x2A at 1",
             running + Values{{index, 5}, {main_actor_2A, 1}},
             {},
             {idle_state_routine, step_and_sway}},
            {"gated index opened by progress_800BF89C",
             running + Values{{index, 1}, {main_actor_2A, 1}, {progress_800BF89C, 2}},
             {},
             {resident_8007778C, idle_state_routine, step_and_sway}},
            {"other index with main_actor +0x2A at 1",
             running + Values{{index, 2}, {main_actor_2A, 1}},
             {},
             {resident_8007778C, idle_state_routine, step_and_sway}},
        });
}

// These rows start past the instructions that load s0, so s0 is seeded with the actor. The second
// row expects resident_800518FC although nothing sets byte +1, because the test of that byte lies
// before its start address.
TEST(IndexedActor, BehaviourEntries) {
    play({"stage-d-03", 0x8013259C, {self}, {{s0, self}, {main_state, 1}}},
         {
             {.name = "at the ref_position test",
              .calls = {resident_8007778C, idle_state_routine, hop, sway},
              .start = 0x8013263C},
             {.name = "at the resident_800518FC call",
              .calls = {{{resident_800518FC, self}}},
              .holds = only(),
              .start = 0x801326F4},
             {.name = "at the return", .calls = {}, .holds = only(), .start = 0x8013271C},
         });
}

}  // namespace
}  // namespace test
