/*
 * Checks the walking actor's routine at 0x80126264 and the set-up at 0x80126468 that it calls in
 * main state 0. The main state in +4 selects set-up, a worker chosen by the state in +5, the
 * recording of an outcome, or a hand-over to resident_8007A624. Set-up moves the main state to 1
 * and places the actor by its variant in +3, at a link of its parent or at a fixed position. The
 * last test fixes the order of memory accesses in both routines.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), link = record(2);
// progress_800BF9F2 holds two recorded outcomes, one in each nibble. The selector in the spawner
// tests reads the same byte under the name choice.
constexpr Place main_state = self.u8(4), state = self.u8(5), outcome_bits = self.u8(0x5E),
                progress_800BF9F2 = mem.u8(0x800BF9F2);
constexpr Address resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C, resident_80077B38 = 0x80077B38;

// In main state 1 the worker runs between resident_8007778C and resident_80077B5C, and a state
// without a worker still makes both outer calls.
TEST(WalkingActor, Life) {
    // Recording adds bit 0x08 to the outcome and replaces one nibble of progress_800BF9F2. From
    // outcome 5 and progress 0x72, variant 0 gives 0x0D and 0x7D, while variant 1 moves the result
    // up four bits and gives 0xD0 and 0xD2. A negative answer from 0x80040B48 leaves both bytes
    // alone but still leads to main state 3.
    play({"stage-d-07", 0x80126264, {self}},
         {
             {"set-up", {}, {}, {{0x80126468, self}}, only()},
             {"beyond the states", {main_state, 4}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             {"state 1",
              {{main_state, 1}, {state, 1}},
              {},
              {resident_8007778C, {0x801266C8, self}, {resident_80077B5C, self}},
              only()},
             {"state 3",
              {{main_state, 1}, {state, 3}},
              {},
              {resident_8007778C, {0x80126F9C, self}, resident_80077B5C},
              only()},
             {"no worker", {{main_state, 1}, {state, 4}}, {}, {resident_8007778C, resident_80077B5C}, only()},
             {"below state 2 it only calls resident_8007778C",
              {{main_state, 2}, {state, 1}},
              {},
              {resident_8007778C},
              only()},
             {"a negative answer skips the outcome record",
              {{main_state, 2}, {state, 2}, {outcome_bits, 5}},
              {0x80040B48, -1},
              {{0x80040B48, 61}, resident_8007778C},
              only({main_state, 3})},
             {"recorded low",
              {{main_state, 2}, {state, 3}, {outcome_bits, 5}, {progress_800BF9F2, 0x72}, {mem.u8(0x800BF8F1), 1}},
              {},
              {{0x80040C00, 60}, {0x8004D4C4, 56, 1}, {0x8004B0D8, self}, resident_8007778C},
              only({{outcome_bits, 0x0D}, {progress_800BF9F2, 0x7D}, {main_state, 3}})},
             {"recorded high",
              {{main_state, 2}, {state, 2}, {outcome_bits, 5}, {progress_800BF9F2, 0x72}, {self.u8(3), 1}},
              {},
              {0x80040B48, etc},
              only({{outcome_bits, 0xD0}, {progress_800BF9F2, 0xD2}, {main_state, 3}})},
             {"outcome bits clear",
              {{main_state, 2}, {state, 2}},
              {},
              {0x80040B48, {0x8004D4C4, 57, 1}, etc},
              {outcome_bits, 8}},
         });
}

TEST(WalkingActor, SetUp) {
    // Indexed by variant: 0 has its own arm, 1 to 4 share one and 5 has another. Variant 6 lies
    // past the table, so its row shows the writes that need no arm.
    const Values cases = {mem.u32(0x80109BA4),
                          {0x801264D0, 0x80126570, 0x80126570, 0x80126570, 0x80126570, 0x80126644}};
    const Values placed = {cases, {mem.u32(0x800ECF80), 0x7777}, {self.u32(0x10), parent}};
    // Both calls close set-up whichever arm ran, and also when none did.
    const Calls end = {{0x8004766C, self}, {0x80049760, self}};
    // The link pointer is read from the parent at 0xC0 + 4 * index, so index 3 in +0x60 reads
    // parent +0xCC. The link's +0x2C, +0x30 and +0x34 then land two bytes higher in the actor, at
    // +0x2E, +0x32 and +0x36.
    play({"stage-d-44", 0x80126468, {self}, placed},
         {
             {"no such variant",
              {self.u8(3), 6},
              {},
              end,
              only({{main_state, 1}, {self.u8(0x0B), 16}, {self.u32(0x3C), 0x7777}})},
             {"at the parent's link",
              {{self.s16(0x60), 3},
               {parent.u32(0xCC), link},
               {link.s16(0x2C), {5}},
               {link.s16(0x30), 6},
               {link.s16(0x34), 7}},
              {},
              {{resident_80077B38, self, 0x8014C808, 22}, end},
              {{self.s16(0x2E), {5}}, {self.s16(0x32), 6}, {self.s16(0x36), 7}, {self.u8(0x2A), 10}}},
             {"fixed position A, odd variant",
              {self.u8(3), 3},
              {},
              {{resident_80077B38, self, 0x8014C808, 27}, end},
              {{self.u16(0x40), 1},
               {self.u8(0x47), 1},
               {self.s16(0x2E), {4160}},
               {self.s16(0x32), -2700},
               {self.s16(0x36), 6721},
               {self.s16(0x4A), -5632},
               {self.s16(0x50), 256},
               {self.s16(0x44), 2048},
               {self.s16(0x64), 1},
               {self.u8(0x2A), 3},
               {state, 3}}},
             {"fixed position A, bit 1 of the variant",
              {{self.u8(3), 2}, {self.s16(0x68), 1}},
              {},
              {{resident_80077B38, self, 0x8014C808, 23}, end},
              {{self.u16(0x40), 4}, {self.s16(0x4A), -4608}}},
             {"fixed position B",
              {{self.u8(3), 5}, {self.s16(0x68), 1}},
              {},
              {{resident_80077B38, self, 0x8014C808, 23}, end},
              {{self.s16(0x2E), {4160}},
               {self.s16(0x32), -2748},
               {self.s16(0x36), 6977},
               {self.u16(0x40), 1},
               {self.u8(0x47), 1},
               {state, 3},
               {self.u8(6), 1}}},
         });
    // Variant 4 goes through the shared arm with +0x68 at 0 and gets -6656 in +0x4A, where variant
    // 2 with +0x68 at 1 gets -4608.
    play({"stage-d-07", 0x80126468, {self}, placed}, {{"fixed position A, side selector 0",
                                                       {self.u8(3), 4},
                                                       {},
                                                       {{resident_80077B38, self, 0x8014C808, 13}, end},
                                                       {{self.u16(0x40), 1}, {self.s16(0x4A), -6656}}}});
    // The arms in the order of their tests: the clear bit's +0x2A first, and the odd variant's vertical speed apart
    // from the side selector test.
    play({"stage-d-44", 0x80126558, {}, placed},
         {{"even link index's +0x2A", {s0, self}, {}, end, only({{self.u8(0x2A), 1}})}});
    // +0x68 is 1 here and is not set in the full run of variant 3, yet both expect -5632, so the
    // selector does not change an odd variant's +0x4A.
    play({"stage-d-44", 0x801265FC, {}, placed},
         {{"odd variant's vertical speed", {{s0, self}, {self.s16(0x68), 1}}, {}, end, {{self.s16(0x4A), -5632}}}});
}

// The outcome is read with the variant before it is stored; each copy of the link reads the index before the parent.
TEST(WalkingActor, ReadsInTurn) {
    // The outcome is loaded after the call to 0x8004B0D8, so a change that call made to +0x5E
    // would be recorded; loading it earlier would miss it.
    play({"stage-d-07", 0x80126264, {self}},
         {{.name = "recorded",
           .given = {{main_state, 2}, {state, 3}},
           .accesses = {etc, 0x8004B0D8, load(outcome_bits), load(self.u8(3)), store(outcome_bits), etc}}});
    // Nothing is kept from one coordinate to the next: index, parent and link pointer are fetched
    // again for each of the three halfwords. Index 0 selects parent +0xC0.
    const Accesses copy = {load(self.u16(0x60)), load(self.u32(0x10)), load(parent.u32(0xC0)), etc};
    play({"stage-d-44", 0x80126468, {self}, {{mem.u32(0x80109BA4), 0x801264D0}, {self.u32(0x10), parent}}},
         {{.name = "at the parent's link",
           .given = {parent.u32(0xC0), link},
           .accesses = {etc, store(self.u8(0x47)), copy, store(self.u16(0x2E)), copy, store(self.u16(0x32)), copy,
                        store(self.u16(0x36)), etc}}});
}

}  // namespace
}  // namespace test
