/*
 * Tests a worker that lowers an actor to its rest height, spawns another actor and hands over to
 * mode 2, and a worker that runs its states through a jump table. The first keeps its step in
 * state, using countdown_42 for a pause after the spawn. The second writes z before it looks at
 * state, and its states 0 to 4 wait on flags, progress bytes and resident_80073328.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address y_step_with_spawn = 0x8012464C, table_driven_worker = 0x801247C8;
constexpr Place y = self.s16(0x32), rest_y = self.s16(0x8A), countdown_42 = self.s16(0x42),
                main_1F6 = mem.s16(0x800E8076), main_1C6 = mem.s16(0x800E8046), main_1FE = mem.u8(0x800E807E);

// y is stored first and compared with rest_y afterwards: 55 becomes 45, which lies below 50 and is
// replaced by 50. The comparison uses the wrapped halfword: -32763 - 10 becomes 32763, equal to
// rest_y, and equality does not finish the step. The spawned actor's +0x2E is 1000 - 150 = 850.
// When the allocator answers 0, its fields are not written, but the countdown and state 2 still
// follow. Clearing state at the end matters because mode 2 acts only from 0.
TEST(YStepWithSpawn, StepsYThenSpawnsAndHandsOverToMode2) {
    play({"stage-e-07", y_step_with_spawn, {self}, {{rest_y, 50}, {main_1F6, 10}, {main_1C6, 20}}},
         {
             {"takes 10 off y", {y, 100}, {}, {}, only({{y, 90}, {main_1F6, 3}, {main_1C6, 9}})},
             {.name = "passes its rest value",
              .given = {y, 55},
              .calls = {{resident_80074590, 139, 0, 0}},
              .holds = {{y, 50}, {state, 1}, {main_1FE, 1}},
              .stores = {{y, 45}, {main_1F6, 3}, {main_1C6, 9}, {y, 50}, {state, 1}, {main_1FE, 1}}},
             {"the step wraps as a halfword", {{y, -32763}, {rest_y, 32763}}, {}, {}, {{y, 32763}, {state, 0}}},
             {"spawns an actor",
              {{state, 1}, {self.s16(0x2E), 1000}, {self.s16(0x36), 300}},
              {resident_actor_alloc, spawned},
              {{0x80040C00, 11}, {resident_actor_alloc, self, 0, 4, 24}},
              only({{spawned.u32(0x1C), 0x8012B324},
                    {spawned.s16(0x32), -6080},
                    {spawned.s16(0x2E), 850},
                    {spawned.s16(0x36), 300},
                    {countdown_42, 15},
                    {state, 2}})},
             {"finds no record",
              {state, 1},
              {resident_actor_alloc, 0},
              {0x80040C00, resident_actor_alloc},
              only({{countdown_42, 15}, {state, 2}})},
             {"counts down", {{state, 2}, {countdown_42, 5}}, {}, {}, only({countdown_42, 4})},
             {"hands over to mode 2",
              {{state, 2}, {countdown_42, 0}, {main_1FE, 1}, {sub_state, 3}},
              {},
              {0x80042310, 0x8006E1E4},
              only({{countdown_42, -1}, {main_1FE, 0}, {mode_byte, 2}, {state, 0}, {sub_state, 0}})},
             {"other states", {state, 3}, {}, {}, only()},
         });
}

// Entry 5 points to 0x80125000, outside this worker's blocks, so the row for state 5 checks where
// control leaves instead of what the routine does.
const Values table_states = {
    {mem.u32(0x80109BE8), {0x8012484C, 0x801248D8, 0x80124908, 0x80124920, 0x80124948, 0x80125000}}};
constexpr Place z = self.s16(0x36), progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817);

// State 6 lies past the six table entries, so the write to z is the only effect left to see. 15380
// needs byte 0x800BF816 set and byte 0x800BF817 equal to variant; failing either gives 15233.
TEST(TableDrivenStates, SetsItsZByTwoProgressBytes) {
    play({"stage-e-07", table_driven_worker, {self}, {table_states, {state, 6}, {variant, 4}}},
         {
             {"byte 0x800BF816 clear", {}, {}, {}, only({z, 15233})},
             {"byte 0x800BF817 matches the variant",
              {{progress_800BF816, 1}, {progress_800BF817, 4}},
              {},
              {},
              only({z, 15380})},
             {"byte 0x800BF817 differs", {{progress_800BF816, 1}, {progress_800BF817, 3}}, {}, {}, only({z, 15233})},
         });
}

// State 0 needs both flags set and main_byte_17B clear, then branches on main_byte_174: 3 leads to
// state 1, 2 to state 4 and 0 to state 5. z is marked any because it is written in these states
// too, while its value is tested above. State 1 sets flag_29 as it returns to 0, so the actor's
// half of the flag gate is already met there.
TEST(TableDrivenStates, GivesTheMainActorAStateByItsBits) {
    play({"stage-e-07", table_driven_worker, {self}, {table_states}},
         {
             {"bits 0 and 1 of +0x174",
              {both_29_set, {main_byte_174, 3}},
              {},
              {{0x80040B48, 86}},
              only({{z, any}, {object_gate_byte, 2}, {state, 1}, {main_byte_05, 56}, {main_byte_06, 2}})},
             {"bit 1", {both_29_set, {main_byte_174, 2}}, {}, {etc}, {{state, 4}, {main_byte_05, 57}}},
             {"neither", both_29_set, {}, {etc}, only({{z, any}, {object_gate_byte, 2}, {state, 5}})},
             {"+0x17B set", {both_29_set, {main_byte_17B, 1}}, {}, {}, only({z, any})},
             {"resident_80073328 answers",
              {state, 1},
              {resident_80073328, 1},
              {{resident_80074590, 154, 0, 0}, {resident_8004ED94, 79, 65}, {resident_80073328, self}},
              {{flag_29, 1}, {state, 0}}},
             {"resident_80073328 waited on", {state, 2}, {}, {{resident_80073328, self}}, {state, 2}},
             {"waits for byte 0x800BF80E", {state, 3}, {}, {}, only({z, any})},
             {"byte 0x800BF80E is set", {{state, 3}, {mem.u8(0x800BF80E), 1}}, {}, {}, {state, 4}},
             {.name = "leaves for a state that is no block", .given = {state, 5}, .exit = 0x80125000},
         });
}

// Block 80124948 is table entry 4, hence the default state. Sub-state 1 goes back to state 0 when
// the flags are clear and byte_5F equals bit 0 of main_byte_147. Sub-state 2 goes on to state 2
// with main_flag_29 at 0x80; byte 0x800BF81E is seeded with 5 so that its clearing shows.
TEST(TableDrivenStates, RunsTheSubStateWaitOfBlock80124948) {
    play({"stage-e-07", table_driven_worker, {self}, {table_states, {state, 4}}},
         {
             {.name = "sub-state 0 makes its calls",
              .calls = {{resident_8004ED94, 81, 65}, {resident_80074590, 25, 0, 15}},
              .holds = {{sub_state, 1}, {object_gate_byte, 0}},
              .stores = {{z, any}, {sub_state, 1}, {object_gate_byte, 0}}},
             {"the flag byte is 0",
              {{sub_state, 1}, {byte_5F, 1}, {main_byte_147, 1}},
              {},
              {},
              {{state, 0}, {sub_state, 0}}},
             {"the flag byte is set", {{sub_state, 1}, {flag_29, 1}}, {}, {}, only({z, any})},
             {"bit 0 of +0x174 and bit 7 of +0x29",
              {{sub_state, 2}, {main_byte_174, 1}, {main_flag_29, 0x80}, {mem.u8(0x800BF81E), 5}},
              {},
              {},
              only({{z, any}, {object_gate_byte, 2}, {mem.u8(0x800BF81E), 0}, {state, 2}, {sub_state, 0}})},
         });
}

}  // namespace
}  // namespace test::set_g
