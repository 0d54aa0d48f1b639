/*
 * Tests two workers that turn an actor by moving swing_offset and storing its sum with
 * base_heading in heading. Both wait on flags or progress bytes first, swing a little on each
 * call, and go on to a later state once the offset passes its limit. Shared rows cover the
 * arithmetic on one worker, access lists pin the order of loads and stores in both, and the last
 * two tests follow each worker's states to its completion writes.
 */
#include "tests/overlays/stage-e/behaviour-set-g/set_g.h"

namespace test::set_g {
namespace {

constexpr Address swing_worker_80124A38 = 0x80124A38, swing_worker_80124CF8 = 0x80124CF8;
constexpr Place half_40 = self.s16(0x40);

/// The swing offset stays within -768..768 of the base heading; the limit is reached only past it.
TEST(SetGSwingWorkers, SwingWithinTheirLimits) {
    // Each call moves the offset by 16: -100 becomes -116, and with a base of 1000 the heading
    // becomes 884. Arriving exactly at -768 or 768 keeps state 3; only a step beyond is clamped
    // and moves to state 4. From 1024 the step gives 1040, which is cut to 768. Direction 2 leaves
    // the offset alone but still writes the heading.
    const Rows rows = {
        {"decrease",
         {{swing_direction, 0}, {swing_offset, -100}},
         {},
         {},
         {{swing_offset, -116}, {heading, 1000 - 116}, {state, 3}}},
        {"decrease to the limit",
         {{swing_direction, 0}, {swing_offset, -752}},
         {},
         {},
         {{swing_offset, -768}, {state, 3}}},
        {"increase to the limit",
         {{swing_direction, 1}, {swing_offset, 752}},
         {},
         {},
         {{swing_offset, 768}, {state, 3}}},
        {"from beyond the limit",
         {{swing_direction, 1}, {swing_offset, 1024}},
         {},
         {},
         {{swing_offset, 768}, {state, 4}}},
        {"not at all",
         {{swing_direction, 2}, {swing_offset, 5}},
         {},
         {},
         {{swing_offset, 5}, {heading, 1005}, {state, 3}}},
        {"calls resident_80074590 now and then",
         {{swing_direction, 2}, {scratch_1F80017C, 0x20}},
         {},
         {{resident_80074590, 13, -29, 0}},
         {state, 3}},
    };
    // scratch_1F80017C defaults to 1 so that the timed call stays out of the rows that do not test
    // it; the row with 0x20 brings it in.
    play({"stage-e-07", swing_worker_80124CF8, {self}, {{state, 3}, {base_heading, 1000}, {scratch_1F80017C, 1}}},
         rows);
}

// The heading reads the base heading and the swing offset before the scratchpad halfword 0x1F80017C that times the call
// of resident_80074590, and leaves their sum in v0, the swing offset in a0 and the halfword's low bits in v1
// (func_80124CF8 sets v1 to 1, func_80124A38 v0 to 2, on the way out).
TEST(SetGSwingWorkers, TurnTheHeadingBeforeTheyTimeTheCall) {
    const Accesses turn = {etc, load(base_heading), load(swing_offset), load(scratch_1F80017C), store(heading), etc};
    // Direction 2 keeps the offset at -116, so the loaded value can be recognised in the registers
    // afterwards. The low bits of 0x23 are 3, which is also what v1 shows for func_80124A38.
    const Values turning = {{swing_direction, 2}, {base_heading, 1000}, {swing_offset, -116}, {scratch_1F80017C, 0x23}};
    // v0 keeps the full sum of two zero-extended halfwords: 0x3E8 + 0xFF8C = 0x10374. The stored
    // heading is its low half, 0x0374, or 884, which equals 1000 - 116. A sign-extended offset
    // would leave a different v0.
    play({"stage-e-07", swing_worker_80124CF8, {self}, {{state, 3}, turning}},
         {{.name = "func_80124CF8", .accesses = turn},
          {.name = "func_80124CF8 leaves", .holds = {{v0, 0x10374}, {a0, 0xFF8C}}}});
    play({"stage-e-07", swing_worker_80124A38, {self}, {{state, 0}, {mem.u8(0x800BF916), 3}, turning}},
         {{.name = "func_80124A38", .accesses = turn},
          {.name = "func_80124A38 leaves", .holds = {{v0, 2}, {v1, 3}, {a0, 0xFF8C}}}});
}

// The offset starts at 1024, outside the limits, when progress_800BF871 is 6; any other value
// skips to state 2. In the last row -768 minus 16 is first stored as -784 and then replaced by
// -768, so the unclamped value is briefly in memory. The heading is stored after the clamp.
TEST(SetGSwingWorkers, Worker80124CF8StartsOnProgressValue6AndEndsWithTheCompletionWrites) {
    play({"stage-e-07", swing_worker_80124CF8, {self}},
         {
             {"progress_800BF871 is 6",
              {progress_800BF871, 6},
              {},
              {{resident_80072EFC, self}},
              only({{kind_active_byte, 2}, {state, 1}, {swing_offset, 1024}})},
             {"another progress_800BF871", {}, {}, {}, only({state, 2})},
             {"resident_80072F14 answers",
              {state, 1},
              {resident_80072F14, 1},
              {{resident_80072F14, self}},
              only({{kind_active_byte, 1}, {state, 2}, {progress_800BF871, 1}})},
             {"passes the flag gate",
              {{state, 2}, both_29_set, {self.u8(0xD), 1}, {self.u32(0xC0), linked}},
              {},
              {},
              only({{state, 3}, {object_gate_byte, 2}, {self.u8(0xD), 5}, {linked.u8(0x3F), 208}})},
             {.name = "completes past a limit",
              .given = {{state, 3}, {swing_direction, 0}, {swing_offset, -768}, {scratch_1F80017C, 1}},
              .holds = {state, 4},
              .stores = {{swing_offset, -784},
                         {swing_offset, -768},
                         {heading, any},
                         {state, 4},
                         {scratch_1F800236, 1},
                         {progress_800BF839, 1},
                         {progress_800BF80F, 2},
                         {progress_800BF83A, 0x1000}}},
         });
}

// progress_800BF916 at 3 leads to the swing from state 0 as well as from state 1, whatever the
// flags are. Below 3, the flags carry state 0 to 1, and state 1 falls back to 0 with its sub-state
// cleared when the flag byte is 0. At the limit, 760 + 16 = 776 is cut to 768 and state 2 follows;
// the completion writes come on a later call. They store progress_800BF80F before
// progress_800BF839, the reverse of the other worker's order.
TEST(SetGSwingWorkers, Worker80124A38WaitsUntilTheProgressByteIsThree) {
    play({"stage-e-07", swing_worker_80124A38, {self}, {{scratch_1F80017C, 1}}},
         {
             {"the flag gate holds, progress below 3", both_29_set, {}, {}, only({{state, 1}, {object_gate_byte, 2}})},
             {"the flag gate is closed", {}, {}, {}, only()},
             {"sub-state 0 makes its calls",
              {state, 1},
              {},
              {{resident_8004ED94, 66, 65}, {resident_80074590, 25, 0, 15}},
              only({{sub_state, 1}, {object_gate_byte, 0}})},
             {"the flag byte is 0", {{state, 1}, {sub_state, 1}}, {}, {}, only({{sub_state, 0}, {state, 0}})},
             {"swings once the progress byte is 3",
              {{state, 1}, {sub_state, 2}, {progress_800BF916, 3}, {swing_direction, 1}},
              {},
              {},
              only({{swing_offset, 16}, {heading, 16}})},
             {.name = "sets main_actor's +4, +5 and +6 at the limit",
              .given = {{progress_800BF916, 3}, {swing_direction, 1}, {swing_offset, 760}, {progress_800BF81F, 9}},
              .holds = only({{swing_offset, 768},
                             {heading, 768},
                             {state, 2},
                             {kind_active_byte, 2},
                             {half_40, 15},
                             {main_byte_04, 4},
                             {main_byte_05, 36},
                             {main_byte_06, 0},
                             {progress_800BF81F, 0}})},
             {.name = "the completion writes",
              .given = {state, 2},
              .stores = {{state, 3},
                         {scratch_1F800236, 1},
                         {progress_800BF80F, 2},
                         {progress_800BF839, 1},
                         {progress_800BF83A, 0x1000}}},
             {"idle", {state, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::set_g
