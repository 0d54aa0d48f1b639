/*
 * Drives the routine at run_sequence through its ten phases, mostly one phase per play, with the
 * resident routines stubbed. The phase byte at +6 picks a block from a jump table, and phase 6
 * picks again by the byte at +7. Phases hand on to each other through the shared countdown,
 * sub-phase and heading fields, so many rows check what a phase leaves for the next one as well as
 * its calls. The last test enters single blocks of a second overlay directly, with the registers
 * and stack they expect.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), returned = record(1);
constexpr Address run_sequence = 0x801097C8, resident_80076D68 = 0x80076D68, resident_8004BEC4 = 0x8004BEC4,
                  resident_angle_approach = 0x800776F8, resident_80049E54 = 0x80049E54, resident_80074590 = 0x80074590,
                  resident_80058304 = 0x80058304, resident_80067EF4 = 0x80067EF4, resident_8001CF2C = 0x8001CF2C,
                  resident_800310F4 = 0x800310F4, resident_80044CD4 = 0x80044CD4, resident_80057FD4 = 0x80057FD4,
                  resident_8004ED94 = 0x8004ED94, resident_80054198 = 0x80054198, back = 0x80109000;
// The level is three equal bytes from +0x18 to +0x1A, though this place names the first; rows that
// list three values check them all. The countdown is unsigned and the headings are signed, which
// decides how they wrap and compare.
constexpr Place byte_01 = self.u8(1), byte_05 = self.u8(5), phase = self.u8(6), sub_phase = self.u8(7),
                flags_0D = self.u8(0xD), linked_record = self.u32(0x10), level = self.u8(0x18),
                countdown = self.u16(0x40), heading = self.s16(0x56), byte_6E = self.u8(0x6E), byte_6F = self.u8(0x6F),
                target_heading = self.s16(0x7C), heading_source = self.u16(0x140), half_16E = self.s16(0x16E),
                options = self.u8(0x174), bits_17E = self.u16(0x17E);
constexpr Place progress_800BF80E = mem.u8(0x800BF80E), progress_800BF87D = mem.u8(0x800BF87D),
                progress_800BF88F = mem.u8(0x800BF88F), half_801FE0E0 = mem.u16(0x801FE0E0),
                scratch_1F80019B = mem.u8(0x1F80019B);

// The two jump tables that the sequence reads. The first has ten entries, for phases 0 to 9, and
// the second has five, for sub-phases 0 to 4 of phase 6. Larger numbers must reach no block, which
// the rows for phases 10 and 255 and for sub-phase 5 check.
const Values tables{{mem.u32(0x80108FC0),
                     {0x80109824, 0x80109858, 0x801098BC, 0x8010998C, 0x801099D8, 0x80109A18, 0x80109A60, 0x80109C14,
                      0x80109C30, 0x80109C6C}},
                    {mem.u32(0x80108FE8), {0x80109A90, 0x80109B1C, 0x80109B40, 0x80109B64, 0x80109BC0}}};

// The values of `more`, and then those of a row, come after the phase number and replace earlier
// ones for the same place. A row can therefore name another phase than the scene's, as the row for
// phase 10 does.
Scene in_phase(int number, Values more = {}) {
    return {"stage-q-01", run_sequence, {self}, tables + Values{{phase, number}} + more};
}

// The call of resident_80076D68 depends on the byte at +1 and comes before the dispatch, so it is
// made even at phase 10, where no block runs. A full turn is 4096, which makes the target 0x400 a
// quarter of it.
TEST(StageQPhaseSequence, PhaseBlock0Clears800BF80EAndTargetsAQuarterTurn) {
    play(in_phase(0, {progress_800BF80E, 1}),
         {
             {.name = "phase block 0",
              .calls = {},
              .holds = only({{progress_800BF80E, 0}, {target_heading, 0x400}, {phase, 1}}),
              .stores = {{progress_800BF80E, 0}, {target_heading, 0x400}, {phase, 1}}},
             // The phase's advance leaves the number that it read in v0.
             {"+0x6E set", {byte_6E, 1}, {}, {{resident_8004BEC4, with({v0, 0})}}, {phase, 1}},
             {"resident_80076D68 first while +1 is set", {byte_01, 1}, {}, {{resident_80076D68, self}}, {phase, 1}},
             {"nothing else from phase 10 on", {{byte_01, 1}, {phase, 10}}, {}, {{resident_80076D68, self}}, only()},
             {"nor at phase 255", {phase, 255}, {}, {}, only()},
         });
    // The sub-phase starts at 3 so that its clearing shows when the turn ends.
    const Values turning{{target_heading, 0x400}, {sub_phase, 3}};
    // The approach routine takes the target, the present heading and a step of 32, and its answer
    // becomes the heading. The phase ends when the low 16 bits of that answer equal the target, so
    // 0x10400 counts as 0x400. Option 0x08 also starts the level at 0x20 and sets bit 0x20 of
    // +0x0D as the phase ends.
    play(in_phase(1, turning),
         {
             {"on the way",
              {},
              {resident_angle_approach, 0x200},
              {{resident_angle_approach, 0x400, 0, 32}},
              only({heading, 0x200})},
             {"there",
              {},
              {resident_angle_approach, 0x400},
              {resident_angle_approach},
              only({{heading, 0x400}, {sub_phase, 0}, {phase, 2}})},
             {"by the low half alone",
              {},
              {resident_angle_approach, 0x10400},
              {resident_angle_approach},
              {{heading, 0x400}, {phase, 2}}},
             {"there, and the level begins",
              {options, 0x08},
              {resident_angle_approach, 0x400},
              {resident_angle_approach},
              only({{heading, 0x400}, {sub_phase, 0}, {phase, 2}, {level, {0x20, 0x20, 0x20}}, {flags_0D, 0x20}}),
              any,
              {{heading, 0x400},
               {sub_phase, 0},
               {phase, 2},
               {level, 0x20},
               {self.u8(0x1A), 0x20},
               {self.u8(0x19), 0x20},
               {flags_0D, 0x20}}},
         });
}

// The level and the wait are independent: the level goes on rising in the run that ends the phase,
// and reaching 0x80 does not end it.
TEST(StageQPhaseSequence, CallsUntilProgress87DEqualsHalf16EWhileTheLevelRises) {
    // Progress 4 against 5 keeps the phase waiting unless a row changes one of the two.
    const Values waiting{{half_16E, 5}, {progress_800BF87D, 4}};
    // What the end of the wait leaves: a clear sub-phase, and the countdown of 20 that phase 3
    // runs down.
    const Values over = Values{{sub_phase, 0}, {countdown, 20}, {phase, 3}};
    // The level rises by 8 a run in eight bits, so 0xF8 wraps to 0. Only on landing at exactly
    // 0x80, as from 0x78, does it call resident_80058304 and drop bit 0x20 of +0x0D, leaving 0x01
    // of 0x21. The progress byte is widened without sign and the half with it, so 255 and -1
    // differ and the wait goes on.
    play(in_phase(2, waiting + Values{{sub_phase, 9}, {countdown, 0x10}}),
         {
             {"resident_80049E54 with a call of resident_80074590",
              {},
              {},
              {{resident_80049E54, self, 16}, {resident_80074590, 8, 5, 0}},
              only()},
             {"resident_80049E54 alone", {countdown, 0x11}, {}, {{resident_80049E54, self, 16}}, only()},
             {"0x800BF87D equals +0x16E", {progress_800BF87D, 5}, {}, {}, only(over)},
             {"the byte against the signed half",
              {{half_16E, -1}, {progress_800BF87D, 255}},
              {},
              {resident_80049E54, resident_80074590},
              only()},
             {"the level rises",
              {{options, 0x08}, {level, 0x20}},
              {},
              {resident_80049E54, resident_80074590},
              only({level, {0x28, 0x28, 0x28}})},
             {"and wraps",
              {{options, 0x08}, {level, 0xF8}},
              {},
              {resident_80049E54, resident_80074590},
              only({level, {0, 0, 0}})},
             {"until it reaches 0x80, while 0x800BF87D differs",
              {{options, 0x08}, {level, 0x78}, {flags_0D, 0x21}},
              {},
              {resident_80049E54, resident_80074590, {resident_80058304, self, 2}},
              only({{level, {0x80, 0x80, 0x80}}, {flags_0D, 0x01}})},
             {"both",
              {{options, 0x08}, {level, 0x78}, {progress_800BF87D, 5}},
              {},
              {{resident_80058304, self, 2}},
              only(over + Values{{level, {0x80, 0x80, 0x80}}})},
         });
}

TEST(StageQPhaseSequence, MakesTheCallsThatItsOptionsAskFor) {
    // Phase 3 decrements first and then tests for 0, so 1 ends it in this run, while 0 wraps to
    // 0xFFFF and keeps it waiting. Option 0x02 reloads the countdown with 30, which makes phase 4
    // wait; without it phase 4 finds 0 and ends in its first run.
    play(in_phase(3, {countdown, 1}),
         {
             {"counted out", {}, {}, {{resident_80076D68, self}}, only({{countdown, 0}, {phase, 4}})},
             {"with a call",
              {options, 0x02},
              {},
              {resident_80076D68, {resident_80058304, self, 10}},
              only({{countdown, 30}, {phase, 4}})},
             {"counting", {countdown, 5}, {}, {resident_80076D68}, only({countdown, 4})},
             {"from 0 it counts a long way", {countdown, 0}, {}, {resident_80076D68}, only({countdown, 0xFFFF})},
         });
    // Phase 4 tests before it decrements: a countdown of 0 ends it and is left at 0, so 30 lasts
    // for thirty counting runs and one more. Options 0xFB are all bits but 0x04, which shows that
    // no other bit asks for the call.
    play(in_phase(4, {countdown, 0}),
         {
             {"counted out", {}, {}, {{resident_80076D68, self}}, only({phase, 5})},
             {"with a call",
              {options, 0x04},
              {},
              {resident_80076D68, {resident_80058304, self, 7}},
              only({{countdown, 30}, {phase, 5}})},
             {"not for other options", {options, 0xFB}, {}, {resident_80076D68}, only({phase, 5})},
             {"counting", {countdown, 3}, {}, {resident_80076D68}, only({countdown, 2})},
         });
    // Phase 5 counts as phase 4 does, with option 0x10. It must also clear the sub-phase, since
    // phase 6 picks its block by that byte; the 4 given here would otherwise start phase 6 at its
    // last block.
    play(in_phase(5, {sub_phase, 4}),
         {
             {"counted out", {}, {}, {{resident_80076D68, self}}, only({{sub_phase, 0}, {phase, 6}})},
             {"with a call",
              {options, 0x10},
              {},
              {resident_80076D68, {resident_80058304, self, 5}},
              only({{sub_phase, 0}, {countdown, 30}, {phase, 6}})},
             {"counting", {countdown, 1}, {}, {resident_80076D68}, only({countdown, 0})},
         });
}

TEST(StageQPhaseSequence, TheSubSequenceKeepsTheRecordOf800310F4AndWaits) {
    // The low four bits of +0x17E pick a pair of words, 8 bytes an entry, so 0x0203 and 0xFFF3
    // both pick entry 3. The call gets the first word divided by 0x800 and the difference of the
    // two: 0x12800 / 0x800 = 0x25 and 0x13000 - 0x12800 = 0x800.
    const Values entry_table{{mem.u32(0x800FB170 + 3 * 8), {0x12800, 0x13000}}, {mem.u32(0x800ED014), 0x80123456}};
    // Bit 0x200 of +0x17E asks for the sub-sequence; 0x01FF lacks it and goes straight to phase 7.
    // The record's +0x28 starts at 0x01 to show that bit 0x80 is added and the rest kept.
    const Values asked{{bits_17E, 0x0203}, {byte_6F, 3}, {progress_800BF88F, 9}, {returned.u8(0x28), 0x01}};
    // Sub-phases 0 and 1 count down before they act. An answer of 0 from resident_800310F4 leaves
    // the linked record unwritten, but the sequence still moves on. Sub-phase 1 clears +1, which
    // ends the call of resident_80076D68 ahead of the dispatch until sub-phase 4 sets the byte
    // again. Sub-phases 2, 3 and 4 each wait on something outside the record and store nothing
    // while they wait.
    play(in_phase(6, entry_table + asked),
         {
             {"beyond the sub-phases", {sub_phase, 5}, {}, {}, only()},
             {"counting", {countdown, 2}, {}, {}, only({countdown, 1})},
             {"without bit 0x200", {bits_17E, 0x01FF}, {}, {}, only({phase, 7})},
             {"keeps the record of resident_800310F4 as its linked record",
              {},
              {resident_800310F4, returned},
              {{resident_80067EF4, self},
               {resident_8001CF2C},
               {resident_80076D68, self},
               {resident_800310F4, 30, 0},
               {resident_80074590, 55, 22, 30}},
              only({{byte_6F, 0},
                    {progress_800BF88F, 0},
                    {returned.u8(0x28), 0x81},
                    {linked_record, returned},
                    {countdown, 5},
                    {sub_phase, 1}})},
             {"or none",
              {},
              {resident_800310F4, 0},
              {etc},
              only({{byte_6F, 0}, {progress_800BF88F, 0}, {countdown, 5}, {sub_phase, 1}})},
             {"clears +1",
              {{sub_phase, 1}, {byte_01, 1}},
              {},
              {resident_80076D68},
              only({{byte_01, 0}, {sub_phase, 2}})},
             {"once counted out", {{sub_phase, 1}, {countdown, 1}}, {}, {}, only({countdown, 0})},
             {"waits while 0x801FE0E0 is nonzero",
              {{sub_phase, 2}, {half_801FE0E0, 1}},
              {},
              {resident_8001CF2C},
              only()},
             {"until it is 0", {sub_phase, 2}, {}, {}, only({sub_phase, 3})},
             {"resident_80044CD4 returns nonzero",
              {sub_phase, 3},
              {resident_80044CD4, 1},
              {{resident_80044CD4, 0x80123456, 0x25, 0x800}},
              only({sub_phase, 4})},
             {"by the low four bits",
              {{sub_phase, 3}, {bits_17E, 0xFFF3}},
              {resident_80044CD4, 1},
              {{resident_80044CD4, any, 0x25, 0x800}}},
             {"until it returns nonzero", {sub_phase, 3}, {resident_80044CD4, 0}, {resident_80044CD4}, only()},
             {"waits for the scratchpad byte", {{sub_phase, 4}, {linked_record, returned}}, {}, {}, only()},
         });
    // The record's +4 and +5 start at 7, so both the 2 and the 0 written there show as changes.
    const Values byte_set{{sub_phase, 4}, {scratch_1F80019B, 1}, {returned.u8(4), {7, 7}}};
    // The linked record is written only if there is one. Both calls, the restored +1 and the step
    // to phase 7 happen either way.
    play(in_phase(6, byte_set), {
                                    {"once the byte is set, the linked record's +4 and +5 are written",
                                     {linked_record, returned},
                                     {},
                                     {{resident_80057FD4, self}, {resident_8004ED94, 68, 65}},
                                     only({{returned.u8(4), {2, 0}}, {byte_01, 1}, {sub_phase, 0}, {phase, 7}})},
                                    {"without one",
                                     {},
                                     {},
                                     {resident_80057FD4, resident_8004ED94},
                                     only({{byte_01, 1}, {sub_phase, 0}, {phase, 7}})},
                                });
}

TEST(StageQPhaseSequence, TurnsToItsHeadingSourceAndClearsItsPhases) {
    // The target keeps the low 12 bits of the source, one full turn: 0x1C00 becomes 0x0C00. The 7
    // at the end of the row is the result, the phase number read before the advance.
    play(in_phase(7, {heading_source, 0x1C00}),
         {{"the target", {}, {}, {}, only({{target_heading, 0x0C00}, {phase, 8}}), 7}});
    const Values turning{{target_heading, -0x400}, {heading, 0x100}};
    // The same turn as in phase 1, with a step of 128. The answer 0xFC00 must be taken as a signed
    // half, -0x400, to match the target.
    play(in_phase(8, turning), {
                                   {"on the way",
                                    {},
                                    {resident_angle_approach, 0x80},
                                    {{resident_angle_approach, -0x400, 0x100, 128}},
                                    only({heading, 0x80})},
                                   {"there",
                                    {},
                                    {resident_angle_approach, 0xFC00},
                                    {resident_angle_approach},
                                    only({{heading, -0x400}, {phase, 9}})},
                               });
    // Clearing +6 makes phase 0 the next block to run, and that block clears the 0x800BF80E byte
    // set here.
    play(in_phase(9, {{byte_05, 4}, {sub_phase, 4}}),
         {{"clears +5, +6 and +7",
           {},
           {},
           {{resident_80054198, self}},
           only({{progress_800BF80E, 1}, {byte_05, 0}, {phase, 0}, {sub_phase, 0}})}});
}

TEST(StageQPhaseSequence, StageQ02sEntriesRunTheirBlocks) {
    // As the host enters them, with the sequence's frame open.
    const Values open_frame = tables + Values{{s1, self}, {stack.u32(24), back}};
    // The play starts at the last entry of the phase table, and a row's start address replaces it.
    // The blocks find the record in s1 and leave through the address saved at stack offset 24. In
    // the dispatch row v1 picks block 7, but the advance adds 1 to the stored phase, which is 0,
    // so the phase ends at 1 and not at 8.
    play({"stage-q-02", 0x80109C6C, {}, open_frame}, {
                                                         {.name = "phase block 9",
                                                          .calls = {{resident_80054198, self}},
                                                          .holds = {{progress_800BF80E, 1}},
                                                          .exit = back},
                                                         {.name = "the countdown's store",
                                                          .given = {v0, 6},
                                                          .calls = {},
                                                          .holds = only({countdown, 6}),
                                                          .exit = back,
                                                          .start = 0x80109B38},
                                                         {.name = "the phase dispatch",
                                                          .given = {{v1, 7}, {heading_source, 0x123}},
                                                          .holds = only({{target_heading, 0x123}, {phase, 1}}),
                                                          .exit = back,
                                                          .start = 0x80109808},
                                                     });
}

}  // namespace
}  // namespace test
