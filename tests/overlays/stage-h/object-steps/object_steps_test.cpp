/*
 * Runs six small routines of stage-h-01 on one record: two look up a value by variant, three turn
 * the answers of contact routines into 0 or 1, and one reacts to the mark that a hit leaves. They
 * work together through the record's bytes. A hit writes 2 to +0x00 and +0x2B; the byte at +0x2B
 * then holds back further contact tests, and the 2 at +0x00 is what the last routine looks for.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800495DC = 0x800495DC, resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760,
                  resident_80074590 = 0x80074590, resident_80031470 = 0x80031470;
constexpr Place mark = self.u8(0), variant = self.u8(3), driver_state = self.u8(4), contact_state = self.u8(0x2B);

TEST(ObjectSteps, VariantTablesGiveTheirValues) {
    // The last entries, 0xFFFF and 200, have their top bit set, so a load that extends the sign
    // would give -1 and -56 and fail.
    const Values speeds{mem.u16(0x8011A9D8), {10, 20, 0xFFFF}}, decelerations{mem.u8(0x8011A9E4), {1, 2, 200}};
    play({"stage-h-01", 0x8010D924, {self}, speeds},
         {
             {"the speed is read unsigned",
              {variant, 2},
              {},
              {},
              only({{self.u16(0x40), 2}, {self.u16(0x44), 0xFFFF}}) + Values{{v0, 2}, {v1, 0xFFFF}}},
             {"variant 0", {variant, 0}, {}, {}, only({{self.u16(0x40), 2}, {self.u16(0x44), 10}})},
         });
    // The table holds bytes but the field at +0x76 is a half, so the whole half is written: 200 is
    // stored as 0x00C8 and also returned.
    play({"stage-h-01", 0x8010D94C, {self}, decelerations},
         {
             {"the byte zero-extended", {variant, 2}, {}, {}, only({self.u16(0x76), 200}), 200},
             {"variant 1", {variant, 1}, {}, {}, only({self.u16(0x76), 2}), 2},
         });
}

TEST(ObjectSteps, ContactTestCountsOnlyAboveZero) {
    const Calls test{{resident_800495DC, self, 0, 0}};
    // The answer is compared as a signed number and reduced to 0 or 1, so callers get 1 even for
    // 0x7FFFFFFF. A test for nonzero would wrongly count -5 as a contact.
    play({"stage-h-01", 0x8010D968, {self}}, {
                                                 {"a contact", {}, {resident_800495DC, 1}, test, only(), 1},
                                                 {"the largest", {}, {resident_800495DC, 0x7FFFFFFF}, test, only(), 1},
                                                 {"exactly 0 is none", {}, {resident_800495DC, 0}, test, only(), 0},
                                                 {"below 0 is none", {}, {resident_800495DC, -5}, test, only(), 0},
                                             });
}

TEST(ObjectSteps, GatedContactTestAfterItsFirstStage) {
    const Calls first_stage{{resident_8004766C, self, any, any, 0x33}, {resident_80049760, self}};
    // Both first-stage calls happen in every row, even when resident_8004766C has already answered
    // below 0. That answer alone gives 1, whatever the contact state. Otherwise a nonzero a2 or
    // contact state returns 0 before resident_800495DC is reached, which is why those rows let it
    // answer 1: a wrong call would show in the result as well. A nonzero a1 lifts the block of the
    // contact state.
    play({"stage-h-01", 0x8010D98C, {self, 0, 0, 0x33}},
         {
             {"below 0 from resident_8004766C is a contact by itself",
              {contact_state, 1},
              {resident_8004766C, -1},
              first_stage,
              only(),
              1},
             {"a2 rules the contact test out",
              {{a2, 7}, {contact_state, 0}},
              {resident_800495DC, 1},
              {{resident_8004766C, self, 0, 7, 0x33}, {resident_80049760, self}},
              only(),
              0},
             {"so does a set contact state", {contact_state, 2}, {resident_800495DC, 1}, first_stage, only(), 0},
             {"unless a1 overrides it",
              {{contact_state, 2}, {a1, 1}},
              {resident_800495DC, 1},
              {first_stage, {resident_800495DC, self, 0, 0}},
              only(),
              1},
             {"a contact", {}, {resident_800495DC, 1}, {first_stage, {resident_800495DC, self, 0, 0}}, only(), 1},
             {"none at 0", {}, {resident_800495DC, 0}, {first_stage, {resident_800495DC, self, 0, 0}}, only(), 0},
         });
    // The record in s0, a1 in s2 and a2 in s1 across the calls (a2 = 0 lets the test run, a1 = 1 lifts the gate).
    const Argument kept = with({{s0, self}, {s2, 1}, {s1, 0}});
    // The argument registers need not survive a call, so the gate must be decided from the kept
    // copies; this row checks them at each of the three calls.
    play({"stage-h-01", 0x8010D98C, {self, 1, 0, 0x33}}, {{"the kept registers",
                                                           {contact_state, 2},
                                                           {resident_800495DC, 1},
                                                           {{resident_8004766C, self, 1, 0, 0x33, kept},
                                                            {resident_80049760, self, kept},
                                                            {resident_800495DC, self, 0, 0, kept}},
                                                           only(),
                                                           1}});
}

TEST(ObjectSteps, HitMarksTheRecordAndMakesTheEffectAtItsPosition) {
    const Calls first_stage{{resident_8004766C, self, 5, 6, 7}, {resident_80049760, self}};
    const Argument kept = with({s0, self});
    // The effect call receives addresses inside the record, +0x2C and +0x68, and not copies of the
    // values there.
    const Calls hit_calls{{resident_80074590, 14, 0, 0, kept},
                          {resident_80031470, 2, self + 0x2C, 0, self + 0x68, kept}};
    // Either way to a hit writes 2 to both bytes and makes the two hit calls; a miss writes
    // nothing. The arguments 5 and 6 are passed on to the first stage but do not act as a gate
    // here: the test runs although a2 is 6, and a set contact state blocks it although a1 is 5.
    play({"stage-h-01", 0x8010DA1C, {self, 5, 6, 7}},
         {
             {"below 0 from resident_8004766C is a hit",
              {},
              {resident_8004766C, -1},
              {first_stage, hit_calls},
              only({{mark, 2}, {contact_state, 2}}),
              1},
             {"a contact",
              {},
              {resident_800495DC, 1},
              {first_stage, {resident_800495DC, self, 0, 0}, hit_calls},
              only({{mark, 2}, {contact_state, 2}}),
              1},
             {"none at 0", {}, {resident_800495DC, 0}, {first_stage, {resident_800495DC, self, 0, 0}}, only(), 0},
             {"a set contact state skips the test", {contact_state, 1}, {resident_800495DC, 1}, first_stage, only(), 0},
         });
}

TEST(ObjectSteps, MarkedRecordEndsUnlessItIsVariantThree) {
    // The mark must be exactly 2, as 1 and 3 leave the record alone. The result is 2 in each row,
    // changed or not, so it does not tell a caller whether the record was ended.
    play({"stage-h-01", 0x8010DC48, {self}},
         {
             {"marked", {{mark, 2}, {variant, 1}}, {}, {}, only({{contact_state, 2}, {driver_state, 2}}), 2},
             {"variant 3 is exempt", {{mark, 2}, {variant, 3}}, {}, {}, only(), 2},
             {"unmarked", {{mark, 1}, {variant, 1}}, {}, {}, only(), 2},
             {"nor 3", {{mark, 3}, {variant, 0}}, {}, {}, only(), 2},
         });
}

}  // namespace
}  // namespace test
