/*
 * Checks the behaviour routine at 0x80132FD0, the spawner that installs it, and a separate entry
 * that answers 0. Main state 0 sets the record up and goes on into the running pass of main state
 * 1. There the sub-state picks a block that may change the size, the phase and the pulse step, and
 * the drawing fields are worked out from size and place. Main state 2 restarts the actor or, like
 * main state 3, hands it to resident_8007A624. The running pass jumps through tables in memory, so
 * the rows that reach it have to supply them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address size_cycle_actor_behaviour = 0x80132FD0, spawn_size_cycle_actor = 0x80133574,
                  resident_rand = 0x8009A450, resident_8007703C = 0x8007703C, resident_800778E4 = 0x800778E4,
                  resident_8007A624 = 0x8007A624, resident_actor_alloc_alt = 0x8007A980;
// The block for sub-state n is the word at 0x80109E70 + 4 * n. Sub-state 6 leads to 0x8013317C,
// which leaves the size as it is, so tests of the later steps use it.
constexpr Address wait = 0x801330A0, grow = 0x801330C8, hold = 0x80133104, shrink_and_restart = 0x80133118,
                  shrink_and_advance = 0x80133144, end = 0x80133174;
constexpr Record self = record(0), made = record(1);
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), countdown_07 = self.u8(7), phase = self.u16(0x40),
                size = self.s16(0x42), pulse = self.s16(0x44), contact_mark = self.u8(0x29), place_index = self.u8(3);

/// The sub-state table gives each sub-state its own block; the two index tables pick one rule per place index.
const Values tables{{mem.u32(0x80109E70), {wait, grow, hold, shrink_and_restart, shrink_and_advance, end, 0x8013317C}},
                    {mem.u32(0x80109EF8),
                     {0x80133260, 0x80133270, 0x80133294, 0x801332BC, 0x801332E0, 0x80133260, 0x80133260, 0x80133260,
                      0x80133260, 0x80133260}},
                    {mem.u32(0x80109F20),
                     {0x80133340, 0x80133358, 0x80133388, 0x801333A0, 0x80133340, 0x80133340, 0x80133340, 0x80133340,
                      0x80133358, 0x80133340}},
                    {self.s16(0x2E), {1000, 0, -500, 0, 2000}},
                    {mem.s16(0x1F8000F2), 300},
                    {main_state, 1}};

// For places 0 to 4 and 10 both halves at +0x84 come to 200 + (y at +0x32 - y at +0x62). From -500
// and -1004 that is 200 + 504 = 704; place 1, with 4 at +0x62, gets 200 - 504 = -304.
Values drawing(int value_6A, int y, int offset_84, int size_86) {
    return {{self.u16(0x6A), value_6A}, {self.s16(0x62), y}, {self.s16(0x84), {offset_84, size_86}}};
}

// The countdown starts at a stale 9, yet ends at 255: set-up clears it, and the wait block then
// lowers 0 to 255 and moves to sub-state 1. The contact mark is cleared before the pulse step can
// see it, since no call of resident_rand is expected. The pulse must end at 0, where a plain fall
// from 70 would leave 54.
TEST(SizeCycleActor, SetsUpAndRunsItsFirstPass) {
    play({"stage-e-01",
          size_cycle_actor_behaviour,
          {self},
          {tables, {main_state, 0}, {countdown_07, 9}, {pulse, 70}, {contact_mark, 1}}},
         {{"set up",
           {},
           {},
           {{resident_8007703C, self}},
           only({{self.u8(0), 1},
                 {main_state, 1},
                 {sub_state, 1},
                 {countdown_07, 255},
                 {phase, 256},
                 {self.u8(0x0B), 32},
                 {self.u32(0x18), 0x8012D9E8},
                 {self.s16(0x60), {1000, -500, 2000}},
                 {self.u16(0x68), {4096, 0, 4096}},
                 {self.s16(0x84), {200, 200}},
                 {self.s16(0x80), {100, 200}},
                 {self.s16(0x56), -300},
                 {pulse, 0},
                 {contact_mark, 0}})}});
}

// Growing adds 12 up to 256 and shrinking takes 12 down to 0. Reaching the limit changes the
// sub-state, and the countdown is set to 40 after growing and before a restart. The countdown is a
// byte, so 0 wraps to 255, and the hold block stays in sub-state 2 when that happens. The phase
// steps by 256 and goes from 1280 back to 0.
TEST(SizeCycleActor, GrowsHoldsAndShrinksThroughItsBlocks) {
    // A size past its limit is stored first and corrected by a second store: 250 gives 262, then
    // 256. A size that lands exactly on 0 is stored twice as well, as the row starting from 12
    // shows.
    play({.modules = "stage-e-01",
          .start = size_cycle_actor_behaviour,
          .arguments = {self},
          .given = tables,
          .ignore = {resident_8007703C}},
         {
             {"waiting", {countdown_07, 3}, {}, {}, {{countdown_07, 2}, {sub_state, 0}}},
             {"growing",
              {{sub_state, 1}, {size, 100}},
              {},
              {},
              {{size, 112}, {sub_state, 1}, {self.s16(0x70), 16 * 112}}},
             {"grown", {{sub_state, 1}, {size, 250}}, {}, {}, {{size, 256}, {sub_state, 2}, {countdown_07, 40}}},
             {"holding", {{sub_state, 2}, {countdown_07, 0}}, {}, {}, {{countdown_07, 255}, {sub_state, 2}}},
             {"shrunk, then restarts",
              {{sub_state, 3}, {size, 5}},
              {},
              {},
              {{size, 0}, {sub_state, 0}, {countdown_07, 40}}},
             {"shrunk, then advances", {{sub_state, 4}, {size, 12}}, {}, {}, {{size, 0}, {sub_state, 5}}},
             {"shrinking", {{sub_state, 4}, {size, 100}}, {}, {}, {{size, 88}, {sub_state, 4}}},
             {"ended, with a last pass", {sub_state, 5}, {}, {}, {{main_state, 3}, {contact_mark, 0}}},
             // Each block tests the size that it has just worked out, not the size read again.
             {.name = "grown, by the size worked out",
              .given = {{sub_state, 1}, {size, 250}},
              .accesses = {etc, load(size, 250), store(size, 262), store(size, 256), etc}},
             {.name = "shrunk, by the size worked out",
              .given = {{sub_state, 3}, {size, 5}},
              .accesses = {etc, load(size, 5), store(size, -7), store(size, 0), etc}},
             {.name = "shrunk on, by the size worked out",
              .given = {{sub_state, 4}, {size, 12}},
              .accesses = {etc, load(size, 12), store(size, 0), store(size, 0), load(sub_state), etc}},
             {.name = "place 7 grows on what it tested",
              .given = {{sub_state, 34}, {size, 300}, {place_index, 7}, {mem.u8(0x800BFA06), 0x08}},
              .accesses = {etc, load(mem.u8(0x800BFA06)), load(size, 300), store(size, 304), load(size, 304), etc}},
             {"a sub-state past the table", {{sub_state, 34}, {size, 77}}, {}, {}, {{size, 77}, {sub_state, 34}}},
             {"the phase steps", {{sub_state, 6}, {phase, 1024}}, {}, {}, {phase, 1280}},
             {"and starts again", {{sub_state, 6}, {phase, 1280}}, {}, {}, {phase, 0}},
             {.name = "an unknown block address",
              .given = {{mem.u32(0x80109E70 + 4 * 6), 0x80140000}, {sub_state, 6}},
              .exit = 0x80140000},
         });
}

// The table at 0x80109EF8 picks the rule for +0x6A and the one at 0x80109F20 the rule for +0x62.
// Place 8 shares its first block with place 0 and its second with place 1, so it gets 5632 from
// one and 4 from the other. Each table has ten entries; place 10 lies past both and keeps its 7
// and -900.
TEST(SizeCycleActor, DerivesItsDrawingFromSizeAndPlace) {
    // With 0x08 at 0x800BFA06, place 7 adds 4 to the size and stops at 384, beyond the 256 at
    // which the grow block stops.
    play({.modules = "stage-e-01",
          .start = size_cycle_actor_behaviour,
          .arguments = {self},
          .given = {tables, {sub_state, 6}, {size, 256}},
          .ignore = {resident_8007703C}},
         {
             {"place 0", {}, {}, {}, {drawing(5632, -1004, 704, 704), {self.u16(0x68), {4096, 5632, 4096}}}},
             {"place 1", {place_index, 1}, {}, {}, drawing(4004, -1004 + 1008, -304, -304)},
             {"place 2, negated", {place_index, 2}, {}, {}, drawing(-4004, -1004, 704, 704)},
             {"place 3, at the least width",
              {{place_index, 3}, {size, 8}},
              {},
              {},
              {{self.u16(0x68), 4096}, drawing(125, -528, 228, 228)}},
             {"place 4", {place_index, 4}, {}, {}, drawing(5632, -1004, 704, 704)},
             {"place 8, +0x84 at 0", {place_index, 8}, {}, {}, drawing(5632, 4, 0, 704)},
             {"place 10, +0x62 and +0x6A kept",
              {{place_index, 10}, {self.u16(0x6A), 7}, {self.s16(0x62), -900}},
              {},
              {},
              drawing(7, -900, 600, 600)},
             {"place 7 grows on", {{place_index, 7}, {size, 300}, {mem.u8(0x800BFA06), 8}}, {}, {}, {size, 304}},
             {"but only so far", {{place_index, 7}, {size, 384}, {mem.u8(0x800BFA06), 8}}, {}, {}, {size, 384}},
         });
}

// Without the mark the level loses 16 a pass and stops at 0. With it, the answer of resident_rand
// sets the rise: 0 gives 32, 2 gives 64 and 7 gives 16, with 4096 as the ceiling. The pass clears
// the mark, so one contact raises the level once.
TEST(SizeCycleActor, RaisesItsPulseLevelWhileItsContactMarkIsSet) {
    play({"stage-e-01", size_cycle_actor_behaviour, {self}, {tables, {sub_state, 6}}},
         {
             {"falling by 16", {pulse, 100}, {}, {{resident_8007703C, self}}, {pulse, 84}},
             {"down to 0", {pulse, 10}, {}, {resident_8007703C}, {pulse, 0}},
             {"contact mark set",
              {{pulse, 100}, {contact_mark, 1}},
              {resident_rand, 2},
              {resident_rand, resident_8007703C},
              {{pulse, 164}, {contact_mark, 0}}},
             {"by the least step",
              {{pulse, 100}, {contact_mark, 1}},
              {resident_rand, 7},
              {resident_rand, resident_8007703C},
              {pulse, 116}},
             {"at the top",
              {{pulse, 4090}, {contact_mark, 1}},
              {resident_rand, 0},
              {resident_rand, resident_8007703C},
              {pulse, 4096}},
             // The level is tested as worked out, not read again.
             {.name = "down to 0, by the level worked out",
              .given = {pulse, 10},
              .accesses = {etc, load(pulse, 10), store(pulse, -6), store(pulse, 0), resident_8007703C, etc}},
             {.name = "at the top, by the level worked out",
              .given = {{pulse, 4090}, {contact_mark, 1}},
              .answers = {resident_rand, 0},
              .accesses = {etc, resident_rand, load(pulse, 4090), store(pulse, 4122), store(pulse, 4096),
                           resident_8007703C, etc}},
         });
}

// resident_800778E4 gets the halfword at 0x1F8000E2 less the record's +0x32: -200 - (-500) = 300.
// In main state 2, sub-state 128 takes the actor back to main state 1, while sub-state 0 ends it.
TEST(SizeCycleActor, RestartsOrEnds) {
    play({"stage-e-01", size_cycle_actor_behaviour, {self}, {{self.s16(0x32), -500}, {mem.s16(0x1F8000E2), -200}}},
         {
             {"restarted",
              {{main_state, 2}, {sub_state, 128}},
              {},
              {{resident_800778E4, self, 300}},
              only({{sub_state, 32}, {self.u8(0), 2}, {main_state, 1}})},
             {"ended", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"any other state", {main_state, 4}, {}, {}, only()},
         });
}

// Place records are six bytes, so place 2 is read at 0x80138AF0 + 12. Its three halfwords go to
// +0x2E, +0x32 and +0x36, and the place index to +3, where the behaviour looks for it. If the
// allocation answers 0, so does the spawner, and nothing is written.
TEST(SizeCycleActor, SpawnsAtItsPlace) {
    play({"stage-e-01",
          spawn_size_cycle_actor,
          {record(5), 2},
          {mem.u16(0x80138AF0 + 12), {70, 80, 90}},
          {resident_actor_alloc_alt, made}},
         {
             {"made",
              {},
              {},
              {{resident_actor_alloc_alt, 1, 2, 0}},
              only({{made.u32(0x1C), 0x80132FD0},
                    {made.u8(2), {18, 2}},
                    {made.u32(0x10), record(5)},
                    {made.s16(0x2E), {70, 0, 80, 0, 90}}}),
              made},
             {"none free", {}, {resident_actor_alloc_alt, 0}, {resident_actor_alloc_alt}, only(), 0},
         });
    // This entry reloads s0, s1 and s2 from the stack and answers 0. v0 starts as a record, so an
    // answer merely left in the register would show.
    play({"stage-e-06", 0x80133610, {}, {{stack.u32(16), {0x11, 0x22, 0x33}}, {v0, made}}},
         {{"the entry that answers none", {}, {}, {}, only({{s0, 0x11}, {s1, 0x22}, {s2, 0x33}}), 0}});
}

}  // namespace
}  // namespace test
