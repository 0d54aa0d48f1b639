/*
 * Drives an object through three phases, held in +0x5E, and checks each phase routine alone as
 * well as the choice between them. Within a phase, +5 holds the sub-state and +0x42 a count; both
 * are reused by the next phase, so leaving a phase has to clear +5. Phase 0 waits on the main
 * actor's group byte, phase 1 plays a six-state sequence on a linked record, and phase 2 waits on
 * the group byte again. The phase 1 sequence also calls set_halfword_190, which keeps a state of
 * its own in +6 and is tested last.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1);
constexpr Address resident_8004ED94 = 0x8004ED94, resident_80074590 = 0x80074590, resident_800735F4 = 0x800735F4,
                  resident_80073328 = 0x80073328, resident_8003116C = 0x8003116C, resident_800310F4 = 0x800310F4,
                  resident_80042310 = 0x80042310;
// phased_worker calls the first and third of these for phases 0 and 1, while phase 1's sequence
// calls set_halfword_190. Phase 2 is handled inside phased_worker itself.
constexpr Address phase_0_start = 0x80123FF8, set_halfword_190 = 0x80124164, phase_1_sequence = 0x80124250,
                  phased_worker = 0x801244E4;
// The main actor's bytes start at 0x800E7E80, so 0x800E7EAA is its +0x2A, the counterpart of this
// object's group_byte.
constexpr Place phase = self.u8(0x5E), byte_05 = self.u8(5), group_byte = self.u8(0x2A), counter = self.s16(0x42),
                countdown = counter,  // phase 0's
    byte_5F = self.u8(0x5F), main_group_byte = mem.u8(0x800E7EAA), progress_800BF9FC = mem.u8(0x800BF9FC),
                progress_800BF81F = mem.u8(0x800BF81F), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF873 = mem.u8(0x800BF873);

TEST(PhasedWorker, Phase0CountsDownUnderTheGate) {
    // The count is set to 8 and the wait ends when the stored value goes negative, so 8 down to 0
    // and then -1 makes nine runs. The bit in 0x800BF9FC is tested ahead of the sub-state: it
    // leaves the phase even from sub-state 2 and clears both bytes at +6.
    play({"stage-e-12", phase_0_start, {self}, {{group_byte, 4}, {main_group_byte, 4}, {countdown, 3}}},
         {
             {"bit 0x01 of 0x800BF9FC moves it to phase 1 at once",
              {{progress_800BF9FC, 1}, {byte_05, 2}, {self.u16(6), 0x0101}},
              {},
              {},
              only({{phase, 1}, {byte_05, 0}, {self.u16(6), 0}})},
             {"the bytes match",
              {},
              {},
              {{resident_8004ED94, 52, 65, 1}, {resident_80074590, 25, 0, 0}, {resident_800735F4, self, 72}},
              only({{countdown, 8}, {byte_05, 1}, {object_gate_byte, 2}})},
             {"the main actor's +5 is not 0", {mem.u8(0x800E7E85), 3}, {}, {{resident_800735F4, self, 72}}, only()},
             {"the countdown goes on", {byte_05, 1}, {}, {{resident_800735F4, self, 72}}, only({countdown, 2})},
             {.name = "the countdown tests the count it stored",
              .given = {byte_05, 1},
              .accesses =
                  {etc, load(byte_05), load(countdown), store(countdown, 2), {resident_800735F4, self, 72}, etc}},
             {"the ninth run writes the main actor's state bytes",
              {{byte_05, 1}, {countdown, 0}, {byte_5F, 0x11}, {object_gate_byte, 2}, {mem.u8(0x800E7E86), 9}},
              {},
              {{resident_800735F4, self, 72}},
              only({{countdown, -1},
                    {byte_05, 2},
                    {mem.u8(0x800E7E84), {4, 36, 0}},
                    {object_gate_byte, 0},
                    {progress_800BF81F, 0x10}})},
             {"sub-state 2 stays while the bytes match", {byte_05, 2}, {}, {{resident_800735F4, self, 72}}, only()},
             {"and rearms once the two +0x2A bytes differ",
              {{byte_05, 2}, {main_group_byte, 5}},
              {},
              {{resident_800735F4, self, 72}},
              only({byte_05, 0})},
             {"a later sub-state only calls resident_800735F4",
              {byte_05, 3},
              {},
              {{resident_800735F4, self, 72}},
              only()},
         });
}

TEST(PhasedWorker, RunsTheRoutineOfItsPhase) {
    // The scene starts in phase 2 with equal group bytes, and the first rows override the phase.
    // Sub-state 1 goes on into sub-state 2 within the same run, so an answer of 1 from
    // resident_80073328 takes +5 straight from 1 to 3, while an answer of 0 leaves it at 2.
    // Sub-state 3 holds until the group bytes differ, which returns to 0 and lets the whole wait
    // start over.
    play({"stage-e-12 stage-e-07", phased_worker, {self}, {{phase, 2}, {group_byte, 4}, {main_group_byte, 4}}},
         {
             {"phase 0's routine", {phase, 0}, {}, {{phase_0_start, self}}, only()},
             {"phase 1's routine", {phase, 1}, {}, {{phase_1_sequence, self}}, only()},
             {"no later phase", {{phase, 3}, {progress_800BF873, 0}}, {}, {}, only()},
             {"the bytes match", {}, {}, {{resident_800735F4, self, 72}}, only({{byte_05, 1}, {object_gate_byte, 2}})},
             {"sub-state 1 runs sub-state 2 at once",
              {{byte_05, 1}, {byte_5F, 0}},
              {resident_80073328, 1},
              {{resident_80073328, self}, {resident_800735F4, self, 72}},
              only({{byte_05, 3}, {self.u8(0x29), 1}, {progress_800BF81F, 0x10}})},
             {"byte_5F at 2",
              {{byte_05, 1}, {byte_5F, 2}},
              {},
              {resident_80073328, resident_800735F4},
              {{byte_05, 2}, {progress_800BF81F, 0xF0}}},
             {"sub-state 2 until resident_80073328 reports completion",
              {byte_05, 2},
              {},
              {resident_80073328, resident_800735F4},
              only()},
             {"sub-state 3 until the +0x2A bytes differ", {{byte_05, 3}, {progress_800BF873, 1}}, {}, {}, only()},
             {"rearmed", {{byte_05, 3}, {main_group_byte, 0}}, {}, {resident_800735F4}, only({byte_05, 0})},
         });
}

TEST(PhasedWorker, RunsThePhase1Sequence) {
    // The six words at 0x80109BD0 are the jump table for states 0 to 5 and must be in memory
    // before the sequence runs. The halfwords from +0x2E are x, y and z with a gap after each of
    // the first two. With 0x1F800160 at 0, below 6584, the real set_halfword_190 runs but writes
    // nothing, so it adds nothing to these results.
    const Values linked{{self.u32(0xC0), linked_record},
                        {phase, 1},
                        {mem.u32(0x80109BD0), {0x80124294, 0x801242A4, 0x80124344, 0x80124398, 0x80124428, 0x801244B8}},
                        {self.s16(0x2E), {1000, 0, 2000, 0, 3000}},
                        {mem.s16(0x1F800160), 0}};
    // Points are four bytes each from 0x801375A4, so point 2 is read at 0x801375AC. Its (-5, 9)
    // gives x 1000 - 5 = 995 and y 2000 + 9 = 2009, with z 100 less than the object's. In state 3
    // the speed -96 moves the record from 100 to 4 and then rises by 4 to -92, stopping at -8;
    // -560 - 20 = -580 passes -576 and starts state 4. State 5 clears just the byte at +6, so of
    // 0x0303 the upper byte stays.
    play({"stage-e-12 stage-e-07", phase_1_sequence, {self}, linked, {set_halfword_190, runs}, {set_halfword_190}},
         {
             {"state 0, then point 0",
              {{mem.u16(0x801375A4), {5, 7}}},
              {},
              {{resident_8003116C, 14, any, -10}},
              {{byte_05, 1}, {counter, 1}}},
             {"a point as 16.16 words",
              {{byte_05, 1}, {counter, 2}, {mem.u16(0x801375AC), {u16(-5), 9}}},
              {},
              {{resident_8003116C, 14, halves({any, 995, any, 2009, any, 2900}), -10}},
              {{counter, 3}}},
             {"point 7", {{byte_05, 1}, {counter, 7}}, {}, {resident_8003116C}, {{counter, 30}, {byte_05, 2}}},
             {"a run in between", {{byte_05, 1}, {mem.u16(0x1F80017C), 2}}, {}, {}, only()},
             {"state 2 counts out",
              {{byte_05, 2}, {counter, 0}},
              {},
              {{resident_800310F4, 519, -10}, {resident_80074590, 153, 0, 0}},
              only({{counter, -1}, {self.s16(0x52), -96}, {byte_05, 3}})},
             {"state 3 moves the linked record",
              {{byte_05, 3}, {self.s16(0x52), -96}, {linked_record.s16(4), 100}},
              {},
              {},
              only({{linked_record.s16(8), 16}, {linked_record.s16(4), 4}, {self.s16(0x52), -92}})},
             {"at the speed cap",
              {{byte_05, 3}, {self.s16(0x52), -8}},
              {},
              {},
              {{self.s16(0x52), -8}, {linked_record.s16(4), -8}}},
             {"below -576",
              {{byte_05, 3}, {self.s16(0x52), -20}, {linked_record.s16(4), -560}},
              {},
              {},
              {{byte_05, 4}, {counter, 60}, {self.s16(0x50), -64}}},
             {"state 4 moves it with both speeds",
              {{byte_05, 4}, {counter, 5}, {self.s16(0x50), -64}, {self.s16(0x52), -8}},
              {},
              {},
              only({{linked_record.s16(8), 160},
                    {linked_record.s16(2), -64},
                    {linked_record.s16(4), -8},
                    {counter, 4},
                    {self.s16(0x50), -60}})},
             {"state 4 counts out",
              {{byte_05, 4}, {counter, 0}, {linked_record.u32(0x40), 0x80200000}, {self.u8(8), 2}},
              {},
              {},
              {{byte_05, 5}, {linked_record.u32(0x40), 0}, {self.u8(8), 0}}},
             {"state 5 ends the phase",
              {{byte_05, 5}, {self.u16(6), 0x0303}, {self.u8(0xBF), 1}},
              {},
              {{resident_80042310, self}},
              only({{phase, 2}, {byte_05, 0}, {self.u8(6), 0}, {self.u8(0xBF), 0}})},
             {"no state beyond 5", {byte_05, 6}, {}, {}, only()},
         });
}

// Each count is tested as it was stored, with no second read; the frame's reload of ra follows.
TEST(PhasedWorker, Phase1TestsTheCountsItStored) {
    // Ending each sequence with this load pins down what follows the store: another read of the
    // count in between would break the match.
    const Access ra_reload = load(test::frame(4).u32(0));
    // The object's position is left out here because these rows compare memory accesses, not the
    // point that is computed.
    const Values linked{
        {self.u32(0xC0), linked_record},
        {mem.u32(0x80109BD0), {0x80124294, 0x801242A4, 0x80124344, 0x80124398, 0x80124428, 0x801244B8}}};
    // In state 4 the speed at +0x50 is read and written after the count, and the return address
    // comes next, so the decision to stay in the state has to come from the count still held in a
    // register.
    play({"stage-e-12 stage-e-07", phase_1_sequence, {self}, linked, {set_halfword_190, runs}, {set_halfword_190}},
         {
             {.name = "a point",
              .given = {{byte_05, 1}, {counter, 2}},
              .accesses = {etc, resident_8003116C, load(counter), store(counter, 3), ra_reload, etc}},
             {.name = "state 2",
              .given = {{byte_05, 2}, {counter, 5}},
              .accesses = {etc, load(counter), store(counter, 4), ra_reload, etc}},
             {.name = "state 4",
              .given = {{byte_05, 4}, {counter, 5}},
              .accesses = {etc, load(counter), store(counter, 4), load(self.s16(0x50)), store(self.s16(0x50)),
                           ra_reload, etc}},
         });
}

TEST(PhasedWorker, SetsHalfword190ByTheMainActorsX) {
    // +6 is the state of this routine alone, separate from the +5 used by the sequence that calls
    // it. 0x800E7EAE is the main actor's +0x2E.
    constexpr Place sub_state_6 = self.u8(6), main_x = mem.s16(0x800E7EAE), halfword_190 = mem.u16(0x1F800190);
    // 0x1F80016C holds 0x1000 and the next halfword 0x4000, the two values the routine chooses
    // from. 0x7777 equals neither of them nor the final 0, so an untouched halfword can be told
    // from a written one.
    const Values halves{{mem.u16(0x1F80016C), {0x1000, 0x4000}}, {mem.s16(0x1F800160), 6584}, {halfword_190, 0x7777}};
    // These rows hold for both builds of the routine. State 0 starts below 7245, so 7244 writes
    // 0x1000 and moves to state 1, while 7245 leaves everything alone. States 1 and 2 write their
    // value again on each run, and state 3 writes nothing.
    const Rows rows{
        {"ref_position x below 6584", {mem.s16(0x1F800160), 6583}, {}, {}, only()},
        {"sub-state 0", {main_x, 7244}, {}, {}, only({{halfword_190, 0x1000}, {sub_state_6, 1}})},
        {"sub-state 0 with the main actor's x at 7245", {main_x, 7245}, {}, {}, only()},
        {"sub-state 1", {{sub_state_6, 1}, {main_x, 100}}, {}, {}, only({halfword_190, 0x1000})},
        {"sub-state 2", {sub_state_6, 2}, {}, {}, only({halfword_190, 0x4000})},
        {"sub-state 3", {sub_state_6, 3}, {}, {}, only()},
    };
    // Kept apart from the rows above because the two modules finish these changes of state
    // differently: stage-e-07 does the stores itself, while stage-e-01 leaves the routine before
    // them.
    const Rows advancing{
        {"sub-state 1 with the main actor's x at 7245",
         {{sub_state_6, 1}, {main_x, 7245}},
         {},
         {},
         only({{halfword_190, 0x4000}, {sub_state_6, 2}})},
        {"the main actor's +0x147 set",
         {{sub_state_6, 2}, {mem.u8(0x800E7FC7), 1}},
         {},
         {},
         only({{halfword_190, 0}, {sub_state_6, 3}})},
    };
    play({"stage-e-07", set_halfword_190, {self}, halves}, rows);
    play({"stage-e-07", set_halfword_190, {self}, halves}, advancing);
    // Split in five, the routine hands the shared tails inside the first case's block to the host.
    play({"stage-e-01", set_halfword_190, {self}, halves}, rows);
    // No memory may have changed at either exit, since the stores belong to the code jumped to.
    // The two targets are one instruction apart, so a jump to the wrong one would enter the tail
    // one instruction early or late.
    play({"stage-e-01", set_halfword_190, {self}, halves},
         {{.name = "and back", .given = {{sub_state_6, 1}, {main_x, 7245}}, .holds = only(), .exit = 0x801241D8},
          {.name = "the main actor's +0x147 set",
           .given = {{sub_state_6, 2}, {mem.u8(0x800E7FC7), 1}},
           .holds = only(),
           .exit = 0x801241DC}});
}

}  // namespace
}  // namespace test
