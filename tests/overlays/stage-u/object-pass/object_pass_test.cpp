/*
 * Runs the shared object-pass row sets on the stage-u copy. Its four listed calls return 8 bytes
 * apart, from 0x80109C34 to 0x80109C4C, one call and its delay slot after another, so a call put
 * in between would shift the return addresses expected here.
 */
#include "tests/overlays/stage-t/object-pass/object_pass.h"

namespace test::passes {
namespace {

// Two more calls come after the list-2 routine, and before the y-limit clamp.
const PassCopy stage_u{"stage-u",
                       0x1DC,
                       0x1EC,
                       0x801090DC,
                       {{0x801096E8, with({{ra, 0x80109C34}})},
                        {0x801092D4, with({{ra, 0x80109C3C}})},
                        {0x801094F8, with({{ra, 0x80109C44}})},
                        {0x8010963C, with({{ra, 0x80109C4C}})}}};

TEST(StageUObjectPass, TheStateChoosesTheWalks) { play_state_rows(stage_u); }
TEST(StageUObjectPass, TheKindTablesPickTheResidentRoutine) { play_kind_rows(stage_u); }
TEST(StageUObjectPass, TheContactWalkSendsContactType9ToTheContactRoutine) { play_contact_rows(stage_u); }
TEST(StageUObjectPass, TheChainMeetsList0) { play_chain_rows(stage_u); }
TEST(StageUObjectPass, TheYLimitClampKeepsTheMainActorsYFromPassingTheStageLimit) { play_y_limit_rows(stage_u); }

}  // namespace
}  // namespace test::passes
