/*
 * Checks a state machine that obtains a record when its flag is seen set, keeps it while the flag
 * is set again for each frame, and releases it on the first frame that finds the flag clear. Main
 * state 0 sets up and moves on to 1, where the watching happens and the watch phase tells whether
 * a record is held.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), held = record(1);
constexpr Address resident_8007E038 = 0x8007E038, resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624;
// Watching clears flag_29 each frame, so holding on depends on it being set anew before the next
// check. Release leaves held_word as it was; watch_phase going back to 0 is what marks the record
// as let go.
constexpr Place main_state = self.u8(4), watch_phase = self.u8(5), flag_29 = self.u8(0x29), held_word = self.u32(0x14);

TEST(FlagLatch, HoldsARecordWhileItsFlagIsSet) {
    // The 0xEE fill makes the zeros written by setup visible, since a skipped store would leave
    // 0xEE behind. An answer of 0 from resident_8007E038 keeps phase 0, yet the flag is still
    // cleared, so asking again needs the flag set again. On release a held state of 1 becomes 2,
    // while 3 stays 3 and is not pulled back.
    play({"stage-e-20", 0x8012B324, {self}, {{main_state, 1}}},
         {
             {.name = "set up",
              .given = {fill(self, 0x90, 0xEE), {main_state, 0}},
              .calls = {},
              .stores = {{self.u16(0x80), 200},
                         {self.u16(0x82), 400},
                         {self.u8(8), 0},
                         {self.u8(9), 0},
                         {self.u8(0), 1},
                         {self.u8(0xB), 0},
                         {flag_29, 0},
                         {self.u16(0x84), 500},
                         {self.u16(0x86), 500},
                         {main_state, 1}}},
             {"the flag found",
              {flag_29, 1},
              {resident_8007E038, held},
              {{resident_8007E038, 74, 2}, {resident_8007778C, self}},
              only({{held_word, held}, {watch_phase, 1}, {flag_29, 0}})},
             {"none given: asked again next frame",
              {flag_29, 1},
              {resident_8007E038, 0},
              {resident_8007E038, resident_8007778C},
              only({flag_29, 0})},
             {"no flag", {}, {}, {{resident_8007778C, self}}, only()},
             {"still set while held",
              {{watch_phase, 1}, {flag_29, 1}, {held_word, held}},
              {},
              {resident_8007778C},
              only({flag_29, 0})},
             {"cleared: the record's state raised to 2",
              {{watch_phase, 1}, {held_word, held}, {held.u8(4), 1}},
              {},
              {resident_8007778C},
              only({{held.u8(4), 2}, {watch_phase, 0}})},
             {"cleared: a record already at 3",
              {{watch_phase, 1}, {held_word, held}, {held.u8(4), 3}},
              {},
              {resident_8007778C},
              only({watch_phase, 0})},
             {"another watch phase", {{watch_phase, 2}, {flag_29, 1}}, {}, {resident_8007778C}, only({flag_29, 0})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4 does nothing", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
