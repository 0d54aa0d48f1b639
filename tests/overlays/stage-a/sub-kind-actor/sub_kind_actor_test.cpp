/*
 * Checks an actor whose behaviour routine picks a step by main state and then by sub-kind. State 0
 * sets up and moves to 1, state 1 runs, state 2 finishes and moves to 3, and state 3 hands the
 * actor to a resident routine. Three jump tables, one for each of the first three states, lead to
 * the blocks. The last test covers a spawned actor of sub-kind 0, which flies an arc before it
 * behaves like the others.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), new_actor = record(2);
constexpr Address sub_kind_behaviour = 0x80115D10, fly_arc = 0x80115BE0;
constexpr Address resident_80051B70 = 0x80051B70, resident_80077B38 = 0x80077B38, resident_8004B354 = 0x8004B354,
                  resident_8004B374 = 0x8004B374, resident_8007778C = 0x8007778C, resident_8004D4C4 = 0x8004D4C4,
                  resident_8004B0D8 = 0x8004B0D8, resident_8004A3D4 = 0x8004A3D4, resident_80040B48 = 0x80040B48;
constexpr Place kind_active_byte = self.u8(0), sub_kind = self.u8(3), main_state = self.u8(4), byte_05 = self.u8(5),
                y = self.s16(0x32), half_68 = self.s16(0x68), halves_80_to_86 = self.s16(0x80);

// Each table has five words, for sub-kinds 0 to 4, so 5 is the first value without a block. The
// words 0x11111 and 0x22222 are markers: whichever one turns up at +0x3C shows which resource word
// a set-up block read.
const Values world{{mem.u32(0x80109820), {0x80115D98, 0x80115E08, 0x80115E68, 0x80115EE4, 0x80115F54}},
                   {mem.u32(0x80109838), {0x80116000, 0x80116010, 0x80116028, 0x8011606C, 0x8011607C}},
                   {mem.u32(0x80109850), {0x801160E4, 0x80116108, 0x80116134, 0x80116158, 0x8011618C}},
                   {mem.u32(0x800ECFB8), 0x11111},
                   {mem.u32(0x800ECF80), 0x22222},
                   {self.u32(0xC0), linked}};

/// Plays the rows on the behaviour routine, and on the step's own routine if it has one.
void play_step(int given_main_state, int which, Address alone, const Rows& rows) {
    SCOPED_TRACE(which);
    // The main state comes before the sub-kind in the parameters; swapping two small numbers would
    // still compile and would test another block.
    play({"stage-a", sub_kind_behaviour, {self}, {world, {main_state, given_main_state}, {sub_kind, which}}}, rows);
    // An address of 0 means the step has no routine of its own to call. Main state starts at 1
    // here, so set-up rows expecting 1 hold even if the routine leaves it alone, while finishing
    // rows still need it to become 3.
    if (alone) play({"stage-a", alone, {self}, {world, {main_state, 1}}}, rows);
}

TEST(SubKindActor, SetUp) {
    const Values set_up{
        {main_state, 1}, {self.u32(0x3C), 0x11111}, {linked.s16(0), -100}, {halves_80_to_86, {100, 200, 20, 50}}};
    // Byte +5 decides whether set-up switches the active byte on; at 1 it stays untouched, which
    // is the case a spawned actor meets. A nonzero answer from 0x80051B70 ends set-up early, yet
    // the main state has still moved to 1.
    play_step(0, 0, 0x801161C4,
              {
                  {"byte +5 at 0",
                   {},
                   {},
                   {{resident_80051B70, self, 23, 5}, {resident_8004B354, self, 1}},
                   only({set_up, {kind_active_byte, 1}})},
                  {"byte +5 at 1", {byte_05, 1}, {}, {resident_80051B70, resident_8004B354}, only(set_up)},
                  {"resident_80051B70 answering nonzero",
                   {},
                   {resident_80051B70, 1},
                   {resident_80051B70},
                   only({main_state, 1})},
              });
    // Called with -1 for the starting state and 0 for the result, so a field that the routine
    // forgot to clear would show up.
    const auto cleared_fields = [](int v) {
        return Values{{self.u8(0x47), v}, {self.s16(0x5A), {v, v}}, {self.u8(0x0D), v}};
    };
    // Entries are in sub-kind order, 1 to 4, because the loop below numbers them by counting. In
    // the second entry the -7 at +0x60 is the starting y, saved as a base height.
    const struct {
        Address alone;
        int n;
        Values own;
    } shared_first_half_blocks[] = {
        {0x80116330, 16, {{kind_active_byte, 1}, {halves_80_to_86, {20, 40, 20, 40}}}},
        {0x80116430,
         1,
         {{kind_active_byte, 1}, {half_68, 161}, {halves_80_to_86, {40, 80, 40, 80}}, {self.s16(0x60), -7}}},
        {0x8011655C, 7, {{kind_active_byte, 1}, {half_68, 165}, {halves_80_to_86, {40, 80, 10, 20}}}},
        {0, 3, {{self.u8(0x2A), 26}, {half_68, 163}, {halves_80_to_86, {100, 200, 40, 80}}}},
    };
    int which = 0;
    for (const auto& s : shared_first_half_blocks)
        play_step(
            0, ++which, s.alone,
            {{"the shared first half",
              {cleared_fields(-1), {y, -7}},
              {},
              {{resident_80077B38, self, 0x801486EC, s.n}, {resident_8004B354, self, 0}},
              only({{main_state, 1}, cleared_fields(0), {self.u8(0x0B), 16}, {self.u32(0x3C), 0x22222}, s.own})}});
    // Main state advances even when no block matches, so an unknown sub-kind is not set up again
    // on the next call.
    play_step(0, 5, 0, {{"no such sub-kind", {}, {}, {}, only({main_state, 1})}});
}

TEST(SubKindActor, Runs) {
    const Calls opening_and_closing_calls{{resident_8007778C, self}, {resident_8004B374, self, 0}};
    play_step(1, 0, 0, {{"sub-kind 0", {}, {}, {{fly_arc, self}}}});
    // Sub-kind 1 makes the closing call only after a nonzero answer to the opening one. Sub-kind
    // 3, below, closes without looking at the answer.
    play_step(1, 1, 0x801163B0,
              {{"resident_8007778C answers 1", {}, {resident_8007778C, 1}, opening_and_closing_calls},
               {"resident_8007778C answers 0", {}, {}, {resident_8007778C}}});
    // The angle advances by 64 and wraps at 4096: 4050 + 64 = 4114, which becomes 18. The sine is
    // scaled down by 256 and added to the base at +0x60, so -4096 gives 100 - 16 = 84.
    play_step(1, 2, 0x801164C0,
              {{"sub-kind 2",
                {{self.u16(0x40), 4050}, {self.s16(0x60), 100}},
                {math::sin, -4096},
                {resident_8007778C, {math::sin, 18}, resident_8004B374},
                only({{self.u16(0x40), 18}, {y, 84}})}});
    play_step(1, 3, 0x801165EC,
              {{"makes its opening and closing calls without a test", {}, {}, opening_and_closing_calls, only()}});
    play_step(
        1, 4, 0,
        {{"scratch byte 26", {mem.u8(0x1F800207), 26}, {}, opening_and_closing_calls, only({kind_active_byte, 1})},
         {"another scratch byte", {}, {}, opening_and_closing_calls, only({kind_active_byte, 2})}});
    play_step(1, 5, 0, {{"no such sub-kind", {}, {}, {}, only()}});
}

TEST(SubKindActor, Finishes) {
    const Values final_state{main_state, 3};
    play_step(2, 0, 0x80116254,
              {{"sub-kind 0",
                {},
                {},
                {{resident_8004D4C4, 158, 1}, {resident_8004B0D8, self}},
                only({final_state, {mem.u8(0x800BFA33), 2}})}});
    // An answer of -1 from 0x80040B48 skips the remaining calls, but the actor still goes to state
    // 3. Sub-kind 3 follows the same rule and also leaves its progress byte alone.
    play_step(2, 1, 0x801163E4,
              {{"sub-kind 1",
                {},
                {},
                {{resident_80040B48, 43}, {resident_8004D4C4, 39, 1}, resident_8004B0D8},
                only(final_state)},
               {"resident_80040B48 answers -1", {}, {resident_80040B48, -1}, {resident_80040B48}, only(final_state)}});
    // The progress byte starts at 1 to prove that bit 0x40 is added rather than the byte
    // overwritten: the result is 0x41. Sub-kind 3 does likewise with bit 0x80.
    play_step(2, 2, 0x80116518,
              {{"sub-kind 2",
                {mem.u8(0x800BFA3F), 1},
                {},
                {{resident_8004A3D4, self}},
                only({final_state, {mem.u8(0x800BFA3F), 0x41}})}});
    play_step(2, 3, 0,
              {{"sub-kind 3",
                {mem.u8(0x800BF93D), 1},
                {},
                {{resident_80040B48, 137}, resident_8004A3D4},
                only({final_state, {mem.u8(0x800BF93D), 0x81}})},
               {"resident_80040B48 answers -1", {}, {resident_80040B48, -1}, {resident_80040B48}, only(final_state)}});
    play_step(2, 4, 0, {{"sub-kind 4", {}, {}, {resident_8004A3D4}, only({final_state, {mem.u8(0x800BFA54), 1}})}});
    play_step(3, 0, 0, {{"handed to resident_8007A624", {}, {}, {{0x8007A624, self}}, only()}});
}

TEST(SubKindActor, TheSpawnedOneFliesItsArc) {
    constexpr Address resident_actor_alloc = 0x80072DDC;
    // The bytes from +3 become 0, 0, 1: sub-kind 0, main state 0 and byte +5 at 1, so set-up will
    // leave the new actor's active byte off. Source words 1, -2 and 3 land in the upper halves of
    // the words at +0x2C, +0x30 and +0x34. When allocation answers 0, nothing is written and 0 is
    // returned.
    play({"stage-a",
          0x8011629C,
          {self},
          {{self.u32(0xD4), linked}, {linked.s32(0x2C), {1, -2, 3}}, {new_actor.u8(3), 9}}},
         {
             {"spawned",
              {},
              {resident_actor_alloc, new_actor},
              {{resident_actor_alloc, self, 1, 5, 3}},
              only({{new_actor.u32(0x1C), sub_kind_behaviour},
                    {new_actor.u8(3), {0, 0, 1}},
                    {new_actor.s16(0x2E), {1, 0, -2, 0, 3}}}),
              1},
             {"no record", {}, {}, {resident_actor_alloc}, only(), 0},
         });

    // One machine is kept for the whole flight, because each call continues from the memory the
    // previous one left.
    Machine machine("stage-a");
    machine.given({{byte_05, 1}, {self.s16(0x2E), {12486 + 33, 0, -3752 - 64, 0, 4572 - 32}}});
    // Thirty-two calls must leave byte +5 set and the active byte off; the next call lands.
    // Checking both sides pins the exact length of the flight.
    for (int frame = 0; frame < 32; ++frame) machine.call(fly_arc, self);
    EXPECT_THAT(machine, Holds({{byte_05, 1}, {kind_active_byte, 0}}));
    machine.call(fly_arc, self);
    // Across the flight x changes by -64, y by +96 and z by +32. The x distance of -33 over 32
    // steps rounds down to -2 a step, not towards zero to -1, so x ends 31 past 12486.
    EXPECT_THAT(machine,
                Holds({{byte_05, 0}, {kind_active_byte, 1}, {self.s16(0x2E), {12486 - 31, 0, -3752 + 32, 0, 4572}}}));
    // With byte +5 now 0, the routine no longer moves the actor. It makes its calls, the last with
    // 1 where the other sub-kinds pass 0, and stores nothing.
    machine.answer(resident_8007778C, 1).call(fly_arc, self);
    EXPECT_THAT(machine, Called({resident_8007778C, 0x800517F8, {resident_8004B374, self, 1}}));
    EXPECT_THAT(machine, Stored({}));
}

}  // namespace
}  // namespace test
