/*
 * Checks a controller and its two trigger tests. A trigger test looks at the watched record's
 * contact kind, height and speed, starts effects and answers a number; the controller turns that
 * answer into a state and a hold that later calls count down. The halfword at 0x800BFE56 selects
 * mode A or B, and in mode B the controller also drives an emitter with its own delay. The trigger
 * tests run against scripted resident routines, and the controller runs with the trigger tests
 * scripted, so each is checked apart from the other.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), watched = record(1), block_k = record(2);
constexpr Address mode_a_trigger_test = 0x80115708, mode_b_trigger_test = 0x80115978,
                  effect_trigger_controller = 0x80115AFC, resident_800312D4 = 0x800312D4,
                  resident_8003116C = 0x8003116C, resident_800489E4 = 0x800489E4, resident_rand = 0x8009A450,
                  spawn_item_actor = 0x8013EBE4;
// slow_flag and sub_state are the same byte: mode A marks a slow hold there and mode B keeps its
// emitter step. It lies between state and emitter_delay, so a list given to one place runs on into
// the next: {1, 1} at state also sets the slow flag, and {2, 61} at sub_state also sets the delay.
constexpr Place half_6A = watched.u16(0x6A), speed = watched.s16(0x44), byte_145 = watched.u8(0x145),
                state = self.u8(5), slow_flag = self.u8(6), sub_state = self.u8(6), emitter_delay = self.u8(7),
                hold = self.u16(0xE), cooldown = self.u8(0x2B), object_gate_byte = mem.u8(0x1F800137);
// Coordinates are halfwords four bytes apart, hence the zeros between 10, 20 and 30. The watched
// record's 500 plus 21 at +0x84 passes the level of 500 at 0x1F8001A4 by exactly the 21 that kinds
// 2 and 5 require; 20 is too little.
const Values places{{self.s16(0x2E), {10, 0, 20, 0, 30}},
                    {watched.s16(0x2E), {11, 0, 500, 0, 33}},
                    {watched.s16(0x84), 21},
                    {watched.s16(0x62), 5},
                    {mem.s16(0x1F80019E), 400},
                    {mem.s16(0x1F8001A4), 500}};

// A coordinate fills the upper half of its word, so x, y and z go to frame offsets 18, 22 and 26.
// The lower halves are not checked.
Argument position_vector(int y, int x = 10, int z = 30) { return halves({any, x, any, y, any, z}); }
// The second effect stands 80 further in y: 480 when the first is at 400, 580 when it is at 500.
Calls effect_pair(int y) {
    return {{resident_800312D4, 1301, position_vector(y), -10},
            {resident_800312D4, 1300, position_vector(y + 80), -10},
            {0x80074590, 7, 0, 0}};
}

TEST(ModeATriggerTest, DependsOnTheContactKind) {
    // Everything the rare spawn needs except the random draw: contact kind 3 and a speed just past
    // the limit, as 3088 is too slow.
    const Values runs{{half_6A, 0x300}, {speed, -3089}};
    // The kind is bits 8 to 11 of half_6A. Kind 1 gives effect 8 and answer 1 with bits 12 to 15
    // set, but the pair and answer 2 in the row without them. Kind 2 answers 3 after its effects,
    // 4 when too little above the level, and 0 if resident_800489E4 answers 0. Kind 3 answers 0
    // even when it spawns at 500 + 5 = 505; its trace is the cooldown of 180. That cooldown and
    // object_gate_byte are tested before the random draw, +0x61 after it.
    play({"stage-b-01", mode_a_trigger_test, {self, watched}, places, {resident_800489E4, 1}},
         {
             {"effect 8", {half_6A, 0x1100}, {}, {{resident_8003116C, 8, position_vector(400), -80}}, only(), 1},
             {"the pair", {{half_6A, 0x100}, {byte_145, 1}}, {}, effect_pair(400), only(), 2},
             // The speed test readies effect 8 in a0 either way.
             {"kind 2",
              {{half_6A, 0x200}, {speed, 4096}},
              {},
              {{resident_800489E4, self, 20}, {resident_800312D4, 1301, position_vector(500), -10}},
              only({a0, 8}),
              3},
             {"kind 2, a speed above 4096 adds effect 8",
              {{half_6A, 0x200}, {speed, -4097}},
              {},
              {resident_800489E4, resident_800312D4, {resident_8003116C, 8, position_vector(500), -80}},
              only(),
              3},
             {"less than 21 above the level",
              {{half_6A, 0x200}, {watched.s16(0x84), 20}},
              {},
              {resident_800489E4},
              only(),
              4},
             {"resident_800489E4 answers 0", {half_6A, 0x200}, {resident_800489E4, 0}, {resident_800489E4}, only(), 0},
             {"kind 3, the rare spawn",
              runs,
              {resident_rand, 0x10F},
              {resident_rand, {spawn_item_actor, position_vector(505, 11, 33), 2, 0}},
              only({cooldown, 180}),
              0},
             {"a random draw that fails", runs, {resident_rand, 0x10}, {resident_rand}, only(), 0},
             {"+0x61 set", {runs, {watched.u8(0x61), 1}}, {}, {resident_rand}, only(), 0},
             {"too slow", {runs, {speed, 3088}}, {}, {}, only(), 0},
             {"the cooldown running", {runs, {cooldown, 1}}, {}, {}, only(), 0},
             {"object_gate_byte set", {runs, {object_gate_byte, 1}}, {}, {}, only(), 0},
             {"bits 12 to 15 set", {runs, {half_6A, 0x1300}}, {}, {}, only(), 0},
             {"+0x6A is 0", {runs, {half_6A, 0}}, {}, {}, only(), 0},
             {.name = "the pair alone",
              .calls = effect_pair(500),
              .start = 0x801162E8,
              .accesses = {load(self.u16(0x2E)), load(mem.u16(0x1F8001A4)), load(self.u16(0x36)), etc}},
             {.name = "takes O's x before its height",
              .given = runs,
              .answers = {resident_rand, 0x10F},
              .accesses = {etc, load(watched.u16(0x2E), 11), store(frame(48).u16(18), 11), load(watched.u16(0x32), 500),
                           load(watched.u16(0x62), 5), store(frame(48).u16(22), 505), load(watched.u16(0x36), 33),
                           store(frame(48).u16(26), 33), spawn_item_actor, etc}},
             {.name = "sums O's y, then its +0x84, then reads the level",
              .given = {half_6A, 0x200},
              .accesses = {etc, resident_800489E4, load(watched.u16(0x32), 500), load(watched.u16(0x84), 21),
                           load(mem.u16(0x1F8001A4), 500), etc}},
         });
}

TEST(ModeBTriggerTest, DependsOnTheContactKind) {
    const auto effect_1299 = [](int y) { return Calls{{resident_8003116C, 1299, position_vector(y), -50}}; };
    // The height of effect 1299 is 40 off a base that depends on the kind: 20 + 40 = 60 for kind
    // 0, 400 - 40 = 360 for kind 6 and 500 - 40 = 460 for kind 5. Kind 5 answers 1 with or without
    // the spawn, and the spawn starts no cooldown here. Unlike in mode A, object_gate_byte does
    // not prevent the random draw, so testing it earlier would change the sequence of random
    // numbers.
    play({"stage-b-01", mode_b_trigger_test, {self, watched}, places, {resident_800489E4, 1}},
         {
             {"kind 0 with +0x16A 10", {watched.u8(0x16A), 10}, {}, effect_1299(60), only(), 1},
             // Kind 0 readies effect 1299 in a0 before its test; the kinds above 5 find it from the kind 6 test's
             // delay slot, and kinds 1 to 4 keep the record there.
             {"kind 0 with +0x16A 9", {watched.u8(0x16A), 9}, {}, {}, only({a0, 1299}), 0},
             {"kind 7", {half_6A, 0x700}, {}, {}, only({a0, 1299}), 0},
             {"kind 6", {half_6A, 0x600}, {}, effect_1299(360), only(), 1},
             {"kind 5 with the rare spawn",
              {half_6A, 0x500},
              {resident_rand, 8},
              {resident_800489E4, effect_1299(460), resident_rand, {spawn_item_actor, position_vector(460), 2, 0}},
              only(),
              1},
             {"kind 5 without the rare spawn",
              {half_6A, 0x500},
              {resident_rand, 4},
              {resident_800489E4, resident_8003116C, resident_rand},
              only(),
              1},
             {"object_gate_byte set",
              {{half_6A, 0x500}, {object_gate_byte, 1}},
              {},
              {resident_800489E4, resident_8003116C, resident_rand},
              only(),
              1},
             {"kind 5, less than 21 above the level",
              {{half_6A, 0x500}, {watched.s16(0x84), 20}},
              {},
              {resident_800489E4},
              only(),
              0},
             {"kind 1", {half_6A, 0x100}, {}, {}, only({a0, self}), 0},
             {.name = "takes R's x before the height",
              .given = {watched.u8(0x16A), 10},
              .accesses = {etc, load(self.u16(0x2E), 10), store(frame(48).u16(18), 10), load(self.u16(0x32), 20),
                           store(frame(48).u16(22), 60), load(self.u16(0x36), 30), etc}},
         });
}

TEST(Controller, HoldsBetweenEffectsByTheSpeed) {
    // Bit 0x10 selects mode A. The eight bytes are hold times picked by the size of the speed:
    // 2048 reaches entry 1, which is 21, and 20000 stops at the last, 27. The five addresses are
    // the branches for answers 0 to 4; answers 1 and 3 share the one that uses these times, and
    // answer 2 has its own with a fixed hold of 10.
    const Values mode_a{{mem.u16(0x800BFE56), 0x10},
                        {mem.u8(0x80140378), {20, 21, 22, 23, 24, 25, 26, 27}},
                        {mem.u32(0x80109CD4), {0x80115B70, 0x80115C00, 0x80115C64, 0x80115C00, 0x80115C80}}},
        slow_hold{{state, {1, 1}}, {hold, 5}};
    // The answer itself becomes the state. A slow hold can end early: at speed 2048 it counts from
    // 5 to 4, but -2049 or a set +0x145 puts the state back to 0. With the slow flag clear, +0x145
    // does not cut the hold short. The cooldown is counted down before the state is read, so it
    // runs on even in state 5, which does nothing else.
    play({"stage-b-01", effect_trigger_controller, {self, watched}, mode_a},
         {
             {"nothing due", {cooldown, 2}, {}, {{mode_a_trigger_test, self, watched}}, only({cooldown, 1})},
             // The test's answer is moved to v1 and stays there.
             {"placed pair",
              {},
              {mode_a_trigger_test, 2},
              {mode_a_trigger_test},
              only({{state, 2}, {hold, 10}, {v1, 2}})},
             {"slow",
              {speed, -2048},
              {mode_a_trigger_test, 1},
              {mode_a_trigger_test},
              only({{state, {1, 1}}, {hold, 21}})},
             {"fast",
              {{speed, 20000}, {slow_flag, 1}},
              {mode_a_trigger_test, 3},
              {mode_a_trigger_test},
              only({{state, {3, 0}}, {hold, 27}})},
             {"holding", {slow_hold, {speed, 2048}}, {}, {}, only({hold, 4})},
             {"speed 2049 or more", {slow_hold, {speed, -2049}}, {}, {}, {state, 0}},
             {"+0x145 set", {slow_hold, {byte_145, 1}}, {}, {}, {state, 0}},
             {"a hold without the slow flag runs its time",
              {slow_hold, {slow_flag, 0}, {byte_145, 1}},
              {},
              {},
              {state, 1}},
             {"over", {{state, 2}, {hold, 1}}, {}, {}, {state, 0}},
             {"no state", {state, 5}, {}, {}, only()},
             {.name = "counts the cooldown down as it read it",
              .given = {{cooldown, 2}, {state, 5}},
              .accesses = {load(mem.u16(0x800BFE56)), load(cooldown, 2), store(cooldown, 1), load(state)}},
         });
}

// Mode B calls its trigger test from a speed of 2048 up, or when +0x145 is set; 2047 alone is too
// slow. An answer of 1 sets state 1 and a hold from the table at 0x80140370: 10 from the first
// entry when no speed is given, 17 from the last at 20000. An answer of 0 changes nothing.
TEST(Controller, TestsAndEmitsInModeB) {
    constexpr Address resident_800844C0 = 0x800844C0;
    // Sub-state 3 keeps the emitter idle, so the trigger rows are free of its calls. The emitter
    // rows replace it and give no speed, which keeps the trigger test out of them.
    const Values given{{sub_state, 3},
                       {mem.u8(0x80140370), {10, 11, 12, 13, 14, 15, 16, 17}},
                       {watched.u32(0xC4), block_k},
                       {block_k.s32(0x2C), {100, 200, 300}}};
    // The emitter goes from sub-state 0 to 1, emits there and moves to 2, then returns to 1 when
    // the delay runs out; a delay of 2 drops to 1, and a delay of 1 rearms it. It emits with the
    // watched bytes at +5 and +6 at {0, 2} or {1, 9}, but with {0, 3} it waits in sub-state 1. The
    // effect's place adds the routine's result to the block's position on each axis: 100 + 1, 200
    // - 2 and 300 + 3. A draw of 0xFF gives a delay of 61.
    play({"stage-b-01",
          effect_trigger_controller,
          {self, watched},
          given,
          {{mode_b_trigger_test, 1},
           {resident_rand, 0xFF},
           {resident_800844C0, sets({mem.s16(0x1F8000C8), {1, -2, 3}})}}},
         {
             {"too slow", {speed, 2047}, {}, {}, only()},
             {"+0x145 set", {byte_145, 1}, {}, {{mode_b_trigger_test, self, watched}}, only({{state, 1}, {hold, 10}})},
             {"speed -20000", {speed, -20000}, {}, {mode_b_trigger_test}, only({{state, 1}, {hold, 17}})},
             {"the trigger test answers 0", {speed, 2048}, {mode_b_trigger_test, 0}, {mode_b_trigger_test}, only()},
             // The test finds the size of the speed whole in s0 and s1: 32768, which as a half is slow, so only
             // +0x145 brings the test.
             {"speed -32768",
              {{speed, -32768}, {byte_145, 1}},
              {},
              {{mode_b_trigger_test, with({{s0, 0x8000}, {s1, 0x8000}})}},
              {state, 1}},
             {"hold over", {{state, 1}, {hold, 1}}, {}, {}, only({{state, 0}, {hold, 0}})},
             {"starts", {sub_state, {0, 9}}, {}, {}, only({sub_state, {1, 0}})},
             {"emits effect 1291",
              {{sub_state, 1}, {watched.u8(5), {0, 2}}},
              {},
              {{resident_800844C0, block_k + 0x18, halves({70, -20, 0}), 0x1F8000C8},
               {resident_8003116C, 1291, position_vector(198, 101, 303), -20},
               resident_rand},
              {sub_state, {2, 61}}},
             {"O in state 1",
              {{sub_state, 1}, {watched.u8(5), {1, 9}}},
              {},
              {resident_800844C0, resident_8003116C, resident_rand}},
             {.name = "reads its sub-state before it stores the delay",
              .given = {{sub_state, 1}, {watched.u8(5), 1}},
              .accesses = {etc, resident_rand, load(sub_state, 1), store(emitter_delay, 61), store(sub_state, 2)}},
             {.name = "places effect 1291 from block K, then the result at 0x1F8000C8, on each axis",
              .given = {{sub_state, 1}, {watched.u8(5), 1}},
              .accesses = {etc, resident_800844C0, load(watched.u32(0xC4)), load(block_k.u16(0x2C), 100),
                           load(mem.u16(0x1F8000C8), 1), store(frame(56).u16(18), 101), load(watched.u32(0xC4)),
                           load(block_k.u16(0x30), 200), load(mem.u16(0x1F8000CA)), store(frame(56).u16(22), 198),
                           load(watched.u32(0xC4)), load(block_k.u16(0x34), 300), load(mem.u16(0x1F8000CC), 3),
                           store(frame(56).u16(26), 303), resident_8003116C, etc}},
             {"O in state 0, sub-state 3", {{sub_state, 1}, {watched.u8(5), {0, 3}}}, {}, {}, only()},
             {"counts down", {sub_state, {2, 2}}, {}, {}, only({emitter_delay, 1})},
             {"armed again", {sub_state, {2, 1}}, {}, {}, only({sub_state, {1, 0}})},
         });
}

}  // namespace
}  // namespace test
