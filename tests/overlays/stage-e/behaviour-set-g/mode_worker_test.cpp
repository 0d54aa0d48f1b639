/*
 * Plays rows of seeded memory against the routine at 0x801256EC and the two routines it hands over
 * to, and checks the calls made and the values left. The worker chooses by mode_byte: mode 0
 * watches the flags, mode 1 calls the countdown until it returns 1, and mode 2 calls the sequence.
 * The worker's rows put fixed answers in place of both routines, which are then played on their
 * own. A row does not continue from the one before it, so it seeds the state it needs.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address mode_worker = 0x801256EC, mode_1_countdown = 0x8012540C, mode_2_sequence = 0x80125548,
                  resident_80031470 = 0x80031470, resident_80051B04 = 0x80051B04;
constexpr Place countdown = self.s16(0x40), half_50 = self.u16(0x50), progress_800BFA3E = mem.u8(0x800BFA3E);

// sub_state_05 limits the opening calls to one round: with both flags set it goes from 0 to 1, and
// in 1 the same flags do nothing more. It drops back to 0 when byte_5F equals bit 0 of
// main_byte_147 while the flags are clear. The row that begins the countdown seeds sub_state_05
// and byte_06 with 1 so that their clearing shows; the countdown routine makes its five calls only
// from sub-state 0.
TEST(SetGModeWorker, WatchesTheBytes29UntilTheCountdownStarts) {
    play({"stage-e-07", mode_worker, {self}, {}, {{mode_1_countdown, 0}, {mode_2_sequence, 0}}},
         {
             {"both +0x29 set",
              both_29_set,
              {},
              {{resident_8004ED94, 52, 65}, {resident_80074590, 25, 0, 15}, {resident_800735F4, self, 133}},
              only({sub_state_05, 1})},
             {"+0x5F matches bit 0 of main_actor +0x147",
              {{sub_state_05, 1}, {byte_5F, 1}, {main_byte_147, 1}},
              {},
              {{resident_800735F4, self, 133}},
              only({sub_state_05, 0})},
             {"both +0x29 still set", {{sub_state_05, 1}, both_29_set}, {}, {{resident_800735F4, self, 133}}, only()},
             {"the countdown begins",
              {both_29_set, {progress_800BFA3E, 2}, {sub_state_05, 1}, {byte_06, 1}},
              {},
              {{resident_800735F4, self, 133}},
              only({{mode_byte, 1}, {sub_state_05, 0}, {byte_06, 0}})},
             {"counting down", {mode_byte, 1}, {}, {{mode_1_countdown, self}, {resident_800735F4, self, 133}}, only()},
             {"counted out",
              {mode_byte, 1},
              {mode_1_countdown, 1},
              {mode_1_countdown, resident_800735F4},
              only({mode_byte, 2})},
             {"the sequence", {mode_byte, 2}, {}, {{mode_2_sequence, self}, {resident_800735F4, self, 133}}, only()},
             {"another mode", {mode_byte, 3}, {}, {{resident_800735F4, self, 133}}, only()},
         });
}

// A countdown of 30 ends on the 31st counting call, because the routine returns 1 when 0 becomes
// -1, not when 1 becomes 0. Starting at -32768, the decrement wraps to 32767 and returns 0, so
// neither a negative start nor the full-width difference of -32769 counts as finished.
TEST(SetGModeWorker, MakesItsFiveCallsThenCounts) {
    // Builds one expected call whose second argument points at a stack record holding x, y and z
    // in the halfwords at 2, 6 and 10, and whose fourth points at a zero word.
    const auto at = [](s32 x, s32 y, s32 z) {
        return Call{resident_80031470, 1, points_to({{pointee.s16(2), x}, {pointee.s16(6), y}, {pointee.s16(10), z}}),
                    -16, with({{a1, stack - 40}, {a3, stack - 24}, {stack.u32(-24), 0}})};
    };
    play({"stage-e-07", mode_1_countdown, {self}, {{self.u32(0xC0), linked}}},
         {
             {"the five calls",
              {},
              {},
              {at(19500, -2028, 7520),
               at(19656, -2243, 7575),
               at(19490, -2211, 7379),
               {resident_80074590, 45, -24, -40},
               {resident_80051B04, linked, 12, 72}},
              only({{sub_state_05, 1}, {countdown, 30}}),
              0},
             {"counts", {{sub_state_05, 1}, {countdown, 1}}, {}, {}, only({countdown, 0}), 0},
             {"has counted",
              {{sub_state_05, 1}, {countdown, 0}},
              {},
              {},
              only({{countdown, -1}, {progress_800BFA3E, 3}}),
              1},
             {"keeps counting from below",
              {{sub_state_05, 1}, {countdown, -32768}},
              {},
              {},
              only({countdown, 32767}),
              0},
             {"sub-state 2", {sub_state_05, 2}, {}, {}, only(), 0},
         });
}

// A progress_800BF871 of 32 leads through states 1 and 2, which finally write 31 back; other
// values jump straight to state 3. State 5 has no entry in the five-entry table, so the finished
// sequence does nothing.
TEST(SetGModeWorker, ThenRunsItsSequence) {
    play({"stage-e-07",
          mode_2_sequence,
          {self},
          {{mem.u32(0x80109C18), {0x8012558C, 0x801255DC, 0x80125610, 0x80125640, 0x8012569C}}}},
         {
             {"progress_800BF871 is 32",
              {progress_800BF871, 32},
              {},
              {{resident_80072EFC, self}},
              only({{countdown, 15}, {kind_active_byte, 2}, {half_50, 0x400}, {sub_state_05, 1}})},
             {"progress_800BF871 is not 32", {}, {}, {}, only({sub_state_05, 3})},
             {"counts down", {{sub_state_05, 1}, {countdown, 0}}, {}, {}, only({{countdown, -1}, {sub_state_05, 2}})},
             {"resident_80072F14 answers",
              {sub_state_05, 2},
              {resident_80072F14, 1},
              {{resident_80072F14, self}},
              only({{kind_active_byte, 1}, {sub_state_05, 3}, {progress_800BF871, 31}})},
             {"both +0x29 set",
              {{sub_state_05, 3}, both_29_set},
              {},
              {{resident_80074590, 23, 0, 15}},
              only({{sub_state_05, 4}, {object_gate_byte, 2}})},
             {.name = "resident_80072E60 answers: the progress record is written",
              .given = {{sub_state_05, 4}, {scratch_1F800236, 5}},
              .answers = {resident_80072E60, 1},
              .stores = {{sub_state_05, 5},
                         {scratch_1F800236, 0},
                         {progress_800BF839, 1},
                         {progress_800BF80F, 2},
                         {progress_800BF83A, 0x900}}},
             {"past the table", {sub_state_05, 5}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::set_g
