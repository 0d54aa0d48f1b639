/*
 * Checks which move each state calls and where its answer leads. The selector at 0x801277D4 goes
 * by state and sub_state, calls a move and writes what comes next into state_word; 0x101 is the
 * common way back to the random wait. The gate word links two sequences: the launch clears it on
 * spawning, the carry sequence restores it from +0x6C, and each gives way when the word is in the
 * other's condition. The moves themselves are tested in moves_test.cpp.
 */
#include "tests/overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace test::actor {
namespace {

constexpr Address next_state_choice = 0x80124BD0, spawn_child_actor = 0x8013E284;

// When the random wait answers 1, far_wait_countdown chooses: 2 drops to 1 and gives state 10,
// while at 0 resident_rand is asked, and its 0x600 gives state 9 with the countdown back at 2. An
// answer of 4 goes to next_state_choice, whose 7 becomes the state and whose 0 is turned into
// state 9.
TEST(Kind13Actor, GoesFromStateToState) {
    constexpr Address spawn_variant_3_catcher = 0x8012C658;  // stage B: "the replacement spawner"
    constexpr Place far_wait_countdown = self.s8(0x64);
    // The first table has fifteen addresses for states 0 to 14, some of them shared. State 15 in
    // the last case lies past its end and has to fall back to 0x101.
    const Values tables{
        {mem.u32(0x8010A028),
         {0x80127820, 0x80127820, 0x80127BAC, 0x80127B18, 0x80127B18, 0x80127B18, 0x80127CAC, 0x80127C1C, 0x80127CBC,
          0x80127A14, 0x80127A4C, 0x80127A8C, 0x8012797C, 0x8012797C, 0x80127B9C}},
        {mem.u32(0x8010A068), {0x80127CFC, 0x80127D0C, 0x80127BDC, 0x80127BF4, 0x80127C04}}};
    // State 13 looks at the low half of its jump's answer, so 0x10000 counts as still running and
    // the pause is not reached, whereas state 12 gets a 1 and goes on to the pause in the same
    // call. State 7 writes nothing when sub-state 2 ends, because play_timed_motion steps
    // sub_state itself. The motion arguments pack a parameter and a length: 2093 is 8 * 256 + 45.
    play({"stage-b-01", 0x801277D4, {self}, {placed, tables, {main_state, 1}, {gate_word, 1}}},
         {
             {"state 1: the random wait", {sub_phase, 2}, {}, {{random_wait, self, with({state_word, 0x10101})}}},
             {"random wait answers 1",
              {far_wait_countdown, 2},
              {random_wait, 1},
              {random_wait},
              {{state_word, 0xA01}, {far_wait_countdown, 1}}},
             {"random wait answers 1, then resident_rand",
              {},
              {{random_wait, 1}, {resident_rand, 0x600}},
              {random_wait, resident_rand},
              {{state_word, 0x901}, {far_wait_countdown, 2}}},
             {"random wait answers 3", {}, {random_wait, 3}, {random_wait}, {state_word, 0xB01}},
             {"random wait answers 4: the next-state choice",
              {},
              {{random_wait, 4}, {resident_800781E0, 601}, {next_state_choice, 7}},
              {random_wait, {resident_800781E0, 100, 300}, {next_state_choice, self, 1}},
              {state_word, 0x701}},
             {.name = "the choice answers 0", .answers = {random_wait, 4}, .holds = {state_word, 0x901}},
             {"state 12", {state, 12}, {jump_80124F04, 1}, {jump_80124F04, pause_after_jump}, {state_word, 0x20C01}},
             {"state 13", {state, 13}, {jump_80125600, 0x10000}, {jump_80125600}, {state_word, 0x10D01}},
             {"state 13, sub-state 2",
              {state_word, 0x20D01},
              {pause_after_jump, 1},
              {pause_after_jump},
              {state_word, 0x101}},
             {"state 9", {state, 9}, {two_motion_pause, 1}, {two_motion_pause}, {state_word, 0x101}},
             {"state 10", {state, 10}, {two_motion_pause, 1}, {two_motion_pause}, {state_word, 0x20A01}},
             {"state 10, sub-state 2", {state_word, 0x20A01}, {}, {{turn_around, self, 1, 0}}},
             {"state 11",
              {state, 11},
              {{play_timed_motion, 1}, {resident_rand, 0x8000}},
              {{play_timed_motion, self, 14, 2093}, resident_rand},
              {state_word, 0x101}},
             {"state 4", {state, 4}, {}, {{play_timed_motion, self, 27, 2098}}, {state_word, 0x10401}},
             {"state 3 with the gate word 0",
              {{state, 3}, {gate_word, 0}},
              {play_timed_motion, 1},
              {{play_timed_motion, self, 28}},
              {state_word, 0x101}},
             {"state 2", {state, 2}, {}, {facing_test}, only()},
             {"state 2, sub-state 1", {state_word, 0x10201}, {}, {{turn_around, self, -1, 2}}, only()},
             {"state 2, sub-state 2", {state_word, 0x20201}, {}, {{accelerating_travel, self, 768, 7680}}},
             {"state 2, sub-state 3", {state_word, 0x30201}, {}, {jump_sequence}},
             {"state 2, sub-state 4",
              {state_word, 0x40201},
              {play_timed_motion, 1},
              {{play_timed_motion, self, 15, 2108}},
              {state_word, 0x101}},
             {"state 7 with the gate word 0", {{state, 7}, {gate_word, 0}}, {}, {}, {state_word, 0x101}},
             {"state 7, sub-state 2",
              {state_word, 0x20701},
              {play_timed_motion, 1},
              {{play_timed_motion, self, 9, 3865}},
              only()},
             {"state 7, sub-state 3",
              {state_word, 0x30701},
              {play_timed_motion, 1},
              {{play_timed_motion, self, 13, 3860}},
              {state_word, 0x101}},
             {"state 6", {state, 6}, {}, {launch_sequence}},
             {"state 14", {state, 14}, {}, {carry_sequence}},
             {"state 8, sub-state 2", {state_word, 0x20801}, {}, {arc}},
             {"state 8, sub-state 3",
              {state_word, 0x30801},
              {spawn_variant_3_catcher, 1},
              {{spawn_variant_3_catcher, self}},
              only({{kind_active_byte, 2}, {main_state, 3}})},
             {"no record spawned", {state_word, 0x30801}, {}, {spawn_variant_3_catcher}, only({state_word, 0x101})},
             {"no such state", {state, 15}, {}, {}, only({state_word, 0x101})},
         });
}

// Once the motion ends, resident_rand decides. With no answer given for it, the gate word picks
// the state, 6 when set and 14 when 0. With the answers 1 and 11 the state comes from the byte at
// 0x80141907, given here as 4.
TEST(Kind13Actor, Variant128RunsItsOwnStateStep) {
    play({"stage-b-01",
          0x80127670,
          {self},
          {placed,
           {main_state, 1},
           {mem.u32(0x80109FF0), {0x801277AC, 0x801277BC, 0x801276E0}},
           {mem.u8(0x80141907), 4}},
          {play_timed_motion, 1}},
         {
             {"state 0", {}, {play_timed_motion, 0}, {{play_timed_motion, self, 28, 2138}}, {state_word, 0x10501}},
             {"state 3 with the gate word set: motion 26, then state 6",
              {{state, 3}, {gate_word, 1}},
              {},
              {{play_timed_motion, self, 26}, resident_rand},
              {state_word, 0x601}},
             {.name = "with the gate word 0", .given = {state, 15}, .holds = {state_word, 0xE01}},
             {.name = "a state from the table", .answers = {resident_rand, {1, 11}}, .holds = {state_word, 0x401}},
             {"state 1", {state, 1}, {}, {carry_sequence}},
             {"state 2", {state, 2}, {}, {launch_sequence}},
         });
}

// The range limits are inclusive: up to 600 the third table is read, up to 1100 the second, up to
// 1600 the first, and at 1601 the answer is 0. A gate word of 0 uses the fourth table without
// measuring the range. Bit 0x200 of main_actor_17E also gives 0, though resident_rand is still
// called.
TEST(Kind13Actor, ChoosesTheNextStateByRange) {
    Values tables;
    // Entry 5 of each 16-byte table gets 10 plus the table's number, so the result tells which
    // table was read. resident_rand's 0x1500 leads to entry 5 through its upper byte, 0x15, whose
    // low four bits are 5.
    for (int table = 0; table < 7; ++table) tables = tables + Values{mem.u8(0x80141864 + 16 * table + 5), 10 + table};
    play({"stage-b-01", next_state_choice, {self}, {placed, tables, {gate_word, 1}}, {resident_rand, 0x1500}},
         {
             {.name = "600", .answers = {resident_800781E0, 600}, .result = 12},
             {.name = "1100", .answers = {resident_800781E0, 1100}, .result = 11},
             {.name = "1600", .answers = {resident_800781E0, 1600}, .result = 10},
             {.name = "1601", .answers = {resident_800781E0, 1601}, .result = 0},
             {"with the gate word 0", {gate_word, 0}, {}, {resident_rand}, only(), 13},
             {.name = "bit 0x10 of 0x800BFE56 set",
              .given = {progress_800BFE56, 0x10},
              .answers = {resident_800781E0, 1101},
              .result = 14},
             {"0x200 set in main_actor's +0x17E", {main_actor_17E, 0x200}, {}, {resident_rand}, only(), 0},
         });
}

// The spawn waits for the status halfword, not for the end of the motion. Mirroring negates the
// direction, so (256, 0, -512) is passed as (-256, 0, 512). The gate word is cleared and sub_state
// stepped even when no record comes back, and with the word at 0 the sequence gives way to state
// 14.
TEST(Kind13Actor, LaunchSequenceSpawnsOnTheStatus) {
    play(
        {"stage-b-01",
         launch_sequence,
         {self},
         {placed, {gate_word, 1}, {mem.u32(0x80109FC0), {0x80127320, 0x80127348, 0x80127360, 0x8012742C, 0x80127444}}}},
        {
            {"sub-state 0", {}, {}, {facing_test}},
            {"with the gate word 0", {gate_word, 0}, {}, {}, {state_word, 0xE01}},
            {"status halfword 0", {sub_state, 2}, {}, {{play_timed_motion, self, 3, 7720}}, only()},
            {"mirrored, no record",
             {{sub_state, 2}, {status, 1}, {flag_halfword, 1}},
             {},
             {play_timed_motion,
              {spawn_child_actor, 0, self, halves({any, 100, any, 150, any, 300}), halves({-256, 0, 512})}},
             only({{gate_word, 0}, {step_event, 2}, {sub_state, 3}})},
            {"sub-state 4",
             {sub_state, 4},
             {play_timed_motion, 1},
             {{play_timed_motion, self, 13, 3860}},
             {state_word, 0x101}},
        });
}

// When the motion ends in sub-state 2, the child is released only if one is held and the countdown
// has not dropped below zero. The release writes 3 to the child's byte +4 and puts the saved 77
// back in the gate word, which opens the launch again. Otherwise sub_state goes straight to 4 and
// the gate word stays as it was.
TEST(Kind13Actor, CarrySequenceSpawnsAndReleases) {
    constexpr Place spawned = self.u32(0x14);
    play({"stage-b-01",
          carry_sequence,
          {self},
          {placed,
           {self.u32(0x6C), 77},
           {mem.u32(0x80109FD8), {0x801274C0, 0x801274F8, 0x80127538, 0x8012760C, 0x8012763C}}}},
         {
             {"gate word set already", {gate_word, 1}, {}, {}, {state_word, 0x101}},
             {"first countdown",
              {},
              {},
              {{play_timed_motion, self, 10, 2129}},
              only({{sub_state, 1}, {first_timer, 24}})},
             {"the spawn",
              {sub_state, 1},
              {spawn_child_actor, other},
              {{spawn_child_actor, 1, self, self + 0x2C, 0}},
              only({{spawned, other}, {first_timer, 90}, {sub_state, 2}})},
             {"no object held",
              {{sub_state, 2}, {first_timer, 9}},
              {play_timed_motion, 1},
              {play_timed_motion},
              only({{sub_state, 4}, {first_timer, 8}})},
             {"countdown run out",
              {{sub_state, 2}, {spawned, other}},
              {play_timed_motion, 1},
              {play_timed_motion},
              only({{sub_state, 4}, {first_timer, -1}})},
             {"the release",
              {{sub_state, 2}, {first_timer, 9}, {spawned, other}},
              {play_timed_motion, 1},
              {play_timed_motion, {resident_80077C40, self, motions, 12}},
              only({playing(12), {other.u8(4), 3}, {gate_word, 77}, {sub_state, 3}, {first_timer, 8}})},
             {"sub-state 3",
              {{sub_state, 3}, {sub_phase, 5}},
              {play_timed_motion, 1},
              {{play_timed_motion, self, 12, 20}},
              only({{sub_state, 4}, {sub_phase, 0}})},
             {"sub-state 4",
              {sub_state, 4},
              {play_timed_motion, 1},
              {{play_timed_motion, self, 13, 7720}},
              {state_word, 0x101}},
         });
}

// sub_state is loaded again after the spawn or the motion call and stepped from that value. The
// order matters because play_timed_motion can step sub_state during the call, and a copy kept from
// entry would lose that.
TEST(Kind13Actor, CarrySequenceReadsItsSubStateBeforeItsOtherStores) {
    constexpr Place spawned = self.u32(0x14);
    play({"stage-b-01",
          carry_sequence,
          {self},
          {placed,
           {self.u32(0x6C), 77},
           {mem.u32(0x80109FD8), {0x801274C0, 0x801274F8, 0x80127538, 0x8012760C, 0x8012763C}}},
          {play_timed_motion, 1}},
         {
             {.name = "the spawn",
              .given = {sub_state, 1},
              .answers = {spawn_child_actor, other},
              .accesses = {etc, store(spawned, other), load(sub_state, 1), store(first_timer, 90), store(sub_state, 2),
                           etc}},
             {.name = "the release",
              .given = {{sub_state, 2}, {first_timer, 9}, {spawned, other}},
              .accesses = {etc, load(sub_state, 2), store(sub_state, 3), load(motion_number), store(sub_phase, 0),
                           store(motion_number, 12), resident_80077C40, etc}},
             {.name = "sub-state 3",
              .given = {{sub_state, 3}, {sub_phase, 5}},
              .accesses = {etc, play_timed_motion, load(sub_state, 3), store(sub_phase, 0), store(sub_state, 4), etc}},
         });
}

}  // namespace
}  // namespace test::actor
