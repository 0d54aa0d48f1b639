/*
 * Checks two variants of a routine that hands animation-like tables to a resident call and waits
 * for each to end. The byte at +0x70 links the steps: a hand-over sets it to 2, and 255 there lets
 * the next step go on. Variant 0 returns to its first state afterwards, while variant 1 runs
 * through three tables and then makes two objects. In both, the same two resident calls close the
 * step whatever the state did.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_38 = record(1), companion = record(2);
constexpr Address variant_0_step = 0x80123078, variant_1_step = 0x8012322C, resident_8007778C = 0x8007778C,
                  resident_80041718 = 0x80041718, resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68,
                  resident_80074590 = 0x80074590, resident_rand = 0x8009A450, resident_80077E7C = 0x80077E7C,
                  resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C, resident_8005308C = 0x8005308C,
                  spawn_kind_29_object = 0x8012B2D8, spawn_placed_object = 0x8011FB2C;
// The half at +0x40 has two uses: variant 0 counts down with it in sub-state 0, and both variants
// use it elsewhere as a mark that something has been done once.
constexpr Place byte_01 = self.u8(1), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                flag_2B = self.u8(0x2B), counter = self.u16(0x40), status = self.u8(0x70), byte_79 = self.u8(0x79),
                ref_z = mem.s16(0x1F800164);
// This tail is expected even in states the routines do not handle, so no early way out may skip
// it.
const Calls tail{{resident_80041098, self}, {resident_8004190C, self}};

TEST(StageEStateTableVariants, VariantZeroHandsItsTableOverOnFlagThree) {
    // A count of 1 drops to 0 and the call ends there; sub-state 1 follows on a later call that
    // finds 0. A count of 0x8000 is lowered to 0x7FFF and not taken as negative. In sub-state 1
    // the count marks that resident_80074590 has been called, so a nonzero half at +4 of the
    // linked record causes one call and not one per step. Once byte +0x79 is 1 the count is drawn
    // anew: an answer of 0x1F, or 31, gives 55, and sub-state 0 begins again.
    play({"stage-e-01", variant_0_step, {self}, {self.u32(0x38), record_38}, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0", {}, {resident_8007778C, 0}, {resident_8007778C, tail}, only()},
             {"+0x2B at 3 hands table 0x80137240 over",
              {flag_2B, 3},
              {},
              {resident_8007778C,
               {resident_80041718, self, 1, 12},
               {resident_80042354, 1, 1},
               {resident_80040D68, self, 0x80137240},
               tail},
              only({{status, 2}, {state, 1}})},
             {"counts down", {counter, 1}, {}, {resident_8007778C, tail}, only({counter, 0})},
             {.name = "tests the count it stored",
              .given = {counter, 1},
              .accesses = {etc, load(counter), store(counter, 0), resident_80041098, resident_8004190C}},
             {"then sub-state 1",
              {},
              {},
              {resident_8007778C, {resident_80041718, self, 18, 4}, tail},
              only({sub_state, 1})},
             {"0x8000 counts on", {counter, 0x8000}, {}, {resident_8007778C, tail}, only({counter, 0x7FFF})},
             {"calls resident_80074590 once",
              {{sub_state, 1}, {record_38.u16(4), 1}},
              {},
              {resident_8007778C, {resident_80074590, 49, -3, -10}, tail},
              only({counter, 1})},
             {"the half at +4 is 0", {sub_state, 1}, {}, {resident_8007778C, tail}, only()},
             {"called already",
              {{sub_state, 1}, {counter, 1}, {record_38.u16(4), 1}},
              {},
              {resident_8007778C, tail},
              only()},
             {"back to counting once +0x79 is 1",
              {{sub_state, 1}, {counter, 1}, {byte_79, 1}},
              {resident_rand, 0x1F},
              {resident_8007778C, {resident_80041718, self, 1, 4}, resident_rand, tail},
              only({{counter, 55}, {sub_state, 0}})},
             {"state 1 waits for +0x70 at 255", {state, 1}, {}, {{resident_80077E7C, self}, tail}, only({byte_01, 1})},
             {"+0x70 at 255 ends state 1",
              {{state, 1}, {status, 255}, {sub_state, 3}},
              {},
              {resident_80077E7C, tail},
              only({{byte_01, 1}, {state, 0}, {sub_state, 0}})},
             {"other states", {state, 2}, {}, {tail}, only()},
         });
    // The entry lies past the code that loads s0, so the test must put the record there itself.
    play({"stage-e-07", 0x801231E0, {self}, {{state, 1}, {s0, self}, {a0, 1}}},
         {{"state 1's own entry", {}, {}, {resident_80077E7C, tail}, only({byte_01, 1})}});
}

TEST(StageEStateTableVariants, VariantOneMakesTwoObjectsAfterThreeTables) {
    // The scene starts with +0x70 at 255, so rows that should wait set it to 2 themselves. State 0
    // needs a z of at least 15700 and a nonzero answer from resident_8005308C, which is not called
    // at 15699. The companion is told by a 3 in its byte +4, and a null pointer skips just that
    // store. State 2 is passed twice: with the count at 0 it hands the third table over and sets
    // the count to 1, and with the count at 1 it makes the objects and sets the main state to 2.
    play({"stage-e-01", variant_1_step, {self}, {{self.u32(0x14), companion}, {status, 255}}},
         {
             {"ref_position z at 15699", {ref_z, 15699}, {}, {tail}, only()},
             {"resident_8005308C answers 0", {ref_z, 15700}, {}, {resident_8005308C, tail}, only()},
             {"hands table 0x801372AC over",
              {ref_z, 15700},
              {resident_8005308C, 1},
              {resident_8005308C, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x801372AC}, tail},
              only({{companion.u8(4), 3}, {status, 2}, {state, 1}})},
             {"without a companion",
              {{ref_z, 15700}, {self.u32(0x14), 0}},
              {resident_8005308C, 1},
              {resident_8005308C, resident_80042354, resident_80040D68, tail},
              only({{status, 2}, {state, 1}})},
             {"waits for its table", {{state, 1}, {status, 2}}, {}, {tail}, only()},
             {"table 0x8013735C",
              {{state, 1}, {counter, 5}},
              {},
              {{resident_80040D68, self, 0x8013735C}, tail},
              only({{status, 2}, {counter, 0}, {state, 2}})},
             {"state 2 waits for +0x70 at 255",
              {{state, 2}, {status, 2}},
              {},
              {{resident_80077E7C, self}, tail},
              only({byte_01, 1})},
             {"table 0x801374A4",
              {state, 2},
              {},
              {{resident_80040D68, self, 0x801374A4}, resident_80077E7C, tail},
              only({{status, 2}, {counter, 1}, {byte_01, 1}})},
             {"makes two objects",
              {{state, 2}, {counter, 1}},
              {},
              {{spawn_kind_29_object, self}, {spawn_placed_object, self, 3}, resident_80077E7C, tail},
              only({{main_state, 2}, {byte_01, 1}})},
             {"other states", {state, 3}, {}, {tail}, only()},
         });
}

}  // namespace
}  // namespace test
