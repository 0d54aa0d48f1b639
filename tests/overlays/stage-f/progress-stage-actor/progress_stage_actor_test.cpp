/*
 * Drives the stage actor's frame routine at 0x8011EB04 and the four programs it calls, each case
 * giving memory and callee answers and expecting calls, stores and sometimes a return value.
 * main_state picks set-up (0), running (1) or release (3). While running, state picks the program,
 * and the program's answer tells the frame routine what to store next in state and step. step is
 * the place within a program and is written from both sides. Bytes outside the record (mask,
 * first_progress, choice, count) pick the starting state and steer the programs.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address attach = 0x800519E0, set_up_id = 0x80051B04, animation = 0x80077C40, resident_test = 0x8007778C,
                  animate = 0x8004190C, model = 0x800518FC, release = 0x8007A624, set_table = 0x80040CDC,
                  step_script = 0x80041098, resident_80042354 = 0x80042354, resident_80042310 = 0x80042310;
constexpr Address object_data = 0x8014005C;
// status is the gate between steps: starting a sequence sets it to 1, and a program past its
// opening step moves on when it reads 0xFF. played is a halfword that the count program compares
// as a signed number.
constexpr Place kind = self.u8(0), main_state = self.u8(4), state = self.u8(5), step = self.u8(6), pending = self.u8(8),
                flags_0B = self.u8(0x0B), code = self.u8(0x2B), played = self.u16(0x40), status = self.u8(0x70),
                mark = self.u8(0xBF), mask = mem.u8(0x800BFA13), first_progress = mem.u8(0x800BF934),
                choice = mem.u8(0x800BFAEA), count = mem.u8(0x800BFA37);

// One word for each state from 0 to 4, so state 2 reads 0x801097E4, the word that a case below
// replaces. These are continuations of the frame routine, not the entries of the programs, which
// start at 0x8011E3FC.
const Values programs{{mem.u32(0x801097DC), {0x8011EC98, 0x8011ECE8, 0x8011ED24, 0x8011ED34, 0x8011ED58}}};

TEST(ProgressStageActor, SetsUpByTheStateOfPlay) {
    // mark starts at 5 and flags_0B at 0xBF so that their stores show as changes. first_progress
    // at 0xFF is the value that lets the later bytes choose the program; the one case that gives
    // it 3 gets state 1.
    const Values given{{mem.u32(0x800ECFA8), 0x80210000},
                       {mem.u32(0x800ECF90), 0x80200000},
                       {self.u32(0xC0), part},
                       {flags_0B, 0xBF},
                       {mark, 5},
                       {main_state, 0},
                       {first_progress, 0xFF}};
    // Stores shared by each set-up that gets past attach. The word at 0x800ECF90 ends up in the
    // record at 0x3C, while the one at 0x800ECFA8 is passed to attach. A case adds its own values
    // behind these, so the incomplete mask ends with kind 2 in place of 9.
    const Values set_up{
        {kind, 9}, {self.u16(0x80), 140}, {self.u16(0x82), 280},        {self.u16(0x84), 136}, {self.u16(0x86), 544},
        {mark, 0}, {main_state, 1},       {self.u32(0x3C), 0x80200000}, {flags_0B, 0xC0}};
    // A nonzero answer from attach leaves before any store, so main_state stays 0 and the next
    // call tries again. The mask needs its low five bits: 0x1E lacks bit 0 and leaves state 0,
    // while 0xFF passes just as 0x1F does. The order of the tests matters after that. With
    // first_progress 3, choice 1 and count 1 the state is 1; with first_progress 0xFF choice wins
    // over count and gives 3; count alone gives 4, and none of them gives 2.
    play({"stage-f-01", 0x8011EB04, {self}, given},
         {
             {"waits for free parts", {}, {attach, 1}, {{attach, self, 15, 0x80210000, 0x801315A0}}, only()},
             {"the mask is incomplete",
              {mask, 0x1E},
              {},
              {attach, {set_up_id, part, 20, 15}},
              {},
              any,
              set_up + Values{{state, 0}, {pending, 1}, {kind, 2}}},
             {"the first program first",
              {{mask, 0x1F}, {first_progress, 3}, {choice, 1}, {count, 1}},
              {},
              {attach, {animation, self, object_data, 56}},
              only(set_up + Values{{state, 1}})},
             {"then the choice program",
              {{mask, 0xFF}, {choice, 1}, {count, 1}},
              {},
              {attach, animation},
              only(set_up + Values{{state, 3}})},
             {"then the count program",
              {{mask, 0x1F}, {count, 1}},
              {},
              {attach, animation},
              only(set_up + Values{{state, 4}})},
             {"else the replay", {mask, 0x1F}, {}, {attach, animation}, only(set_up + Values{{state, 2}})},
         });
}

// The program's answer becomes the next state here: the first meeting's 1 leads to state 2 with
// step 0, its 2 to state 3 with step 1, and the choice program's 1 to state 4. resident_test comes
// after the state's own work, and its answer decides whether model is called.
TEST(ProgressStageActor, RunsItsProgramAndMovesOn) {
    // When the mask completes, state is stored as 1 and then as 9, and the list of stores holds
    // both in that order. State 9 runs no program but calls animate before model, which state 0
    // does not. The last case puts 0x80130000 in the word for state 2 and checks that control
    // leaves to that address.
    play({"stage-f-01", 0x8011EB04, {self}, programs + Values{{main_state, 1}, {self.u32(0xC0), part}}},
         {
             {"the mask wait", {state, 0}, {}, {{resident_test, self}}, only()},
             {"the mask completes",
              {{state, 0}, {mask, 0x1F}},
              {},
              {{set_up_id, part, 20, 0}, {animation, self, object_data, 56}, resident_test},
              only({state, 9}),
              any,
              {{state, 1}, {state, 9}}},
             {"the first meeting ends",
              {state, 1},
              {0x8011E3FC, 1},
              {{0x8011E3FC, self}, resident_test},
              only({{state, 2}, {step, 0}})},
             {"the choice byte set",
              {{state, 1}, {step, 2}},
              {0x8011E3FC, 2},
              {0x8011E3FC, resident_test},
              only({{state, 3}, {step, 1}})},
             {"the first meeting goes on", {state, 1}, {}, {0x8011E3FC, resident_test}, only()},
             {"the replay", {state, 2}, {}, {{0x8011E554, self}, resident_test}, only()},
             {"the choice program ends",
              {state, 3},
              {0x8011E688, 1},
              {{0x8011E688, self}, resident_test},
              only({state, 4})},
             {"the count program", {state, 4}, {}, {{0x8011E900, self}, resident_test}, only()},
             {"in view", {state, 9}, {resident_test, 1}, {resident_test, {animate, self}, {model, self}}, only()},
             {"in view during the mask wait", {state, 0}, {resident_test, 1}, {resident_test, model}, only()},
             {"a foreign table word leaves",
              {{state, 2}, {mem.u32(0x801097E4), 0x80130000}},
              {},
              {},
              {},
              any,
              any_stores(),
              {etc},
              0x80130000},
         });
    // No program table is given, since these main states do not reach it. Main state 3 calls
    // release and stores nothing in the record itself.
    play({"stage-f-01", 0x8011EB04, {self}}, {
                                                 {"released", {main_state, 3}, {}, {{release, self}}, only()},
                                                 {"idle", {main_state, 2}, {}, {}, only()},
                                                 {"beyond", {main_state, 7}, {}, {}, only()},
                                             });
}

/// The start of a sequence, as every program makes it.
Calls sequence(Address table) { return {{set_table, self, object_data, table}}; }

// Step 0 waits for code 3 and does not run step_script; steps 1 to 3 run it first and look at
// status afterwards. The answer is 0 to go on, 1 at the end and 2 when the choice byte is found
// set.
TEST(ProgressStageActor, FirstMeetingProgram) {
    // status is 0xFF unless a case says otherwise, so each step is ready to move on; with status 2
    // step 1 only runs step_script. At step 2 a set choice byte answers 2 with no closing sequence
    // and no store, because the frame routine sets state 3 and step 1, past the choice program's
    // touch. The end does not reset step either: the frame routine stores the 0 when it sees the
    // answer 1.
    play({"stage-f-01", 0x8011E3FC, {self}, {{status, 0xFF}}},
         {
             {"a touch opens",
              {{step, 0}, {code, 3}},
              {},
              Calls{{resident_80042354, 1, 3}} + sequence(0x801337C8),
              only({{step, 1}, {status, 1}}),
              0},
             {"another code", {{step, 0}, {code, 2}}, {}, {}, only(), 0},
             {"the meeting",
              {step, 1},
              {},
              Calls{{step_script, self}} + sequence(0x801337F0),
              only({{step, 2}, {status, 1}}),
              0},
             {"still opening", {{step, 1}, {status, 2}}, {}, {step_script}, only(), 0},
             {"the choice byte set", {{step, 2}, {choice, 1}}, {}, {step_script}, only(), 2},
             {"the closing",
              {step, 2},
              {},
              Calls{step_script} + sequence(0x801337E0),
              only({{step, 3}, {status, 1}}),
              0},
             {"the end", {step, 3}, {}, {step_script, resident_80042310}, only(), 1},
             {"beyond", {step, 4}, {}, {}, only(), 0},
         });
}

// The replay restarts itself: its last step stores step 0 and answers 0, so state stays 2 and the
// next code 3 opens it again.
TEST(ProgressStageActor, ReplayProgram) {
    // The condition on resident_80042310 fixes the order at the end: step must already be 0 when
    // that call is made.
    play(
        {"stage-f-01", 0x8011E554, {self}, {{status, 0xFF}}},
        {
            {"a touch opens",
             {{step, 0}, {code, 3}},
             {},
             Calls{resident_80042354} + sequence(0x801337C8),
             only({{step, 1}, {status, 1}}),
             0},
            {"the replay", {step, 1}, {}, Calls{step_script} + sequence(0x80133850), only({{step, 2}, {status, 1}}), 0},
            {"the closing",
             {step, 2},
             {},
             Calls{step_script} + sequence(0x801337E0),
             only({{step, 3}, {status, 1}}),
             0},
            {"the end starts over",
             {step, 3},
             {},
             {step_script, {resident_80042310, with({step, 0})}},
             only({step, 0}),
             0},
            {"beyond", {step, 4}, {}, {}, only(), 0},
        });
}

// Steps 2 and 3 form a loop. While choice is set, step 2 starts 0x80133868 and goes to 3, and step
// 3 starts the sequence for count and goes back to 2. Once choice is clear, step 2 starts a
// closing and goes to 4. The end stores step 0 itself before the frame routine moves to state 4,
// which is why that change of state writes no step.
TEST(ProgressStageActor, ChoiceProgram) {
    // One continuation for each step from 0 to 4. Step 5 is past the table and must do nothing.
    const Values steps{{mem.u32(0x801097C4), {0x8011E6C8, 0x8011E708, 0x8011E744, 0x8011E7E8, 0x8011E8C4}}};
    // The count tables lie 8 bytes apart: count 1 gives 0x801338A8 and count 5 gives 0x801338A8 +
    // 4 * 8 = 0x801338C8. Counts 0 and 6 have no table, so set_table is not called, yet step and
    // status are still stored. The closing depends on count as well: 5 gets 0x801337E0 and 4 gets
    // 0x801338D0.
    play({"stage-f-01", 0x8011E688, {self}, steps + Values{{status, 0xFF}}},
         {
             {"a touch opens",
              {{step, 0}, {code, 3}},
              {},
              Calls{resident_80042354} + sequence(0x801337C8),
              only({{step, 1}, {status, 1}}),
              0},
             // The touch moves the step on from the value read at the entry, without reading it again.
             {.name = "the step is read once",
              .given = {{step, 0}, {code, 3}},
              .accesses = {load(step, 0), load(mem.u32(0x801097C4)), load(code, 3), store(step, 1), resident_80042354,
                           etc}},
             {"the choice sequence",
              {step, 1},
              {},
              Calls{step_script} + sequence(0x80133860),
              only({{step, 2}, {status, 1}}),
              0},
             {"while the choice byte is set",
              {{step, 2}, {choice, 1}},
              {},
              Calls{step_script} + sequence(0x80133868),
              only({{step, 3}, {status, 1}}),
              0},
             {"the full closing",
              {{step, 2}, {count, 5}},
              {},
              Calls{step_script} + sequence(0x801337E0),
              only({{step, 4}, {status, 1}}),
              0},
             {"the short closing",
              {{step, 2}, {count, 4}},
              {},
              Calls{step_script} + sequence(0x801338D0),
              only({{step, 4}, {status, 1}}),
              0},
             {"the first count sequence",
              {{step, 3}, {count, 1}},
              {},
              Calls{step_script} + sequence(0x801338A8),
              only({{step, 2}, {status, 1}}),
              0},
             {"the last count sequence",
              {{step, 3}, {count, 5}},
              {},
              Calls{step_script} + sequence(0x801338C8),
              only({{step, 2}, {status, 1}}),
              0},
             {"no count sequence", {{step, 3}, {count, 6}}, {}, {step_script}, only({{step, 2}, {status, 1}}), 0},
             {"nor for none", {{step, 3}, {count, 0}}, {}, {step_script}, only({{step, 2}, {status, 1}}), 0},
             {"the end", {step, 4}, {}, {step_script, resident_80042310}, only({step, 0}), 1},
             {"still playing", {{step, 4}, {status, 3}}, {}, {step_script}, only(), 0},
             {"beyond", {step, 5}, {}, {}, only(), 0},
         });
}

// played is raised first and compared with count afterwards. With count 3, played goes from 2 to
// 3, which is not above count, so the third table, 0x801338A8 + 2 * 8 = 0x801338B8, starts. With
// count 2 the same 3 is above it, and the closing starts instead.
TEST(ProgressStageActor, CountProgram) {
    // played begins at 2 so that the reset to 0 on the touch is visible. At 0x7FFF it becomes
    // 0x8000, which reads as -32768 and is not above a count of 0, so step stays 1; an unsigned
    // compare would start the closing. The end answers 0, unlike the choice program's 1, so the
    // actor stays in state 4 and opens again on the next touch.
    play({"stage-f-01", 0x8011E900, {self}, {{status, 0xFF}, {played, 2}}},
         {
             {"a touch opens",
              {{step, 0}, {code, 3}},
              {},
              Calls{resident_80042354} + sequence(0x801337C8),
              only({{step, 1}, {status, 1}, {played, 0}}),
              0},
             {"a count sequence",
              {{step, 1}, {count, 3}},
              {},
              Calls{step_script} + sequence(0x801338B8),
              only({{played, 3}, {status, 1}}),
              0},
             {"the count is played",
              {{step, 1}, {count, 2}},
              {},
              Calls{step_script} + sequence(0x801338D0),
              only({{played, 3}, {step, 2}, {status, 1}}),
              0},
             {"at once for a count of 0",
              {{step, 1}, {count, 0}, {played, 0}},
              {},
              Calls{step_script} + sequence(0x801338D0),
              only({{played, 1}, {step, 2}, {status, 1}}),
              0},
             {"the full closing",
              {{step, 1}, {count, 5}, {played, 5}},
              {},
              Calls{step_script} + sequence(0x801337E0),
              only({{played, 6}, {step, 2}, {status, 1}}),
              0},
             {"counts beyond five play nothing",
              {{step, 1}, {count, 7}, {played, 5}},
              {},
              {step_script},
              only({{played, 6}, {status, 1}}),
              0},
             {"a counter past 0x7FFF is negative, below any count",
              {{step, 1}, {count, 0}, {played, 0x7FFF}},
              {},
              {step_script},
              only({{played, 0x8000}, {status, 1}}),
              0},
             {"the end starts over", {step, 2}, {}, {step_script, resident_80042310}, only({step, 0}), 0},
             {"beyond", {step, 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
