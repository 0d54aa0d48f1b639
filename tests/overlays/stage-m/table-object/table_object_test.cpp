/*
 * Runs the routine at 0x80114CEC on one record and checks the stores and calls it makes. The byte
 * at +4 is its state: in state 0 it copies a table entry, picked by the type byte at +3, into the
 * record, clears several working fields and moves on to state 1. In states 1 to 3 it hands the
 * record to a resident routine, and for the higher states tried here it does nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place state = self.u8(4), type = self.u8(3);
constexpr Address behave = 0x80114CEC, resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624;

TEST(StageMTableObject, SetUpTakesTheEntryOfItsType) {
    // An entry is four halfwords, so type 255 reads from 0x8011C158 + 255 * 8 = 0x8011C950, where
    // the second set of values lies. The two entries hold different values, so a wrong index shows
    // up in the record.
    const Values entries{{mem.u16(0x8011C158), {11, 12, 13, 14}}, {mem.u16(0x8011C950), {21, 22, 23, 24}}};
    // These fields must end at zero, so they start as 0xEE; a clearing store that is left out then
    // shows in the final values.
    const Values cleared{fill(self + 8, 2, 0xEE) + fill(self + 0xB, 1, 0xEE) + fill(self + 0x2B, 1, 0xEE)
                         + fill(self + 0x7C, 4, 0xEE)};
    // The first row fixes the order of the stores: the fourth halfword reaches +0x86 last, after
    // state has already become 1. The second row looks at final values, so a single halfword 0 at
    // +8 covers the byte stores at +8 and +9.
    play({"stage-m-01", behave, {self}, entries + cleared}, {{.name = "type 0",
                                                              .calls = {},
                                                              .stores = {{self.u16(0x80), 11},
                                                                         {self.u16(0x82), 12},
                                                                         {self.u16(0x84), 13},
                                                                         {self.u8(8), 0},
                                                                         {self.u8(9), 0},
                                                                         {self.u8(0), 1},
                                                                         {self.u8(0xB), 0},
                                                                         {self.u8(0x2B), 0},
                                                                         {self.u16(0x7C), 0},
                                                                         {self.u16(0x7E), 0},
                                                                         {state, 1},
                                                                         {self.u16(0x86), 14}}},
                                                             {.name = "type 255, unbounded",
                                                              .given = {type, 255},
                                                              .holds = only({{self.u16(0x80), {21, 22, 23, 24}},
                                                                             {self.u16(8), 0},
                                                                             {self.u8(0xB), 0},
                                                                             {self.u8(0x2B), 0},
                                                                             {self.u32(0x7C), 0},
                                                                             {self.u8(0), 1},
                                                                             {state, 1}})}});
}

TEST(StageMTableObject, LaterStatesOnlyHandTheRecordOn) {
    // The empty only() demands that the routine changes nothing itself, state included.
    play({"stage-m-01", behave, {self}},
         {{"state 1 hands the record to resident_8007778C", {state, 1}, {}, {{resident_8007778C, self}}, only()},
          {"state 2 hands it to resident_8007A624", {state, 2}, {}, {{resident_8007A624, self}}, only()},
          {"state 3 hands it to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"state 4", {state, 4}, {}, {}, only()},
          {"state 255", {state, 255}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
