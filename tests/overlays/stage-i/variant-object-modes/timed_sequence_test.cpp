/*
 * Plays tables of starting memory, call answers and expected calls and stores against the routine
 * at 0x80113D7C, which moves a sequence on by one step per call. The state byte at self+7 picks a
 * block from a ten-word table. States 0 and 1 wait for an event and spawn props, 2 and 3 count
 * down and turn an event into an outcome, 4 pauses and then finishes or asks, and 7 and 8 put the
 * question and take its answer. Rows start afresh from the shared values, so none builds on the
 * one before it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned = record(1), requested = record(2), made = record(3);
constexpr Address resident_8007E038 = 0x8007E038, spawn_type_0_prop = 0x80111E0C, resident_80074590 = 0x80074590,
                  two_choice_box = 0x80110764, set_answer_2_progress = 0x80110A34, set_answer_3_progress = 0x80110A68;
// The event here is a global word, not a byte of the record. The outcome byte at 0x800BF9C3 and
// the countdown word at 0x800BF858 are shared with the variant set-ups in driver_test.cpp.
constexpr Place state = self.u8(7), spawned_word = self.u32(0x10), requested_word = self.u32(0x14),
                pause = self.u16(0x40), event = mem.u32(0x800BF85C), countdown = mem.u32(0x800BF858),
                outcome = mem.u8(0x800BF9C3), progress_800BF8FA = mem.u8(0x800BF8FA),
                progress_800BF8FC = mem.u8(0x800BF8FC), counter = mem.u16(0x800BFA26), selection = mem.u8(0x800BF808),
                progress_800BF80F = mem.u8(0x800BF80F), gate = mem.u8(0x1F800137);

// Entry n serves state n. States 2 and 3 share 0x80113E70, and 6 and 9 share 0x8011415C, which
// does nothing. State 10 lies one past the end, so it must be turned away before the table is
// read.
const Values sequence_table = {mem.u32(0x80109334),
                               {0x80113DC0, 0x80113E08, 0x80113E70, 0x80113E70, 0x80114024, 0x801140AC, 0x8011415C,
                                0x801140C0, 0x80114104, 0x8011415C}};

// A null answer from 0x8007E038 keeps state 0, so with the event still 1 the next call asks again,
// although a prop has already been spawned and stored. In state 1 a record word of zero is skipped
// and the sequence goes on without it.
TEST(TimedSequence, WaitsForEvent1And2) {
    // Values under with are checked at the moment of the call. On event 2 both +4 bytes must be
    // written before the spawn, because the new prop's address then replaces the old one at +0x10.
    play(
        {"stage-i-01", 0x80113D7C, {self}, sequence_table},
        {
            {"state 10 reads no table", {{state, 10}, {event, 1}}, {}, {}, only()},
            {"waits for E = 1", {event, 2}, {}, {}, only()},
            {"E = 1",
             {event, 1},
             {{resident_8007E038, requested}, {spawn_type_0_prop, made}},
             {{resident_8007E038, 54, 3}, {spawn_type_0_prop, self, 2}},
             only({{requested_word, requested}, {state, 1}, {spawned_word, made}})},
            {"no linked record: asks again next time",
             {{event, 1}, {requested_word, 0xEEEE}},
             {spawn_type_0_prop, made},
             {resident_8007E038, {spawn_type_0_prop, self, 2}},
             only({{requested_word, 0}, {spawned_word, made}})},
            {"waits for E = 2", {{state, 1}, {event, 1}}, {}, {}, only()},
            {"E = 2 sets both records' +4 to 3",
             {{state, 1}, {event, 2}, {spawned_word, spawned}, {requested_word, requested}, {gate, 2}},
             {spawn_type_0_prop, made},
             {{spawn_type_0_prop, self, 3, with({{pause, 30}, {state, 2}, {spawned.u8(4), 3}, {requested.u8(4), 3}})}},
             only(
                 {{pause, 30}, {state, 2}, {spawned.u8(4), 3}, {requested.u8(4), 3}, {spawned_word, made}, {gate, 0}})},
            {"E = 2 with neither record",
             {{state, 1}, {event, 2}},
             {},
             {{spawn_type_0_prop, self, 3}},
             only({{pause, 30}, {state, 2}, {gate, 0}})},
        });
}

// A nonzero gate holds the countdown and the counter test (70 stays 70 with the counter at 100)
// but not an outcome: event 16 still stores 2. The call with 131 comes on reaching 150 or 30; 0
// and 180 are multiples of 30 as well but stay silent.
TEST(TimedSequence, OutcomesAndCountdown) {
    // With a pause of 50, a call that finds no event leaves 49. A pause of 0 runs out, and the
    // record at +0x10 then gets 3 in its +4 byte.
    const Values counting = sequence_table + Values{{state, 2}, {pause, 50}, {spawned_word, spawned}};
    // Event 255 gives outcome 1, 16 gives 2 and 128 gives 3, each stored before the prop is
    // spawned. An expired countdown writes only the event word, so the outcome has to come from a
    // later call.
    play(
        {"stage-i-01", 0x80113D7C, {self}, counting},
        {
            {"pause runs out with outcome 255",
             {{pause, 0}, {event, 255}},
             {},
             {{spawn_type_0_prop, self, 0, with({{outcome, 1}})}},
             only({{pause, 120}, {state, 4}, {spawned.u8(4), 3}, {outcome, 1}, {gate, 2}})},
            {"outcome 128",
             {event, 128},
             {},
             {{spawn_type_0_prop, self, 4, with({{outcome, 3}})}},
             only({{pause, 120}, {state, 3}, {outcome, 3}, {gate, 2}})},
            {"expiry",
             {{event, 16}, {state, 3}},
             {},
             {{spawn_type_0_prop, self, 1, with({{outcome, 2}, {s0, 2}, {s1, self}})}},
             only({{pause, 90}, {state, 4}, {outcome, 2}, {gate, 2}})},
            {"outcome while object_gate_byte is set",
             {{event, 16}, {gate, 2}, {countdown, 40}},
             {},
             {{spawn_type_0_prop, self, 1}},
             {{countdown, 40}, {outcome, 2}}},
            {"countdown mark at 150",
             {countdown, 151},
             {},
             {{resident_80074590, 131, 0, 0}},
             only({{pause, 49}, {countdown, 150}})},
            {"countdown mark at 30",
             {countdown, 31},
             {},
             {{resident_80074590, 131, 0, 0}},
             only({{pause, 49}, {countdown, 30}})},
            {"no countdown mark at 0", {countdown, 1}, {}, {}, only({{pause, 49}, {countdown, 0}})},
            {"no countdown mark at 180", {countdown, 181}, {}, {}, only({{pause, 49}, {countdown, 180}})},
            {"no countdown mark at 61", {countdown, 62}, {}, {}, only({{pause, 49}, {countdown, 61}})},
            {"expired", {countdown, 0}, {}, {}, only({{pause, 49}, {event, 16}})},
            {"expired with the byte 0x800BF8FA at 255",
             {{countdown, 0}, {progress_800BF8FA, 255}},
             {},
             {},
             only({{pause, 49}, {event, 128}})},
            {"object_gate_byte set: no count", {{countdown, 70}, {gate, 2}, {counter, 100}}, {}, {}, only({pause, 49})},
            {"the counter at 100",
             {{countdown, 70}, {counter, 100}},
             {},
             {},
             only({{pause, 49}, {countdown, 69}, {event, 255}})},
            {"no outcome 255 while the byte 0x800BF8FA is 255",
             {{countdown, 70}, {counter, 500}, {progress_800BF8FA, 255}},
             {},
             {},
             only({{pause, 49}, {countdown, 69}})},
        });
}

// The row "expiry asks" lists its stores one by one because the pause is written twice: first the
// wrapped 0xFFFF, then the prompt's 28.
TEST(TimedSequence, FinishesAtOnceOrAsks) {
    // A pause of 0 is the last step: the decrement wraps it to 0xFFFF and the state acts in that
    // same call, whereas 5 merely becomes 4.
    const Values waiting = sequence_table + Values{{state, 4}, {pause, 0}};
    // Outcome 2 asks, while 3 asks only if the byte 0x800BF8FC is 255. When the prompt pause ends,
    // bit 7 is added to 0x800BF80F (2 becomes 0x82) and state 8 polls the box until it answers
    // nonzero. Answer 1 replaces the outcome with 128, whose top bit bars the variant set-ups in
    // driver_test.cpp, and clears the counter; answer 2 keeps both.
    play({"stage-i-01", 0x80113D7C, {self}, waiting},
         {
             {"pause goes on", {pause, 5}, {}, {}, only({pause, 4})},
             {"F 1 finishes", {outcome, 1}, {}, {}, only({{pause, 0xFFFF}, {state, 5}})},
             {"F 3 finishes", {outcome, 3}, {}, {}, only({{pause, 0xFFFF}, {state, 5}})},
             {"F 3 with the byte 0x800BF8FC at 255 asks",
              {{outcome, 3}, {progress_800BF8FC, 255}, {selection, 1}},
              {},
              {},
              only({{state, 7}, {selection, 0}, {progress_800BF80F, 2}, {pause, 28}})},
             {.name = "expiry asks",
              .given = {{outcome, 2}, {selection, 1}},
              .stores = {{pause, 0xFFFF}, {state, 7}, {selection, 0}, {progress_800BF80F, 2}, {pause, 28}}},
             {"state 5 finishes through func_80110A68",
              {state, 5},
              {},
              {{set_answer_3_progress, with({{state, 6}})}},
              only({state, 6})},
             {"state 6", {state, 6}, {}, {}, only()},
             {"prompt pause", {{state, 7}, {pause, 1}}, {}, {}, only({pause, 0})},
             {"prompt pause ends",
              {{state, 7}, {progress_800BF80F, 2}},
              {},
              {},
              only({{pause, 0xFFFF}, {state, 8}, {progress_800BF80F, 0x82}})},
             {"no answer yet", {state, 8}, {two_choice_box, 0}, {two_choice_box}, only()},
             {"first answer",
              {{state, 8}, {outcome, 2}, {counter, 40}},
              {two_choice_box, 1},
              {two_choice_box, {set_answer_2_progress, with({{state, 9}})}},
              only({{state, 9}, {outcome, 128}, {counter, 0}})},
             {"second answer",
              {{state, 8}, {outcome, 2}, {counter, 40}},
              {two_choice_box, 2},
              {two_choice_box, set_answer_3_progress},
              only({state, 9})},
             {"state 9", {state, 9}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
