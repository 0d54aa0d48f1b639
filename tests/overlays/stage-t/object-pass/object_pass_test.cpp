/*
 * Runs the shared object-pass row sets on the stage-t copy, which one PassCopy describes; its two
 * listed calls return 8 bytes apart, the length of one call and its delay slot.
 */
#include "tests/overlays/stage-t/object-pass/object_pass.h"

namespace test::passes {
namespace {

const PassCopy stage_t{"stage-t-01 stage-t-02",
                       0,
                       0,
                       0x801090F0,
                       {{0x801092E8, with({{ra, 0x80109A58}})}, {0x8010949C, with({{ra, 0x80109A60}})}}};

TEST(StageTObjectPass, TheStateChoosesTheWalks) { play_state_rows(stage_t); }
TEST(StageTObjectPass, TheKindTablesPickTheResidentRoutine) { play_kind_rows(stage_t); }
TEST(StageTObjectPass, TheContactWalkSendsContactType9ToTheContactRoutine) { play_contact_rows(stage_t); }
TEST(StageTObjectPass, TheChainMeetsList0) { play_chain_rows(stage_t); }
TEST(StageTObjectPass, TheYLimitClampKeepsTheMainActorsYFromPassingTheStageLimit) { play_y_limit_rows(stage_t); }

TEST(StageTObjectPass, BothModulesHoldIt) {
    // Names stage-t-02 alone and enters at 0x801096C0, so the first call and common tail that
    // stage_t builds must come out of that module too.
    play({"stage-t-02", 0x801096C0, {}, stage_t.state_jump_table({0x80109974})},
         {{"the common tail", {}, {}, stage_t.first_call() + stage_t.common_tail()}});
}

}  // namespace
}  // namespace test::passes
