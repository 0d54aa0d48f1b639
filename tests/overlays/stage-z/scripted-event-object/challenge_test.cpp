// The timed challenge: the z clamp, the companions, the run with its finish, holds, cues and time-out, and the
// prompt after it.
#include "tests/support/machine.h"

namespace test {
namespace {

// The object keeps the address of one companion at +0x14, so the rows can follow a swap: the old
// companion gets a new byte +4, and the answer of spawn_answering takes its place in
// current_companion.
constexpr Record self = record(0), companion = record(1), next_companion = record(2);
constexpr Place step = self.u8(7), frame_timer = self.u16(0x40), current_companion = self.u32(0x14);
constexpr Place main_actor_byte_2A = mem.u8(0x800E7EAA), main_actor_z = mem.s16(0x800E7EB6),
                main_actor_state = mem.u8(0x800E7E84), main_actor_byte_61 = mem.u8(0x800E7EE1);
// The run leaves 1 in challenge_state for a finish and 2 for a time-out, and the pause after it
// branches on that value. The time-out also sets the gate to 2, a value that holds the countdown.
constexpr Place countdown = mem.u32(0x800BF858), finish = mem.u8(0x800BF9C9), challenge_state = mem.u8(0x800BF9C3),
                held = mem.u8(0x800BF841), cursor = mem.u8(0x800BF808), byte_80F = mem.u8(0x800BF80F),
                gate = mem.u8(0x1F800137);
// stage Z: spawn_answering spawns "a new companion".
constexpr Address resident_8007E038 = 0x8007E038, spawn_answering = 0x80132874, resident_80074590 = 0x80074590,
                  two_choice_box = 0x8010A530, result_2_choice_setter = 0x8010A7FC, result_3_choice_setter = 0x8010A824;

// Puts the routine under test into the table word for step 3, at 3 * 4 = 12 bytes from the start.
// Each routine is therefore entered from step 3, and moving on by one shows as step 4, whatever
// place the routine has in the real table.
Values at(u32 routine) { return {{step, 3}, {mem.u32(0x80109B1C + 12), routine}}; }

TEST(Challenge, KeepsTheMainActorFromStayingBelowTheLeastZ) {
    // Step 11 runs no step routine, so the clamp is seen alone. It raises z from 17000 to 17048,
    // leaves 17048 as it is, and applies only while the main actor's byte +0x2A is 12.
    play({"stage-z-01", 0x801211C8, {self}, {{step, 11}, {main_actor_byte_2A, 12}}},
         {{"below the least z", {main_actor_z, 17000}, {}, {}, only({main_actor_z, 17048})},
          {"past it", {main_actor_z, 17048}, {}, {}, only()},
          {"byte +0x2A not 12", {{main_actor_byte_2A, 11}, {main_actor_z, 5}}, {}, {}, only()}});
}

TEST(Challenge, SpawnsItsCompanions) {
    // When the first spawn answers 0, the step and the timer stay as they were, so the next pass
    // asks again. A wait acts on the pass that brings its timer from 1 to 0. The old companion's
    // byte +4 is written before current_companion is replaced, and the last row shows that this
    // write is skipped when there is no companion.
    play({"stage-z-01", 0x801211C8, {self}},
         {{"no first companion",
           at(0x80121244),
           {resident_8007E038, 0},
           {{resident_8007E038, 31, 2}},
           only({current_companion, 0})},
          {"first companion",
           at(0x80121244),
           {resident_8007E038, companion},
           {resident_8007E038},
           only({{current_companion, companion}, {frame_timer, 90}, {step, 4}})},
          {"first wait", at(0x80121268) + Values{{frame_timer, 2}}, {}, {}, only({frame_timer, 1})},
          {"first wait over",
           at(0x80121268) + Values{{frame_timer, 1}, {current_companion, companion}, {companion.u8(4), 1}},
           {spawn_answering, next_companion},
           {{spawn_answering, self, 2, with({{companion.u8(4), 2}, {step, 4}})}},
           only({{frame_timer, 0}, {companion.u8(4), 2}, {step, 4}, {current_companion, next_companion}})},
          {"the main actor's main state 2", at(0x801212BC) + Values{{main_actor_state, 2}}, {}, {}, only()},
          {"the main actor's main state 1",
           at(0x801212BC) + Values{{main_actor_state, 1}, {current_companion, companion}},
           {spawn_answering, next_companion},
           {{spawn_answering, self, 3}},
           only({{frame_timer, 30}, {step, 4}, {companion.u8(4), 3}, {current_companion, next_companion}})},
          {"main state 1 without a companion",
           at(0x801212BC) + Values{{main_actor_state, 1}},
           {},
           {{spawn_answering, self, 3}},
           only({{frame_timer, 30}, {step, 4}})}});
}

TEST(Challenge, RunsTheCountdown) {
    const Values run = at(0x80121308) + Values{{current_companion, companion}};
    // The frame timer and the countdown run side by side, so a timer that runs out still lets the
    // countdown go from 1000 to 999. A finish byte of 255 is taken even while held. The hold rows
    // use 60, a cue value, so a hold has to stop both the cue and the count. Challenge_state is
    // stored before spawn_answering is called, and 0x80000000 counts down like any other nonzero
    // value.
    play({"stage-z-01", 0x801211C8, {self}, run},
         {{"running", {{frame_timer, 2}, {countdown, 1000}}, {}, {}, only({{frame_timer, 1}, {countdown, 999}})},
          {"run timer out",
           {{frame_timer, 1}, {countdown, 1000}},
           {},
           {},
           only({{frame_timer, 0}, {companion.u8(4), 3}, {step, 4}, {countdown, 999}})},
          {"finished while held",
           {{finish, 255}, {held, 1}},
           {},
           {{spawn_answering, self, 0, with({challenge_state, 1})}},
           only({{challenge_state, 1}, {frame_timer, 120}, {step, 4}})},
          {"held", {{countdown, 60}, {held, 1}}, {}, {}, only()},
          {"held by the main actor's +0x61", {{countdown, 60}, {main_actor_byte_61, 1}}, {}, {}, only()},
          {"held by the gate", {{countdown, 60}, {gate, 2}}, {}, {}, only()},
          {"cue at 60, a1 30", {countdown, 60}, {}, {{resident_80074590, 18, 30, 30}}, only({countdown, 59})},
          {"cue at 120, a1 20", {countdown, 120}, {}, {{resident_80074590, 18, 20, 30}}, only({countdown, 119})},
          {"between cues", {countdown, 61}, {}, {}, only({{countdown, 60}, {a0, 61}, {v0, 0x88888889}})},
          {"countdown with bit 31 set", {countdown, 0x80000000}, {}, {}, only({countdown, 0x7FFFFFFF})},
          {"timed out",
           {countdown, 0},
           {},
           {{resident_80074590, 146, 0, 0}, {spawn_answering, self, 1, with({challenge_state, 2})}},
           only({{challenge_state, 2}, {gate, 2}, {frame_timer, 90}, {step, 4}})}});
}

TEST(Challenge, ReadsItsStepAndItsFramesOnce) {
    // These rows fix the order and number of memory reads, not just the results. The step is
    // loaded once and serves both the bound check and the table index. A wait stores 1 from the 2
    // it has already loaded, and the run deals with its timer before it looks at finish.
    play({"stage-z-01", 0x801211C8, {self}},
         {{.name = "the step, for its bound and its table word",
           .given = at(0x80100000),
           .exit = 0x80100000,
           .accesses = {etc, load(main_actor_byte_2A), load(step, 3), load(mem.u32(0x80109B1C + 12))}},
          {.name = "the frames of a wait, counted down without reading them back",
           .given = at(0x80121268) + Values{{frame_timer, 2}},
           .accesses = {etc, load(step, 3), load(mem.u32(0x80109B1C + 12)), load(frame_timer, 2),
                        store(frame_timer, 1)}},
          {.name = "the frame_timer of the run, tested and counted down from one read",
           .given = at(0x80121308) + Values{{frame_timer, 2}, {countdown, 1000}},
           .accesses = {etc, load(mem.u32(0x80109B1C + 12)), load(frame_timer, 2), store(frame_timer, 1), load(finish),
                        etc}}});
}

TEST(Challenge, PausesAndPromptsAfterATimeOut) {
    // After a time-out the pause jumps to step 8 with a new timer of 28, where a finish just moves
    // on by one. The prompt pause adds bit 7 to byte 0x800BF80F, so 2 becomes 0x82. Both choices
    // clear finish, because a 255 left there would end the next run on its first pass; they differ
    // in challenge_state, 0x80 against 2.
    play({"stage-z-01", 0x801211C8, {self}},
         {{"pausing", at(0x80121478) + Values{{frame_timer, 5}}, {}, {}, only({frame_timer, 4})},
          {"finished",
           at(0x80121478) + Values{{frame_timer, 1}, {challenge_state, 1}},
           {},
           {},
           only({{frame_timer, 0}, {step, 4}})},
          {"timed out",
           at(0x80121478) + Values{{frame_timer, 1}, {challenge_state, 2}, {cursor, 1}},
           {},
           {},
           only({{frame_timer, 28}, {step, 8}, {cursor, 0}, {byte_80F, 2}})},
          {"leaving", at(0x801214E0), {}, {{result_3_choice_setter, with({step, 4})}}, only({step, 4})},
          {"prompt pause",
           at(0x801214FC) + Values{{frame_timer, 1}, {byte_80F, 2}},
           {},
           {},
           only({{frame_timer, 0}, {step, 4}, {byte_80F, 0x82}})},
          {"no answer", at(0x8012153C), {}, {two_choice_box}, only()},
          {"the first choice",
           at(0x8012153C) + Values{{finish, 255}},
           {two_choice_box, 1},
           {two_choice_box, result_2_choice_setter},
           only({{step, 4}, {challenge_state, 0x80}, {finish, 0}})},
          {"the second choice",
           at(0x8012153C) + Values{{finish, 255}},
           {two_choice_box, 2},
           {two_choice_box, result_3_choice_setter},
           only({{step, 4}, {challenge_state, 2}, {finish, 0}})}});
}

}  // namespace
}  // namespace test
