/*
 * Tests two routines that share one record: the outer one at 0x801202DC, which selects by life,
 * and the handler at 0x80120144, which it calls while life is 1. Set-up picks a linked record and
 * a choice value. The handler then waits for its flag, plays one sequence, starts a second, counts
 * down and goes back to waiting. flag_byte joins the two: the handler looks for 3 in it, and the
 * outer routine clears it in the same run.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), other_link = record(2), before_links = record(3);
constexpr Address set_state_table = 0x80040CDC, resident_80051B04 = 0x80051B04, resident_80041718 = 0x80041718,
                  per_object_call = 0x800518FC, resident_8007A624 = 0x8007A624, resident_8007778C = 0x8007778C,
                  resident_8004190C = 0x8004190C, resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68,
                  resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, handler = 0x80120144;
// marker at 255 is what lets the handler go past sub_state 0. The handler writes 2 there whenever
// it starts a sequence, so a 255 left from the previous one is not taken for the end of the new
// one.
constexpr Place life = self.u8(4), state = self.u8(5), sub_state = self.u8(6), flag_byte = self.u8(0x2B),
                marker = self.u8(0x70), choice = self.u8(0x7A), countdown = self.u16(0x40),
                progress_800BF8BE = mem.u8(0x800BF8BE), progress_800BF901 = mem.u8(0x800BF901),
                gate = mem.u8(0x1F800137);

TEST(LinkedCountdownObject, SetsUpItsLinkAndChoiceAndRunsTheHandler) {
    // The link is the word at 0xBC + 4 * number, with the number taken from byte 9: 1 gives 0xC0
    // and 2 gives 0xC4. before_links fills the word that number 0 reaches.
    const Values links = {{self.u32(0xBC), before_links}, {self.u32(0xC0), link}, {self.u32(0xC4), other_link}};
    // choice becomes 10 when byte 0x800BF8BE is 255, while 254 still gives 9. In the running cases
    // per_object_call depends on byte 1 being set, but flag_byte is cleared either way, so a flag
    // that is not acted on during a run does not last to the next. With life at 2 or 4 the flag
    // keeps its 3.
    play({"stage-g-01", 0x801202DC, {self}, links},
         {
             {"set-up through the first link, choice 9",
              {{life, 0}, {self.u8(9), 1}},
              {},
              {{set_state_table, self, 0x80139240, 0x800A3D18},
               {resident_80051B04, link, 27, 4},
               {resident_80041718, self, 1, 0}},
              only({{choice, 9}, {self.u8(0x7B), 1}, {self.u16(0x56), 0x0400}, {life, 1}})},
             {"the second link, byte 0x800BF8BE at 255",
              {{life, 0}, {self.u8(9), 2}, {progress_800BF8BE, 255}},
              {},
              {etc, {resident_80051B04, other_link, 27, 4}, etc},
              {{choice, 10}, {life, 1}}},
             {"a link number of 0 reads the word before the links",
              {{life, 0}, {self.u8(9), 0}, {progress_800BF8BE, 254}},
              {},
              {etc, {resident_80051B04, before_links, 27, 4}, etc},
              {choice, 9}},
             {"running, gate set: the model follows and the flag byte is cleared",
              {{life, 1}, {self.u8(1), 1}, {flag_byte, 3}},
              {},
              {{handler, self}, {per_object_call, self}},
              only({flag_byte, 0})},
             {"running, gate clear", {{life, 1}, {flag_byte, 3}}, {}, {{handler, self}}, only({flag_byte, 0})},
             {"idle", {{life, 2}, {flag_byte, 3}}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             {"above that, idle", {{life, 4}, {flag_byte, 3}}, {}, {}, only()},
         });
}

TEST(LinkedCountdownObject, WaitsToBeTouchedThenPlaysItsSequenceAndCountdown) {
    // The condition on the first call requires byte 1 to be 1 already when resident_80077E7C is
    // reached, so that store has to come before the call.
    const Calls playing_calls = {{resident_80077E7C, self, with({self.u8(1), 1})}, {resident_8004190C, self}};
    // In state 0 a set gate still allows resident_8004190C but holds back resident_80041098. Byte
    // 0 must be 3 before resident_80042354 is called. In state 1, choice is kept when byte
    // 0x800BF901 is 0 and becomes 11 at 1 and 12 at 255. Arming the countdown with 16 takes a run
    // of its own; sixteen more bring it to 0, which sets byte 0 to 9 and state to 0. The test for
    // 0 follows the decrement, so starting from 0 gives 0xFFFF and the count goes on.
    play({"stage-g-01", 0x80120144, {self}, {{state, 1}, {marker, 255}}},
         {
             {"resident_8007778C answers 0: no further call",
              {{state, 0}, {flag_byte, 3}},
              {resident_8007778C, 0},
              {{resident_8007778C, self}},
              only()},
             {"the gate holds it",
              {{state, 0}, {flag_byte, 3}, {gate, 1}},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_8004190C, self}},
              only()},
             {"resident_8007778C answers 1, flag byte 2",
              {{state, 0}, {flag_byte, 2}},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_8004190C, self}, resident_80041098},
              only()},
             {"flag byte 3: resident_80042354 and the table at 0x800A3D18",
              {{state, 0}, {flag_byte, 3}, {sub_state, 7}},
              {resident_8007778C, 1},
              {resident_8007778C,
               resident_8004190C,
               {resident_80042354, 1, 1, with({self.u8(0), 3})},
               {resident_80040D68, self, 0x800A3D18},
               {resident_80041098, self}},
              only({{self.u8(0), 3}, {marker, 2}, {sub_state, 0}, {state, 1}})},
             {"the sequence still plays",
              {{marker, 2}, {sub_state, 0}},
              {},
              playing_calls + Calls{resident_80041098},
              only({self.u8(1), 1})},
             {"its own sequence keeps the choice while the count is 0",
              {{sub_state, 0}, {choice, 10}},
              {},
              playing_calls + Calls{{resident_80040D68, self, 0x8012B4E0}, resident_80041098},
              only({{self.u8(1), 1}, {marker, 2}, {sub_state, 1}})},
             {"a count picks 11",
              {{sub_state, 0}, {progress_800BF901, 1}},
              {},
              {etc, {resident_80040D68, self, 0x8012B4E0}, etc},
              {{choice, 11}, {sub_state, 1}}},
             {.name = "a full count picks 12",
              .given = {{sub_state, 0}, {progress_800BF901, 255}},
              .holds = {choice, 12}},
             {"the countdown is armed",
              {sub_state, 1},
              {},
              playing_calls + Calls{resident_80041098},
              only({{self.u8(1), 1}, {countdown, 16}, {sub_state, 2}})},
             {.name = "and counted",
              .given = {{sub_state, 2}, {countdown, 16}},
              .holds = only({{self.u8(1), 1}, {countdown, 15}})},
             {.name = "its end sends it back to waiting",
              .given = {{sub_state, 2}, {countdown, 1}},
              .holds = only({{self.u8(1), 1}, {countdown, 0}, {self.u8(0), 9}, {state, 0}})},
             {.name = "from 0 it wraps and goes on",
              .given = {{sub_state, 2}, {countdown, 0}},
              .holds = only({{self.u8(1), 1}, {countdown, 0xFFFF}})},
             {"a later step does nothing",
              {sub_state, 3},
              {},
              playing_calls + Calls{resident_80041098},
              only({self.u8(1), 1})},
             {"a later state only steps the table", {state, 2}, {}, {{resident_80041098, self}}, only()},
         });
}

}  // namespace
}  // namespace test
