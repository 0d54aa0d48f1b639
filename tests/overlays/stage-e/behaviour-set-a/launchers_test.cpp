/*
 * Plays two launching objects of module stage-e-01 one call at a time, and checks the calls made
 * and the places changed against each row. The first object counts down, launches the main actor,
 * and then stretches and wobbles. The second waits for its bit in a shared byte and hands over to
 * run_launch_sequence, whose result of 1 lets it leave state 2. That sequence is answered by the
 * row in the second test and really run in the third. The rows follow the order of the states.
 */
#include "tests/overlays/stage-e/behaviour-set-a/set_a.h"

namespace test::set_a {
namespace {

// Records 0 to 3 are taken by set_a.h, so the parts start at 4. The main actor has a fixed
// address, and main_z in set_a.h is its half at +0x36.
constexpr Record part0 = record(4), part1 = record(5), main_actor = Record{0x800E7E80};
constexpr Address resident_80051844 = 0x80051844, resident_80077EBC = 0x80077EBC,
                  resident_object_change_state = 0x80054D14, resident_sin = 0x80083E80, resident_80027144 = 0x80027144,
                  run_launch_sequence = 0x80114018;
// The factor counts 4096 as one, so 2048 is a half. The launcher adds speed to the factor, while
// the paired launcher's arc uses the same half to move the word at 0x30.
constexpr Place factor = part0.u16(0x3A), speed = self.s16(0x4A), counter_40 = self.u16(0x40),
                object_gate_byte = mem.u8(0x1F800137);

// Ends the calls of each launcher row in this order, whatever the state, so even a waiting object
// makes both calls.
const Calls tail{{resident_80051844, self}, {resident_80077EBC, self}};

/// Part 1's offset and the two sizes for the factor 2048 and the base 100.
Values stretched(s32 offset, s32 size) { return {{part1.s16(2), offset}, {self.s16(0x84), {size, size}}}; }

// State 0 needs 0x29 and 0xBF both set; with 0x29 clear, 0xBF is wiped. Part 1's offset is base *
// factor / 4096, rounded toward zero: 100 at 2944 gives 71, and -3 at 2048 gives -1, where an
// arithmetic shift would give -2.
TEST(Launcher, WaitsForItsTriggerThenLaunchesTheMainActor) {
    // The same byte as `state` in set_a.h.
    constexpr Place type_7_sub_state = self.u8(5);
    // 0x29 starts at 1, so a row that needs it clear has to say so. The words from 0xC0 on point
    // to the parts.
    const Values base{{self.u32(0xC0), {part0, part1}}, {factor, 2048}, {self.s16(0x60), 100}, {self.u8(0x29), 1}};
    // From here one pass makes the speed 1024 - 128 = 896 and the factor 2048 + 896 = 2944. The
    // main actor moves by its old speed, -12288 * 256 = -3145728, and only then does that speed
    // gain 256.
    const Values launching{
        {type_7_sub_state, 2}, {counter_40, 5}, {speed, 1024}, {self.s16(0x50), -128}, {main_actor.s16(0x4A), -12288}};
    // Expected also where the object only waits: the offset and sizes are worked out again in each
    // pass, not just while the factor changes.
    const Values after_tail{stretched(50, 146), {byte_01, 1}, {self.u8(0x29), 0}};
    // In the wobbling row the angle goes from 0x7F00 by 0x200 to 0x8100, which reaches
    // resident_sin as a negative s16. The answer 1600 is kept as 100, a sixteenth.
    play({"stage-e-01", 0x80115428, {self}, base},
         {
             {"not armed", {}, {}, tail, only(after_tail)},
             {"armed, not triggered",
              {{self.u8(0xBF), 1}, {self.u8(0x29), 0}},
              {},
              tail,
              only({after_tail, {self.u8(0xBF), 0}})},
             {"armed and triggered",
              {self.u8(0xBF), 1},
              {},
              tail,
              only({after_tail, {type_7_sub_state, 1}, {counter_40, 4}, {object_gate_byte, 2}})},
             {"waiting", {{type_7_sub_state, 1}, {counter_40, 2}}, {}, tail, only({after_tail, {counter_40, 1}})},
             {"launch",
              {{type_7_sub_state, 1}, {counter_40, 0}},
              {},
              {{resident_object_change_state, main_actor, 18, 4}, {resident_80074590, 37, 0, 0}, tail},
              only({after_tail,
                    {speed, 1024},
                    {self.s16(0x50), -128},
                    {self.u16(0x52), 0},
                    {type_7_sub_state, 2},
                    {counter_40, 10},
                    {main_actor.u8(4), {4, 33, 0}},
                    {main_actor.s16(0x4A), -12288}})},
             {.name = "stretching",
              .given = launching,
              .calls = tail,
              .holds = only({{counter_40, 4},
                             {main_actor.s32(0x30), -3145728},
                             {main_actor.s16(0x4A), -12032},
                             {speed, 896},
                             {factor, 2944},
                             stretched(71, 180),
                             {byte_01, 1},
                             {self.u8(0x29), 0}}),
              // the speed before its change, and the new speed held for the stretch
              .accesses = {etc, load(speed), load(speed), load(self.s16(0x50)), store(speed, 896), load(self.u32(0xC0)),
                           load(factor), store(factor, 2944), etc}},
             {"the three progress values",
              {launching, {counter_40, 0}},
              {},
              tail,
              {{type_7_sub_state, 3},
               {mem.u8(0x800BF839), 3},
               {mem.u8(0x800BF80F), 2},
               {mem.u16(0x800BF83A), 270},
               {speed, 896}}},
             {"wobbling",
              {{type_7_sub_state, 3}, {self.u16(0x52), 0x7F00}},
              {resident_sin, 1600},
              {{resident_sin, s16(0x8100)}, tail},
              only({{self.u16(0x52), 0x8100},
                    {self.s16(0x58), 100},
                    {main_actor.s32(0x30), 0},
                    {main_actor.s16(0x4A), 256},
                    after_tail})},
             {"fully stretched", {{type_7_sub_state, 7}, {factor, 5632}}, {}, tail, {stretched(137, 283)}},
             {"negative base", {{type_7_sub_state, 7}, {self.s16(0x60), -3}}, {}, tail, {{part1.s16(2), -1}}},
         });
}

// Type 1 starts on bit value 1 and type 2 on 2; when done they add 4 and 8. As both use one byte,
// each must keep the other's bits: 4 becomes 12 when type 2 ends.
TEST(PairedLauncher, WaitsForItsBitHandsOverAndMarksItselfDone) {
    constexpr Place bits = mem.u8(0x800BF9FD);
    // Comes first in each row. Only the last row has byte_01 set, and there resident_800517F8
    // follows.
    const Call tested{resident_8007778C, self};
    const Values placed{{self.s16(0x2E), 11}, {self.s16(0x32), 22}, {self.s16(0x36), 33}};
    // The pass that hands over already calls run_launch_sequence once. State 2 calls it again, and
    // an answer of 1 leads to state 3.
    play({"stage-e-01", 0x801141F0, {self}, {{type, 1}, placed}},
         {
             {"not yet", {bits, 2}, {}, {tested}, only()},
             {"started", {bits, 1}, {}, {tested}, only({state, 1})},
             {"type 2, started", {{type, 2}, {bits, 2}}, {}, {tested}, only({state, 1})},
             {"handed over",
              {state, 1},
              {},
              {tested, {0x8006E1C0, 1}, {run_launch_sequence, self}},
              only({{state, 2},
                    {mem.s16(0x800E8074), {1400, 256, 1024}},
                    {mem.s16(0x800E8042), 11},
                    {mem.s16(0x800E8046), 22},
                    {mem.s16(0x800E804A), 33}})},
             {"launched", {state, 2}, {run_launch_sequence, 1}, {tested, run_launch_sequence}, only({state, 3})},
             {"first done", {state, 3}, {}, {tested, {0x80042310}, {0x8006E1E4}}, only({{main_state, 3}, {bits, 4}})},
             {"both done", {{state, 3}, {type, 2}, {bits, 4}}, {}, {tested}, only({{main_state, 3}, {bits, 12}})},
             {"+1 set", {{state, 4}, {byte_01, 1}}, {}, {tested, {resident_800517F8, self}}, only()},
         });
}

// The result stays 0 until the arc is over. The counter starts at 15 and the launch calls come in
// the pass that finds it at 0 and wraps it to 0xFFFF, so that is the 16th pass.
TEST(PairedLauncher, ShakesThenRunsItsArc) {
    constexpr Place scratch_1F80017C = mem.u16(0x1F80017C);
    const Values parts{{self.u32(0xC0), {part0, part1}}, {part1.u32(0x40), 0x1234}, {scratch_1F80017C, 2}};
    // The shake's resident_rand comes after both launch rounds, so part 0 is still moved in this
    // pass.
    const Calls launch_calls{{resident_80027144, 0x1234, self + 0x2C, 1024, 4},
                             {resident_80074590, 12, 0, 0},
                             {resident_80027144, 0x1234, self + 0x2C, 1024, 4},
                             {resident_80074590, 12, 0, 0},
                             resident_rand};
    // The offsets for an answer of 0 with the scratch half at 2. An answer of 3 with that half at
    // 0 gives 6 and 0 instead.
    const Values shaken{part0.s16(0), {-12, -12}};
    // The arc moves by the old speed, -8192 * 256 = -2097152, before the speed rises by 512 to
    // -7680.
    play({"stage-e-01", run_launch_sequence, {self}, parts},
         {
             {"main_actor +0x1EE not 3", {}, {resident_rand, 0}, {resident_rand}, only(shaken), 0},
             {"main_actor +0x1EE at 3",
              {mem.u8(0x800E806E), 3},
              {resident_rand, 0},
              {resident_rand},
              only({shaken, {sub_state, 1}, {counter_40, 15}}),
              0},
             {"shaking",
              {{sub_state, 1}, {counter_40, 3}, {scratch_1F80017C, 0}},
              {resident_rand, 3},
              {resident_rand},
              only({{counter_40, 2}, {part0.s16(0), {6, 0}}}),
              0},
             {"two resident calls with a sound each",
              {{sub_state, 1}, {counter_40, 0}},
              {resident_rand, 0},
              launch_calls,
              only({shaken, {sub_state, 2}, {counter_40, 0xFFFF}, {part1.u32(0x40), 0}}),
              0},
             {"arc starts", {sub_state, 2}, {}, {}, only({{sub_state, 3}, {speed, -8192}, {self.s16(0x50), 512}}), 0},
             {"on the arc",
              {{sub_state, 3}, {byte_01, 1}, {speed, -8192}, {self.s16(0x50), 512}, {self.s16(0x36), 100}},
              {},
              {},
              only({{self.u16(0x54), {256, 64}}, {self.s16(0x36), 84}, {self.s32(0x30), -2097152}, {speed, -7680}}),
              0},
             {"the arc over", {sub_state, 3}, {}, {}, only(), 1},
             {"past the end", {sub_state, 4}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test::set_a
