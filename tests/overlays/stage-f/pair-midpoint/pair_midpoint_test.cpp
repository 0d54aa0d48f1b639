/*
 * Runs the pair-midpoint actor's code from stage F and checks the calls and stores of one call at
 * a time. Byte +4 is its state: 0 sets up, 1 runs a sub-state (intro, flipping, or placement
 * between two of the parent's records), 2 moves to 3, and 3 hands the record to a resident
 * routine. The first placed frame also requests a companion, which copies its own parent's
 * position until that parent reaches state 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), record_a = record(2), record_b = record(3), spawned = record(4);
constexpr Address behave = 0x80119070, flip_entries = 0x8011926C, place_between_records = 0x801192F0,
                  spawn_companion = 0x801193DC, spawn_pair_midpoint = 0x80119418, companion_behaviour = 0x80119454;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C,
                  resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624,
                  table = 0x8013FF68, resident_cos = 0x80083F50, resident_sin = 0x80083E80;
// Two sub-states share byte +6: the intro keeps its step there, and the placed one uses it to mark
// that a companion was requested. Intro step 5 therefore puts it back to 0; left at 1, no
// companion would be requested.
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6);

TEST(PairMidpoint, SetsUpAtItsPointAndRunsTheFirstFrame) {
    // The 0xEE fill makes the zeros stored by the set-up visible, such as the five halfwords from
    // +0x54. Bytes +4 to +6 go back to 0 because they select the path. The set-up runs on into the
    // running state, hence the closing call to resident_80077B5C.
    play({"stage-f",
          behave,
          {self},
          {{mem.u32(0x800ECF80), 0x8017A000}, fill(self, 0x60, 0xEE), {self.u8(4), {0, 0, 0}}}},
         {
             {"set-up",
              {},
              {},
              {{resident_80077B38, self, table, 9}, {resident_80077B5C, self}},
              {{state, 1},
               {self.u8(1), 1},
               {self.u8(8), 0},
               {self.u8(0xB), 16},
               {self.u8(0xD), 0},
               {self.u32(0x3C), 0x8017A000},
               {self.s16(0x2E), 5513},
               {self.s16(0x32), -3273},
               {self.s16(0x36), 10075},
               {self.u16(0x54), {0, 0, 0, 0, 0}},
               {self.u8(0x47), 0}}},
         });
}

TEST(PairMidpoint, IntroFollowsTheParentsSteps) {
    const Values running{{state, 1}, {sub_state, 0}};
    // Steps 1 and 3 each select an entry and move on by one, so the selection is made once. Steps
    // 2 and 6 store only byte +1, so the step has to be advanced from outside this routine.
    play({"stage-f", behave, {self}, running},
         {
             {"step 1 selects entry 8",
              {step, 1},
              {},
              {resident_80077B5C, {resident_80077B38, self, table, 8}},
              {{step, 2}}},
             {"step 3 selects entry 9",
              {step, 3},
              {},
              {resident_80077B5C, {resident_80077B38, self, table, 9}},
              {{step, 4}}},
             {"step 5 starts the flipping",
              {{step, 5}, {self.u16(0x42), 7}},
              {},
              {resident_80077B5C},
              only({{self.u8(1), 1}, {step, 0}, {sub_state, 1}, {self.u16(0x40), 15}, {self.u16(0x42), 0}})},
             {"step 2 waits", {step, 2}, {}, {resident_80077B5C}, only({self.u8(1), 1})},
             {"step 6 waits", {step, 6}, {}, {resident_80077B5C}, only({self.u8(1), 1})},
             {"an unknown sub-state runs the common step",
              {sub_state, 7},
              {},
              {resident_80077B5C},
              only({self.u8(1), 1})},
         });
}

TEST(PairMidpoint, FlipsAndIsPlacedByItsParent) {
    const Values placed{{state, 1},
                        {sub_state, 2},
                        {self.u32(0x10), parent},
                        {parent.u32(0xDC), record_a},
                        {parent.u32(0xD0), record_b},
                        {self.u16(0x40), 3}};
    // The three helpers run for real, so the calls they make appear in the lists as well. The step
    // becomes 1 even when the allocator answers 0, so a failed request is not repeated on the next
    // frame.
    play({"stage-f",
          behave,
          {self},
          placed,
          {{place_between_records, runs}, {flip_entries, runs}, {spawn_companion, runs}}},
         {
             {"flipping counts down",
              {sub_state, 1},
              {},
              {resident_80077B5C, flip_entries},
              only({{self.u8(1), 1}, {self.u16(0x40), 2}})},
             {"the first placed frame asks for a companion once, even when none comes",
              {},
              {resident_actor_alloc, 0},
              {resident_80077B5C,
               place_between_records,
               etc,
               spawn_companion,
               {resident_actor_alloc, self, 1, 3, 40},
               flip_entries},
              {{step, 1}, {self.u16(0x40), 2}}},
             {"later placed frames do not ask again",
              {step, 1},
              {},
              {resident_80077B5C, place_between_records, etc, flip_entries},
              {{step, 1}}},
             {"ending", {state, 2}, {}, {}, only({state, 3})},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"another state", {state, 4}, {}, {}, only()},
         });
}

TEST(PairMidpoint, FlipAlternatesEveryFifteenCalls) {
    // The count is lowered first and then compared with 0. From 1 it reaches 0, which reloads 15,
    // selects the entry by the old phase and toggles the phase. From 0 it becomes 0xFFFF, so
    // nothing flips for another 65535 calls; intro step 5 avoids that by starting at 15.
    play({"stage-f", flip_entries, {self}},
         {
             {"the count runs out on phase 0",
              {self.u16(0x40), 1},
              {},
              {{resident_80077B38, self, table, 8}},
              only({{self.u16(0x40), 15}, {self.u16(0x42), 1}})},
             {"and on phase 1",
              {{self.u16(0x40), 1}, {self.u16(0x42), 1}},
              {},
              {{resident_80077B38, self, table, 9}},
              only({{self.u16(0x40), 15}, {self.u16(0x42), 0}})},
             {"a count at 0 wraps round", {}, {}, {}, only({self.u16(0x40), 0xFFFF})},
         });
}

TEST(PairMidpoint, StandsAtTheMidpointMovedAlongTheParentsHeading) {
    // The sums are odd to show the rounding: x is 100 + 201 = 301, halved to 150, and y is -1 + -2
    // = -3, halved to -1, where an arithmetic shift would give -2. Taking a further 120 from y
    // gives -121.
    const Values records_a_and_b{{self.u32(0x10), parent},
                                 {parent.u32(0xDC), record_a},
                                 {parent.u32(0xD0), record_b},
                                 {record_a.s32(0x2C), {100, -1, 1000}},
                                 {record_b.s32(0x2C), {201, -2, 3001}}};
    // At heading 0 the 60 goes onto x, 150 to 210; at 1024 it comes off z, 2000 to 1940. In the
    // last case 0x7FFFFFFF + 3 wraps to -2147483646, half of that is -1073741823, and adding 60
    // and keeping the low halfword stores 61.
    play({"stage-f", place_between_records, {self}, records_a_and_b},
         {
             {"heading 0 moves it 60 along x; the halves truncate toward zero",
              {},
              {},
              {etc},
              only({{self.s16(0x2E), 210}, {self.s16(0x32), -121}, {self.s16(0x36), 2000}})},
             {"a quarter turn moves it 60 along -z",
              {parent.u16(0x56), 1024},
              {},
              {{resident_cos, 1024}, {resident_sin, 1024}},
              only({{self.s16(0x2E), 150}, {self.s16(0x32), -121}, {self.s16(0x36), 1940}})},
             {"a sum that wraps",
              {{record_a.s32(0x2C), 0x7FFFFFFF}, {record_b.s32(0x2C), 3}},
              {},
              {etc},
              {{self.s16(0x2E), s16(u16((0x80000002u - 0x100000000ll) / 2 + 60))}}},
         });
}

TEST(PairMidpoint, SpawnersInstallTheirBehaviour) {
    // An allocator answer of 0 is returned as it is and nothing is written through it, so callers
    // have to expect 0. The two spawners differ in the allocator's arguments and in the address
    // stored at +0x1C.
    play({"stage-f", spawn_pair_midpoint, {self}, {}, {{resident_actor_alloc, spawned}}},
         {
             {"the actor",
              {},
              {},
              {{resident_actor_alloc, self, 0, 3, 39}},
              only({spawned.u32(0x1C), 0x80119070}),
              spawned},
             {"no record", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only(), 0},
             {.name = "the companion",
              .calls = {{resident_actor_alloc, self, 1, 3, 40}},
              .holds = only({spawned.u32(0x1C), 0x80119454}),
              .result = spawned,
              .start = spawn_companion},
         });
}

TEST(PairMidpointCompanion, FollowsItsParentWith205AddedToYUntilItEnds) {
    const Values with_parent{{self.u32(0x10), parent},
                             {parent.s16(0x2E), -5},
                             {parent.u16(0x32), 0x7FF0},
                             {parent.s16(0x36), 77},
                             {parent.u8(4), 1}};
    // The y sum is kept to 16 bits without a clamp: 0x7FF0 + 205 = 0x80BD, which reads as negative
    // when signed.
    const Values followed{{self.s16(0x2E), -5}, {self.u16(0x32), 0x80BD}, {self.s16(0x36), 77}, {self.u8(1), 1}};
    // While resident_80051B70 answers nonzero nothing is stored, so state 0 is tried again on the
    // next call. Once it answers 0, the same call already copies the position. A parent in state 2
    // is still followed; state 3 ends the companion before any copy. State 2 of the companion
    // itself is idle, unlike state 2 of the pair actor.
    play({"stage-f", companion_behaviour, {self}, with_parent},
         {
             {"the set-up not done yet", {}, {resident_80051B70, 1}, {{resident_80051B70, self, 12, 41}}, only()},
             {"the set-up is done",
              {},
              {},
              {resident_80051B70, {resident_800517F8, self}},
              followed + Values{{state, 1}}},
             {"following while the parent ends", {{state, 1}, {parent.u8(4), 2}}, {}, {resident_800517F8}, followed},
             {"the parent has ended", {{state, 1}, {parent.u8(4), 3}}, {}, {}, only({state, 3})},
             {"idle", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

}  // namespace
}  // namespace test
