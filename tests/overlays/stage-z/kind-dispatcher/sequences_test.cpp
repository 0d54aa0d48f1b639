/*
 * Checks routines that walk an object through timed steps, and two more that throw an object along
 * an arc. The sequences wait until the main actor is free, put it into a numbered object state,
 * and then count a timer down between further states. A dispatcher at 0x80131B18 picks the
 * sequence by the variant byte and hands variant 0 to the routine tested first. The arc routines
 * launch once, then add speed to position until their timer ends and life becomes 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// main_actor is a record at a fixed address, which the routines reach without a pointer in self.
constexpr Record self = record(0), part_0 = record(2), part_1 = record(3), part_2 = record(4), main_actor{0x800E7E80};
constexpr Address resident_80074BF8 = 0x80074BF8, resident_800310F4 = 0x800310F4,
                  resident_object_change_state = 0x80054D14, progress_number_text = 0x801124AC,
                  resident_800517F8 = 0x800517F8, resident_80074590 = 0x80074590, resident_rand = 0x8009A450,
                  resident_800518FC = 0x800518FC, resident_80077B5C = 0x80077B5C;
constexpr Place state = self.u8(5), timer = self.u16(0x40), byte_01 = self.u8(1), life = self.u8(4),
                variant = self.u8(0x5E), progress_800BF841 = mem.u8(0x800BF841), frame_counter = mem.u16(0x1F80017C);

// The order matters: the text call comes before resident_800517F8.
const Calls count_calls{{progress_number_text, self}, {resident_800517F8, self}};
// These are the main actor's bytes once a sequence has taken it. The scenes start +5 at 7 and
// +0x58 at 9, so both changes are visible.
const Values main_actor_bytes{
    {main_actor.u8(4), 4}, {main_actor.u8(5), 33}, {main_actor.u8(6), 0}, {main_actor.u16(0x58), 0}};

/// Word n of the five-word jump table that the state byte indexes in main-actor sequence A.
Values step(int n, Address target) { return {{state, n}, {mem.u32(0x80109F78 + 4 * n), target}}; }

// State 0 runs on into the wait of state 1 within one call: if the main actor's +5 is 0, the
// object goes from 0 straight to 2 with the timer at 16. With +5 at 7 it stops at 1. The timer
// steps act when the count goes from 1 to 0, requesting state 190 and then 191.
TEST(KindSequences, StepTheMainActorThroughThreeObjectStates) {
    // States 5 and 200 lie past the five-word table and must not be looked up in it, so these rows
    // give no jump target. The resident_800310F4 call at the end depends on frame_counter: 0x20
    // and 0x30 pick it, 1 does not. That is why the second row has the call twice, once from
    // starting and once from the frame.
    play({"stage-z-01",
          0x80131988,
          {self},
          {{main_actor.u8(5), 7}, {main_actor.u16(0x58), 9}, {progress_800BF841, 1}, {frame_counter, 1}}},
         {
             {"starts",
              step(0, 0x801319D0),
              {},
              {{resident_80074BF8, 11}, {resident_800310F4, 1555, -50}},
              only({{state, 1}, {progress_800BF841, 0}})},
             {"starts and takes state 189 on a frame that frame_counter picks",
              step(0, 0x801319D0) + Values{{main_actor.u8(5), 0}, {frame_counter, 0x30}},
              {},
              {{resident_80074BF8, 11},
               {resident_800310F4, 1555, -50},
               {resident_object_change_state, main_actor, 189, 4},
               {resident_800310F4, 1555, -50}},
              only({{state, 2}, {progress_800BF841, 0}, {timer, 16}, main_actor_bytes})},
             {"waits for the main actor", step(1, 0x801319F8), {}, {}, only()},
             {"state 190",
              step(2, 0x80131A48) + Values{timer, 1},
              {},
              {{resident_object_change_state, main_actor, 190, 4}},
              only({{timer, 12}, {state, 3}, {main_actor.u8(6), 0}})},
             {"counts the timer down", step(2, 0x80131A48) + Values{timer, 5}, {}, {}, only({timer, 4})},
             {"state 191",
              step(3, 0x80131A88) + Values{timer, 1},
              {},
              {{resident_object_change_state, main_actor, 191, 4}},
              only({{timer, 0}, {state, 4}, {main_actor.u8(6), 0}})},
             {"shows the progress count", step(4, 0x80131ACC), {}, count_calls, only({byte_01, 1})},
             {"past the steps", {{state, 5}, {frame_counter, 0x20}}, {}, {{resident_800310F4, 1555, -50}}, only()},
             {"past the steps on a frame that frame_counter does not pick", {state, 200}, {}, {}, only()},
         });
}

// Variant 0 adds nothing to the nested call, neither the count calls nor byte_01, since sequence A
// does that work itself. Variants 1 to 3 end with the count calls in every row, and variant 4 does
// nothing.
TEST(KindSequences, SequenceByVariant) {
    // Sequence B can leave its wait in two ways. With the main actor's +5 at 0 it requests object
    // state 226 and rewrites the actor's bytes; with +0x78 set it goes to state 2 with the same
    // timer of 16 but leaves the actor alone. Variant 3 makes its resident_80074590 call in state
    // 0, then moves to state 1 so that the call is not repeated.
    play({"stage-z-01", 0x80131B18, {self}, {{main_actor.u8(5), 7}, {main_actor.u16(0x58), 9}, {progress_800BF841, 1}}},
         {
             {"sequence A", {variant, 0}, {}, {{0x80131988, self}}, only()},
             {"sequence B",
              {{variant, 1}, {state, 0}, {main_actor.u8(5), 0}},
              {},
              {{resident_80074BF8, 12}, {resident_object_change_state, main_actor, 226, 4}, count_calls},
              only({{state, 2}, {progress_800BF841, 0}, {timer, 16}, {byte_01, 1}, main_actor_bytes})},
             {"waits", {{variant, 1}, {state, 1}}, {}, count_calls, only({byte_01, 1})},
             {"the main actor's +0x78 set",
              {{variant, 1}, {state, 1}, {main_actor.u8(0x78), 1}},
              {},
              count_calls,
              only({{state, 2}, {timer, 16}, {byte_01, 1}})},
             {"after the object state", {{variant, 1}, {state, 2}}, {}, count_calls, only({byte_01, 1})},
             {"variant 2", {variant, 2}, {}, count_calls, only({byte_01, 1})},
             {"variant 3 with a resident_80074590 call",
              {{variant, 3}, {state, 0}},
              {},
              {{resident_80074590, 146, 0, 0}, count_calls},
              only({{state, 1}, {byte_01, 1}})},
             {"variant 3 after the call", {{variant, 3}, {state, 1}}, {}, count_calls, only({byte_01, 1})},
             {"no such variant", {variant, 4}, {}, {}, only()},
         });
}

TEST(KindArcs, ArcsWithThreeParts) {
    // Both outer parts start at 1000, so the launch shows up as an offset from the same value on
    // either side.
    const Values parts{{self.u32(0xC0), {part_0, part_1, part_2}}, {part_0.s16(4), 1000}, {part_2.s16(4), 1000}};
    // The two draws differ so that swapping them would show: the first, 0x21 = 33, moves part_0 by
    // -(138 + 33) = -171, and the second, 0x3F = 63, moves part_2 by 138 + 63 = 201. In flight the
    // height gains the old speed times 256, 0x20000 + 0x10000 = 0x30000, before the speed goes
    // from 256 to 896. A timer at 0 wraps to 0xFFFF and ends the flight after this last move.
    play({"stage-z-01", 0x80131C90, {self}, parts + Values{self.s16(0x32), 500}, {resident_rand, {0x21, 0x3F}}},
         {
             {"launches",
              {{state, 0}, {variant, 2}},
              {},
              {resident_rand, resident_rand, {resident_800518FC, self}},
              only({{state, 1},
                    {timer, 20},
                    {self.s16(0x4A), -1536},
                    {self.s16(0x32), 500 + 40 - 280},
                    {self.u16(0x50), 640 + 256},
                    {part_0.s16(4), 1000 - 171},
                    {part_2.s16(4), 1000 + 201},
                    {byte_01, 1}})},
             {"timer runs out",
              {{state, 1}, {timer, 0}, {self.s32(0x30), 0x20000}, {self.s16(0x4A), 256}, {self.u16(0x50), 640}},
              {},
              {{resident_800518FC, self}},
              only({{timer, 0xFFFF},
                    {life, 3},
                    {self.s32(0x30), 0x30000},
                    {self.s16(0x4A), 896},
                    {part_0.s16(0xC), 56},
                    {part_1.s16(0xC), -40},
                    {part_2.s16(0xC), -64},
                    {part_1.s16(0xA), -16},
                    {byte_01, 1}})},
             {"state 2", {state, 2}, {}, {{resident_800518FC, self}}, only({byte_01, 1})},
         });
}

TEST(KindArcs, ArcsWithAZSpeed) {
    // This routine keeps its step in byte +6, not in the state byte at +5 that the other routines
    // here use.
    const Place sub_state = self.u8(6);
    // A launch sets the speeds and the timer but leaves the position alone; movement begins with
    // the next call.
    const auto launch = [&](int v, int rise_speed, int z_speed) {
        return Row{"launches",
                   {variant, v},
                   {},
                   {{resident_80077B5C, self}},
                   only({{self.s16(0x4A), rise_speed},
                         {self.u16(0x50), 512},
                         {self.s16(0x48), z_speed},
                         {timer, 20},
                         {sub_state, 1},
                         {byte_01, 1}})};
    };
    // Variants 1 and 2 differ in the sign of the z speed, and 250 behaves like 3, so higher values
    // share one case. In flight x gains 8 whole units, from 1 to 9, without a speed field. The z
    // speed of -2048 times 256 is -8 whole units and stays constant, while the rise speed gains
    // 512 after it is used. The timer ends the flight on going from 1 to 0, and x still moves in
    // that call.
    play({"stage-z-01", 0x801322E0, {self}},
         {
             launch(0, -4096, 0),
             launch(1, -4096, -2048),
             launch(2, -4096, 2048),
             launch(3, -8192, 0),
             launch(250, -8192, 0),
             {"flies",
              {{sub_state, 1},
               {timer, 5},
               {self.s32(0x2C), 0x10000},
               {self.s16(0x48), -2048},
               {self.s16(0x4A), 100},
               {self.u16(0x50), 512}},
              {},
              {{resident_80077B5C, self}},
              only({{timer, 4},
                    {self.s16(0x2E), 9},
                    {self.s32(0x34), -2048 * 256},
                    {self.s32(0x30), 100 * 256},
                    {self.s16(0x4A), 612},
                    {byte_01, 1}})},
             {.name = "reads its sub-state once",
              .given = {{sub_state, 1}, {timer, 5}},
              .accesses = {load(sub_state), load(timer), store(timer, 4), etc}},
             {"timer runs out",
              {{sub_state, 1}, {timer, 1}},
              {},
              {{resident_80077B5C, self}},
              {{life, 3}, {self.s16(0x2E), 8}}},
             {"sub-state 2", {sub_state, 2}, {}, {{resident_80077B5C, self}}, only({byte_01, 1})},
         });
}

}  // namespace
}  // namespace test
