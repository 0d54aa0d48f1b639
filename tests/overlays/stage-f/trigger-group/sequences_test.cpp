/*
 * Plays three trigger routines call by call against given memory, checking the calls they make,
 * the bytes they change and the value they answer. Both six-step sequences use sub_state as an
 * index into a table of code addresses and step from 0 to 5 and back to 0. They share
 * sequence_phase with the rest of the program: they store 1 and 3 themselves and wait for 2 and 4.
 * The timed trigger has sub-states 0 and 1 and counts down a timer instead. All three start a
 * linked object, keep its address in linked_handle and later end it by writing 2 to its byte +4.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self reaches the routines as an argument, while main_actor is a fixed address that they read and
// write directly, so its fields have to be given by absolute address.
constexpr Record self = record(0), linked = record(1), main_actor{0x800E7E80};
constexpr Address six_step_sequence = 0x801199C0, second_six_step_sequence = 0x8011A174, timed_trigger = 0x80119C84;
constexpr Address resident_80054198 = 0x80054198, resident_80074590 = 0x80074590, resident_8007E038 = 0x8007E038,
                  resident_80072E60 = 0x80072E60, resident_80072EFC = 0x80072EFC, resident_80072F14 = 0x80072F14;
// number is compared with the number in the trigger code. linked_handle holds the linked object's
// address between calls, with 0 for none; ending the object also zeroes the handle, so it is ended
// once.
constexpr Place sub_state = self.u8(6), number = self.u8(3), cue_switch = self.u8(0xBF), linked_handle = self.u32(0x14);
// trigger_code joins a kind and a number: 0x2007 is kind 0x2000 with number 7. A trigger counts
// only if the kind is 0x2000, the number equals the object's own and busy is 0.
constexpr Place trigger_code = main_actor.u16(0x6A), busy = main_actor.u8(0x17B);
// These bytes lie outside the object, so they hold one value for the whole program, not one per
// object. sequence_phase is the handshake: step 0 stores 1, step 2 waits for 2, step 3 stores 3
// and step 4 waits for 4.
constexpr Place sequence_phase = mem.u8(0x800BF818), trigger_number = mem.u8(0x800BF817),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF80F = mem.u8(0x800BF80F),
                scratch_1F8001C6 = mem.u16(0x1F8001C6);

// Signed halfwords, one per trigger number, so trigger 7 has its entry at 0x801330E0 + 14 =
// 0x801330EE. The sign matters: an entry of -1 means that no linked object is started, while 40 is
// passed on to resident_8007E038.
Place start_of(int trigger) { return mem.s16(0x801330E0 + 2 * trigger); }

// One code address per sub-state, 0 to 5. The routine jumps through these words in memory, so a
// changed word changes where it goes; the case with a foreign word for sub-state 0 shows this.
const Values six_step_table{mem.u32(0x80109650),
                            {0x80119A10, 0x80119AEC, 0x80119B28, 0x80119B70, 0x80119C10, 0x80119C4C}};
// The second sequence has its own table, again with one address for each sub-state from 0 to 5.
// The last address, 0x8011A384, turns up again as the answer of step 5.
const Values sequence_table{mem.u32(0x80109698),
                            {0x8011A1B8, 0x8011A270, 0x8011A28C, 0x8011A2D4, 0x8011A348, 0x8011A384}};
/// The main actor triggers actor 7 with its busy byte 0; its state bytes are nonzero, so that the halting shows in
/// them.
const Values actor_7_triggered{{number, 7},           {trigger_code, 0x2007}, {main_actor.u8(0x145), 9},
                               {main_actor.u8(5), 4}, {main_actor.u8(6), 5},  {main_actor.u8(7), 6}};
// Halting zeroes four bytes of the main actor. actor_7_triggered gives them as 9, 4, 5 and 6, so a
// store left out would leave a nonzero byte and fail the case.
const Values main_actor_halted{
    {main_actor.u8(0x145), 0}, {main_actor.u8(5), 0}, {main_actor.u8(6), 0}, {main_actor.u8(7), 0}};

// Sub-state 0 does nothing until the trigger matches. Number 39 is 7 + 32: it would match if both
// sides were cut to five bits, so the object's number has to be compared whole.
TEST(SixStepSequence, WaitsForTheTriggerAndStarts) {
    // The header values hold for each case unless the case gives its own, as phase 5 does when it
    // replaces the start entry 40 with -1. That case also fills linked_handle with 0x80100000, so
    // that the store of 0 can be seen. In the first case byte +0x145 must already be 0 when
    // resident_80054198 is called, which fixes the order of store and call.
    play({"stage-f-01",
          six_step_sequence,
          {self},
          six_step_table + actor_7_triggered + Values{{start_of(7), 40}},
          {resident_8007E038, linked}},
         {
             {"halts the main actor, announces the sequence and starts the linked object",
              {cue_switch, 1},
              {},
              {{resident_80054198, main_actor, with({main_actor.u8(0x145), 0})},
               {resident_80074590, 23, 0, 15},
               {resident_8007E038, 40, 2}},
              main_actor_halted
                  + Values{{sub_state, 1},
                           {scratch_1F8001C6, 1},
                           {sequence_phase, 1},
                           {trigger_number, 7},
                           {linked_handle, linked}},
              0},
             {"phase 5 leaves the main actor running; without a linked object the handle is cleared",
              {{sequence_phase, 5}, {start_of(7), -1}, {linked_handle, 0x80100000}},
              {},
              {},
              {{sub_state, 1},
               {sequence_phase, 1},
               {linked_handle, 0},
               {main_actor.u8(5), 4},
               {main_actor.u8(0x145), 9}},
              0},
             {"a number 32 above the trigger's never matches", {number, 39}, {}, {}, only(), 0},
             {"another kind of trigger", {trigger_code, 0x1007}, {}, {}, only(), 0},
             {"a busy main actor", {busy, 1}, {}, {}, only(), 0},
             {"an idle sub-state", {sub_state, 6}, {}, {}, only(), 0},
             {"sub-state 255", {sub_state, 255}, {}, {}, only(), 0},
         });
}

// Takes sub-states 1 to 5 one at a time. Step 1 needs a nonzero answer and progress_800BF816
// together; step 2 needs phase 2 and progress_800BF80F at 0. Step 3 needs the trigger again and
// halts the main actor a second time, unless the phase is 6. Step 5 goes back to 0, which arms the
// sequence for another trigger.
TEST(SixStepSequence, StepsThroughTheSequencePhaseAndArmsItselfAgain) {
    // The answer is 1 only when step 5 completes; the other cases that state one expect 0, so a
    // caller can take nonzero as the end of the sequence. In step 1, sub_state must be 2 before
    // resident_80072EFC is called. If resident_80072E60 answers 0, nothing moves on, even with
    // progress_800BF816 set.
    play({"stage-f-01", six_step_sequence, {self}, six_step_table + actor_7_triggered},
         {
             {"resident_80072E60 answers while progress_800BF816 is 0",
              {sub_state, 1},
              {resident_80072E60, 1},
              {{resident_80072E60, self}},
              only(),
              0},
             {"resident_80072E60 answers and progress_800BF816 is set",
              {{sub_state, 1}, {progress_800BF816, 1}},
              {resident_80072E60, 1},
              {resident_80072E60, {resident_80072EFC, self, with({sub_state, 2})}},
              only({sub_state, 2}),
              0},
             {"resident_80072E60 answers 0",
              {{sub_state, 1}, {progress_800BF816, 1}},
              {resident_80072E60, 0},
              {resident_80072E60},
              only(),
              0},
             {"phase 2 ends the linked object",
              {{sub_state, 2}, {sequence_phase, 2}, {linked_handle, linked}},
              {},
              {},
              only({{sub_state, 3}, {linked_handle, 0}, {linked.u8(4), 2}}),
              0},
             {"no linked object", {{sub_state, 2}, {sequence_phase, 2}}, {}, {}, only({sub_state, 3}), 0},
             {"progress_800BF80F still set",
              {{sub_state, 2}, {sequence_phase, 2}, {progress_800BF80F, 1}},
              {},
              {},
              only(),
              0},
             {"the second trigger halts the main actor again",
              {{sub_state, 3}, {cue_switch, 1}},
              {},
              {resident_80054198, {resident_80074590, 23, 0, 15}},
              main_actor_halted + Values{{sub_state, 4}, {sequence_phase, 3}}},
             {"phase 6 leaves it running",
              {{sub_state, 3}, {sequence_phase, 6}},
              {},
              {},
              only({{sub_state, 4}, {sequence_phase, 3}}),
              0},
             {"phase 4", {{sub_state, 4}, {sequence_phase, 4}}, {}, {}, only({sub_state, 5}), 0},
             {"the wrong phase", {{sub_state, 4}, {sequence_phase, 2}}, {}, {}, only(), 0},
             {"resident_80072F14 answers",
              {sub_state, 5},
              {resident_80072F14, 7},
              {{resident_80072F14, self}},
              only({sub_state, 0}),
              1},
             {"resident_80072F14 answers 0", {sub_state, 5}, {}, {resident_80072F14}, only(), 0},
             {.name = "a foreign table word", .given = {mem.u32(0x80109650), 0x80100000}, .exit = 0x80100000},
         });
}

// Differs from the first sequence in three ways: the main actor's bytes stay as they are at any
// phase, step 1 looks at progress_800BF816 without calling resident_80072E60, and step 5 returns
// to 0 without asking resident_80072F14.
TEST(SecondSixStepSequence, NeverHaltsTheMainActorAndAnswersAsItsStepsLeaveIt) {
    // The answer is no done flag here but whatever value the step handled last. A trigger code of
    // 0x2003 answers 3, its number; a busy byte of 4 answers 4; a start entry of -1 answers -1;
    // and a started object answers its address. Callers therefore can't read nonzero as finished,
    // as they can with the first sequence.
    play(
        {"stage-f-01",
         second_six_step_sequence,
         {self},
         sequence_table + actor_7_triggered + Values{{start_of(7), 40}},
         {resident_8007E038, linked}},
        {
            {"step 0, with the cue and a linked object",
             {cue_switch, 1},
             {},
             {{resident_80074590, 23, 0, 15}, {resident_8007E038, 40, 2}},
             {{sub_state, 1},
              {scratch_1F8001C6, 1},
              {sequence_phase, 1},
              {trigger_number, 7},
              {linked_handle, linked},
              {main_actor.u8(5), 4}},
             linked},
            {"step 0 with phase 6, without a linked object",
             {{sequence_phase, 6}, {start_of(7), -1}, {linked_handle, 0x80100000}},
             {},
             {},
             {{sub_state, 1}, {sequence_phase, 1}, {linked_handle, 0}, {main_actor.u8(0x145), 9}},
             -1},
            {"another number", {trigger_code, 0x2003}, {}, {}, only(), 3},
            {"busy", {busy, 4}, {}, {}, only(), 4},
            {"progress_800BF816 set", {{sub_state, 1}, {progress_800BF816, 1}}, {}, {}, only({sub_state, 2}), 2},
            {"progress_800BF816 clear", {sub_state, 1}, {}, {}, only(), 0},
            {"step 2 in the wrong phase", {sub_state, 2}, {}, {}, only(), 2},
            {"progress_800BF80F set", {{sub_state, 2}, {sequence_phase, 2}, {progress_800BF80F, 6}}, {}, {}, only(), 6},
            {"phase 2",
             {{sub_state, 2}, {sequence_phase, 2}, {linked_handle, linked}},
             {},
             {},
             only({{sub_state, 3}, {linked_handle, 0}, {linked.u8(4), 2}}),
             3},
            {"step 3 without the cue", {sub_state, 3}, {}, {}, only({{sub_state, 4}, {sequence_phase, 3}}), 0},
            {"phase 4", {{sub_state, 4}, {sequence_phase, 4}}, {}, {}, only({sub_state, 5}), 5},
            {"step 4 in the wrong phase", {sub_state, 4}, {}, {}, only(), 4},
            {"step 5 back to 0 at once", {sub_state, 5}, {}, {}, only({sub_state, 0}), 0x8011A384},
            {"idle", {sub_state, 6}, {}, {}, only(), 0x80110000},
        });
}

// The starting call only stores 60, and each later call takes one off. With no trigger present,
// the sixtieth of these brings the timer to 0 and ends the linked object in that same call. A
// trigger of kind 0x2000 doesn't stop the timer but keeps the object alive once it has reached 0.
TEST(TimedTrigger, KeepsTheLinkedObjectForSixtyCallsAndWhileTriggered) {
    // To start, the number must match, but to stay alive the kind is enough: 0x2003 keeps object 7
    // going. With the timer at 0 and the trigger present, the timer stays at 0 and doesn't wrap to
    // 0xFFFF. When time runs out, sub_state returns to 0, so the next matching trigger can start
    // the object again.
    play({"stage-f-01",
          timed_trigger,
          {self},
          actor_7_triggered + Values{{start_of(7), 40}},
          {resident_8007E038, linked}},
         {
             {"a trigger starts it",
              {},
              {},
              {{resident_8007E038, 40, 2}},
              only({{sub_state, 1}, {self.u16(0x40), 60}, {linked_handle, linked}}),
              linked},
             {"without a linked object", {start_of(7), -1}, {}, {}, only({{sub_state, 1}, {self.u16(0x40), 60}}), -1},
             {"another number", {trigger_code, 0x2003}, {}, {}, only(), 3},
             {"busy", {busy, 9}, {}, {}, only(), 1},
             {"the timer runs while triggered",
              {{sub_state, 1}, {self.s16(0x40), 5}},
              {},
              {},
              only({self.s16(0x40), 4}),
              0x2000},
             {"any trigger of the group's kind keeps it",
              {{sub_state, 1}, {trigger_code, 0x2003}},
              {},
              {},
              only(),
              0x2000},
             {"the time runs out with no trigger",
              {{sub_state, 1}, {self.s16(0x40), 1}, {trigger_code, 0}, {linked_handle, linked}},
              {},
              {},
              only({{sub_state, 0}, {self.s16(0x40), 0}, {linked_handle, 0}, {linked.u8(4), 2}}),
              2},
             {"time left",
              {{sub_state, 1}, {self.s16(0x40), 3}, {trigger_code, 0}},
              {},
              {},
              only({self.s16(0x40), 2}),
              2},
             {"another sub-state", {sub_state, 2}, {}, {}, only(), 1},
         });
}

}  // namespace
}  // namespace test
