/*
 * Checks a stage-e-01 object in two layers: an outer routine that handles its life states, and the
 * inner routine at 0x8011E1D4 that reacts to a trigger. The outer tests expect the inner one as a
 * plain call; the second test enters it directly. Both layers share flag_2B, which the inner
 * routine tests for 3 and the outer one clears, so the clear has to follow the inner call or the
 * trigger would be lost.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), link_C4 = record(2);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80042354 = 0x80042354, resident_8007778C = 0x8007778C, resident_80051B04 = 0x80051B04,
                  resident_80077C40 = 0x80077C40, resident_80070724 = 0x80070724, resident_80076D68 = 0x80076D68,
                  step = 0x8011E1D4;
constexpr Place life = self.u8(4), state = self.u8(5), status = self.u8(0x70), flag_2B = self.u8(0x2B),
                byte_7A = self.u8(0x7A);
// These progress values lie outside the object's record and decide which state table a trigger
// installs.
constexpr Place progress_h = mem.u8(0x800BFAB8), progress_i = mem.u8(0x800BF8BD), progress_j = mem.u16(0x800BFE56);

// Set-up does not wait a call: life 0 prepares the link, calls the inner routine and clears
// flag_2B in the same pass. The byte at +9 picks the link word, 1 for +0xC0 and 2 for +0xC4. Life
// 2 touches nothing, so flag_2B stays at 3 there.
TEST(TableSwitchObject, SetsUpOnItsLinkAndRunsItsStep) {
    const Values links{{self.u32(0xC0), link}, {self.u32(0xC4), link_C4}, {flag_2B, 3}};
    play({"stage-e-01", 0x8011E324, {self}, links},
         {
             {"+9 at 1: the link word at +0xC0",
              {{life, 0}, {self.u8(9), 1}},
              {},
              {{resident_80051B04, link, 26, 4}, {resident_80077C40, self, 0x801393C0, 1}, {step, self}},
              only({{self.u16(0x56), 1024}, {self.u8(0x7B), 1}, {flag_2B, 0}, {life, 1}})},
             {"+9 at 2: the one at +0xC4", {{life, 0}, {self.u8(9), 2}}, {}, {{resident_80051B04, link_C4}, etc}},
             {"+1 clear", {life, 1}, {}, {step}, only({flag_2B, 0})},
             {"+1 set", {{life, 1}, {self.u8(1), 1}}, {}, {step, {resident_800518FC, self}}, only({flag_2B, 0})},
             {"idle", {life, 2}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// A trigger in state 0 installs a table, sets status to 2 and moves to state 1, which returns to 0
// once status reads 255. With progress_h set, progress_i at 254 gives 17 even though the
// progress_j bit is on; that bit counts only at 255, giving 19 when set and 18 when clear. The
// value 0xFFFB has every bit except 4, so no other bit can stand in for it.
TEST(TableSwitchObject, PicksTheTableThatTheProgressFlagsCallFor) {
    const Calls trigger{resident_8007778C, {resident_80042354, 1, 1}, {resident_80070724, 1, 0, 154}};
    // Starting byte_7A at 99 shows that the "neither" case installs its own table and leaves this
    // byte alone.
    play({"stage-e-01", step, {self}, {{flag_2B, 3}, {byte_7A, 99}}, {{resident_8007778C, 1}}},
         {
             {"resident_8007778C answers 0", {}, {{resident_8007778C, 0}}, {resident_8007778C}, only()},
             {"no trigger", {flag_2B, 2}, {}, {resident_8007778C, {resident_80076D68, self}}, only()},
             {"H set, I below 255",
              {{progress_h, 1}, {progress_i, 254}, {progress_j, 4}},
              {},
              {trigger, {resident_object_set_state_table, self, 0x801393C0, 0x8013618C}, resident_80076D68},
              only({{byte_7A, 17}, {status, 2}, {state, 1}})},
             {"H set, I 255, J bit set",
              {{progress_h, 1}, {progress_i, 255}, {progress_j, 4}},
              {},
              {etc},
              {byte_7A, 19}},
             {"H set, I 255, J bit clear",
              {{progress_h, 1}, {progress_i, 255}, {progress_j, 0xFFFB}},
              {},
              {etc},
              {byte_7A, 18}},
             {"I alone",
              {progress_i, 1},
              {},
              {trigger, {resident_object_set_state_table, self, 0x801393C0, 0x8013618C}, resident_80076D68},
              {byte_7A, 16}},
             {"neither",
              {},
              {},
              {trigger, {resident_object_set_state_table, self, 0x801393C0, 0x801361B4}, resident_80076D68},
              only({{status, 2}, {state, 1}})},
             {"state 1 waits for +0x70 at 255",
              {{state, 1}, {status, 2}},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C},
              only()},
             {"+0x70 at 255: back to state 0",
              {{state, 1}, {status, 255}},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C},
              only({state, 0})},
             {"no such state", {state, 2}, {}, {resident_8007778C}, only()},
         });
}

}  // namespace
}  // namespace test
