/*
 * Plays an actor whose heading swings around a centre along a cosine. Its behaviour at 0x8012D404
 * waits for a set-up call to answer 0 and then, in frames where resident_8007778C answers, runs
 * swing_rate_schedule. The schedule adjusts the rate from two progress bytes and afterwards calls
 * the swing routine that fits the variant. The routines share the record: the schedule writes the
 * rate, and the swing routine advances the phase by it, so a rate of 0 stops the swing altogether.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// schedule_step and swing_sub_state are separate counters: the first selects a step of the rate
// schedule, the second whether the swing is unprepared (0), full (1) or half (2).
constexpr Place variant = self.u8(3), lifecycle = self.u8(4), schedule_step = self.u8(5), swing_sub_state = self.u8(6),
                phase = self.u16(0x4A), rate = self.s16(0x50), half_54 = self.u16(0x54), heading = self.u16(0x56),
                centre = self.u16(0x5A);
constexpr Address resident_cos = 0x80083F50, resident_rand = 0x8009A450, resident_80051B70 = 0x80051B70,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624,
                  swing_rate_schedule = 0x8012D27C;
constexpr Address swing_variants_0_1 = 0x8012CF4C, swing_variant_2 = 0x8012D05C, swing_variant_3 = 0x8012D16C;
constexpr Place progress_800BF9E0 = mem.u8(0x800BF9E0), progress_800BF8B8 = mem.u8(0x800BF8B8);

TEST(HeadingSwing, StartsAndSwingsByVariant) {
    // One row per swing routine; the routines differ only in how far the centre is moved and how
    // the cosine is scaled. For the first, 4096 >> 3 gives 512 in the full swing and 4096 >> 4
    // gives 256 in the half swing.
    struct SwingRoutine {
        Address entry;
        u16 centre, full, half;  // the heading from a centre of 0 at a cosine of +4096, in each sub-state
        u16 negative;            // and at a cosine of -1001 in the full swing: the shifted offset rounds down
    };
    // The negative column fixes the order of shift and sign. -1001 >> 3 rounds down to -126, where
    // a division would give -125. The third routine shifts first and subtracts afterwards: -1001
    // >> 4 is -63, so the heading becomes 63 and not 62.
    for (const SwingRoutine routine : {SwingRoutine{swing_variants_0_1, 0x700, 512, 256, u16(-126)},
                                       SwingRoutine{swing_variant_2, 0x300, 256, 128, u16(-63)},
                                       SwingRoutine{swing_variant_3, u16(-0x300), u16(-256), u16(-128), 63}}) {
        SCOPED_TRACE(routine.entry);
        // The cosine is taken at the old phase, and the heading is stored before the phase moves
        // on. The phase has 12 bits: 0xFC0 + 0x40 wraps to 0, and arriving at 0 is what draws the
        // next sub-state, 2 for an answer of 3 and 1 for 0x10. In the half swing the phase gains
        // twice the rate, 0x100 becoming 0x180. Set-up moves the centre away from the current
        // heading, for the first routine 0x100 + 0x700 = 0x800, and the swing then adds 512 to
        // reach 0xA00.
        play({"stage-d-01 stage-d-03", routine.entry, {self}, {{rate, 0x40}, {heading, 0x100}}},
             {
                 {"a rate of 0 holds everything", {{rate, 0}, {phase, 0}}, {}, {}, only()},
                 {"the set-up takes the centre and swings fully in the same call",
                  {},
                  {{resident_cos, 4096}},
                  {{resident_cos, 0}},
                  only({{swing_sub_state, 1},
                        {phase, 0x40},
                        {centre, u16(0x100 + routine.centre)},
                        {heading, u16(0x100 + routine.centre + routine.full)}})},
                 {.name = "the set-up stores the sub-state, the phase and the centre, in that order, then swings",
                  .answers = {{resident_cos, 4096}},
                  .stores = {{swing_sub_state, 1},
                             {phase, 0},
                             {centre, u16(0x100 + routine.centre)},
                             {heading, u16(0x100 + routine.centre + routine.full)},
                             {phase, 0x40}}},
                 {"a negative cosine",
                  {{swing_sub_state, 1}, {phase, 0x400}, {centre, 0}},
                  {{resident_cos, -1001}},
                  {{resident_cos, 0x400}},
                  only({{phase, 0x440}, {heading, routine.negative}})},
                 {"the half swing goes twice as fast with half the offset",
                  {{swing_sub_state, 2}, {phase, 0x100}, {centre, 0}},
                  {{resident_cos, 4096}},
                  {{resident_cos, 0x100}},
                  only({{phase, 0x180}, {heading, routine.half}})},
                 {"back at phase 0 draws the next sub-state",
                  {{swing_sub_state, 1}, {phase, 0xFC0}, {centre, 0}},
                  {{resident_cos, 4096}, {resident_rand, 3}},
                  {{resident_cos, 0xFC0}, resident_rand},
                  only({{phase, 0}, {swing_sub_state, 2}, {heading, routine.full}})},
                 {"a sub-state of 3 swings not, but still draws at phase 0",
                  {{swing_sub_state, 3}, {phase, 0}},
                  {{resident_rand, 0x10}},
                  {resident_rand},
                  only({{swing_sub_state, 1}})},
             });
    }
}

TEST(HeadingSwing, ScheduleSetsTheRateFromTheProgressBytes) {
    // One entry of the jump table at 0x80109D7C, four bytes per schedule step, holding the address
    // of the code block for that step.
    const auto at = [](u32 index, Address block) { return Values{mem.u32(0x80109D7C + 4 * index), block}; };
    const Values table = {at(0, 0x8012D2B4), at(1, 0x8012D314), at(2, 0x8012D334),
                          at(3, 0x8012D350), at(4, 0x8012D370), at(5, 0x8012D39C)};
    // Variant 9 has no swing routine, so these cases show the schedule alone. A progress byte of
    // 255 wins over the other byte, even though 3 would choose step 1. A slow-down first compares
    // and then subtracts, so reaching the target and moving on take separate calls: from 256 down
    // to 192 in steps of 16 takes four calls, and a fifth goes to step 3. If a table word points
    // outside the known blocks, the run leaves at that address.
    play({"stage-d-01 stage-d-03", swing_rate_schedule, {self}, table + Values{variant, 9}},
         {
             {"a progress byte of 255 starts at the end",
              {{progress_800BF8B8, 255}, {progress_800BF9E0, 3}},
              {},
              {},
              only({{schedule_step, 5}, {rate, 16}})},
             {"progress below 8", {progress_800BF9E0, 7}, {}, {}, only({{schedule_step, 1}, {rate, 256}})},
             {"progress 8 or more", {progress_800BF9E0, 8}, {}, {}, only({{schedule_step, 3}, {rate, 192}})},
             {"first wait holds", {{schedule_step, 1}, {progress_800BF9E0, 6}}, {}, {}, only()},
             {"first wait ends", {{schedule_step, 1}, {progress_800BF9E0, 7}}, {}, {}, only({{schedule_step, 2}})},
             {"first slow-down", {{schedule_step, 2}, {rate, 208}}, {}, {}, only({{rate, 192}})},
             {"first slow-down ends", {{schedule_step, 2}, {rate, 192}}, {}, {}, only({{schedule_step, 3}})},
             {"second wait ends", {{schedule_step, 3}, {progress_800BF9E0, 17}}, {}, {}, only({{schedule_step, 4}})},
             {"second slow-down", {{schedule_step, 4}, {rate, 24}}, {}, {}, only({{rate, 16}})},
             {"second slow-down ends", {{schedule_step, 4}, {rate, 16}}, {}, {}, only({{schedule_step, 5}})},
             {"the end changes nothing", {{schedule_step, 5}, {rate, 16}}, {}, {}, only()},
             {"a foreign table word is left to the host",
              {{schedule_step, 5}, at(5, 0x80050000)},
              {},
              {},
              only(),
              any,
              any_stores(),
              {etc},
              0x80050000},
         });
    // Step 6 lies past the six table entries, so the jump is skipped and only the choice by
    // variant remains. Variants 0 and 1 share a routine, and variant 4 gets none.
    play({"stage-d-01 stage-d-03", swing_rate_schedule, {self}, {{schedule_step, 6}}},
         {
             {"variant 0", {variant, 0}, {}, {{swing_variants_0_1, self}}, only()},
             {"variant 1", {variant, 1}, {}, {{swing_variants_0_1, self}}, only()},
             {"variant 2", {variant, 2}, {}, {{swing_variant_2, self}}, only()},
             {"variant 3", {variant, 3}, {}, {{swing_variant_3, self}}, only()},
             {"variant 4", {variant, 4}, {}, {}, only()},
         });
}

TEST(HeadingSwing, BehaviourSetsUpThenRuns) {
    // The two table values that the set-up reads for variant 2: the first goes to
    // resident_80051B70 as a signed id, the second is stored in half_54.
    const Values tables = {{variant, 2}, {mem.s16(0x8014A264), 77}, {mem.u16(0x8014A26C), 0x1234}};
    // A nonzero answer from resident_80051B70 leaves lifecycle at 0, so the set-up is tried again
    // on the next call. In state 1 the schedule and resident_800517F8 depend on resident_8007778C:
    // when that answers 0, neither runs and the swing stands still for the frame. The id is loaded
    // as a signed half-word, so -5 arrives as 0xFFFFFFFB.
    play({"stage-d-03", 0x8012D404, {self}, tables},
         {
             {"set up",
              {},
              {{resident_80051B70, 0}},
              {{resident_80051B70, self, 12, 77}},
              only({{lifecycle, 1}, {half_54, 0x1234}})},
             {.name = "the set-up stores its state before the table value",
              .answers = {{resident_80051B70, 0}},
              .stores = {{lifecycle, 1}, {half_54, 0x1234}}},
             {"a set-up id below zero goes sign-extended",
              {mem.s16(0x8014A264), -5},
              {{resident_80051B70, 1}},
              {{resident_80051B70, self, 12, 0xFFFFFFFB}},
              only()},
             {"resident_80051B70 answers nonzero",
              {},
              {{resident_80051B70, 1}},
              {{resident_80051B70, self, 12, 77}},
              only()},
             {"resident_8007778C answering",
              {lifecycle, 1},
              {{resident_8007778C, 1}},
              {{resident_8007778C, self}, {swing_rate_schedule, self}, {resident_800517F8, self}},
              only()},
             {"resident_8007778C answers 0",
              {lifecycle, 1},
              {{resident_8007778C, 0}},
              {{resident_8007778C, self}},
              only()},
             {"state 2", {lifecycle, 2}, {}, {}, only()},
             {"final", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4", {lifecycle, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
