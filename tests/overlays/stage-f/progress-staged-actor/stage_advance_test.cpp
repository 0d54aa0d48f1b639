/*
 * Tests advance_stage, which does one of two jobs by the record's status. At 255 it moves stage on
 * through a jump table and sets state back to 0, so that the actor waits again. At another status
 * it works only for stage 9, where sub_state selects a step that spawns a series of children and
 * turns the main actor. The steps share countdown, next_child_in and phase_marker between calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address advance_stage = 0x8012A520, spawn_hopping_child = 0x80127358, resident_8006CBA8 = 0x8006CBA8,
                  resident_atan2 = 0x80085690;
constexpr Place main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6), stage = self.u8(0x5E),
                turn_flag = self.u8(0x5F), record_status = self.u8(0x71), countdown = self.u16(0x40),
                next_child_in = self.u16(0x42), phase_marker = self.u8(0xBF);
constexpr Place p1 = mem.u8(0x800BF935), p2 = mem.u8(0x800BFB2A), p3 = mem.u8(0x800BF936), p4 = mem.u8(0x800BFA2F);

// The two tables as the overlay's data might hold them: each stage or step names one continuation.
const Values stage_table = {mem.u32(0x80109A90),
                            {0x8012A570, 0x8012A588, 0x8012A59C, 0x8012A5B8, 0x8012A608, 0x8012A61C, 0x8012A588,
                             0x8012A588, 0x8012A61C, 0x801F0000}};
// Seven continuations for the steps of stage 9; the last two words are the same. The cases with
// sub_state 0 and 8 expect no step to run.
const Values step_table = {mem.u32(0x80109AB8),
                           {0x8012A664, 0x8012A684, 0x8012A6A4, 0x8012A710, 0x8012A72C, 0x8012A74C, 0x8012A74C}};

TEST(ProgressStagedActor, Status255MovesTheStageOnThroughTheTable) {
    const Values status_255 = stage_table + Values{{record_status, 255}, {state, 2}};
    // Stages 6 and 7 share the continuation of stage 1, the one that adds one to stage. Stages 2
    // and 3 choose again from P2, P3 and P4 by the rule the set-up uses when P1 is 255: P2 nonzero
    // gives 4, P3 at 255 gives 7, P4 nonzero gives 6, else 5. Stage 4 ends the actor by storing
    // main state 3, which behave hands to resident_8007A624. Stage 10 is past the table, so only
    // state is reset.
    play({"stage-f-01", advance_stage, {self}, status_255},
         {
             {"sets bit 0x02 of 0x800BF935", {stage, 0}, {}, {}, only({{p1, 2}, {stage, 1}, {state, 0}})},
             {"one on", {stage, 1}, {}, {}, only({{stage, 2}, {state, 0}})},
             {"P2 nonzero", {{stage, 2}, {p2, 1}}, {}, {}, only({{stage, 4}, {state, 0}})},
             {"P2 0, P3 255",
              {{stage, 2}, {p3, 255}},
              {},
              {},
              only({{stage, 7}, {countdown, 60}, {sub_state, 0}, {state, 0}})},
             {"P3 not 255", {{stage, 3}, {sub_state, 9}}, {}, {}, only({{stage, 5}, {state, 0}})},
             {"P3 not 255, P4 nonzero", {{stage, 3}, {p4, 2}}, {}, {}, only({{stage, 6}, {state, 0}})},
             {"0x800BF9D4 set and main state 3",
              {stage, 4},
              {},
              {},
              only({{mem.u8(0x800BF9D4), 1}, {main_state, 3}, {state, 0}})},
             {"no change", {stage, 5}, {}, {}, only({state, 0})},
             {"beyond the table", {stage, 10}, {}, {}, only({state, 0})},
             {.name = "a word of no continuation", .given = {stage, 9}, .exit = 0x801F0000},
             {"status not 255", {{record_status, 4}, {stage, 1}}, {}, {}, only()},
         });
}

TEST(ProgressStagedActor, Stage9StepsRunASeriesAndTurnTheMainActor) {
    // The two positions differ by 500 - 300 = 200 and 100 - 40 = 60, which are the arguments
    // expected of resident_atan2.
    const Values stage_9 = step_table
                           + Values{{stage, 9},
                                    {self.u16(0x2E), 100},
                                    {self.u16(0x36), 300},
                                    {mem.s16(0x1F800160), 40},
                                    {mem.s16(0x1F800164), 500}};
    const Calls turn = {{resident_8006CBA8, self + 0x2C}, {resident_atan2, 200, 60}};
    // The angle is cut to 12 bits: 0x1234 is stored as 0x234 and 0xF001 as 1. The turn runs in the
    // same call that sets turn_flag and goes on while the flag is set, even with no step left. The
    // series asks for child 5 at once and counts down; each child made sets a wait of 16 before
    // the next. If none is made, countdown stays and next_child_in stays 0, so the same number is
    // asked for again on the next call. The last child sets phase 2 and leads to step 4.
    play(
        {"stage-f-01", advance_stage, {self}, stage_9},
        {
            {"no step", {sub_state, 0}, {}, {}, only()},
            {"turn begins",
             {sub_state, 1},
             {resident_atan2, 0x1234},
             turn,
             only({{turn_flag, 1}, {sub_state, 2}, {mem.u8(0x800E806C), 8}, {mem.u16(0x800E7ED6), 0x234}})},
            {"series start asks at once",
             {sub_state, 2},
             {spawn_hopping_child, 1},
             {{spawn_hopping_child, self, 5}},
             only({{countdown, 4}, {next_child_in, 16}, {phase_marker, 1}, {sub_state, 3}})},
            {"no child made",
             {{sub_state, 3}, {countdown, 2}},
             {spawn_hopping_child, 0},
             {{spawn_hopping_child, self, 2}},
             only({next_child_in, 0})},
            {"the last child",
             {{sub_state, 3}, {countdown, 1}, {next_child_in, 1}},
             {spawn_hopping_child, 1},
             {spawn_hopping_child},
             only({{countdown, 0}, {next_child_in, 0}, {phase_marker, 2}, {sub_state, 4}})},
            {"phase 3 and its wait", {sub_state, 4}, {}, {}, only({{countdown, 5}, {phase_marker, 3}, {sub_state, 5}})},
            {"phase 4 once the count is 0",
             {{sub_state, 5}, {phase_marker, 3}},
             {},
             {},
             only({{phase_marker, 4}, {sub_state, 6}})},
            {"turning with no step",
             {{sub_state, 8}, {turn_flag, 1}},
             {resident_atan2, 0xF001},
             turn,
             only({mem.u16(0x800E7ED6), 1})},
            {"status 255 first: at stage 8 no step runs",
             stage_table + Values{{record_status, 255}, {stage, 8}, {sub_state, 1}},
             {},
             {},
             only({state, 0})},
        });
}

}  // namespace
}  // namespace test
