/*
 * Checks the handler that sets up a swinging actor and then runs it on later calls, and a smaller
 * set-up routine beside it. The main state byte at +4 picks the path: 0 sets up, 1 runs the swing
 * behaviour, 3 makes the common call, and 2 and 4 do nothing. Set-up also creates the companion
 * record and keeps its address at +0x10.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address resident_80051B70 = 0x80051B70, resident_8007778C = 0x8007778C, swing_behaviour = 0x80132020,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624, make_companion_record = 0x8013A730;
// main_2A is the byte at +0x2A of the main actor at 0x800E7E80, given here by its absolute
// address.
constexpr Place main_state = self.u8(4), push_request = self.u8(0x2B), progress_89C = mem.u8(0x800BF89C),
                main_2A = mem.u8(0x800E7EAA), companion_word = self.u32(0x10);

const Values height_limits_and_step = {{self.s16(0x60), -2350}, {self.s16(0x62), -1630}, {self.s16(0x50), 1920}};

TEST(SwingActor, Behaviour) {
    // The 0x0010 goes into the upper half of the word at +0x30, so the lower half keeps its
    // 0x1234.
    const Values set_up = height_limits_and_step
                          + Values{{self.s16(0x80), {30, 60, 50, 100}},
                                   {self.u8(0), 1},
                                   {main_state, 1},
                                   {self.u16(0x32), 0x0010},
                                   {self.u8(0x29), 0},
                                   {self.u8(0x5E), 0},
                                   {self.u8(3), 0},
                                   {companion_word, companion}};
    // The push request is cleared in each state 1 row, even when the gate is shut or
    // resident_8007778C answers 0, so a request does not outlast the call that finds it. The shut
    // gate also skips resident_8007778C itself. A missing companion still moves the state to 1
    // with a zero link, so the set-up is not repeated, whereas a nonzero answer from
    // resident_80051B70 stores nothing and leaves the state at 0.
    play({"stage-d-03 stage-d-42", 0x80132400, {self}, {{push_request, 1}}},
         {
             {"resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {{{resident_80051B70, self, 12, 37}}},
              only()},
             {"set up",
              {{self.u32(0x30), 0xFF901234}, {self.u8(0x29), 1}, {self.u8(0x5E), 3}, {self.u8(3), 4}},
              {make_companion_record, companion},
              {resident_80051B70, {make_companion_record, self}},
              only(set_up + Values{{self.u16(0x30), 0x1234}})},
             {"no companion",
              {},
              {make_companion_record, 0},
              {resident_80051B70, make_companion_record},
              {{main_state, 1}, {companion_word, 0}}},
             {"runs",
              {main_state, 1},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {swing_behaviour, self}, {resident_800517F8, self}},
              only({push_request, 0})},
             {"resident_8007778C answers 0", {main_state, 1}, {}, {resident_8007778C}, only({push_request, 0})},
             {"gated by the main actor's +0x2A at 1",
              {{main_state, 1}, {main_2A, 1}},
              {resident_8007778C, 1},
              {},
              only({push_request, 0})},
             {"byte 0x800BF89C at 2 opens the gate",
              {{main_state, 1}, {main_2A, 1}, {progress_89C, 2}},
              {resident_8007778C, 1},
              {resident_8007778C, swing_behaviour, resident_800517F8},
              only({push_request, 0})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"the common step calls resident_8007A624", {main_state, 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

TEST(SwingActor, LighterSetUp) {
    // The old link of 5 is overwritten without being looked at, and the main state is left alone.
    play({"stage-d-03", 0x80132548, {self}, {{self.u8(0x5E), 1}, {self.u8(3), 1}, {companion_word, 5}}},
         {{"each call",
           {},
           {make_companion_record, companion},
           {{{make_companion_record, self}}},
           only(height_limits_and_step + Values{{self.u8(0x5E), 0}, {self.u8(3), 0}, {companion_word, companion}})}});
}

}  // namespace
}  // namespace test
