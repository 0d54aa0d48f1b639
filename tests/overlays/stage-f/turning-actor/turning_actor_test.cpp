/*
 * Tests an actor that turns left and right at random until it receives event code 3, then plays
 * two sequences and goes back to turning or ends. The dispatcher at 0x8011E13C chooses by
 * main_state and, while running, by sub_state; the bodies it calls are also entered directly by
 * their own addresses. The byte progress at +0x5E decides which sequences are played and whether
 * the cycle repeats. Its value 2 leads to main_state 3 and so to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_8007778C = 0x8007778C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_800519E0 = 0x800519E0,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80040D68 = 0x80040D68, resident_rand = 0x8009A450;
// step switches between pausing (0) and turning (1), and countdown times both. rate is added to
// heading as a signed amount, so 0xFFC0 means -64. sequence_flags at 255 tells that the current
// sequence has ended.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), event = self.u8(0x2B),
                countdown = self.u16(0x40), rate = self.u16(0x50), heading = self.u16(0x56), progress = self.u8(0x5E),
                sequence_status = self.u8(0x70), sequence_flags = self.u8(0x71), progress_800BFA2D = mem.u8(0x800BFA2D),
                progress_800BFB05 = mem.u8(0x800BFB05);

TEST(TurningActor, DispatchesByState) {
    // In main_state 1 three calls come first, then the body for the sub_state, then
    // resident_800518FC. The event is cleared on each such pass, even without a body, so an event
    // lasts for one pass. The other main states leave it alone: an event that arrives during
    // set-up isn't cleared by the dispatcher.
    play({"stage-f-01", 0x8011E13C, {self}, {{event, 3}}},
         {
             {"set-up", {main_state, 0}, {}, {{0x8011E248, self}}, only()},
             {"turning",
              {{main_state, 1}, {sub_state, 0}},
              {},
              {{resident_8007778C, self},
               {resident_80041098, self},
               {resident_8004190C, self},
               {0x8011DFF8, self},
               {resident_800518FC, self}},
              only({event, 0})},
             {"first sequence",
              {{main_state, 1}, {sub_state, 1}},
              {},
              {etc, {0x8011E310, self}, resident_800518FC},
              only({event, 0})},
             {"second sequence",
              {{main_state, 1}, {sub_state, 2}},
              {},
              {etc, {0x8011E36C, self}, resident_800518FC},
              only({event, 0})},
             {"no sub-state body",
              {{main_state, 1}, {sub_state, 3}},
              {},
              {resident_8007778C, resident_80041098, resident_8004190C, resident_800518FC},
              only({event, 0})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

TEST(TurningActor, SetsUpOnceResident800519E0AnswersZero) {
    // The 0xEE fill covers +0 to +0x87, so each expected zero must really be stored. main_state is
    // put back to 0 after the fill, since it would otherwise hold 0xEE.
    const Values given = fill(self, 0x88, 0xEE)
                         + Values{{mem.u32(0x800ECF90), 0x80200000},
                                  {mem.u32(0x800ECFC4), 0x80210000},
                                  {progress_800BFA2D, 1},
                                  {main_state, 0}};
    // While resident_800519E0 answers nonzero, main_state stays 0 and set-up is tried again on the
    // next pass; only the word at +0x3C has been written by then, and writing it again does no
    // harm. With progress_800BFA2D at 1, the actor starts with progress 1. main_state 1 is the
    // last store, so the actor counts as running only once its fields are filled.
    play({"stage-f-01", 0x8011E248, {self}, given},
         {
             {"waits while resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x80210000, 0x80131960}},
              only({self.u32(0x3C), 0x80200000})},
             {"sets up",
              {},
              {resident_800519E0, 0},
              {resident_800519E0,
               {resident_object_set_state_table, self, 0x8014005C, 0x800A3CD0},
               {resident_80041718, self, 9, 0}},
              {},
              any,
              {{self.u32(0x3C), 0x80200000},
               {self.u16(0x80), 120},
               {self.u16(0x84), 120},
               {self.u8(0x0B), 64},
               {self.u8(0), 9},
               {self.u16(0x82), 240},
               {self.u16(0x54), {0, 0, 0}},
               {self.u16(0x86), 210},
               {event, 0},
               {self.u8(0x29), 0},
               {progress, 1},
               {main_state, 1}}},
         });
}

TEST(TurningActor, TurnsAtRandomUntilEventCode3) {
    // Event code 3 ends the turning at any step. Only progress 1 with progress_800BFB05 set
    // selects the table at 0x80133630 and raises progress to 2. Otherwise resident_rand is called
    // twice as a pause ends: 0x21 and 0x20 differ only in bit 0, which picks +64 or -64, and the
    // second answer gives the length, 0x1F for 21 and 0x10 for 6. Headings wrap at 4096: 4032 + 64
    // becomes 0 and 32 - 64 becomes 4064. The call that finds countdown 0 still turns once, so a
    // countdown of 21 gives 22 turns.
    play({"stage-f-01", 0x8011DFF8, {self}, {{progress, 1}, {heading, 4032}}},
         {
             {"event code 3 with the progress_800BFB05 byte set",
              {{event, 3}, {progress_800BFB05, 1}},
              {},
              {{resident_80040D68, self, 0x80133630}},
              only({{progress, 2}, {progress_800BFA2D, 1}, {sequence_status, 1}, {sub_state, 1}}),
              any,
              {{progress, 2}, {progress_800BFA2D, 1}, {sequence_status, 1}, {sub_state, 1}}},
             {"event code 3 with the progress_800BFB05 byte clear",
              {event, 3},
              {},
              {{resident_80040D68, self, 0x800A3CC0}},
              only({{progress_800BFA2D, 1}, {sequence_status, 1}, {sub_state, 1}})},
             {"event code 3 with +0x5E at 0 and the progress_800BFB05 byte set",
              {{event, 3}, {progress_800BFB05, 1}, {progress, 0}},
              {},
              {resident_80040D68},
              only({{progress_800BFA2D, 1}, {sequence_status, 1}, {sub_state, 1}})},
             {"pausing", {{step, 0}, {countdown, 5}}, {}, {}, only({countdown, 4})},
             {"a pause ends: a turn at +64",
              {{step, 0}, {countdown, 0}},
              {resident_rand, {0x21, 0x1F}},
              {resident_rand, resident_rand},
              only({{rate, 64}, {countdown, 21}, {step, 1}})},
             {"a turn at -64",
              {{step, 0}, {countdown, 0}},
              {resident_rand, {0x20, 0x10}},
              {resident_rand, resident_rand},
              only({{rate, 0xFFC0}, {countdown, 6}, {step, 1}})},
             {"turning at +64 wraps",
              {{step, 1}, {rate, 64}, {countdown, 3}},
              {},
              {},
              only({{heading, 0}, {countdown, 2}})},
             {"turning at -64 wraps",
              {{step, 1}, {rate, 0xFFC0}, {heading, 32}, {countdown, 3}},
              {},
              {},
              only({{heading, 4064}, {countdown, 2}})},
             {"a turn ends",
              {{step, 1}, {rate, 64}, {countdown, 0}},
              {resident_rand, 0xFF},
              {resident_rand},
              only({{heading, 0}, {countdown, 93}, {step, 0}})},
             {"beyond", {step, 2}, {}, {}, only()},
         });
}

TEST(TurningActor, PlaysTheSecondSequenceAndEndsTheCycle) {
    // progress is the index into a table of addresses at 0x801337B0, four bytes each, so progress
    // 1 takes the word at 0x801337B4. The body does nothing until the first sequence has ended,
    // then starts the second and hands over to sub_state 2.
    play({"stage-f-01", 0x8011E310, {self}, {{mem.u32(0x801337B0 + 4), 0x80133700}, {progress, 1}, {sub_state, 1}}},
         {
             {"once the first has ended",
              {sequence_flags, 255},
              {},
              {{resident_80040D68, self, 0x80133700}},
              only({{sequence_status, 1}, {sub_state, 2}})},
             {"while it runs", {}, {}, {}, only()},
         });
    // When the second sequence ends, progress 2 stores main_state 3 and nothing else. The other
    // values go back to turning, with a pause of 30 first. Progress 0 also becomes 1 and sets
    // progress_800BFA2D, so the next event 3 can select the final sequence. step and countdown
    // start at 1 and 5 to show that both are reset.
    play({"stage-f-01", 0x8011E36C, {self}, {{sequence_flags, 255}, {sub_state, 2}, {step, 1}, {countdown, 5}}},
         {
             {"+0x5E at 0",
              {progress, 0},
              {},
              {},
              only({{progress, 1}, {progress_800BFA2D, 1}, {sub_state, 0}, {step, 0}, {countdown, 30}})},
             {"+0x5E at 1", {progress, 1}, {}, {}, only({{sub_state, 0}, {step, 0}, {countdown, 30}})},
             {"+0x5E at 2 ends the cycle", {progress, 2}, {}, {}, only({main_state, 3})},
             {"beyond", {progress, 3}, {}, {}, only({{sub_state, 0}, {step, 0}, {countdown, 30}})},
             {"while it runs", {sequence_flags, 0}, {}, {}, only()},
         });
    // Enters the routine at its shared end, which stores whatever v0 holds as the countdown. A
    // jump to this address must therefore load v0 first; here 77 takes the place of the usual 30.
    play({"stage-f-01", 0x8011E3C4, {self}, {{v0, 77}, {step, 1}}},
         {{"entered at the pause", {}, {}, {}, only({{step, 0}, {countdown, 77}})}});
    // Eight bytes further on only the return is left: step stays 1 and nothing is stored.
    play({"stage-f-01", 0x8011E3CC, {self}, {{step, 1}}}, {{"entered at the return", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
